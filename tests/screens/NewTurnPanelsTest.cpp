// The new-turn panels drawn from the engine's data: the supply step, the replacements step and
// the air phase open their panel, write their lines and step their strips, and the report
// screens place them. Positions worked out by hand from the 632 x 434 panel at (0, 0).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "engine/combat/AirMissions.h"
#include "engine/turn/Replacements.h"
#include "engine/turn/Supply.h"
#include "screens/ReportScreens.h"
#include "state/Calendar.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioValues.h"
#include "tests/kit/ScreenKit.h"

namespace {

class NewTurnPanelsTest : public ScreenTest<CReportScreens, CReportServices> {};

using Args = std::vector<int32_t>;

TEST_F(NewTurnPanelsTest, TheSupplyPanelPlacesEachForceAndItsStrip) {
    LoadMapArt({"....", "...."});
    CheckSupplies();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "PREPARING NEW TURN");
    EXPECT_EQ(panels[0].args, (Args{632, 434, 0, 1}));  // the screen under it saved

    // The two lines centred on x 316, at 60 and 82.
    const auto lines = toolkit_.Named("DrawCentredText");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].text, "Checking supplies: Blue Force");
    EXPECT_EQ(lines[0].args, (Args{316, 60, FontMedium}));
    EXPECT_EQ(lines[1].text, "Checking supplies: Red Force");
    EXPECT_EQ(lines[1].args, (Args{316, 82, FontMedium}));

    // Eleven cells a force, 13 pixels apart from x 20, 16 pixels under the force's line.
    const auto cells = toolkit_.Named("PresentRect");
    ASSERT_EQ(cells.size(), 22u);
    EXPECT_EQ(cells[0].args, (Args{20, 76, 13, 13}));
    EXPECT_EQ(cells[10].args, (Args{150, 76, 13, 13}));
    EXPECT_EQ(cells[11].args, (Args{20, 98, 13, 13}));
    EXPECT_EQ(cells[21].args, (Args{150, 98, 13, 13}));
    const auto fills = toolkit_.Named("FillSolidRect");
    ASSERT_EQ(fills.size(), 22u);
    EXPECT_EQ(fills[1].args[0], 33);
    EXPECT_EQ(fills[1].args[2], 12);  // a one-pixel gap between the cells

    // The force's line comes before its strip, force 0's strip before force 1's line.
    std::vector<std::string> order;
    for (const gfx::ToolkitCall& c : toolkit_.calls)
        if (c.name == "DrawCentredText" || (c.name == "PresentRect" && c.args[0] == 20)) order.push_back(c.name);
    EXPECT_EQ(order, (std::vector<std::string>{"DrawCentredText", "PresentRect", "DrawCentredText", "PresentRect"}));
}

TEST_F(NewTurnPanelsTest, TheReplacementsPanelFillsTwelveCellsAForce) {
    LoadMapArt({"...."});
    ClearReplacementPool();
    Calendar.currentTurn = 2;
    ProcessTurnReplacements();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "REPLACEMENTS");
    const auto lines = toolkit_.Named("DrawCentredText");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[1].text, "Checking replacements: Red Force");
    EXPECT_EQ(lines[1].args, (Args{316, 82, FontMedium}));
    const auto cells = toolkit_.Named("PresentRect");
    ASSERT_EQ(cells.size(), 24u);
    EXPECT_EQ(cells[11].args, (Args{163, 76, 13, 13}));
    EXPECT_EQ(cells[23].args, (Args{163, 98, 13, 13}));
}

// The air phase: no copy of the screen under its panel, its heading 20 pixels above the middle
// (217) and the forces on it and 20 below, the panel shown with each line; no strip.
TEST_F(NewTurnPanelsTest, TheAirPhasePanelCentresItsThreeLines) {
    LoadMapArt({"....", "...."});
    PrepareAirMissions();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].args, (Args{632, 434, 0, 0}));
    const auto lines = toolkit_.Named("DrawCentredText");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Checking air missions:");
    EXPECT_EQ(lines[0].args, (Args{316, 197, FontMedium}));
    EXPECT_EQ(lines[1].text, "Blue Force");
    EXPECT_EQ(lines[1].args, (Args{316, 217, FontMedium}));
    EXPECT_EQ(lines[2].args, (Args{316, 237, FontMedium}));
    for (const gfx::ToolkitCall& c : toolkit_.Named("PresentRect")) EXPECT_EQ(c.args, (Args{0, 0, 632, 434}));
    EXPECT_EQ(toolkit_.Count("PresentRect"), 3);
    EXPECT_EQ(toolkit_.Count("FillSolidRect"), 0);
}

// Progress with no panel of its own open (the supply flood under the standard rules, after the
// air phase's panel) draws nothing; nor does a step past the strip or a force that is not one.
TEST_F(NewTurnPanelsTest, StepsWithoutTheirPanelDrawNothing) {
    provider_->ShowNewTurnProgress(0, 0);
    provider_->OpenNewTurnPanel(NewTurnPanel::AirMissions, "PREPARING NEW TURN");
    provider_->ShowNewTurnProgress(0, 0);
    provider_->OpenNewTurnPanel(NewTurnPanel::Supply, "PREPARING NEW TURN");
    provider_->ShowNewTurnProgress(2, 0);
    provider_->ShowNewTurnProgress(0, 12);
    provider_->ShowNewTurnProgress(1, -1);
    provider_->ShowNewTurnPanelLine(5, "no such line");
    EXPECT_EQ(toolkit_.Count("PresentRect"), 0);
    EXPECT_EQ(toolkit_.Count("DrawCentredText"), 0);
}

}  // namespace
