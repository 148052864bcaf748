// Boarding airmobile lift, coming back onto the map, and making a unit current.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/moves/AirmobileBoarding.h"
#include "engine/moves/UnitOnMap.h"
#include "services/headless/Headless.h"
#include "state/AirmobileLift.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Builds small stacks on a 9 by 4 map and checks where units end up after boarding airmobile lift,
// landing, or being selected. A test adds units from text, boards them, moves them with
// PutUnitOnHex and then calls RefreshUnitOnMap, which either lets the unit stay on its hex or
// returns it to its marked pickup hex. The order matters: the lifter must stand on the map before
// infantry boards, and the pickup hex must be marked before the flight.
class UnitOnMapTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".........", ".........", ".........", "........."});
        Environment.MapScale = 4;     // 20 km a hex: the 200 km lift radius is 10 hexes
        Calendar.turnLengthCode = 2;  // day turns: 10 helicopters lift 30
        // Marks are looked up by unit number, so one left by an earlier test could send a unit
        // here to the wrong hex.
        ClearUnitMarkedHexes();
    }
    // Ten rifles use 10 of the 30 lift, so one such unit can carry both infantry units in the
    // tests that board two.
    static uint32_t Lifter(const char* at) {
        return AddUnit(std::string("type=110 formation=1 left=9 full=9 helicopters=10 at=") + at);
    }
    static uint32_t Infantry(const char* at, const char* items = "rifles=10") {
        return AddUnit(std::string("type=112 formation=0 left=6 full=6 ") + items + " at=" + at);
    }
};

// Adds each comparison as 0 or 1, giving the number of lift entries owned by the unit. Zero after
// a landing means its lift was released.
int Bookings(uint32_t owner) {
    int n = 0;
    for (int i = 0; i < AirmobileLiftCount; ++i) n += AirmobileLiftOwner[i] == owner;
    return n;
}

TEST_F(UnitOnMapTest, BoardingTakesTheLiftRangeBooksAndMarksThePickupHex) {
    const uint32_t lifter = Lifter("1,1");
    const uint32_t u = Infantry("2,1", "rifles=10 tanks=2");
    ASSERT_TRUE(CanBoardAirmobileLift(u));
    BoardAirmobileLift(u);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedAirmobile);
    // 200 km at 20 km a hex gives 10, replacing the 6 points the infantry was created with.
    EXPECT_EQ(UnitTable[u].MovementFull, 10) << "the lift radius";
    EXPECT_EQ(UnitTable[u].MovementLeft, 10);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 0u) << "the lift leaves armour behind";
    EXPECT_EQ(Bookings(u), 1);
    EXPECT_EQ(UnitTable[lifter].AirmobileLiftUsed, 10);
    EXPECT_EQ(MarkedHexOfUnit(u).x, 2);
    EXPECT_EQ(MarkedHexOfUnit(u).y, 1);
    // The latest mark is also kept in a single shared value, beside the mark of each unit.
    EXPECT_EQ(MarkedHexX, 2);
}

TEST_F(UnitOnMapTest, StackBoardsEveryGroundUnitThatMay) {
    Lifter("1,1");
    const uint32_t a = Infantry("3,1");
    const uint32_t b = Infantry("3,1");
    const uint32_t plane = AddUnit("type=40 formation=0 fighters=4 at=3,1");
    // Only b is named, yet a boards too because it shares the hex.
    BoardStackOnHelicopters(b);
    EXPECT_EQ(UnitTable[a].STATUS, StatusEmbarkedAirmobile);
    EXPECT_EQ(UnitTable[b].STATUS, StatusEmbarkedAirmobile);
    EXPECT_NE(UnitTable[plane].STATUS, StatusEmbarkedAirmobile) << "air units stay";
    EXPECT_EQ(Bookings(a), 1);
    EXPECT_EQ(Bookings(b), 1);
}

TEST_F(UnitOnMapTest, TwoLiftedUnitsEachGoBackToTheirOwnPickupHex) {
    Lifter("1,1");
    const uint32_t a = Infantry("2,1");
    const uint32_t b = Infantry("2,3");
    BoardAirmobileLift(a);
    // Boarding b second makes (2, 3) the latest mark, so a can only get back to (2, 1) through its
    // own.
    BoardAirmobileLift(b);
    // Both fly over the water and must come back: a hex where they may not stand.
    Hex(6, 1).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    Hex(6, 2).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    ASSERT_TRUE(PutUnitOnHex(6, 1, a));
    ASSERT_TRUE(PutUnitOnHex(6, 2, b));
    RefreshUnitOnMap(a, true);
    EXPECT_EQ(UnitTable[a].X, 2);
    EXPECT_EQ(UnitTable[a].Y, 1) << "a's own pickup hex, not the last one marked";
    EXPECT_EQ(UnitTable[a].STATUS, StatusMobile);
    EXPECT_EQ(Bookings(a), 0) << "a's lift is released";
    EXPECT_EQ(Bookings(b), 1) << "b is still in the air on its lift";
    RefreshUnitOnMap(b, true);
    EXPECT_EQ(UnitTable[b].X, 2);
    EXPECT_EQ(UnitTable[b].Y, 3);
}

TEST_F(UnitOnMapTest, LandingOnOwnGroundTakesTheHexAndKeepsHalfThePoints) {
    Lifter("1,1");
    const uint32_t u = Infantry("2,1");
    BoardAirmobileLift(u);
    // Bit 0 of GroundBits names the holder: set for force 1, clear for force 0.
    Hex(5, 2).GroundBits |= 1;  // the enemy's, but empty
    ASSERT_TRUE(PutUnitOnHex(5, 2, u));
    RefreshUnitOnMap(u, false);
    EXPECT_EQ(UnitTable[u].X, 5);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
    EXPECT_EQ(Hex(5, 2).GroundBits & 1, 0) << "taken";
    EXPECT_EQ(UnitTable[u].MovementFull, UnitMovementAllowance(u, 1));
    // Integer arithmetic rounds down: an allowance of 7 would leave 7 * 50 / 100 = 3.
    EXPECT_EQ(UnitTable[u].MovementLeft, UnitTable[u].MovementFull * 50 / 100);
}

TEST_F(UnitOnMapTest, HelicopterLandsWithNoPointsLeft) {
    // The unit starts with 9 points left, so the zero below comes from the landing.
    const uint32_t heli = AddUnit("type=110 formation=1 left=9 full=9 helicopters=10 at=3,2 status=26");
    RefreshUnitOnMap(heli, false);
    EXPECT_EQ(UnitTable[heli].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[heli].MovementLeft, 0);
}

TEST_F(UnitOnMapTest, SelectingBringsTheUnitToTheTopAndSettlesTheFormerOne) {
    const uint32_t a = AddUnit("type=10 formation=0 rifles=10 at=4,2");
    const uint32_t b = AddUnit("type=10 formation=0 rifles=10 at=4,2");
    const uint32_t c = AddUnit("type=10 formation=3 rifles=10 at=4,2");
    // The last unit added is on top, so the stack starts as c, b, a.
    ASSERT_EQ(HexOccupant(4, 2), c);
    SelectUnit(a, false);
    EXPECT_EQ(CurrentUnit, a);
    EXPECT_EQ(CurrentForce, 0);
    uint32_t stack[StackLimit];
    ASSERT_EQ(CollectStackUnits(4, 2, stack), 3);
    // Only a moves; c and b keep their order beneath it.
    EXPECT_EQ(stack[0], a);
    EXPECT_EQ(stack[1], c);
    EXPECT_EQ(stack[2], b);
    EXPECT_EQ(SelectedFormation, 0u);

    SelectUnit(c, true);
    ASSERT_EQ(CollectStackUnits(4, 2, stack), 3);
    EXPECT_EQ(stack[0], c);
    EXPECT_EQ(SelectedFormation, 3u);
    // The count is 1 because the earlier selection of a passed false and drew no box.
    EXPECT_EQ(Headless().calls["RedrawUnitBox"], 1) << "a full selection draws the unit box";

    // Selecting the unit that is on top already leaves the stack as it is.
    SelectUnit(c, true);
    ASSERT_EQ(CollectStackUnits(4, 2, stack), 3);
    EXPECT_EQ(stack[0], c);
    EXPECT_EQ(stack[1], a);
    EXPECT_EQ(stack[2], b);
}

TEST_F(UnitOnMapTest, GuerrillaLeavingTheSelectionTakesItsHex) {
    const uint32_t g = AddUnit("type=111 formation=0 rifles=10 at=6,2");
    const uint32_t other = AddUnit("type=10 formation=0 rifles=10 at=1,1");
    Hex(6, 2).GroundBits |= 1;
    SelectUnit(g, false);
    EXPECT_EQ(Hex(6, 2).GroundBits & 1, 1) << "nothing yet";
    // The hex changes hands when the guerrilla stops being the current unit, not when it is
    // selected.
    SelectUnit(other, false);
    EXPECT_EQ(Hex(6, 2).GroundBits & 1, 0);
}

TEST_F(UnitOnMapTest, InvalidOrEmptyUnitIsNotSelected) {
    const uint32_t a = AddUnit("type=10 formation=0 rifles=10 at=4,2");
    SelectUnit(a, false);
    SelectUnit(NoUnit, true);
    // This unit has a record and a hex but no rifles, unlike NoUnit, which names no record at all.
    // Both must leave a current.
    const uint32_t empty = AddUnit("type=10 formation=0 rifles=0 at=5,2");
    SelectUnit(empty, true);
    EXPECT_EQ(CurrentUnit, a);
}

}  // namespace

namespace {

class LandingTest : public UnitOnMapTest {};

TEST_F(LandingTest, HelicopterSetDownOnAnEnemyStackReturnsToItsPickupHex) {
    const uint32_t heli = AddUnit("force=0 type=110 formation=1 helicopters=10 at=2,2");
    const uint32_t enemy = AddUnit("force=1 type=10 formation=0 rifles=50 at=5,2");
    Hex(5, 2).GroundBits |= 1;
    // The mark and the status are set by hand because this helicopter does not go through
    // BoardAirmobileLift.
    SetUnitMarkedHex(heli, 2, 2);
    UnitTable[heli].STATUS = StatusEmbarkedAirmobile;
    ASSERT_TRUE(PutUnitOnHex(5, 2, heli));  // flown in over the enemy
    ScriptedDice none{};  // a helicopter turns back without a fight
    RefreshUnitOnMap(heli, false);
    EXPECT_EQ(UnitTable[heli].X, 2);
    EXPECT_EQ(UnitTable[heli].Y, 2);
    EXPECT_EQ(UnitTable[heli].STATUS, StatusMobile);
    EXPECT_EQ(HexOccupant(5, 2), enemy);
    EXPECT_EQ(Hex(5, 2).GroundBits & 1, 1) << "the enemy keeps its hex";
}

TEST_F(LandingTest, HeadquartersDoesNotStayOnGroundItsForceDoesNotHold) {
    Lifter("1,1");
    const uint32_t hq = AddUnit("force=0 type=0 formation=0 rifles=10 at=2,1");
    // Guards the premise: if type 0 were no headquarters, the checks below would test an ordinary
    // unit.
    ASSERT_TRUE(IsHeadquarters(hq));
    BoardAirmobileLift(hq);
    ASSERT_EQ(UnitTable[hq].STATUS, StatusEmbarkedAirmobile);
    Hex(6, 2).GroundBits |= 1;  // empty, but the enemy's
    ASSERT_TRUE(PutUnitOnHex(6, 2, hq));
    RefreshUnitOnMap(hq, true);
    EXPECT_EQ(UnitTable[hq].X, 2);
    EXPECT_EQ(UnitTable[hq].Y, 1);
    // The infantry in the landing test above clears this bit by taking an empty enemy hex.
    // Headquarters goes back instead, so the bit stays set.
    EXPECT_EQ(Hex(6, 2).GroundBits & 1, 1);
}

}  // namespace
