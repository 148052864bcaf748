// The windowed program's main window, offscreen: the first paint draws the entry screen into a
// whole back buffer, a size change ends every modal loop and lays the screen out again, a quit ends
// every loop out to the top one, and the end lets every drawing object go with its log line.
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramLog.h"
#include "gfx/Blitting.h"
#include "gfx/WindowToolkit.h"
#include "mapview/ScreenFrame.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "shell/MainWindow.h"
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
