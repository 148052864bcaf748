// Route requests by movement class and range, reachability this turn, and the older flood-fill
// route search.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/movement/MoveSupport.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/UnitRoutes.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

int RouteLength() {
    int n = 0;
    while (n + 1 < PathStepScanLimit && PathStepList[n + 1].x != 999) ++n;
    return n;
}

class UnitRoutesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ForgetPathSearches();
        RoutePurpose = 0;
        OldPathfindingSwitch = 0;
    }
    void TearDown() override {
        OldPathfindingSwitch = 0;
        RoutePurpose = 0;
        GameTest::TearDown();
    }
};

TEST_F(UnitRoutesTest, RangeOfAHumanAndAComputerPlayedUnit) {
    LoadMapArt({"..............................", ".............................."});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=5 full=5 formation=0");
    EXPECT_FALSE(FindUnitRoute(u, 0, 0, 6, 0, 1));  // 6 hexes with 5 points: refused at once
    EXPECT_EQ(PathStepList[0].x, 0);
    EXPECT_EQ(PathStepList[1].x, 999);
    EXPECT_EQ(PathStepList[1].cost, 255);
    EXPECT_TRUE(FindUnitRoute(u, 0, 0, 5, 0, 1));
    // Played by the computer: up to 212 hexes whatever it has left, searched with 106.
    ComputerPlayerSetting = 0;
    EXPECT_TRUE(FindUnitRoute(u, 0, 0, 29, 0, 1));
    EXPECT_EQ(RouteLength(), 29);
    // A unit without items reaches nowhere.
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;
    ComputerPlayerSetting = 2;
    EXPECT_FALSE(FindUnitRoute(u, 0, 0, 1, 0, 1));
}

TEST_F(UnitRoutesTest, RailUnitsNeedARailTarget) {
    LoadMapArt({"######", "......"});
    JoinMapFeatures();
    uint32_t train = AddUnit("type=78 rifles=3 at=0,0 left=20 full=20 formation=0");
    ASSERT_EQ(UnitMovementClass(train, false), MoveClassRail);
    EXPECT_FALSE(FindUnitRoute(train, 0, 0, 3, 1, 1));
    EXPECT_EQ(PathStepList[1].x, 999);
    EXPECT_TRUE(FindUnitRoute(train, 0, 0, 5, 0, 1));
    EXPECT_EQ(RouteLength(), 5);
}

TEST_F(UnitRoutesTest, AircraftFlyTheStraightLineToABase) {
    LoadMapArt({"@.........", ".........@", ".........."});
    uint32_t air = AddUnit("type=41 fighters=3 at=0,0 left=50 full=50 formation=0");
    ASSERT_EQ(UnitMovementClass(air, false), MoveClassAir);
    EXPECT_TRUE(FindUnitRoute(air, 0, 0, 9, 1, 1));
    int n = RouteLength();
    EXPECT_EQ(n, HexDistance(0, 0, 9, 1));
    for (int i = 1; i <= n; ++i) EXPECT_EQ(PathStepList[i].cost, 1);
    EXPECT_EQ(PathStepList[n + 1].cost, 255);
    EXPECT_EQ(PathStepList[n].x, 9);
    // Not an airfield, an airfield of the other force, a full stack: refused.
    EXPECT_FALSE(FindUnitRoute(air, 0, 0, 5, 1, 1));
    Hex(9, 1).GroundBits |= 1;
    EXPECT_FALSE(FindUnitRoute(air, 0, 0, 9, 1, 1));
    Hex(9, 1).GroundBits = 0;
    for (int i = 0; i < 9; ++i) AddUnit("type=10 rifles=1 at=9,1");
    EXPECT_FALSE(FindUnitRoute(air, 0, 0, 9, 1, 1));
}

TEST_F(UnitRoutesTest, AirLiftedUnitsLandOnGroundTheyMayHold) {
    LoadMapArt({"......", "....W."});
    uint32_t lifted = AddUnit("type=10 rifles=5 status=22 at=0,0 left=50 full=50 formation=0");
    ASSERT_EQ(UnitMovementClass(lifted, false), MoveClassCarriedByAir);
    EXPECT_TRUE(FindUnitRoute(lifted, 0, 0, 5, 0, 1));
    EXPECT_FALSE(FindUnitRoute(lifted, 0, 0, 4, 1, 1));  // water
    uint32_t hq = AddUnit("type=0 rifles=5 status=22 at=0,1 left=50 full=50 formation=0");
    Hex(5, 1).GroundBits |= 1;
    EXPECT_FALSE(FindUnitRoute(hq, 0, 1, 5, 1, 1));  // a headquarters lands on its own ground only
    EXPECT_TRUE(FindUnitRoute(lifted, 0, 0, 5, 1, 1));
}

TEST_F(UnitRoutesTest, HelicoptersStayOverTheirForcesGround) {
    LoadMapArt({"......"});
    uint32_t heli = AddUnit("type=110 helicopters=3 at=0,0 left=50 full=50 formation=0");
    ASSERT_EQ(UnitMovementClass(heli, false), MoveClassAirmobile);
    Hex(5, 0).GroundBits |= 1;
    EXPECT_FALSE(FindUnitRoute(heli, 0, 0, 5, 0, 1));
    EXPECT_TRUE(FindUnitRoute(heli, 0, 0, 4, 0, 1));
}

TEST_F(UnitRoutesTest, ReachabilityThisTurn) {
    LoadMapArt({"......", "......"});
    uint32_t u = AddUnit("type=10 rifles=10 at=0,0 left=3 full=10 formation=0");
    EXPECT_TRUE(CanUnitReachHex(u, 3, 0, 0));
    EXPECT_FALSE(CanUnitReachHex(u, 4, 0, 0));
    // Standing there: the caller's answer.
    EXPECT_TRUE(CanUnitReachHex(u, 0, 0, 1));
    EXPECT_FALSE(CanUnitReachHex(u, 0, 0, 0));
    // Gates before any route.
    struct Gate {
        const char* what;
        void (*set)(uint32_t);
        void (*reset)(uint32_t);
    };
    const Gate gates[] = {
        {"scenario over", [](uint32_t) { ScenarioEnded = 1; }, [](uint32_t) { ScenarioEnded = 0; }},
        {"assaulting", [](uint32_t v) { UnitTable[v].STATUS = StatusAttack; },
         [](uint32_t v) { UnitTable[v].STATUS = StatusMobile; }},
        {"formation not active", [](uint32_t) { Formation(0, 0)->activationState = 2; },
         [](uint32_t) { Formation(0, 0)->activationState = 1; }},
        {"no items", [](uint32_t v) { UnitTable[v].EQUIPMENT[0].NUMBER = 0; },
         [](uint32_t v) { UnitTable[v].EQUIPMENT[0].NUMBER = 10; }},
    };
    for (const Gate& g : gates) {
        g.set(u);
        EXPECT_FALSE(CanUnitReachHex(u, 1, 0, 1)) << g.what;
        EXPECT_FALSE(CanUnitReachHex(u, 0, 0, 1)) << g.what;
        g.reset(u);
        EXPECT_TRUE(CanUnitReachHex(u, 1, 0, 0)) << g.what;
    }
    EXPECT_FALSE(CanUnitReachHex(4000, 1, 0, 1));
    // A unit that no formation lists is not active either.
    uint32_t loose = AddUnit("type=10 rifles=10 at=0,1 left=3 full=10");
    EXPECT_FALSE(CanUnitReachHex(loose, 1, 1, 0));
}

TEST_F(UnitRoutesTest, AircraftNeverReachIntoOrOutOfAnExclusionZone) {
    LoadMapArt({"@....@"});
    uint32_t air = AddUnit("type=41 fighters=3 at=0,0 left=50 full=50 formation=0");
    EXPECT_TRUE(CanUnitReachHex(air, 5, 0, 0));
    Hex(5, 0).ChangeBits |= 0x10;
    EXPECT_FALSE(CanUnitReachHex(air, 5, 0, 0));
    Hex(5, 0).ChangeBits = 0;
    Hex(0, 0).ChangeBits |= 0x08;
    EXPECT_FALSE(CanUnitReachHex(air, 5, 0, 0));
}

TEST_F(UnitRoutesTest, UnitsAtSeaMayNotCountOnAnUncostedStep) {
    // A channel through an anchorage held by a seen enemy: the step into it is an attack (254),
    // so a route on past it cannot be counted on; the purpose is restored afterwards.
    LoadMapArt({"WpWW"});
    uint32_t ship = AddUnit("type=10 rifles=5 status=23 at=0,0 left=50 full=50 formation=0");
    ASSERT_EQ(UnitMovementClass(ship, false), MoveClassCarriedBySea);
    EXPECT_TRUE(CanUnitReachHex(ship, 3, 0, 0)) << "an open channel";
    AddUnit("force=1 type=74 boats=2 at=1,0");
    Hex(1, 0).SideBits |= 0x01;
    ForgetPathSearches();  // the units changed: the last search is not to be reused
    RoutePurpose = 1;
    EXPECT_FALSE(CanUnitReachHex(ship, 3, 0, 0));
    EXPECT_EQ(RoutePurpose, 1);
    EXPECT_EQ(ReachProbeActiveFlag(), 0u);
    // The same route for a unit that is not at sea counts the step as it stands.
    ForgetPathSearches();
    PathStepList[0] = {0, 0, 0};
    ASSERT_TRUE(FindUnitRoute(ship, 0, 0, 3, 0, 1));
    EXPECT_EQ(PathStepList[1].cost, 254);
}

TEST_F(UnitRoutesTest, OldPathfindingTakesTheRoadRound) {
    // The flood fill: direct greedy routes, then a route through road points; kept when cheaper.
    std::vector<std::string> art = {"=====", "=fff=", "=fff="};
    LoadMapArt({art[0].c_str(), art[1].c_str(), art[2].c_str()});
    JoinMapFeatures();
    uint32_t u = AddUnit("type=10 rifles=10 at=0,2 left=50 full=50 formation=0");
    OldPathfindingSwitch = 1;
    ASSERT_TRUE(FindUnitRoute(u, 0, 2, 4, 2, 1));
    int n = RouteLength();
    EXPECT_EQ(PathStepList[n].x, 4);
    EXPECT_EQ(PathStepList[n].y, 2);
    EXPECT_LE(RouteCost(u, 0), 8 + 3);  // no worse than the road ring and one forest step
    for (int i = 1; i <= n; ++i)
        EXPECT_TRUE(AreHexesAdjacent(PathStepList[i - 1].x, PathStepList[i - 1].y, PathStepList[i].x,
                                     PathStepList[i].y));
    // No way at all: the start alone.
    LoadMapArt({"..W..", "..W..", "..W.."});
    EXPECT_FALSE(FloodFillRoute(0, 2, 4, 2, u, 1));
    EXPECT_EQ(PathStepList[1].x, 999);
}

}  // namespace
