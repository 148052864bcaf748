// The windowed program's providers: the toolkit's answers on the back buffer (saved-screen copies
// by handle, colours, sprites and transparent cells by sheet number, text by font kind), the
// widget seam's answers in the window (the headless provider is never asked), and the window's
// queue as the engine pumps it.
#include "tests/gfx/GfxTestSupport.h"

#include <string>
#include <thread>
#include <vector>

#include "platform/posix/Clock.h"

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
    toolkit.DrawMaskedSprite(4, 4, 100, 100, gfx::SheetTileSet0 + 2, 0, 0, gfx::SpriteDoubled | gfx::SpriteOutlined);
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

    // The report panel: placed as the recording toolkit places it for a 632 x 434 client, at most
    // 632 x 434, framed; with the save flag the screen under it is kept and nothing is presented.
    screen::CreateSavedScreenBitmaps();
    screen::FrameSheet = screen::BitmapPair{screen::Bitmap(99, 111, Px(0x0000FF)),
                                            screen::Bitmap(99, 111, platform::BlackPixel)};
    screen::ClientWidth = 632;
    screen::ClientHeight = 434;
    gfx::CRecordingToolkit recording;
    const ScreenRect placed = toolkit.LabelWithHelp("NEWS SUMMARY", 700, 500, false, true);
    const ScreenRect expected = recording.LabelWithHelp("NEWS SUMMARY", 700, 500, false, true);
    EXPECT_EQ(placed.x, expected.x);
    EXPECT_EQ(placed.y, expected.y);
    EXPECT_EQ(placed.width, 632);
    EXPECT_EQ(placed.height, 434);
    EXPECT_EQ(Back(placed.x + 20, placed.y), Px(0x0000FF));
    EXPECT_EQ(screen::SavedScreenX, placed.x);
    EXPECT_FALSE(toolkit.LoadScreenPicture("xvnews")) << "no such picture in this data folder";
}

TEST_F(ProvidersTest, TextButtonStatesAreFacesAndMapOptionsAreViewButtons) {
    ShowFilledScreen(0xFF0000);
    screen::WideTextButtonsBitmap = screen::Bitmap(408, 51, platform::WhitePixel);
    platform::FillRect(screen::WideTextButtonsBitmap, Rect{0, 17, 136, 17}, 0x000010);
    platform::FillRect(screen::WideTextButtonsBitmap, Rect{272, 17, 136, 17}, 0x000030);
    platform::FillRect(screen::WideTextButtonsBitmap, Rect{272, 34, 136, 17}, 0x000060);
    toolkit.DrawTextButton(10, 10, "", 0);
    toolkit.DrawTextButton(10, 40, "", 2);
    toolkit.DrawTextButton(10, 70, "", 5);
    toolkit.DrawTextButton(10, 100, "", 9);  // no such face: the normal one
    EXPECT_EQ(Back(10, 10), Px(0x000010));
    EXPECT_EQ(Back(10, 40), Px(0x000030));
    EXPECT_EQ(Back(10, 70), Px(0x000060));
    EXPECT_EQ(Back(10, 100), Px(0x000010));
    EXPECT_EQ(Shown(10, 40), Px(0x000030)) << "presented";

    // A map option button shows the value it is given, where the game's panel puts it.
    screen::StandardButtonsBitmap = screen::Bitmap(400, 275, Px(0x000001));
    platform::FillRect(screen::StandardButtonsBitmap, Rect{225, 200, 25, 25}, 0x0000A0);  // image 97
    AppMode = 0;
    screen::ControlPanelRows = 3;
    screen::ControlPanelY = 100;
    toolkit.DrawMapOptionButton(gfx::MapOptionButton::Grid, 0);
    EXPECT_EQ(Back(screen::ControlPanelX + 13, 100 + 74), Px(0x0000A0));
    EXPECT_EQ(Shown(screen::ControlPanelX + 13, 100 + 74), Px(0x0000A0));
}

TEST_F(ProvidersTest, TheWidgetSeamAnswersInTheWindow) {
    CWindowWidgetsNoDialog widgets;
    InstallWidgetServices(&widgets);
    gfx::CRecordingToolkit recording;
    gfx::InstallToolkit(&recording);

    widgets.SetScreenPanelActive(1);
    EXPECT_EQ(screen::ScreenPanelActive, 1);
    EXPECT_EQ(widgets.ScreenPanelActive(), 1);
    NoDelaySwitch = 1;
    EXPECT_TRUE(widgets.IsSkipDelay());

    // The boxes run in the window: the headless provider is not asked.
    platform::PostMessage(platform::WM_CHAR, '2', 0);
    EXPECT_EQ(::ModalMessageBox("DEBUG", "text", {"Continue", "Stop"}), 2);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // The number box in the seam's order: initial, title, prompt, minimum, maximum.
    platform::PostMessage(platform::WM_CHAR, 13, 0);
    EXPECT_EQ(::NumberEntryBox(12, "VALUE", "A value", 1, 10), 10);
    for (uint32_t unit : {0x73u, 0xE9u, 0x73u, 0x61u, 0x6Du, 0x65u, 0x78u, 13u})
        platform::PostMessage(platform::WM_CHAR, unit, 0);
    char password[8] = {};
    ::TextEntryBox("PASSWORD", "Your password", password, 7);
    EXPECT_STREQ(password, "s\xC3\xA9same") << "every character, seven bytes at most";
    // The password box is the same box, masked.
    for (uint32_t unit : {0x6Bu, 0x65u, 0x79u, 13u}) platform::PostMessage(platform::WM_CHAR, unit, 0);
    char key[8] = {};
    ::PasswordEntryBox("PASSWORD", "Your password", key, 7);
    EXPECT_STREQ(key, "key");
    EXPECT_EQ(Headless().calls["NumberEntryBox"] + Headless().calls["TextEntryBox"] + Headless().calls["PasswordEntryBox"],
              0);
    // The pause waits for nothing while delays are skipped.
    const uint32_t before = platform::TickCount();
    widgets.Pause(2000);
    EXPECT_LT(platform::TickCount() - before, 1000u);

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

// Each kind of reload loads what it names and nothing else, in order: the whole set after a
// release; the scenario's tile sets and unit icon sheets (the editor's set when asked); the
// counter bases with the figure sheets alone, as the force editor asks on leaving.
TEST_F(ProvidersTest, EachReloadLoadsTheSheetsOfItsKind) {
    CWindowWidgetsNoDialog widgets;
    gfx::CRecordingToolkit recording;
    gfx::InstallToolkit(&recording);
    struct Case {
        GraphicsReload what;
        bool editorSheets;
        std::vector<std::string> loads;
    };
    const std::vector<Case> cases = {
        {GraphicsReload::All, false,
         {"ReleaseAllGdiObjects", "LoadInterfaceBitmaps", "LoadCounterBaseSheet", "LoadTileSets", "LoadUnitIconSheets 0"}},
        {GraphicsReload::All, true,
         {"ReleaseAllGdiObjects", "LoadInterfaceBitmaps", "LoadCounterBaseSheet", "LoadTileSets", "LoadUnitIconSheets 1"}},
        {GraphicsReload::MapSheets, false, {"LoadTileSets", "LoadUnitIconSheets 0"}},
        {GraphicsReload::MapSheets, true, {"LoadTileSets", "LoadUnitIconSheets 1"}},
        {GraphicsReload::CounterBases, false, {"LoadCounterBaseSheet"}},
        {GraphicsReload::CounterBases, true, {"LoadCounterBaseSheet"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << static_cast<int>(c.what) << ", editor sheets " << c.editorSheets);
        recording.calls.clear();
        widgets.ReloadGraphics(c.what, c.editorSheets);
        std::vector<std::string> loads;
        for (const gfx::ToolkitCall& call : recording.calls) {
            std::string name = call.name;
            for (int32_t a : call.args) name += " " + std::to_string(a);
            loads.push_back(name);
        }
        EXPECT_EQ(loads, c.loads);
    }
}

TEST_F(ProvidersTest, TheBlankWindowTheHelpLineAndTheBannerThroughTheSeam) {
    CWindowWidgetsNoDialog widgets;
    InstallWidgetServices(&widgets);
    ShowFilledScreen(0x0000FF);
    // The blank window: the client cleared to the texture and shown, also while the back buffer
    // does not hold a whole screen; the back buffer's flag stays as it was.
    screen::TextureBitmap = screen::Bitmap(800, 600, Px(0x203040));
    screen::BackBufferValid = 0;
    widgets.BlankWindow();
    EXPECT_EQ(screen::BackBufferValid, 0);
    EXPECT_EQ(Shown(5, 5), Px(0x203040));
    EXPECT_EQ(Shown(screen::ClientWidth - 1, screen::ClientHeight - 1), Px(0x203040));
    TextContrast = 2;  // textures off: the solid background
    widgets.BlankWindow();
    EXPECT_EQ(Shown(5, 5), Px(screen::SolidBackgroundColour));
    TextContrast = 0;

    // The help line in the main screen's help box, presented: its strip cleared to the texture
    // and the text drawn in gold over it.
    ShowFilledScreen(0x0000FF);
    const int32_t y = screen::HelpBoxTop + 7;
    widgets.ShowHelpLine("Scroll north.", 1, 0, 7);
    const Rect strip{screen::HelpBoxLeft + 8, y - 1, screen::HelpBoxWidth - 16, 10};
    EXPECT_EQ(Shown(strip.x, strip.y), Px(0x203040));
    EXPECT_GT(CountOf(platform::WindowImage(), Px(screen::GoldColor),
                      Rect{strip.x, strip.y + platform::MenuBandHeight(), strip.width, strip.height}), 0);
    // The lower line not presented: the window keeps what it showed below the upper strip (as
    // high as the record's text and two more with a TrueType font).
    screen::FontRecord& record = gfx::CWindowToolkit::Record(1);
    const int32_t upperHeight = record.windowsFont ? screen::TextWidth(record, "Scroll north.").height + 2 : 10;
    const int32_t below = y - 1 + upperHeight;
    ASSERT_GE(below, screen::HelpBoxTop + 18);
    widgets.ShowHelpLine("", 1, 1, 19);
    EXPECT_EQ(Shown(strip.x, below), Px(0x0000FF));
    EXPECT_EQ(Back(strip.x, below), Px(0x203040));

    // The wait banner framed and presented at the centre: its outer frame's top edge.
    screen::FrameSheet = screen::BitmapPair{screen::Bitmap(99, 111, Px(0x00FF00)), screen::Bitmap(99, 111, Px(0))};
    widgets.DrawWaitBanner(true);
    EXPECT_EQ(Shown(screen::ClientWidth / 2, (screen::ClientHeight - 24) / 2 + 1), Px(0x00FF00));
    EXPECT_EQ(Headless().calls["BlankWindow"] + Headless().calls["ShowHelpLine"] + Headless().calls["DrawWaitBanner"],
              0);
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
    EXPECT_TRUE(platform::PeekMessage(m, platform::WM_DESTROY, platform::WM_DESTROY, platform::PM_NOREMOVE))
        << "the window's end is left for the main loop, which ends with it";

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
