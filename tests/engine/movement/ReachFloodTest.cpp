// The searches a computer-played unit is spared: a target farther than the budget in hexes, or
// outside the reach flood of an open scope. On seeded random maps every target the tests rule out
// is one the literal search does not arrive at within the budget; the computer's route requests
// answer as before; the flood is dropped when the scope closes or the searches are forgotten; and
// nothing is spared where pricing a step may draw dice.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/Random.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "engine/movement/ReachFlood.h"
#include "engine/movement/UnitRoutes.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/movement/ReferencePathSearch.h"
#include "tests/kit/GameKit.h"

namespace {

class ReachFloodTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ComputerPlayerSetting = 0;  // the computer plays force 0
    }
    void TearDown() override {
        ForgetPathSearches();
        GameTest::TearDown();
    }
};

// The budget sum of the literal search's route back from (x, y) to the start.
int64_t ReferenceBudgetSum(const ReferencePathState& s, int32_t x, int32_t y, int32_t startX, int32_t startY) {
    int64_t sum = 0;
    for (int steps = 0; (x != startX || y != startY) && steps < PathGridHexes; ++steps) {
        const int32_t h = x * MapGridSize + y;
        sum += BudgetStep(s.stepCost[h]);
        x = s.parent[h].x;
        y = s.parent[h].y;
    }
    return sum;
}

int RouteLength() {
    int n = 0;
    while (n + 1 < PathStepScanLimit && PathStepList[n + 1].x != NoHex) ++n;
    return n;
}

TEST_F(ReachFloodTest, EveryTargetRuledOutIsOneTheLiteralSearchDoesNotArriveAtWithinTheBudget) {
    const char* const kinds[] = {"type=10 rifles=10", "type=21 rifles=10 trucks=5", "type=10 rifles=10 trucks=3",
                                 "type=30 rifles=10", "type=10 rifles=10 status=13"};
    auto finder = std::make_unique<CVDLandUnitPath>();
    auto literal = std::make_unique<ReferencePathState>();
    int ruledOut = 0, notRuledOut = 0, farOut = 0, arrivedPastBudget = 0;
    for (uint32_t seed = 1; seed <= 8; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        ResetGameState();
        ComputerPlayerSetting = 0;
        const int32_t width = 40 + static_cast<int32_t>(seed * 13 % 50), height = 30 + static_cast<int32_t>(seed * 7 % 40);
        LoadRandomMap(seed, width, height);
        std::mt19937 rng(seed * 131);
        auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        // The other force holds the far side with units, some ground is closed, some taken.
        for (int32_t x = width * 2 / 3; x < width; ++x)
            for (int32_t y = 0; y < height; ++y) Hex(x, y).GroundBits |= 1;
        for (int i = 0; i < width * height / 50; ++i) {
            const int32_t x = below(width), y = below(height);
            AddUnit("force=1 type=10 rifles=8 at=" + std::to_string(x) + "," + std::to_string(y));
        }
        for (int i = 0; i < width * height / 90; ++i) {
            const int32_t x = below(width), y = below(height);
            Hex(x, y).ChangeBits |= 0x08;
        }

        for (int run = 0; run < 3; ++run) {
            const int32_t sx = below(width), sy = below(height);
            const int32_t left = 6 + below(40);
            const uint32_t u = AddUnit(std::string(kinds[below(5)]) + " at=" + std::to_string(sx) + "," +
                                       std::to_string(sy) + " left=" + std::to_string(left) +
                                       " full=" + std::to_string(left));
            ASSERT_LT(u, NoUnit);
            const int32_t cls = UnitMovementClass(u, false);
            const int32_t mode = UnitTable[u].STATUS == StatusRouted ? 3 : 1;
            const int32_t recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
            const uint8_t moving = static_cast<uint8_t>(below(2));
            // The area lies around the unit, within reach or a little beyond it.
            const int32_t fx = sx + below(25) - 12, fy = sy + below(25) - 12, radius = 2 + below(3);
            const ReachFloodScope scope(fx, fy, radius);
            for (int32_t tx = fx - radius; tx <= fx + radius; ++tx) {
                for (int32_t ty = fy - radius; ty <= fy + radius; ++ty) {
                    if (!IsHexOnMap(tx, ty) || HexDistance(tx, ty, fx, fy) > radius) continue;
                    const bool out = RouteCannotArriveWithinBudget(u, sx, sy, tx, ty, moving, cls, recon, left);
                    *literal = ReferencePathState{};
                    const bool arrived = ReferenceSearchPathGrid(*literal, *finder, sx, sy, tx, ty, u, mode, cls,
                                                                 recon, moving, 1, 0, left);
                    const bool withinBudget = arrived && ReferenceBudgetSum(*literal, tx, ty, sx, sy) <= left;
                    ASSERT_FALSE(out && withinBudget) << "ruled out " << tx << "," << ty << " from " << sx << "," << sy
                                                      << " with " << left;
                    (out ? ruledOut : notRuledOut) += 1;
                    farOut += out && HexDistance(sx, sy, tx, ty) > left;
                    arrivedPastBudget += out && arrived;
                }
            }
            RemoveUnitFromMap(u);
        }
    }
    // Both answers come up often; the flood rules out targets near enough in hexes too.
    EXPECT_GT(ruledOut, 150);
    EXPECT_GT(notRuledOut, 300);
    EXPECT_GT(ruledOut - farOut, 60);
    // An arrival past the budget (the search expands the last entry it drops when its list runs
    // dry) is the one answer the tests do not give; it stays rare.
    EXPECT_LT(arrivedPastBudget * 50, ruledOut);
}

TEST_F(ReachFloodTest, ComputerRequestsAnswerAsTheSearchWould) {
    // A strip 150 hexes long: the far end lies beyond the computer's budget of 106.
    std::string row(150, '.');
    LoadMapArt({row.c_str(), row.c_str(), row.c_str()});
    const uint32_t u = AddUnit("type=10 rifles=10 at=0,1 left=10 full=10 formation=0");
    CVDLandUnitPath& finder = UnitPathFinderFor(0);
    PathStepList[0] = {0, 1, 0};
    const uint32_t dice = RandomState;
    EXPECT_FALSE(FindPathCached(finder, u, 0, 1, 140, 1, 1));
    EXPECT_EQ(PathStepList[1].x, NoHex);
    EXPECT_EQ(PathStepList[1].cost, 255);
    EXPECT_EQ(finder.startX, -1) << "no search is kept for reuse";
    EXPECT_EQ(RandomState, dice);
    // Within the budget the search runs and arrives.
    EXPECT_TRUE(FindPathCached(finder, u, 0, 1, 100, 1, 1));
    EXPECT_EQ(RouteLength(), 100);
    // A human-played unit still gets the partial route toward the far end.
    ComputerPlayerSetting = 2;
    ForgetPathSearches();
    EXPECT_FALSE(FindPathCached(finder, u, 0, 1, 140, 1, 1));
    ASSERT_GT(RouteLength(), 0);
    EXPECT_GT(PathStepList[RouteLength()].x, 5);
}

// A request the computer spares as hopeless still stands for the search it spares: the literal
// program keeps that search's tree, and the unit's next request from the same hex to a hex the tree
// closed within the budget is read from it. The field is wide, so many routes of one cost lead to
// the near hex, and the one the tree holds (grown toward the far hex) is not the one a search
// toward the near hex finds. Played twice inside the areas' scope, every request answers as in the
// program that makes every search.
TEST_F(ReachFloodTest, ARequestReadsTheTreeOfTheHopelessSearchBeforeItAsTheLiteralProgram) {
    std::string row(150, '.');
    std::vector<const char*> rows(9, row.c_str());
    LoadMapArt({rows[0], rows[1], rows[2], rows[3], rows[4], rows[5], rows[6], rows[7], rows[8]});
    const uint32_t u = AddUnit("type=10 rifles=10 at=0,4 left=10 full=10 formation=0");
    CVDLandUnitPath& finder = UnitPathFinderFor(0);
    struct Asked {
        bool reached;
        std::vector<PathStep> route;
        uint32_t stamp;
    };
    // Far beyond the budget of 106 in hexes, then near ones, then far again and near.
    const int32_t targets[][2] = {{145, 4}, {3, 1}, {5, 8}, {140, 0}, {140, 0}, {7, 0}};
    auto play = [&](bool spare) {
        SpareRouteSearches = spare;
        ForgetPathSearches();
        std::vector<Asked> answers;
        const LandAreaScope areas;
        for (const auto& t : targets) {
            PathStepList[0] = {0, 4, 0};
            Asked a;
            a.reached = FindPathCached(finder, u, 0, 4, t[0], t[1], 1);
            for (int i = 1; i < PathStepScanLimit; ++i) {
                a.route.push_back(PathStepList[i]);
                if (PathStepList[i].x == NoHex) break;
            }
            a.stamp = finder.stamp;
            answers.push_back(a);
        }
        SpareRouteSearches = true;
        return answers;
    };
    const std::vector<Asked> literal = play(false);
    const std::vector<Asked> spared = play(true);
    for (size_t i = 0; i < std::size(targets); ++i) {
        SCOPED_TRACE("request " + std::to_string(i) + " to " + std::to_string(targets[i][0]) + "," +
                     std::to_string(targets[i][1]));
        EXPECT_EQ(spared[i].reached, literal[i].reached);
        ASSERT_EQ(spared[i].route.size(), literal[i].route.size());
        for (size_t k = 0; k + 1 < spared[i].route.size(); ++k) {
            EXPECT_EQ(spared[i].route[k].x, literal[i].route[k].x) << "step " << k + 1;
            EXPECT_EQ(spared[i].route[k].y, literal[i].route[k].y) << "step " << k + 1;
            EXPECT_EQ(spared[i].route[k].cost, literal[i].route[k].cost) << "step " << k + 1;
        }
    }
    // The far requests find nothing: the literal searches explore the field within the budget
    // (the same far request again is searched again). The near ones that follow are read from the
    // tree, without a search.
    EXPECT_FALSE(literal[0].reached);
    EXPECT_TRUE(literal[1].reached);
    EXPECT_EQ(literal[1].stamp, literal[0].stamp);
    EXPECT_EQ(literal[2].stamp, literal[0].stamp);
    EXPECT_EQ(literal[5].stamp, literal[4].stamp);
    // Spared, the far search is made only when the near request reads it, and once.
    EXPECT_EQ(spared[1].stamp, spared[0].stamp + 1);
    EXPECT_EQ(spared[2].stamp, spared[1].stamp);
    EXPECT_EQ(spared[4].stamp, spared[2].stamp) << "the far requests again are spared";
    EXPECT_EQ(spared[5].stamp, spared[4].stamp + 1);
    // The tree's route to the near hex is not the one a search toward it finds (else the requests
    // above would prove nothing).
    ForgetPathSearches();
    PathStepList[0] = {0, 4, 0};
    ASSERT_TRUE(FindPathCached(finder, u, 0, 4, 3, 1, 1));
    bool same = true;
    for (size_t k = 0; k < literal[1].route.size() && same; ++k)
        same = PathStepList[k + 1].x == literal[1].route[k].x && PathStepList[k + 1].y == literal[1].route[k].y;
    EXPECT_FALSE(same) << "a search toward the near hex finds the tree's route";
}

TEST_F(ReachFloodTest, FloodAnswersOnlyInsideItsScopeAndAreaAndIsDroppedWithTheSearches) {
    // The unit stands west of a wall of deep water with one gap at row 2.
    LoadMapArt({"....W.....",
                "....W.....",
                "..........",
                "....W.....",
                "....W....."});
    const uint32_t u = AddUnit("type=10 rifles=10 at=0,2 left=10 full=10 formation=0");
    const int32_t cls = UnitMovementClass(u, false), recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
    auto out = [&](int32_t x, int32_t y, int32_t budget) {
        return RouteCannotArriveWithinBudget(u, 0, 2, x, y, 1, cls, recon, budget);
    };
    // Without a scope only the distance counts.
    EXPECT_FALSE(out(6, 0, 6));
    EXPECT_TRUE(out(6, 0, 5));
    {
        const ReachFloodScope scope(6, 2, 3);
        EXPECT_FALSE(out(6, 0, 200));
        EXPECT_FALSE(out(1, 2, 1));  // outside the area: not asked of the flood
        // The gap closes: the kept flood does not see it until the searches are forgotten.
        Hex(4, 2).TerrainLayers[LayerDeepWater] = LayerWholeHex;
        EXPECT_FALSE(out(6, 0, 200));
        ForgetPathSearches();
        EXPECT_TRUE(out(6, 0, 200));
        {
            // A scope within the open one keeps its area; one outside it brings its own.
            const ReachFloodScope inner(6, 1, 1);
            EXPECT_TRUE(out(6, 0, 200));
        }
        {
            const ReachFloodScope elsewhere(1, 0, 1);
            EXPECT_FALSE(out(2, 0, 200));
            EXPECT_FALSE(out(6, 0, 200));  // outside this area
        }
        EXPECT_TRUE(out(6, 0, 200));
    }
    // The scope closed: the gap opens again and nothing remembers the wall.
    Hex(4, 2).TerrainLayers[LayerDeepWater] = 0;
    const ReachFloodScope again(6, 2, 3);
    EXPECT_FALSE(out(6, 0, 200));
}

TEST_F(ReachFloodTest, NothingIsSparedWherePricingMayDrawDice) {
    std::string row(150, '.');
    LoadMapArt({row.c_str(), row.c_str(), row.c_str()});
    const uint32_t u = AddUnit("type=10 rifles=10 at=0,1 left=10 full=10 formation=0");
    const int32_t cls = UnitMovementClass(u, false), recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
    EXPECT_FALSE(EntryCostsMayDrawDice(cls));
    EXPECT_TRUE(RouteCannotArriveWithinBudget(u, 0, 1, 140, 1, 1, cls, recon, 106));
    // With the weather in force the zone edges are the turn's: nothing is drawn, the flood answers.
    GameOptionFlags[OptionWeather] = 1;
    EXPECT_FALSE(EntryCostsMayDrawDice(cls));
    EXPECT_FALSE(EntryCostsMayDrawDice(MoveClassRiverine));
    EXPECT_TRUE(RouteCannotArriveWithinBudget(u, 0, 1, 140, 1, 1, cls, recon, 106));
    GameOptionFlags[OptionWeather] = 0;
    // Without it a riverine craft asks the temperature of its hex, whose zone is drawn.
    EXPECT_TRUE(EntryCostsMayDrawDice(MoveClassRiverine));
    AppMode = ModeScenarioEditor;  // editing: nothing is drawn
    EXPECT_FALSE(EntryCostsMayDrawDice(MoveClassRiverine));
    AppMode = ModeGame;
}

}  // namespace
