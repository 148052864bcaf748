// The playback viewer in the window's toolkit with the art the build drew and the real map view:
// a recorded move and attack on a small seeded map, viewed in two work areas. The panel, its
// inner view and the recorder buttons stand where the layout (worked out by hand in
// ShellScreensTest) puts them, the rest of the screen is black, the step button plays one event,
// and leaving gives back the game's view, zoom and tables; a size change over the viewer's board
// opens no box, and no drawing of the screen opens one over a stack that is broken in play. The
// window images are written under the build's screenshots folder to be looked at.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "core/Utf8.h"
#include "engine/session/Playback.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/OpenBox.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Surface.h"
#include "platform/sdl/Window.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "shell/FileDialogScreen.h"
#include "mapview/ScreenFrame.h"
#include "shell/MainWindow.h"
#include "shell/PlaybackScreen.h"
#include "shell/ShellState.h"
#include "shell/ShellState.h"
#include "shell/ViewSetters.h"
#include "shell/WindowShell.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/WindowInks.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/mapview/MapWindowKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace {

namespace screen = gfx::screen;

// The window's own boxes, counted: their titles, and how many stood open at once. The graphics are
// kept when the program would let them go at its end, since the test goes on drawing.
class CCountingWidgets : public CShellWidgets {
public:
    int ModalMessageBox(const char* title, const char* text, const char* const labels[9]) override {
        titles.push_back(title);
        deepest = std::max(deepest, ++open);
        const int answer = CShellWidgets::ModalMessageBox(title, text, labels);
        --open;
        return answer;
    }
    void ReleaseGraphics() override { ++releases; }
    std::vector<std::string> titles;
    int open = 0, deepest = 0, releases = 0;
};

// Whether a report of a broken stack waits for the window.
bool BrokenStackReportWaits() {
    platform::Message m;
    return platform::PeekMessage(m, ShellBrokenStack, ShellBrokenStack, platform::PM_NOREMOVE);
}

class PlaybackViewerTest : public GameTest, public testing::WithParamInterface<int32_t> {
protected:
    void SetUp() override {
        GameTest::SetUp();
        const int32_t width = GetParam(), height = width * 3 / 4;
        mapviewtest::OpenMapWindow(width, height);
        if (HasFatalFailure()) return;
        gfx::InstallToolkit(&toolkit_);
        gfx::Toolkit().LoadInterfaceBitmaps();
        UnitVisibilityView = 1;  // the counters shown, as a player has them
        InstallMapViewServices(&mapView_);
        platform::ResetMessageQueue();
        LoadRandomMap(7, 40, 30);
        for (HexRecord& h : MapGrid) h.SideBits |= 0x0F;  // both forces see everything
        mover_ = AddUnit("force=0 type=10 size=3 at=10,10 rifles=30 trucks=10");
        AddUnit("force=1 type=10 size=3 at=13,12 rifles=30");
        GameTypeLetter = 'y';
        CurrentForce = 0;
        ZoomMode = 0;
        mapview::SetViewMode(0, true);
        gfx::Toolkit().LoadUnitIconSheets(false);
        mapview::CenterViewOnHex(11, 11);
        BeginPlaybackTurn();
        RecordPlaybackEvent(PlaybackMove, mover_, 0x0F, 10, 10, 0x0F, 11, 10, 2, NoUnit);
        RecordPlaybackEvent(PlaybackAttack, 0, 0x0F, 12, 11, 0, NoHex, NoHex, 0, NoUnit);
    }
    void TearDown() override {
        ScreenPainter = nullptr;
        InstallMapViewServices(nullptr);
        platform::ResetMessageQueue();
        platform::SetWindowProcedure(nullptr);
        mapviewtest::CloseMapWindow();
        GameTypeLetter = 'x';
        GameTest::TearDown();
    }
    static platform::Pixel Back(int32_t x, int32_t y) { return screen::BackBufferBitmap.At(x, y); }
    // Timer 77 sizes the window to newWidth_ x newHeight_, as a player's drag does while a loop
    // runs; everything else goes to the main window.
    static void SizeTheWindowOnTimer77() {
        platform::SetWindowProcedure([](uint32_t message, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (message == platform::WM_TIMER && w == 77) {
                platform::KillTimer(77);
                platform::SetWindowClientSize(newWidth_, newHeight_);
                return 0;
            }
            return MainWindowProcedure(message, w, l);
        });
    }
    static inline int32_t newWidth_ = 0;
    static inline int32_t newHeight_ = 0;
    void Shoot(const char* name) const {
        const std::string folder = std::string(VD_SCREENSHOT_DIR);
        platform::SaveSurfaceBmp(screen::BackBufferBitmap, folder + "/" + name + std::to_string(GetParam()) + ".bmp");
    }

    gfx::CWindowToolkit toolkit_;
    CMapViewScreen mapView_;
    uint32_t mover_ = NoUnit;
};

TEST_P(PlaybackViewerTest, ThePanelItsViewAndButtonsStepAndLeave) {
    const ScreenRect gameArea = mapview::MapAreaRect();
    const int32_t gameOriginX = mapview::ViewOriginX;
    const int32_t force = CurrentForce;
    shellscreen::BeginPlaybackScreen();
    ASSERT_TRUE(EnterPlayback());
    EXPECT_EQ(AppMode, ModePlayback);
    EXPECT_EQ(ZoomMode, 1) << "the small 2-D view";
    EXPECT_EQ(CurrentForce, 1) << "the viewer is the force that did not move";

    // The inner view is the map area while the viewer runs.
    const PlaybackLayout& l = CurrentPlaybackLayout();
    const ScreenRect view = mapview::MapAreaRect();
    EXPECT_EQ(view.x, l.view.x);
    EXPECT_EQ(view.y, l.view.y);
    EXPECT_EQ(view.width, l.view.width);
    EXPECT_EQ(view.height, l.view.height);
    EXPECT_EQ(screen::VisibleHexColumns, l.columns);
    EXPECT_EQ(screen::VisibleHexRows, l.rows);
    EXPECT_EQ(l.view.y, l.panel.y + 19);
    EXPECT_EQ(l.buttonsY, l.panel.y + l.panel.height - 68);

    const platform::Pixel black = gfxtest::Px(0x000000);
    // Black around the panel, not inside it; the map drawn in the inner view.
    EXPECT_EQ(Back(l.panel.x - 2, l.panel.y + 40), black);
    EXPECT_EQ(Back(l.panel.x + 40, l.panel.y + l.panel.height + 2), black);
    EXPECT_NE(Back(l.panel.x + 2, l.panel.y + 40), black);
    int drawn = 0;
    for (int32_t x = l.view.x; x < l.view.x + l.view.width; x += 7) drawn += Back(x, l.view.y + l.view.height / 2) != black;
    EXPECT_GT(drawn, l.view.width / 7 / 2) << "terrain in the inner view";
    // Each recorder button's face differs from the gap beside it.
    for (int32_t b = 0; b < RecorderButtonCount; ++b) {
        const int32_t x = l.buttonsX + b * RecorderButtonStep;
        EXPECT_NE(Back(x + 12, l.buttonsY + 1), Back(x + 30, l.buttonsY + 1)) << b;
    }
    EXPECT_EQ(PlaybackCursor, PlaybackFirstEvent);
    Shoot("playback-viewer-");

    // The step button plays one event; a timer then ends the loop.
    platform::SetWindowProcedure([](uint32_t message, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (message == platform::WM_TIMER && w == 77) {
            platform::KillTimer(77);
            platform::PostMessage(platform::WM_USER, 0, 0);
        }
        return platform::DefWindowProc(message, w, l);
    });
    platform::PostMessage(platform::WM_LBUTTONDOWN, 0,
                          platform::MakeLParam(l.buttonsX + 2 * RecorderButtonStep + 25, l.buttonsY + 25));
    platform::SetTimer(77, 300);
    shellscreen::RunPlaybackLoop();
    EXPECT_EQ(PlaybackCursor, PlaybackFirstEvent + 1);
    EXPECT_EQ(PlaybackPlaying, 0);
    EXPECT_EQ(HexTopUnit(11, 10), mover_) << "the move was played";
    Shoot("playback-stepped-");

    shellscreen::EndPlaybackScreen();
    LeavePlayback();
    CurrentForce = force;
    EXPECT_EQ(AppMode, ModeGame);
    EXPECT_EQ(ZoomMode, 0);
    EXPECT_EQ(mapview::ViewOriginX, gameOriginX);
    const ScreenRect back = mapview::MapAreaRect();
    EXPECT_EQ(back.x, gameArea.x);
    EXPECT_EQ(back.width, gameArea.width);
    EXPECT_EQ(back.height, gameArea.height);
    EXPECT_EQ(HexTopUnit(10, 10), mover_) << "the tables as they were before the viewer";
    EXPECT_EQ(screen::BackBufferValid, 0) << "the whole screen is drawn again";
}

TEST_P(PlaybackViewerTest, EachHexShowsTheCounterOfItsRecordedTopUnitAlone) {
    // Now a second unit stands under the mover: the record knew the mover alone on its hex.
    const uint32_t under = AddUnit("force=0 type=10 size=3 at=10,10 rifles=20");
    RemoveUnitFromMap(mover_);
    ASSERT_TRUE(PushUnitOnHex(mover_, 10, 10));
    ASSERT_EQ(UnitTable[mover_].NextInStack, under);
    shellscreen::BeginPlaybackScreen();
    ASSERT_TRUE(EnterPlayback());
    ASSERT_TRUE(mapview::IsHexOnScreen(10, 10));
    const ScreenPoint at = mapview::HexToScreen(10, 10);
    auto cell = [&] {
        mapview::RedrawMapView(0);
        std::vector<platform::Pixel> pixels;
        for (int32_t y = 0; y < screen::HexTileHeight; ++y)
            for (int32_t x = 0; x < screen::HexTileWidth; ++x) pixels.push_back(Back(at.x + x, at.y + y));
        return pixels;
    };
    const auto shown = cell();
    UnitTable[mover_].NextInStack = NoUnit;
    EXPECT_EQ(cell(), shown) << "the stack under the recorded unit is not drawn";
    UnitVisibilityView = 0;
    EXPECT_NE(cell(), shown) << "the recorded unit's counter is drawn";
    UnitVisibilityView = 1;
    UnitTable[mover_].NextInStack = under;
    shellscreen::EndPlaybackScreen();
    LeavePlayback();
}

// A close confirmed while the viewer runs ("Save and close": the game as loaded is saved, then the
// close ends the screen loops and posts the window's end) ends the viewer and leaves the program
// closing, so that the game does not go on into the player's turn, whose first box would take the
// window's end for its own.
TEST_P(PlaybackViewerTest, AConfirmedCloseEndsTheViewerAndTheGame) {
    InstallShellWindow(&WindowShell());
    shellscreen::BeginPlaybackScreen();
    ASSERT_TRUE(EnterPlayback());
    Headless().messageBoxAnswers = {2};
    platform::SetWindowProcedure([](uint32_t message, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (message != platform::WM_CLOSE) return platform::DefWindowProc(message, w, l);
        RequestClose();
        return 0;
    });
    platform::PostMessage(platform::WM_CLOSE, 0, 0);
    shellscreen::RunPlaybackLoop();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Close Game");
    EXPECT_EQ(Headless().saveKinds.size(), 1u) << "the game saved before the close";
    EXPECT_TRUE(screen::IsProgramClosing()) << "the close was lost: the game would go on";
    platform::Message m;
    EXPECT_TRUE(platform::PeekMessage(m, platform::WM_DESTROY, platform::WM_DESTROY, platform::PM_NOREMOVE))
        << "the window's end waits for the main loop";
    shellscreen::EndPlaybackScreen();
    LeavePlayback();
    screen::ProgramClosing = 0;
    InstallShellWindow(nullptr);
}

// A size change while the viewer runs goes to the window at once, which lays itself out again and
// ends the viewer's loop; the game's view then comes back in the map area laid out for the new
// size, not in the one kept at the old size, and the screen painted next is the one the window
// draws at that size. The game's view at the large 2-D size, which the viewer leaves for its own,
// and at the small one, which it keeps.
TEST_P(PlaybackViewerTest, ASizeChangeEndsTheViewerAndTheGameComesBackLaidOutForTheNewSize) {
    int32_t& width = newWidth_;
    int32_t& height = newHeight_;
    ScreenPainter = mapview::DrawScreenFrame;
    SizeTheWindowOnTimer77();
    struct Case {
        int32_t zoom;      // the game's view size
        int32_t narrower;  // the new size, this much less each way than the work area
    };
    for (const Case c : {Case{ZoomLarge2d, 100}, Case{ZoomSmall2d, 160}}) {
        SCOPED_TRACE(c.zoom);
        width = GetParam() - c.narrower;
        height = GetParam() * 3 / 4 - c.narrower;
        ZoomMode = c.zoom;
        mapview::SetViewMode(c.zoom, true);
        mapview::CenterViewOnHex(11, 11);
        const int32_t force = CurrentForce;
        shellscreen::BeginPlaybackScreen();
        ASSERT_TRUE(EnterPlayback());
        platform::SetTimer(77, 20);
        shellscreen::RunPlaybackLoop();
        EXPECT_EQ(screen::ClientWidth, width) << "the window took the size while the viewer ran";
        EXPECT_EQ(screen::ClientHeight, height);
        EXPECT_EQ(screen::ScreenActive, 0) << "the size change ended the viewer";
        shellscreen::EndPlaybackScreen();
        LeavePlayback();
        CurrentForce = force;
        EXPECT_EQ(ZoomMode, c.zoom);
        platform::Message m;
        ASSERT_TRUE(platform::PeekMessage(m, platform::WM_PAINT, platform::WM_PAINT, platform::PM_REMOVE))
            << "the whole screen waits to be drawn";
        platform::DispatchMessage(m);

        // The map area of the new layout: 22 in from the screen's corner, the side panel's 168 and
        // the frames' 36 off the width, the help box's 40 and the frames' 36 off the height.
        const ScreenRect area = mapview::MapAreaRect();
        EXPECT_EQ(area.x, 22);
        EXPECT_EQ(area.y, 22);
        EXPECT_EQ(area.width, width - 204);
        EXPECT_EQ(area.height, height - 76);
        EXPECT_EQ(screen::VisibleHexColumns, (width - 204) / screen::HexColumnStep);
        EXPECT_EQ(screen::VisibleHexRows, (height - 76) / screen::HexRowStep);
        EXPECT_EQ(screen::BackBufferValid, 1);
        // Nothing of the old size's map area lies over the new screen: the window's own paint of the
        // freshly laid-out screen draws the same pixels.
        std::vector<platform::Pixel> painted;
        for (int32_t y = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x) painted.push_back(Back(x, y));
        screen::ComputeScreenLayout();
        RepaintScreen();
        int32_t differing = 0;
        for (int32_t y = 0, i = 0; y < height; ++y)
            for (int32_t x = 0; x < width; ++x, ++i) differing += painted[static_cast<size_t>(i)] != Back(x, y);
        EXPECT_EQ(differing, 0) << "pixels drawn off the new layout";
        Shoot(c.zoom == ZoomSmall2d ? "playback-resized-small-" : "playback-resized-");
    }
}

// A turn file holds the game as the mover left it: the mover stands on its target, where the
// record's board has nothing until the move is played, and it is the current unit. A size change
// while the viewer shows the board, rewound or with the move played, lays the window out again and
// draws the screen frame, the unit box with it: no box opens, no report of a broken stack waits,
// the program goes on; back in the game nothing is reported either.
TEST_P(PlaybackViewerTest, ASizeChangeOverTheViewersBoardOpensNoBox) {
    int32_t& width = newWidth_;
    int32_t& height = newHeight_;
    RemoveUnitFromMap(mover_);
    ASSERT_TRUE(PushUnitOnHex(mover_, 11, 10));
    CurrentUnit = mover_;
    ScreenPainter = mapview::DrawScreenFrame;
    SizeTheWindowOnTimer77();
    for (const bool played : {false, true}) {
        SCOPED_TRACE(played ? "the move played" : "rewound");
        width = GetParam() - (played ? 60 : 120);
        height = GetParam() * 3 / 4 - 80;
        const int32_t force = CurrentForce;
        shellscreen::BeginPlaybackScreen();
        ASSERT_TRUE(EnterPlayback());
        if (played) {
            PlaybackRightClick = 0;
            PressRecorderButton(2);
            RunPlaybackRound();
            ASSERT_EQ(HexTopUnit(11, 10), mover_);
        } else {
            ASSERT_EQ(HexTopUnit(11, 10), NoUnit);
        }
        platform::SetTimer(77, 20);
        EXPECT_NO_THROW(shellscreen::RunPlaybackLoop()) << "the program ended";
        EXPECT_EQ(screen::ClientWidth, width) << "the window took the size while the viewer ran";
        EXPECT_TRUE(Headless().messageBoxes.empty());
        EXPECT_TRUE(Headless().autoSaves.empty());
        EXPECT_FALSE(BrokenStackReportWaits());
        shellscreen::EndPlaybackScreen();
        LeavePlayback();
        CurrentForce = force;
        platform::Message m;
        while (platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) EXPECT_NO_THROW(platform::DispatchMessage(m));
        EXPECT_TRUE(Headless().messageBoxes.empty()) << "the game's stacks are whole";
    }
}

// A turn file named on the command line loads while the window takes another size (the size kept
// in the settings, applied late by the desktop): the size waits in the queue, since the load reads
// no messages. The load's black fill and then the viewer are drawn for the client the window has
// now: the viewer's panel, frame and buttons stand whole inside it, with black around it, and
// nothing is drawn at the size the window no longer has.
TEST_P(PlaybackViewerTest, TheViewerOpenedBeforeAWaitingSizeChangeIsTakenStandsInTheWindowsClient) {
    const int32_t width = GetParam() - 120, height = GetParam() * 3 / 4 - 100;
    ScreenPainter = mapview::DrawScreenFrame;
    AppMode = ModeGame;
    screen::BackBufferValid = 1;  // the title stands on the window
    platform::SetWindowClientSize(width, height);
    // The size reaches the window; no loop takes its WM_SIZE.
    platform::Message m;
    platform::PeekMessage(m, platform::WM_USER + 99, platform::WM_USER + 99, platform::PM_NOREMOVE);
    ASSERT_EQ(platform::ClientSize().width, width);

    WindowShell().FillClientBlack();
    EXPECT_EQ(screen::ClientWidth, width) << "the load's black fill laid out for the old size";
    EXPECT_EQ(screen::ClientHeight, height);
    const int32_t force = CurrentForce;
    shellscreen::BeginPlaybackScreen();
    ASSERT_TRUE(EnterPlayback());
    const PlaybackLayout& l = CurrentPlaybackLayout();
    EXPECT_LE(l.panel.x + l.panel.width, width) << "the viewer laid out for the old size";
    EXPECT_LE(l.panel.y + l.panel.height, height);
    const platform::Pixel black = gfxtest::Px(0x000000);
    // The frame's last 8 columns and rows, as the window shows them.
    const auto shownInk = [&](int32_t x0, int32_t y0, int32_t w, int32_t h) {
        int ink = 0;
        for (int32_t y = y0; y < y0 + h; ++y)
            for (int32_t x = x0; x < x0 + w; ++x) ink += gfxtest::Shown(x, y) != black;
        return ink;
    };
    EXPECT_GT(shownInk(l.panel.x + l.panel.width - 8, l.panel.y + 40, 8, 40), 40) << "the panel's right frame shown";
    EXPECT_GT(shownInk(l.panel.x + 40, l.panel.y + l.panel.height - 8, 40, 8), 40) << "the panel's bottom frame shown";
    EXPECT_EQ(gfxtest::Shown(l.panel.x - 2, l.panel.y + 40), black);
    for (int32_t b = 0; b < RecorderButtonCount; ++b)
        EXPECT_LE(l.Button(b).x + l.Button(b).width, width) << "recorder button " << b;
    shellscreen::EndPlaybackScreen();
    LeavePlayback();
    CurrentForce = force;
    // The waiting size change is then taken as always, at the size already laid out.
    platform::SetWindowProcedure(MainWindowProcedure);
    while (platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) platform::DispatchMessage(m);
    EXPECT_EQ(screen::ClientWidth, width);
    EXPECT_EQ(screen::BackBufferValid, 1);
}

// A stack broken in play (a unit that says it stands on a hex whose stack does not hold it) met by
// a repaint: the repaint opens no box and draws the screen whole; the report waits for the window,
// which then shows "Parent Unit Error" once over the drawn screen, even though the box's own loop
// draws the screen again meanwhile and meets the stack again; then the "pu_debug" save and the end.
TEST_P(PlaybackViewerTest, AStackBrokenInPlayIsToldOnceAfterTheRepaint) {
    CCountingWidgets widgets;
    CWidgetServices& keptWidgets = WidgetServices();
    InstallWidgetServices(&widgets);
    const uint32_t stray = AddUnit("force=0 type=10 size=3 rifles=10");
    UnitTable[stray].X = 10;
    UnitTable[stray].Y = 10;
    CurrentUnit = stray;
    AppMode = ModeGame;
    ScreenPainter = mapview::DrawScreenFrame;
    static int ticks;
    ticks = 0;
    // While a box waits: its loop draws the screen again at the first tick, Enter at the next.
    platform::SetWindowProcedure([](uint32_t message, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (message == platform::WM_TIMER && w == 77) {
            if (screen::CurrentOpenBox().kind != screen::OpenBoxKind::Message) return 0;
            if (++ticks % 2 == 1) {
                RepaintScreen();
                EXPECT_TRUE(BrokenStackReportWaits()) << "the box's repaint met the stack again";
            } else {
                platform::PostMessage(platform::WM_CHAR, 13, 0);
            }
            return 0;
        }
        return MainWindowProcedure(message, w, l);
    });
    platform::SetTimer(77, 20);
    screen::BackBufferValid = 0;
    EXPECT_NO_THROW(RepaintScreen()) << "the repaint ended the program";
    EXPECT_TRUE(widgets.titles.empty()) << "the repaint opened a box";
    EXPECT_EQ(screen::BackBufferValid, 1) << "the screen was drawn whole";
    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(m, ShellBrokenStack, ShellBrokenStack, platform::PM_REMOVE));
    EXPECT_EQ(m.wParam, stray);
    EXPECT_THROW(platform::DispatchMessage(m), HeadlessExit);
    platform::KillTimer(77);
    EXPECT_EQ(widgets.titles, std::vector<std::string>{"Parent Unit Error"});
    EXPECT_EQ(widgets.deepest, 1) << "a box opened over the box";
    EXPECT_GE(ticks, 2);
    EXPECT_EQ(Headless().autoSaves, std::vector<std::string>{"pu_debug"});
    EXPECT_EQ(widgets.releases, 1);
    InstallWidgetServices(&keptWidgets);
    platform::SetWindowProcedure(nullptr);
}

// Under the built pseudo language the viewer's title, the help of each recorder button and the
// line of each event it plays are pseudo, or digits, punctuation and the scenario's data; every text
// the viewer writes in its panel keeps its ink inside the panel's frame (the map's place names as
// their map shows them).
TEST_P(PlaybackViewerTest, UnderThePseudoLanguageEveryTextShownIsPseudoOrData) {
    const pseudosweep::PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    RecordPlaybackEvent(PlaybackEndOfTurn, 0, 0x0F, NoHex, NoHex, 0, NoHex, NoHex, 0, NoUnit);
    std::vector<std::string> shown;
    std::vector<screen::TextOutRecord> written;
    pseudosweep::ForgetShownByTheServices();
    screen::SetTextOutHook([&shown, &written](const screen::TextOutRecord& r) {
        shown.push_back(Utf8OfUtf16(r.text));
        written.push_back(r);
    });

    const int32_t force = CurrentForce;
    shellscreen::BeginPlaybackScreen();
    ASSERT_TRUE(EnterPlayback());
    const PlaybackLayout& l = CurrentPlaybackLayout();
    // The mouse over each button; then, on a timer, the step button pressed whenever the viewer
    // stands still, until every recorded event is played, and Escape.
    for (int32_t b = 0; b < RecorderButtonCount; ++b)
        platform::PostMessage(platform::WM_MOUSEMOVE, 0,
                              platform::MakeLParam(l.buttonsX + b * RecorderButtonStep + 12, l.buttonsY + 12));
    static PlaybackLayout layout;
    layout = l;
    platform::SetWindowProcedure([](uint32_t message, platform::WParam w, platform::LParam lp) -> platform::LResult {
        if (message == platform::WM_TIMER && w == 77 && !PlaybackPlaying) {
            if (PlaybackCursor < PlaybackFirstEvent + 3) {
                platform::PostMessage(platform::WM_LBUTTONDOWN, 0,
                                      platform::MakeLParam(layout.buttonsX + 2 * RecorderButtonStep + 12, layout.buttonsY + 12));
            } else {
                platform::KillTimer(77);
                platform::PostMessage(platform::WM_CHAR, 27, 0);
            }
        }
        return platform::DefWindowProc(message, w, lp);
    });
    platform::SetTimer(77, 20);
    shellscreen::RunPlaybackLoop();
    EXPECT_EQ(PlaybackCursor, PlaybackFirstEvent + 3) << "every event was played";
    shellscreen::EndPlaybackScreen();
    LeavePlayback();
    CurrentForce = force;
    screen::SetTextOutHook(nullptr);
    platform::SetWindowProcedure(nullptr);
    // The help and the events' lines go to the panel's help lines.
    const std::vector<std::string> lines = pseudosweep::ShownByTheServices();
    shown.insert(shown.end(), lines.begin(), lines.end());

    EXPECT_GT(shown.size(), 5u) << "the viewer's texts were drawn";
    pseudosweep::ExpectPseudoOrData("playback viewer", shown, pseudosweep::ScenarioDataNames());
    windowsweep::ExpectWindowTextsInsideThePanel("playback viewer", written, layout.panel, {layout.view});
    windowsweep::ExpectWindowTextsReadable("playback viewer", written);
}

INSTANTIATE_TEST_SUITE_P(WorkAreas, PlaybackViewerTest, testing::Values(800, 1152));

}  // namespace
