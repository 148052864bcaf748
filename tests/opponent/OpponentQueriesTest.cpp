// The opponent's shared queries on small maps: enemy and own hexes, stacks, formation measures,
// objective track scans (with the empty and off-map points), tardiness, flank security, the
// resting of air units and the veto on a defensive unit's step.
#include <gtest/gtest.h>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/SavedGameValues.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "state/HexGeometry.h"
#include "state/PathSteps.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"
#include "tests/opponent/NoDice.h"

namespace {

class OpponentQueriesTest : public FormationZeroTest {};

TEST_F(OpponentQueriesTest, EnemyAndOwnHexesFollowTopUnitsAndOwners) {
    LoadMapArt({".....", ".....", "....."});
    OwnAll(0);
    AddUnit("force=1 type=10 at=3,1 rifles=10");
    SetHexOwner(0, 0, 1);
    EXPECT_TRUE(IsEnemyHex(3, 1));
    EXPECT_FALSE(IsEnemyHex(1, 1));
    EXPECT_TRUE(IsEnemyAdjacent(2, 1));
    EXPECT_FALSE(IsEnemyAdjacent(0, 2));
    EXPECT_TRUE(IsEnemyGround(0, 0));   // enemy-owned
    EXPECT_FALSE(IsEnemyGround(0, 2));
    EXPECT_TRUE(IsEnemyOwnedHex(0, 0));
    EXPECT_TRUE(IsOwnHex(1, 1));
    // Off the map: enemy ground for force 1 only; foreign for both; neither own nor enemy-owned.
    EXPECT_FALSE(IsEnemyGround(-1, 0));
    CurrentForce = 1;
    EXPECT_TRUE(IsEnemyGround(-1, 0));
    EXPECT_TRUE(IsForeignOrOccupied(50, 50));
    EXPECT_FALSE(IsOwnHex(50, 50));
    EXPECT_FALSE(IsEnemyOwnedHex(50, 50));
}

TEST_F(OpponentQueriesTest, StacksCountUnitsWithEquipmentAndName) {
    LoadMapArt({".....", "....."});
    AddUnit("force=0 type=10 at=1,1 rifles=10");
    AddUnit("force=1 type=10 at=1,1 rifles=10");
    AddUnit("force=0 type=10 at=1,1 rifles=10");
    EXPECT_EQ(StackCountAt(1, 1), 3);
    EXPECT_EQ(StackCountAt(2, 1), 0);
    EXPECT_TRUE(StackHasForce(1, 1, 1));
    EXPECT_FALSE(StackHasForce(2, 1, 1));
    EXPECT_FALSE(StackHasForce(-3, 1, 0));
}

TEST_F(OpponentQueriesTest, FormationCentreWeighsPositionsByAntiPersonnelStrength) {
    LoadMapArt({"..........", ".........."});
    const uint32_t a = AddUnit("force=0 type=10 at=0,0 rifles=40 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 at=8,1 rifles=10 formation=0");
    AddUnit("force=0 type=10 rifles=10 formation=0");  // off the map: no weight
    const int64_t wa = DisplayedUnitStrength(a, StrengthAntiPersonnel) + 1,
                  wb = DisplayedUnitStrength(b, StrengthAntiPersonnel) + 1;
    const POHex c = FormationCentre(0);
    EXPECT_EQ(c.x, static_cast<int32_t>((0 * wa + 8 * wb) / (wa + wb)));
    EXPECT_EQ(c.y, static_cast<int32_t>((0 * wa + 1 * wb) / (wa + wb)));
    EXPECT_EQ(c.value, wa + wb);
    const POHex none = FormationCentre(5);
    EXPECT_EQ(none.x, 0);
    EXPECT_EQ(none.value, 0);
}

TEST_F(OpponentQueriesTest, TrackScansSkipEmptyPointsAndStartAtZeroWhenNothingIsHeld) {
    LoadMapArt({"..........", ".........."});
    OwnAll(1);
    AddUnit("force=0 type=10 at=0,0 rifles=10 formation=0");
    for (int i = 0; i < ObjectivePointCount; ++i) Point(0, 0, i) = {999, 999, 0};
    Point(0, 0, 0) = {2, 0, 0};
    Point(0, 0, 1) = {4, 0, 0};
    Point(0, 0, 2) = {6, 0, 0};
    EXPECT_EQ(LastOwnObjective(0), 39);
    EXPECT_EQ(FirstOpenObjective(0), 0);
    Formation(0, 0)->orders = OrdersAdvance;  // advancing and holding nothing: the whole track is still open
    EXPECT_EQ(FirstOpenObjective(0), 0);
    SetHexOwner(2, 0, 0);
    SetHexOwner(4, 0, 0);
    EXPECT_EQ(LastOwnObjective(0), 1);
    EXPECT_EQ(FirstOpenObjective(0), 2);
    Formation(0, 0)->orders = OrdersAttack;
    SetHexOwner(2, 0, 1);
    EXPECT_EQ(FirstOpenObjective(0), 0);
    EXPECT_EQ(FirstUnheldObjective(0), 0);
    // An empty point never counts as secure, even where the owner byte of (999, 999) would say so.
    EXPECT_FALSE(IsTrackPointSecure(5));
    EXPECT_FALSE(IsTrackPointSecure(39));
    // A track number the tables do not hold reads as no track.
    ObjectiveTrackInUse[0] = 3;
    EXPECT_EQ(FirstOpenObjective(0), 39);
    EXPECT_EQ(LastOwnObjective(0), 39);
    EXPECT_EQ(LastSecureTrackPoint(), 39);
}

TEST_F(OpponentQueriesTest, TardinessGuardsAgainstNoAllowanceAndOddRoundLimits) {
    LoadMapArt({"....."});
    POIntelligence = 2;
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=10 left=5 full=10");
    struct Case {
        int32_t left, full, used, rounds;
        bool tardy;
    };
    const Case cases[] = {
        {5, 10, 0, 99, true},   // half its move used, no time used: u = 5 >= t + 2
        {9, 10, 0, 99, false},  // u = 1
        {10, 10, 4, 99, false}, // u = 0, t = 4
        {5, 10, 5, 3, false},   // blocks of 3 rounds: u = 5 and t = 5 share a block, no further rule
        {5, 0, 0, 99, false},   // no allowance: never tardy
        {5, 10, 0, 0, true},    // rounds 0 counts as 99
        {2, 10, 9, 99, false},  // u = 8, t = 9: late in the turn, no rule applies
    };
    for (const Case& c : cases) {
        UnitTable[u].MovementLeft = c.left;
        UnitTable[u].MovementFull = c.full;
        TurnTimeUsed = c.used;
        MaxRoundsPerBattle = c.rounds;
        EXPECT_EQ(IsUnitTardy(u), c.tardy) << c.left << "/" << c.full << " t=" << c.used << " R=" << c.rounds;
    }
    POIntelligence = 1;
    UnitTable[u].MovementLeft = 5;
    UnitTable[u].MovementFull = 10;
    TurnTimeUsed = 0;
    MaxRoundsPerBattle = 99;
    EXPECT_FALSE(IsUnitTardy(u));  // only the strong opponent asks
}

TEST_F(OpponentQueriesTest, FlankIsSecureWithoutEnemyHexesAndFailsOnAStrictEnemyUnit) {
    LoadMapArt({"...........", "...........", "...........", "...........", "..........."});
    OwnAll(0);
    EXPECT_TRUE(FlankSecure(3, 5, 2, 9, 2, 4));
    // An enemy-owned hex with a unit on the objective's side: the strict kinds fail at once.
    SetHexOwner(7, 2, 1);
    AddUnit("force=1 type=10 at=7,2 rifles=10");
    EXPECT_FALSE(FlankSecure(3, 5, 2, 9, 2, 4));
    EXPECT_FALSE(FlankSecure(4, 5, 2, 9, 2, 4));
    // The tolerant kinds count it: one enemy hex among many own ones passes.
    EXPECT_TRUE(FlankSecure(0, 5, 2, 9, 2, 4));
    // Behind the centre it does not count at all.
    EXPECT_TRUE(FlankSecure(3, 5, 2, 1, 2, 4));
}

TEST_F(OpponentQueriesTest, SecurityRadiusIsAtLeastThreeAndAtMostHalfTheSearchRadius) {
    LoadMapArt({"..........", ".........."});
    POSearchRadius = 13;
    AddUnit("force=0 type=10 at=1,0 rifles=10 formation=0");
    EXPECT_EQ(SecurityRadius(0), 3);
    for (int i = 0; i < 10; ++i) AddUnit("force=0 type=12 at=" + std::to_string(i) + ",1 rifles=10 formation=0");
    // n = 10 defensive, m = 1: (0 + 10) / 4 = 2 -> at least 3; with more units the search radius caps it.
    EXPECT_EQ(SecurityRadius(0), 3);
    for (int i = 0; i < 16; ++i) AddUnit("force=0 type=12 at=" + std::to_string(i % 10) + ",0 rifles=10 formation=0");
    EXPECT_EQ(SecurityRadius(0), 6);  // min((0 + 26) / 4, 13 / 2) = 6
}

TEST_F(OpponentQueriesTest, RestingAirUnitsAnswersFalseWithoutAirUnits) {
    LoadMapArt({"....."});
    AddUnit("force=0 type=10 at=1,0 rifles=10 formation=0");
    EXPECT_FALSE(RestAirUnits(false));
    EXPECT_FALSE(RestAirUnits(true));
}

TEST_F(OpponentQueriesTest, ADefensiveUnitIsKeptFromSteppingTowardTheEnemy) {
    LoadMapArt({"........", "........"});
    OwnAll(0);
    const uint32_t guard = AddUnit("force=0 type=12 at=2,0 rifles=10");
    AddUnit("force=1 type=10 at=4,0 rifles=10");
    const uint32_t line = AddUnit("force=0 type=10 at=2,1 rifles=10");
    EXPECT_TRUE(ShouldAdvanceIntoHex(guard, 3, 0));   // one ring from the enemy instead of two
    EXPECT_FALSE(ShouldAdvanceIntoHex(guard, 1, 0));  // away from the enemy
    EXPECT_FALSE(ShouldAdvanceIntoHex(line, 3, 1));   // not a defensive type
}

TEST_F(OpponentQueriesTest, DeploymentSetsTheStatusWithItsMarkOnlyWhenEligible) {
    LoadMapArt({"....."});
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=10 status=8 formation=0");
    SetUnitDeployment(u, StatusEntrenched);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEntrenched);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & (7u << 24), CharPostureSuperiority);
    SetUnitDeployment(u, StatusDefending);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & (7u << 24), CharPostureInterdiction);
    UnitTable[u].STATUS = StatusRouted;  // routed: not eligible
    SetUnitDeployment(u, StatusTacticalReserve);
    EXPECT_EQ(UnitTable[u].STATUS, StatusRouted);
    // An air unit in no formation has no state to read: left alone.
    const uint32_t air = AddUnit("force=0 type=40 at=2,0 fighters=4 status=8");
    SetUnitDeployment(air, StatusRest);
    SetUnitDeployment(air, StatusCombatSupport);
    EXPECT_EQ(UnitTable[air].STATUS, StatusRest);
}

TEST_F(OpponentQueriesTest, TrackPathSimilaritySumsEachPointsDistanceToTheOtherTrack) {
    LoadMapArt({"..........", "..........", "..........", "..........", ".........."});
    OwnAll(0);
    for (uint32_t f : {0u, 1u})
        for (ObjectivePoint& p : Formation(0, f)->tracks[0].points) p = {999, 999, 0};
    // Formation 1 runs along row 0 from column 0 to column 8.
    Point(0, 1, 0) = {0, 0, 0};
    Point(0, 1, 1) = {8, 0, 0};
    // The selected formation's points: one on that line, one two rows off it, one three rows off.
    Point(0, 0, 0) = {4, 0, 0};
    Point(0, 0, 1) = {4, 2, 0};
    Point(0, 0, 2) = {4, 3, 0};
    POGeneralOrders = 2;
    EXPECT_EQ(TrackPathSimilarity(1), 0 + 2 + 3);
    // Advancing, the points past the first one still to take do not count.
    SetHexOwner(4, 2, 1);
    POGeneralOrders = 3;
    EXPECT_EQ(TrackPathSimilarity(1), 0 + 2);
    // A formation without a traced line: every point counts 425.
    POGeneralOrders = 2;
    EXPECT_EQ(TrackPathSimilarity(7), 3 * 425);
}

TEST_F(OpponentQueriesTest, EnemiesInReachCountOnlyFromASafeOwnHex) {
    LoadMapArt({"............", "............", "............"});
    OwnAll(0);
    const uint32_t gun = AddUnit("force=0 type=16 at=1,1 mortars=6 trucks=4");
    const int32_t reach = UnitFireRange(gun);
    ASSERT_GE(reach, 2);
    AddUnit("force=1 type=10 at=" + std::to_string(2 + reach) + ",1 rifles=10");  // within reach of (2, 1)
    AddUnit("force=1 type=10 at=11,0 rifles=10");                                  // out of reach
    const int32_t seen = CountEnemyInReach(gun, 2, 1);
    EXPECT_EQ(seen, StandardMoveInHexes(true) <= reach ? 1 : 0);
    SetHexOwner(2, 1, 1);
    EXPECT_EQ(CountEnemyInReach(gun, 2, 1), 0);  // not the unit's force's hex
    SetHexOwner(2, 1, 0);
    AddUnit("force=1 type=10 at=3,1 rifles=10");
    EXPECT_EQ(CountEnemyInReach(gun, 2, 1), 0);  // an enemy next to it
}

TEST_F(OpponentQueriesTest, RouteWalksStopWhereEachModeSays) {
    LoadMapArt({"..........", ".........."});
    OwnAll(0);
    SetHexOwner(5, 0, 1);
    AddUnit("force=1 type=10 at=6,1 rifles=10");
    CurrentUnit = AddUnit("force=0 type=10 at=0,0 rifles=10");
    // A route along row 0: 1,0 .. 7,0; (5,0) is enemy-owned, (6,0) is the first step next to the
    // enemy at (6,1).
    PathStepList[0] = {0, 0, 0};
    for (int i = 1; i <= 7; ++i) PathStepList[i] = {i, 0, 3};
    PathStepList[8] = {999, 999, 255};
    struct Case {
        int mode;
        int32_t x;
    };
    const Case cases[] = {{0, 7}, {1, 6}, {5, 4}, {3, 4}, {2, 7}};
    for (const Case& c : cases) {
        const POHex end = RouteReachPoint(c.mode);
        EXPECT_EQ(end.x, c.x) << "mode " << c.mode;
        EXPECT_EQ(end.y, 0) << "mode " << c.mode;
    }
    EXPECT_TRUE(RouteReachEndsAt(0, 7, 0));
    EXPECT_TRUE(CanTakeFirstRouteStep(5));
    // A blocked step ends every walk before it.
    PathStepList[3].cost = 255;
    EXPECT_EQ(RouteReachPoint(0).x, 2);
    // An uncosted step is where the route's attack lies.
    POChosenHex = {};
    PathStepList[3].cost = 254;
    TakeRouteAttackHex();
    EXPECT_EQ(POChosenHex.x, 3);
}

TEST_F(OpponentQueriesTest, OutgunnedAndSureThingCompareAdjacentStrengthWithTheStack) {
    LoadMapArt({"......", "......", "......"});
    OwnAll(0);
    const uint32_t lone = AddUnit("force=0 type=10 at=2,1 rifles=2");
    for (const char* at : {"1,1", "3,1", "2,0", "2,2"}) AddUnit(std::string("force=1 type=10 rifles=300 tanks=60 at=") + at);
    EXPECT_TRUE(IsUnitOutgunned(lone));
    CurrentForce = 1;
    EXPECT_TRUE(IsSureThingAssault(2, 1));
    EXPECT_TRUE(HasSureThingNeighbour(2, 2));
    EXPECT_FALSE(IsSureThingAssault(5, 2));  // nobody there
    CurrentForce = 0;
    EXPECT_FALSE(IsSureThingAssault(1, 1));  // four times stronger than what stands next to it
    const uint32_t far = AddUnit("force=0 type=10 at=5,2 rifles=2");
    EXPECT_FALSE(IsUnitOutgunned(far));
}

TEST_F(OpponentQueriesTest, StackStrengthKindsFilterGroundAndNavalUnits) {
    LoadMapArt({"W.....", "......"});
    const uint32_t boat = AddUnit("force=0 type=65 at=0,0 boats=4");
    const uint32_t foot = AddUnit("force=0 type=10 at=0,0 rifles=20");
    const int32_t groundOnly = HexStackStrength(0, 0, StackGround), navalOnly = HexStackStrength(0, 0, StackNaval),
                  all = HexStackStrength(0, 0, StackAll);
    EXPECT_EQ(groundOnly,
              DisplayedUnitStrength(foot, StrengthAntiPersonnel) + DisplayedUnitStrength(foot, StrengthDefense));
    EXPECT_EQ(navalOnly,
              DisplayedUnitStrength(boat, StrengthAntiPersonnel) + DisplayedUnitStrength(boat, StrengthDefense));
    EXPECT_EQ(all, groundOnly + navalOnly);
    EXPECT_EQ(StackDefence(0, 0, StackAllDefending), DisplayedUnitStrength(foot, DefendingStrength + StrengthDefense) +
                                         DisplayedUnitStrength(boat, DefendingStrength + StrengthDefense));
    EXPECT_EQ(HexStackStrength(40, 40, StackAll), 0);
    // Local strength counts the force's own hexes within the search radius.
    OwnAll(0);
    POSearchRadius = 5;
    EXPECT_EQ(LocalStrength(0, 2, 1, StackAll), all);
    EXPECT_EQ(LocalStrength(1, 2, 1, StackAll), 0);
    SetHexOwner(0, 0, 1);
    EXPECT_EQ(LocalStrength(0, 2, 1, StackAll), 0);
}

TEST_F(OpponentQueriesTest, SupplyAndLineUnitsOfAFormation) {
    LoadMapArt({"......", "......"});
    const uint32_t a = AddUnit("force=0 type=10 at=1,0 rifles=10 chars=8 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 at=2,0 rifles=10 formation=0");
    EXPECT_FALSE(FormationWithoutLineUnits(0));
    // One of two out of supply: 50 % exceeds Stand's 0 and Retreat's 33, not Flee's 50.
    POGeneralOrders = 2;
    EXPECT_TRUE(FormationOutOfSupply(0));
    POGeneralOrders = 1;
    EXPECT_TRUE(FormationOutOfSupply(0));
    POGeneralOrders = 0;
    EXPECT_FALSE(FormationOutOfSupply(0));
    UnitTable[b].CHARACTERISTICS |= CharInSupply;
    POGeneralOrders = 2;
    EXPECT_FALSE(FormationOutOfSupply(0));
    // A formation of headquarters only has no line units, so it is never out of supply.
    UnitTable[a].IconWord = (UnitTable[a].IconWord & ~127u) | 0;
    UnitTable[b].IconWord = (UnitTable[b].IconWord & ~127u) | 1;
    UnitTable[b].CHARACTERISTICS &= ~CharInSupply;
    EXPECT_TRUE(FormationWithoutLineUnits(0));
    EXPECT_FALSE(FormationOutOfSupply(0));
}

TEST_F(OpponentQueriesTest, UnitsMoveInTheOrderOfTheirKind) {
    LoadMapArt({"......", "......"});
    const uint32_t guard = AddUnit("force=0 type=12 at=1,0 rifles=10");
    const uint32_t line = AddUnit("force=0 type=10 at=2,0 rifles=10");
    const uint32_t flown = AddUnit("force=0 type=10 at=3,0 rifles=10 status=22");
    const uint32_t flownHq = AddUnit("force=0 type=0 at=4,0 rifles=10 status=22");
    const uint32_t line2 = AddUnit("force=0 type=10 at=5,0 rifles=10");
    int32_t order[5] = {static_cast<int32_t>(guard), static_cast<int32_t>(line), static_cast<int32_t>(flownHq),
                        static_cast<int32_t>(flown), static_cast<int32_t>(line2)};
    SortPOUnits(order, 5);
    // Flown units first (the headquarters after the others), then the line before the guard;
    // equal units keep their slot order.
    const int32_t expected[5] = {static_cast<int32_t>(flown), static_cast<int32_t>(flownHq), static_cast<int32_t>(line),
                                 static_cast<int32_t>(line2), static_cast<int32_t>(guard)};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(order[i], expected[i]) << i;
}

TEST_F(OpponentQueriesTest, FormationsMoveByScopeOrdersAndKind) {
    LoadMapArt({"......", "......"});
    AddUnit("force=0 type=10 at=1,0 rifles=10 formation=0");
    AddUnit("force=0 type=10 at=2,0 rifles=10 formation=1");
    AddUnit("force=0 type=65 at=3,0 boats=2 formation=2");
    AddUnit("force=0 type=10 at=4,0 rifles=10 formation=3");
    Formation(0, 0)->supportScope = 1;
    Formation(0, 1)->orders = OrdersIndependent;       // independent: +10
    Formation(0, 3)->supportScope = 0; // plain: key 0
    int32_t list[4] = {0, 1, 2, 3};
    SortPOFormations(list, 4);
    // Keys: 0 -> 1, 1 -> 10, 2 -> 7 (naval first unit), 3 -> 0.
    const int32_t expected[4] = {3, 0, 2, 1};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(list[i], expected[i]) << i;
}

TEST_F(OpponentQueriesTest, SmallUnitAndHexTests) {
    LoadMapArt({"..@hu.", "WWW...", "......"});
    // The airfield guard: type 62 anywhere, or types 20, 29 and 81 on an airfield.
    CurrentUnit = AddUnit("force=0 type=62 at=0,2 rifles=10");
    EXPECT_TRUE(IsAirfieldGuard());
    CurrentUnit = AddUnit("force=0 type=20 at=2,0 rifles=10");
    EXPECT_TRUE(IsAirfieldGuard());
    CurrentUnit = AddUnit("force=0 type=20 at=1,0 rifles=10");
    EXPECT_FALSE(IsAirfieldGuard());
    // Every third unit that is not a headquarters.
    CurrentUnit = AddUnit("force=0 id=9 type=10 at=5,2 rifles=10");
    EXPECT_TRUE(IsThirdUnit());
    CurrentUnit = AddUnit("force=0 id=12 type=0 at=5,2 rifles=10");
    EXPECT_FALSE(IsThirdUnit());
    CurrentUnit = AddUnit("force=0 id=13 type=10 at=5,2 rifles=10");
    EXPECT_FALSE(IsThirdUnit());
    // Hills and towns are defensible, open ground is not.
    EXPECT_TRUE(IsDefensibleHex(3, 0));
    EXPECT_TRUE(IsDefensibleHex(4, 0));
    EXPECT_FALSE(IsDefensibleHex(5, 0));
    EXPECT_FALSE(IsDefensibleHex(40, 0));
    // The nearest dry hex from deep water, capped at the radius.
    EXPECT_EQ(NearestDryHexDistance(1, 1, 3), 1);
    EXPECT_EQ(NearestDryHexDistance(1, 1, 0), 0);
    // Distances between hexes of equal extra distance ignore it; otherwise it is added.
    Hex(0, 2).ExtraDistance = 2;
    EXPECT_EQ(POHexDistance(5, 2, 4, 2), 1);
    EXPECT_EQ(POHexDistance(0, 2, 1, 2), HexDistanceWithEndCosts(0, 2, 1, 2));
}

TEST_F(OpponentQueriesTest, FormationConditionAndAdvanceRank) {
    LoadMapArt({"......", "......"});
    AddUnit("force=0 type=10 at=1,0 rifles=10 ready=40 supply=20 formation=0");
    AddUnit("force=0 type=10 at=2,0 rifles=10 ready=80 supply=60 formation=0");
    EXPECT_EQ(FormationCondition(0), (30 + 70) / 2);
    Formation(0, 0)->lossEmphasis = 2;
    EXPECT_EQ(FormationCondition(0), 100);
    EXPECT_EQ(FormationCondition(9), 100);  // no unit on the map
    EXPECT_EQ(FormationAdvanceRank(0), 0);
    for (int i = 0; i < 6; ++i) AddUnit("force=0 type=12 at=" + std::to_string(i) + ",1 rifles=10 formation=0");
    EXPECT_EQ(FormationAdvanceRank(0), 1);  // six defensive units against two others
}

TEST_F(OpponentQueriesTest, GunsThatMovedDigIn) {
    LoadMapArt({"......", "......"});
    CurrentForce = 0;
    const uint32_t gun = AddUnit("force=0 type=16 at=1,0 mortars=6 trucks=4 status=9 left=10 full=10");
    const uint32_t foot = AddUnit("force=0 type=10 at=3,0 rifles=10 status=9 left=10 full=10");
    DigInPOUnits();
    EXPECT_NE(UnitTable[gun].STATUS, StatusMoving) << "a gun that moved digs in";
    EXPECT_EQ(UnitTable[foot].STATUS, StatusMoving) << "only guns dig in here";
}

TEST_F(OpponentQueriesTest, RailRepairGoesToTheNearestBrokenRailBesideOwnRail) {
    LoadMapArt({"##%#....%#", "..........", ".........."});
    OwnAll(0);
    for (ObjectivePoint& p : Formation(0, 0)->tracks[0].points) p = {999, 999, 0};
    Point(0, 0, 0) = {1, 1, 0};
    Point(0, 0, 1) = {3, 1, 0};  // spacing 2: near search radius 3 around each point
    CurrentUnit = AddUnit("force=0 type=93 at=0,2 trackgang=4 formation=0");
    POHex target = FindRailRepairObjective(1);
    EXPECT_EQ(target.x, 2);
    EXPECT_EQ(target.y, 0);
    // (8, 0) lies beyond the near search; the wide one reaches it only when (2, 0) is unfit.
    SetHexOwner(2, 0, 1);
    EXPECT_EQ(FindRailRepairObjective(1).x, 999);
    target = FindRailRepairObjective(10);
    EXPECT_EQ(target.x, 8);
    // Standing on broken rail, the unit repairs where it is.
    UnitTable[CurrentUnit].X = 2;
    UnitTable[CurrentUnit].Y = 0;
    EXPECT_EQ(FindRailRepairObjective(1).x, 2);
    // Not a rail-repair unit: none.
    CurrentUnit = AddUnit("force=0 type=10 at=5,2 rifles=10 formation=0");
    EXPECT_EQ(FindRailRepairObjective(1).value, 999);
}

TEST_F(OpponentQueriesTest, NavalSupportGoesToTheStrongestSeenEnemyOnARoad) {
    LoadMapArt({"WW=..=....", "WW........", "WW=......."});
    SeeEverything();
    CurrentUnit = AddUnit("force=0 type=65 at=0,1 boats=4");
    AddUnit("force=1 type=10 at=2,0 rifles=10");
    const uint32_t strong = AddUnit("force=1 type=10 at=5,0 rifles=200 tanks=40");
    AddUnit("force=1 type=10 at=4,1 rifles=300");  // off the road
    ASSERT_GT(HexStackStrength(5, 0, StackGround), HexStackStrength(2, 0, StackGround));
    {
        NoDice none;
        const POHex target = FindNavalSupportTarget();
        EXPECT_EQ(target.x, 5);
        EXPECT_EQ(target.y, 0);
        EXPECT_EQ(target.value, HexStackStrength(5, 0, StackGround));
    }
    // Equal stacks: the nearer one, with no die.
    for (EquipmentSlot& slot : UnitTable[strong].EQUIPMENT) slot.NUMBER = 0;
    AddUnit("force=1 type=10 at=5,0 rifles=10");
    ASSERT_EQ(HexStackStrength(5, 0, StackGround), HexStackStrength(2, 0, StackGround));
    ASSERT_LT(HexDistanceWithEndCosts(0, 1, 2, 0), HexDistanceWithEndCosts(0, 1, 5, 0));
    NoDice none;
    EXPECT_EQ(FindNavalSupportTarget().x, 2);
}

}  // namespace
