// The screen frame, the control panel and the unit display box through the recording toolkit:
// what each mode draws, the rows of buttons the screen has room for, and what the box shows of a
// unit by who is looking.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitBox.h"
#include "platform/sdl/Messages.h"
#include "services/headless/Headless.h"
#include "gfx/EditorControlPanel.h"
#include "state/AirmobileLift.h"
#include "state/EditorTools.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

namespace screen = gfx::screen;

class ScreenFrameTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"..........", "..........", "..........", "..........", ".........."});
    }
    void TearDown() override {
        screen::BackBufferValid = 0;
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
    // The icon column's values: the texts fitted to the left of their boxes (the turn panel's lines
    // are centred).
    std::vector<gfx::ToolkitCall> Values() const {
        std::vector<gfx::ToolkitCall> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTextInBox"))
            if (c.args[6] == static_cast<int32_t>(gfx::TextAlign::Left)) out.push_back(c);
        return out;
    }
    std::vector<int32_t> ButtonImages() const {
        std::vector<int32_t> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawButton")) out.push_back(c.args[2]);
        return out;
    }
    bool DrewFrom(int32_t sheet, int32_t x, int32_t y) const {
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTransparent"))
            if (c.args[0] == sheet && c.args[1] == x && c.args[2] == y) return true;
        return false;
    }
    int Texts(const std::string& text) const {
        int n = 0;
        for (const gfx::ToolkitCall& c : toolkit_.calls) n += c.text == text;
        return n;
    }
};

// The entry screen: the work area's and the help bar's boxes, no map, no arrows, no panel.
TEST_F(ScreenFrameTest, TheEntryScreenDrawsNoMap) {
    AppMode = ModeEntryScreen;
    screen::BackBufferValid = 0;
    mapview::DrawScreenFrame();
    EXPECT_EQ(toolkit_.Count("DrawFramedBox"), 2);
    EXPECT_EQ(toolkit_.Count("DrawMaskedSprite"), 0);
    EXPECT_EQ(toolkit_.Count("DrawButton"), 0);
    EXPECT_EQ(screen::BackBufferValid, 1);
}

// The entry screen's title is drawn by the painter the program installs, inside the frame.
TEST_F(ScreenFrameTest, TheEntryScreenDrawsItsTitleInTheFrame) {
    static int painted = 0;
    painted = 0;
    mapview::EntryScreenPainter = [] { ++painted; };
    AppMode = ModeEntryScreen;
    mapview::DrawScreenFrame();
    mapview::EntryScreenPainter = nullptr;
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(toolkit_.Count("DrawButton"), 0);
}

// The force editor draws its title over the finished map and only then leaves the busy cursor.
TEST_F(ScreenFrameTest, TheForceEditorsTitleComesAfterTheMap) {
    AppMode = ModeForceEditor;
    PreviousAppMode = ModeGame;
    Headless().calls["DrawForceEditorTitle"] = 0;
    mapview::DrawScreenFrame();
    EXPECT_EQ(Headless().calls["DrawForceEditorTitle"], 1);
    EXPECT_EQ(screen::BusyCursorOn, 0);
    AppMode = ModeGame;
    mapview::DrawScreenFrame();
    EXPECT_EQ(Headless().calls["DrawForceEditorTitle"], 1);
}

// The game's screen: the boxes (work area, help bar, map window, the frame around the map area,
// then the unit box), eight arrows and every row of buttons on the tall screen.
TEST_F(ScreenFrameTest, TheGameScreenHasItsFramesArrowsAndButtons) {
    AppMode = ModeGame;
    mapview::DrawScreenFrame();
    const auto boxes = toolkit_.Named("DrawFramedBox");
    ASSERT_GE(boxes.size(), 4u);
    EXPECT_EQ(boxes[0].args, (std::vector<int32_t>{0, 0, 1152, 864, 0}));
    EXPECT_EQ(boxes[3].args, (std::vector<int32_t>{18, 18, 956, 796, 1}));
    int arrows = 0;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
        if (c.args[4] == gfx::SheetArrowheads && c.args[0] == 10) ++arrows;
    EXPECT_EQ(arrows, 8);
    const std::vector<int32_t> images = ButtonImages();
    for (int32_t image : {91, 90, 12, 93, 92, 85, 4, 89, 138, 110, 111, 112, 113, 114, 115, 116, 149})
        EXPECT_NE(std::find(images.begin(), images.end(), image), images.end()) << image;
    EXPECT_EQ(screen::ControlPanelY, screen::SidePanelTop + 155);
    EXPECT_EQ(screen::BackBufferValid, 1);
}

// The smallest screen has room for two rows: only rows 0 and 1 are drawn in the game.
TEST_F(ScreenFrameTest, ASmallScreenShowsTwoButtonRows) {
    mapviewtest::LayOutWorkArea(632, 434, 0);
    AppMode = ModeGame;
    mapview::DrawControlPanelButtons();
    EXPECT_EQ(screen::ControlPanelRows, 2);
    std::vector<int32_t> images = ButtonImages();
    std::sort(images.begin(), images.end());
    EXPECT_EQ(images, (std::vector<int32_t>{4, 12, 85, 90, 91, 92, 93}));
    const auto buttons = toolkit_.Named("DrawButton");
    EXPECT_EQ(buttons[0].args[0], screen::ControlPanelX + 13);
    EXPECT_EQ(buttons[0].args[1], screen::ControlPanelY);
    EXPECT_EQ(buttons.back().args[0], screen::ControlPanelX + 124);
    EXPECT_EQ(buttons.back().args[1], screen::ControlPanelY + 37);
}

// The scenario editor's panel is drawn whole wherever the screen shows it: in the scenario editor
// and beside the force editor opened from it, the palette's tiles under its title and the tool's
// icon in its place among the buttons; the force editor opened from elsewhere shows the game's
// panel, with neither.
TEST_F(ScreenFrameTest, TheEditorPanelIsDrawnWholeWhereverItShows) {
    struct Case {
        int32_t mode, previous;
        bool editorPanel;
    } cases[] = {
        {ModeScenarioEditor, ModeGame, true},
        {ModeForceEditor, ModeScenarioEditor, true},
        {ModeForceEditor, ModeGame, false},
        {ModeForceEditor, ModeDeploymentEditor, false},
    };
    screen::PaletteFirstTile = 0;
    for (int32_t tool : {5, 11}) {
        EditorTool = tool;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.mode) + " from " + std::to_string(c.previous) + ", tool " + std::to_string(tool));
            AppMode = c.mode;
            PreviousAppMode = c.previous;
            toolkit_.calls.clear();
            mapview::DrawScreenFrame();
            int outlines = 0;
            for (const gfx::ToolkitCall& call : toolkit_.Named("DrawMaskedSprite"))
                outlines += call.args[4] == gfx::SheetHexOutline;
            const ScreenRect icon = screen::EditorPanelButton(3);
            bool toolShown = false;
            for (const gfx::ToolkitCall& call : toolkit_.Named("DrawButton"))
                toolShown |= call.args[0] == icon.x && call.args[1] == icon.y && call.args[2] == EditorToolImage(tool);
            if (c.editorPanel) {
                EXPECT_EQ(outlines, 3 * screen::PaletteRows) << "one framed tile per palette place";
                EXPECT_GT(screen::PaletteRows, 0);
            } else {
                EXPECT_EQ(outlines, 0);
            }
            EXPECT_EQ(toolShown, c.editorPanel);
        }
    }
    AppMode = ModeGame;
}

TEST_F(ScreenFrameTest, EditorToolIcons) {
    struct Case {
        int32_t tool, image;
    };
    for (Case c : {Case{5, 5}, {9, 9}, {10, 94}, {11, 105}, {12, 152}, {13, 153}, {4, 29}, {14, 29}}) {
        toolkit_.calls.clear();
        mapview::DrawEditorToolIcon(c.tool);
        EXPECT_EQ(toolkit_.Named("DrawButton")[0].args[2], c.image) << c.tool;
    }
}

// An enemy unit on a hex the viewer does not see: the force and type names and the counter, no
// figures; once seen, the icon column and the figures.
TEST_F(ScreenFrameTest, TheUnitBoxHidesAnUnseenEnemy) {
    AppMode = ModeGame;
    ComputerPlayerSetting = 2;
    CurrentForce = 0;
    GameOptionFlags[OptionFogOfWar] = 1;
    const uint32_t u = AddUnit("force=1 type=10 at=3,3 rifles=10");
    Hex(3, 3).SideBits = 0;
    mapview::DrawUnitBox(u);
    EXPECT_FALSE(DrewFrom(gfx::SheetUnitView, sheet::AttackIconCell.x, sheet::AttackIconCell.y));
    EXPECT_EQ(Values().size(), 0u);
    int centred = 0;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTextInBox"))
        centred += c.args[6] == static_cast<int32_t>(gfx::TextAlign::Centre);
    EXPECT_GE(centred, 2);  // the force and the type
    Hex(3, 3).SideBits = 1;
    toolkit_.calls.clear();
    mapview::DrawUnitBox(u);
    EXPECT_TRUE(DrewFrom(gfx::SheetUnitView, sheet::AttackIconCell.x, sheet::AttackIconCell.y));
    EXPECT_EQ(Values().size(), 3u);  // attack, defence and movement lines
    GameOptionFlags[OptionFogOfWar] = 0;
}

// The icon column's values stand left of the counters, however many figures they have: a strong
// unit's attack line is fitted to the room between its icon and the first counter.
TEST_F(ScreenFrameTest, TheUnitBoxsValuesKeepClearOfTheCounters) {
    AppMode = ModeDeploymentEditor;
    const uint32_t u = AddUnit("force=0 type=10 at=4,2 rifles=900 tanks=300 mortars=200");
    mapview::DrawUnitBox(u);
    // The counters' pictures: a value's ink meets none of them (a row no counter reaches into
    // may run on under the counters' column).
    std::vector<ScreenRect> counters;
    int32_t counterLeft = INT32_MAX;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
        if (c.args[4] >= gfx::SheetUnitIcons0 && c.args[4] < gfx::SheetSmallUnitIcons0 + 110) {
            counters.push_back({c.args[2], c.args[3], c.args[0], c.args[1]});
            counterLeft = std::min(counterLeft, c.args[2]);
        }
    ASSERT_FALSE(counters.empty());
    const auto values = Values();
    ASSERT_EQ(values.size(), 3u);
    EXPECT_GE(values[0].text.size(), 5u) << values[0].text;  // the attack line is long
    int checked = 0;
    for (const gfx::DrawnInk& ink : toolkit_.inks)
        if (ink.ink.x < counterLeft && ink.ink.y < values[2].args[1] + 16) {
            for (const ScreenRect& c : counters)
                EXPECT_FALSE(ink.ink.x < c.x + c.width && c.x < ink.ink.x + ink.ink.width && ink.ink.y < c.y + c.height &&
                             c.y < ink.ink.y + ink.ink.height)
                    << ink.line << " meets the counter at " << c.x << "," << c.y;
            ++checked;
        }
    EXPECT_EQ(checked, 3);
}

// The force, formation and status lines at the box's foot, 10 pixels apart, keep inside the frame
// and clear of each other, however long the names: each is fitted to its line.
TEST_F(ScreenFrameTest, TheUnitBoxsFootLinesKeepInsideTheFrameAndApart) {
    AppMode = ModeDeploymentEditor;
    const auto fill = [](char* field, size_t bytes, const char* text) {
        std::memset(field, 0, bytes);
        std::memcpy(field, text, std::min(bytes, std::strlen(text)));
    };
    fill(ForceRecords[0].name, sizeof ForceRecords[0].name, "Northern Federated Republics");
    const uint32_t u = AddUnit("force=0 type=10 formation=0 at=4,2 rifles=30");
    fill(FormationTable[0].name, sizeof FormationTable[0].name, "First Mountain Rifle Corps");
    toolkit_.ForgetInks();
    mapview::DrawUnitBox(u);
    const ScreenRect box = mapview::UnitBoxRect();
    const ScreenRect inside{box.x + 4, box.y + 4, box.width - 8, box.height - 8};
    int foot = 0;
    for (const gfx::DrawnInk& ink : toolkit_.inks) {
        if (ink.ink.y < box.y + box.height - 40 || ink.ink.y >= box.y + box.height) continue;
        ++foot;
        EXPECT_GE(ink.ink.x, inside.x) << ink.line;
        EXPECT_LE(ink.ink.x + ink.ink.width, inside.x + inside.width) << ink.line;
        EXPECT_LE(ink.ink.y + ink.ink.height, inside.y + inside.height) << ink.line;
    }
    EXPECT_EQ(foot, 3);
    EXPECT_TRUE(toolkit_.touching.empty());
}

// A stack of ten shows nine counters, the unit itself last; four pixels apart.
TEST_F(ScreenFrameTest, TheUnitBoxShowsNineOfTenCounters) {
    AppMode = ModeDeploymentEditor;
    uint32_t first = NoUnit, last = NoUnit;
    for (int i = 0; i < 9; ++i) {
        last = AddUnit("force=0 type=10 at=4,2 rifles=10");
        if (i == 0) first = last;
    }
    // A tenth below the first, linked by hand as a broken file might hold it.
    const uint32_t tenth = AddUnit("force=0 type=10 at=5,2 rifles=10");
    RemoveUnitFromMap(tenth);
    UnitTable[tenth].X = 4;
    UnitTable[tenth].Y = 2;
    UnitTable[first].NextInStack = tenth;
    mapview::DrawUnitBox(last);
    std::vector<gfx::ToolkitCall> counters;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
        if (c.args[4] >= gfx::SheetUnitIcons0 && c.args[4] < gfx::SheetSmallUnitIcons0 + 110) counters.push_back(c);
    ASSERT_EQ(counters.size(), 9u);
    for (size_t k = 1; k < counters.size(); ++k) {
        EXPECT_EQ(counters[k].args[2] - counters[k - 1].args[2], 4);
        EXPECT_EQ(counters[k].args[3] - counters[k - 1].args[3], 4);
    }
}

// No drawing of the screen opens a box, whatever the mode: the current unit says it stands on a hex
// whose stack does not hold it. Where the unit box is drawn in play the picture is the unit alone
// and the report waits for the window (which ends the program over it once the drawing is done);
// on the playback viewer's board, whose tops are the record's over the game's links, such a unit
// is no broken stack and nothing is reported; the modes without the box meet nothing.
TEST_F(ScreenFrameTest, NoDrawingOpensABoxOverABrokenStack) {
    const uint32_t stray = AddUnit("force=0 type=10 rifles=10");
    UnitTable[stray].X = 4;  // nothing links to it on (4, 2)
    UnitTable[stray].Y = 2;
    AddUnit("force=0 type=10 at=4,2 rifles=10");
    CurrentUnit = stray;
    const struct {
        const char* what;
        int32_t mode, previous;
        void (*draw)();
        bool reported;
    } cases[] = {
        {"game", ModeGame, ModeGame, mapview::DrawScreenFrame, true},
        {"deployment editor", ModeDeploymentEditor, ModeGame, mapview::DrawScreenFrame, true},
        {"force editor from the game", ModeForceEditor, ModeGame, mapview::DrawScreenFrame, true},
        {"force editor from the scenario editor", ModeForceEditor, ModeScenarioEditor, mapview::DrawScreenFrame, false},
        {"scenario editor", ModeScenarioEditor, ModeGame, mapview::DrawScreenFrame, false},
        {"entry screen", ModeEntryScreen, ModeGame, mapview::DrawScreenFrame, false},
        {"playback viewer", ModePlayback, ModeGame, mapview::DrawScreenFrame, false},
        {"the box redrawn in the game", ModeGame, ModeGame, mapview::RedrawUnitBoxOfCurrentUnit, true},
        {"the box redrawn and shown", ModeGame, ModeGame, [] { mapview::RedrawUnitBoxAndPresent(CurrentUnit); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ResetMessageQueue();
        AppMode = c.mode;
        PreviousAppMode = c.previous;
        EXPECT_NO_THROW(c.draw()) << "the program ended";
        EXPECT_TRUE(Headless().messageBoxes.empty());
        EXPECT_TRUE(Headless().autoSaves.empty());
        platform::Message m;
        const bool waits =
            platform::PeekMessage(m, mapview::BrokenStackMessage, mapview::BrokenStackMessage, platform::PM_REMOVE);
        EXPECT_EQ(waits, c.reported);
        if (waits) {
            EXPECT_EQ(m.wParam, stray);
        }
        EXPECT_FALSE(platform::PeekMessage(m, mapview::BrokenStackMessage, mapview::BrokenStackMessage,
                                           platform::PM_NOREMOVE))
            << "one report for one drawing";
    }
    platform::ResetMessageQueue();
}

// The transport column by the unit's state: on a train that it may leave, the disembark image in
// the train's row; a unit that can board nothing shows the blank image in every row.
TEST_F(ScreenFrameTest, TheTransportColumnShowsTheUnitsState) {
    AppMode = ModeDeploymentEditor;
    const uint32_t u = AddUnit("force=0 type=10 at=4,2 rifles=10");
    mapview::DrawUnitBox(u);
    for (int row = 0; row < 4; ++row)
        EXPECT_FALSE(DrewFrom(gfx::SheetUnitView, sheet::DisembarkImageCell(row).x, sheet::DisembarkImageCell(row).y));
    EXPECT_TRUE(DrewFrom(gfx::SheetUnitView, sheet::TransportBlankCell.x, sheet::TransportBlankCell.y));
    UnitTable[u].STATUS = StatusEmbarkedRail;
    toolkit_.calls.clear();
    mapview::DrawUnitBox(u);
    EXPECT_EQ(DrewFrom(gfx::SheetUnitView, sheet::DisembarkImageCell(1).x, sheet::DisembarkImageCell(1).y),
              CanUnitDisembark(u));
}

// With textures off the box is filled, and no close-up is drawn.
TEST_F(ScreenFrameTest, TexturesOffLeaveOutTheCloseUp) {
    AppMode = ModeDeploymentEditor;
    const uint32_t u = AddUnit("force=0 type=10 at=4,2 rifles=10");
    mapview::DrawUnitBox(u);
    EXPECT_TRUE(DrewFrom(gfx::SheetHexCloseUpBackground0, 0, 0));
    TextContrast = 2;
    toolkit_.calls.clear();
    mapview::DrawUnitBox(u);
    EXPECT_EQ(toolkit_.Named("DrawFramedBox")[0].args[4], 1);
    for (int b = 0; b < 12; ++b) EXPECT_FALSE(DrewFrom(gfx::SheetHexCloseUpBackground0 + b, 0, 0));
}

// Under the standard rules the hint offers no right click.
TEST_F(ScreenFrameTest, TheStandardRulesHintOffersOnlyTheLeftClick) {
    AppMode = ModeGame;
    const uint32_t u = AddUnit("force=0 type=10 at=4,2 rifles=10");
    CurrentUnit = u;
    mapview::DrawUnitBox(u);
    const ScreenRect box = mapview::UnitBoxRect();
    screen::CursorPoint = ScreenPoint{box.x + 80, box.y + 100};
    char text[256] = "";
    StandardRules = 0;
    mapview::UnitPanelHint(text, sizeof text);
    EXPECT_NE(std::string(text).find("Right click to examine unit in detail."), std::string::npos) << text;
    StandardRules = 1;
    mapview::UnitPanelHint(text, sizeof text);
    EXPECT_EQ(std::string(text).find("Right click"), std::string::npos) << text;
    EXPECT_NE(std::string(text).find("Left click to center on unit."), std::string::npos);
    StandardRules = 0;
}

}  // namespace
