// The step prices a unit's path finder keeps while a reach scope is open: the computer's many
// searches of one unit from one hex each price much the same steps. With the weather in force a
// river, canal or shallow-water step asks its zone, which the turn's ragged edges answer without a
// die, so a kept step answers as the step priced afresh would, at a zone edge too.
//
// On seeded maps with three weather zones of unlike temperatures (frozen beside thawed), units of
// every kind and enemies about, long runs of route requests inside reach scopes (purposes, moving
// and costing, the unit's record changing, a move forgetting the searches, scopes closing) answer
// request for request as the literal program does, routes and dice alike (where the literal
// program reads the tree of an earlier search the computer spared as hopeless too), but where the
// literal search arrived only past its budget. Runs that mix the purposes and the moving flag hold
// each finder's kept prices to the keys they were priced under. A unit's search repeated within a scope is answered from the one
// kept, with the state it left, as the literal program's search made again.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/ReachFlood.h"
#include "engine/movement/UnitRoutes.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/engine/movement/SeededSearchTest.h"
#include "tests/kit/GameKit.h"

namespace {

class KeptStepPricesTest : public SeededSearchTest {};

const char* const Kinds[] = {
    "type=10 rifles=10",            // foot
    "type=21 rifles=10 trucks=5",   // motorized
    "type=10 rifles=10 trucks=3",   // mixed
    "type=58 rifles=10",            // amphibious
    "type=30 rifles=10",            // mountain troops
    "type=10 rifles=10 status=13",  // routed
    "type=76 riverboats=3",         // riverine
};

struct Request {
    uint32_t unit;
    int32_t tx, ty, purpose;
    uint8_t moving;
    // 0 nothing; 1 a new scope opens around the target; 2 the unit's record changes; 3 a move
    // elsewhere forgets the searches; 4 the scope closes.
    int event;
};

struct Answer {
    bool reached;
    std::vector<PathStep> route;
    uint32_t dice;
    bool searched;  // a search was made for it, not an earlier one read
    // The computer's budget for the request, and what the route counts against it.
    int64_t budget, budgetSum;
};

// A route request's answer and the tree it left in its finder, which later requests read: each
// closed hex with its parent and step cost.
struct ClosedHex {
    int32_t hex, parent, stepCost;
};
struct Asked {
    bool reached;
    std::vector<PathStep> route;
    uint32_t dice;
    std::vector<ClosedHex> tree;
};

// The computer's route request, on a map of width x height.
Asked AskRoute(const Request& r, int32_t width, int32_t height) {
    RoutePurpose = r.purpose;
    const UnitRecord& u = UnitTable[r.unit];
    PathStepList[0] = {u.X, u.Y, 0};
    Asked a;
    a.reached = FindUnitRoute(r.unit, u.X, u.Y, r.tx, r.ty, r.moving);
    for (int i = 1; i < PathStepScanLimit; ++i) {
        a.route.push_back(PathStepList[i]);
        if (PathStepList[i].x == NoHex) break;
    }
    a.dice = RandomState;
    const CVDLandUnitPath& finder = UnitPathFinderFor(r.purpose);
    // The start's parent is never read: every route ends there.
    for (int32_t x = 0; x < width; ++x)
        for (int32_t y = 0; y < height; ++y)
            if (finder.IsClosed(x, y) && (x != finder.startX || y != finder.startY)) {
                const PathParent parent = finder.ParentOf(x * MapGridSize + y);
                a.tree.push_back(
                    {x * MapGridSize + y, parent.x * MapGridSize + parent.y, finder.StepCostAt(x * MapGridSize + y)});
            }
    return a;
}

// Whether every answer, its whole route, the tree it left and the dice are the literal program's.
::testing::AssertionResult SameAnswers(const std::vector<Request>& requests, const std::vector<Asked>& kept,
                                       const std::vector<Asked>& literal) {
    for (size_t i = 0; i < requests.size(); ++i) {
        const Asked &a = kept[i], &b = literal[i];
        auto differ = [&](const std::string& what) {
            return ::testing::AssertionFailure()
                   << "request " << i << " (unit " << requests[i].unit << " to " << requests[i].tx << ","
                   << requests[i].ty << "): " << what;
        };
        if (a.dice != b.dice) return differ("the dice differ");
        if (a.reached != b.reached) return differ("arrives differently");
        if (a.route.size() != b.route.size()) return differ("the routes' lengths differ");
        for (size_t k = 0; k < a.route.size(); ++k)
            if (a.route[k].x != b.route[k].x || a.route[k].y != b.route[k].y || a.route[k].cost != b.route[k].cost)
                return differ("step " + std::to_string(k + 1) + " differs");
        if (a.tree.size() != b.tree.size()) return differ("the hexes closed differ");
        for (size_t k = 0; k < a.tree.size(); ++k)
            if (a.tree[k].hex != b.tree[k].hex || a.tree[k].parent != b.tree[k].parent ||
                a.tree[k].stepCost != b.tree[k].stepCost)
                return differ("closed hex " + std::to_string(k) + " differs");
    }
    return ::testing::AssertionSuccess();
}

TEST_F(KeptStepPricesTest, RequestsInScopesAnswerAndDrawAsTheLiteralProgramWithTheWeather) {
    // Runs of one purpose and moving flag, and runs that mix them request by request, as a unit's
    // candidate checks do (two purposes share a finder, and each finder prices moving and costing).
    for (const bool mixed : {false, true}) {
        SCOPED_TRACE(mixed ? "runs of mixed purposes" : "runs of one purpose");
        uint64_t read = 0;
        int edgeShifts = 0, compared = 0, readTree = 0, pastBudget = 0;
        for (uint32_t seed = 1; seed <= 10; ++seed) {
            SCOPED_TRACE("map seed " + std::to_string(seed));
            Dice rng = StartSeededMap(seed, 4099);
            const int32_t width = 36 + Below(rng, 40), height = 30 + Below(rng, 36);
            LoadRandomMap(seed, width, height);
            AddSeededWeather(rng, width, height);
            for (int32_t row = 0; row < height; ++row) edgeShifts += WeatherZoneEdges.shift[row] != 0;
            for (int32_t x = width * 2 / 3; x < width; ++x)
                for (int32_t y = 0; y < height; ++y) Hex(x, y).GroundBits |= 1;
            for (int i = 0; i < width * height / 60; ++i) {
                const int32_t x = Below(rng, width), y = Below(rng, height);
                if (AddUnit("force=1 type=10 rifles=8 at=" + std::to_string(x) + "," + std::to_string(y)) < NoUnit &&
                    Below(rng, 2))
                    Hex(x, y).SideBits |= 0x05;
            }
            std::vector<uint32_t> units;
            for (int i = 0; i < 8; ++i) {
                const int32_t x = Below(rng, width), y = Below(rng, height), left = 6 + Below(rng, 120);
                const uint32_t u = AddUnit(std::string(Kinds[Below(rng, 7)]) + " at=" + std::to_string(x) + "," +
                                           std::to_string(y) + " left=" + std::to_string(left) +
                                           " full=" + std::to_string(left));
                if (u < NoUnit) units.push_back(u);
            }
            ASSERT_FALSE(units.empty());
            // Runs of one unit's requests around one hex, as the computer's candidate scans ask them.
            std::vector<Request> requests;
            while (requests.size() < 160) {
                const uint32_t u = units[static_cast<size_t>(Below(rng, static_cast<int32_t>(units.size())))];
                const int32_t fx = Below(rng, width), fy = Below(rng, height);
                const int32_t purposes[5] = {0, 1, 3, 4, 5};
                int32_t purpose = purposes[Below(rng, 5)];
                uint8_t moving = static_cast<uint8_t>(Below(rng, 3) != 0);
                for (int k = 3 + Below(rng, 10); k > 0; --k) {
                    if (mixed) {
                        purpose = purposes[Below(rng, 5)];
                        moving = static_cast<uint8_t>(Below(rng, 3) != 0);
                    }
                    int event = requests.empty() || k == 1 ? 1 : 0;
                    if (event == 0 && Below(rng, 25) == 0) event = 2 + Below(rng, 3);
                    const int32_t tx = std::min(width - 1, std::max(0, fx - 3 + Below(rng, 7)));
                    const int32_t ty = std::min(height - 1, std::max(0, fy - 3 + Below(rng, 7)));
                    requests.push_back({u, tx, ty, purpose, moving, event});
                }
            }
            const std::vector<UnitRecord> before(UnitTable, UnitTable + NoUnit);
            const uint32_t dice = RandomState;
            auto play = [&](bool spare) {
                SpareRouteSearches = spare;
                std::copy(before.begin(), before.end(), UnitTable);
                RandomState = dice;
                ForgetPathSearches();
                std::unique_ptr<ReachFloodScope> scope;
                std::vector<Answer> answers;
                for (const Request& r : requests) {
                    switch (r.event) {
                    case 1:
                        scope.reset();
                        scope = std::make_unique<ReachFloodScope>(r.tx, r.ty, 6);
                        break;
                    case 2: UnitTable[r.unit].STATUS = UnitTable[r.unit].STATUS == 13 ? 8 : 13; break;
                    case 3: ForgetPathSearches(); break;
                    case 4: scope.reset(); break;
                    default: break;
                    }
                    RoutePurpose = r.purpose;
                    const UnitRecord& u = UnitTable[r.unit];
                    PathStepList[0] = {u.X, u.Y, 0};
                    Answer a;
                    const uint32_t stamp = UnitPathFinderFor(r.purpose).stamp;
                    a.reached = FindUnitRoute(r.unit, u.X, u.Y, r.tx, r.ty, r.moving);
                    a.searched = UnitPathFinderFor(r.purpose).stamp != stamp;
                    for (int i = 1; i < PathStepScanLimit; ++i) {
                        a.route.push_back(PathStepList[i]);
                        if (PathStepList[i].x == NoHex) break;
                    }
                    a.dice = RandomState;
                    a.budget = std::max<int64_t>(UnitMovementAllowance(r.unit, 2), 106);
                    a.budgetSum = 0;
                    for (const PathStep& step : a.route)
                        if (step.x != NoHex) a.budgetSum += BudgetStep(step.cost);
                    answers.push_back(a);
                }
                RoutePurpose = 0;
                SpareRouteSearches = true;
                return answers;
            };
            const std::vector<Answer> literal = play(false);
            const uint64_t readBefore = KeptStepsRead;
            const std::vector<Answer> kept = play(true);
            read += KeptStepsRead - readBefore;
            for (size_t i = 0; i < requests.size(); ++i) {
                SCOPED_TRACE("request " + std::to_string(i) + " unit " + std::to_string(requests[i].unit) + " to " +
                             std::to_string(requests[i].tx) + "," + std::to_string(requests[i].ty));
                ASSERT_EQ(kept[i].dice, literal[i].dice) << "the dice differ";
                ASSERT_EQ(literal[i].dice, dice) << "a request drew";
                if (literal[i].reached && !kept[i].reached && !kept[i].searched) {
                    // The literal search arrived only past its budget, expanding the last entry it
                    // dropped, which the computer's reach flood rules out: the one answer it does
                    // not give.
                    ASSERT_GT(literal[i].budgetSum, literal[i].budget);
                    ++pastBudget;
                    continue;
                }
                ASSERT_EQ(kept[i].reached, literal[i].reached);
                // Where the literal program read the tree of an earlier search that missed its own
                // target, which the computer spares (it could not arrive within its budget), the
                // spared search is made first and read alike.
                readTree += !literal[i].searched && literal[i].reached && !kept[i].searched;
                ASSERT_EQ(kept[i].route.size(), literal[i].route.size());
                // The entry that ends a route tells nothing by its row (a computer's search that cannot
                // arrive is spared and leaves none), so only the steps' rows are compared.
                for (size_t k = 0; k < kept[i].route.size(); ++k) {
                    ASSERT_EQ(kept[i].route[k].x, literal[i].route[k].x) << "step " << k + 1;
                    ASSERT_EQ(kept[i].route[k].cost, literal[i].route[k].cost) << "step " << k + 1;
                    if (literal[i].route[k].x != NoHex) {
                        ASSERT_EQ(kept[i].route[k].y, literal[i].route[k].y) << "step " << k + 1;
                    }
                }
                ++compared;
            }
        }
        // The comparison means something only where kept prices were read and edge rows were shifted.
        EXPECT_GT(read, 0u) << "no kept step was read";
        EXPECT_GT(edgeShifts, 30) << "too few edge rows fell in another zone";
        EXPECT_GT(compared, 1400);
        EXPECT_GT(readTree, 0) << "no request read the tree of an earlier search";
        EXPECT_LT(pastBudget * 50, compared) << "arrivals past the budget stay rare";
    }
}

// A unit's full searches kept in a scope: one unit's requests among a few targets, purposes that
// share a finder or price alike and both moving flags, so that a request often repeats one made a
// few requests before with others between. In scopes where no flood spares anything every answer,
// its whole route, the tree it leaves and the dice are the literal program's, whether a record
// changes, the searches are forgotten or a scope closes between.
TEST_F(KeptStepPricesTest, RepeatedSearchesInAScopeAnswerAsTheLiteralProgram) {
    uint64_t recalled = 0;
    int compared = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        Dice rng = StartSeededMap(seed, 7919);
        // Narrower than the least budget in hexes, so that no target is spared for its distance.
        const int32_t width = 30 + Below(rng, 40), height = 26 + Below(rng, 40);
        LoadRandomMap(seed, width, height);
        if (seed % 2 == 0) AddSeededWeather(rng, width, height);
        for (int32_t x = width * 2 / 3; x < width; ++x)
            for (int32_t y = 0; y < height; ++y) Hex(x, y).GroundBits |= 1;
        for (int i = 0; i < width * height / 60; ++i) {
            const int32_t x = Below(rng, width), y = Below(rng, height);
            AddUnit("force=1 type=10 rifles=8 at=" + std::to_string(x) + "," + std::to_string(y));
        }
        std::vector<uint32_t> units;
        for (int i = 0; i < 6; ++i) {
            const int32_t x = Below(rng, width), y = Below(rng, height), left = 6 + Below(rng, 120);
            const uint32_t u = AddUnit(std::string(Kinds[Below(rng, 7)]) + " at=" + std::to_string(x) + "," +
                                       std::to_string(y) + " left=" + std::to_string(left) +
                                       " full=" + std::to_string(left));
            if (u < NoUnit) units.push_back(u);
        }
        ASSERT_FALSE(units.empty());
        std::vector<Request> requests;
        while (requests.size() < 150) {
            const uint32_t u = units[static_cast<size_t>(Below(rng, static_cast<int32_t>(units.size())))];
            int32_t targets[3][2];
            for (auto& t : targets) t[0] = Below(rng, width), t[1] = Below(rng, height);
            // Purposes 0 and 1 share a finder; 3, 4 and 5 have one each, and 3 and 5 price alike
            // but beside the enemy on the unit's ground.
            const int32_t purposeSets[5][2] = {{0, 1}, {3, 3}, {4, 4}, {5, 5}, {3, 5}};
            const int32_t* purposes = purposeSets[Below(rng, 2) ? 4 : Below(rng, 4)];
            // Some runs keep one moving flag, so that a search reads the steps the one before priced.
            const int32_t movingFlags = Below(rng, 3);
            for (int k = 6 + Below(rng, 10); k > 0; --k) {
                int event = requests.empty() || k == 1 ? 1 : 0;
                if (event == 0 && Below(rng, 20) == 0) event = 2 + Below(rng, 3);
                const int32_t* t = targets[Below(rng, 3)];
                const uint8_t moving = static_cast<uint8_t>(movingFlags == 2 ? Below(rng, 2) : movingFlags);
                requests.push_back({u, t[0], t[1], purposes[Below(rng, 2)], moving, event});
            }
        }
        const std::vector<UnitRecord> before(UnitTable, UnitTable + NoUnit);
        const uint32_t dice = RandomState;
        auto play = [&](bool spare) {
            SpareRouteSearches = spare;
            std::copy(before.begin(), before.end(), UnitTable);
            RandomState = dice;
            ForgetPathSearches();
            std::unique_ptr<ReachFloodScope> scope;
            std::vector<Asked> answers;
            for (const Request& r : requests) {
                switch (r.event) {
                case 1:
                    // A scope that names no area, or one whose area lies off these maps: either
                    // way no flood spares a request, and the second keeps the step prices too.
                    scope.reset();
                    if (seed % 3 == 0)
                        scope = std::make_unique<ReachFloodScope>(r.tx, r.ty, -1);
                    else
                        scope = std::make_unique<ReachFloodScope>(MapGridSize - 1, MapGridSize - 1, 0);
                    break;
                case 2: UnitTable[r.unit].STATUS = UnitTable[r.unit].STATUS == 13 ? 8 : 13; break;
                case 3: ForgetPathSearches(); break;
                case 4: scope.reset(); break;
                default: break;
                }
                answers.push_back(AskRoute(r, width, height));
            }
            RoutePurpose = 0;
            SpareRouteSearches = true;
            return answers;
        };
        const std::vector<Asked> literal = play(false);
        const uint64_t recalledBefore = UnitSearchesRecalled;
        const std::vector<Asked> kept = play(true);
        recalled += UnitSearchesRecalled - recalledBefore;
        ASSERT_TRUE(SameAnswers(requests, kept, literal));
        compared += static_cast<int>(requests.size());
    }
    // The comparison means something only where kept searches answered.
    EXPECT_GT(recalled * 20, static_cast<uint64_t>(compared)) << "too few searches were answered from kept ones";
    std::printf("%d requests compared, %llu answered from kept searches\n", compared,
                static_cast<unsigned long long>(recalled));
}

// The computer asks its units' routes again in its next pass and its follow-up moves, after other
// units have moved. Between scopes other units move, stacks change their order, owners change and
// fields no step reads change; a request repeated in a later scope answers, with its route, its
// tree and the dice, as the literal program's, whether its search was kept across the scopes or
// made again.
TEST_F(KeptStepPricesTest, SearchesRepeatedAfterOtherUnitsMoveAnswerAsTheLiteralProgram) {
    int acrossScopes = 0, changedBetween = 0, compared = 0;
    for (uint32_t seed = 1; seed <= 12; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        Dice rng = StartSeededMap(seed, 104729);
        // Wide enough for searches that the computer keeps across its scopes (thousands of hexes),
        // narrower than the least budget in hexes, so that no target is spared for its distance.
        const int32_t width = 60 + Below(rng, 10), height = 60 + Below(rng, 10);
        LoadRandomMap(seed, width, height);
        if (seed % 3 == 0) AddSeededWeather(rng, width, height);
        auto at = [](int32_t x, int32_t y) { return " at=" + std::to_string(x) + "," + std::to_string(y); };
        std::vector<uint32_t> others;
        for (int i = 0; i < width * height / 80; ++i) {
            const auto [x, y] = SeededHex(rng, width, height);
            const uint32_t u = AddUnit((i % 3 ? "force=1 type=10 rifles=8" : "type=21 rifles=6 trucks=4") + at(x, y));
            if (u < NoUnit) others.push_back(u);
        }
        std::vector<uint32_t> askers;
        for (int i = 0; i < 3; ++i) {
            const int32_t left = 20 + Below(rng, 50);
            const std::string kind = Kinds[Below(rng, 5)];
            const auto [x, y] = SeededHex(rng, width, height);
            const uint32_t u =
                AddUnit(kind + at(x, y) + " left=" + std::to_string(left) + " full=" + std::to_string(left));
            if (u < NoUnit) askers.push_back(u);
        }
        ASSERT_FALSE(askers.empty());
        ASSERT_FALSE(others.empty());
        // Each asker's targets, asked again scope after scope.
        std::vector<std::vector<std::pair<int32_t, int32_t>>> targets(askers.size());
        for (auto& t : targets)
            for (int k = 0; k < 3; ++k) t.push_back(SeededHex(rng, width, height));
        // What happens between two scopes: a unit moves (1), a stack's order changes (2), an owner
        // flips (3), or fields no step reads change (4).
        struct Between {
            int what;
            uint32_t unit;
            int32_t x, y;
        };
        struct Scope {
            std::vector<Between> before;
            std::vector<Request> requests;
        };
        std::vector<Scope> scopes(50);
        for (Scope& sc : scopes) {
            for (int n = Below(rng, 3) == 0 ? 1 + Below(rng, 2) : 0; n > 0; --n) {
                const uint32_t asker = askers[static_cast<size_t>(Below(rng, static_cast<int32_t>(askers.size())))];
                // A third of the changes fall beside an asker, where its searches read.
                int32_t x = Below(rng, width), y = Below(rng, height);
                if (Below(rng, 3) == 0) {
                    x = std::clamp(UnitTable[asker].X + Below(rng, 7) - 3, 0, width - 1);
                    y = std::clamp(UnitTable[asker].Y + Below(rng, 7) - 3, 0, height - 1);
                }
                sc.before.push_back({1 + Below(rng, 4),
                                     others[static_cast<size_t>(Below(rng, static_cast<int32_t>(others.size())))], x, y});
            }
            const size_t a = static_cast<size_t>(Below(rng, static_cast<int32_t>(askers.size())));
            // The computer's own purposes, of which 3 and 5 price alike but beside the enemy.
            static const int32_t purposes[] = {0, 3, 4, 5};
            const int32_t purpose = purposes[Below(rng, 4)];
            for (int k = 2 + Below(rng, 4); k > 0; --k) {
                const auto& t = targets[a][static_cast<size_t>(Below(rng, 3))];
                sc.requests.push_back({askers[a], t.first, t.second, purpose, static_cast<uint8_t>(Below(rng, 2)), 0});
            }
        }
        const std::vector<UnitRecord> units(UnitTable, UnitTable + NoUnit);
        const std::vector<int16_t> tops(UnitHexIndex, UnitHexIndex + MapGridSize * MapGridSize);
        const std::vector<HexRecord> hexes(MapGrid, MapGrid + MapGridSize * MapGridSize);
        const uint32_t dice = RandomState;
        std::vector<Request> all;
        for (const Scope& sc : scopes) all.insert(all.end(), sc.requests.begin(), sc.requests.end());
        // The scope in which each request's keys were last asked, and whether its search was kept.
        std::vector<int> lastAsked(all.size(), -1);
        std::vector<bool> recalled(all.size(), false);
        for (size_t i = 0, n = 0; n < scopes.size(); ++n)
            for (size_t k = 0; k < scopes[n].requests.size(); ++k, ++i)
                for (size_t j = i; j-- > 0;) {
                    const Request &p = all[j], &q = all[i];
                    if (p.unit == q.unit && p.tx == q.tx && p.ty == q.ty && p.purpose == q.purpose &&
                        p.moving == q.moving) {
                        lastAsked[i] = static_cast<int>(j);
                        break;
                    }
                }
        auto play = [&](bool spare) {
            SpareRouteSearches = spare;
            std::copy(units.begin(), units.end(), UnitTable);
            std::copy(tops.begin(), tops.end(), UnitHexIndex);
            std::copy(hexes.begin(), hexes.end(), MapGrid);
            RandomState = dice;
            ForgetPathSearches();
            std::vector<Asked> answers;
            for (const Scope& sc : scopes) {
                for (const Between& b : sc.before) {
                    UnitRecord& u = UnitTable[b.unit];
                    switch (b.what) {
                    case 1: {
                        const int32_t x = u.X, y = u.Y;
                        if (x == NoHex) break;
                        RemoveUnitFromMap(b.unit);
                        if (!PushUnitOnHex(b.unit, b.x, b.y)) PushUnitOnHex(b.unit, x, y);
                        break;
                    }
                    case 2: BringUnitToTop(b.unit); break;
                    case 3: Hex(b.x, b.y).GroundBits ^= 1; break;
                    default:
                        u.EMPHASIS ^= 1;
                        Hex(b.x, b.y).Entrenchment ^= 1;
                        break;
                    }
                    // As every change to the map and the units does: the finders' last searches
                    // are forgotten, and what was kept stands only where nothing it read changed.
                    ForgetPathSearches();
                }
                const ReachFloodScope scope(MapGridSize - 1, MapGridSize - 1, 0);
                for (const Request& r : sc.requests) {
                    const uint64_t before = UnitSearchesRecalled;
                    answers.push_back(AskRoute(r, width, height));
                    if (spare) recalled[answers.size() - 1] = UnitSearchesRecalled != before;
                }
            }
            RoutePurpose = 0;
            SpareRouteSearches = true;
            return answers;
        };
        const std::vector<Asked> literal = play(false);
        const std::vector<Asked> kept = play(true);
        ASSERT_TRUE(SameAnswers(all, kept, literal));
        compared += static_cast<int>(all.size());
        // Which repeats came from an earlier scope, and which of them the changes between gave
        // another route than the last time: there an answer kept wrongly would show.
        for (size_t i = 0, n = 0; n < scopes.size(); ++n)
            for (size_t k = 0; k < scopes[n].requests.size(); ++k, ++i) {
                const int j = lastAsked[i];
                if (j < 0 || static_cast<size_t>(j) + k >= i) continue;  // none, or in this scope
                if (recalled[i]) ++acrossScopes;
                const std::vector<PathStep>&was = literal[static_cast<size_t>(j)].route, &is = literal[i].route;
                if (was.size() != is.size() ||
                    !std::equal(was.begin(), was.end(), is.begin(), [](const PathStep& a, const PathStep& b) {
                        return a.x == b.x && a.y == b.y && a.cost == b.cost;
                    }))
                    ++changedBetween;
            }
    }
    // The comparison means something where kept searches answered across scopes, and where what
    // changed between changed the answer.
    EXPECT_GT(acrossScopes, 30) << "too few searches were answered across scopes";
    EXPECT_GT(changedBetween, 10) << "too few repeats found their route changed";
    std::printf("%d requests compared, %d answered across scopes, %d repeats routed otherwise\n", compared,
                acrossScopes, changedBetween);
}

// A change made and undone between two scopes without a word to the finders: the search kept in
// the scope between read the changed map, so the map is looked at in that scope before the search
// is kept, and the search is not answered from it once the change is undone. Unchanged since, the
// search made again answers for the next request.
TEST_F(KeptStepPricesTest, ASearchKeptOnAMapChangedAndPutBackIsNotAnsweredFrom) {
    LoadRandomMap(3, 60, 60);
    const uint32_t asker = AddUnit("type=10 rifles=10 at=20,20 left=250 full=250");
    const uint32_t other = AddUnit("type=10 rifles=10 at=40,40 left=60 full=60");
    ASSERT_LT(std::max(asker, other), NoUnit);
    const Request first{asker, 58, 58, 5, 0, 0}, again{asker, 58, 58, 5, 0, 0}, elsewhere{other, 5, 5, 5, 0, 0};
    auto flip = [] {
        for (int32_t x = 16; x <= 24; ++x)
            for (int32_t y = 16; y <= 24; ++y) Hex(x, y).GroundBits ^= 1;
    };
    auto ask = [&](const Request& r) {
        const ReachFloodScope scope(MapGridSize - 1, MapGridSize - 1, 0);
        return AskRoute(r, 60, 60);
    };
    ask(elsewhere);  // a scope that looked at the map
    flip();          // the other force takes the ground around the asker, and nobody says so
    const Asked onTaken = ask(first);
    ASSERT_GE(UnitPathFinderFor(5).closedCount, 2048) << "the search is too small to be kept across scopes";
    ForgetPathSearches();  // the finder's last search is not read again
    flip();                // and the ground is given back
    const uint64_t recalled = UnitSearchesRecalled;
    const Asked kept = ask(again);
    EXPECT_EQ(UnitSearchesRecalled, recalled) << "answered from the search made on the taken ground";
    ask(elsewhere);
    SpareRouteSearches = false;
    const Asked literal = ask(again);
    SpareRouteSearches = true;
    EXPECT_FALSE(SameAnswers({again}, {onTaken}, {literal})) << "the taken ground changed nothing";
    EXPECT_TRUE(SameAnswers({again}, {kept}, {literal}));
    // Nothing changed since: the search made again answers.
    ask(elsewhere);
    const uint64_t before = UnitSearchesRecalled;
    const Asked recalledAnswer = ask(again);
    EXPECT_EQ(UnitSearchesRecalled, before + 1);
    EXPECT_TRUE(SameAnswers({again}, {recalledAnswer}, {literal}));
}

// A river at a zone edge between a frozen zone and a thawed one: whether the step freezes is the
// turn's edge's, and every request of the turn, kept or searched afresh, prices it the same without
// a die. The map is one column, so the route has one river step.
TEST_F(KeptStepPricesTest, AStepAtAZoneEdgeIsPricedByTheTurnsEdge) {
    // Rows 0..13, the edge at row 7 with the river on it: zone 0 frozen, zone 1 thawed.
    LoadMapArt({".", ".", ".", ".", ".", ".", ".", "~", ".", ".", ".", ".", ".", "."});
    GameOptionFlags[OptionWeather] = 1;
    StandardRules = 0;
    Environment.zoneBoundary1 = 7;
    Environment.zoneBoundary2 = 999;
    ZoneWeather[0].temperature = 0;
    ZoneWeather[1].temperature = 5;
    const uint32_t u = AddUnit("type=10 rifles=10 at=0,1 left=40 full=40");
    ASSERT_LT(u, NoUnit);
    auto route = [&](bool spare) {
        SpareRouteSearches = spare;
        UnitPathFinderFor(RoutePurpose).startX = -1;  // searched afresh, not read from the last search
        PathStepList[0] = {0, 1, 0};
        EXPECT_TRUE(FindUnitRoute(u, 0, 1, 0, 13, 1));
        int32_t river = -1;
        for (int i = 1; PathStepList[i].x != NoHex; ++i)
            if (PathStepList[i].y == 7) river = PathStepList[i].cost;
        SpareRouteSearches = true;
        return river;
    };
    // Row 7 with the edge's draw d falls on row 4 + d: frozen (1) below row 7, else the crossing (3).
    // The edges change only with a new turn's weather, outside every scope.
    for (int32_t d = 0; d <= 6; ++d) {
        WeatherZoneEdges.turn = Calendar.currentTurn;
        WeatherZoneEdges.shift[7] = static_cast<int8_t>(d - 3);
        const ReachFloodScope scope(0, 13, 4);
        const uint32_t dice = RandomState;
        const int32_t literal = route(false);
        EXPECT_EQ(literal, d < 3 ? 1 : 3) << d;
        for (int ask = 0; ask < 3; ++ask) EXPECT_EQ(route(true), literal) << d;
        EXPECT_EQ(RandomState, dice) << "a request drew";
    }
}

}  // namespace
