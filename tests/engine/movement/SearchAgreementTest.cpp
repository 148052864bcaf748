// The game's unit path search against the literal search of the rules on seeded random maps with
// rivers, roads, towns, water, enemy units seen and unseen, the other force's ground, exclusion
// zones, mud and snow: the same route step for step, the same hexes explored with the same costs,
// the same step-cost questions in the same order (less those that could change nothing, where no
// question draws dice), and the same dice drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/movement/ReferencePathSearch.h"
#include "tests/engine/movement/SeededSearchTest.h"
#include "tests/kit/GameKit.h"

namespace {

// The unit finder with a record of the steps it was asked to price.
class RecordingUnitPath : public CVDLandUnitPath {
public:
    std::vector<int64_t> asked;
    int32_t StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                     int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t reserved,
                     int32_t& stepCost) override {
        if (IsHexOnMap(x, y) && AreHexesAdjacent(fromX, fromY, x, y))
            asked.push_back((int64_t{fromX} * 300 + fromY) * 100000 + x * 300 + y);
        return CVDLandUnitPath::StepCost(fromX, fromY, x, y, unit, moving, classOverride, reconnaissance, mode,
                                         reserved, stepCost);
    }
};

struct MapCase {
    uint32_t seed;
    int32_t width, height;
    bool weather;
    int32_t budgetLow, budgetHigh;
    bool rough = false;  // ground of both forces mixed hex by hex, many enemy units: costs from 2c to 8c
};

const char* const UnitKinds[] = {
    "type=10 rifles=10",                 // foot
    "type=21 rifles=10 trucks=5",        // motorized
    "type=10 rifles=10 trucks=3",        // mixed
    "type=30 rifles=10",                 // mountain troops
    "type=58 rifles=10",                 // amphibious
    "type=16 mortars=6",                 // very slow
    "type=10 rifles=10 status=13",       // routed: mode 3
};

class SearchAgreementTest : public GameTest {};

TEST_F(SearchAgreementTest, UnitSearchMatchesTheLiteralSearchOnSeededMaps) {
    std::vector<MapCase> cases;
    for (uint32_t seed = 1; seed <= 30; ++seed)
        cases.push_back({seed, 24 + static_cast<int32_t>(seed * 7 % 40), 20 + static_cast<int32_t>(seed * 11 % 35),
                         seed % 3 == 0, 3, 60});
    cases.push_back({91, 120, 90, false, 300, 2000});
    cases.push_back({92, 150, 150, true, 40, 400});
    cases.push_back({93, 300, 300, false, 3000, 3000});
    cases.push_back({95, 300, 300, true, 3000, 3000, true});  // its first search fills the open list

    auto fast = std::make_unique<RecordingUnitPath>();
    auto ref = std::make_unique<ReferencePathState>();
    int reached = 0, missed = 0, dropped = 0, filled = 0, weathered = 0, most = 0;
    int64_t spared = 0;  // steps the search left unpriced
    for (const MapCase& c : cases) {
        SCOPED_TRACE("map seed " + std::to_string(c.seed));
        ResetGameState();
        LoadRandomMap(c.seed, c.width, c.height);
        std::mt19937 rng(c.seed * 977);
        auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        if (c.weather) AddSeededWeather(rng, c.width, c.height);  // some water freezes
        // The other force holds the far third of the map, with units seen and unseen on it, and
        // some ground is taken or closed.
        for (int32_t x = c.width * 2 / 3; x < c.width; ++x)
            for (int32_t y = 0; y < c.height; ++y) Hex(x, y).GroundBits |= 1;
        if (c.rough)
            for (int32_t x = 0; x < c.width; ++x)
                for (int32_t y = 0; y < c.height; ++y) Hex(x, y).GroundBits |= below(2);
        for (int i = 0; i < (c.rough ? 1500 : c.width * c.height / 60 + 2); ++i) {
            int32_t x = below(c.width), y = below(c.height);
            if (AddUnit("force=1 type=10 rifles=8 at=" + std::to_string(x) + "," + std::to_string(y)) < NoUnit &&
                below(3))
                Hex(x, y).SideBits |= below(2) ? 0x01 : 0x04;
        }
        for (int i = 0; i < c.width * c.height / 80 + 1; ++i) {
            int32_t x = below(c.width), y = below(c.height);
            AddUnit("type=10 rifles=4 trucks=" + std::to_string(below(600)) + " at=" + std::to_string(x) + "," +
                    std::to_string(y));
            const uint8_t bit = below(2) ? 0x01 : 0x08;
            const int32_t cx = below(c.width), cy = below(c.height);
            Hex(cx, cy).ChangeBits |= bit;
        }

        for (int run = 0; run < 6; ++run) {
            int32_t sx = below(c.width), sy = below(c.height), tx = below(c.width), ty = below(c.height);
            if (c.width == 300 && run == 0) sx = sy = 150, tx = ty = 2;  // from the middle: the widest front
            if (UnitHexIndex[sx * 300 + sy] >= 0 && UnitHexIndex[sx * 300 + sy] < 4000) continue;
            std::string desc = UnitKinds[below(7)];
            int32_t left = c.budgetLow + below(c.budgetHigh - c.budgetLow + 1);
            uint32_t u = AddUnit(desc + " at=" + std::to_string(sx) + "," + std::to_string(sy) +
                                 " left=" + std::to_string(left) + " full=" + std::to_string(left));
            ASSERT_LT(u, NoUnit);
            const int32_t purposes[5] = {0, 1, 3, 4, 5};
            RoutePurpose = purposes[below(5)];
            if (c.width == 300 && run == 0) RoutePurpose = 5;  // weighs steps up to 8 times: a wide frontier
            const int32_t cls = UnitMovementClass(u, false);
            const int32_t mode = UnitTable[u].STATUS == StatusRouted ? 3 : below(4) == 0 ? 0 : 1;
            const int32_t recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
            const uint8_t moving = static_cast<uint8_t>(below(4) != 0);
            SCOPED_TRACE(desc + " from " + std::to_string(sx) + "," + std::to_string(sy) + " to " +
                         std::to_string(tx) + "," + std::to_string(ty) + " budget " + std::to_string(left) +
                         " purpose " + std::to_string(RoutePurpose) + " mode " + std::to_string(mode));

            const uint32_t dice = 12345u + static_cast<uint32_t>(run);
            for (PathStep& s : PathStepList) s = {-7, -7, -7};
            fast->asked.clear();
            RandomState = dice;
            bool a = SearchPathGrid(*fast, sx, sy, tx, ty, u, mode, cls, recon, moving, 1, 1, left);
            const uint32_t fastDice = RandomState;
            std::vector<PathStep> fastRoute(PathStepList, PathStepList + PathStepCount);
            std::vector<int64_t> fastAsked = fast->asked;

            for (PathStep& s : PathStepList) s = {-7, -7, -7};
            fast->asked.clear();
            *ref = ReferencePathState{};
            RandomState = dice;
            bool b = ReferenceSearchPathGrid(*ref, *fast, sx, sy, tx, ty, u, mode, cls, recon, moving, 1, 1, left);
            std::vector<PathStep> refRoute(PathStepList, PathStepList + PathStepCount);

            ASSERT_EQ(a, b);
            ASSERT_EQ(fastDice, RandomState) << "the dice differ";
            ASSERT_EQ(fastDice, dice) << "a search drew";
            // Where pricing a step draws no dice the search leaves out the steps that cannot
            // improve an open neighbour: its questions are then the literal search's less some, in
            // the same order. Elsewhere they are the same questions.
            if (fast->StepCostFloor(u, cls) < 0) {
                ASSERT_EQ(fastAsked, fast->asked) << "the step-cost questions differ";
            } else {
                size_t k = 0;
                for (size_t i = 0; i < fast->asked.size() && k < fastAsked.size(); ++i) k += fast->asked[i] == fastAsked[k];
                ASSERT_EQ(k, fastAsked.size()) << "a step-cost question the literal search does not ask, or out of order";
                spared += static_cast<int64_t>(fast->asked.size() - fastAsked.size());
            }
            for (int i = 0; i < PathStepCount; ++i) {
                ASSERT_EQ(fastRoute[i].x, refRoute[i].x) << "step " << i;
                ASSERT_EQ(fastRoute[i].y, refRoute[i].y) << "step " << i;
                ASSERT_EQ(fastRoute[i].cost, refRoute[i].cost) << "step " << i;
            }
            for (int32_t h = 0; h < PathGridHexes; ++h) {
                ASSERT_EQ(fast->Closed(h), ref->closed[h] != 0) << "hex " << h / 300 << "," << h % 300;
                if (ref->closed[h]) {
                    ASSERT_EQ(fast->CostAt(h), ref->cost[h]);
                }
            }
            (b ? reached : missed) += 1;
            dropped += ref->budgetDrops > 0;
            filled += ref->fullInserts > 0;
            most = std::max(most, ref->maxCount);
            weathered += c.weather;
            RemoveUnitFromMap(u);
        }
    }
    RoutePurpose = 0;
    EXPECT_GT(reached, 20);
    EXPECT_GT(missed, 20);
    EXPECT_GT(dropped, 20);
    EXPECT_GT(filled, 0) << "no search filled the open list; the most it held was " << most;
    EXPECT_GT(weathered, 40) << "too few searches with the weather in force";
    EXPECT_GT(spared, 0) << "no search left a step unpriced";
}

}  // namespace
