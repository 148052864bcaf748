// The shell's own panels, offscreen: the playback viewer's panel, inner view and recorder buttons
// for two map areas, the PBEM hand-over panel of each kind, the advanced options' columns and
// PBEM-locked rows, the about box's lines and credits window, each placed by hand from the
// screen's numbers; what clicks and keys do in each loop.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Input.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/TextDrawing.h"
#include "gfx/WindowToolkit.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveAnimation.h"
#include "mapview/MapHints.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ViewGeometry.h"
#include "screens/ReportScreens.h"
#include "shell/AboutBox.h"
#include "shell/AdvancedOptions.h"
#include "shell/FileDialogScreen.h"
#include "shell/FolderBrowser.h"
#include "shell/KeyTable.h"
#include "shell/ScenarioFolders.h"
#include "shell/MainWindow.h"
#include "shell/PanelScreens.h"
#include "shell/PbemPanel.h"
#include "shell/PlaybackScreen.h"
#include "shell/ShellServices.h"
#include "shell/ShellState.h"
#include "shell/Sound.h"
#include "shell/WindowHover.h"
#include "shell/SoundPlayer.h"
#include "shell/WindowShell.h"
#include "state/Calendar.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

using namespace gfxtest;

TEST(PlaybackLayoutTest, PanelViewAndButtonsForTwoMapAreas) {
    struct Case {
        ScreenRect area;
        ScreenRect panel, view;
        int32_t columns, rows, buttonsX, buttonsY;
    };
    // Width: the largest multiple of 21 within the area less 20; height of 24 within it less 36;
    // centred. Columns (w - 24) / 21, rows (h - 82) / 24; the view centred across, 19 below the
    // top; buttons at (w - 185) / 2 from the left, 68 above the bottom.
    const Case cases[] = {
        // 596 - 20 = 576 -> 567; 524 - 36 = 488 -> 480; 543 / 21 = 25 columns, 398 / 24 = 16 rows.
        {{30, 30, 596, 524}, {44, 52, 567, 480}, {65, 71, 525, 384}, 25, 16, 235, 464},
        // 928 -> 924, 752 -> 744; 900 / 21 = 42 columns, 662 / 24 = 27 rows.
        {{22, 22, 948, 788}, {34, 44, 924, 744}, {55, 63, 882, 648}, 42, 27, 403, 720},
    };
    for (const Case& c : cases) {
        const PlaybackLayout l = ComputePlaybackLayout(c.area);
        EXPECT_EQ(l.panel.x, c.panel.x);
        EXPECT_EQ(l.panel.y, c.panel.y);
        EXPECT_EQ(l.panel.width, c.panel.width);
        EXPECT_EQ(l.panel.height, c.panel.height);
        EXPECT_EQ(l.view.x, c.view.x);
        EXPECT_EQ(l.view.y, c.view.y);
        EXPECT_EQ(l.view.width, c.view.width);
        EXPECT_EQ(l.view.height, c.view.height);
        EXPECT_EQ(l.columns, c.columns);
        EXPECT_EQ(l.rows, c.rows);
        EXPECT_EQ(l.buttonsX, c.buttonsX);
        EXPECT_EQ(l.buttonsY, c.buttonsY);
    }
}

TEST(PlaybackLayoutTest, RecorderButtonsIncludeTheirEdgesAndNothingBetweenThem) {
    const PlaybackLayout l = ComputePlaybackLayout(ScreenRect{22, 22, 948, 788});
    EXPECT_EQ(RecorderButtonAt(l, 403, 720), 0);
    EXPECT_EQ(RecorderButtonAt(l, 428, 745), 0) << "the far edges belong to the button";
    EXPECT_EQ(RecorderButtonAt(l, 429, 730), -1);
    EXPECT_EQ(RecorderButtonAt(l, 439, 730), -1);
    EXPECT_EQ(RecorderButtonAt(l, 440, 730), 1);
    EXPECT_EQ(RecorderButtonAt(l, 403 + 4 * 37 + 25, 745), 4);
    EXPECT_EQ(RecorderButtonAt(l, 402, 730), -1);
    EXPECT_EQ(RecorderButtonAt(l, 410, 746), -1);
}

TEST(PbemPanelLayoutTest, ExitAt177OrContinueAt179FromTheLeftAndTheFourLines) {
    for (int32_t kind = 0; kind < 4; ++kind) {
        // Centred in 632 x 434: left (632 - 384) / 2 = 124, top (434 - 346) / 2 = 44.
        const PbemPanelLayout l = ComputePbemPanelLayout(632, 434, kind);
        EXPECT_EQ(l.left, 124);
        EXPECT_EQ(l.top, 44);
        // The button's lower edge 37 above the bottom: its top 62 above.
        EXPECT_EQ(l.buttonY, 44 + 346 - 62);
        EXPECT_EQ(l.centreX, 124 + 192);
        EXPECT_EQ(l.pictureX, 124 + 64);
        EXPECT_EQ(l.pictureY, 74);
        // The picture's room ends 5 above the first line (175): 74 .. 169.
        EXPECT_EQ(l.pictureWidth, 256);
        EXPECT_EQ(l.pictureHeight, 96);
        const int32_t lines[4] = {175, 193, 202, 211};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(l.lineY[i], lines[i]);
        // The saved file's two lines after a line's gap, in the same spacing: 44 + 185, 44 + 194.
        EXPECT_EQ(l.savedLineY[0], 229);
        EXPECT_EQ(l.savedLineY[1], 238);
        if (kind < 2) {
            EXPECT_EQ(l.exitX, 124 + 177);
            EXPECT_EQ(l.continueX, NoPbemButton);
        } else {
            EXPECT_EQ(l.continueX, 124 + 179);
            EXPECT_EQ(l.exitX, NoPbemButton);
        }
    }
    // A picture in the room (188, 74, 256 x 96): whole when it fits, else shrunk by the side that
    // meets the room's edge first, centred across the room at its top.
    const struct {
        int32_t width, height;
        ScreenRect at;
    } pictures[] = {
        {400, 278, {247, 74, 138, 96}},  // 400 x 96 / 278 = 138, (256 - 138) / 2 = 59 in
        {256, 96, {188, 74, 256, 96}},
        {100, 50, {266, 74, 100, 50}},
        {512, 96, {188, 74, 256, 48}},
        {1000, 3, {188, 74, 256, 1}},  // never shrunk away
        {0, 40, {188, 74, 0, 0}},
    };
    const PbemPanelLayout room = ComputePbemPanelLayout(632, 434, 0);
    for (const auto& p : pictures) {
        const ScreenRect r = PbemPanelPictureRect(room, p.width, p.height);
        EXPECT_EQ((std::vector<int32_t>{r.x, r.y, r.width, r.height}),
                  (std::vector<int32_t>{p.at.x, p.at.y, p.at.width, p.at.height}))
            << p.width << " x " << p.height;
    }

    const PbemPanelLayout exit = ComputePbemPanelLayout(632, 434, 1);
    EXPECT_TRUE(PbemPanelButtonAt(exit, 301, 328));
    EXPECT_TRUE(PbemPanelButtonAt(exit, 326, 353));
    EXPECT_FALSE(PbemPanelButtonAt(exit, 327, 353));
    EXPECT_FALSE(PbemPanelButtonAt(exit, 300, 340));
    EXPECT_FALSE(PbemPanelButtonAt(exit, 310, 354));
}

// The hand-over panel's last lines: the turn file's name and its folder, a folder longer than the
// line's 44 characters by its last ones and a long name cut at its end; for no file, that none was
// saved (the box's text on one line).
TEST(PbemPanelLayoutTest, TheSavedFileLinesNameTheFileAndItsFolder) {
    const struct {
        std::string path;
        std::vector<std::string> lines;
    } cases[] = {
        {"/home/ann/Saves/turn 7.pbl", {"Saved as \"turn 7.pbl\"", "in /home/ann/Saves"}},
        {"/home/ann/games/castrelle/by e-mail/with bert/Saves/turn 7.pbl",
         {"Saved as \"turn 7.pbl\"", "in ...es/castrelle/by e-mail/with bert/Saves"}},
        {"/tmp/a very long name for a turn file of this game.pbl",
         {"Saved as \"a very long name for a turn f...\"", "in /tmp"}},
        {"", {"The PBEM file for your opponent was not saved."}},
    };
    for (const auto& c : cases) EXPECT_EQ(PbemSavedFileLines(c.path), c.lines) << c.path;
}

TEST(AdvancedOptionsLayoutTest, NamesAt16ValuesAt216AndTheRows) {
    ResetTextTable();
    // 8 x 23 + 184 = 368 wide, 357 high, centred in 632 x 434: (132, 38).
    const AdvancedOptionsLayout l = ComputeAdvancedOptionsLayout(632, 434);
    EXPECT_EQ(l.width, 368);
    EXPECT_EQ(l.left, 132);
    EXPECT_EQ(l.top, 38);
    EXPECT_EQ(l.namesX, 132 + 16);
    EXPECT_EQ(l.valuesX, 132 + 216);
    EXPECT_EQ(l.exitX, 132 + 165);
    EXPECT_EQ(l.exitY, 38 + 295);
    // The longest name's characters are counted, not its bytes: 25 characters in 28 bytes.
    char* longest = TextTable[TextId::DetailedCombatReports];
    const std::string kept = longest;
    std::snprintf(longest, TextSlotBytes, "%s", "Rapports détaillés à lire");
    EXPECT_EQ(ComputeAdvancedOptionsLayout(632, 434).width, 8 * 25 + 184);
    std::snprintf(longest, TextSlotBytes, "%s", kept.c_str());
    EXPECT_EQ(OptionRowTop(l, 0), 72);
    EXPECT_EQ(OptionRowTop(l, 11), 72 + 187);
    EXPECT_EQ(OpponentRowTop(l, 1), 38 + 279);
    // A value box is 136 x 17: x from the column to 135 further, y 0..16 in its row.
    EXPECT_EQ(AdvancedOptionsHit(l, 348, 72), 0);
    EXPECT_EQ(AdvancedOptionsHit(l, 483, 88), 0);
    EXPECT_EQ(AdvancedOptionsHit(l, 484, 88), -1);
    EXPECT_EQ(AdvancedOptionsHit(l, 400, 89), 1);
    EXPECT_EQ(AdvancedOptionsHit(l, 347, 80), -1);
    EXPECT_EQ(AdvancedOptionsHit(l, 350, 300), OpponentHitBase);
    EXPECT_EQ(AdvancedOptionsHit(l, 350, 317), OpponentHitBase + 1);
    EXPECT_EQ(AdvancedOptionsHit(l, 297 + 25, 333 + 25), OptionsExitHit);
    const bool lockedChangeable[12] = {false, false, false, false, true, false, true, false, true, false, true, false};
    for (int32_t row = 0; row < 12; ++row) {
        EXPECT_TRUE(IsOptionRowChangeable(row, 1)) << row;
        EXPECT_EQ(IsOptionRowChangeable(row, 0), lockedChangeable[row]) << row;
    }
}

TEST(FolderBrowserLayoutTest, RowsButtonsAndTheStatusLine) {
    // 312 x 400 centred in 632 x 434: (160, 17); rows 264 wide centred, from 40 below the top.
    const FolderBrowserLayout l = ComputeFolderBrowserLayout(632, 434);
    EXPECT_EQ(l.left, 160);
    EXPECT_EQ(l.top, 17);
    EXPECT_EQ(l.rowsX, 184);
    EXPECT_EQ(l.rowsY, 57);
    EXPECT_EQ(l.statusY, 41);
    EXPECT_EQ(l.centreX, 316);
    EXPECT_EQ(l.buttonsX, 160 + (312 - 136) / 2);
    EXPECT_EQ(l.buttonsY, 17 + 340);
    EXPECT_EQ(FolderBrowserHit(l, 184, 57), 0);
    EXPECT_EQ(FolderBrowserHit(l, 447, 73), 0);
    EXPECT_EQ(FolderBrowserHit(l, 300, 74), -1) << "between two rows";
    EXPECT_EQ(FolderBrowserHit(l, 300, 57 + 19 * 14), 14);
    EXPECT_EQ(FolderBrowserHit(l, 248 + 2 * 37, 357), FolderButtonBase + 2);
    EXPECT_EQ(FolderBrowserHit(l, 248 + 3 * 37 + 25, 382), FolderButtonBase + 3);
    // A long path shows its end.
    const std::string path = "/home/player/games/castrelle/scenarios/operational/east";
    EXPECT_EQ(FolderStatusText(path), "..." + path.substr(path.size() - 36));
    EXPECT_EQ(FolderStatusText("/short"), "/short");
}

TEST(AboutBoxLayoutTest, LinesPictureAndExit) {
    ResetTextTable();
    const AboutBoxLayout l = ComputeAboutBoxLayout(632, 434);
    EXPECT_EQ(l.left, 106);
    EXPECT_EQ(l.top, 44);
    EXPECT_EQ(l.pictureX, 106 + 11);
    EXPECT_EQ(l.pictureY, 65);
    EXPECT_EQ(l.exitX, 106 + 197);
    EXPECT_EQ(l.exitY, 44 + 284);
    const std::vector<AboutLine> lines = AboutBoxLines("Version 3,0,0,0", 656, 480);
    ASSERT_EQ(lines.size(), 6u);
    const int32_t ys[6] = {144, 153, 162, 171, 180, 189};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(lines[i].y, ys[i]);
    EXPECT_EQ(lines[0].text, "Version 3,0,0,0");
    EXPECT_EQ(lines[2].text, "*** Huge Map Version ***");
    EXPECT_EQ(lines[5].text, "Current window size: 656,480.");
    // In another language the window's size is not shown.
    std::snprintf(TextTable[16], TextSlotBytes, "%s", "Deutsch");
    EXPECT_EQ(AboutBoxLines("v", 1, 1).size(), 5u);
    ResetTextTable();
}

TEST(AboutBoxLayoutTest, CreditsWindowAndStyles) {
    const AboutBoxLayout l = ComputeAboutBoxLayout(632, 434);
    std::vector<shellpanel::PanelLine> drawn;
    shellpanel::SetPanelLineHook([&](const shellpanel::PanelLine& line) { drawn.push_back(line); });
    const std::vector<std::string> credits = {"%Head", "*    Star", "Plain", "*ab"};
    // Line i at 65 + 123 - scroll + 9 i, drawn from 65 + 123 = 188 (below the picture's emblem and
    // name) while below 44 + 346 - 67 = 323.
    DrawCreditsStep(l, credits, 0);
    // 188 + 9 i < 323: i up to 14, 15 lines.
    ASSERT_EQ(drawn.size(), 15u);
    EXPECT_EQ(drawn[0].text, "Head");
    EXPECT_EQ(drawn[0].style, 1);
    EXPECT_EQ(drawn[0].y, 188);
    EXPECT_EQ(drawn[0].centreX, 316);
    EXPECT_EQ(drawn[1].text, "Star");
    EXPECT_EQ(drawn[1].style, 2);
    EXPECT_EQ(drawn[2].text, "Plain");
    EXPECT_EQ(drawn[2].style, 0);
    EXPECT_EQ(drawn[3].text, "") << "a '*' line shorter than six characters is drawn from its end";
    EXPECT_EQ(drawn[14].y, 188 + 126);
    drawn.clear();
    // Scrolled 200: line i at 9 i - 12, shown from 188 (i = 23, y 195) and below 323 (i = 37,
    // y 321); line 23 of a list of four is its fourth, line 24 its first.
    DrawCreditsStep(l, credits, 200);
    ASSERT_EQ(drawn.size(), 15u);
    EXPECT_EQ(drawn[0].y, 195);
    EXPECT_EQ(drawn[0].text, "");
    EXPECT_EQ(drawn[1].text, "Head");
    EXPECT_EQ(drawn.back().y, 321);
    shellpanel::SetPanelLineHook(nullptr);
}

class ShellScreensTest : public WindowScreenTest {
protected:
    void SetUp() override {
        WindowScreenTest::SetUp();
        if (HasFatalFailure()) return;
        platform::ResetMessageQueue();
        shellpanel::SetPanelLineHook([this](const shellpanel::PanelLine& line) { lines.push_back(line); });
        AppMode = ModeEntryScreen;
        ClosingFlag = 0;
        for (uint32_t& f : GameOptionFlags) f = 0;
    }
    void TearDown() override {
        shellpanel::SetPanelLineHook(nullptr);
        platform::ResetMessageQueue();
        WindowScreenTest::TearDown();
        ClosingFlag = 0;
        AppMode = ModeEntryScreen;
        GameTypeLetter = 'u';
        for (uint32_t& f : GameOptionFlags) f = 0;
    }
    static void Post(uint32_t message, platform::WParam w = 0, int32_t x = 0, int32_t y = 0) {
        platform::PostMessage(message, w, platform::MakeLParam(x, y));
    }
    // Whether the message waits in the queue (taken, so that nothing else runs it).
    static bool Waiting(uint32_t message) {
        platform::Message m;
        bool found = false;
        while (platform::PeekMessage(m, 0, 0, platform::PM_REMOVE))
            if (m.message == message) found = true;
        return found;
    }
    // A timer whose message, dispatched by the loop to the window, posts the message that ends it.
    static void EndLoopSoon(uint32_t message = platform::WM_USER, platform::WParam wParam = 0) {
        platform::SetWindowProcedure([message, wParam](uint32_t m, platform::WParam w, platform::LParam l)
                                         -> platform::LResult {
            if (m == platform::WM_TIMER && w == 77) {
                platform::KillTimer(77);
                platform::PostMessage(message, wParam, 0);
            }
            return platform::DefWindowProc(m, w, l);
        });
        platform::SetTimer(77, 30);
    }
    const shellpanel::PanelLine* LineAt(int32_t y) const {
        for (const auto& l : lines)
            if (l.y == y) return &l;
        return nullptr;
    }

    std::vector<shellpanel::PanelLine> lines;
};

TEST_F(ShellScreensTest, PbemPanelDrawsItsLinesAndTheExitButtonEndsTheProgram) {
    shellscreen::DrawPbemHandoverPanel(0);
    const PbemPanelLayout l = CurrentPbemPanelLayout();
    EXPECT_EQ(l.left, (screen::ClientWidth - 384) / 2);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0].text, "Your turn is complete.");
    EXPECT_EQ(lines[0].y, l.top + 131);
    EXPECT_EQ(lines[1].text, "Please select one of the options");
    EXPECT_EQ(lines[3].y, l.top + 167);
    // No turn file was saved in this test: the panel says so where the file would be named.
    EXPECT_EQ(lines[4].text, "The PBEM file for your opponent was not saved.");
    EXPECT_EQ(lines[4].y, l.top + 185);
    EXPECT_EQ(OpenPbemPanelLines().size(), 5u);
    for (const auto& line : lines) EXPECT_EQ(line.centreX, l.left + 192);
    EXPECT_EQ(ScreenPanelActive(), 1);
    // The exit button's face is drawn where the layout puts it: not the panel's background.
    EXPECT_NE(Back(l.exitX + 12, l.buttonY + 12), Back(l.exitX - 40, l.buttonY + 12));

    // Hover: the exit's text only over it.
    Headless().helpLines.clear();
    screen::CursorPoint = ScreenPoint{l.exitX + 25, l.buttonY + 25};
    UpdatePbemPanelHover();
    EXPECT_EQ(Headless().helpLines.back(), "Click here to exit the game.");
    screen::CursorPoint = ScreenPoint{l.exitX + 26, l.buttonY};
    UpdatePbemPanelHover();
    EXPECT_EQ(Headless().helpLines.back(), "");

    // A click beside it beeps; on it: the click, and the program ends after the panel.
    Headless().sounds.clear();
    Post(platform::WM_LBUTTONDOWN, 0, l.exitX - 2, l.buttonY);
    Post(platform::WM_LBUTTONDOWN, 0, l.exitX, l.buttonY + 25);
    shellscreen::RunPbemPanelLoop();
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(ClosingFlag, 1);
    EXPECT_TRUE(Waiting(platform::WM_DESTROY));
    shellscreen::RestoreGameMenu();
    EXPECT_EQ(ScreenPanelActive(), 0);
}

// The engine reaches the panel through the shell services' call of the same name: with the
// window's shell services installed, that call draws the real panel and puts the game's menu back,
// and never comes round to itself (an optimised build once inlined a forwarder there and recursed).
TEST_F(ShellScreensTest, TheShellServicesCallsReachThePanelScreens) {
    CShellServices& before = ShellServices();
    CWindowShellServices shell;
    InstallShellServices(&shell);
    ::DrawPbemHandoverPanel(1);
    EXPECT_EQ(OpenPbemPanelKind(), 1);
    EXPECT_EQ(lines.size(), 5u);
    EXPECT_EQ(ScreenPanelActive(), 1);
    ::RestoreGameMenu();
    EXPECT_EQ(OpenPbemPanelKind(), -1);
    EXPECT_EQ(ScreenPanelActive(), 0);
    EXPECT_EQ(Headless().calls["DrawPbemHandoverPanel"] + Headless().calls["RestoreGameMenu"], 0);
    InstallShellServices(&before);
}

// The about box and the advanced options open in the window through the shell services, each run
// until Escape closes it; the options come with the lock word they were asked with (0: the eight
// rows a PBEM game in play keeps show their word as plain text). The headless provider is not asked.
TEST_F(ShellScreensTest, TheShellServicesOpenTheAboutBoxAndTheAdvancedOptions) {
    CShellServices& before = ShellServices();
    CWindowShellServices shell;
    InstallShellServices(&shell);
    // The about box: its version line 144 below its top.
    Post(platform::WM_CHAR, 27);
    ShellServices().ShowAboutBox();
    const AboutBoxLayout about = CurrentAboutBoxLayout();
    ASSERT_NE(LineAt(about.top + 144), nullptr);
    EXPECT_EQ(LineAt(about.top + 144)->text.rfind("Version ", 0), 0u);
    EXPECT_EQ(LineAt(about.top + 144)->record, &screen::LineStepFont()) << "in the face fitted to the 9-pixel step";
    EXPECT_EQ(ScreenPanelActive(), 0) << "closed";
    struct Case {
        int32_t editable;
        int lockedRows;
    } cases[] = {{0, 8}, {1, 0}};
    for (const Case& c : cases) {
        lines.clear();
        AllOptionsEditable = 1 - c.editable;
        Post(platform::WM_CHAR, 27);
        ShellServices().RunAdvancedOptions(c.editable);
        EXPECT_EQ(AllOptionsEditable, c.editable);
        const AdvancedOptionsLayout l = CurrentAdvancedOptionsLayout();
        ASSERT_NE(LineAt(l.top + 24), nullptr) << c.editable;
        EXPECT_EQ(LineAt(l.top + 24)->text, "Rules Effects Options");
        int locked = 0;
        for (const auto& line : lines)
            if (line.centreX == l.valuesX + 68 && line.text == "Off" && line.y < l.top + 241) ++locked;
        EXPECT_EQ(locked, c.lockedRows) << c.editable;
        EXPECT_EQ(ScreenPanelActive(), 0) << "closed";
    }
    EXPECT_TRUE(Headless().screensOpened.empty());
    InstallShellServices(&before);
}

// Sound through the window's shell services: effects through the program's player (its voice
// counter moves, the headless provider hears nothing), and a change of music mode that stops the
// music (4) or starts the new mode's, here the title's theme from the music folder.
// The weather briefing writes its wait text on the main help line before its panel opens; once
// the briefing is closed that line shows what the hover help shows there, not the wait text.
TEST_F(ShellScreensTest, TheWeatherBriefingLeavesNoWaitTextOnTheHelpLine) {
    CShellServices& beforeShell = ShellServices();
    CReportServices& beforeReports = ReportServices();
    CWindowShellServices shell;
    CReportScreens reports;
    CShellWidgets widgets;
    CWidgetServices& beforeWidgets = WidgetServices();
    InstallShellServices(&shell);
    InstallReportServices(&reports);
    InstallWidgetServices(&widgets);
    RepaintScreen();
    // The upper row's strip as the hover help leaves it, drawn afresh.
    const Rect strip{screen::HelpBoxLeft + 8, screen::HelpBoxTop + HelpLineUpper - 1, screen::HelpBoxWidth - 16, 12};
    const auto stripPixels = [&strip] {
        std::vector<Pixel> out;
        for (int32_t y = strip.y; y < strip.Bottom(); ++y)
            for (int32_t x = strip.x; x < strip.Right(); ++x) out.push_back(Back(x, y));
        return out;
    };
    ShellServices().RefreshHoverHelp();
    const std::vector<Pixel> before = stripPixels();
    Post(platform::WM_CHAR, 27);
    ReportServices().OpenWeatherBriefing();
    EXPECT_EQ(ScreenPanelActive(), 0) << "closed";
    EXPECT_TRUE(stripPixels() == before) << "the main help line keeps \"" << Text(TextId::GeneratingWeatherReport) << "\"";
    InstallWidgetServices(&beforeWidgets);
    InstallReportServices(&beforeReports);
    InstallShellServices(&beforeShell);
}

// The window closed while the order of battle is open over the game's map, "Close" chosen in the
// question the close asks: the report's loop ends with the program, and nothing of the map answers
// the pointer after it. The pointer lies over the report above a hex the current unit can reach,
// where on the map its route would be drawn and the help line would name the hex; the screen stays
// as it was when the close was chosen, the report on it.
TEST_F(ShellScreensTest, ACloseChosenInTheOrderOfBattleDrawsNothingOfTheMapOverIt) {
    CShellServices& beforeShell = ShellServices();
    CReportServices& beforeReports = ReportServices();
    CWidgetServices& beforeWidgets = WidgetServices();
    CMapViewServices& beforeView = MapViewServices();
    CWindowShellServices shell;
    CReportScreens reports;
    CShellWidgets widgets;
    CMapViewScreen view;
    InstallShellServices(&shell);
    InstallReportServices(&reports);
    InstallWidgetServices(&widgets);
    InstallMapViewServices(&view);
    toolkit.LoadInterfaceBitmaps();
    toolkit.LoadUnitIconSheets(false);
    ResetGameState();
    LoadRandomMap(5, 40, 30);
    AppMode = ModeGame;
    CurrentForce = 0;
    CurrentUnit = AddUnit("force=0 type=10 size=3 at=20,15 rifles=30 trucks=10 formation=0 left=30 full=30");
    const int32_t pathView = MovementPathView;
    MovementPathView = 1;
    // Whatever fails, the next tests find the providers and the program's state as they were.
    struct PutBack {
        std::function<void()> back;
        ~PutBack() { back(); }
    } putBack{[&] {
        EraseDrawnRoute(DrawnRoute);
        mapview::ForgetHoverHex();
        HelpLineText1.clear();
        HelpLineText2.clear();
        screen::ProgramClosing = 0;
        MovementPathView = pathView;
        ResetGameState();
        InstallMapViewServices(&beforeView);
        InstallWidgetServices(&beforeWidgets);
        InstallReportServices(&beforeReports);
        InstallShellServices(&beforeShell);
    }};
    mapview::SetViewMode(0, true);
    mapview::CenterViewOnHex(20, 15);
    RepaintScreen();
    const ScreenPoint target = mapview::HexToScreen(22, 15);
    const ScreenPoint pointer{target.x + screen::HexTileWidth / 2, target.y + screen::HexTileHeight / 2};

    // On the map the pointer there draws the unit's route and names the hex.
    screen::CursorPoint = pointer;
    UpdateWindowHoverHelp(nullptr, true);
    ASSERT_EQ(DrawnRoute.Drawn, 1) << "the fixture has a route under the pointer";
    ASSERT_EQ(HelpLineText2.rfind("Location", 0), 0u) << HelpLineText2;
    EraseDrawnRoute(DrawnRoute);
    mapview::ForgetHoverHex();
    HelpLineText1.clear();
    HelpLineText2.clear();
    RepaintScreen();

    // Once the report is up, the close: its question answered by its third button.
    std::vector<Pixel> shown;
    int32_t panelOpen = 0;
    const auto whole = [] {
        std::vector<Pixel> out;
        for (int32_t y = 0; y < screen::BackBufferBitmap.Height(); ++y)
            for (int32_t x = 0; x < screen::BackBufferBitmap.Width(); ++x) out.push_back(Back(x, y));
        return out;
    };
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_TIMER && w == 77) {
            platform::KillTimer(77);
            panelOpen = ScreenPanelActive();
            screen::CursorPoint = pointer;
            shown = whole();
            platform::PostMessage(platform::WM_CLOSE, 0, 0);
            platform::PostMessage(platform::WM_CHAR, '3', 0);
            return 0;
        }
        return MainWindowProcedure(m, w, l);
    });
    platform::SetTimer(77, 30);
    HandleKeyDown(KeyPress{'O', false, false});
    platform::SetWindowProcedure(nullptr);

    EXPECT_EQ(panelOpen, 1) << "the report was open when the close came";
    EXPECT_TRUE(screen::IsProgramClosing()) << "\"Close\" was chosen";
    EXPECT_EQ(ScreenPanelActive(), 0);
    EXPECT_EQ(DrawnRoute.Drawn, 0) << "the map's route drawn after the close";
    EXPECT_EQ(HelpLineText2.find("Location"), std::string::npos) << "the map's hover text: " << HelpLineText2;
    ASSERT_FALSE(shown.empty());
    EXPECT_TRUE(whole() == shown) << "something was drawn over the report after the close was chosen";
}

TEST_F(ShellScreensTest, TheShellServicesPlayThroughTheProgramsSound) {
    CShellServices& before = ShellServices();
    CWindowShellServices shell;
    InstallShellServices(&shell);
    const int32_t keptEffects = SoundEffectsState, keptMusic = MusicMode;
    const int32_t keptVoices = ProgramSound().SoundVoiceCount;
    const std::string keptFolder = MusicFolder;
    const CalendarRecord keptCalendar = Calendar;

    SoundEffectsState = 5;  // effects off: the counter stays
    ProgramSound().LastSoundSlot = 0;
    PlayUiSound("click");
    PlaySoundEffect("fire1");
    EXPECT_EQ(ProgramSound().LastSoundSlot, 0);
    SoundEffectsState = 3;
    ProgramSound().SoundVoiceCount = 500;
    PlayUiSound("no such sound");
    EXPECT_EQ(ProgramSound().LastSoundSlot, 1) << "the player's voice counter moved";
    EXPECT_TRUE(Headless().sounds.empty());

    MusicFolder = scratch.Path() + "/";
    const std::string theme = MusicFolder + "Main Theme.ogg";
    FILE* f = std::fopen(theme.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fclose(f);
    ResetCalendar();  // the new scenario's start date: the title's theme
    ASSERT_TRUE(IsDefaultStartDate());
    struct Case {
        int32_t mode;
        std::string started;
    } cases[] = {{4, ""}, {0, theme}};
    for (const Case& c : cases) {
        for (MusicStream& stream : ProgramSound().Streams) stream = MusicStream{};
        MusicMode = c.mode;
        ShellServices().MusicModeChanged(c.mode);
        EXPECT_EQ(ProgramSound().Streams[ProgramSound().MusicStreamIndex].path, c.started) << "mode " << c.mode;
    }
    EXPECT_TRUE(Headless().musicTracks.empty());
    EXPECT_TRUE(Headless().screensOpened.empty());

    platform::KillTimer(MusicTimerId);
    for (MusicStream& stream : ProgramSound().Streams) stream = MusicStream{};
    Calendar = keptCalendar;
    MusicFolder = keptFolder;
    ProgramSound().SoundVoiceCount = keptVoices;
    MusicMode = keptMusic;
    SoundEffectsState = keptEffects;
    InstallShellServices(&before);
}

// The about picture (400 x 278) stands whole above the four lines: drawn once without it and once
// with it, the panel differs exactly in the picture's 138 x 96 at (left + 123, top + 30), shrunk
// into the room that ends 5 pixels above the first line (top + 131), so no line stands on it.
TEST_F(ShellScreensTest, PbemPanelKeepsItsPictureAboveItsLines) {
    const std::string art = GraphicsFolder;
    const auto panelPixels = [](const PbemPanelLayout& l) {
        std::vector<Pixel> pixels;
        for (int32_t y = l.top; y < l.top + PbemPanelHeight; ++y)
            for (int32_t x = l.left; x < l.left + PbemPanelWidth; ++x) pixels.push_back(Back(x, y));
        return pixels;
    };
    GraphicsFolder = AltGraphicsFolder = scratch.Path() + "/";  // no picture there
    shellscreen::DrawPbemHandoverPanel(1);
    const std::vector<Pixel> without = panelPixels(CurrentPbemPanelLayout());
    shellscreen::RestoreGameMenu();
    GraphicsFolder = AltGraphicsFolder = art;
    shellscreen::DrawPbemHandoverPanel(1);
    const PbemPanelLayout l = CurrentPbemPanelLayout();
    const std::vector<Pixel> with = panelPixels(l);
    shellscreen::RestoreGameMenu();
    int32_t left = 9999, top = 9999, right = -1, bottom = -1;
    for (int32_t y = 0; y < PbemPanelHeight; ++y)
        for (int32_t x = 0; x < PbemPanelWidth; ++x) {
            const size_t i = static_cast<size_t>(y * PbemPanelWidth + x);
            if (with[i] == without[i]) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    EXPECT_EQ(left, 123);
    EXPECT_EQ(right, 123 + 138 - 1);
    EXPECT_EQ(top, 30);
    EXPECT_EQ(bottom, 30 + 96 - 1);
    EXPECT_LT(bottom, 131) << "the picture reaches the first line";
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].y, l.top + 131);
}

TEST_F(ShellScreensTest, PbemContinuePanelNamesItselfEverywhereAndEnterStillEndsTheProgram) {
    shellscreen::DrawPbemHandoverPanel(3);
    const PbemPanelLayout l = CurrentPbemPanelLayout();
    EXPECT_EQ(l.continueX, l.left + 179);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].text, "The scenario has ended by mutual agreement.");
    screen::CursorPoint = ScreenPoint{l.left + 3, l.top + 3};
    UpdatePbemPanelHover();
    EXPECT_EQ(Headless().helpLines.back(), "Click here to continue.");
    EXPECT_EQ(screen::CurrentCursor, screen::FingerCursor);
    // The continue button leaves the program running.
    Post(platform::WM_LBUTTONDOWN, 0, l.continueX + 12, l.buttonY + 12);
    shellscreen::RunPbemPanelLoop();
    EXPECT_EQ(ClosingFlag, 0);
    EXPECT_FALSE(Waiting(platform::WM_DESTROY));
    // Enter ends it for every kind.
    shellscreen::DrawPbemHandoverPanel(2);
    Post(platform::WM_CHAR, 13);
    shellscreen::RunPbemPanelLoop();
    EXPECT_EQ(ClosingFlag, 1);
    EXPECT_TRUE(Waiting(platform::WM_DESTROY));
}

TEST_F(ShellScreensTest, AdvancedOptionsInAPbemGameLockAllButFourRows) {
    AllOptionsEditable = 0;
    RunAdvancedOptionsScreen();
    const AdvancedOptionsLayout l = CurrentAdvancedOptionsLayout();
    EXPECT_EQ(l.namesX, l.left + 16);
    EXPECT_EQ(l.valuesX, l.left + 216);
    // Locked rows show their word as text centred 68 right of the value column, 3 down.
    int locked = 0;
    for (const auto& line : lines)
        if (line.centreX == l.valuesX + 68 && line.text == "Off" && line.y < l.top + 241) ++locked;
    EXPECT_EQ(locked, 8);
    EXPECT_NE(LineAt(OptionRowTop(l, 0) + 3), nullptr);
    EXPECT_EQ(LineAt(OptionRowTop(l, 4) + 3), nullptr) << "a changeable row is a button";
    EXPECT_NE(LineAt(l.top + 24), nullptr);
    EXPECT_EQ(LineAt(l.top + 24)->text, "Rules Effects Options");
    EXPECT_EQ(LineAt(l.top + 252)->text, "Programmed Opponent Options");

    // A locked row gives no help text and does not change; row 4 does.
    Headless().helpLines.clear();
    screen::CursorPoint = ScreenPoint{l.valuesX + 5, OptionRowTop(l, 0) + 5};
    UpdateAdvancedOptionsHover();
    EXPECT_EQ(Headless().helpLines, (std::vector<std::string>{"Command & Control Off"}))
        << "the upper line names the row; the lower stays empty";
    screen::CursorPoint = ScreenPoint{l.valuesX + 5, OptionRowTop(l, 4) + 5};
    UpdateAdvancedOptionsHover();
    EXPECT_EQ(Headless().helpLines.back(), "Click here to turn detailed combat reporting on or off.");
    Headless().sounds.clear();
    Post(platform::WM_LBUTTONDOWN, 0, l.valuesX + 5, OptionRowTop(l, 0) + 5);
    Post(platform::WM_CHAR, 27);
    RunAdvancedOptionsLoop();
    EXPECT_EQ(GameOptionFlags[0], 0u);
    EXPECT_TRUE(Headless().sounds.empty()) << "a locked row only beeps";
    // A press drops what was queued behind it: the loop is ended later, by a timer.
    Post(platform::WM_LBUTTONDOWN, 0, l.valuesX + 135, OptionRowTop(l, 4) + 16);
    EndLoopSoon();
    RunAdvancedOptionsLoop();
    EXPECT_EQ(GameOptionFlags[4], 1u);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    CloseAdvancedOptions();
    EXPECT_EQ(ScreenPanelActive(), 0);
}

TEST_F(ShellScreensTest, AirStaffPlansAtOnceAndTheOpponentSettingsCycle) {
    AllOptionsEditable = 1;
    RunAdvancedOptionsScreen();
    AppMode = ModeGame;
    StandardRules = 0;
    Headless().calls.clear();
    ToggleGameOption(OptionAirStaffAssistant);  // on: planned
    EXPECT_EQ(Headless().calls["PlanAirMissions"], 1);
    ToggleGameOption(OptionAirStaffAssistant);  // off under advanced rules: not
    EXPECT_EQ(Headless().calls["PlanAirMissions"], 1);
    StandardRules = 1;
    ToggleGameOption(OptionAirStaffAssistant);
    ToggleGameOption(OptionAirStaffAssistant);  // any change under standard rules
    EXPECT_EQ(Headless().calls["PlanAirMissions"], 3);
    AppMode = ModeEntryScreen;
    ToggleGameOption(OptionAirStaffAssistant);
    EXPECT_EQ(Headless().calls["PlanAirMissions"], 3) << "only in the game";

    POCheatLevel = 4;
    CycleOpponentSetting(1);
    EXPECT_EQ(POCheatLevel, 0u) << "from Computer +2 back to Human +2";
    POIntelligence = 4 | 2;
    CycleOpponentSetting(0);
    EXPECT_EQ(POIntelligence, 4u) << "Strong to Weak, the flag bit kept";
    const AdvancedOptionsLayout l = CurrentAdvancedOptionsLayout();
    screen::CursorPoint = ScreenPoint{l.valuesX + 1, OpponentRowTop(l, 1) + 1};
    UpdateAdvancedOptionsHover();
    const auto& help = Headless().helpLines;
    ASSERT_GE(help.size(), 2u);
    EXPECT_EQ(help[help.size() - 2], "Handicap/Cheat Human +2");
    EXPECT_EQ(help.back(), "Click here to set programmed opponent handicap.");
    CloseAdvancedOptions();
}

TEST_F(ShellScreensTest, AboutBoxReadsTheCreditsOnTheFirstTickAndScrollsOnTheNext) {
    DrawAboutBox();
    const AboutBoxLayout l = CurrentAboutBoxLayout();
    ASSERT_NE(LineAt(l.top + 144), nullptr);
    EXPECT_EQ(LineAt(l.top + 144)->text.rfind("Version ", 0), 0u);
    EXPECT_EQ(LineAt(l.top + 153)->text, Text(13));
    EXPECT_EQ(LineAt(l.top + 180)->text, Text(14));
    lines.clear();
    const std::string credits = scratch.Path() + "/Credits.txt";
    CreditsFileName = credits;
    // Without the file a tick finds nothing: the box keeps its fixed lines until it is closed.
    Headless().sounds.clear();
    Post(platform::WM_TIMER, CreditsTimerId);
    Post(platform::WM_CHAR, 27);
    RunCreditsScroller();
    EXPECT_EQ(CreditsScroll, 0);
    EXPECT_TRUE(lines.empty());
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"advance"}));
    {
        FILE* f = std::fopen(credits.c_str(), "w");
        ASSERT_NE(f, nullptr);
        std::fputs("%Makers\nOne\n", f);
        std::fclose(f);
    }
    // The first tick reads them, each later one scrolls a pixel.
    Post(platform::WM_TIMER, CreditsTimerId);
    Post(platform::WM_TIMER, CreditsTimerId);
    Post(platform::WM_TIMER, CreditsTimerId);
    Post(platform::WM_CHAR, 13);
    RunCreditsScroller();
    EXPECT_EQ(CreditsScroll, 2);
    ASSERT_FALSE(Headless().sounds.empty());
    EXPECT_EQ(Headless().sounds.front(), "advance");
    // The second step: line i at picture top + 123 - 1 + 9 i, from picture top + 123 (i = 1) to
    // the last below top + 279 (i = 15); line 2 is the first of the file again.
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back().y, l.pictureY + 123 - 1 + 9 * 15);
    EXPECT_EQ(LineAt(l.pictureY + 140)->text, "Makers");
    EXPECT_EQ(LineAt(l.pictureY + 140)->style, 1);
    CloseAboutBox();
    CreditsFileName = "Credits.txt";
}

// The credits in the window's fonts: headings, starred and plain lines, some wider than the box.
// At every step each row's ink lies inside the picture, below its emblem and name and above the
// exit button, and no row's ink reaches into the next row's; a line too wide is wrapped, not cut.
TEST_F(ShellScreensTest, TheCreditsRowsStayInsideTheBoxAndClearOfEachOther) {
    DrawAboutBox();
    const AboutBoxLayout l = CurrentAboutBoxLayout();
    const std::vector<std::string> credits = {
        "%Designed, drawn and composed by the program's own team of map makers and musicians",
        "Plain line",
        "*    A starred line that is far too long to stand on one row of the about box at all",
        "%Heading",
        "Written and tested at night by many hands over many turns of many long campaigns ever since",
        "Short",
    };
    constexpr platform::ColorRef PaperColour = 0x4EA913;
    const Pixel Paper = Px(PaperColour);
    const Rect panel{l.left, l.top, AboutBoxWidth, AboutBoxHeight};
    // The picture's emblem and name stand above its row 123, the exit button below.
    const Rect allowed{l.pictureX, l.pictureY + 123, 400, l.exitY - (l.pictureY + 123)};
    const auto ink = [&](const std::function<void()>& draw) {
        platform::FillRect(screen::BackBufferBitmap, panel, PaperColour);
        draw();
        std::vector<std::pair<int32_t, int32_t>> points;
        for (int32_t y = panel.y; y < panel.Bottom(); ++y)
            for (int32_t x = panel.x; x < panel.Right(); ++x)
                if (Back(x, y) != Paper) points.push_back({x, y});
        return points;
    };
    std::string wholeText;
    for (int32_t scroll : {0, 37, 120, 260}) {
        SCOPED_TRACE(testing::Message() << "scroll " << scroll);
        lines.clear();
        const auto drawn = ink([&] { DrawCreditsStep(l, credits, scroll); });
        ASSERT_FALSE(drawn.empty());
        int outside = 0;
        for (const auto& [x, y] : drawn)
            outside += x < allowed.x || x >= allowed.Right() || y < allowed.y || y >= allowed.Bottom();
        EXPECT_EQ(outside, 0) << "pixels drawn past the picture, over its emblem and name or on the exit button";
        // Each row alone, in the font it was drawn in: its ink's rows, and its sides within the picture.
        std::vector<shellpanel::PanelLine> rows = lines;
        std::vector<std::pair<int32_t, int32_t>> bands;
        for (const shellpanel::PanelLine& row : rows) {
            ASSERT_NE(row.record, nullptr);
            if (scroll == 0) wholeText += row.text + " ";
            const auto alone = ink([&] {
                screen::DrawCentredTextInStyle(*row.record, row.text.c_str(), row.centreX, row.y, row.style, true);
            });
            if (alone.empty()) continue;
            int32_t top = alone.front().second, bottom = top, left = alone.front().first, right = left;
            for (const auto& [x, y] : alone) {
                top = std::min(top, y), bottom = std::max(bottom, y);
                left = std::min(left, x), right = std::max(right, x);
            }
            EXPECT_TRUE(left >= allowed.x && right < allowed.Right())
                << "\"" << row.text << "\" spans x " << left << ".." << right;
            bands.push_back({top, bottom});
        }
        for (size_t i = 1; i < bands.size(); ++i)
            EXPECT_LT(bands[i - 1].second, bands[i].first) << "row " << i - 1 << " runs into row " << i << ": \""
                                                            << rows[i - 1].text << "\"";
    }
    // Every word of the wide lines is shown, none cut.
    for (const char* word : {"musicians", "campaigns", "ever", "since", "all"})
        EXPECT_NE(wholeText.find(word), std::string::npos) << word;
    CloseAboutBox();
}

TEST_F(ShellScreensTest, TheFolderBrowserOpensAFolderByAClickAndEnterChoosesIt) {
    namespace fs = std::filesystem;
    const fs::path root = scratch.Path() + "/tree";
    fs::create_directories(root / "Operational" / "East");
    fs::create_directories(root / "Tutorials");
    std::fclose(std::fopen((root / "notes.txt").c_str(), "w"));
    EXPECT_EQ(FolderBrowserRows(root.string()), (std::vector<std::string>{"..", "Operational", "Tutorials"}));

    const FolderBrowserLayout l = ComputeFolderBrowserLayout(screen::ClientWidth, screen::ClientHeight);
    // Row 1 (the first folder) clicked, then Enter: that folder is chosen.
    Post(platform::WM_LBUTTONDOWN, 0, l.rowsX + 10, l.rowsY + 19 + 5);
    // Before Enter, the browser as it stands goes to the screenshots to be looked at.
    platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_TIMER && w == 77) {
            platform::KillTimer(77);
            platform::SaveSurfaceBmp(screen::BackBufferBitmap, std::string(VD_SCREENSHOT_DIR) + "/folder-browser.bmp");
            platform::PostMessage(platform::WM_CHAR, 13, 0);
        }
        return platform::DefWindowProc(m, w, l);
    });
    platform::SetTimer(77, 30);
    EXPECT_EQ(BrowseScenarioFolder(root.string()), (root / "Operational").string());
    EXPECT_EQ(ScreenPanelActive(), 0);
    // The browser as it stood: its path line and its rows.
    bool status = false;
    for (const auto& line : lines) status |= line.text == FolderStatusText((root / "Operational").string());
    EXPECT_TRUE(status);
    // ".." goes up; Escape chooses nothing.
    Post(platform::WM_LBUTTONDOWN, 0, l.rowsX + 10, l.rowsY + 5);
    EndLoopSoon(platform::WM_CHAR, 27);
    EXPECT_EQ(BrowseScenarioFolder((root / "Operational").string()), "");
    // OK takes the folder open; a folder that does not exist opens the data folder.
    Post(platform::WM_LBUTTONDOWN, 0, l.buttonsX + 2 * 37 + 3, l.buttonsY + 3);
    EXPECT_EQ(BrowseScenarioFolder((root / "missing").string()), DataFolder);
}

// Long folder names and a deep path are cut to their strips: beside the row buttons and beyond
// the path's strip the browser is painted as it is with short names, so nothing is left there
// when the rows scroll; the path keeps its end, a name its start.
TEST_F(ShellScreensTest, TheFolderBrowserKeepsLongNamesInsideTheirRows) {
    namespace fs = std::filesystem;
    const std::string longName(120, 'W');
    std::string deep = scratch.Path() + "/long";
    for (int i = 0; i < 6; ++i) deep += "/Northern frontier " + std::to_string(i);
    const fs::path shortRoot = scratch.Path() + "/short/a";
    fs::create_directories(fs::path(deep) / ("Operational " + longName));
    fs::create_directories(fs::path(deep) / "Tutorials");
    fs::create_directories(shortRoot / "Operational");
    fs::create_directories(shortRoot / "Tutorials");

    const FolderBrowserLayout l = ComputeFolderBrowserLayout(screen::ClientWidth, screen::ClientHeight);
    // The browser's pixels outside the strips its texts may use: either side of the row buttons
    // (rows 0 to 2) and either side of the path's strip.
    const auto outside = [&l]() {
        std::vector<platform::Pixel> out;
        for (int32_t y = l.statusY - 2; y < l.rowsY + 19 * 3; ++y) {
            const bool status = y < l.statusY + 10;
            const int32_t innerLeft = status ? l.left + 12 : l.rowsX;
            const int32_t innerRight = status ? l.left + FolderBrowserWidth - 12 : l.rowsX + 264;
            for (int32_t x = l.left + 4; x < innerLeft; ++x) out.push_back(screen::BackBufferBitmap.At(x, y));
            for (int32_t x = innerRight; x < l.left + FolderBrowserWidth - 4; ++x)
                out.push_back(screen::BackBufferBitmap.At(x, y));
        }
        return out;
    };
    static std::vector<platform::Pixel> seen;
    static std::function<std::vector<platform::Pixel>()> look;
    look = outside;
    const auto browse = [](const std::string& folder) {
        platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam lp) -> platform::LResult {
            if (m == platform::WM_TIMER && w == 77) {
                platform::KillTimer(77);
                seen = look();
                platform::PostMessage(platform::WM_CHAR, 27, 0);
            }
            return platform::DefWindowProc(m, w, lp);
        });
        platform::SetTimer(77, 30);
        EXPECT_EQ(BrowseScenarioFolder(folder), "");
        return seen;
    };
    const std::vector<platform::Pixel> plain = browse(shortRoot.string());
    lines.clear();
    const std::vector<platform::Pixel> cut = browse(deep);
    ASSERT_FALSE(plain.empty());
    EXPECT_TRUE(plain == cut) << "a long name or path ran past its strip";
    // The path line keeps the end of the path, cut with "..." before it.
    bool status = false;
    for (const auto& line : lines)
        if (line.text.rfind("...", 0) == 0 && line.text.size() > 3 &&
            deep.compare(deep.size() - (line.text.size() - 3), std::string::npos, line.text.substr(3)) == 0)
            status = screen::TextWidth(screen::MediumFontRecord, line.text.c_str()).width <= FolderBrowserWidth - 24;
    EXPECT_TRUE(status);
    // A name keeps its start.
    const std::string row =
        screen::FitTextToWidth(screen::MediumFontRecord, "Operational " + longName, FolderRowTextWidth, false);
    EXPECT_EQ(row.rfind("Operational WWW", 0), 0u);
    EXPECT_EQ(row.substr(row.size() - 3), "...");
    EXPECT_LE(screen::TextWidth(screen::MediumFontRecord, row.c_str()).width, FolderRowTextWidth);
    EXPECT_EQ(screen::FitTextToWidth(screen::MediumFontRecord, "Tutorials", FolderRowTextWidth, false), "Tutorials");
}

TEST_F(ShellScreensTest, TheFirstRunOffersTheDefaultFolderAndKeepsItWhenNothingIsChosen) {
    const std::string kept = LastFileFolder;
    LastFileFolder[0] = '\0';
    Post(platform::WM_CHAR, 27);
    OfferScenarioFolderOnFirstRun();
    EXPECT_EQ(std::string(LastFileFolder), DefaultScenarioFolder());
    // With a folder set nothing is offered.
    Post(platform::WM_CHAR, 13);
    OfferScenarioFolderOnFirstRun();
    EXPECT_EQ(std::string(LastFileFolder), DefaultScenarioFolder());
    platform::ResetMessageQueue();
    std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", kept.c_str());
}

}  // namespace
