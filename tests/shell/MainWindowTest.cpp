// The windowed program's main window, offscreen: the first paint draws the entry screen into a
// whole back buffer, a size change ends every modal loop and lays the screen out again, a quit ends
// every loop out to the top one, and the end lets every drawing object go with its log line.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/StartupSwitches.h"
#include "engine/turn/TurnSequence.h"
#include "files/ScenarioChanges.h"
#include "gfx/Blitting.h"
#include "gfx/ModalLoop.h"
#include "gfx/OpenBox.h"
#include "gfx/WindowToolkit.h"
#include "mapview/ScreenFrame.h"
#include "platform/posix/Files.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "shell/FileDialogScreen.h"
#include "shell/MainWindow.h"
#include "shell/MenuCommands.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "shell/WindowShell.h"
#include "shell/TitleScreen.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/WindowScreenKit.h"

namespace {

using namespace gfxtest;

class MainWindowTest : public WindowScreenTest {
protected:
    // Runs what waits (the paint included) without waiting for more.
    static void RunWaiting() {
        platform::Message m;
        for (int n = 0; n < 1000 && platform::PeekMessage(m, 0, 0, platform::PM_REMOVE); ++n) {
            platform::TranslateMessage(m);
            platform::DispatchMessage(m);
        }
    }
    // Gold pixels of the window image inside and outside a box around the client's centre.
    static std::pair<int, int> GoldAroundCentre(int32_t halfW, int32_t halfH) {
        const platform::Size client = platform::ClientSize();
        const Rect box{client.width / 2 - halfW, client.height / 2 - halfH, 2 * halfW, 2 * halfH};
        const Pixel gold = Px(screen::GoldColor);
        const int inside = CountOf(platform::WindowImage(), gold, box);
        return {inside, CountOf(platform::WindowImage(), gold, platform::WindowImage().Bounds()) - inside};
    }
};

// The texture under the whole work area and the screen's box in cell A: its left strip, one pixel
// in, 10 rows down, is the sheet's (1, 10).
void ExpectTextureAndScreenBox() {
    const auto texture = [](int32_t x, int32_t y) {
        return screen::TextureBitmap.At(x - screen::ScreenOriginX, y - screen::ScreenOriginY);
    };
    const int32_t lastX = screen::WorkAreaWidth - 1, lastY = screen::WorkAreaHeight - 1;
    EXPECT_EQ(Back(lastX, lastY), texture(lastX, lastY)) << "the whole work area";
    const int32_t sx = screen::ScreenOriginX, sy = screen::ScreenOriginY;
    EXPECT_EQ(Back(sx + 1, sy + 10), screen::FrameBitmap.At(1, 10));
    EXPECT_NE(Back(sx + 1, sy + 10), texture(sx + 1, sy + 10));
}

TEST_F(MainWindowTest, TheFirstPaintDrawsTheEntryScreen) {
    // The interface bitmaps fit the work area to the display's size.
    EXPECT_EQ(screen::BackBufferBitmap.Width(), screen::WorkAreaWidth);
    EXPECT_GE(screen::WorkAreaWidth, 800);
    EXPECT_TRUE(screen::SavedScreenBitmap.Valid());
    EXPECT_EQ(screen::BackBufferValid, 0);
    RunWaiting();
    EXPECT_EQ(screen::BackBufferValid, 1);
    ExpectTextureAndScreenBox();
    // The entry screen shows the title picture in its area over the screen, the help bar below.
    int32_t w = 0, h = 0;
    const screen::Bitmap title = screen::ReadBmpFile("xvtitle", "", &w, &h);
    ASSERT_TRUE(title.Valid());
    const int32_t left = screen::ScreenOriginX + (screen::ScreenWidth - 580) / 2;
    const int32_t top = screen::ScreenOriginY + (screen::ScreenHeight - screen::HelpBoxHeight - 276) / 2;
    EXPECT_GE(left, screen::ScreenOriginX) << "the whole title on the smallest screen";
    EXPECT_EQ(Back(left + 20, top + 20), title.At(20, 20));
    EXPECT_EQ(Shown(left + 20, top + 20), title.At(20, 20));
    EXPECT_EQ(Back(left + 570, top + 270), title.At(570, 270));
}

TEST_F(MainWindowTest, OutsideTheEntryScreenTheFramesAndTheNameInGoldShow) {
    AppMode = ModeGame;
    RunWaiting();
    ExpectTextureAndScreenBox();
    // Until the map view draws: the texture inside the map area, the map area's box in cell B (its
    // top strip from row 55) and "Vardane 3" in the medium font's gold, centred, with its shadow.
    const auto texture = [](int32_t x, int32_t y) {
        return screen::TextureBitmap.At(x - screen::ScreenOriginX, y - screen::ScreenOriginY);
    };
    const int32_t mapX = screen::MapAreaLeft + 10, mapY = screen::MapAreaTop + 10;
    EXPECT_EQ(Back(mapX, mapY), texture(mapX, mapY)) << "inside the map area";
    EXPECT_EQ(Shown(mapX, mapY), texture(mapX, mapY));
    EXPECT_EQ(Back(screen::MapAreaLeft + 20, screen::MapAreaTop - 3),
              screen::FrameBitmap.At(5 + (screen::MapAreaLeft + 20 - (screen::MapAreaLeft - 4) - 4), 56));
    const auto [inside, outside] = GoldAroundCentre(60, 12);
    EXPECT_GT(inside, 20);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(screen::TextWidth(screen::MediumFontRecord, EntryScreenTitle).width < 120, true);
    AppMode = ModeEntryScreen;
}

// A scenario named on the command line opens (in the scenario editor) on a window that has had its
// paint: once open, the main screen is on the window, and what is drawn and presented after it (a
// screen opened from its key) shows at once, with no further paint.
TEST_F(MainWindowTest, AScenarioNamedOnTheCommandLineIsOnTheWindowAndLaterScreensShow) {
    RunWaiting();
    ScreenPainter = mapview::DrawScreenFrame;
    ASSERT_TRUE(OpenCommandLineFileOnScreen(CommandLineFile{VD_SAMPLE_SCENARIO, CommandLineFileKind::Scenario}));
    EXPECT_EQ(AppMode, ModeScenarioEditor);
    EXPECT_EQ(screen::BackBufferValid, 1);
    // The screen frame's help box is on the window as in the back buffer.
    const int32_t helpX = screen::HelpBoxLeft + 2, helpY = screen::HelpBoxTop + 2;
    EXPECT_EQ(Shown(helpX, helpY), Back(helpX, helpY));
    const platform::ColorRef panel = 0x3A5F7D;
    screen::FillSolidRect(100, 100, 20, 20, panel);
    EXPECT_TRUE(screen::PresentAll());
    EXPECT_EQ(Shown(110, 110), Px(panel));
    ScreenPainter = nullptr;
    AppMode = ModeEntryScreen;
}

// A scenario begun after the largest one, played for some moves against the computer with fog of
// war, looks as it does at a fresh start: nothing the large map left in the tables or in the view's
// caches (terrain, damage, what each side has seen, the stacks) shows on the small one. Both starts
// throw the same dice with the same options.
TEST_F(MainWindowTest, ASmallScenarioBegunAfterTheLargestLooksAsAtAFreshStart) {
    RunWaiting();
    ScreenPainter = mapview::DrawScreenFrame;
    const uint32_t keptFog = GameOptionFlags[OptionFogOfWar];
    const int32_t keptRules = StandardRules, keptComputer = ComputerPlayerSetting;
    const auto beginNewGame = [](const char* path) {
        Headless().scenarioSelectionAnswers = {path};
        // The question about the game left: "Open" (its third button).
        if (AppMode == ModeGame) Headless().messageBoxAnswers = {3};
        GameOptionFlags[OptionFogOfWar] = 1;
        StandardRules = 0;
        ComputerPlayerSetting = 1;
        SeedRandom(1);
        RunMenuCommand(AppMode == ModeGame ? 40010 : 40005);
        ASSERT_EQ(AppMode, ModeGame);
        mapview::DrawScreenFrame();
    };
    struct Picture {
        uint64_t tables = 0;
        std::vector<Pixel> map;
    };
    const auto picture = [] {
        Picture p;
        p.tables = ScenarioFingerprint();
        for (int32_t y = screen::MapAreaTop; y < screen::MapAreaTop + screen::MapAreaHeight; ++y)
            for (int32_t x = screen::MapAreaLeft; x < screen::MapAreaLeft + screen::MapAreaWidth; ++x)
                p.map.push_back(Back(x, y));
        return p;
    };
    beginNewGame(VD_SAMPLE_SCENARIO);
    const Picture fresh = picture();
    ASSERT_EQ(MapMaxX, 29);
    // The map is drawn: its area is no single colour.
    ASSERT_NE(std::count(fresh.map.begin(), fresh.map.end(), fresh.map.front()), static_cast<long>(fresh.map.size()));

    beginNewGame(VD_LARGE_SCENARIO);
    ASSERT_EQ(MapMaxX, 299);
    for (int move = 0; move < 4 && !ScenarioEnded; ++move) {
        EndPlayerTurn(false, false);
        mapview::DrawScreenFrame();
    }

    beginNewGame(VD_SAMPLE_SCENARIO);
    const Picture again = picture();
    EXPECT_EQ(again.tables, fresh.tables);
    ASSERT_EQ(again.map.size(), fresh.map.size());
    int differ = 0;
    for (size_t i = 0; i < fresh.map.size(); ++i) differ += again.map[i] != fresh.map[i];
    EXPECT_EQ(differ, 0) << "pixels of the map area differ";
    ScreenPainter = nullptr;
    AppMode = ModeEntryScreen;
    Headless().messageBoxAnswers.clear();
    Headless().scenarioSelectionAnswers.clear();
    GameOptionFlags[OptionFogOfWar] = keptFog;
    StandardRules = keptRules;
    ComputerPlayerSetting = keptComputer;
}

// A damaged picture met while drawing (here the title's, in a scenario's own folder) gives way to the
// shipped one and is told once the window takes its next message: one box naming the file, once.
TEST_F(MainWindowTest, ADamagedPictureIsToldByItsFileWhenTheWindowCanShowABox) {
    RunWaiting();
    scratch.Write("graphics/Vale/xvtitle.bmp", "BM cut short");
    GraphicsTitleFolder = GraphicsShortTitleFolder = scratch.File("graphics/Vale") + "/";
    int32_t w = 0, h = 0;
    EXPECT_TRUE(screen::ReadBmpFile("xvtitle", "", &w, &h).Valid()) << "the shipped title";
    EXPECT_EQ(w, 580);
    EXPECT_TRUE(Headless().messageBoxes.empty()) << "not in the middle of a read";
    RunWaiting();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "NOT LOADABLE");
    EXPECT_EQ(Headless().messageBoxes[0].text, "The picture|xvtitle.bmp|is damaged or|not a bitmap.");
    EXPECT_TRUE(screen::ReadBmpFile("xvtitle", "", nullptr, nullptr).Valid());
    RunWaiting();
    EXPECT_EQ(Headless().messageBoxes.size(), 1u) << "told once";
    GraphicsTitleFolder = GraphicsShortTitleFolder = GraphicsFolder;
}

// A damaged or empty file named on the command line, before the window has had its first paint: the
// refusal's box stands over the title drawn first (the paint that follows does not cover it), and
// once it is answered the title is whole again where the box stood. A scenario damaged in the
// middle passes the first look and is refused while it is read: over the title too, not over the
// editor's screen.
TEST_F(MainWindowTest, ACommandLineFileRefusedBeforeTheFirstPaintIsSeenOverTheTitle) {
    std::string middle;
    ASSERT_TRUE(platform::ReadWholeFile(VD_SAMPLE_SCENARIO, middle));
    for (size_t i = middle.size() / 2; i < middle.size() / 2 + 400; ++i) middle[i] = static_cast<char>(0x5A ^ i);
    CShellWidgets widgets;
    CWidgetServices& keptWidgets = WidgetServices();
    InstallWidgetServices(&widgets);
    struct Case {
        const char* name;
        std::string bytes;
        CommandLineFileKind kind;
    };
    const Case cases[] = {
        {"empty.sal", "", CommandLineFileKind::SavedGame},
        {"damaged.sal", std::string(3000, 'Z'), CommandLineFileKind::SavedGame},
        {"damaged.pbl", std::string(40, '\1'), CommandLineFileKind::PbemFile},
        {"damaged.sce", "not a scenario at all", CommandLineFileKind::Scenario},
        {"middle.sce", middle, CommandLineFileKind::Scenario},
    };
    constexpr platform::WParam LookTimer = 81;
    Rect box{};
    std::vector<Pixel> whileOpen;
    const auto shownIn = [](const Rect& r) {
        std::vector<Pixel> out;
        for (int32_t y = r.y; y < r.Bottom(); ++y)
            for (int32_t x = r.x; x < r.Right(); ++x) out.push_back(Shown(x, y));
        return out;
    };
    // While the box's loop waits: what the window shows where the box stands, then its answer.
    platform::SetWindowProcedure([&](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == platform::WM_TIMER && w == LookTimer) {
            const screen::OpenBox& open = screen::CurrentOpenBox();
            if (open.kind != screen::OpenBoxKind::Message) return 0;  // not yet: the next tick looks again
            platform::KillTimer(LookTimer);
            box = Rect{open.left, open.top, open.width, open.height};
            whileOpen = shownIn(box);
            platform::PostMessage(platform::WM_CHAR, 13, 0);
            return 0;
        }
        return MainWindowProcedure(m, w, l);
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // As at the start: nothing drawn yet, the first paint still to come.
        platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), 0);
        screen::BackBufferValid = 0;
        platform::InvalidateClient();
        box = Rect{};
        whileOpen.clear();
        platform::SetTimer(LookTimer, 20);
        EXPECT_FALSE(OpenCommandLineFileOnScreen(CommandLineFile{scratch.Write(c.name, c.bytes), c.kind}));
        platform::KillTimer(LookTimer);
        RunWaiting();
        EXPECT_EQ(AppMode, ModeEntryScreen);
        ASSERT_GT(box.width, 0) << "no box was seen";
        const std::vector<Pixel> after = shownIn(box);
        // The title as a fresh paint draws it.
        RepaintScreen();
        const std::vector<Pixel> title = shownIn(box);
        EXPECT_TRUE(after == title) << "the box left a hole in the title";
        EXPECT_FALSE(whileOpen == title) << "the box was not on the window";
    }
    platform::SetWindowProcedure(MainWindowProcedure);
    InstallWidgetServices(&keptWidgets);
}

// Nothing opened leaves the entry screen as it was.
TEST_F(MainWindowTest, NoFileNamedOnTheCommandLineLeavesTheEntryScreen) {
    RunWaiting();
    EXPECT_FALSE(OpenCommandLineFileOnScreen(CommandLineFile{}));
    EXPECT_FALSE(OpenCommandLineFileOnScreen(CommandLineFile{"/no/such/file.sce", CommandLineFileKind::Scenario}));
    EXPECT_EQ(AppMode, ModeEntryScreen);
}

TEST_F(MainWindowTest, ASizeChangeEndsModalLoopsLaysOutAgainAndRepaints) {
    RunWaiting();
    screen::ScreenActive = 1;
    platform::SetWindowClientSize(700, 500);
    RunWaiting();
    EXPECT_EQ(screen::ScreenActive, 0);
    EXPECT_EQ(screen::ClientWidth, 700);
    EXPECT_EQ(screen::ControlPanelX, 700 - 168);
    EXPECT_EQ(screen::BackBufferValid, 1) << "painted again";
    EXPECT_EQ(CurrentTitleLayout().left, screen::ScreenOriginX + (screen::ScreenWidth - 580) / 2)
        << "the title laid out in the new client";
    EXPECT_EQ(CurrentTitleLayout().top,
              screen::ScreenOriginY + (screen::ScreenHeight - screen::HelpBoxHeight - 276) / 2);
}

// The window grows to a size kept in the settings while a file named on the command line loads:
// the size reaches the window, and its WM_SIZE waits behind the load, which reads no messages. Each
// screen the load draws whole is drawn for the client the window has now: the load's black fill,
// the blank screen behind the password box and the entry screen are laid out at the new size, and
// the part of the window the old size did not have shows them, not black.
TEST_F(MainWindowTest, ScreensDrawnWholeBeforeAWaitingSizeChangeIsTakenFillTheWindowsClient) {
    struct Case {
        const char* what;
        void (*draw)();
        bool black;  // what the drawing leaves in the client: black, or the background
    };
    const Case cases[] = {
        {"the load's black fill", [] { WindowShell().FillClientBlack(); }, true},
        {"the blank screen behind the password", [] { CShellWidgets().BlankWindow(); }, false},
        {"the entry screen drawn again", [] { RepaintScreen(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::SetWindowClientSize(632, 434);
        RunWaiting();
        ASSERT_EQ(screen::ClientWidth, 632);
        ASSERT_EQ(screen::BackBufferValid, 1);
        platform::SetWindowClientSize(780, 560);
        platform::Message m;
        platform::PeekMessage(m, platform::WM_USER + 99, platform::WM_USER + 99, platform::PM_NOREMOVE);
        ASSERT_EQ(platform::ClientSize().width, 780) << "the window has the new size";
        c.draw();
        EXPECT_EQ(screen::ClientWidth, 780) << "drawn at the size the window no longer has";
        EXPECT_EQ(screen::ClientHeight, 560);
        for (const platform::Point p : {platform::Point{700, 500}, platform::Point{100, 500}, platform::Point{700, 100}})
            EXPECT_EQ(Shown(p.x, p.y) == Px(0), c.black) << "at " << p.x << "," << p.y;
        RunWaiting();
        EXPECT_EQ(screen::ClientWidth, 780);
    }
}

// A size change ends the box open then, and the panel its answer opens is drawn over the screen
// painted again at the new size: the paint that follows shows the panel, it does not cover it with
// the screen from the game. (The screen was painted again only at that paint, over the panel, which
// then ran unseen and took the keys.)
constexpr platform::ColorRef MapColour = 0x208040, PanelColour = 0x4020C0;

TEST_F(MainWindowTest, APanelOpenedAfterASizeChangeIsSeen) {
    RunWaiting();
    const int32_t keptMode = AppMode;
    void (*const keptPainter)() = ScreenPainter;
    AppMode = ModeGame;
    ScreenPainter = [] { platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), MapColour); };
    // The box's loop, ended by the size change.
    screen::FlushUserMessages();
    platform::SetWindowClientSize(700, 500);
    platform::Message m;
    while (screen::ScreenActive && platform::GetMessage(m)) {
        platform::TranslateMessage(m);
        platform::DispatchMessage(m);
    }
    // The panel: drawn and shown, then its loop takes what waits.
    platform::FillRect(screen::BackBufferBitmap, Rect{100, 100, 50, 40}, PanelColour);
    screen::PresentRect(100, 100, 50, 40);
    RunWaiting();
    EXPECT_EQ(Back(120, 120), Px(PanelColour));
    EXPECT_EQ(Shown(120, 120), Px(PanelColour)) << "the panel is seen";
    EXPECT_EQ(Shown(650, 450), Px(MapColour)) << "over the screen drawn at the new size";
    AppMode = keptMode;
    ScreenPainter = keptPainter;
}

// Modal loops as the widgets run them: each one flushes, then takes messages while screens are
// active. A private message opens one more loop inside the current one.
class NestedLoopTest : public MainWindowTest {
protected:
    static constexpr uint32_t OpenLoop = platform::WM_USER + 50;
    static constexpr uint32_t Trigger = platform::WM_USER + 51;

    void SetUp() override {
        MainWindowTest::SetUp();
        RunWaiting();
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            if (m == OpenLoop) {
                RunModal(++depth);
                --depth;
                return 0;
            }
            if (m == Trigger) {
                trigger();
                return 0;
            }
            return MainWindowProcedure(m, w, l);
        });
    }
    void RunModal(int level) {
        screen::FlushUserMessages();
        platform::Message m;
        while (screen::ScreenActive) {
            if (!platform::GetMessage(m)) {
                ended.push_back(std::to_string(level) + " quit");
                return;
            }
            platform::TranslateMessage(m);
            platform::DispatchMessage(m);
        }
        ended.push_back(std::to_string(level) + " size");
    }
    void OpenThreeLoopsThenTrigger() {
        for (int i = 0; i < 3; ++i) platform::PostMessage(OpenLoop, 0, 0);
        platform::PostMessage(Trigger, 0, 0);
    }

    int depth = 0;
    std::function<void()> trigger;
    std::vector<std::string> ended;
};

TEST_F(NestedLoopTest, ASizeChangeEndsEveryModalLoop) {
    trigger = [] { platform::PostMessage(platform::WM_SIZE, platform::SIZE_RESTORED, platform::MakeLParam(700, 500)); };
    OpenThreeLoopsThenTrigger();
    // The top loop goes on until the window is closed.
    platform::PostMessage(platform::WM_CLOSE, 0, 0);
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_EQ(ended, (std::vector<std::string>{"3 size", "2 size", "1 size"}));
    EXPECT_FALSE(platform::MainWindowExists());
}

TEST_F(NestedLoopTest, AQuitEndsEveryLoopOutToTheTopOne) {
    trigger = [] { platform::PostQuitMessage(4); };
    OpenThreeLoopsThenTrigger();
    EXPECT_EQ(RunMessageLoop(), 4);
    EXPECT_EQ(ended, (std::vector<std::string>{"3 quit", "2 quit", "1 quit"}));
}

// A flow of two boxes, as the turn's prompts are: a menu command chosen in the first ends it, and is
// carried out by the main loop once the flow is done; the second box waits for the player's own
// answer. (Put back in the queue, the command ended the second box at once, and every box after
// it: a flow that asks again until it is answered never ended.)
TEST_F(MainWindowTest, ACommandThatEndsABoxWaitsForTheMainLoopWhileTheFlowsNextBoxIsAnswered) {
    static constexpr uint32_t Flow = platform::WM_USER + 52;
    static std::vector<std::string> seen;
    seen.clear();
    struct CharPanel : gfx::CModalPanel {
        CharPanel() : gfx::CModalPanel(gfx::ModalButtons::Left) {}
        bool OnClick(const platform::Message&) override { return false; }
        gfx::ModalStep OnChar(uint32_t c) override {
            answer = static_cast<char>(c);
            return gfx::ModalStep::End;
        }
        char answer = 0;
    };
    platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (m == Flow) {
            for (const char* box : {"first", "second"}) {
                CharPanel panel;
                const gfx::ModalLoopEnd end = gfx::RunModalLoop(panel);
                seen.push_back(std::string(box) + (end.reason == gfx::ModalEnd::Command ? " ended by the command"
                                                                                        : std::string(" answered ") + panel.answer));
            }
            return 0;
        }
        if (m == platform::WM_COMMAND) {
            seen.push_back("command " + std::to_string(w) + " carried out");
            platform::PostMessage(platform::WM_DESTROY, 0, 0);
            return 0;
        }
        return MainWindowProcedure(m, w, l);
    });
    platform::PostMessage(Flow, 0, 0);
    platform::PostMessage(platform::WM_COMMAND, 40001, 0);
    platform::PostMessage(platform::WM_CHAR, '2', 0);
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_EQ(seen, (std::vector<std::string>{"first ended by the command", "second answered 2",
                                              "command 40001 carried out"}));
}

// However the program ends, the settings are kept: the window's end as the PBEM hand-over panel
// posts it, with no close question before it, writes them with the folder of the scenarios.
TEST_F(MainWindowTest, TheWindowsEndKeepsTheSettings) {
    RunWaiting();
    Headless().haveWindow = true;
    uint32_t keptWords[27];
    std::memcpy(keptWords, SettingsCheckWords, sizeof keptWords);
    std::memcpy(SettingsCheckWords, SettingsCheckValues, sizeof SettingsCheckWords);  // as read at start-up
    const std::string keptFolder = LastFileFolder;
    std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", "/home/player/my scenarios");
    ASSERT_FALSE(scratch.Exists("qen.cfg"));
    platform::PostMessage(platform::WM_DESTROY, 0, 0);
    EXPECT_EQ(RunMessageLoop(), 0);
    EXPECT_FALSE(platform::MainWindowExists());
    ASSERT_TRUE(scratch.Exists("qen.cfg")) << "the settings were not written";
    EXPECT_NE(scratch.Read("qen.cfg").find("/home/player/my scenarios"), std::string::npos);
    std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", keptFolder.c_str());
    std::memcpy(SettingsCheckWords, keptWords, sizeof keptWords);
}

TEST_F(MainWindowTest, ClosingTheGraphicsLetsEverythingGoAndSaysSo) {
    RunWaiting();
    const int32_t savedLogSwitch = LogSwitch;
    LogSwitch = 1;
    OpenLogFile();
    screen::TextureBitmap = screen::Bitmap(2, 2);
    CloseGraphics();
    CloseLogFile();
    LogSwitch = savedLogSwitch;
    EXPECT_NE(scratch.Read("qenz_log.txt").find("Closing Graphics\r\n"), std::string::npos);
    EXPECT_FALSE(screen::TextureBitmap.Valid());
    EXPECT_FALSE(screen::SavedScreenBitmap.Valid());
    EXPECT_FALSE(screen::BackBufferBitmap.Valid());
    for (screen::FontRecord* r : {&screen::SmallFontRecord, &screen::MediumFontRecord, &screen::DocumentFontRecord,
                                  &screen::ObjectiveFontRecord})
        EXPECT_EQ(r->font, nullptr);
}

}  // namespace
