// Selections from the report screens: the row click's result, the unit a row makes current and
// what the former current unit does then, the reselection after a report, the formation steps and
// paging, a divided unit's row, and the unit report's button row and eighth button.
#include "engine/actions/ReportSelection.h"

#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/Ownership.h"
#include "state/UnitStacks.h"
#include "state/ScenarioValues.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ReportSelectionTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
};

TEST_F(ReportSelectionTest, ARightClickOpensTheReportUnlessTheStandardRulesAreOn) {
    EXPECT_EQ(ListRowClickResult(false), ReportResultCentreMap);
    EXPECT_EQ(ListRowClickResult(true), ReportResultUnitReport);
    StandardRules = 1;
    EXPECT_EQ(ListRowClickResult(true), ReportResultCentreMap);
    EXPECT_EQ(ListRowClickResult(false), ReportResultCentreMap);
}

TEST_F(ReportSelectionTest, PickingARowSettlesTheFormerCurrentUnit) {
    const uint32_t guerrilla = AddUnit("force=1 type=111 size=2 at=1,1 rifles=10 formation=0");
    const uint32_t other = AddUnit("force=1 type=10 size=3 at=3,1 rifles=30 formation=0");
    SetHexOwner(1, 1, 0);
    CurrentUnit = guerrilla;
    PickReportListUnit(other);
    EXPECT_EQ(CurrentUnit, other);
    EXPECT_EQ(HexOwner(1, 1), 1);  // the guerrilla's force took its hex
    ASSERT_FALSE(Headless().redrawnHexes.empty());

    // Picking the current unit again settles nothing; a unit without items is not picked.
    SetHexOwner(3, 1, 0);
    PickReportListUnit(other);
    EXPECT_EQ(HexOwner(3, 1), 0);
    const uint32_t empty = AddUnit("force=1 type=10 size=3 at=2,2 rifles=0 formation=0");
    PickReportListUnit(empty);
    EXPECT_EQ(CurrentUnit, other);
}

TEST_F(ReportSelectionTest, ReselectionOnlyWhenTheCurrentUnitChanged) {
    const uint32_t a = AddUnit("type=10 size=3 at=1,1 rifles=30 formation=3");
    const uint32_t b = AddUnit("type=10 size=3 at=3,1 rifles=30 formation=5");
    CurrentUnit = a;
    SelectedFormation = 3;
    ReselectAfterReport(a, 7);
    EXPECT_EQ(SelectedFormation, 3u);  // unchanged: nothing selected again
    CurrentUnit = b;
    ReselectAfterReport(a, 3);
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(SelectedFormation, 3u);  // the formation of entry, not b's
}

TEST_F(ReportSelectionTest, ActingOnTheResult) {
    const uint32_t u = AddUnit("type=10 size=3 at=2,1 rifles=30 formation=0");
    CurrentUnit = u;
    ActOnReportResult(ReportResultUnitReport);
    ASSERT_EQ(Headless().unitReports.size(), 1u);
    EXPECT_EQ(Headless().unitReports[0], u);
    ActOnReportResult(ReportResultCentreMap);
    EXPECT_EQ(Headless().calls["CenterAndRedraw"], 1);
    ActOnReportResult(ReportResultNone);
    ActOnReportResult(ReportResultSwitchSides);
    EXPECT_EQ(Headless().unitReports.size(), 1u);
    EXPECT_EQ(Headless().calls["CenterAndRedraw"], 1);
    // A unit off the map has no hex to centre on.
    CurrentUnit = AddUnit("type=10 size=3 rifles=30 formation=1");
    ActOnReportResult(ReportResultCentreMap);
    EXPECT_EQ(Headless().calls["CenterAndRedraw"], 1);
}

TEST_F(ReportSelectionTest, FormationStepsAndPaging) {
    AddUnit("type=10 size=3 at=1,1 rifles=30 formation=2");
    AddUnit("type=10 size=3 at=2,1 rifles=30 formation=5");
    AddUnit("type=10 size=3 rifles=30 formation=4");  // off the map: skipped in the game
    SelectedFormation = 2;
    FormationReportRequest = 400;
    EXPECT_TRUE(StepFormation(0, +1));
    EXPECT_EQ(FormationReportRequest, 5u);
    EXPECT_TRUE(StepFormation(0, -1));  // wraps round the force
    EXPECT_EQ(FormationReportRequest, 5u);
    AppMode = ModeScenarioEditor;
    EXPECT_TRUE(StepFormation(0, +1));
    EXPECT_EQ(FormationReportRequest, 4u);

    // A force with one formation has nowhere to step.
    SelectedFormation = 0;
    FormationReportRequest = 400;
    EXPECT_FALSE(StepFormation(1, +1));
    EXPECT_EQ(FormationReportRequest, 400u);

    const struct {
        int count, buttons;
        int32_t limit;
    } pages[] = {{0, 3, 0}, {16, 3, 0}, {17, 5, 1}, {32, 5, 16}};
    for (const auto& p : pages) {
        EXPECT_EQ(FormationReportButtonCount(p.count), p.buttons) << p.count;
        EXPECT_EQ(FormationListScrollLimit(p.count), p.limit) << p.count;
    }
}

TEST_F(ReportSelectionTest, ADividedUnitsRowIsCutAtFiftyTwoCharacters) {
    const uint32_t parent = AddUnit("type=10 size=6 at=2,1 rifles=0 name=Rifles formation=0");
    UnitTable[parent].STATUS = StatusDivided;
    for (int i = 0; i < 3; ++i) {
        const uint32_t s = AddUnit("type=10 size=4 at=2,1 rifles=10 name=Sub_Unit_With_A_Long_Name formation=0");
        UnitTable[s].PARENT = parent;
    }
    const std::string row = DividedUnitRowText(parent).c_str();
    EXPECT_EQ(row.size(), 52u);
    EXPECT_EQ(row.substr(0, 8), "Divided-");
    EXPECT_EQ(row.substr(49), "...");
}

TEST_F(ReportSelectionTest, TheUnitReportsButtonRow) {
    const uint32_t small = AddUnit("type=10 size=0 at=1,1 rifles=2 formation=0");
    const uint32_t brigade = AddUnit("type=10 size=5 at=3,1 rifles=9 formation=0");
    EXPECT_EQ(UnitReportButtonCount(small), 7);
    EXPECT_STREQ(UnitReportEighthButtonAction(small), "");
    EXPECT_EQ(PressUnitReportEighthButton(small), 0);
    EXPECT_EQ(UnitReportButtonCount(brigade), 8);
    EXPECT_STREQ(UnitReportEighthButtonAction(brigade), "Click here to divide the unit.");

    // The game divides (asking how many) and shows the report again for the first sub-unit.
    Headless().messageBoxAnswers = {3};  // "3"
    UnitReportResult = 0;
    EXPECT_EQ(PressUnitReportEighthButton(brigade), 2);
    EXPECT_NE(CurrentUnit, brigade);
    EXPECT_EQ(UnitTable[CurrentUnit].PARENT, brigade);
    EXPECT_EQ(UnitReportResult, 2);
    EXPECT_EQ(Headless().posted.back(), MainWindowRequest::UnitChanged);
    EXPECT_STREQ(UnitReportEighthButtonAction(CurrentUnit), "Click here to recombine the unit.");

    // The editors have the veteran switch on every unit.
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(UnitReportButtonCount(small), 8);
    EXPECT_EQ(PressUnitReportEighthButton(small), 1);
    EXPECT_TRUE(UnitTable[small].CHARACTERISTICS & CharVeteran);
    EXPECT_EQ(PressUnitReportEighthButton(small), 1);
    EXPECT_FALSE(UnitTable[small].CHARACTERISTICS & CharVeteran);
    EXPECT_STREQ(UnitReportEighthButtonDescription(), "This is the veteran / untried status button.");
}

TEST_F(ReportSelectionTest, EquipmentRowsOpenSheetsOnlyForRealItems) {
    const uint32_t u = AddUnit("type=10 size=3 at=1,1 rifles=30 trucks=4");
    UnitTable[u].EQUIPMENT[2].ItemId = KitCategory;
    UnitEquipmentScroll = 0;
    EXPECT_EQ(UnitEquipmentRowItem(u, 0), static_cast<uint32_t>(KitRifles));
    EXPECT_EQ(UnitEquipmentRowItem(u, 1), static_cast<uint32_t>(KitTrucks));
    EXPECT_EQ(UnitEquipmentRowItem(u, 2), static_cast<uint32_t>(EquipmentCount));  // a category row
    EXPECT_EQ(UnitEquipmentRowItem(u, 13), static_cast<uint32_t>(EquipmentCount));
    UnitEquipmentScroll = 1;
    EXPECT_EQ(UnitEquipmentRowItem(u, 0), static_cast<uint32_t>(KitTrucks));
    UnitEquipmentScroll = 10;
    EXPECT_EQ(UnitEquipmentRowItem(u, 14), static_cast<uint32_t>(EquipmentCount));  // past slot 23
    EXPECT_EQ(UnitEquipmentRowItem(NoUnit, 0), static_cast<uint32_t>(EquipmentCount));
}

}  // namespace
