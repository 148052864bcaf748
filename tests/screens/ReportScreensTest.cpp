// The report screens run offscreen: their loops fed by messages posted before they open, their
// drawing recorded by the toolkit, the window's pieces (pressed cells, beeps, cursors) by a
// recording frame host. The panel of 612 x 412 lands at (10, 11) of the 632 x 434 window; every
// position below is worked out by hand from that origin.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/CombatInventory.h"
#include "engine/moves/CombatPlanning.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/SheetLayout.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "screens/AirBriefing.h"
#include "screens/CombatReports.h"
#include "screens/ReportFrame.h"
#include "screens/ReportScreens.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/ReportScreenKit.h"

namespace {

using Args = std::vector<int32_t>;
using platform::PostMessage;

class ReportScreensTest : public ReportScreenTest {
protected:
    static std::string Shown(int row) { return Headless().helpLineShown[row]; }
    std::vector<std::string> TextButtons() const {
        std::vector<std::string> labels;
        for (const auto& c : toolkit_.Named("DrawTextButton")) labels.push_back(c.text);
        return labels;
    }
};

// A units list of the force on the map, 20 to a formation from formation 0.
void AddListedUnits(int n) {
    for (int i = 0; i < n; ++i)
        AddUnit("force=0 type=10 formation=" + std::to_string(i / 20) + " at=" + std::to_string(i % 20) + "," +
                std::to_string(i / 20) +
                " rifles=5 name=U" + std::to_string(i));
}

// The frame: a pending end message of an earlier screen is dropped (the miss after it still
// beeps), a miss beeps once, Escape ends the screen with result 0 (nothing more opens), and the
// close puts the screen's copy back at the panel origin.
TEST_F(ReportScreensTest, TheFrameDropsStaleEndsBeepsOnMissesAndClosesOnEscape) {
    LoadMapArt({"....................", "....................", "...................."});
    AddListedUnits(3);
    CurrentUnit = 0;
    PostMessage(platform::WM_USER, 0, 0);  // left from an earlier screen
    Click(3, 3);                           // outside every control
    Char(27);
    ReportServices().OpenAllUnitsReport();
    EXPECT_EQ(host_.beeps, 1);
    const auto opened = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args, (Args{612, 412, 1, 1}));
    const auto saved = toolkit_.Named("SaveScreen");
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_EQ(saved[0].args[1], 10);
    EXPECT_EQ(saved[0].args[2], 11);
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
    EXPECT_EQ(ScreenPanelActive(), 0);
    EXPECT_EQ(toolkit_.Count("LabelWithHelp"), 1);  // no unit report opened after it
    EXPECT_EQ(CurrentUnit, 0u);
}

// Enter ends every screen with result 0 too; hover help writes the action row first, only when
// it changed, and sets the hand over an active control.
TEST_F(ReportScreensTest, EnterClosesAndHoverWritesOnlyChanges) {
    LoadMapArt({"....................", "...................."});
    AddListedUnits(3);
    CurrentUnit = 0;
    // The exit button of the order of battle: 3 buttons from 10 + (612 - 111) / 2 = 260, y 355.
    Move(260 + 74 + 5, 360);
    Move(260 + 74 + 6, 361);  // the same button: nothing written again
    Move(3, 3);
    Char(13);
    ReportServices().OpenAllUnitsReport();
    const std::vector<std::string>& lines = Headless().helpLines;
    ASSERT_GE(lines.size(), 4u);
    int exitWrites = 0;
    for (const std::string& l : lines) exitWrites += l == "Click here to exit order of battle briefing.";
    EXPECT_EQ(exitWrites, 1);
    EXPECT_EQ(Shown(HelpLineLower), "");  // the pointer left the button
    std::vector<std::string> cursors;
    for (const std::string& c : host_.calls)
        if (c == "hand" || c == "default") cursors.push_back(c);
    EXPECT_EQ(cursors, (std::vector<std::string>{"hand", "default"}));
    EXPECT_EQ(toolkit_.Count("LabelWithHelp"), 1);
}

// The unit report in the game: a unit that can neither divide nor recombine has 7 buttons centred
// on the panel (10 + (612 - 7 x 37) / 2 = 186), at y 11 + 344; in the editors 8 from 168 with the
// veteran button last.
TEST_F(ReportScreensTest, TheUnitReportCentresSevenOrEightButtons) {
    LoadMapArt({".....", "....."});
    const uint32_t u = AddUnit("force=0 type=10 formation=0 at=1,1 rifles=5");
    OpenUnitReport(u);
    auto buttons = toolkit_.Named("DrawButton");
    ASSERT_EQ(buttons.size(), 7u);
    const int32_t images[7] = {91, 90, 95, 10, 11, 0, 85};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(buttons[i].args, (Args{186 + 37 * i, 355, images[i], 1, 0})) << i;

    toolkit_.calls.clear();
    AppMode = ModeScenarioEditor;
    OpenUnitReport(u);
    buttons = toolkit_.Named("DrawButton");
    ASSERT_EQ(buttons.size(), 8u);
    EXPECT_EQ(buttons[0].args[0], 168);
    EXPECT_EQ(buttons[7].args, (Args{168 + 37 * 7, 355, 15, 1, 0}));
}

// One click on the deployment box (10 + 10, 11 + 355) cancels an attack order: Mobile, GOINGTOX
// 999, the box drawn again with the new status and the summary lines in the small font.
TEST_F(ReportScreensTest, TheDeploymentBoxCancelsAnAttackInOneClick) {
    LoadMapArt({".....", "....."});
    const uint32_t u = AddUnit("force=0 type=10 formation=0 at=1,1 status=10 rifles=5");
    UnitTable[u].GOINGTOX = 2;
    UnitTable[u].GOINGTOY = 1;
    Click(20 + 5, 366 + 5);
    OpenUnitReport(u);
    EXPECT_EQ(UnitTable[u].STATUS, 8u);
    EXPECT_EQ(UnitTable[u].GOINGTOX, 999);
    EXPECT_EQ(host_.beeps, 0);
    const auto boxes = toolkit_.Named("DrawTextButton");
    ASSERT_GE(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].args, (Args{20, 366, 0}));
    EXPECT_EQ(boxes[0].text, "Attack:2,1");
    bool redrawn = false;
    for (const auto& b : boxes) redrawn = redrawn || (b.args == Args{20, 366, 0} && b.text == "Mobile");
    EXPECT_TRUE(redrawn);
    bool smallSummary = false;
    // The first summary line in its box: the cleared area's first 10 rows below their blank top row,
    // 12 in from each side.
    for (const auto& t : toolkit_.Named("DrawTextInBox"))
        smallSummary = smallSummary || (t.args[0] == 10 + 12 && t.args[1] == 11 + 20 + 1 && t.args[2] == 612 - 24 &&
                                        t.args[3] == 9 && t.args[4] == FontSmall);
    EXPECT_TRUE(smallSummary);
}

// A unit on a train (STATUS 21) without the free-disembark mark is offered "Disembark" only.
TEST_F(ReportScreensTest, AnEmbarkedUnitIsOfferedOnlyDisembark) {
    LoadMapArt({"..#..", "..#.."});
    const uint32_t u = AddUnit("force=0 type=10 formation=0 at=2,1 status=21 rifles=5");
    OpenUnitReport(u);
    int disembark = 0, boards = 0;
    for (const auto& b : toolkit_.Named("DrawTextButton")) {
        if (b.text == "Disembark") {
            ++disembark;
            EXPECT_EQ(b.args[0], 10 + 391);
        }
        boards += b.text.rfind("Board", 0) == 0;
    }
    EXPECT_EQ(disembark, 1);
    EXPECT_EQ(boards, 0);
    bool title = false;
    for (const auto& t : toolkit_.Named("DrawCentredText")) title = title || t.text == "Rail Transport";
    EXPECT_TRUE(title);
}

// The unit report answers each control where it drew it: a first opening records where the
// emphasis box, the "Disembark" option, the first equipment row and the seven buttons are drawn; a
// hover inside each (5 pixels in) then writes that control's help.
TEST_F(ReportScreensTest, TheUnitReportHelpsWhereItDrawsEachControl) {
    LoadMapArt({"..#..", "..#.."});
    const uint32_t u = AddUnit("force=0 type=10 formation=0 at=2,1 status=21 rifles=5");
    CurrentUnit = u;
    Char(platform::VK_ESCAPE);
    OpenUnitReport(u);
    const auto texts = toolkit_.Named("DrawTextButton");
    const auto buttons = toolkit_.Named("DrawButton");
    ASSERT_EQ(buttons.size(), 7u);
    ScreenPoint disembark{-1, -1}, row{-1, -1};
    for (const auto& t : texts)
        if (t.text == "Disembark") disembark = {t.args[0], t.args[1]};
    for (const auto& icon : toolkit_.Named("DrawTransparent"))
        if (icon.args[0] == static_cast<int32_t>(gfx::SheetEquipment)) row = {icon.args[3] - 4, icon.args[4] - 3};
    ASSERT_GE(texts.size(), 3u);
    ASSERT_GE(disembark.x, 0);
    ASSERT_GE(row.x, 0);
    struct Case {
        const char* control;
        ScreenPoint at;
        std::string help;  // one of the two rows written
    };
    const Case cases[] = {
        {"emphasis box", {texts[1].args[0], texts[1].args[1]}, "Click here to set unit orders emphasis."},
        {"disembark", disembark, "Click here to disembark."},
        {"equipment row", row, "Click here for weapon system information."},
        {"previous unit", {buttons[0].args[0], buttons[0].args[1]}, "Click here to examine the previous unit."},
        {"next unit", {buttons[1].args[0], buttons[1].args[1]}, "Click here to examine the next unit."},
        {"next in group", {buttons[2].args[0], buttons[2].args[1]}, "This is the next in group button."},
        {"scroll up", {buttons[3].args[0], buttons[3].args[1]}, "There is no more equipment above."},
        {"scroll down", {buttons[4].args[0], buttons[4].args[1]}, "There is no more equipment below."},
        {"exit", {buttons[5].args[0], buttons[5].args[1]}, "Click here to exit the unit report."},
        {"formation", {buttons[6].args[0], buttons[6].args[1]}, "Click here to display current formation."},
    };
    for (const Case& c : cases) {
        Headless().helpLines.clear();
        Move(c.at.x + 5, c.at.y + 5);
        Char(platform::VK_ESCAPE);
        OpenUnitReport(u);
        const std::vector<std::string>& lines = Headless().helpLines;
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.help), lines.end()) << c.control;
    }
}

// The air briefing's and a weapon-system sheet's exit buttons answer where they are drawn: a first
// opening records where the button is drawn; with the mouse 5 pixels inside it the cursor turns to
// the hand, and a click there presses that very button, which closes the panel (an Escape follows,
// to close it should the click miss).
TEST_F(ReportScreensTest, TheAirBriefingAndTheWeaponSheetCloseWhereTheyDrawTheirExit) {
    LoadMapArt({"....", "...."});
    AddUnit("force=0 type=10 formation=0 at=1,1 rifles=5");
    struct Case {
        const char* what;
        std::function<void()> open;
    };
    const Case cases[] = {
        {"air briefing", [] { AirDialog().Show(); }},
        {"weapon sheet", [this] { provider_->RunWeaponSystemInfo(KitRifles); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        toolkit_.calls.clear();
        Char(platform::VK_ESCAPE);
        c.open();
        const auto buttons = toolkit_.Named("DrawButton");
        ASSERT_FALSE(buttons.empty());
        EXPECT_EQ(buttons[0].args[2], sheet::ButtonDone);
        const ScreenPoint exit{buttons[0].args[0], buttons[0].args[1]};

        platform::ResetMessageQueue();
        host_.calls.clear();
        Move(exit.x + 5, exit.y + 5);
        Click(exit.x + 5, exit.y + 5);
        Char(platform::VK_ESCAPE);
        c.open();
        const auto has = [this](const std::string& call) {
            return std::find(host_.calls.begin(), host_.calls.end(), call) != host_.calls.end();
        };
        EXPECT_TRUE(has("hand")) << "no hand over the exit";
        EXPECT_TRUE(has("pressed " + std::to_string(exit.x) + "," + std::to_string(exit.y)))
            << "the click missed the exit as drawn " << testing::PrintToString(host_.calls);
        platform::ResetMessageQueue();
    }
}

// Stepping to the next unit shows the report again for it without moving the mouse.
TEST_F(ReportScreensTest, TheNextUnitReopensWithoutMovingTheCursor) {
    LoadMapArt({".....", "....."});
    const uint32_t a = AddUnit("force=0 type=10 formation=0 at=1,1 rifles=5");
    const uint32_t b = AddUnit("force=0 type=10 formation=0 at=3,1 rifles=5");
    CurrentUnit = a;
    Click(186 + 37 + 5, 355 + 5);  // button 1: the next unit
    OpenUnitReport(a);
    EXPECT_EQ(CurrentUnit, b);
    const auto opened = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0].args[2], 1);
    EXPECT_EQ(opened[1].args[2], 0);
}

// The formation report: 16 units give a panel of 140 + 16 x 17 and 3 buttons (from
// 10 + (612 - 111) / 2 + 4 = 264 at y 11 + 412 - 69); 17 units the same height and 5 buttons.
TEST_F(ReportScreensTest, TheFormationReportHasThreeOrFiveButtons) {
    LoadMapArt({"....................", "...................."});
    struct Case {
        int units;
        size_t buttons;
        int32_t firstX;
    } cases[] = {{16, 3, 264}, {17, 5, 10 + (612 - 185) / 2 + 4}};
    for (const Case& c : cases) {
        ResetGameState();
        LoadMapArt({"....................", "...................."});
        AddListedUnits(c.units);
        toolkit_.calls.clear();
        RunFormationReport(0, 0);
        const auto opened = toolkit_.Named("LabelWithHelp");
        ASSERT_EQ(opened.size(), 1u);
        EXPECT_EQ(opened[0].args[1], 140 + 17 * 16) << c.units;
        const auto buttons = toolkit_.Named("DrawButton");
        ASSERT_EQ(buttons.size(), c.buttons) << c.units;
        EXPECT_EQ(buttons[0].args[0], c.firstX) << c.units;
        EXPECT_EQ(buttons[0].args[1], 11 + 412 - 69) << c.units;
    }
}

// The order of battle: a right click on the down arrow moves a page of 17 rows at once; the row
// at the list's top (y 11 + 38) is then the 18th unit.
TEST_F(ReportScreensTest, ARightClickOnTheArrowPagesTheOrderOfBattle) {
    LoadMapArt({"....................", "....................", "...................."});
    AddListedUnits(40);
    CurrentUnit = 0;
    RightClick(260 + 37 + 5, 355 + 5);
    ReportServices().OpenAllUnitsReport();
    const auto buttons = toolkit_.Named("DrawTextButton");
    ASSERT_GE(buttons.size(), 34u);
    EXPECT_EQ(buttons[17].text, "U17");
    EXPECT_EQ(buttons[17].args, (Args{18, 49, 0}));
    // The arrow's pressed and then its hover cell on the window.
    std::vector<std::string> cells;
    for (const std::string& c : host_.calls)
        if (c.rfind("pressed", 0) == 0 || c.rfind("hover", 0) == 0) cells.push_back(c);
    EXPECT_EQ(cells, (std::vector<std::string>{"pressed 297,355", "hover 297,355"}));
}

// A count of units in theater as long as a translation makes it: its box grows toward the panel's
// inner frame (6 in from the panel's edge, a frame strip wide) and stops short of it, and the text
// is fitted to the box.
TEST_F(ReportScreensTest, TheOrderOfBattlesCountStopsShortOfThePanelsFrame) {
    const TranslatedTexts longer{{TextId::UnitsAreInTheater, "units are in theater, a sentence long as a translation makes it"}};
    LoadMapArt({"....................", "....................", "...................."});
    AddListedUnits(10);
    CurrentUnit = 0;
    ReportServices().OpenAllUnitsReport();
    const auto count = std::find_if(toolkit_.inks.begin(), toolkit_.inks.end(),
                                    [](const gfx::DrawnInk& i) { return i.text.rfind("10 units", 0) == 0; });
    ASSERT_NE(count, toolkit_.inks.end());
    // The recorder's panel is the panel's inside, 4 in from its edge; the text's box is the frame's.
    const int32_t panelRight = count->panel.x + count->panel.width + 4;
    const int32_t frameRight = count->box.x + count->box.width + 4;
    EXPECT_LE(frameRight, panelRight - 6 - sheet::FrameStrip);
    EXPECT_GT(frameRight, panelRight - 6 - sheet::FrameStrip - 8) << "the box grew with its text";
    EXPECT_LE(count->ink.x + count->ink.width, count->box.x + count->box.width);
}

// The wheel moves the list one row per notch.
TEST_F(ReportScreensTest, TheWheelScrollsTheOrderOfBattleARowANotch) {
    LoadMapArt({"....................", "....................", "...................."});
    AddListedUnits(40);
    CurrentUnit = 0;
    PostMessage(gfx::screen::MessageWheelStepDown, 0, 0);
    PostMessage(gfx::screen::MessageWheelStepDown, 0, 0);
    PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);
    ReportServices().OpenAllUnitsReport();
    std::vector<std::string> tops;
    for (const auto& b : toolkit_.Named("DrawTextButton"))
        if (b.args[1] == 49) tops.push_back(b.text);
    EXPECT_EQ(tops, (std::vector<std::string>{"U0", "U1", "U2", "U1"}));
}

// Replacement priorities in the editors: six clicks on a priority (list x 18 + 272, row y 49)
// bring it back to "Normal"; a priority of 9 read from a file shows "?" and a click gives 0.
TEST_F(ReportScreensTest, SixPriorityClicksReturnToNormalAndNineReadsAsQuestionMark) {
    AppMode = ModeScenarioEditor;
    const uint32_t u = AddUnit("force=0 type=10 rifles=5");
    for (int i = 0; i < 6; ++i) Click(290 + 5, 49 + 5);
    ReportServices().OpenReplacementPriorities();
    EXPECT_EQ(UnitTable[u].REPLACEMENTPRIORITY, 0u);
    std::vector<std::string> priorities;
    for (const auto& b : toolkit_.Named("DrawTextButton"))
        if (b.args[0] == 290) priorities.push_back(b.text);
    EXPECT_EQ(priorities, (std::vector<std::string>{"Normal", "High", "Very High", "None", "Very Low", "Low", "Normal"}));

    toolkit_.calls.clear();
    UnitTable[u].REPLACEMENTPRIORITY = 9;
    Click(290 + 5, 49 + 5);
    ReportServices().OpenReplacementPriorities();
    priorities.clear();
    for (const auto& b : toolkit_.Named("DrawTextButton"))
        if (b.args[0] == 290) priorities.push_back(b.text);
    EXPECT_EQ(priorities, (std::vector<std::string>{"?", "Normal"}));
    EXPECT_EQ(UnitTable[u].REPLACEMENTPRIORITY, 0u);
}

// The combat report: 16 lines or fewer give 3 buttons; 30 lines 5 buttons and the report opens
// on its last 16 (line 14 at the top, y 11 + 27); a right click on the up arrow (button 3 at
// 10 + (612 - 185) / 2 + 111 = 334) moves a page back to line 0.
TEST_F(ReportScreensTest, TheCombatReportOpensOnItsLastPageAndPages) {
    ClearCombatReport();
    for (int i = 0; i < 5; ++i) AddCombatReportLine(("line " + std::to_string(i)).c_str(), 0);
    ShowNewsReport(3, 3, "Battle");
    EXPECT_EQ(toolkit_.Named("DrawButton").size(), 3u);
    EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].text, "Full Report - Battle");

    toolkit_.calls.clear();
    ClearCombatReport();
    for (int i = 0; i < 30; ++i) AddCombatReportLine(("line " + std::to_string(i)).c_str(), i == 14);
    RightClick(334 + 5, 355 + 5);
    ShowNewsReport(3, 3, "Battle");
    EXPECT_EQ(toolkit_.Named("DrawButton").size(), 5u);
    std::vector<std::string> tops;
    for (const auto& t : toolkit_.Named("DrawCentredTextInStyle"))
        if (t.args[1] == 38) tops.push_back(t.text + (t.args[3] == 2 ? " (marked)" : ""));
    EXPECT_EQ(tops, (std::vector<std::string>{"line 14 (marked)", "line 0"}));
}

// A line of 74 characters of one and two bytes (111 bytes) is drawn as it was stored: the screen
// counts characters, never cutting one in half.
TEST_F(ReportScreensTest, ACombatReportLineOfAccentsIsDrawnWhole) {
    ClearCombatReport();
    std::string line;
    for (int i = 0; i < 37; ++i) line += "l\xC3\xB3";
    AddCombatReportLine(line.c_str(), 0);
    ASSERT_STREQ(CombatReportList[0].text, line.c_str());
    ShowNewsReport(3, 3, "Battle");
    std::vector<std::string> drawn;
    for (const auto& t : toolkit_.Named("DrawCentredTextInStyle")) drawn.push_back(t.text);
    EXPECT_EQ(drawn, std::vector<std::string>{line});
}

// A line longer than the list keeps (74 characters, the rest cut to "...") is drawn whole where the
// page has a row to spare: split on two rows of 19 pixels where the wider is narrowest (at 8 pixels
// a character, 74 fit the 596 of the text area), the lines after it one row lower; the spare rows go to the long lines
// from the top, and on a full page each long line shows as the list keeps it. Rows from y 11 + 27.
TEST_F(ReportScreensTest, ACombatReportLineTooLongForItsRowTakesTwoWhereThePageHasRoom) {
    const std::string longLine = "Blue Force approximate equipment and personnel losses in the assault on the ridge at 12,7 - 47%";
    // The list's cut keeps the figures whole, cutting the words between them.
    const std::string kept = "Blue Force approximate equipment and personnel losses in th... 12,7... 47%";
    const std::string secondLong = "Red Force approximate equipment and personnel losses in the defence of the crossing at 3,3 - 12%";
    const std::string secondKept = "Red Force approximate equipment and personnel losses in the... 3,3... 12%";
    struct Case {
        const char* name;
        int before, after;      // short lines around the long ones
        bool second;            // a second long line follows the first
        std::vector<std::string> rows;  // the rows drawn from the first long line on, top to bottom
        size_t marked;                  // how many of them (the first long line's) are highlighted
    };
    const std::vector<Case> cases = {
        {"a short report", 2, 2, false,
         {"Blue Force approximate equipment and personnel", "losses in the assault on the ridge at 12,7 - 47%", "after 0",
          "after 1"},
         2},
        {"one row to spare, two long lines", 12, 1, true,
         {"Blue Force approximate equipment and personnel", "losses in the assault on the ridge at 12,7 - 47%",
          secondKept, "after 0"},
         2},
        {"a full page", 14, 1, false, {kept, "after 0"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearCombatReport();
        for (int i = 0; i < c.before; ++i) AddCombatReportLine(("before " + std::to_string(i)).c_str(), 0);
        AddCombatReportLine(longLine.c_str(), 1);
        if (c.second) AddCombatReportLine(secondLong.c_str(), 0);
        for (int i = 0; i < c.after; ++i) AddCombatReportLine(("after " + std::to_string(i)).c_str(), 0);
        ASSERT_EQ(std::string(CombatReportList[c.before].text), kept);
        if (c.second) {
            ASSERT_EQ(std::string(CombatReportList[c.before + 1].text), secondKept);
        }
        toolkit_.calls.clear();
        Char(27);
        ShowNewsReport(3, 3, "Battle");
        std::vector<std::tuple<int32_t, std::string, int32_t>> drawn;  // y, text and style
        for (const gfx::ToolkitCall& t : toolkit_.calls) {
            if (t.name == "DrawCentredTextInStyle") drawn.emplace_back(t.args[1], t.text, t.args[3]);
            // A box's line stands 2 above the text's place (the rows of ink over it).
            if (t.name == "DrawTextInBox" && t.args[3] == 19) drawn.emplace_back(t.args[1] + 2, t.text, t.args[5]);
        }
        std::sort(drawn.begin(), drawn.end());
        ASSERT_EQ(drawn.size(), c.before + c.rows.size());
        for (size_t r = 0; r < drawn.size(); ++r) {
            EXPECT_EQ(std::get<0>(drawn[r]), 38 + 19 * static_cast<int32_t>(r)) << "row " << r;
            const size_t fromLong = r - static_cast<size_t>(c.before);
            if (r >= static_cast<size_t>(c.before)) {
                EXPECT_EQ(std::get<1>(drawn[r]), c.rows[fromLong]) << "row " << r;
            }
            EXPECT_EQ(std::get<2>(drawn[r]), r >= static_cast<size_t>(c.before) && fromLong < c.marked ? 2 : 0) << "row " << r;
        }
        EXPECT_LE(drawn.size(), 16u);
    }
}

// A force that had nothing in the battle: an empty loss list, and neither scroll arrow offers to
// scroll (its row of help stays empty, the cursor the default one).
TEST_F(ReportScreensTest, AnEmptyLossListOffersNoScrolling) {
    ResetBattleLossCounts();
    // Buttons from 10 + (612 - 185) / 2 = 223: the down arrow at 260.
    Move(260 + 5, 355 + 5);
    RunLossReportScreen(1, 3, 3, "Battle");
    EXPECT_EQ(Shown(HelpLineUpper), "This is the equipment list down scroll button.");
    EXPECT_EQ(Shown(HelpLineLower), "");
    // The header's headings alone: each where its characters fall at 8 pixels a character (the
    // list from 10 + 8), the replacements' centred over its column at 18 + 480, fitted to 216.
    const auto headings = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(headings.size(), 3u);
    EXPECT_EQ(headings[0].text, "Equipment");
    EXPECT_EQ(headings[0].args[0], 18 + 8 * 9);
    EXPECT_EQ(headings[1].text, "Engaged Disabled");
    EXPECT_EQ(headings[1].args[0], 18 + 8 * 30);
    EXPECT_EQ(headings[2].text, "Replacements");
    EXPECT_EQ(headings[2].args[0] + headings[2].args[2] / 2, 18 + 480);
    EXPECT_EQ(headings[2].args[6], static_cast<int32_t>(gfx::TextAlign::CentreOnLine));

    // A translated header whose last heading falls at character 54 (18 + 432): it is centred over
    // its column as before, and the heading before it stops 2 short of its box (18 + 480 - 108).
    char* header = TextTable[TextId::EquipmentEngagedDisabledReplacements];
    const std::string kept = header;
    std::snprintf(header, TextSlotBytes, "%-9s%-21s%-24s%s", "", "Equipment~~", "Engaged~~ Disabled~~~~", "Replacements~~~");
    toolkit_.calls.clear();
    RunLossReportScreen(1, 3, 3, "Battle");
    std::snprintf(header, TextSlotBytes, "%s", kept.c_str());
    const auto translated = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(translated.size(), 3u);
    EXPECT_EQ(translated[1].args[0] + translated[1].args[2], 18 + 480 - 108 - 2);
    EXPECT_EQ(translated[2].args[0], 18 + 480 - 108);
    EXPECT_EQ(translated[2].args[2], 216);
}

// The planning panel's rectangles for a target at (2, 2): the time area at (10 + 332, 11 + 20)
// of 160 x 45, the support area at (10 + 496, 11 + 20) of 100 x 310, the north pane at
// (10 + 172, 11 + 20); over the time area the help tells what the boxes mean.
TEST_F(ReportScreensTest, ThePlanningPanelLaysOutItsPanes) {
    LoadMapArt({".....", ".....", ".....", ".....", "....."});
    const uint32_t attacker = AddUnit("force=0 type=10 formation=0 at=2,1 rifles=20");
    AddUnit("force=1 type=10 at=2,2 rifles=5");
    Move(342 + 20, 31 + 20);
    RunCombatPlanning(attacker, 2, 2, 1);
    bool time = false, support = false, north = false;
    for (const auto& b : toolkit_.Named("DrawFramedBox")) {
        time = time || b.args == Args{342, 31, 160, 45, 1};
        support = support || b.args == Args{506, 31, 100, 310, 1};
        north = north || b.args == Args{182, 31, 160, 110, 1};
    }
    EXPECT_TRUE(time);
    EXPECT_TRUE(support);
    EXPECT_TRUE(north);
    // Written while the pointer was there (the close clears the action row).
    const std::vector<std::string>& lines = Headless().helpLines;
    bool meaning = false, share = false;
    for (const std::string& l : lines) {
        meaning = meaning || l == "Time expenditure is based on originally expended movement.";
        share = share || l.rfind("At least ", 0) == 0;
    }
    EXPECT_TRUE(meaning);
    EXPECT_TRUE(share);
    EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].text, "Plans for attack on location 2,2");
}

// The group composition of an own stack of two: the panel of 208 x 227 lands at (212, 103), the
// pane at (212 + 24, 103 + 58 - 16) = (236, 145); the counters stand 48 pixels apart from
// (244, 152), each own one with its cooperation marker at (+33, +2). A left click on the second
// makes it the current unit.
TEST_F(ReportScreensTest, TheGroupCompositionShowsTheStackAndSelectsAUnit) {
    LoadMapArt({".....", "....."});
    const uint32_t a = AddUnit("force=0 type=10 formation=0 at=1,1 rifles=5");
    const uint32_t b = AddUnit("force=0 type=10 formation=0 at=1,1 rifles=5");
    CurrentUnit = b;
    Click(244 + 48 + 5, 152 + 5);
    RunGroupComposition(1, 1);
    const std::vector<HeadlessCounter>& drawn = Headless().countersDrawn;
    ASSERT_GE(drawn.size(), 2u);
    EXPECT_EQ(drawn[0].at.x, 244);
    EXPECT_EQ(drawn[0].at.y, 152);
    EXPECT_EQ(drawn[1].at.x, 244 + 48);
    int markers = 0;
    for (const auto& m : toolkit_.Named("DrawMaskedSprite"))
        markers += m.args[0] == 14 && m.args[1] == 24 && m.args[3] == 152 + 2;
    EXPECT_GE(markers, 2);
    EXPECT_EQ(CurrentUnit, drawn[1].unit == static_cast<int32_t>(a) ? a : b);
    EXPECT_EQ(host_.beeps, 0);
    // The exit button stands above the two help rows.
    const auto buttons = toolkit_.Named("DrawButton");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].args[0], 212 + (208 - 25) / 2);
    EXPECT_EQ(buttons[0].args[1], 103 + 227 - 37 - 27);
}

// The formation report takes no wheel: the notches are dropped, never handed to the main window
// (which would zoom the map under the panel). Formation 400 (none selected) shows an empty report.
TEST_F(ReportScreensTest, TheFormationReportDropsTheWheelAndShowsNoFormationEmpty) {
    LoadMapArt({"....................", "...................."});
    AddListedUnits(3);
    static int dispatched = 0;
    dispatched = 0;
    platform::SetWindowProcedure([](uint32_t message, platform::WParam, platform::LParam) -> platform::LResult {
        if (message == gfx::screen::MessageWheelStepUp || message == gfx::screen::MessageWheelStepDown) ++dispatched;
        return 0;
    });
    PostMessage(gfx::screen::MessageWheelStepDown, 0, 0);
    PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);
    RunFormationReport(0, 0);
    EXPECT_EQ(dispatched, 0);

    toolkit_.calls.clear();
    RunFormationReport(0, 400);
    platform::SetWindowProcedure(nullptr);
    const auto opened = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0].args[1], 140);  // no rows
    EXPECT_EQ(toolkit_.Count("DrawTextButton"), 0);
}

// The air unit report's third button switches the air staff assistant on and off again.
TEST_F(ReportScreensTest, TheAirStaffButtonTogglesTheAssistant) {
    GameOptionFlags[OptionAirStaffAssistant] = 0;
    // Four buttons from 10 + (612 - 148) / 2 = 242 at y 11 + 412 - 68: the third at 316.
    Click(316 + 5, 355 + 5);
    ReportServices().OpenAirUnitReport();
    EXPECT_NE(GameOptionFlags[OptionAirStaffAssistant], 0u);
    Click(316 + 5, 355 + 5);
    ReportServices().OpenAirUnitReport();
    EXPECT_EQ(GameOptionFlags[OptionAirStaffAssistant], 0u);
    EXPECT_EQ(host_.beeps, 0);
}

// The editors' order of battle of a full force of 2,000 units: its last page starts at row 1,983,
// however often the down arrow pages on (four buttons from 10 + (612 - 148) / 2 = 242; the names
// fitted to their column 18 + 2 from 49 + 4 less their ink's 2 rows above).
TEST_F(ReportScreensTest, TheLastPageOfTwoThousandUnitsStartsAt1983) {
    AppMode = ModeScenarioEditor;
    for (int i = 0; i < 2000; ++i) AddUnit("force=0 type=10 rifles=1 name=U" + std::to_string(i));
    for (int i = 0; i < 120; ++i) RightClick(242 + 37 + 5, 355 + 5);
    ReportServices().OpenAllUnitsReport();
    std::string top;
    for (const auto& t : toolkit_.Named("DrawTextInBox"))
        if (t.args[0] == 20 && t.args[1] == 51) top = t.text;
    EXPECT_EQ(top, "U1983");
}

// A unit that could fire at the target but may not support the attack stands in the support list
// crossed out: two red 2-pixel lines over its 31 x 31 cell (support icon 0 at (10 + 496 + 4,
// 11 + 40)), from (+1, +1) to (+30, +30) and from (+1, +32) to (+30, -1).
TEST_F(ReportScreensTest, ACandidateThatMayNotSupportIsCrossedOut) {
    LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
    const uint32_t attacker = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=20");
    AddUnit("force=1 type=10 at=3,3 rifles=5");
    AddUnit("force=0 type=16 formation=0 at=3,5 mortars=10 status=8");  // guns on the move
    RunCombatPlanning(attacker, 3, 3, 1);
    ASSERT_GE(CombatPlanState.SupportCount, 1) << "no candidate";
    ASSERT_LT(CombatPlanState.SupportList[0], 0) << "the candidate may support";
    const auto lines = toolkit_.Named("DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    const int32_t x = 510, y = 51;
    EXPECT_EQ(lines[0].args, (Args{x + 1, y + 1, x + 30, y + 30, 2, 0xFF0000}));
    EXPECT_EQ(lines[1].args, (Args{x + 1, y + 32, x + 30, y - 1, 2, 0xFF0000}));
}

// The help rules apply in their order, later ones over earlier ones: the target pane (57 x 50 in
// the large flat view, at (10 + 16 + (480 - 57) / 2, 11 + 13 + (330 - 50) / 2) = (237, 164)) has a
// 40-pixel margin reaching up to y 124, where the north pane's third icon row stands (icon 6 at
// (182 + 8, 31 + 7 + 66) = (190, 104)); over that icon the unit's line wins over the location line.
// The location lines describe their hexes.
TEST_F(ReportScreensTest, ANeighbourIconInTheTargetsMarginNamesTheUnit) {
    ZoomMode = 0;
    LoadMapArt({".......", ".......", ".......", "...h...", ".......", "......."});
    GameOptionFlags[OptionFogOfWar] = 0;
    uint32_t units[7];
    for (uint32_t& u : units) u = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=5 name=North");
    AddUnit("force=1 type=10 at=3,3 rifles=5");
    Move(200, 130);  // icon 6, the north pane and the margin: the unit
    Move(260, 130);  // the north pane and the margin: the north hex
    Move(300, 150);  // the margin alone: the target hex
    RunCombatPlanning(units[0], 3, 3, 1);
    const std::vector<std::string>& lines = Headless().helpLines;
    int unitLine = -1, northLine = -1, targetLine = -1;
    for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
        if (lines[i].find("North") != std::string::npos && unitLine < 0) unitLine = i;
        if (lines[i].rfind("Location 3,2", 0) == 0) northLine = i;
        if (lines[i].rfind("Location 3,3", 0) == 0) targetLine = i;
    }
    ASSERT_GE(unitLine, 0);
    ASSERT_GE(northLine, 0);
    ASSERT_GE(targetLine, 0);
    EXPECT_LT(unitLine, northLine);
    EXPECT_LT(northLine, targetLine);
    // Both location lines go on to describe their hex: the target stands on hills.
    EXPECT_EQ(lines[static_cast<size_t>(northLine)], "Location 3,2: .");
    EXPECT_EQ(lines[static_cast<size_t>(targetLine)], "Location 3,3: hills,entrenchment:15%.");
}

// The planning dialog takes the right button. The target (3, 3) has its north pane at (182, 31),
// whose first icon stands at (190, 38). A right click on an own unit there asks the move and attack
// menu instead of committing the unit at once: the uncommitted unit's menu commits it with the
// loss tolerance chosen (command 20: the unit alone, limiting its losses), the committed unit's
// menu releases it (command 1: the unit alone).
TEST_F(ReportScreensTest, ARightClickOnAUnitInThePlanningDialogAsksTheMoveAndAttackMenu) {
    LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
    const uint32_t attacker = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=20 left=20 full=20");
    AddUnit("force=1 type=10 at=3,3 rifles=60");  // too strong to be overrun
    // Both sides see the whole map: the target is known, so the unit may attack it.
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) Hex(x, y).SideBits |= 0x0F;
    Headless().menuAnswers = {20, 1};
    RightClick(190 + 5, 38 + 5);
    RightClick(190 + 5, 38 + 5);
    Char(27);
    RunCombatPlanning(attacker, 3, 3, 1);
    ASSERT_EQ(Headless().menusOffered.size(), 2u) << "each right click asks the menu";
    EXPECT_EQ(UnitTable[attacker].STATUS, StatusMobile) << "released by the second menu";
    EXPECT_EQ(UnitTable[attacker].GOINGTOX, 999);
    EXPECT_EQ(host_.beeps, 0);

    // The first menu alone: committed, with the tolerance only the menu gives.
    Headless().menusOffered.clear();
    Headless().menuAnswers = {20};
    RightClick(190 + 5, 38 + 5);
    Char(27);
    RunCombatPlanning(attacker, 3, 3, 1);
    ASSERT_EQ(Headless().menusOffered.size(), 1u);
    EXPECT_EQ(UnitTable[attacker].STATUS, StatusAttack);
    EXPECT_EQ(UnitTable[attacker].GOINGTOX, 3);
    EXPECT_EQ(UnitTable[attacker].GOINGTOY, 3);
    EXPECT_EQ(UnitTable[attacker].EMPHASIS, 1u);
}

// The exit button of the planning dialog (the fourth of the row from 242 at y 355) closes with the
// left button and steps to the next attack with the right one, as Enter does. A second attack is
// planned on (5, 3): stepping opens the dialog again there.
TEST_F(ReportScreensTest, TheRightButtonOnThePlanningExitStepsToTheNextAttack) {
    LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
    const uint32_t first = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=20 left=20 full=20");
    const uint32_t second = AddUnit("force=0 type=10 formation=0 at=5,2 rifles=20 left=20 full=20");
    // Defenders too strong to be overrun: each attack opens its dialog.
    AddUnit("force=1 type=10 at=3,3 rifles=60");
    AddUnit("force=1 type=10 at=5,3 rifles=60");
    AssignUnitToAttack(first, 3, 3, 10);
    AssignUnitToAttack(second, 5, 3, 10);
    struct Row {
        const char* what;
        std::function<void()> post;
        bool pressesExit;
        std::vector<std::string> titles;
    };
    const std::string here = "Plans for attack on location 3,3", next = "Plans for attack on location 5,3";
    const Row rows[] = {
        {"a left click on the exit", [] { Click(353 + 5, 355 + 5); }, true, {here}},
        {"a right click on the exit", [] { RightClick(353 + 5, 355 + 5); }, true, {here, next}},
        {"Enter", [] { Char(13); }, false, {here, next}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        platform::ResetMessageQueue();
        toolkit_.calls.clear();
        host_.calls.clear();
        r.post();  // the dialog opened next ends with the messages
        RunCombatPlanning(first, 3, 3, 1);
        std::vector<std::string> titles;
        for (const auto& opened : toolkit_.Named("LabelWithHelp")) titles.push_back(opened.text);
        EXPECT_EQ(titles, r.titles);
        EXPECT_EQ(host_.Starting("pressed"),
                  r.pressesExit ? std::vector<std::string>{"pressed 353,355"} : std::vector<std::string>{});
        EXPECT_EQ(host_.beeps, 0);
        EXPECT_EQ(UnitTable[first].STATUS, StatusAttack) << "the commitments stay";
        EXPECT_EQ(UnitTable[second].STATUS, StatusAttack);
    }
}

// Which screens take the right button, as each one's loop says: a right press that hits nothing
// beeps on a screen that takes the button (as a left one would) and is dropped silently on one that
// does not. (3, 3) lies on no control of any of them.
TEST_F(ReportScreensTest, EachScreenTakesTheRightButtonWhereItsLoopDoes) {
    LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
    const uint32_t attacker = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=20 left=20 full=20");
    AddUnit("force=1 type=10 at=3,3 rifles=60");
    CurrentUnit = attacker;
    struct Row {
        const char* screen;
        bool takesRight;
        std::function<void()> open;
    };
    const Row rows[] = {
        {"the combat planning dialog", true, [&] { RunCombatPlanning(attacker, 3, 3, 1); }},
        {"the group composition", true, [] { RunGroupComposition(3, 2); }},
        {"the formation report", true, [] { RunFormationReport(0, 0); }},
        {"the order of battle", true, [] { ReportServices().OpenAllUnitsReport(); }},
        {"the air unit report", true, [] { ReportServices().OpenAirUnitReport(); }},
        {"the replacement priorities", true, [] { ReportServices().OpenReplacementPriorities(); }},
        {"the combat report", true, [] { RunCombatReportScreen(3, 3, "Battle"); }},
        {"the loss report", true, [] { RunLossReportScreen(1, 3, 3, "Battle"); }},
        {"the inventory", true, [] { ReportServices().OpenInventoryScreen(); }},
        {"the theater options", true, [] { ReportServices().OpenTheaterOptions(); }},
        {"the reinforcements report", true, [] { ReportServices().OpenRecentReinforcements(); }},
        {"the news summary", true, [] { ReportServices().OpenNewsSummary(); }},
        {"the expected reinforcements", true, [] { ReportServices().OpenExpectedReinforcements(); }},
        {"the unit report", false, [&] { OpenUnitReport(attacker); }},
        {"the situation briefing", false, [] { ReportServices().OpenSituationBriefing(); }},
        {"the weather briefing", false, [] { ReportServices().OpenWeatherBriefing(); }},
        {"the air briefing", false, [] { ReportServices().OpenAirBriefing(); }},
        {"the set environment screen", false, [] { ReportServices().OpenSetEnvironment(); }},
        {"the scenario briefing", false, [] { ReportServices().OpenScenarioBriefing("T"); }},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.screen);
        platform::ResetMessageQueue();
        host_.beeps = 0;
        RightClick(3, 3);
        Char(27);
        r.open();
        EXPECT_EQ(host_.beeps, r.takesRight ? 1 : 0);
        EXPECT_EQ(ScreenPanelActive(), 0) << "closed by the Escape";
    }
}

// Space hides the cursor and gives the panel's copy up while the map is peeked at; whatever ends
// the screen before the key comes up (the window's menu, its end, a size change), the panel is
// put back first, the cursor shown again (the main window takes no keys while it is hidden) and
// the panel flag cleared by the close.
TEST_F(ReportScreensTest, AScreenEndedWhileThePlayerPeeksShowsTheCursorAgain) {
    LoadMapArt({".......", ".......", ".......", ".......", ".......", "......."});
    const uint32_t attacker = AddUnit("force=0 type=10 formation=0 at=3,2 rifles=20");
    AddUnit("force=1 type=10 at=3,3 rifles=5");
    const uint32_t endings[] = {platform::WM_COMMAND, platform::WM_DESTROY, platform::WM_SIZE};
    for (const uint32_t ending : endings) {
        SCOPED_TRACE(ending);
        const size_t callsBefore = host_.calls.size();
        const int opensBefore = toolkit_.Count("LabelWithHelp");
        PostMessage(platform::WM_KEYDOWN, platform::VK_SPACE, 0);
        PostMessage(ending, 0, 0);
        RunCombatPlanning(attacker, 3, 3, 1);
        std::vector<std::string> shows;
        for (size_t i = callsBefore; i < host_.calls.size(); ++i)
            if (host_.calls[i] == "hide" || host_.calls[i] == "show") shows.push_back(host_.calls[i]);
        EXPECT_EQ(shows, (std::vector<std::string>{"hide", "show"}));
        EXPECT_EQ(toolkit_.Count("LabelWithHelp") - opensBefore, 2);  // opened, and put back after the peek
        EXPECT_EQ(ScreenPanelActive(), 0);
        platform::ResetMessageQueue();
    }
}

}  // namespace
