// Record-level unit tests, formation lists, stacks and unit stepping.
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitTableTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
    }
};

TEST_F(UnitTableTest, ForceOfAnIndex) {
    EXPECT_EQ(UnitForce(0), 0);
    EXPECT_EQ(UnitForce(1999), 0);
    EXPECT_EQ(UnitForce(2000), 1);
    EXPECT_EQ(UnitForce(3999), 1);
    EXPECT_EQ(UnitForce(4000), 2);
    EXPECT_EQ(UnitForce(0xFFFFFFFF), 2);
    EXPECT_TRUE(IsUnitIndexValid(3999));
    EXPECT_FALSE(IsUnitIndexValid(4000));
}

TEST_F(UnitTableTest, DefinedPresentAndOnTheMap) {
    uint32_t reserve = AddUnit("rifles=0/10");  // authorised items only: defined, not present
    EXPECT_TRUE(IsUnitDefined(reserve));
    EXPECT_FALSE(UnitHasEquipment(reserve, false));
    uint32_t gone = AddUnit("status=18");  // eliminated: defined with every slot empty
    EXPECT_TRUE(IsUnitDefined(gone));
    uint32_t split = AddUnit("status=24");
    EXPECT_TRUE(IsUnitDefined(split));
    EXPECT_FALSE(IsUnitDefined(AddUnit("status=8")));
    EXPECT_FALSE(IsUnitDefined(4000));

    uint32_t u = AddUnit("at=2,2 rifles=5");
    EXPECT_TRUE(UnitHasEquipment(u, true));
    EXPECT_TRUE(IsUnitOnMap(u));
    for (uint32_t status : {13u, 18u, 24u, 29u}) {
        UnitTable[u].STATUS = status;
        EXPECT_FALSE(IsUnitOnMap(u)) << status;
    }
    UnitTable[u].STATUS = StatusMobile;
    UnitTable[u].CHARACTERISTICS = CharFormationHold;
    EXPECT_FALSE(IsUnitOnMap(u));
    UnitTable[u].CHARACTERISTICS = 0;
    MapMaxX = 1;  // the unit's column is no longer in play
    EXPECT_FALSE(IsUnitOnMap(u));
    EXPECT_FALSE(UnitHasEquipment(u, true));
    EXPECT_TRUE(UnitHasEquipment(u, false));
    EXPECT_EQ(LargestItemCount(u), 0);  // off the map
}

TEST_F(UnitTableTest, WholeUnitsSubUnitsAndTheirCount) {
    uint32_t parent = AddUnit("at=1,1 rifles=9 trucks=3");
    uint32_t a = AddUnit("at=1,1 rifles=3 parent=" + std::to_string(parent));
    uint32_t b = AddUnit("at=2,1 rifles=3 parent=" + std::to_string(parent));
    AddUnit("force=1 rifles=3 parent=" + std::to_string(parent));  // another force's link does not count
    EXPECT_TRUE(IsWholeUnit(parent));
    EXPECT_FALSE(IsSubUnit(parent));
    EXPECT_TRUE(IsSubUnit(a));
    EXPECT_FALSE(IsWholeUnit(a));
    EXPECT_EQ(CountSubUnits(parent), 2);
    UnitTable[parent].STATUS = StatusDivided;  // divided: its parts are on the map
    EXPECT_FALSE(IsWholeUnit(parent));
    EXPECT_EQ(CountSubUnits(parent), 2);
    UnitTable[b].STATUS = StatusDivided;
    EXPECT_FALSE(IsSubUnit(b));
    EXPECT_EQ(LargestItemCount(parent), 9);
    EXPECT_EQ(CountSubUnits(4000), 0);
}

TEST_F(UnitTableTest, VeteranMarkOnlyForUnitsWithItems) {
    uint32_t u = AddUnit("rifles=4");
    SetUnitVeteran(u, true);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & CharVeteran, CharVeteran);
    SetUnitVeteran(u, false);
    EXPECT_EQ(UnitTable[u].CHARACTERISTICS & CharVeteran, 0u);
    uint32_t empty = AddUnit("rifles=0/4");
    SetUnitVeteran(empty, true);
    EXPECT_EQ(UnitTable[empty].CHARACTERISTICS, 0u);
    SetUnitVeteran(4000, true);  // no effect, no fault
}

TEST_F(UnitTableTest, UnitTypeIsTheLowSevenBitsEvenWithTheTopBitSet) {
    uint32_t u = AddUnit("rifles=1 type=10");
    UnitTable[u].IconWord = 0x80000000u | (5 * 128) | 46;
    EXPECT_EQ(UnitType(u), 46);
    UnitTable[u].IconWord = 0xFFFFFFFFu;
    EXPECT_EQ(UnitType(u), 127);
    EXPECT_EQ(UnitType(4000), -1);
}

TEST_F(UnitTableTest, AssigningToAFormationMovesTheUnit) {
    uint32_t u = AddUnit("rifles=1 formation=3");
    FormationTable[7].units[0] = u;  // listed twice: the lower formation wins
    EXPECT_EQ(FormationOfUnit(u), 3u);
    ASSERT_TRUE(AssignUnitToFormation(0, u, 12));
    EXPECT_EQ(FormationOfUnit(u), 12u);
    EXPECT_EQ(FormationTable[3].units[0], NoUnit);
    EXPECT_EQ(FormationTable[7].units[0], NoUnit);
    RemoveUnitFromFormationList(0, u, 12);
    EXPECT_EQ(FormationOfUnit(u), NoFormation);
}

TEST_F(UnitTableTest, AnImpossibleFormationMoveChangesNothing) {
    uint32_t u = AddUnit("rifles=1 formation=2");
    FormationRecord& full = *Formation(0, 5);
    for (uint32_t i = 0; i < FormationUnitSlots; ++i) full.units[i] = 100 + i;
    // A full target list would have left the unit in no formation at all.
    EXPECT_FALSE(AssignUnitToFormation(0, u, 5));
    EXPECT_EQ(FormationOfUnit(u), 2u);
    // Formation 400 and above lie outside the table.
    EXPECT_FALSE(AssignUnitToFormation(0, u, 400));
    EXPECT_FALSE(AssignUnitToFormation(0, u, 70000));
    EXPECT_EQ(FormationOfUnit(u), 2u);
    // A unit of the other force is not listed in this force's formations.
    EXPECT_FALSE(AssignUnitToFormation(1, u, 4));
    RemoveUnitFromFormationList(0, u, 400);  // no write outside the table
    RemoveUnitFromFormationList(2, u, 1);
    EXPECT_EQ(FormationOfUnit(u), 2u);
    // A full list that holds the unit already may take it again.
    full.units[31] = u;
    FormationTable[2].units[0] = NoUnit;
    EXPECT_TRUE(AssignUnitToFormation(0, u, 5));
    EXPECT_EQ(FormationOfUnit(u), 5u);
}

TEST_F(UnitTableTest, StacksHoldNineUnitsAndWalksStopAtNineOrAtTheEnd) {
    uint32_t units[9];
    for (int i = 0; i < 9; ++i) units[i] = AddUnit("at=3,2 rifles=2");
    uint32_t walked[StackLimit];
    ASSERT_EQ(CollectStackUnits(3, 2, walked), 9);
    for (int i = 0; i < 9; ++i) EXPECT_EQ(walked[i], units[8 - i]) << i;  // last placed on top
    EXPECT_EQ(UnitTable[units[0]].NextInStack, NoUnit);                 // the bottom ends the chain
    EXPECT_EQ(StackHeight(3, 2, 3), 9);
    // A tenth unit is refused and stays off the map.
    uint32_t tenth = AddUnit("rifles=2");
    EXPECT_FALSE(PushUnitOnHex(tenth, 3, 2));
    EXPECT_EQ(UnitTable[tenth].X, NoHex);
    // A chain longer than nine (from a file) is walked for nine units only.
    UnitTable[units[0]].NextInStack = tenth;
    EXPECT_EQ(CollectStackUnits(3, 2, walked), 9);
    // So is a chain that loops.
    UnitTable[units[0]].NextInStack = units[8];
    EXPECT_EQ(CollectStackUnits(3, 2, walked), 9);
    // A negative or out-of-range index entry is an empty hex.
    UnitHexIndex[3 * 300 + 2] = -5;
    EXPECT_EQ(CollectStackUnits(3, 2, walked), 0);
    EXPECT_EQ(HexOccupant(3, 2), NoUnit);
    EXPECT_EQ(HexOccupant(3, 200), NoUnit);
}

TEST_F(UnitTableTest, StackHeightFiltersAndStopsBeforeAnEmptyUnit) {
    uint32_t bottom = AddUnit("at=1,1 rifles=2");
    uint32_t middle = AddUnit("at=1,1 rifles=2");
    uint32_t top = AddUnit("at=1,1 rifles=2");
    EXPECT_EQ(StackHeight(1, 1, 0), 3);
    EXPECT_EQ(StackHeight(1, 1, 1), 0);
    EXPECT_EQ(StackHeight(1, 1, 2), 0);  // no such filter
    EXPECT_EQ(StackHeight(1, 1, 3), 3);
    UnitTable[middle].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(StackHeight(1, 1, 3), 1);
    UnitTable[top].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(StackHeight(1, 1, 3), 0);
    EXPECT_EQ(StackHeight(9, 9, 3), 0);
    (void)bottom;
}

TEST_F(UnitTableTest, RemovingAUnitRelinksItsStack) {
    uint32_t a = AddUnit("at=2,3 rifles=1");
    uint32_t b = AddUnit("at=2,3 rifles=1");
    uint32_t c = AddUnit("at=2,3 rifles=1");
    RemoveUnitFromMap(b);  // from the middle
    uint32_t walked[StackLimit];
    ASSERT_EQ(CollectStackUnits(2, 3, walked), 2);
    EXPECT_EQ(walked[0], c);
    EXPECT_EQ(walked[1], a);
    EXPECT_EQ(UnitTable[b].X, NoHex);
    EXPECT_EQ(UnitTable[b].Y, 3);  // Y is kept
    EXPECT_EQ(UnitTable[b].GOINGTOX, 2);
    EXPECT_EQ(UnitTable[b].NextInStack, NoUnit);
    RemoveUnitFromMap(c);  // the top
    EXPECT_EQ(HexOccupant(2, 3), a);
    RemoveUnitFromMap(a);
    EXPECT_EQ(HexOccupant(2, 3), NoUnit);
    RemoveUnitFromMap(a);  // already off: nothing
    EXPECT_EQ(UnitTable[a].GOINGTOX, 2);
}

TEST_F(UnitTableTest, SideAdjacencyAndOwner) {
    AddUnit("force=1 at=3,1 rifles=1");
    EXPECT_TRUE(IsSideUnitAdjacent(4, 1, 1));  // even column 4 reaches (3, 1)
    EXPECT_TRUE(IsSideUnitAdjacent(2, 0, 1));
    EXPECT_FALSE(IsSideUnitAdjacent(4, 1, 0));
    EXPECT_FALSE(IsSideUnitAdjacent(3, 1, 1));  // not its own hex
    EXPECT_FALSE(IsSideUnitAdjacent(5, 3, 1));
    Hex(4, 1).GroundBits = 1;
    EXPECT_EQ(HexOwner(4, 1), 1);
    EXPECT_EQ(HexOwner(40, 1), 0);
}

TEST_F(UnitTableTest, SteppingThroughAForceWraps) {
    uint32_t a = AddUnit("id=5 rifles=1 at=0,0");
    uint32_t b = AddUnit("id=17 rifles=1");  // off the map
    uint32_t c = AddUnit("id=1990 rifles=1 at=1,0");
    AddUnit("id=2003 rifles=1 at=2,0");  // the other force
    CurrentUnit = a;
    EXPECT_EQ(StepUnitOfForce(a, 1, false), b);
    EXPECT_EQ(StepUnitOfForce(a, 1, true), c);
    EXPECT_EQ(StepUnitOfForce(c, 1, true), a);  // wraps to the force's first index
    EXPECT_EQ(StepUnitOfForce(a, -1, false), c);
    EXPECT_EQ(StepUnitOfForce(b, -1, false), a);
    // With no current unit the current force is stepped, not a force of unit 4000.
    CurrentUnit = NoUnit;
    CurrentForce = 1;
    EXPECT_EQ(StepUnitOfForce(NoUnit, 1, false), 2003u);
    CurrentForce = 0;
    EXPECT_EQ(StepUnitOfForce(NoUnit, 1, false), a);
    EXPECT_EQ(StepUnitOfForce(NoUnit, -1, false), c);
    // A force with nothing to step to.
    CurrentForce = 1;
    UnitTable[2003].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(StepUnitOfForce(NoUnit, 1, false), NoUnit);
}

}  // namespace
