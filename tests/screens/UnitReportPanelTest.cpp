// The unit report panel's pieces drawn by the report screens: the list after a scroll, the
// emphasis button after a click, and the restore of the screen under the panel. The panel stands
// at (100, 50); positions worked out by hand from its origin.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "screens/EnvironmentScreen.h"
#include "screens/ReportScreens.h"
#include "screens/UnitReportPanel.h"
#include "state/EquipmentTable.h"
#include "services/headless/Headless.h"
#include "state/ScenarioValues.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitTable.h"
#include "tests/kit/ScreenKit.h"

namespace {

class UnitReportPanelTest : public ScreenTest<CReportScreens, CReportServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        UnitReportX0 = 100;
        UnitReportY0 = 50;
        UnitReportSavedScreen = 0;
    }
};

using Args = std::vector<int32_t>;

// Fifteen rifle slots: the list scrolls at most 2 rows; a scroll of 14 shows slots 2..14 in rows
// 0..12, 19 pixels apart from (112, 110), the area cleared first and the window shown after.
TEST_F(UnitReportPanelTest, AScrollRedrawsTheListFromTheNewOffset) {
    std::string items;
    for (int i = 0; i < 15; ++i) items += " rifles=" + std::to_string(i + 1) + "/20";
    CurrentUnit = AddUnit("type=10" + items);
    UnitEquipmentScroll = 0;
    ASSERT_TRUE(ScrollUnitEquipmentList(14));
    EXPECT_EQ(UnitEquipmentScroll, 2);
    const auto cleared = toolkit_.Named("ClearRectToBackground");
    ASSERT_EQ(cleared.size(), 1u);
    EXPECT_EQ(cleared[0].args, (Args{112, 110, 330, 14 * 19}));
    // Each row: its icon at (+4, +3), its counts and name at (+60, +5), in a box from its ink's top.
    const auto rows = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0].args[0], 112 + 60);
    EXPECT_EQ(rows[0].args[1], 110 + 5 - gfx::TextInkAbove);
    EXPECT_EQ(rows[0].text.rfind("3/20 ", 0), 0u) << rows[0].text;  // slot 2
    EXPECT_EQ(rows[12].args[1], 110 + 12 * 19 + 5 - gfx::TextInkAbove);
    EXPECT_EQ(rows[12].text.rfind("15/20 ", 0), 0u) << rows[12].text;
    const auto icons = toolkit_.Named("DrawTransparent");
    ASSERT_EQ(icons.size(), 13u);
    EXPECT_EQ(icons[0].args[0], static_cast<int32_t>(gfx::SheetEquipment));
    EXPECT_EQ(icons[0].args[3], 112 + 4);
    EXPECT_EQ(icons[0].args[4], 110 + 3);
    EXPECT_EQ(toolkit_.Count("PresentAll"), 1);

    // Nothing moves, nothing is drawn.
    ASSERT_FALSE(ScrollUnitEquipmentList(1));
    EXPECT_EQ(toolkit_.Count("DrawTextInBox"), 13);
}

// Drawing the list holds a stale offset to the unit's list and skips slots without a real item.
TEST_F(UnitReportPanelTest, TheListHoldsTheOffsetAndSkipsEmptySlots) {
    const uint32_t u = AddUnit("type=10 rifles=4 trucks=2");
    UnitTable[u].EQUIPMENT[1].ItemId = EquipmentCount;  // no such item
    UnitEquipmentScroll = 7;
    DrawUnitEquipmentList(u, false);
    EXPECT_EQ(UnitEquipmentScroll, 0);
    EXPECT_EQ(toolkit_.Count("ClearRectToBackground"), 0);
    const auto rows = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].args[1], 110 + 5 - gfx::TextInkAbove);
}

// A click on the emphasis box: the box at (566, 405) cleared, the new label drawn, shown.
TEST_F(UnitReportPanelTest, TheEmphasisButtonShowsTheNewLabel) {
    const uint32_t u = AddUnit("type=10 rifles=3 emphasis=0");
    DrawLossEmphasisButton(u, 1);
    CycleLossEmphasis(u);
    const auto buttons = toolkit_.Named("DrawTextButton");
    ASSERT_EQ(buttons.size(), 2u);
    EXPECT_EQ(buttons[0].text, "Minimize Losses");
    EXPECT_EQ(buttons[0].args, (Args{566, 405, 1}));
    EXPECT_EQ(buttons[1].text, "Limit Losses");
    EXPECT_EQ(buttons[1].args, (Args{566, 405, 0}));
    EXPECT_EQ(toolkit_.Named("ClearRectToBackground")[0].args, (Args{566, 405, 136, 17}));
    EXPECT_EQ(toolkit_.Named("PresentRect")[0].args, (Args{566, 405, 136, 17}));
}

TEST_F(UnitReportPanelTest, ClosingPutsTheSavedScreenBack) {
    UnitReportSavedScreen = 9;
    RefreshScreenFromSave();
    const auto saved = toolkit_.Named("SaveScreen");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args, (Args{9, 100, 50}));
    EXPECT_EQ(UnitReportSavedScreen, 0);  // the copy is freed with it
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
    EXPECT_EQ(toolkit_.Count("PresentAll"), 1);

    RestoreEnvironmentScreen();
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 2);
    EXPECT_EQ(toolkit_.Count("PresentAll"), 2);
}

}  // namespace
