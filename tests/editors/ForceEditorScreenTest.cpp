// The force editor's screen drawn by the editors, against positions worked out by hand on the
// smallest screen (origin 0, 0): the box at (10, 11) 612 x 412; the left panel at (22, 33) and
// the unit data panel at (328, 33), each 282 x 360 (ending where the help lines' strip at the
// box's bottom begins, 393); 13 systems rows of 19 from y 61, 14 unit rows of 17 from y 63 (names
// at x 26, the second column at x 164), the buttons under a left panel at (38 + 37 i, 356); the
// unit panel's name at (336, 41), its seven buttons at (336 + 37 i, 69), its lines at (336, 101),
// (474, 101), (336, 115), (474, 115) and its equipment rows from (336, 133), 19 apart. Then the hover texts and cursors by point, clicks, held buttons and a picker's loop.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "editors/EditorScreens.h"
#include "editors/ForceEditorLayout.h"
#include "editors/ForceEditorScreen.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "platform/sdl/Messages.h"
#include "services/headless/Headless.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/ForceEditorPanels.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/editors/EditorScreenKit.h"

namespace {

using Args = std::vector<int32_t>;
namespace fe = forceeditor;

class ForceEditorScreenTest : public ScreenTest<CEditorScreens, CEditorServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        EnterForceEditorMode();
        // Force 0: three units of formation 0 ("1st Rifles"), one unassigned, one divided with
        // its part; records from 6 on are free.
        a_ = AddUnit("id=0 name=Alpha rifles=30 trucks=4 formation=0");
        b_ = AddUnit("id=1 name=Bravo rifles=20 formation=0");
        c_ = AddUnit("id=2 name=Charlie rifles=10 formation=0");
        loose_ = AddUnit("id=3 name=Loose rifles=5");
        std::snprintf(Formation(0, 0)->name, FormationNameBytes, "%s", "1st Rifles");
        CurrentUnit = a_;
        SelectedFormation = 0;
        gfx::screen::CursorPoint = ScreenPoint{9999, 9999};
    }
    void TearDown() override {
        fe::SetHoldSource(nullptr);
        ScreenTest::TearDown();
    }
    // The text buttons drawn with this text.
    std::vector<gfx::ToolkitCall> TextButtons(const std::string& text) const {
        std::vector<gfx::ToolkitCall> out;
        for (const auto& c : toolkit_.Named("DrawTextButton"))
            if (c.text == text) out.push_back(c);
        return out;
    }
    bool ButtonAt(int32_t x, int32_t y, int32_t image) const {
        for (const auto& c : toolkit_.Named("DrawButton"))
            if (c.args[0] == x && c.args[1] == y && c.args[2] == image) return true;
        return false;
    }
    static void At(int32_t x, int32_t y) { gfx::screen::CursorPoint = ScreenPoint{x, y}; }

    uint32_t a_ = 0, b_ = 0, c_ = 0, loose_ = 0;
};

TEST_F(ForceEditorScreenTest, LayoutWorkedOutByHand) {
    EXPECT_EQ(fe::Box().x, 10);
    EXPECT_EQ(fe::Box().y, 11);
    EXPECT_EQ(fe::LeftPanel().x, 22);
    EXPECT_EQ(fe::LeftPanel().y, 33);
    EXPECT_EQ(fe::LeftPanel().width, 282);  // 612 / 2 - 24
    EXPECT_EQ(fe::LeftPanel().height, 360);  // 412 - 52
    EXPECT_EQ(fe::UnitPanel().x, 328);
    // The help lines' strip starts a pixel above the upper line, 36 - 7 above the box's bottom.
    EXPECT_EQ(fe::LeftPanel().y + fe::LeftPanel().height, 11 + 412 - 36 + 7 - 1);
    EXPECT_EQ(fe::SystemsRows(), 13);  // (360 - 112) / 19
    EXPECT_EQ(fe::ForceRows(), 14);    // (360 - 112) / 17
    EXPECT_EQ(fe::PanelButton(5).x, 38 + 185);
    EXPECT_EQ(fe::PanelButton(5).y, 356);
    EXPECT_EQ(fe::FormationScroll(1).y - fe::FormationScroll(0).y, 251);
    EXPECT_EQ(fe::EquipmentCountButton(12).y, 133 + 12 * 19);
    EXPECT_EQ(fe::EquipmentCountButton(12).width, 55);
    // The last equipment row and the last member row stay inside their panels.
    EXPECT_LE(fe::EquipmentRow(12).y + 19, 33 + 360);
    EXPECT_LE(fe::MemberName(15).y + 17, fe::PanelButton(0).y);
    // Held buttons: 200 ms, then 5 ms sooner each step, never under 100.
    const int32_t delays[][2] = {{0, 200}, {1, 195}, {10, 150}, {20, 100}, {40, 100}};
    for (const auto& d : delays) EXPECT_EQ(fe::RepeatDelay(d[0]), d[1]) << d[0];
}

TEST_F(ForceEditorScreenTest, TitleForcePanelAndUnitDataPanel) {
    ForceEditorPanelKind = PanelForce;
    ListTop = 0;
    UnitTable[4] = UnitTable[c_];
    UnitTable[4].STATUS = StatusDivided;
    std::snprintf(UnitTable[4].NAME, UnitNameBytes, "%s", "Split");
    EditorServices().DrawForceEditorTitle();

    const auto boxes = toolkit_.Named("DrawFramedBox");
    ASSERT_GE(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].args, (Args{10, 11, 612, 412, 0}));
    EXPECT_EQ(boxes[1].args, (Args{22, 33, 282, 360, 1}));
    EXPECT_EQ(boxes[2].args, (Args{328, 33, 282, 360, 1}));
    // The title fitted inside the box's frame, above the panels.
    const auto title = toolkit_.Named("DrawTextInBox")[0];
    EXPECT_EQ(title.text, "FORCE EDITOR");
    EXPECT_EQ(title.args, (Args{18, 15, 596, 18, FontLarge, 0, static_cast<int32_t>(gfx::TextAlign::Centre)}));
    const ScreenRect helpArea = gfx::screen::GetPanelTextArea();
    EXPECT_EQ((Args{helpArea.x, helpArea.y, helpArea.width, helpArea.height}), (Args{10, 11, 612, 412}));

    // The force panel: the force's name at the top, one 17-pixel row per unit from ListTop, the
    // current unit pressed, the formation beside a listed unit, a blank button beside an
    // unassigned one, "Divided" beside a divided one; free records leave their rows empty.
    const auto alpha = TextButtons("Alpha");
    ASSERT_EQ(alpha.size(), 2u);  // the row and the unit data panel's name
    EXPECT_EQ(alpha[0].args, (Args{26, 63, 1}));
    EXPECT_EQ(alpha[1].args, (Args{336, 41, 0}));
    EXPECT_EQ(TextButtons("Bravo")[0].args, (Args{26, 80, 0}));
    const auto formation = TextButtons("1st Rifles");
    ASSERT_EQ(formation.size(), 3u);
    EXPECT_EQ(formation[0].args, (Args{164, 63, 0}));
    EXPECT_EQ(formation[2].args, (Args{164, 97, 0}));
    EXPECT_EQ(TextButtons("")[0].args, (Args{164, 114, 0}));  // Loose: no formation
    EXPECT_EQ(TextButtons("Divided")[0].args, (Args{164, 131, 3}));
    EXPECT_TRUE(TextButtons("Cadre").empty());
    int32_t rows = 0;
    for (const auto& c : toolkit_.Named("DrawTextButton"))
        if (c.args[0] == 26) ++rows;
    EXPECT_EQ(rows, 5);
    // The flag in place 0, then the six buttons 37 apart.
    EXPECT_EQ(toolkit_.Named("DrawForceFlag")[0].args[1], 38);
    EXPECT_TRUE(ButtonAt(38 + 37, 356, 10));
    EXPECT_TRUE(ButtonAt(38 + 6 * 37, 356, 0));

    // The unit data panel: seven buttons, the lines (each fitted to its column, 14 high, from its
    // ink's top) and the equipment rows with their counts.
    const int32_t images[7] = {91, 90, 10, 11, 144, 122, 125};
    for (int i = 0; i < 7; ++i) EXPECT_TRUE(ButtonAt(336 + 37 * i, 69, images[i])) << i;
    std::vector<std::string> lines;
    for (const auto& c : toolkit_.Named("DrawTextInBox"))
        if (c.args[0] >= 336)
            lines.push_back(c.text + "@" + std::to_string(c.args[0]) + "," + std::to_string(c.args[1]) + " " +
                            std::to_string(c.args[2]) + "x" + std::to_string(c.args[3]));
    ASSERT_GE(lines.size(), 4u);
    EXPECT_EQ(lines[0].substr(0, 7), "Attack:");
    EXPECT_NE(lines[0].find("@336,99 134x14"), std::string::npos);
    EXPECT_NE(lines[1].find("Defend: "), std::string::npos);
    EXPECT_NE(lines[1].find("@474,99 128x14"), std::string::npos);  // to 4 inside the frame
    EXPECT_NE(lines[2].find("Movement: "), std::string::npos);
    EXPECT_NE(lines[2].find("@336,113 134x14"), std::string::npos);
    EXPECT_NE(lines[3].find("@474,113 128x14"), std::string::npos);
    // A count inside its 55 x 19 button, 2 from each side, from where its text stood.
    int counts = 0;
    for (const auto& c : toolkit_.Named("DrawTextInBox"))
        if (c.args[0] == 336 + 2) {
            EXPECT_EQ(c.args, (Args{338, 133 + 19 * counts + 3, 51, 16, FontSmall, 0,
                                    static_cast<int32_t>(gfx::TextAlign::Centre)}));
            ++counts;
        }
    EXPECT_EQ(counts, 2);  // rifles and trucks
    EXPECT_EQ(Headless().calls["DrawUnitCounter"], 1);
}

// The systems panel: one equipment line per id from ListTop, 19 pixels apart from (30, 61),
// items as offers without counts; the list ends at the table's last record (the kit's), the
// blank records after it showing nothing.
TEST_F(ForceEditorScreenTest, SystemsPanelRows) {
    ForceEditorPanelKind = PanelSystems;
    ListTop = KitItemCount - 8;
    fe::RedrawForceEditorPanels();
    const auto& lines = Headless().equipmentLines;
    ASSERT_EQ(lines.size(), 8u);  // the kit's last eight items
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].x, 30);
        EXPECT_EQ(lines[i].y, 61 + 19 * static_cast<int32_t>(i));
        EXPECT_EQ(lines[i].item, KitItemCount - 8 + static_cast<int32_t>(i));
        EXPECT_EQ(lines[i].number, 9999);
    }
    EXPECT_EQ(toolkit_.Named("DrawTextInBox")[0].text, "Available Systems");
}

// The systems button of the force panel and of the formation panel, after the force panel was
// scrolled or switched to the second force (whose list starts at unit 2000): the list opens at
// the table's first record, and each of its rows clicked gives the unit an item the table
// defines, or nothing.
TEST_F(ForceEditorScreenTest, TheSystemsListOpensAtItsFirstRecordFromEveryPanel) {
    AddUnit("id=2000 name=Xray type=10 rifles=5 trucks=2 formation=0");
    struct Case {
        const char* how;
        bool switchForce;
        bool throughFormation;
    } cases[] = {
        {"force panel of the second force", true, false},
        {"force panel scrolled", false, false},
        {"formation panel of the second force", true, true},
        {"formation panel", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CurrentForce = 0;
        CurrentUnit = a_;
        SelectedFormation = 0;
        ForceEditorPanelKind = PanelForce;
        ListTop = 3;
        if (c.switchForce) {
            At(fe::PanelButton(5).x + 3, fe::PanelButton(5).y + 3);
            ASSERT_TRUE(EditorServices().ForceEditorClick(false));
            ASSERT_EQ(CurrentForce, 1);
        }
        if (c.throughFormation) {
            At(fe::PanelButton(4).x + 3, fe::PanelButton(4).y + 3);
            ASSERT_TRUE(EditorServices().ForceEditorClick(false));
            ASSERT_EQ(ForceEditorPanelKind, PanelFormation);
        }
        Headless().equipmentLines.clear();
        At(fe::PanelButton(3).x + 3, fe::PanelButton(3).y + 3);
        ASSERT_TRUE(EditorServices().ForceEditorClick(false));
        ASSERT_EQ(ForceEditorPanelKind, PanelSystems);
        EXPECT_EQ(ListTop, 0);
        const auto& lines = Headless().equipmentLines;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front().item, 0);
        for (const auto& line : lines) EXPECT_TRUE(IsNamedEquipment(static_cast<uint32_t>(line.item))) << line.item;
        // Every row offered, clicked: only items the table defines reach the unit.
        const uint32_t unit = CurrentUnit;
        for (int32_t row = 0; row < fe::SystemsRows(); ++row) {
            Headless().numberAnswers = {3};
            const ScreenRect r = fe::SystemsRow(row);
            At(r.x + 10, r.y + 3);
            EXPECT_TRUE(EditorServices().ForceEditorClick(false));
        }
        for (const EquipmentSlot& slot : UnitTable[unit].EQUIPMENT)
            EXPECT_FALSE(IsUsableItem(slot.ItemId) && !IsDefinedItem(slot.ItemId)) << slot.ItemId;
    }
}

TEST_F(ForceEditorScreenTest, ForcePanelNeverListsPastItsForce) {
    // Force 1 with its last unit at 3999: the list stops at 3999 (the reset puts the list at
    // 4000 - rows, never half a page further).
    CurrentForce = 1;
    UnitTable[3999] = UnitTable[a_];
    std::snprintf(UnitTable[3999].NAME, UnitNameBytes, "%s", "Last");
    UnitTable[3999].PARENT = 3999;
    CurrentUnit = 3999;
    ForceEditorPanelKind = PanelForce;
    fe::DrawFormationListPanel(true);
    EXPECT_EQ(ListTop, 4000 - fe::ForceRows());
    const auto last = TextButtons("Last");
    ASSERT_EQ(last.size(), 1u);
    EXPECT_EQ(last[0].args[1], 63 + 17 * 13);  // the last row
}

TEST_F(ForceEditorScreenTest, HoverTextsAndCursorsByPoint) {
    struct Case {
        int32_t kind;
        int32_t x, y;
        const char* hint;
        const char* info;  // null: not checked
        bool finger;
    } cases[] = {
        {1, 5, 5, "This area of the screen is not currently active.", "", false},
        {1, 15, 30, "This is the Force Editor panel.", "", false},
        {1, 400, 300, "This is the Force Editor panel.", "This is the unit control panel.", false},
        {1, 340, 44, "Left click to change name.", nullptr, true},
        {1, 336 + 37 + 3, 73, "Click here to go to next unit.", nullptr, true},
        {1, 336 + 4 * 37 + 3, 73, "Click here to set unit proficiency, readiness, or supply.",
         "Alpha - proficiency:50%, readiness:100%, supply:100%", true},
        {1, 340, 138, "Left click to change assigned number, right click for information.", nullptr, true},
        {1, 40, 363, "Click here to change the force flag.", nullptr, true},
        {1, 38 + 6 * 37 + 3, 360, "Click here to exit the force editor.", nullptr, true},
        {1, 30, 66, "Left click to select unit, right click to cut.", nullptr, true},
        {1, 170, 66, "Left click to unassign unit, right click to cut formation.", nullptr, true},
        {1, 170, 117, "Left click to assign unit.", nullptr, true},
        {1, 30, 300, "This is the Force Editor panel.", "This is the force control panel.", false},
        {0, 38 + 3, 360, "Left click to scroll to previous weapon. Right click for previous page.", nullptr, true},
        {0, 100, 330, "Click to select a system category.", "This is the weapon control panel.", true},
        {2, 30, 45, "Left click to change name.", "This is the formation control panel.", true},
        {2, 170, 45, "Left click to change formation support scope.", nullptr, true},
        {2, 30, 33 + 46 + 3, "Left click to select unit, right click for info.", nullptr, true},
        {2, 30, 33 + 46 + 17 * 5, "This is the Force Editor panel.", "This is the formation control panel.", false},
    };
    UnitTable[a_].PROFICIENCY = 50;
    UnitTable[a_].READINESS = 100;
    UnitTable[a_].SUPPLY = 100;
    ListTop = 0;
    for (const Case& c : cases) {
        ForceEditorPanelKind = c.kind;
        At(c.x, c.y);
        std::string hint, info;
        const bool finger = EditorServices().ForceEditorHoverHelp(hint, info);
        EXPECT_EQ(hint, c.hint) << c.x << "," << c.y;
        if (c.info) {
            EXPECT_EQ(info, c.info) << c.x << "," << c.y;
        }
        EXPECT_EQ(finger, c.finger) << c.x << "," << c.y;
    }
    // A unit waiting in the buffer turns the cut into a paste.
    ForceEditorPanelKind = PanelForce;
    UnitCopyBuffer = UnitTable[b_];
    UnitCopyBufferFull = 1;
    At(30, 66);
    std::string hint, info;
    EditorServices().ForceEditorHoverHelp(hint, info);
    EXPECT_EQ(hint, "Left click to select unit, right click to paste.");
    EXPECT_EQ(info, "Bravo");
}

TEST_F(ForceEditorScreenTest, ClicksRunTheRules) {
    ForceEditorPanelKind = PanelSystems;
    // Next unit.
    At(336 + 37 + 3, 73);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    EXPECT_EQ(CurrentUnit, b_);
    // The force panel from the systems panel, listed from the force's first number.
    ListTop = 77;
    At(38 + 2 * 37 + 3, 360);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    EXPECT_EQ(ForceEditorPanelKind, PanelForce);
    EXPECT_EQ(ListTop, 0);
    // A unit row selects it; a right click cuts it into the buffer.
    At(30, 63 + 2 * 17 + 3);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    EXPECT_EQ(CurrentUnit, c_);
    At(30, 63 + 3 * 17 + 3);
    EXPECT_TRUE(EditorServices().ForceEditorClick(true));
    EXPECT_EQ(UnitCopyBufferFull, 1);
    EXPECT_STREQ(UnitCopyBuffer.NAME, "Loose");
    // With the buffer full the right click pastes the cut unit back before the row's unit.
    At(30, 63 + 0 * 17 + 3);
    EXPECT_TRUE(EditorServices().ForceEditorClick(true));
    EXPECT_EQ(UnitCopyBufferFull, 0);
    EXPECT_STREQ(UnitTable[0].NAME, "Loose");
    EXPECT_EQ(CurrentUnit, 0u);
    // Beyond the panels nothing takes the click.
    At(5, 5);
    EXPECT_FALSE(EditorServices().ForceEditorClick(false));
    EXPECT_GE(Headless().calls["WaitMouseButtonsUp"], 2);
}

// The force panel's switch button, both ways, with the list scrolled before each switch: the list
// then starts at the new force's first unit, drawn in the panel's first row.
TEST_F(ForceEditorScreenTest, SwitchingForcesListsTheNewForceFromItsFirstUnit) {
    AddUnit("id=2000 name=Xray rifles=5");
    AddUnit("id=2001 name=Yankee rifles=5");
    ForceEditorPanelKind = PanelForce;
    const ScreenRect switchButton = fe::PanelButton(5);
    struct Case {
        int32_t scrolledTo, force, firstRow;
        const char* first;
        const char* second;
    } cases[] = {
        {2, 1, 2000, "Xray", "Yankee"},
        {2001, 0, 0, "Alpha", "Bravo"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        ListTop = c.scrolledTo;
        toolkit_.calls.clear();
        At(switchButton.x + 3, switchButton.y + 3);
        EXPECT_TRUE(EditorServices().ForceEditorClick(false));
        EXPECT_EQ(CurrentForce, c.force);
        EXPECT_EQ(ForceEditorPanelKind, PanelForce);
        EXPECT_EQ(ListTop, c.firstRow);
        const auto first = TextButtons(c.first), second = TextButtons(c.second);
        if (first.empty() || second.empty()) {
            ADD_FAILURE() << "the new force's first units are not listed";
            continue;
        }
        EXPECT_EQ(first[0].args[1], 63);
        EXPECT_EQ(second[0].args[1], 63 + 17);
    }
}

// A designer's session by clicks alone: rename a unit from its name line, cut its formation from
// the force panel's second column and paste it back there, add an item from the systems panel,
// then leave through the exit button.
TEST_F(ForceEditorScreenTest, ADesignersSessionByClicks) {
    ForceEditorPanelKind = PanelForce;
    ListTop = 0;
    // The unit data panel's name line: the text entry's answer becomes the name.
    Headless().textAnswers = {"Anvil"};
    At(340, 44);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    EXPECT_STREQ(UnitTable[a_].NAME, "Anvil");
    // A right click on the formation column cuts the formation: its three units go to the
    // buffer and the unassigned unit moves up to the force's first number.
    At(170, 66);
    EXPECT_TRUE(EditorServices().ForceEditorClick(true));
    EXPECT_EQ(CutFormationUnitCount, 3);
    EXPECT_STREQ(UnitTable[0].NAME, "Loose");
    // Pasted back at the first row: the units return in their formation, each marked a copy.
    At(170, 66);
    EXPECT_TRUE(EditorServices().ForceEditorClick(true));
    EXPECT_STREQ(UnitTable[0].NAME, "Anvil+");
    EXPECT_STREQ(UnitTable[2].NAME, "Charlie+");
    EXPECT_EQ(FormationOfUnit(0), 0u);
    EXPECT_STREQ(UnitTable[3].NAME, "Loose");
    // The systems panel from the force panel (button 3), then a row: the unit gets the item
    // with the count typed.
    At(38 + 3 * 37 + 3, 360);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    EXPECT_EQ(ForceEditorPanelKind, PanelSystems);
    CurrentUnit = 0;
    const uint32_t item = UnitTable[0].EQUIPMENT[1].ItemId;  // trucks: an item it may take
    ListTop = static_cast<int32_t>(item);
    Headless().numberAnswers = {9};
    At(40, 61 + 3);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    EXPECT_EQ(UnitTable[0].EQUIPMENT[1].NUMBER, 9u);
    // The exit button leaves for the mode the editor came from.
    PreviousAppMode = ModeScenarioEditor;
    Headless().postedCommands.clear();
    At(38 + 5 * 37 + 3, 360);
    EXPECT_TRUE(EditorServices().ForceEditorClick(false));
    ASSERT_FALSE(Headless().postedCommands.empty());
    EXPECT_EQ(Headless().postedCommands.back(), 40006);
}

// A fake mouse held for a second and a clock that moves only when waited on.
uint32_t FakeNow = 0;
int StepCalls = 0;
bool HeldForASecond() { return FakeNow < 1000; }
uint32_t Now() { return FakeNow; }
void Wait(uint32_t ms) { FakeNow += ms; }
bool CountStep(int32_t) { return ++StepCalls < 100; }
bool StopAfterThree(int32_t) { return ++StepCalls < 4; }

TEST_F(ForceEditorScreenTest, HeldButtonsRepeatSoonerEachTime) {
    const fe::HoldSource fake{HeldForASecond, Now, Wait};
    fe::SetHoldSource(&fake);
    FakeNow = 0;
    StepCalls = 0;
    // Repeats at 200, 395, 585, 770 and 950 ms; the next would be due at 1125.
    EXPECT_EQ(fe::RepeatWhileHeld(CountStep, 1), 5);
    EXPECT_EQ(StepCalls, 6);
    // A list at its end stops the repeat.
    FakeNow = 0;
    StepCalls = 0;
    EXPECT_EQ(fe::RepeatWhileHeld(StopAfterThree, 1), 2);
    // Held on the equipment scroll: the list moves, by 13 with the right button, within 0..11.
    UnitTable[a_].EQUIPMENT[0] = EquipmentSlot{UnitTable[a_].EQUIPMENT[0].ItemId, 1, 1};
    FakeNow = 0;
    EquipmentListTop = 0;
    At(336 + 3 * 37 + 3, 73);
    EXPECT_TRUE(EditorServices().ForceEditorClick(true));
    EXPECT_EQ(EquipmentListTop, 11);
}

TEST_F(ForceEditorScreenTest, PickerLoopsChooseOrLeaveTheUnitAlone) {
    // The size picker: 91 x 103 centred on 632 x 434 at (270, 165); its 3 x 3 buttons 26 apart
    // from (277, 189). Free records of the force follow; a unit in use elsewhere does not.
    const uint32_t freeRecord = 1999;
    UnitTable[a_].SIZE = 0;
    UnitTable[b_].SIZE = 0;
    platform::ResetMessageQueue();
    platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(271, 166));  // beside
    platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(277 + 26 + 5, 189 + 26 + 5));
    fe::ChooseUnitSize();
    EXPECT_EQ(toolkit_.Named("LabelWithHelpAt")[0].text, "Unit Size");
    EXPECT_EQ(toolkit_.Named("LabelWithHelpAt")[0].args, (Args{270, 165, 91, 103, 1}));
    EXPECT_EQ(UnitTable[a_].SIZE, 4u);
    EXPECT_EQ(UnitTable[freeRecord].SIZE, 4u);
    EXPECT_EQ(UnitTable[b_].SIZE, 0u);
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);

    // Escape and Enter end the icon picker with the unit as it was.
    const uint32_t icon = UnitTable[a_].IconWord;
    for (uint32_t key : {27u, 13u}) {
        platform::PostMessage(platform::WM_CHAR, key, 0);
        fe::ChooseUnitIcon();
        EXPECT_EQ(UnitTable[a_].IconWord, icon);
    }
    // The colour picker answers the colour under the click: 22 columns of 25 from (41, 164).
    platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(33 + 8 + 25 * 3 + 2, 140 + 24 + 25 * 2 + 2));
    EXPECT_EQ(fe::ChooseIconColour("Set Unit Colors"), 2 * 22 + 3);
}

}  // namespace
