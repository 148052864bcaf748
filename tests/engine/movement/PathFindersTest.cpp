// The land and unit path finders on small maps: routes around water, along roads and past the
// enemy, drawn over the map art; unreachable and off-map targets, the budget, the reuse of a
// search and its keys, refused steps and the computer's routes.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <queue>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/PathFinders.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/movement/ReferencePathSearch.h"
#include "tests/engine/movement/SeededSearchTest.h"
#include "tests/kit/GameKit.h"

namespace {

// The map art with every step of the route (entries 1 .. before the end mark) drawn as '*'.
std::vector<std::string> RouteOverArt(std::vector<std::string> art) {
    for (int i = 1; i < PathStepScanLimit && PathStepList[i].x != 999; ++i) {
        const PathStep& s = PathStepList[i];
        if (s.y >= 0 && s.y < static_cast<int>(art.size()) && s.x >= 0 && s.x < static_cast<int>(art[s.y].size()))
            art[s.y][s.x] = '*';
    }
    return art;
}

int RouteLength() {
    int n = 0;
    while (n + 1 < PathStepScanLimit && PathStepList[n + 1].x != 999) ++n;
    return n;
}

// The least sum of the unit's step costs from start to target over the whole map (Dijkstra with
// the same step costs), for checking that a route is the cheapest.
int64_t LeastRouteCost(uint32_t unit, int32_t sx, int32_t sy, int32_t tx, int32_t ty, uint8_t moving, int32_t mode) {
    std::vector<int64_t> best(PathGridHexes, INT64_MAX);
    using Item = std::pair<int64_t, int32_t>;
    std::priority_queue<Item, std::vector<Item>, std::greater<Item>> queue;
    best[sx * 300 + sy] = 0;
    queue.push({0, sx * 300 + sy});
    int32_t cls = UnitMovementClass(unit, false);
    int32_t recon = UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1);
    while (!queue.empty()) {
        auto [d, h] = queue.top();
        queue.pop();
        if (d != best[h]) continue;
        int32_t x = h / 300, y = h % 300;
        if (x == tx && y == ty) return d;
        int32_t nx[6], ny[6];
        int n = HexNeighboursOnMap(x, y, nx, ny);
        for (int i = 0; i < n; ++i) {
            int32_t raw;
            int32_t c = UnitPathStepCost(x, y, nx[i], ny[i], unit, moving, cls, recon, mode, raw);
            if (c == 255) continue;
            int32_t k = nx[i] * 300 + ny[i];
            if (d + c < best[k]) {
                best[k] = d + c;
                queue.push({d + c, k});
            }
        }
    }
    return -1;
}

class PathFindersTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ForgetPathSearches();
        RoutePurpose = 0;
    }
    bool Route(uint32_t u, int32_t tx, int32_t ty, uint8_t moving = 1) {
        const UnitRecord& r = UnitTable[u];
        PathStepList[0] = {r.X, r.Y, 0};
        return FindPathCached(UnitPathFinderFor(RoutePurpose), u, r.X, r.Y, tx, ty, moving);
    }
};

TEST_F(PathFindersTest, RouteGoesRoundWater) {
    std::vector<std::string> art = {".W.", ".W.", "..."};
    LoadMapArt({art[0].c_str(), art[1].c_str(), art[2].c_str()});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=50 full=50 formation=0");
    ASSERT_TRUE(Route(u, 2, 0));
    // (0, 1) and (1, 2) are neighbours, as are (1, 2) and (2, 1): four steps, and only one way.
    EXPECT_EQ(RouteOverArt(art), (std::vector<std::string>{".W*", "*W*", ".*."}));
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(PathStepList[i].cost, 1) << i;
    EXPECT_EQ(PathStepList[5].x, 999);
}

TEST_F(PathFindersTest, RouteFollowsTheRoadRoundTheForest) {
    std::vector<std::string> art = {"=====", "=fff=", "=fff="};
    LoadMapArt({art[0].c_str(), art[1].c_str(), art[2].c_str()});
    JoinMapFeatures();
    uint32_t u = AddUnit("type=10 rifles=10 at=0,2 left=50 full=50 formation=0");
    ASSERT_TRUE(Route(u, 4, 2));
    // Eight road steps at 1 against at least three forest hexes at 3.
    EXPECT_EQ(RouteOverArt(art), (std::vector<std::string>{"*****", "*fff*", "=fff*"}));
    EXPECT_EQ(RouteLength(), 8);
    EXPECT_EQ(LeastRouteCost(u, 0, 2, 4, 2, 1, 1), 16);  // 8 x 2 at the default purpose
}

TEST_F(PathFindersTest, RouteKeepsOutOfTheEnemyZone) {
    // Leaving a hex next to a seen enemy costs 5 (MA 20); going round costs a step or two.
    LoadMapArt({".........", ".........", ".........", ".........", "........."});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,2 left=20 full=20 formation=0");
    AddUnit("force=1 type=10 rifles=10 at=4,2");
    Hex(4, 2).SideBits |= 0x01;
    ASSERT_TRUE(Route(u, 8, 2));
    for (int i = 1; i <= RouteLength(); ++i) {
        EXPECT_FALSE(AreHexesAdjacent(PathStepList[i].x, PathStepList[i].y, 4, 2))
            << "step " << i << " at " << PathStepList[i].x << "," << PathStepList[i].y;
        EXPECT_FALSE(PathStepList[i].x == 4 && PathStepList[i].y == 2);
    }
    int64_t cost = 0;
    for (int i = 1; i <= RouteLength(); ++i) cost += 2 * PathStepList[i].cost;
    EXPECT_EQ(cost, LeastRouteCost(u, 0, 2, 8, 2, 1, 1));
    // Unseen, the enemy is walked past on the straight line.
    ForgetPathSearches();
    Hex(4, 2).SideBits = 0;
    ASSERT_TRUE(Route(u, 8, 1));
    EXPECT_EQ(RouteLength(), HexDistance(0, 2, 8, 1));
}

TEST_F(PathFindersTest, EnemyHeldTargetIsAnAttackStep) {
    LoadMapArt({"....."});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20 formation=0");
    AddUnit("force=1 type=10 rifles=10 at=4,0");
    Hex(4, 0).SideBits |= 0x01;
    ASSERT_TRUE(Route(u, 4, 0));
    EXPECT_EQ(RouteLength(), 4);
    EXPECT_EQ(PathStepList[4].cost, 254);
}

TEST_F(PathFindersTest, UnreachableTargetLeavesTheRouteToTheNearestExploredHex) {
    std::vector<std::string> art = {".....", ".WWW.", ".W.W.", ".WWW.", "....."};
    LoadMapArt({art[0].c_str(), art[1].c_str(), art[2].c_str(), art[3].c_str(), art[4].c_str()});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=50 full=50 formation=0");
    EXPECT_FALSE(Route(u, 2, 2));
    // Land hexes two from (2, 2) are nearest; among them the highest column, then the highest row.
    int n = RouteLength();
    ASSERT_GT(n, 0);
    EXPECT_EQ(PathStepList[n].x, 4);
    EXPECT_EQ(PathStepList[n].y, 3);
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(AreHexesAdjacent(PathStepList[i - 1].x, PathStepList[i - 1].y, PathStepList[i].x,
                                     PathStepList[i].y));
    // A computer-played unit gets no partial route.
    ComputerPlayerSetting = 0;
    ForgetPathSearches();
    EXPECT_FALSE(Route(u, 2, 2));
    EXPECT_EQ(PathStepList[1].x, 999);
    EXPECT_EQ(PathStepList[1].cost, 255);
}

TEST_F(PathFindersTest, TargetOffTheMap) {
    LoadMapArt({".....", "....."});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=50 full=50 formation=0");
    PathStepList[1] = {3, 3, 3};
    EXPECT_FALSE(Route(u, 5, 0));
    EXPECT_EQ(PathStepList[1].x, 999);
    EXPECT_FALSE(Route(u, 999, 999));
    EXPECT_FALSE(FindPathCached(UnitPathFinderFor(0), 4000, 0, 0, 1, 0, 1));
}

TEST_F(PathFindersTest, BudgetRunsOut) {
    // 20 hexes to go with 4 points: the search stops short and the route ends at the explored hex
    // nearest the target. (Past the budget the search still expands the last entry it drops
    // whenever the list runs dry, so the explored hexes reach a little beyond the 4 points; the
    // agreement test holds that walk to the letter.) A computer-played unit searches with at
    // least 106 and gets there.
    LoadMapArt({"......................", "......................", "......................"});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,1 left=4 full=4 formation=0");
    EXPECT_FALSE(Route(u, 20, 1));
    int n = RouteLength();
    ASSERT_GT(n, 0);
    EXPECT_LT(n, 20);
    EXPECT_LT(HexDistance(PathStepList[n].x, PathStepList[n].y, 20, 1), 20);
    for (int i = 1; i <= n; ++i) EXPECT_GT(PathStepList[i].x, PathStepList[i - 1].x) << "each step gains ground";
    ComputerPlayerSetting = 0;
    ForgetPathSearches();
    EXPECT_TRUE(Route(u, 20, 1));
    EXPECT_EQ(RouteLength(), 20);
}

TEST_F(PathFindersTest, RouteIsCutBeforeItsFirstRefusedStep) {
    // The only way leads through an exclusion zone: refused (253) but not impassable to the search.
    LoadMapArt({"....."});
    Hex(2, 0).ChangeBits |= 0x08;
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20 formation=0");
    EXPECT_TRUE(Route(u, 4, 0));
    EXPECT_EQ(PathStepList[1].x, 1);
    EXPECT_EQ(PathStepList[2].x, 999);  // cut before (2, 0)
    EXPECT_EQ(PathStepList[2].cost, 253);
}

TEST_F(PathFindersTest, RepeatedRequestReusesTheSearchUnderTheSameKeys) {
    std::vector<std::string> art = {".....", ".....", "....."};
    LoadMapArt({art[0].c_str(), art[1].c_str(), art[2].c_str()});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,1 left=50 full=50 formation=0");
    ASSERT_TRUE(Route(u, 4, 1));
    std::vector<std::string> first = RouteOverArt(art);
    // The map changes under the route; the same request is only a walk back along the parents.
    for (int y = 0; y < 3; ++y) AddLayer(2, y, LayerDeepWater);
    ASSERT_TRUE(Route(u, 4, 1));
    EXPECT_EQ(RouteOverArt(art), first);
    // Another purpose is another key: a fresh search, which finds the water.
    RoutePurpose = 1;
    EXPECT_FALSE(Route(u, 4, 1));
    // And a forgotten search is made again.
    RoutePurpose = 0;
    ForgetPathSearches();
    EXPECT_FALSE(Route(u, 4, 1));
}

// The literal route request of one finder: the last search kept with its keys, a target it closed
// answered by walking back along the parents, anything else searched afresh; no partial route for
// the computer; the route cut before its first refused step.
struct LiteralUnitFinder {
    std::unique_ptr<ReferencePathState> state = std::make_unique<ReferencePathState>();
    bool valid = false;
    int32_t startX = -1, startY = -1, mode = -1, cls = -1, purpose = -1;
    uint32_t unit = 4000;
    uint8_t moving = 0;
    bool Find(CVDPath& op, uint32_t u, int32_t sx, int32_t sy, int32_t tx, int32_t ty, uint8_t mv) {
        const int32_t c = UnitMovementClass(u, false);
        const int32_t m = UnitTable[u].STATUS == StatusRouted ? 3 : 1;
        const int32_t recon = UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
        const int force = UnitForce(u);
        bool reached;
        if (valid && state->closed[tx * 300 + ty] && startX == sx && startY == sy && unit == u && mode == m &&
            moving == mv && cls == c && purpose == RoutePurpose) {
            ReferenceExtractPath(*state, tx, ty, sx, sy);
            reached = true;
        } else {
            int32_t budget = UnitMovementAllowance(u, 2);
            if (AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force) && budget < 106)
                budget = 106;
            reached = ReferenceSearchPathGrid(*state, op, sx, sy, tx, ty, u, m, c, recon, mv, 1, 1, budget);
            valid = true;
            startX = sx, startY = sy, unit = u, mode = m, moving = mv, cls = c, purpose = RoutePurpose;
        }
        if (!reached && IsSideComputerPlayed(force)) PathStepList[1] = {NoHex, PathStepList[1].y, 255};
        for (int i = 1; i < PathStepScanLimit; ++i) {
            if (PathStepList[i].x == NoHex) break;
            if (PathStepList[i].cost == 253) {
                PathStepList[i].x = NoHex;
                break;
            }
        }
        return reached;
    }
};

TEST_F(PathFindersTest, RepeatedRequestsAnswerAsTheLiteralRequestsOnSeededMaps) {
    // Requests asked again and again, as the computer's scans ask them: the same missed request
    // answers as a new search of it would, until the searches are forgotten or the unit's record
    // or budget changes. Human- and computer-played units, with the weather in force on some maps.
    auto op = std::make_unique<CVDLandUnitPath>();
    int repeated = 0, reached = 0, missed = 0, weathered = 0, unsearched = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE("map seed " + std::to_string(seed));
        ResetGameState();
        ComputerPlayerSetting = seed % 2 ? 0 : 2;
        const bool weather = seed % 3 == 0;
        std::mt19937 rng(seed * 53);
        auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        const int32_t width = 20 + below(30), height = 16 + below(24);
        LoadRandomMap(seed, width, height);
        if (weather) AddSeededWeather(rng, width, height);
        for (int i = 0; i < width * height / 40; ++i) {
            const int32_t x = below(width), y = below(height);
            AddUnit("force=1 type=10 rifles=8 at=" + std::to_string(x) + "," + std::to_string(y));
        }
        std::vector<uint32_t> units;
        for (int i = 0; i < 4; ++i) {
            const int32_t left = 3 + below(40);
            const int32_t x = below(width), y = below(height);
            units.push_back(AddUnit(std::string(i % 2 ? "type=21 rifles=10 trucks=5" : "type=10 rifles=10") + " at=" +
                                    std::to_string(x) + "," + std::to_string(y) + " left=" + std::to_string(left) +
                                    " full=" + std::to_string(left)));
        }
        LiteralUnitFinder literal[4];
        uint32_t u = units[0];
        int32_t tx = 0, ty = 0;
        uint8_t mv = 1;
        for (int q = 0; q < 120; ++q) {
            if (below(3)) {  // a new request; else the last one again
                u = units[static_cast<size_t>(below(4))];
                tx = below(width), ty = below(height), mv = static_cast<uint8_t>(below(3) != 0);
                const int32_t purposes[4] = {0, 3, 4, 5};
                RoutePurpose = purposes[below(4)];
            } else {
                ++repeated;
            }
            if (below(20) == 0) {
                ForgetPathSearches();
                for (LiteralUnitFinder& l : literal) l.valid = false;
            }
            if (below(15) == 0) UnitTable[u].MovementLeft += 1;  // the budget changes
            const int index = static_cast<int>(&UnitPathFinderFor(RoutePurpose) - UnitPathFinders);
            const UnitRecord& r = UnitTable[u];
            const uint32_t dice = RandomState, stamp = UnitPathFinderFor(RoutePurpose).stamp;
            PathStepList[0] = {r.X, r.Y, 0};
            const bool a = FindPathCached(UnitPathFinderFor(RoutePurpose), u, r.X, r.Y, tx, ty, mv);
            unsearched += !a && UnitPathFinderFor(RoutePurpose).stamp == stamp;
            const std::vector<PathStep> route(PathStepList, PathStepList + PathStepCount);
            const uint32_t after = RandomState;
            RandomState = dice;
            PathStepList[0] = {r.X, r.Y, 0};
            const bool b = literal[index].Find(*op, u, r.X, r.Y, tx, ty, mv);
            SCOPED_TRACE("request " + std::to_string(q));
            ASSERT_EQ(a, b);
            ASSERT_EQ(after, RandomState) << "the dice differ";
            for (int i = 1; i < PathStepScanLimit; ++i) {
                ASSERT_EQ(route[i].x, PathStepList[i].x) << "step " << i;
                ASSERT_EQ(route[i].cost, PathStepList[i].cost) << "step " << i;
                if (route[i].x == NoHex) break;
                ASSERT_EQ(route[i].y, PathStepList[i].y) << "step " << i;
            }
            ASSERT_EQ(after, dice) << "a route request drew";
            (a ? reached : missed) += 1;
            weathered += weather;
        }
        RoutePurpose = 0;
    }
    EXPECT_GT(repeated, 300);
    EXPECT_GT(reached, 300);
    EXPECT_GT(missed, 200);
    EXPECT_GT(unsearched, 40) << "too few missed requests were asked again unchanged";
    EXPECT_GT(weathered, 200) << "too few requests with the weather in force";
}

TEST_F(PathFindersTest, LandSearchIsTheSharedSearchStepForStepOnSeededMaps) {
    // Every step of the land finder costs 1, and its own search keeps one number a hex. Held to
    // the search every finder shares (the same hexes closed in the same order, the same
    // changeable hexes asked in the same order, the same reuse mark) and to the literal search,
    // on seeded maps: small plains strewn with lakes, fords and rivers and wound by channels of
    // deep water, so that a far target lies beyond the 260-step budget and the search walks on
    // past it; the largest plain so strewn; and the largest map a fifth under water, whose
    // ragged floods toward a target ringed by water fill the open list.
    enum Kind { Winding, Strewn, Drowned };
    struct Case {
        uint32_t seed;
        int32_t width, height;
        Kind kind;
        int32_t budget;
    };
    std::vector<Case> cases;
    for (uint32_t seed = 1; seed <= 12; ++seed)
        cases.push_back({seed, 30 + static_cast<int32_t>(seed % 4) * 15, 20 + static_cast<int32_t>(seed % 3) * 10,
                         seed % 4 ? Winding : Strewn, 260});
    cases.push_back({41, 300, 300, Strewn, 260});
    cases.push_back({203, 300, 300, Drowned, 260});
    cases.push_back({203, 300, 300, Drowned, 3000});
    auto own = std::make_unique<CVDLandPath>();
    auto shared = std::make_unique<CVDLandPath>();
    auto literal = std::make_unique<ReferencePathState>();
    int filled = 0, walked = 0, dropped = 0, reached = 0, missed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed) + ", budget " + std::to_string(c.budget));
        std::mt19937 rng(c.seed);
        const auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
        LoadRandomMap(c.seed, c.width, c.height);
        const auto only = [](int32_t x, int32_t y, int layer) {
            for (uint8_t& l : Hex(x, y).TerrainLayers) l = 0;
            if (layer >= 0) AddLayer(x, y, layer);
        };
        for (int32_t x = 0; x < c.width; ++x)
            for (int32_t y = 0; y < c.height; ++y) {
                const int32_t r = below(100);
                if (c.kind == Drowned)
                    only(x, y, r < 20 ? LayerDeepWater : -1);
                else if (c.kind == Strewn)
                    only(x, y, r < 6 ? LayerDeepWater : r < 9 ? LayerShallowWater : r < 11 ? LayerRiver : -1);
                else
                    only(x, y, r < 2 ? LayerDeepWater : r < 4 ? LayerShallowWater : r < 5 ? LayerRiver : -1);
            }
        if (c.kind == Winding)
            // A channel down every fifth column, open at the top and the bottom by turns.
            for (int32_t x = 3; x < c.width; x += 5)
                for (int32_t y = 0; y < c.height; ++y)
                    if (y != ((x / 5) % 2 ? 0 : c.height - 1)) only(x, y, LayerDeepWater);
        for (int run = 0; run < (c.kind == Drowned ? 2 : 4); ++run) {
            CurrentForce = run % 2;
            int32_t sx = below(c.width), sy = below(c.height), tx = below(c.width), ty = below(c.height);
            if (run >= 2) sx = 0, sy = below(c.height), tx = c.width - 1, ty = below(c.height);  // end to end
            if (c.kind == Drowned && run == 0) {
                sx = 150, sy = 30, tx = 299, ty = 270;
                for (int32_t x = tx - 1; x <= tx + 1; ++x)
                    for (int32_t y = ty - 1; y <= ty + 1; ++y)
                        if (IsHexOnMap(x, y) && HexDistance(x, y, tx, ty) == 1) only(x, y, LayerDeepWater);
            }
            SCOPED_TRACE("from " + std::to_string(sx) + "," + std::to_string(sy) + " to " + std::to_string(tx) + "," +
                         std::to_string(ty));
            std::vector<int32_t> ownAsked, sharedAsked;
            own->changeableAnswers = &ownAsked;
            own->startX = sx;
            const bool a = own->SearchSteps(sx, sy, tx, ty, c.budget);
            shared->changeableAnswers = &sharedAsked;
            shared->startX = sx;
            const bool b = SearchPathGrid(*shared, sx, sy, tx, ty, 0, 0, 0, 0, 0, 1, 0, c.budget);
            shared->changeableAnswers = nullptr;
            *literal = ReferencePathState{};
            literal->startX = sx;
            const bool d = ReferenceSearchPathGrid(*literal, *shared, sx, sy, tx, ty, 0, 0, 0, 0, 0, 1, 0, c.budget);
            ASSERT_EQ(a, b);
            ASSERT_EQ(a, d);
            ASSERT_EQ(ownAsked, sharedAsked) << "the changeable hexes asked";
            ASSERT_EQ(std::vector<int32_t>(own->closedHexes, own->closedHexes + own->closedCount),
                      std::vector<int32_t>(shared->closedHexes, shared->closedHexes + shared->closedCount))
                << "the hexes closed, in order";
            for (int32_t h = 0; h < PathGridHexes; ++h) ASSERT_EQ(own->Closed(h), literal->closed[h] != 0) << h;
            ASSERT_EQ(own->startX, shared->startX);
            ASSERT_EQ(own->startX == -1, literal->startX == -1) << "the reuse mark";
            filled += literal->fullInserts > 0;
            dropped += literal->budgetDrops > 0;
            walked += own->startX == -1;
            (a ? reached : missed) += 1;
        }
    }
    EXPECT_GE(filled, 2) << "too few searches filled the open list";
    EXPECT_GT(walked, 3) << "too few searches walked past the budget";
    EXPECT_GT(dropped, 5);
    EXPECT_GT(reached, 5);
    EXPECT_GT(missed, 5);
}

TEST_F(PathFindersTest, LandPathNeedsLandOrTheForceCrossing) {
    LoadMapArt({"..S..", "..S..", "..S.."});
    // Force 0 has bridging on the river; force 1 does not own it.
    AddUnit("type=10 rifles=5 bridging=40 at=2,1");
    CurrentForce = 0;
    EXPECT_TRUE(FindLandPath(0, 0, 4, 0));
    // The same question for the other force is searched again, and the river stops it.
    CurrentForce = 1;
    EXPECT_FALSE(FindLandPath(0, 0, 4, 0));
    CurrentForce = 0;
    EXPECT_TRUE(FindLandPath(0, 0, 4, 0));
    // A hex reached by the last search from the same start answers without a search: the map
    // may have changed since.
    for (int y = 0; y < 3; ++y) AddLayer(1, y, LayerDeepWater);
    EXPECT_TRUE(FindLandPath(0, 0, 1, 0));
    ForgetPathSearches();
    EXPECT_FALSE(FindLandPath(0, 0, 1, 0));
    EXPECT_TRUE(FindLandPath(0, 0, 0, 2));
    EXPECT_FALSE(FindLandPath(0, 0, 9, 9));
}

}  // namespace
