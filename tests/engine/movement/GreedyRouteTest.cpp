// Route costing, the greedy route builder, its choice of scan order and the tidying of a route.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/movement/GreedyRoute.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveSupport.h"
#include "engine/movement/PathSearch.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/RouteTidying.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Writes a route: entry 0 and the steps, then the end mark.
void SetRoute(std::initializer_list<PathStep> steps) {
    int i = 0;
    for (const PathStep& s : steps) PathStepList[i++] = s;
    PathStepList[i] = {999, 999, 0};
}

std::vector<std::pair<int32_t, int32_t>> RouteHexes() {
    std::vector<std::pair<int32_t, int32_t>> out;
    for (int i = 1; i < PathStepScanLimit && PathStepList[i].x != 999; ++i)
        out.emplace_back(PathStepList[i].x, PathStepList[i].y);
    return out;
}

class GreedyRouteTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        SetReachProbeActive(0);
    }
};

TEST_F(GreedyRouteTest, RouteCostSumsAndRecostsSteps) {
    LoadMapArt({".f..", "...."});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20");
    // No steps: 0, and entry 1 is marked blocked.
    SetRoute({{0, 0, 0}});
    EXPECT_EQ(RouteCost(u, 0), 0);
    EXPECT_EQ(PathStepList[1].cost, 255);
    // Stored costs are summed; a step still marked 254 counts 254 unless recosted.
    SetRoute({{0, 0, 0}, {1, 0, 254}, {2, 0, 1}});
    EXPECT_EQ(RouteCost(u, 0), 255);
    EXPECT_EQ(PathStepList[3].cost, 255);  // the end mark
    EXPECT_EQ(RouteCost(u, 1), 3 + 1);     // into the forest: 3
    EXPECT_EQ(PathStepList[1].cost, 3);
    // While the reach probe runs a 254 step adds nothing and blocks the step after it.
    SetRoute({{0, 0, 0}, {1, 0, 254}, {2, 0, 1}, {3, 0, 1}});
    SetReachProbeActive(1);
    EXPECT_EQ(RouteCost(u, 1), 255 + 1);
    EXPECT_EQ(PathStepList[1].cost, 254);
    EXPECT_EQ(PathStepList[2].cost, 255);
    SetReachProbeActive(0x1FF);
    EXPECT_EQ(ReachProbeActiveFlag(), 0xFFu);  // the low byte is kept
    SetReachProbeActive(0);
}

TEST_F(GreedyRouteTest, GreedyRouteReachesAnOpenTargetAndNeverStepsAway) {
    LoadMapArt({"......", "......", "......"});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,1 left=20 full=20");
    EXPECT_TRUE(GreedyRoute(0, 1, 5, 1, u, 1, 1, 1));
    auto route = RouteHexes();
    ASSERT_EQ(route.size(), 5u);
    for (size_t i = 0; i < route.size(); ++i)
        EXPECT_EQ(HexDistance(route[i].first, route[i].second, 5, 1), static_cast<int32_t>(4 - i));
    EXPECT_EQ(PathStepList[6].cost, 255);
    // A wall that only a detour would pass stops it.
    LoadMapArt({"..W...", "..W...", "..W..."});
    EXPECT_FALSE(GreedyRoute(0, 1, 5, 1, u, 1, 1, 1));
    for (auto [x, y] : RouteHexes()) EXPECT_LT(x, 2);
    // Off the map: nothing.
    EXPECT_FALSE(GreedyRoute(0, 1, 9, 9, u, 1, 1, 1));
    EXPECT_EQ(PathStepList[1].x, 999);
}

TEST_F(GreedyRouteTest, GreedyRouteStopsAtTheRouteLimit) {
    // Corner to corner of the largest map is 448 steps: the route list holds 423.
    MapMaxX = MapMaxY = 299;
    std::memset(MapGrid, 0, sizeof MapGrid);
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=900 full=900");
    EXPECT_FALSE(GreedyRoute(0, 0, 299, 299, u, 1, 1, 1));
    EXPECT_EQ(RouteHexes().size(), static_cast<size_t>(PathRouteMaxSteps));
    EXPECT_EQ(PathStepList[PathRouteMaxSteps + 1].x, 999);
}

TEST_F(GreedyRouteTest, ChooseRouteModeKeepsTheLowerModeOnEqualCost) {
    // On open ground the four orders often reach a target at the same cost by different hexes:
    // the lowest such mode is kept.
    LoadMapArt({"......", "......", "......", "......"});
    uint32_t u = AddUnit("type=10 rifles=10 at=2,2 left=20 full=20");
    int tiesThatDiffer = 0;
    for (int32_t tx = 0; tx < 6; ++tx)
        for (int32_t ty = 0; ty < 4; ++ty) {
            if (tx == 2 && ty == 2) continue;
            std::vector<std::pair<int32_t, int32_t>> routes[4];
            int64_t costs[4];
            for (int m = 0; m < 4; ++m) {
                bool ok = GreedyRoute(2, 2, tx, ty, u, 1, 1, m + 1);
                routes[m] = RouteHexes();
                costs[m] = RouteCost(u, 0) + (ok ? 0 : 10000);
            }
            int best = 0;
            for (int m = 1; m < 4; ++m)
                if (costs[m] < costs[best]) best = m;
            for (int m = best + 1; m < 4; ++m)
                if (costs[m] == costs[best] && routes[m] != routes[best]) ++tiesThatDiffer;
            ChooseRouteMode(u, 2, 2, tx, ty, 1, 1);
            EXPECT_EQ(RouteHexes(), routes[best]) << "to " << tx << "," << ty;
        }
    EXPECT_GT(tiesThatDiffer, 0) << "the map must offer equal routes by different hexes";
}

TEST_F(GreedyRouteTest, ChooseRouteModePrefersAModeThatArrives) {
    // Forest on mode 1's line: a cheaper mode is kept even though it is not the first.
    LoadMapArt({"......", "......", "......", "......"});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20");
    ASSERT_TRUE(GreedyRoute(0, 0, 5, 3, u, 1, 1, 1));
    for (auto [x, y] : RouteHexes())
        if (!(x == 5 && y == 3)) AddLayer(x, y, LayerJungle);
    EXPECT_TRUE(ChooseRouteMode(u, 0, 0, 5, 3, 1, 1));
    int32_t kept = RouteCost(u, 0);
    for (int mode = 1; mode <= 4; ++mode) {
        bool ok = GreedyRoute(0, 0, 5, 3, u, 1, 1, mode);
        EXPECT_LE(kept, RouteCost(u, 0) + (ok ? 0 : 10000)) << "mode " << mode;
    }
    // When every mode fails, the cheapest partial route is kept and the answer is false.
    LoadMapArt({"...WWW", "...W.W", "...WWW", "......"});
    EXPECT_FALSE(ChooseRouteMode(u, 0, 0, 4, 1, 1, 1));
}

TEST_F(GreedyRouteTest, SimplifyRouteTakesOutBackAndForthAndCorners) {
    LoadMapArt({"....", "....", "...."});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20");
    // A, B, A, C becomes A, C.
    SetRoute({{0, 0, 0}, {1, 0, 1}, {0, 0, 1}, {0, 1, 1}});
    SimplifyRoute(u, 0, MoveClassFoot);
    EXPECT_EQ(RouteHexes(), (std::vector<std::pair<int32_t, int32_t>>{{0, 1}}));
    EXPECT_EQ(PathStepList[1].cost, 1);
    // A corner that a direct step does no dearer: (0, 0) -> (0, 1) -> (1, 1) is one step.
    ASSERT_TRUE(AreHexesAdjacent(0, 0, 1, 1));
    SetRoute({{0, 0, 0}, {0, 1, 1}, {1, 1, 1}});
    SimplifyRoute(u, 0, MoveClassFoot);
    EXPECT_EQ(RouteHexes(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}}));
    // Three steps to a hex two away become two.
    SetRoute({{0, 0, 0}, {0, 1, 1}, {0, 2, 1}, {1, 2, 1}});
    ASSERT_EQ(HexDistance(0, 0, 1, 2), 2);
    SimplifyRoute(u, 0, MoveClassFoot);
    EXPECT_EQ(RouteHexes().size(), 2u);
    EXPECT_EQ(RouteHexes().back(), std::make_pair(1, 2));
}

TEST_F(GreedyRouteTest, RefineRouteDetoursGoesRoundADearStep) {
    // A major escarpment on the side of (1, 0) that faces (0, 0): the direct step is closed to
    // foot troops, the way round by (1, 1) costs 2.
    LoadMapArt({"...", "..."});
    AddLayer(1, 0, LayerMajorEscarpment, 16);
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=20 full=20");
    SetRoute({{0, 0, 0}, {1, 0, 255}});
    RefineRouteDetours(u, 0, MoveClassFoot);
    EXPECT_EQ(RouteHexes(), (std::vector<std::pair<int32_t, int32_t>>{{1, 1}, {1, 0}}));
    EXPECT_EQ(PathStepList[1].cost, 1);
    EXPECT_EQ(PathStepList[2].cost, 1);
}

TEST_F(GreedyRouteTest, RefineRouteDetoursStaysWithinTheRouteList) {
    // A full route of 423 steps along a row of alternating dear steps: detours go in, and the
    // route is cut so that it still ends inside the list.
    MapMaxX = 299;
    MapMaxY = 2;
    std::memset(MapGrid, 0, sizeof MapGrid);
    for (int32_t x = 1; x < 300; x += 2) AddLayer(x, 0, LayerMajorEscarpment, 16 | 32);
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=900 full=900");
    PathStepList[0] = {0, 0, 0};
    int n = 0;
    for (int32_t x = 1; n < PathRouteMaxSteps; ++n) {
        PathStepList[n + 1] = {x, 0, 1};
        x = x < 299 ? x + 1 : 0;
        if (x == 0) break;
    }
    PathStepList[n + 1] = {999, 999, 0};
    RefineRouteDetours(u, 0, MoveClassFoot);
    int steps = static_cast<int>(RouteHexes().size());
    EXPECT_LE(steps, PathRouteMaxSteps);
    EXPECT_EQ(PathStepList[steps + 1].x, 999);
    for (int i = 1; i <= steps; ++i)
        ASSERT_TRUE(AreHexesAdjacent(PathStepList[i - 1].x, PathStepList[i - 1].y, PathStepList[i].x,
                                     PathStepList[i].y));
}

}  // namespace
