// Mouse, cursor and queue operations: hit tests on the kept mouse position, wheel steps, the show
// flag, the busy cursor, the skip test, the flush before a modal loop, the drains and the panel
// button press.
#include "tests/gfx/GfxTestSupport.h"

#include <SDL.h>

#include <vector>

#include "gfx/Blitting.h"
#include "services/headless/Headless.h"

namespace {

using namespace gfxtest;

class InputTest : public ToolkitTest {
protected:
    void TearDown() override {
        SDL_SetModState(KMOD_NONE);
        ToolkitTest::TearDown();
    }
    // The messages waiting, taken.
    static std::vector<uint32_t> Waiting() {
        std::vector<uint32_t> out;
        platform::Message m;
        while (platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) {
            if (m.message == platform::WM_PAINT) break;
            out.push_back(m.message);
        }
        return out;
    }
};

TEST_F(InputTest, HitTestsReadTheKeptMousePosition) {
    screen::CursorPoint = ScreenPoint{30, 40};
    EXPECT_TRUE(screen::PointInRect(10, 10, 30, 40)) << "right and bottom edges included";
    EXPECT_TRUE(screen::PointInRect(30, 40, 50, 50));
    EXPECT_FALSE(screen::PointInRect(10, 10, 29, 40));
    EXPECT_TRUE(screen::MouseInBox(21, 31, 10, 10));
    EXPECT_FALSE(screen::MouseInBox(20, 30, 10, 10)) << "left + width lies outside";
    EXPECT_TRUE(screen::MouseInBox(30, 40, 1, 1));
    platform::SetCursorPos(5, 5);
    EXPECT_FALSE(screen::MouseInBox(0, 0, 10, 10)) << "never the live pointer";
}

TEST_F(InputTest, AWheelTurnPostsOneStepPerWholeNotch) {
    const struct {
        int32_t delta;
        std::vector<uint32_t> posted;
    } cases[] = {
        {240, {1028, 1028}},
        {-119, {}},
        {-360, {1029, 1029, 1029}},
        {119, {}},
        {120, {1028}},
        {0x10000 + 240, {1028, 1028}},  // only the signed 16-bit amount counts
        {0xFF88, {1029}},                // -120 as a word
    };
    for (const auto& c : cases) {
        screen::PostWheelSteps(c.delta);
        EXPECT_EQ(Waiting(), c.posted) << c.delta;
    }
}

TEST_F(InputTest, ShowingAndHidingNeverStackUp) {
    screen::HideMouseCursor();
    screen::HideMouseCursor();
    EXPECT_FALSE(platform::CursorVisible());
    screen::ShowMouseCursor();
    EXPECT_TRUE(platform::CursorVisible());
    EXPECT_EQ(screen::CursorShown, 1);
    screen::ShowMouseCursor();
    screen::HideMouseCursor();
    EXPECT_FALSE(platform::CursorVisible()) << "one hide after any number of shows";
    screen::ShowMouseCursor();
}

TEST_F(InputTest, TheBusyCursorReturnsToTheCursorBeforeTheFirstSwitch) {
    screen::LoadSystemCursors();
    EXPECT_EQ(platform::GetCursor(), screen::ArrowCursor);
    screen::CurrentCursor = screen::FingerCursor;
    platform::SetCursor(screen::FingerCursor);
    screen::SetBusyCursor(true);
    EXPECT_EQ(platform::GetCursor(), screen::WaitCursor);
    screen::SetBusyCursor(true);
    EXPECT_EQ(screen::SavedCursor, screen::FingerCursor);
    screen::SetBusyCursor(false);
    EXPECT_EQ(platform::GetCursor(), screen::FingerCursor);
    EXPECT_EQ(screen::BusyCursorOn, 0);
    screen::SetBusyCursor(false);
    EXPECT_EQ(platform::GetCursor(), screen::FingerCursor);
}

TEST_F(InputTest, DelaysAreSkippedWithTheSwitchShiftOrCapsLock) {
    EXPECT_FALSE(screen::IsSkipDelay());
    NoDelaySwitch = 1;
    EXPECT_TRUE(screen::IsSkipDelay());
    NoDelaySwitch = 0;
    SDL_SetModState(KMOD_CAPS);  // on, no key held
    EXPECT_TRUE(screen::IsSkipDelay());
    SDL_SetModState(KMOD_LSHIFT);
    EXPECT_TRUE(screen::IsSkipDelay());
    SDL_SetModState(KMOD_LCTRL);
    EXPECT_FALSE(screen::IsSkipDelay());
}

TEST_F(InputTest, TheFlushDropsWhatWaitsUpToTheLastUserMessage) {
    using platform::WM_USER;
    for (uint32_t m : std::vector<uint32_t>{WM_USER + 6, WM_USER, WM_USER + 8, platform::WM_LBUTTONDOWN, WM_USER, WM_USER + 9})
        platform::PostMessage(m, 0, 0);
    screen::ScreenActive = 0;
    screen::FlushUserMessages();
    EXPECT_EQ(screen::ScreenActive, 1);
    EXPECT_TRUE(screen::IsScreenActive());
    EXPECT_EQ(Waiting(), (std::vector<uint32_t>{WM_USER + 9}));

    platform::PostMessage(WM_USER + 3, 0, 0);
    screen::FlushUserMessages();
    EXPECT_EQ(Waiting(), (std::vector<uint32_t>{WM_USER + 3})) << "nothing without a user message";
}

// The window's end and the program's quit are never flushed: a box opened while the program is
// closing (its opener flushes before the loop refuses to start) leaves them for the loops that end
// it. (The flush dropped a waiting WM_DESTROY, and the program never ended.) Nor is the report of a
// broken stack the unit box found while drawing, which the window must still tell.
TEST_F(InputTest, TheFlushKeepsTheWindowsEndAndTheProgramsQuit) {
    using platform::WM_USER;
    for (uint32_t m : std::vector<uint32_t>{WM_USER + 6, platform::WM_DESTROY, WM_USER, platform::WM_CLOSE,
                                            screen::MessageBrokenStack, WM_USER + 8, WM_USER, WM_USER + 9})
        platform::PostMessage(m, 0, 0);
    platform::PostQuitMessage(5);
    screen::FlushUserMessages();
    // The quit is answered once the queue is empty, as before.
    EXPECT_EQ(Waiting(), (std::vector<uint32_t>{WM_USER + 9, platform::WM_DESTROY, platform::WM_CLOSE,
                                                screen::MessageBrokenStack, platform::WM_QUIT}));
}

TEST_F(InputTest, DrainsDropTenThousandMessagesAtMost) {
    for (int i = 0; i < 10005; ++i) platform::PostMessage(platform::WM_USER + 1, 0, 0);
    EXPECT_FALSE(screen::DrainWindowMessages());
    EXPECT_EQ(Waiting().size(), 5u);

    // The program's end is not dropped with the rest.
    platform::PostMessage(platform::WM_USER + 1, 0, 0);
    platform::PostQuitMessage(6);
    screen::DrainWindowMessages();
    platform::Message m;
    EXPECT_FALSE(platform::GetMessage(m));
    EXPECT_EQ(m.wParam, 6u);
    platform::ResetMessageQueue();

    // Nor is the window's closing (a menu dismissed by it leaves it waiting for the loop).
    platform::PostMessage(platform::WM_USER + 1, 0, 0);
    platform::PostMessage(platform::WM_CLOSE, 0, 0);
    platform::PostMessage(platform::WM_USER + 2, 0, 0);
    screen::DrainWindowMessages();
    EXPECT_EQ(Waiting(), (std::vector<uint32_t>{platform::WM_USER + 2, platform::WM_CLOSE}));
    platform::ResetMessageQueue();

    // The wait for the buttons (both up here) drops what was queued during the press.
    platform::PostMessage(platform::WM_LBUTTONUP, 0, 0);
    platform::PostMessage(platform::WM_USER + 2, 0, 0);
    screen::WaitMouseButtonsUp();
    EXPECT_TRUE(Waiting().empty());
}

TEST_F(InputTest, APanelButtonPressClicksAndShowsItsFacesOnTheWindow) {
    ShowFilledScreen(0xFF0000);
    // Outside: no sound, nothing drawn.
    screen::CursorPoint = ScreenPoint{10, 10};
    EXPECT_FALSE(screen::PressPanelButton(20, 20, 160, 110, true));
    EXPECT_TRUE(Headless().sounds.empty());

    // A 160 x 110 box has no faces: the click, the wait, true.
    screen::CursorPoint = ScreenPoint{100, 100};
    EXPECT_TRUE(screen::PressPanelButton(20, 20, 160, 110, true));
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(0xFF0000), platform::WindowImage().Bounds()), 640 * 480);

    // A 25 x 25 button: the pressed face goes onto the window, the back buffer keeps its own.
    screen::StandardButtonsBitmap = screen::Bitmap(75, 25, Px(0x00FF00));
    platform::FillRect(screen::StandardButtonsBitmap, Rect{25, 0, 25, 25}, 0x0000FF);
    EXPECT_TRUE(screen::PressPanelButton(90, 90, 25, 25, false));
    EXPECT_EQ(Shown(90, 90), Px(0x0000FF));
    EXPECT_EQ(Back(90, 90), Px(0xFF0000));
    EXPECT_EQ(Headless().sounds.size(), 1u) << "no click asked";
    // With the click: pressed, then the hover face once the buttons are up.
    EXPECT_TRUE(screen::PressPanelButton(90, 90, 25, 25, true));
    EXPECT_EQ(Shown(90, 90), Px(0x00FF00));
}

}  // namespace
