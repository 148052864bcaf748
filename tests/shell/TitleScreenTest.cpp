// The entry screen's title, offscreen: its place worked out by hand from the screen, the flat
// area with textures off, the picture at its corner, the hover texts and cursors, and what each
// button click asks of the program.
#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Input.h"
#include "gfx/WindowToolkit.h"
#include "mapview/MapHints.h"
#include "services/headless/Headless.h"
#include "shell/MainWindow.h"
#include "shell/WindowShell.h"
#include "shell/TitleScreen.h"
#include "shell/WindowHover.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/UndoSnapshot.h"
#include "state/UnitTable.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

using namespace gfxtest;

TEST(TitleLayoutTest, TheAreaAndButtonsSitWhereTheMapAreaPutsThem) {
    struct Case {
        int32_t mapLeft, mapTop, mapWidth, mapHeight, info;
        TitleLayout expected;
    };
    // left = mapLeft + (w - 580) / 2; top = mapTop + (h - info - 276) / 2; buttons at left + 198
    // and (top - 25) / 2 + top + 272, divisions truncated toward zero.
    const Case cases[] = {
        {8, 8, 800, 560, 60, {118, 120, 316, 439}},
        {4, 4, 455, 380, 45, {-58, 33, 140, 309}},
        {0, 0, 580, 276, 0, {0, 0, 198, 260}},  // (0 - 25) / 2 is -12
    };
    for (const Case& c : cases) {
        const TitleLayout l = ComputeTitleLayout(c.mapLeft, c.mapTop, c.mapWidth, c.mapHeight, c.info);
        EXPECT_EQ(l.left, c.expected.left);
        EXPECT_EQ(l.top, c.expected.top);
        EXPECT_EQ(l.buttonsX, c.expected.buttonsX);
        EXPECT_EQ(l.buttonsY, c.expected.buttonsY);
    }
}

TEST(TitleLayoutTest, ButtonBoxesIncludeTheirEdgesAndNothingBetweenThem) {
    const TitleLayout l{100, 50, 300, 400};
    EXPECT_EQ(TitleButtonAt(l, 300, 400), 0);
    EXPECT_EQ(TitleButtonAt(l, 325, 425), 0) << "the far edges belong to the button";
    EXPECT_EQ(TitleButtonAt(l, 326, 400), -1) << "between two buttons";
    EXPECT_EQ(TitleButtonAt(l, 336, 400), -1);
    EXPECT_EQ(TitleButtonAt(l, 337, 412), 1);
    EXPECT_EQ(TitleButtonAt(l, 300 + 4 * 37 + 25, 425), 4);
    EXPECT_EQ(TitleButtonAt(l, 299, 410), -1);
    EXPECT_EQ(TitleButtonAt(l, 310, 426), -1);
}

class TitleScreenTest : public WindowScreenTest {
protected:
    void SetUp() override {
        savedContrast = TextContrast;
        savedRules = StandardRules;
        WindowScreenTest::SetUp();
    }
    void TearDown() override {
        TextContrast = savedContrast;
        StandardRules = savedRules;
        WindowScreenTest::TearDown();
    }
    // The layout of the screen the window has now, worked out as the test expects it.
    static TitleLayout Expected() {
        TitleLayout l;
        l.left = screen::ScreenOriginX + (screen::ScreenWidth - 580) / 2;
        l.top = screen::ScreenOriginY + (screen::ScreenHeight - screen::HelpBoxHeight - 276) / 2;
        l.buttonsX = l.left + 198;
        l.buttonsY = (l.top - 25) / 2 + l.top + 272;
        return l;
    }
    static void MouseAt(int32_t x, int32_t y) { screen::CursorPoint = ScreenPoint{x, y}; }

    int32_t savedContrast = 0, savedRules = 0;
};

TEST_F(TitleScreenTest, WithTexturesOffTheAreaIsFlatDarkWithoutAFrameAndThePictureOnIt) {
    TextContrast = 2;
    screen::FillSolidRect(0, 0, screen::WorkAreaWidth, screen::WorkAreaHeight, 0x0000FF);
    const TitleLayout l = Expected();
    // Without the picture first: the flat colour shows over the whole area.
    GraphicsFolder = AltGraphicsFolder = scratch.Path() + "/";
    DrawTitleScreen();
    EXPECT_EQ(CurrentTitleLayout().left, l.left);
    EXPECT_EQ(CurrentTitleLayout().buttonsY, l.buttonsY);
    EXPECT_EQ(Back(l.left + 1, l.top + 1), Px(0x181818));
    EXPECT_EQ(Back(l.left + 579, l.top + 150), Px(0x181818));
    EXPECT_EQ(Back(l.left + 580, l.top + 150), Px(0x0000FF)) << "nothing past the area";
    EXPECT_EQ(Back(l.left + 300, l.top + 275), Px(0x181818));
    EXPECT_EQ(Back(l.left + 300, l.top + 276), Px(0x0000FF));
    for (int d = 1; d <= 4; ++d) {
        EXPECT_EQ(Back(l.left - d, l.top + 100), Px(0x0000FF)) << "no frame around the flat area";
        EXPECT_EQ(Back(l.left + 200, l.top - d), Px(0x0000FF));
    }
    // With the picture: its pixels at the area's corner.
    GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    int32_t w = 0, h = 0;
    const screen::Bitmap title = screen::ReadBmpFile("xvtitle", "", &w, &h);
    ASSERT_TRUE(title.Valid());
    DrawTitleScreen();
    EXPECT_EQ(Back(l.left + 10, l.top + 10), title.At(10, 10));
    EXPECT_EQ(Back(l.left + 400, l.top + 200), title.At(400, 200));
}

TEST_F(TitleScreenTest, WithTexturesOnTheAreaHasItsFourPixelFrame) {
    TextContrast = 0;
    screen::FillSolidRect(0, 0, screen::WorkAreaWidth, screen::WorkAreaHeight, 0x0000FF);
    DrawTitleScreen();
    const TitleLayout l = Expected();
    // The frame's four pixels around the area are drawn over the red; a pixel beyond them is not.
    for (int d = 1; d <= 4; ++d) EXPECT_NE(Back(l.left + 200, l.top - d), Px(0x0000FF)) << d;
    EXPECT_EQ(Back(l.left + 200, l.top - 5), Px(0x0000FF));
}

TEST_F(TitleScreenTest, HoverNamesEachButtonWithTheFingerElseTheWelcome) {
    DrawTitleScreen();
    const TitleLayout l = Expected();
    std::string text;
    platform::CursorHandle cursor = nullptr;
    const char* const expected[5] = {"Click here to play a new game.", "Click here to resume a saved game.",
                                     "Click here to resume a play by email (PBEM) game.",
                                     "Click here set game options.", "Click here to edit a scenario."};
    for (int b = 0; b < 5; ++b) {
        MouseAt(l.buttonsX + b * 37 + 25, l.buttonsY);
        TitleScreenHover(text, cursor);
        EXPECT_EQ(text, expected[b]);
        EXPECT_EQ(cursor, screen::FingerCursor);
    }
    MouseAt(l.buttonsX + 30, l.buttonsY + 5);
    TitleScreenHover(text, cursor);
    EXPECT_EQ(text, "Welcome to Castrelle");
    EXPECT_EQ(cursor, screen::NullCursor);
    MouseAt(screen::HelpBoxLeft + 3, screen::HelpBoxTop + 3);
    TitleScreenHover(text, cursor);
    EXPECT_EQ(text, "This is the information panel.");
    // Through the window's hover help: the first help line shows the text, drawn once.
    MouseAt(l.buttonsX, l.buttonsY);
    Headless().helpLines.clear();
    UpdateWindowHoverHelp(nullptr, false);
    UpdateWindowHoverHelp(nullptr, false);
    EXPECT_EQ(Headless().helpLines, (std::vector<std::string>{"Click here to play a new game."}));
    EXPECT_EQ(screen::CurrentCursor, screen::FingerCursor);
    // The force editor gives no hover texts yet and keeps the arrow; the game's cursor is the map
    // view's hint's; the playback viewer shows none.
    AppMode = ModeForceEditor;
    UpdateWindowHoverHelp(nullptr, false);
    EXPECT_EQ(screen::CurrentCursor, screen::ArrowCursor);
    AppMode = ModeGame;
    UpdateWindowHoverHelp(nullptr, false);
    std::string first, second;
    platform::CursorHandle mapCursor = nullptr;
    mapview::MouseHint(first, second, mapCursor);
    EXPECT_EQ(screen::CurrentCursor, mapCursor);
    AppMode = ModePlayback;
    UpdateWindowHoverHelp(nullptr, false);
    EXPECT_EQ(screen::CurrentCursor, nullptr);
    AppMode = ModeEntryScreen;
}

// While another window has the focus the mouse over ours gets the arrow and no help, in every
// mode; with the focus back the hover help is as before.
TEST_F(TitleScreenTest, AnInactiveWindowShowsTheArrowAndNoHelp) {
    DrawTitleScreen();
    const TitleLayout l = Expected();
    MouseAt(l.buttonsX + 5, l.buttonsY + 5);
    const auto focus = [](Uint8 event) {
        sdltest::PushWindowEvent(event);
        platform::Message m;
        platform::PeekMessage(m, 0, 0, platform::PM_NOREMOVE);
    };
    focus(SDL_WINDOWEVENT_FOCUS_LOST);
    ASSERT_FALSE(platform::WindowIsActive());
    for (int32_t mode : {ModeEntryScreen, ModeGame, ModeForceEditor, ModePlayback}) {
        AppMode = mode;
        screen::CurrentCursor = screen::FingerCursor;
        Headless().helpLines.clear();
        UpdateWindowHoverHelp(nullptr, true);
        EXPECT_EQ(screen::CurrentCursor, screen::ArrowCursor) << mode;
        EXPECT_TRUE(Headless().helpLines.empty()) << mode;
    }
    AppMode = ModeEntryScreen;
    focus(SDL_WINDOWEVENT_FOCUS_GAINED);
    UpdateWindowHoverHelp(nullptr, true);
    EXPECT_EQ(screen::CurrentCursor, screen::FingerCursor);
    ASSERT_FALSE(Headless().helpLines.empty());
    EXPECT_EQ(Headless().helpLines.front(), "Click here to play a new game.");
}

TEST_F(TitleScreenTest, ClicksPostTheirCommandsAndNothingBetweenButtons) {
    DrawTitleScreen();
    const TitleLayout l = Expected();
    const int buttons[4] = {0, 1, 2, 4};
    for (int b : buttons) {
        MouseAt(l.buttonsX + b * 37 + 12, l.buttonsY + 12);
        DispatchClickByMode(false);
    }
    EXPECT_EQ(Headless().postedCommands, (std::vector<int32_t>{40005, 101, 102, 40006}));
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>(4, "click")));
    MouseAt(l.buttonsX + 30, l.buttonsY + 12);
    DispatchClickByMode(false);
    EXPECT_EQ(Headless().postedCommands.size(), 4u);
    EXPECT_EQ(Headless().sounds.size(), 4u) << "a click between buttons makes no sound";
}

TEST_F(TitleScreenTest, TheEditButtonStartsABlankScenarioBeforeTheEditorOpens) {
    DrawTitleScreen();
    // Tables as the program's start leaves them: zeroed, not a new scenario's.
    std::fill(std::begin(UnitHexIndex), std::end(UnitHexIndex), int16_t{0});
    PlaceNameTable[0].x = 0;
    AppMode = ModeEntryScreen;
    UndoSnapshotValid = 1;
    SetMapExtent(40, 30);
    Headless().highlight = {3, 4};
    const int follows = Headless().calls["UpdateScrollLimits"];
    const TitleLayout l = Expected();
    MouseAt(l.buttonsX + 4 * 37 + 12, l.buttonsY + 12);
    DispatchClickByMode(false);
    EXPECT_EQ(Headless().postedCommands, (std::vector<int32_t>{40006}));
    EXPECT_EQ(AppMode, ModeScenarioEditor);
    EXPECT_EQ(UndoSnapshotValid, 0);
    EXPECT_EQ(UnitHexIndex[0], 4000);
    EXPECT_EQ(UnitHexIndex[300 * 300 - 1], 4000);
    EXPECT_EQ(PlaceNameTable[0].x, 999);
    EXPECT_EQ(Headless().highlight.x, NoHex);
    EXPECT_EQ(Headless().highlight.y, NoHex);
    EXPECT_EQ(Headless().calls["UpdateScrollLimits"], follows + 1);  // the view follows the full grid
    EXPECT_EQ(MapMaxX, 299);
    EXPECT_EQ(MapMaxY, 299);
    EXPECT_EQ(Calendar.turnLengthCode, 4);
    EXPECT_EQ(Calendar.startPart, 0);
    EXPECT_EQ(Calendar.startDay, 6);
    EXPECT_EQ(Calendar.startMonth, 9);
    EXPECT_EQ(Calendar.startYear, 1939);
    EXPECT_EQ(Calendar.currentTurn, 0);
    EXPECT_EQ(Calendar.lastTurn, 11);
    AppMode = ModeEntryScreen;
}

TEST_F(TitleScreenTest, TheRulesButtonAsksAndOnlyAdvancedRulesOpenTheOptions) {
    DrawTitleScreen();
    const TitleLayout l = Expected();
    MouseAt(l.buttonsX + 3 * 37 + 5, l.buttonsY + 5);
    StandardRules = 0;
    Headless().messageBoxAnswers = {1};
    DispatchClickByMode(false);
    EXPECT_EQ(StandardRules, 1);
    EXPECT_TRUE(Headless().screensOpened.empty()) << "standard rules never open the options";
    Headless().messageBoxAnswers = {2};
    DispatchClickByMode(false);
    EXPECT_EQ(StandardRules, 0);
    EXPECT_EQ(Headless().screensOpened, (std::vector<std::string>{"RunAdvancedOptions:1"}));
    EXPECT_TRUE(Headless().postedCommands.empty());
}

// A pressed button ends with its hover image over it on the window: a rim and bevel that leave
// the button's picture in sight, while the back buffer keeps the plain button. The rules button's
// question leaves the title up, so the window shows the button as the press left it.
TEST_F(TitleScreenTest, APressedButtonKeepsItsPictureUnderTheHoverRim) {
    DrawTitleScreen();
    screen::BackBufferValid = 1;
    screen::PresentAll();
    const TitleLayout l = Expected();
    const int32_t x = l.buttonsX + 3 * 37, y = l.buttonsY;
    const Pixel rimBefore = Shown(x + 12, y + 1);
    ASSERT_EQ(rimBefore, Back(x + 12, y + 1));
    MouseAt(x + 12, y + 12);
    Headless().messageBoxAnswers = {1};
    DispatchClickByMode(false);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_NE(Shown(x + 12, y + 1), rimBefore) << "the hover image's bevel";
    EXPECT_NE(Shown(x + 1, y + 12), Back(x + 1, y + 12));
    // Inside the rim the window shows the button as drawn, its picture included.
    int differing = 0;
    for (int32_t py = y + 4; py < y + 21; ++py)
        for (int32_t px = x + 4; px < x + 21; ++px)
            if (Shown(px, py) != Back(px, py)) ++differing;
    EXPECT_EQ(differing, 0);
    // And the picture is there to be seen: the button's middle is not one plain face.
    std::set<Pixel> colours;
    for (int32_t py = y + 4; py < y + 21; ++py)
        for (int32_t px = x + 4; px < x + 21; ++px) colours.insert(Shown(px, py));
    EXPECT_GT(colours.size(), 4u);
}

}  // namespace

#include "shell/ShellServices.h"

namespace {

TEST(DocumentUrlTest, FilesBecomeEscapedFileAddressesAndWebAddressesStand) {
    EXPECT_EQ(DocumentUrl("/data/vardane xv help.html"), "file:///data/vardane%20xv%20help.html");
    EXPECT_EQ(DocumentUrl("/a/b#c?d%e.pdf"), "file:///a/b%23c%3Fd%25e.pdf");
    EXPECT_EQ(DocumentUrl("https://example.org/x"), "https://example.org/x");
    const std::string relative = DocumentUrl("manual.html");
    EXPECT_EQ(relative.rfind("file:///", 0), 0u);
    EXPECT_EQ(relative.substr(relative.size() - 12), "/manual.html");
}

}  // namespace
