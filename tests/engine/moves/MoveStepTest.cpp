// The move step: stop rules, the 9-unit limit, placement, sound, engagement and the route mover.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/moves/MoveOnRoute.h"
#include "engine/moves/MoveStep.h"
#include "engine/moves/UnitOnMap.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// The fixture gives the tests an 8 by 3 open map on which force 0 owns every hex, so a step meets
// an enemy hex only where a test sets bit 0 of GroundBits itself. Tests either call MoveUnitOneHex
// for a single step or lay a route with SetRoute and let MoveUnitOnRoute walk it, then read the
// results from the global unit table, the hexes and the headless logs. A test that loops over
// cases has to reset the game and reload its map inside the loop, because SetUp runs once per test
// and not once per case.
class MoveStepTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"........",
                    "........",
                    "........"});
        // Only the owner bit is cleared; the other bits of GroundBits stay as the map loader left
        // them.
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).GroundBits &= ~1;  // force 0 holds the map
    }
    // The sound mark of one move, passed by address to each step. A step that plays its sound sets
    // it to 1, later steps then stay silent, and a test starts a new move by setting it back to 0.
    uint32_t flag = 0;
};

// Counts the recorded sounds whose name starts with the prefix. rfind with position 0 can match
// only at the very start, so a name that holds the prefix further in is not counted.
int SoundsNamed(const std::string& prefix) {
    int n = 0;
    for (const std::string& s : Headless().sounds) n += s.rfind(prefix, 0) == 0;
    return n;
}

uint32_t Top(int32_t x, int32_t y) { return HexOccupant(x, y); }

TEST_F(MoveStepTest, StepPlacesTheUnitChargesItAndPlaysTheSoundOncePerMove) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 trucks=10 left=40 full=40");
    ASSERT_EQ(UnitMovementClass(u, false), MoveClassMixed) << "a mixed unit: its sound needs no dice";

    // The last two arguments are the final-step mark and whether the computer opponent may be
    // asked about the step.
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 2);
    EXPECT_EQ(UnitTable[u].Y, 1);
    EXPECT_EQ(Top(2, 1), u);
    EXPECT_EQ(Top(1, 1), NoUnit);
    EXPECT_LT(UnitTable[u].MovementLeft, 40);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMoving);
    EXPECT_TRUE(UnitTable[u].CHARACTERISTICS & CharActionSpent);
    EXPECT_EQ(flag, 1u);
    EXPECT_EQ(SoundsNamed("troops_truck"), 1);

    // The cost is checked only as a fall in points from step to step, so the test does not depend
    // on the exact price of open ground.
    const int32_t leftAfterFirst = UnitTable[u].MovementLeft;
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 3, 1, MoveStepFollow, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 3);
    EXPECT_LT(UnitTable[u].MovementLeft, leftAfterFirst);
    EXPECT_EQ(SoundsNamed("troops_truck"), 1) << "the second step of the move plays no sound";

    flag = 0;  // a new move
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 4, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(SoundsNamed("troops_truck"), 2);
}

TEST_F(MoveStepTest, HexOfNineUnitsRefusesTheStepBeforePointsAreCharged) {
    // Heli-lifted (airmobile lift, 26) and air-lifted (22) units are priced without a stack test, so
    // a group lift could otherwise put a tenth unit on a hex.
    struct Case {
        uint32_t status;
        int expectedClass;
        uint8_t finalStep;
    };
    // Status 26 must give class 13 and status 22 class 12. The airmobile lift is tried both as a
    // passing step and as the final one, since the limit has to hold in either case.
    for (const Case c : {Case{26, 13, 0}, Case{26, 13, 1}, Case{22, 12, 1}}) {
        ResetGameState();
        LoadMapArt({"....", "....", "...."});
        for (int i = 0; i < 9; ++i) AddUnit("force=0 type=10 at=2,1 rifles=5");
        ASSERT_EQ(StackHeight(2, 1, 3), 9);
        uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 left=40 full=40 status=" + std::to_string(c.status));
        ASSERT_EQ(UnitMovementClass(u, false), c.expectedClass);
        // The whole word is kept and compared after the refusal, so a change to any bit shows, not
        // just to the facing or the action mark.
        const uint32_t chars = UnitTable[u].CHARACTERISTICS;
        flag = 0;

        // The refusal returns 0, the same value as a completed step, so only the unit's position
        // and points tell the two apart.
        EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, c.finalStep, 0), 0);
        EXPECT_EQ(UnitTable[u].X, 1);
        EXPECT_EQ(UnitTable[u].MovementLeft, 40) << "nothing charged, status " << c.status;
        EXPECT_EQ(UnitTable[u].CHARACTERISTICS, chars) << "no facing, no action mark";
        EXPECT_EQ(UnitTable[u].STATUS, c.status);
        EXPECT_EQ(flag, 0u) << "no sound for a refused step";
        EXPECT_EQ(StackHeight(2, 1, 3), 9);
        EXPECT_EQ(Top(1, 1), u);
    }
}

// The other side of the limit: the hex already holds 8, the mover makes 9, and that is still
// accepted. Only a hex that holds 9 before the step refuses.
TEST_F(MoveStepTest, UnitOnTheFullHexMayStepOffAndAnEighthNeighbourMayJoin) {
    for (int i = 0; i < 8; ++i) AddUnit("force=0 type=10 at=2,1 rifles=5");
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 trucks=10 left=40 full=40");
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 2) << "a ninth unit joins a stack of eight";
    EXPECT_EQ(StackHeight(2, 1, 3), 9);
}

TEST_F(MoveStepTest, OneDearStepForAFreshUnitOnlyAndNotInFollowMode) {
    // Rough ground that costs more than the unit's 2 points.
    Hex(2, 1).TerrainLayers[LayerMountains] = LayerWholeHex;
    Hex(3, 1).TerrainLayers[LayerMountains] = LayerWholeHex;
    // Fresh means that the points left equal the full allowance, here 2 of 2. The dear step then
    // takes all of them and leaves 0, not a negative number.
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 left=2 full=2");
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 2) << "a fresh unit may make one step however dear";
    EXPECT_EQ(UnitTable[u].MovementLeft, 0);

    // With 1 of 2 points left the unit is no longer fresh, so the one-step exception is gone and
    // the mode alone decides. The two refused orders must leave this point in place for the
    // advance that follows.
    UnitTable[u].MovementLeft = 1;
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 3, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 2) << "after one step the dear step is refused in mode 1";
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 3, 1, MoveStepFollow, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 2) << "and in mode 2";
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 3, 1, MoveStepAdvance, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 3) << "an advance pays what is left";
}

TEST_F(MoveStepTest, NoPointsRefusedUnlessRetreatedOrRouted) {
    struct Case {
        uint32_t status;
        int32_t mode;
        bool moves;
    };
    // Status and mode must both fit. Status 8 is refused in all three modes, while status 12 moves
    // without points as a retreat but not as an ordinary move.
    const Case cases[] = {
        {8, MoveStepMove, false},     {8, MoveStepAdvance, false},   {8, MoveStepRetreat, false},
        {12, MoveStepRetreat, true},  {13, MoveStepAdvance, true},   {12, MoveStepMove, false},
    };
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({"....", "....", "...."});
        uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 left=0 full=6 status=" + std::to_string(c.status));
        flag = 0;
        MoveUnitOneHex(&flag, u, 2, 1, c.mode, 1, 0, 1);
        EXPECT_EQ(UnitTable[u].X == 2, c.moves) << "status " << c.status << " mode " << c.mode;
    }
}

TEST_F(MoveStepTest, SeenEnemyHexIsNeverEntered) {
    uint32_t enemy = AddUnit("force=1 type=10 at=2,1 rifles=30");
    Hex(2, 1).GroundBits |= 1;
    // 0x05 is the two sight bits of force 0, 1 for its units being visible and 4 for the hex being
    // observed. The refusal tested here is for an enemy the mover's side can see.
    Hex(2, 1).SideBits |= 0x05;  // seen by force 0
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 left=40 full=40");
    // No mode may turn the step into a fight: the unit stays, pays nothing and the enemy remains
    // on top of its hex. The points must still be 40 after each pass, as the same unit is used for
    // all three.
    for (int32_t mode : {MoveStepRetreat, MoveStepMove, MoveStepAdvance}) {
        EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, mode, 1, 1, 0), 0);
        EXPECT_EQ(UnitTable[u].X, 1);
        EXPECT_EQ(UnitTable[u].MovementLeft, 40);
    }
    EXPECT_EQ(Top(2, 1), enemy);
}

TEST_F(MoveStepTest, ComputerOpponentMayVetoALandStep) {
    ComputerPlayerSetting = 0;  // the computer plays force 0, the phasing force
    CurrentForce = 0;
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 left=40 full=40");
    // One queued answer of 1 is the veto. It serves the first call only; the second call must get
    // through without asking, which the unchanged call count of 1 proves.
    Headless().advanceAnswers.push_back(1);
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 1);
    EXPECT_EQ(Headless().calls["ShouldAdvanceInto"], 1);
    // Without askOpponent the opponent is not asked.
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 0), 0);
    EXPECT_EQ(UnitTable[u].X, 2);
    EXPECT_EQ(Headless().calls["ShouldAdvanceInto"], 1);
}

TEST_F(MoveStepTest, ComputerStepOutOfTheHumanSightIsRecordedButNotShown) {
    ComputerPlayerSetting = 1;
    CurrentForce = 1;
    GameTypeLetter = 'y';
    // Zeroing the count makes index 0 the event of this test's own step.
    PlaybackEventCount = 0;
    // Every hex goes to force 1, and 0x0A sets the sight bits of force 1 alone (2 and 8). The
    // human side, force 0, therefore sees neither the hex left nor the hex entered.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).GroundBits |= 1, Hex(x, y).SideBits = 0x0A;
    uint32_t u = AddUnit("force=1 type=10 at=1,1 rifles=30 left=40 full=40");
    Headless().redrawnHexes.clear();
    EXPECT_EQ(MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[u].X, 2) << "placed although not shown";
    EXPECT_EQ(Headless().calls["CenterAndRedraw"], 0);
    ASSERT_EQ(PlaybackEventCount, 1u);
    EXPECT_EQ(PlaybackEvents[0].Type, 1);
    EXPECT_EQ(PlaybackEvents[0].Unit, u);
    // X is the column the unit left and X2 the column it entered.
    EXPECT_EQ(PlaybackEvents[0].X, 1);
    EXPECT_EQ(PlaybackEvents[0].X2, 2);
    EXPECT_EQ(PlaybackEvents[0].Unit2, NoUnit) << "the hex left is empty now";
}

// Writes a route as the route mover reads it: the first entry is the hex the unit stands on, the
// last is the destination, and one more slot takes the end mark.
void SetRoute(std::initializer_list<std::pair<int32_t, int32_t>> steps) {
    int i = 0;
    for (const auto& s : steps) PathStepList[i++] = {s.first, s.second, 1};
    // An x of 999 ends the route. Without it, steps left from an earlier and longer route would be
    // read as part of this one. A finished move puts the same mark in slot 0, which is how the
    // tests recognise a cleared route.
    PathStepList[i].x = 999;
}

// Three units of one formation start on the same hex, and only the top one is the current unit.
// The group answer must bring the other two along to the end of the route, not just the leader.
TEST_F(MoveStepTest, GroupMoveRunsAsAConvoyOneStepBehind) {
    uint32_t a = AddUnit("force=0 type=10 at=0,1 rifles=30 trucks=10 left=60 full=60 formation=0");
    uint32_t b = AddUnit("force=0 type=10 at=0,1 rifles=30 trucks=10 left=60 full=60 formation=0");
    uint32_t c = AddUnit("force=0 type=10 at=0,1 rifles=30 trucks=10 left=60 full=60 formation=0");
    CurrentUnit = c;  // the top of the stack
    CurrentForce = 0;
    SetRoute({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    Headless().menuAnswers.push_back(2);  // "&Group move"
    MoveUnitOnRoute(DrawnRoute, 3, 1);
    EXPECT_EQ(UnitTable[c].X, 3);
    EXPECT_EQ(UnitTable[b].X, 3);
    EXPECT_EQ(UnitTable[a].X, 3);
    EXPECT_EQ(PathStepList[0].x, 999) << "the route is cleared after the move";
    EXPECT_EQ(DrawnRoute.SoundPlayed, 0u);
    EXPECT_EQ(SoundsNamed("troops_truck"), 1) << "one sound for the whole move";
}

}  // namespace

// Sets up a unit leaving an enemy's side. The mover at 3,1 stands next to a much stronger enemy at
// 4,1 and steps west, away from it, which is what brings on the pursuit. The tests differ mainly
// in the dice that follow, so the order of the draws is part of what they check.
class EngagementTest : public MoveStepTest {
protected:
    void SetUp() override {
        // The base must run first: it loads the map and gives every hex to force 0, which would
        // undo the enemy ownership of 4,1 set below.
        MoveStepTest::SetUp();
        GameOptionFlags[OptionActiveDisengagement] = 1;  // disengagement on
        Hex(4, 1).GroundBits |= 1;
        enemy = AddUnit("force=1 type=10 at=4,1 rifles=400 tanks=100 prof=90");
        // The 2 points matter: they are the allowance a pursuit draw is measured against, so a
        // draw of 25 catches this unit.
        mover = AddUnit("force=0 type=10 at=3,1 rifles=300 prof=50 left=2 full=2 name=Holdfast");
        CurrentUnit = mover;
        CurrentForce = 0;
    }
    uint32_t enemy = NoUnit, mover = NoUnit;
};

// The draws before the disengagement: the foot sound, movement attrition (its percent, the rifles'
// roll and their extra loss), and the interdiction roll (no enemy air: nothing happens).
constexpr std::initializer_list<int32_t> StepDraws = {0, 0, 100, 1, 100};

// Of the two reconnaissance draws the mover's comes first and the enemy's second. Here 10 beats 0,
// so no speed or pursuit draw follows and the next die is already the arrival roll.
TEST_F(EngagementTest, UnitThatOutscoutsThePursuitSlipsAway) {
    ScriptedDice dice(StepDraws);
    dice.Add({10, 0});   // its reconnaissance draw beats the enemy's: it escapes without combat
    dice.Add({100});     // its recon roll on arrival
    MoveUnitOneHex(&flag, mover, 2, 1, MoveStepMove, 1, 0, 1);
    EXPECT_EQ(UnitTable[mover].X, 2);
    EXPECT_EQ(UnitTable[mover].STATUS, StatusMoving);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(EngagementTest, CaughtUnitIsEngagedAndHeldInPlace) {
    GameTypeLetter = 'y';
    PlaybackEventCount = 0;
    ClearCombatReport();
    ScriptedDice dice(StepDraws);
    // Neither the reconnaissance (0 against 20) nor the speed (0) gets it away; the pursuit draw
    // of 25 is above its 2 points of allowance. The fire that follows takes real dice.
    dice.Add({0, 20, 0, 25});
    EXPECT_EQ(MoveUnitOneHex(&flag, mover, 2, 1, MoveStepMove, 1, 0, 1), 0);
    EXPECT_EQ(UnitTable[mover].X, 3);
    EXPECT_EQ(HexOccupant(3, 1), mover);
    EXPECT_EQ(UnitTable[mover].MovementLeft, 0) << "the pursuit took what was left";
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "ENGAGED");
    // The box puts a bar between the name and the text, while the combat report line checked below
    // uses a space.
    EXPECT_NE(Headless().messageBoxes[0].text.find("Holdfast|is engaged."), std::string::npos);
    // The whole report is searched, because the fire uses real dice and the test does not rely on
    // where the line stands.
    bool logged = false;
    for (int i = 0; i < CombatReportCount; ++i)
        logged |= std::string(CombatReportList[i].text) == std::string(FullUnitName(mover).c_str()) + " is engaged.";
    EXPECT_TRUE(logged);
    // This has to be an ASSERT: the count is unsigned, and with no event at all the index of count
    // minus 1 would wrap round.
    ASSERT_GE(PlaybackEventCount, 1u);
    EXPECT_EQ(PlaybackEvents[PlaybackEventCount - 1].Type, 10);
    EXPECT_EQ(PlaybackEvents[PlaybackEventCount - 1].Unit2, NoUnit);
}

// Uses the same draws as the single step that gets caught, but through the route mover. The first
// step to 2,1 fails, so the unit is still at 3,1 when 1,1 and 0,1 come up. The route must still be
// cleared and the sound mark reset, as after a completed move.
TEST_F(EngagementTest, RouteMoveStopsWhereTheLeaderIsEngaged) {
    SetRoute({{3, 1}, {2, 1}, {1, 1}, {0, 1}});
    Headless().menuAnswers.push_back(1);  // "&Single unit move"
    ScriptedDice dice(StepDraws);
    dice.Add({0, 20, 0, 25});
    MoveUnitOnRoute(DrawnRoute, 0, 1);
    EXPECT_EQ(UnitTable[mover].X, 3) << "the later steps are no longer next to it";
    EXPECT_EQ(PathStepList[0].x, 999);
    EXPECT_EQ(DrawnRoute.SoundPlayed, 0u);
}

// StepDraws is left out of the script on purpose: the first draw of this lifted step is already
// the reconnaissance, with no foot sound, attrition or interdiction draw before it. A script that
// began with StepDraws would feed the wrong numbers to the pursuit.
TEST_F(EngagementTest, HeliLiftedUnitHeldByThePursuitStillArrivesWithCountersHidden) {
    UnitTable[mover].STATUS = StatusEmbarkedAirmobile;  // on airmobile lift
    UnitTable[mover].MovementLeft = 20;
    ASSERT_EQ(UnitMovementClass(mover, false), MoveClassAirmobile);
    UnitVisibilityView = 0;  // counters hidden: nothing is animated
    // No escape (0 against 20, no speed), the pursuit draw; a unit still on its lift is held.
    ScriptedDice dice{0, 20, 0, 0};
    MoveUnitOneHex(&flag, mover, 2, 1, MoveStepMove, 1, 0, 1);
    EXPECT_EQ(UnitTable[mover].X, 2) << "a held heli-lift still flies on";
    EXPECT_EQ(HexOccupant(2, 1), mover);
    EXPECT_TRUE(Headless().messageBoxes.empty()) << "no ENGAGED box for a heli-lift";
}

TEST_F(MoveStepTest, StepTurnsTheUnitTowardTheHexEntered) {
    // 7E000 is hexadecimal and equals 0x3F shifted left by 13, so the unit starts with all six
    // facing bits set. The step must clear the other five as well as set the right one.
    uint32_t u = AddUnit("force=0 type=10 at=2,1 rifles=30 trucks=10 left=40 full=40 chars=7E000");
    MoveUnitOneHex(&flag, u, 2, 0, MoveStepMove, 1, 0, 1);
    ASSERT_EQ(UnitTable[u].Y, 0);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & (0x3Fu << 13), 1u << 13) << "north, and only north";
    MoveUnitOneHex(&flag, u, 2, 1, MoveStepMove, 1, 0, 1);
    // North is bit 13 and south bit 16: opposite sides of the hex lie three bits apart.
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & (0x3Fu << 13), 1u << 16) << "south";
}

TEST_F(MoveStepTest, SeaLandingPlacesTheUnitAndCarriesItsPointsOver) {
    struct Case {
        bool enemyHex;
        int32_t percent;
    };
    for (const Case c : {Case{false, 75}, Case{true, 50}}) {
        ResetGameState();
        LoadMapArt({"Wp..", "Wp..", "Wp.."});
        // Only the ownership of the landing column changes between the cases; no enemy unit stands
        // there, so the landing meets no fight.
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(1, y).GroundBits = static_cast<uint8_t>((Hex(1, y).GroundBits & ~1) | c.enemyHex);
        uint32_t u = AddUnit("force=0 type=10 at=0,1 rifles=30 left=10 full=20 status=23");
        ASSERT_EQ(UnitMovementClass(u, false), MoveClassCarriedBySea);
        flag = 0;
        EXPECT_EQ(MoveUnitOneHex(&flag, u, 1, 1, MoveStepMove, 1, 1, 1), 0);
        EXPECT_EQ(UnitTable[u].X, 1);
        EXPECT_EQ(HexOccupant(1, 1), u);
        EXPECT_EQ(UnitTable[u].STATUS, StatusMoving) << "ashore";
        EXPECT_EQ(Hex(1, 1).GroundBits & 1, 0) << "the hex is the force's";
        // Coming ashore replaces the full value of 20 with the unit's land allowance. It is
        // checked first because the expected points below are worked out from it.
        EXPECT_EQ(UnitTable[u].MovementFull, UnitMovementAllowance(u, 1));
        // Each division drops its fraction, so the order of the steps counts. For 75 percent, 9 x
        // 75 / 20 gives 33; for 50 percent it gives 22. With an allowance of 20, say, that would
        // leave 6 and 4 points.
        EXPECT_EQ(UnitTable[u].MovementLeft, UnitTable[u].MovementFull * (9 * c.percent / 20) / 100)
            << "the 9 points left after the one-point step are 45 % of the allowance; " << c.percent
            << " % of that share carries over";
    }
}

TEST_F(MoveStepTest, HelicopterOrderedOntoItsOwnHexTakesOffThereAndMovesNot) {
    uint32_t heli = AddUnit("force=0 type=110 at=2,1 helicopters=5 left=9 full=9 formation=0");
    CurrentUnit = heli;
    CurrentForce = 0;
    // A route of one entry starts and ends on the unit's own hex. The order then only puts the
    // helicopter on its lift and marks 2,1 as its pickup hex, without a die or a point spent.
    SetRoute({{2, 1}});
    Headless().menuAnswers.push_back(1);
    ScriptedDice none{};
    MoveUnitOnRoute(DrawnRoute, 2, 1);
    EXPECT_EQ(UnitTable[heli].STATUS, StatusEmbarkedAirmobile) << "on its own lift";
    EXPECT_EQ(MarkedHexOfUnit(heli).x, 2);
    EXPECT_EQ(MarkedHexOfUnit(heli).y, 1);
    EXPECT_EQ(UnitTable[heli].X, 2);
    EXPECT_EQ(UnitTable[heli].MovementLeft, 9);
}

TEST_F(MoveStepTest, AbortedMoveMenuLeavesEverything) {
    AddUnit("force=0 type=10 at=1,1 rifles=30 left=40 full=40 formation=0");  // a group to ask about
    // Added last, so it is the top of the stack and the unit the order is given to.
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=30 left=40 full=40 formation=0");
    CurrentUnit = u;
    CurrentForce = 0;
    SetRoute({{1, 1}, {2, 1}});
    DrawnRoute.Drawn = 1;
    Headless().menuAnswers.push_back(0);  // dismissed
    ScriptedDice none{};
    MoveUnitOnRoute(DrawnRoute, 2, 1);
    EXPECT_EQ(UnitTable[u].X, 1);
    EXPECT_EQ(DrawnRoute.Drawn, 1) << "the drawn route stays";
    // Entry 1 is read because a cleared route would show 999 in slot 0, whereas here the steps
    // must be intact for the player to order the move again.
    EXPECT_EQ(PathStepList[1].x, 2) << "and so does the route";
    // DrawnRoute is shared between tests and the dismissed menu leaves its mark set, so the test
    // takes it back itself.
    DrawnRoute.Drawn = 0;
}
