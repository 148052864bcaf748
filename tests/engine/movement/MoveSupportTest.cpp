// The move-support queries, and the game-state queries movement needed ahead of their own rooms:
// assault status, relative shock, a stack's reconnaissance and water-line crossings.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveSupport.h"
#include "state/AssaultStatus.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EscarpmentCrossing.h"
#include "state/ForceShock.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/StackRecon.h"
#include "state/UnitLoad.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/WaterLineCrossing.h"
#include "state/Weather.h"
#include "tests/kit/GameKit.h"

namespace {

class MoveSupportTest : public GameTest {};

TEST_F(MoveSupportTest, RouteEndsAtTheLastStepBelowBlocked) {
    for (PathStep& s : PathStepList) s = {1, 1, 1};
    PathStepList[0] = {4, 4, 0};
    PathStepList[1] = {5, 4, 3};
    PathStepList[2] = {6, 4, 254};
    PathStepList[3] = {999, 999, 255};
    EXPECT_TRUE(RouteEndsAt(6, 4));  // an attack step still ends there
    EXPECT_FALSE(RouteEndsAt(5, 4));
    PathStepList[2].cost = 255;
    EXPECT_FALSE(RouteEndsAt(6, 4));
    // An empty route compares entry 0 itself.
    PathStepList[1] = {999, 999, 255};
    EXPECT_TRUE(RouteEndsAt(4, 4));
    PathStepList[0] = {999, 999, 0};
    EXPECT_FALSE(RouteEndsAt(4, 4));
    // No end mark within 425 entries: entry 424 is the last.
    for (int i = 0; i < PathStepCount; ++i) PathStepList[i] = {i, 0, 1};
    EXPECT_TRUE(RouteEndsAt(424, 0));
}

TEST_F(MoveSupportTest, HexHasForceUnitWithAnExcludedTop) {
    LoadMapArt({"...."});
    uint32_t a = AddUnit("type=10 rifles=5 at=1,0");
    EXPECT_TRUE(HexHasForceUnit(1, 0, 0, 4000));
    EXPECT_TRUE(HexHasForceUnit(1, 0, 3, 4000));
    EXPECT_FALSE(HexHasForceUnit(1, 0, 1, 4000));
    EXPECT_FALSE(HexHasForceUnit(1, 0, 2, 4000));
    EXPECT_FALSE(HexHasForceUnit(1, 0, 3, a));  // the only unit excluded
    uint32_t b = AddUnit("type=10 rifles=0/5 at=1,0");  // no items
    uint32_t c = AddUnit("type=10 rifles=5 at=1,0");    // on top now
    EXPECT_TRUE(HexHasForceUnit(1, 0, 0, c));          // a stands in for it (b has nothing)
    (void)b;
    EXPECT_FALSE(HexHasForceUnit(0, 0, 3, 4000));
    EXPECT_FALSE(HexHasForceUnit(9, 9, 3, 4000));
}

TEST_F(MoveSupportTest, AdjacentGroundUnitSeenAndInTheStack) {
    LoadMapArt({"...", "...", "..."});
    // An aircraft on top, a ground unit below it.
    AddUnit("force=1 type=10 rifles=5 at=2,0");
    AddUnit("force=1 type=41 fighters=2 at=2,0");
    EXPECT_FALSE(HasAdjacentGroundUnit(1, 1, 1, 0x05));  // not seen
    Hex(2, 0).SideBits |= 0x04;
    EXPECT_TRUE(HasAdjacentGroundUnit(1, 1, 1, 0x05));
    EXPECT_FALSE(HasAdjacentGroundUnit(1, 1, 0, 0x05));  // not force 0's
    EXPECT_FALSE(HasAdjacentGroundUnit(0, 2, 1, 0x05));  // not a neighbour
}

TEST_F(MoveSupportTest, AdjacentOwnedMobilityAveragesTheNeighboursTops) {
    LoadMapArt({"...", "...", "..."});
    EXPECT_EQ(AdjacentOwnedMobility(1, 1, 0), 0);
    AddUnit("type=10 rifles=5 at=1,0 full=10");
    AddUnit("type=10 rifles=5 at=2,1 full=21");
    AddUnit("type=10 rifles=5 at=0,1 full=99");
    Hex(0, 1).GroundBits |= 1;  // the other force's ground: not counted
    EXPECT_EQ(AdjacentOwnedMobility(1, 1, 0), 15);
    EXPECT_EQ(AdjacentOwnedMobility(1, 1, 1), 99);
}

TEST_F(MoveSupportTest, ReconStrengthOfAStackAndAroundIt) {
    LoadMapArt({"...", "...", "..."});
    uint32_t scouts = AddUnit("type=10 scouts=20 at=1,0");
    const int32_t r = UnitStrength(scouts, StrengthReconnaissance, ContextPlain, 1);
    ASSERT_GT(r, 0);
    EXPECT_EQ(StackReconStrength(1, 0, 0), r);
    EXPECT_EQ(StackReconStrength(1, 0, 1), 0);  // not the force's ground
    uint32_t more = AddUnit("type=10 scouts=20 at=1,0");
    EXPECT_EQ(StackReconStrength(1, 0, 0), r + UnitStrength(more, StrengthReconnaissance, ContextPlain, 1));
    UnitTable[more].STATUS = StatusEmbarkedRail;  // on a train: sees nothing
    EXPECT_EQ(StackReconStrength(1, 0, 0), r);
    ComputerPlayerSetting = 0;  // the computer's stacks see half as much again
    EXPECT_EQ(StackReconStrength(1, 0, 0), r + r / 2);
    ComputerPlayerSetting = 2;
    EXPECT_EQ(AdjacentReconStrength(1, 1, 0), r);
    EXPECT_EQ(AdjacentReconStrength(0, 2, 0), 0);
    EXPECT_EQ(StackReconStrength(-1, 0, 0), 0);
}

TEST_F(MoveSupportTest, DisengagementTerrainFactor) {
    struct Case {
        int layer;  // -1 open
        int32_t f;
    };
    const Case cases[] = {{LayerBadlands, 6}, {LayerForest, 5},  {LayerSuperRiver, 5}, {LayerBocage, 5},
                          {LayerRiver, 5},    {LayerFortified, 5}, {LayerMountains, 4}, {LayerUrban, 4},
                          {LayerCropland, 3}, {LayerHills, 3},     {-1, 2}};
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({"...", "..."});
        if (c.layer >= 0) AddLayer(1, 0, c.layer);
        uint32_t s = AddUnit("type=10 scouts=30 at=1,0");
        const int32_t r = StackReconStrength(1, 0, 0);
        ASSERT_EQ(r, UnitStrength(s, StrengthReconnaissance, ContextPlain, 1));
        EXPECT_EQ(DisengagementTerrainFactor(1, 0, 0), c.f * r / 2) << c.layer;
    }
    // Night under advanced rules and heavy rain on wet ground each add 1 to the factor.
    ResetGameState();
    LoadMapArt({"...", "..."});
    AddUnit("type=10 scouts=30 at=1,0");
    const int32_t r = StackReconStrength(1, 0, 0);
    Calendar.turnLengthCode = 0;
    Calendar.startPart = 0;
    Calendar.currentTurn = 0;
    ASSERT_TRUE(IsNightTurn(Calendar, 0));
    EXPECT_EQ(DisengagementTerrainFactor(1, 0, 0), 3 * r / 2);
    StandardRules = 1;
    EXPECT_EQ(DisengagementTerrainFactor(1, 0, 0), 2 * r / 2);
    StandardRules = 0;
    Calendar.currentTurn = 1;
    ASSERT_FALSE(IsNightTurn(Calendar, 1));
    GameOptionFlags[OptionWeather] = 1;
    Hex(1, 0).GroundBits |= 0x80 | 0x02;
    ASSERT_EQ(HexWeatherCode(1, 0), 2);
    EXPECT_EQ(DisengagementTerrainFactor(1, 0, 0), 3 * r / 2);
}

TEST_F(MoveSupportTest, FloodAndCrossingClasses) {
    LoadMapArt({".=w~", "~..W"});
    JoinMapFeatures();
    EXPECT_TRUE(FloodHexClass(1, 0, 0, 1));   // land without a road
    EXPECT_FALSE(FloodHexClass(1, 0, 0, 0));
    EXPECT_TRUE(FloodHexClass(1, 1, 0, 0));   // land with a road
    EXPECT_FALSE(FloodHexClass(1, 2, 0, 1));  // water
    EXPECT_TRUE(FloodHexClass(2, 2, 0, 0));
    EXPECT_TRUE(FloodHexClass(2, 3, 1, 0));
    EXPECT_FALSE(FloodHexClass(2, 1, 0, 0));
    EXPECT_FALSE(FloodHexClass(3, 2, 0, 0));
    // River hexes are class 1, water class 2; asked with its own class, a hex answers whether a
    // road crosses it.
    EXPECT_EQ(RiverCrossingClass(3, 0, 0), 1);
    EXPECT_EQ(RiverCrossingClass(3, 0, 1), 0);
    EXPECT_EQ(RiverCrossingClass(2, 0, 0), 2);
    EXPECT_EQ(RiverCrossingClass(2, 0, 2), 0);
    AddLayer(3, 0, LayerRoad, 1);
    EXPECT_EQ(RiverCrossingClass(3, 0, 1), 1);
    // A plain hex: 0 unless asked with 1; then 1 when a neighbouring river flows along the side
    // that faces it.
    EXPECT_EQ(RiverCrossingClass(1, 1, 0), 0);
    Hex(0, 1).TerrainLayers[LayerRiver] = HexSideBit(0, 1, 1, 1);
    EXPECT_EQ(RiverCrossingClass(1, 1, 1), 1);
    Hex(0, 1).TerrainLayers[LayerRiver] = 1;
    EXPECT_EQ(RiverCrossingClass(1, 1, 1), 0);
    EXPECT_EQ(RiverCrossingClass(-1, 0, 1), 0);
}

TEST_F(MoveSupportTest, AirmobileLiftScoreWeighsEachBookingByItsLift) {
    LoadMapArt({"..."});
    EXPECT_EQ(AirmobileLiftScore(), 1);
    uint32_t a = AddUnit("type=10 rifles=20 helicopters=5 at=0,0");
    const int64_t defence = UnitStrength(a, StrengthDefense, ContextPlain, 0);
    const int64_t lift = UnitStrength(a, StrengthAirmobileLift, ContextPlain, 0);
    ASSERT_GT(defence, 0);
    AirmobileLiftList[0] = {a, static_cast<uint32_t>(lift + 1)};  // fully covered: 100 %
    AirmobileLiftList[1] = {4000, 50};                           // no unit: nothing
    AirmobileLiftCount = 2;
    EXPECT_EQ(AirmobileLiftScore(), 1 + defence);
    AirmobileLiftList[0].value = static_cast<uint32_t>((lift + 1) / 2);
    EXPECT_EQ(AirmobileLiftScore(), 1 + defence * (((lift + 1) / 2) * 100 / (lift + 1)) / 100);
    AirmobileLiftCount = 500;  // from a damaged file: the list holds 20
    EXPECT_GE(AirmobileLiftScore(), 1);
}

TEST_F(MoveSupportTest, RouteDrawnFlag) {
    DrawnRoute.Drawn = 0;
    EXPECT_EQ(IsRouteDrawn(), 0);
    DrawnRoute.Drawn = 1;
    EXPECT_EQ(IsRouteDrawn(), 1);
    DrawnRoute.Drawn = 0;
}

TEST_F(MoveSupportTest, AssaultStatuses) {
    LoadMapArt({"..."});
    uint32_t u = AddUnit("type=10 rifles=5 at=0,0");
    for (uint32_t status = 0; status < 32; ++status) {
        UnitTable[u].STATUS = status;
        bool assault = status == StatusAttack || status == StatusLimitedAttack || status == StatusNuclearAttack ||
                       status == StatusBridgeAttack || status == StatusAirfieldAttack;
        EXPECT_EQ(IsUnitAssaulting(u), assault) << status;
    }
    UnitTable[u].STATUS = StatusAttack;
    UnitTable[u].EQUIPMENT[0].NUMBER = 0;
    EXPECT_FALSE(IsUnitAssaulting(u));
    uint32_t off = AddUnit("type=10 rifles=5 status=10");
    EXPECT_FALSE(IsUnitAssaulting(off));
    EXPECT_FALSE(IsUnitAssaulting(4000));
}

TEST_F(MoveSupportTest, RelativeShockInTheGameOnly) {
    ForceShock[0] = 150;
    ForceShock[1] = 50;
    EXPECT_EQ(RelativeShock(0), 100);
    EXPECT_EQ(RelativeShock(1), -100);
    EXPECT_EQ(RelativeShock(2), 0);
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(RelativeShock(0), 0);
    AppMode = ModeGame;
}

TEST_F(MoveSupportTest, WaterLineCrossings) {
    LoadMapArt({".~SU", "x.=."});
    AddLayer(3, 0, LayerRiver);  // a town on a river
    EXPECT_FALSE(HexPassableInMode(-1, 0, 6, 0));
    EXPECT_FALSE(HexPassableInMode(0, 1, 6, 0));   // not in play
    EXPECT_TRUE(HexPassableInMode(0, 0, 6, 0));    // land, mode 6
    EXPECT_FALSE(HexPassableInMode(0, 0, 3, 0));   // land without a river is no crossing
    EXPECT_FALSE(HexPassableInMode(1, 0, 0, 0));   // a river and nothing to cross it with
    // A bridge: a road over the river.
    AddLayer(1, 0, LayerRoad);
    EXPECT_TRUE(HexPassableInMode(1, 0, 4, 1));
    Hex(1, 0).HexFlags |= HexBridgeDestroyed;
    EXPECT_FALSE(HexPassableInMode(1, 0, 4, 0));
    // Minor ferries of the force on its own river hex: more than the mode asks.
    uint32_t s = AddUnit("type=55 sappers=40 at=3,0");
    const int32_t m = UnitStrength(s, StrengthMinorFerry, ContextPlain, 0);
    ASSERT_TRUE(m > 0 && m <= 33) << m;
    EXPECT_TRUE(HexPassableInMode(3, 0, 0, 0));
    EXPECT_FALSE(HexPassableInMode(3, 0, 4, 0));
    EXPECT_FALSE(HexPassableInMode(3, 0, 0, 1));   // the other force's
    UnitTable[s].EQUIPMENT[0].NUMBER = 200;
    ASSERT_GT(UnitStrength(s, StrengthMinorFerry, ContextPlain, 0), 66);
    EXPECT_TRUE(HexPassableInMode(3, 0, 3, 0));
    // Major ferries on the major river.
    EXPECT_FALSE(HexPassableInMode(2, 0, 0, 0));
    AddUnit("type=10 rifles=5 bridging=40 at=2,0");
    EXPECT_TRUE(HexPassableInMode(2, 0, 0, 0));
    EXPECT_FALSE(HexPassableInMode(2, 0, 3, 0));
    // Ice: in mode 6 a frozen river passes.
    ResetGameState();
    GameOptionFlags[OptionWeather] = 1;
    for (ZoneWeatherState& z : ZoneWeather) z.temperature = 0;
    LoadMapArt({".~S."});
    EXPECT_TRUE(HexPassableInMode(1, 0, 6, 1));
    EXPECT_TRUE(HexPassableInMode(2, 0, 6, 1));
    EXPECT_FALSE(HexPassableInMode(1, 0, 0, 1));
}

}  // namespace
