// The force editor's panel rules: listed and editable units, the computed movement, the list
// tops and their bounds, and what the pickers change.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorPanels.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ForceEditorPanelsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeForceEditor;
        CurrentForce = 0;
    }
};

TEST_F(ForceEditorPanelsTest, ListedAndEditableUnits) {
    struct Case {
        const char* desc;
        bool listed, editable;
    };
    const Case cases[] = {
        {"id=0 rifles=3", true, true},
        {"id=1 rifles=0/3", true, false},             // no current count
        {"id=2 rifles=3 status=24", true, false},     // divided
        {"id=3 rifles=3 parent=2", true, false},      // a part of a divided unit
        {"id=4 rifles=0/0 status=18", true, false},   // eliminated, still listed
        {"id=5 status=1", false, false},              // a free record
    };
    for (const Case& c : cases) {
        const uint32_t u = AddUnit(c.desc);
        EXPECT_EQ(IsUnitListed(u), c.listed) << c.desc;
        EXPECT_EQ(IsUnitEditable(u), c.editable) << c.desc;
        EXPECT_EQ(UnitNameAnswers(u), c.editable) << c.desc;
    }
    UberdudeSwitch = 1;
    EXPECT_TRUE(UnitNameAnswers(1));
    UberdudeSwitch = 0;
}

TEST_F(ForceEditorPanelsTest, MovementIsComputedAndChangesNothing) {
    const uint32_t foot = AddUnit("id=0 type=10 rifles=30 left=1 full=2");
    UnitTable[foot].TransportPercent = 17;
    const int32_t shown = EditorUnitMovement(foot);
    EXPECT_EQ(UnitTable[foot].TransportPercent, 17);
    EXPECT_EQ(shown, UnitMovementAllowance(foot, 0));
    EXPECT_NE(shown, 1) << "not the stored movement left";
    EXPECT_GE(shown, 1);
    EXPECT_EQ(EditorUnitMovement(AddUnit("id=1 type=10 rifles=0/30")), 0) << "no current equipment";
    EXPECT_EQ(EditorUnitMovement(AddUnit("id=2 fortressguns=2")), 0) << "immobile";
}

TEST_F(ForceEditorPanelsTest, CapabilityLineTakesTheFirstThatApplies) {
    const uint32_t engineers = AddUnit("id=0 sappers=10");
    const EditorCapability line = UnitCapabilityLine(engineers);
    EXPECT_STREQ(line.label, "Engineering");
    EXPECT_EQ(line.kind, StrengthEngineering);
    EXPECT_GT(line.value, 0);
    const uint32_t police = AddUnit("id=1 police=10 sappers=10");
    EXPECT_STREQ(UnitCapabilityLine(police).label, "Traffic Control");
    EXPECT_STREQ(UnitCapabilityLine(AddUnit("id=2 rifles=10")).label, "Recon");
}

TEST_F(ForceEditorPanelsTest, EquipmentRowsShowRealItemsOnly) {
    const uint32_t u = AddUnit("id=0 rifles=3 trucks=2");
    UnitTable[u].EQUIPMENT[3] = {2018, 1, 1};  // no item
    UnitTable[u].EQUIPMENT[4] = {KitTanks, 0, 0};
    int slots[UnitSlotCount];
    ASSERT_EQ(ListedEquipmentSlots(u, slots), 3);
    EXPECT_EQ(slots[0], 0);
    EXPECT_EQ(slots[1], 1);
    EXPECT_EQ(slots[2], 4);
}

TEST_F(ForceEditorPanelsTest, ListTopsKeepTheirBounds) {
    // The force panel opened near the force's end lists no unit of the other force.
    for (int force = 0; force < 2; ++force) {
        CurrentForce = force;
        CurrentUnit = static_cast<uint32_t>(force) * 2000 + 1995;
        ResetForceUnitList(20);
        EXPECT_EQ(ListTop, force * 2000 + 1980) << force;
        CurrentUnit = static_cast<uint32_t>(force) * 2000 + 3;
        ResetForceUnitList(20);
        EXPECT_EQ(ListTop, force * 2000);
    }
    CurrentForce = 0;
    for (int k = 0; k < 30; ++k) AddUnit("id=" + std::to_string(k) + " rifles=1");
    ListTop = 0;
    EXPECT_TRUE(ScrollForceUnitList(20, 20));
    EXPECT_EQ(ListTop, 10) << "the last unit at the bottom row";
    EXPECT_FALSE(ScrollForceUnitList(1, 20));
    EXPECT_TRUE(ScrollForceUnitList(-50, 20));
    EXPECT_EQ(ListTop, 0);

    // A table whose every record is named scrolls to 2011 - rows and jumps to 2018 - rows at most.
    for (int id = KitItemCount; id < EquipmentCount; ++id) EquipmentTable[id].NAME = EquipmentTable[KitRifles].NAME;
    ListTop = 1980;
    ScrollSystemsList(100, 20);
    EXPECT_EQ(ListTop, 1991);
    ScrollSystemsList(-3000, 20);
    EXPECT_EQ(ListTop, 0);
    // A category jump never shows an id past 2017.
    JumpToSystemCategory(2010, 20);
    EXPECT_EQ(ListTop, 1998);
    JumpToSystemCategory(7, 20);
    EXPECT_EQ(ListTop, 7);
    InstallKitEquipment();
    EXPECT_EQ(EquipmentListEnd(), static_cast<int32_t>(KitItemCount));
    // The kit's table ends at its last item: the list goes no further, whatever asks it to.
    ListTop = 0;
    ScrollSystemsList(100, 5);
    EXPECT_EQ(ListTop, KitItemCount - 5);
    JumpToSystemCategory(2010, 5);
    EXPECT_EQ(ListTop, KitItemCount - 5);
    ListTop = 2000;  // the force panel's number for the second force
    ScrollSystemsList(-1, 5);
    EXPECT_EQ(ListTop, KitItemCount - 5) << "one step up brings the list back to the table's records";
    ResetSystemsList();
    EXPECT_EQ(ListTop, 0);

    EquipmentListTop = 0;
    ScrollEditorEquipmentList(13);
    EXPECT_EQ(EquipmentListTop, 11);
    EXPECT_FALSE(ScrollEditorEquipmentList(1));
    FormationListTop = 10;
    ScrollFormationMemberList(16);
    EXPECT_EQ(FormationListTop, 16);
}

TEST_F(ForceEditorPanelsTest, PickersChangeTheUnitAndOnlyTheFreeRecords) {
    const uint32_t current = AddUnit("id=0 rifles=1 type=10 size=2");
    const uint32_t other = AddUnit("id=1 rifles=1 type=10 size=2");
    const uint32_t eliminated = AddUnit("id=2 rifles=0/0 status=18 size=2");
    const uint32_t enemy = 2500;
    UnitTable[current].IconWord = 3 * 128 + 10;
    UnitTable[1999].IconWord = 3 * 128 + 20;
    CurrentUnit = current;
    const UnitRecord otherBefore = UnitTable[other], eliminatedBefore = UnitTable[eliminated];
    const UnitRecord enemyBefore = UnitTable[enemy];

    ApplyUnitSize(7);
    ApplyUnitIcon(44);
    ApplyUnitColour(61);
    EXPECT_EQ(UnitTable[current].SIZE, 7u);
    EXPECT_EQ(UnitTable[current].IconWord, 61u * 128 + 44);
    EXPECT_EQ(UnitTable[1999].SIZE, 7u);
    EXPECT_EQ(UnitTable[1999].IconWord, 61u * 128 + 44);
    EXPECT_EQ(UnitTable[500].IconWord, 61u * 128 + 44);
    EXPECT_EQ(0, std::memcmp(&otherBefore, &UnitTable[other], sizeof otherBefore));
    EXPECT_EQ(0, std::memcmp(&eliminatedBefore, &UnitTable[eliminated], sizeof eliminatedBefore));
    EXPECT_EQ(0, std::memcmp(&enemyBefore, &UnitTable[enemy], sizeof enemyBefore));
    EXPECT_EQ(UndoSnapshotValid, 1);

    // A choice out of range, or a colour picker closed with Enter or Escape, changes nothing.
    const UnitRecord kept = UnitTable[current];
    ApplyUnitSize(9);
    ApplyUnitIcon(128);
    ApplyUnitColour(110);
    ApplyUnitColour(-1);
    SetUnitColours();  // no colour scripted: closed
    EXPECT_EQ(0, std::memcmp(&kept, &UnitTable[current], sizeof kept));
    EXPECT_EQ(Headless().colourPickers, std::vector<std::string>{"Set Unit Colors"});
    Headless().colourAnswers.push_back(9);
    SetUnitColours();
    EXPECT_EQ(UnitTable[current].IconWord, 9u * 128 + 44);

    CurrentForce = 1;
    ApplyForceFlag(117);
    EXPECT_EQ(ForceRecords[1].flagIndex, 117u);
    ApplyForceFlag(118);
    EXPECT_EQ(ForceRecords[1].flagIndex, 117u);
}

TEST_F(ForceEditorPanelsTest, CategoryHeadersForTheJump) {
    uint32_t ids[EquipmentCount];
    const int n = SystemCategoryIds(ids, EquipmentCount);
    ASSERT_GE(n, 1);
    EXPECT_EQ(ids[0], static_cast<uint32_t>(KitCategory));
    for (int i = 0; i < n; ++i) EXPECT_TRUE(EquipmentFlags1(ids[i]) & EqCategory);
    EXPECT_EQ(SystemCategoryIds(ids, 0), 0);
}

// The systems rows offer the table's records only: a record a database leaves out between two
// of its entries, and the blank ones past its last, show nothing and take no click.
TEST_F(ForceEditorPanelsTest, SystemsRowsOfferOnlyTheTablesRecords) {
    EquipmentTable[KitMortars].NAME = 0;  // an entry the database skipped
    ListTop = 0;
    const int32_t kitEnd = static_cast<int32_t>(KitItemCount);
    for (int32_t row = 0; row < kitEnd + 4; ++row) {
        const bool named = row < kitEnd && row != static_cast<int32_t>(KitMortars);
        EXPECT_EQ(SystemsListItem(row), named ? static_cast<uint32_t>(row) : NoEquipment) << row;
    }
    EXPECT_TRUE(IsDefinedItem(KitRifles));
    EXPECT_FALSE(IsDefinedItem(KitMortars));
    EXPECT_FALSE(IsDefinedItem(KitCategory)) << "a category row is named but no item";
    EXPECT_TRUE(IsNamedEquipment(KitCategory));
    EXPECT_FALSE(IsDefinedItem(KitItemCount));
    EXPECT_FALSE(IsDefinedItem(NoEquipment));
    ListTop = 2000;  // what the force panel leaves for the second force
    EXPECT_EQ(SystemsListItem(0), NoEquipment);
}

}  // namespace
