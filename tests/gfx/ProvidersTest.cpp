// The windowed program's providers: the toolkit's answers on the back buffer (saved-screen copies
// by handle, colours, sprites and transparent cells by sheet number, text by font kind), the
// widget seam's own answers and those it leaves to the headless provider, and the window's queue
// as the engine pumps it.
#include "tests/gfx/GfxTestSupport.h"

#include <thread>
#include <vector>

#include "gfx/WindowMessageQueue.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WindowWidgets.h"
#include "gfx/headless/RecordingToolkit.h"
#include "services/headless/Headless.h"

namespace {

using namespace gfxtest;

class ProvidersTest : public ToolkitTest {
protected:
    void TearDown() override {
        gfx::InstallToolkit(nullptr);
        ToolkitTest::TearDown();
    }
    gfx::CWindowToolkit toolkit;
};

TEST_F(ProvidersTest, SavedScreenCopiesGoByHandle) {
    screen::CreateSavedScreenBitmaps();
    platform::FillRect(screen::SavedScreenBitmap, screen::SavedScreenBitmap.Bounds(), 0x0000FF);
    const int32_t a = toolkit.CopySavedScreen();
    const int32_t b = toolkit.CopySavedScreen();
    EXPECT_NE(a, 0);
    EXPECT_NE(a, b);
    EXPECT_EQ(toolkit.OutstandingScreenCopies(), 2u);
    platform::FillRect(screen::SavedScreenBitmap, screen::SavedScreenBitmap.Bounds(), 0x00FF00);
    toolkit.SaveScreen(a, 50, 60);
    EXPECT_EQ(toolkit.OutstandingScreenCopies(), 1u);
    EXPECT_EQ(screen::SavedScreenBitmap.At(631, 433), Px(0x0000FF)) << "the copy came back";
    EXPECT_EQ(screen::SavedScreenX, 50);
    toolkit.SaveScreen(a, 70, 80);  // used up: only the position
    EXPECT_EQ(screen::SavedScreenX, 70);
    EXPECT_EQ(screen::SavedScreenBitmap.At(0, 0), Px(0x0000FF));

    screen::ScreenActive = 1;
    toolkit.RestoreSavedScreen();
    EXPECT_EQ(Back(70, 80), Px(0x0000FF));
}

TEST_F(ProvidersTest, DrawingThroughTheToolkitInterface) {
    ShowFilledScreen(0xFF0000);
    toolkit.FillSolidRect(ScreenRect{10, 10, 3, 3}, 0xC8B070);  // 0xRRGGBB at the interface
    EXPECT_EQ(Back(11, 11), 0xFFC8B070u);
    EXPECT_EQ(Back(12, 12), Px(0xFF0000));

    // A sprite sheet by number, outlined and doubled.
    screen::TileSets[2] = screen::BitmapPair{screen::Bitmap(4, 4, platform::BlackPixel),
                                             screen::Bitmap(4, 4, platform::WhitePixel)};
    platform::FillRect(screen::TileSets[2].image, Rect{1, 1, 2, 2}, 0x00FF00);
    platform::FillRect(screen::TileSets[2].mask, Rect{1, 1, 2, 2}, 0);
    toolkit.DrawMaskedSprite(4, 4, 100, 100, gfx::SheetTileSet0 + 2, 0, 0, 1 | gfx::SpriteOutlined);
    EXPECT_EQ(Back(98 + 2, 98 + 2), Px(0x00FF00));
    EXPECT_EQ(Back(98 + 5, 98 + 5), Px(0x00FF00));
    EXPECT_EQ(Back(98 + 1, 98 + 2), platform::BlackPixel);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(0x00FF00), Rect{90, 90, 20, 20}), 16);
    toolkit.DrawMaskedSprite(4, 4, 200, 100, gfx::SheetFlags, 0, 0, 0);  // a plain sheet has no mask
    EXPECT_EQ(Back(201, 101), Px(0xFF0000));

    // A plain sheet with white keyed out.
    screen::FlagsBitmap = screen::Bitmap(10, 10, platform::WhitePixel);
    screen::FlagsBitmap.Set(3, 4, Px(0x123456));
    toolkit.DrawTransparent(gfx::SheetFlags, 0, 0, ScreenRect{300, 300, 10, 10});
    EXPECT_EQ(Back(303, 304), Px(0x123456));
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(0xFF0000), Rect{300, 300, 10, 10}), 99);

    // A rectangle of the back buffer kept for an animation's background.
    toolkit.CopyBackBufferToBitmap(ScreenRect{300, 300, 10, 10});
    EXPECT_EQ(toolkit.AnimationBackground().At(3, 4), Px(0x123456));

    // Text by font kind.
    EXPECT_EQ(&gfx::CWindowToolkit::Record(FontSmall), &screen::SmallFontRecord);
    EXPECT_EQ(&gfx::CWindowToolkit::Record(FontMedium), &screen::MediumFontRecord);
    EXPECT_EQ(&gfx::CWindowToolkit::Record(FontLarge), &screen::DocumentFontRecord);
    EXPECT_EQ(toolkit.TextWidth("Supply", FontSmall), screen::TextWidth(screen::SmallFontRecord, "Supply").width);
    screen::MediumFontRecord.windowsFont = 0;
    EXPECT_EQ(toolkit.TextWidth("Supply", FontMedium), 48);

    // What is not built keeps the recording toolkit's answers.
    gfx::CRecordingToolkit recording;
    const ScreenRect placed = toolkit.LabelWithHelp("NEWS SUMMARY", 632, 434, false, true);
    const ScreenRect expected = recording.LabelWithHelp("NEWS SUMMARY", 632, 434, false, true);
    EXPECT_EQ(placed.x, expected.x);
    EXPECT_EQ(placed.width, expected.width);
    EXPECT_FALSE(toolkit.LoadScreenPicture("xvnews"));
}

TEST_F(ProvidersTest, TheWidgetSeamAnswersWhatItHasAndLeavesTheRest) {
    gfx::CWindowWidgets widgets(WidgetServices());
    InstallWidgetServices(&widgets);
    gfx::CRecordingToolkit recording;
    gfx::InstallToolkit(&recording);

    widgets.SetScreenPanelActive(1);
    EXPECT_EQ(screen::ScreenPanelActive, 1);
    EXPECT_EQ(widgets.ScreenPanelActive(), 1);
    NoDelaySwitch = 1;
    EXPECT_TRUE(widgets.IsSkipDelay());

    // The boxes are not built yet: the headless provider answers them.
    EXPECT_EQ(::ModalMessageBox("DEBUG", "text", {"Continue"}), 1);
    EXPECT_EQ(Headless().messageBoxes.size(), 1u);

    // A full reload releases first, then loads through the installed toolkit.
    widgets.ReloadGraphics(GraphicsReload::All, true);
    std::vector<std::string> names;
    for (const gfx::ToolkitCall& c : recording.calls) names.push_back(c.name);
    EXPECT_EQ(names, (std::vector<std::string>{"ReleaseAllGdiObjects", "LoadInterfaceBitmaps", "LoadCounterBaseSheet",
                                               "LoadTileSets", "LoadUnitIconSheets"}));
    EXPECT_EQ(recording.calls.back().args, (std::vector<int32_t>{1}));
    recording.calls.clear();
    widgets.ReloadGraphics(GraphicsReload::MapSheets, false);
    EXPECT_EQ(recording.calls.size(), 2u);

    // The end: every bitmap, the back buffer and the palette.
    screen::TextureBitmap = screen::Bitmap(2, 2);
    screen::CurrentPalette = std::make_unique<screen::Palette>();
    widgets.ReleaseGraphics();
    EXPECT_FALSE(screen::TextureBitmap.Valid());
    EXPECT_FALSE(screen::BackBufferBitmap.Valid());
    EXPECT_EQ(screen::CurrentPalette, nullptr);
}

class QueueTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        platform::SetWindowProcedure([this](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
            dispatched.push_back(m);
            threads.push_back(std::this_thread::get_id());
            return platform::DefWindowProc(m, w, l);
        });
        screen::LoadSystemCursors();
    }
    std::vector<uint32_t> dispatched;
    std::vector<std::thread::id> threads;
    gfx::CWindowMessageQueue queue;
};

TEST_F(QueueTest, ThePumpRunsWhatWaitsUntilALeftClick) {
    using platform::WM_USER;
    platform::PostMessage(platform::WM_MOUSEMOVE, 0, platform::MakeLParam(5, 5));
    platform::PostMessage(WM_USER + 9, 0, 0);
    platform::PostMessage(platform::WM_COMMAND, 40001, 0);
    platform::PostMessage(platform::WM_LBUTTONDOWN, platform::MK_LBUTTON, platform::MakeLParam(5, 5));
    platform::PostMessage(WM_USER + 10, 0, 0);
    EXPECT_EQ(queue.PumpMessages(), PumpResult::LeftClick);
    EXPECT_EQ(dispatched, (std::vector<uint32_t>{WM_USER + 9})) << "mouse moves and commands are not run";
    EXPECT_EQ(platform::GetCursor(), screen::FingerCursor);
    ASSERT_EQ(queue.Held().size(), 1u);
    EXPECT_EQ(queue.Held()[0].wParam, 40001u);

    EXPECT_EQ(queue.PumpMessages(), PumpResult::Empty);
    EXPECT_EQ(dispatched.back(), WM_USER + 10);

    // Held commands come back once the computation is over.
    queue.RepostHeldMessages();
    EXPECT_TRUE(queue.Held().empty());
    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(m, 0, 0, platform::PM_REMOVE));
    EXPECT_EQ(m.message, static_cast<uint32_t>(platform::WM_COMMAND));
    EXPECT_EQ(m.wParam, 40001u);
}

TEST_F(QueueTest, ThePumpStopsAtTheWindowsEndAndLeavesTheQuitForEveryLoop) {
    platform::PostMessage(platform::WM_USER + 1, 0, 0);
    platform::PostQuitMessage(3);
    EXPECT_EQ(queue.PumpMessages(), PumpResult::Closing);
    EXPECT_EQ(dispatched, (std::vector<uint32_t>{platform::WM_USER + 1}));
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m));
    EXPECT_EQ(m.wParam, 3u);
    EXPECT_FALSE(platform::GetMessage(m)) << "still waiting for the next loop";

    platform::ResetMessageQueue();
    platform::PostMessage(platform::WM_DESTROY, 0, 0);
    EXPECT_EQ(queue.PumpMessages(), PumpResult::Closing);

    // A close dispatched by the pump destroys the window: the computation stops.
    platform::ResetMessageQueue();
    platform::PostMessage(platform::WM_CLOSE, 0, 0);
    EXPECT_EQ(queue.PumpMessages(), PumpResult::Closing);
    EXPECT_FALSE(platform::MainWindowExists());
}

TEST_F(QueueTest, TimersRunOnTheMainThread) {
    ASSERT_TRUE(platform::SetTimer(7, 5));
    platform::Message m;
    while (platform::GetMessage(m) && m.message != platform::WM_TIMER) {}
    ASSERT_EQ(m.message, static_cast<uint32_t>(platform::WM_TIMER));
    EXPECT_EQ(m.wParam, 7u);
    platform::DispatchMessage(m);
    platform::KillTimer(7);
    ASSERT_FALSE(threads.empty());
    EXPECT_EQ(threads.back(), std::this_thread::get_id());
    EXPECT_EQ(dispatched.back(), static_cast<uint32_t>(platform::WM_TIMER));
}

TEST_F(QueueTest, ControlHeldInTheWindow) {
    EXPECT_FALSE(queue.IsControlHeldInMainWindow());
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_TRUE(queue.IsControlHeldInMainWindow());
    SDL_SetModState(KMOD_NONE);
}

}  // namespace
