// The land and unit path finders on small maps: routes around water, along roads and past the
// enemy, drawn over the map art; unreachable and off-map targets, the budget, the reuse of a
// search and its keys, refused steps and the computer's routes.
#include <gtest/gtest.h>

#include <cstdint>
#include <queue>
#include <string>
#include <tuple>
#include <vector>

#include "core/ProgramState.h"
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
    int32_t recon = UnitStrength(unit, 7, 0, 1);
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
