// The message queue: order, filters, nested loops ended by a size change or by the end of the
// program at every level, timers handled on the main thread, painting, and the messages input
// becomes.
#include <gtest/gtest.h>

#include <functional>
#include <thread>
#include <algorithm>
#include <vector>

#include "platform/sdl/Internal.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "tests/platform/sdl/SdlTestSupport.h"

using namespace platform;
using namespace sdltest;

namespace {

class QueueTest : public WindowTest {
protected:
    // Runs GetMessage, translating and dispatching, until it answers false; returns the messages seen.
    std::vector<uint32_t> Loop() {
        std::vector<uint32_t> seen;
        Message m;
        while (GetMessage(m)) {
            seen.push_back(m.message);
            TranslateMessage(m);
            DispatchMessage(m);
        }
        return seen;
    }
    // The next message without waiting; WM_NULL when none.
    Message Next() {
        Message m;
        if (!PeekMessage(m, 0, 0, PM_REMOVE)) m = Message{};
        return m;
    }
};

constexpr uint32_t Nest = WM_USER + 10;

}  // namespace

TEST_F(QueueTest, PostedMessagesComeBackInOrderAndPeekFiltersByRange) {
    PostMessage(WM_USER, 1, 2);
    PostMessage(WM_COMMAND, 40004, 0);
    PostMessage(WM_USER + 4, 0, 0);
    Message m;
    ASSERT_TRUE(PeekMessage(m, WM_USER + 4, WM_USER + 5, PM_NOREMOVE));
    EXPECT_EQ(m.message, WM_USER + 4u);
    ASSERT_TRUE(PeekMessage(m, WM_USER + 4, WM_USER + 5, PM_REMOVE));
    EXPECT_FALSE(PeekMessage(m, WM_USER + 4, WM_USER + 5, PM_REMOVE)) << "taken once";
    EXPECT_FALSE(PeekMessage(m, WM_TIMER, WM_TIMER, PM_REMOVE));
    ASSERT_TRUE(PeekMessage(m, WM_COMMAND, WM_COMMAND, PM_REMOVE));
    EXPECT_EQ(m.wParam, 40004u);
    ASSERT_TRUE(GetMessage(m));
    EXPECT_EQ(m.message, WM_USER + 0u);
    EXPECT_EQ(m.wParam, 1u);
    EXPECT_EQ(m.lParam, 2);
    EXPECT_EQ(Next().message, WM_NULL);
}

TEST_F(QueueTest, InputThatHappenedBeforeAPostComesFirst) {
    PushKey(SDLK_a);
    PostMessage(WM_USER, 0, 0);
    EXPECT_EQ(Next().message, WM_KEYDOWN);
    EXPECT_EQ(Next().message, WM_USER + 0u);
}

TEST_F(QueueTest, NestedLoopsEndWhenTheProcedureSeesTheSizeChange) {
    // The screens' rule: WM_SIZE clears the active flag, and every nested loop tests it.
    bool active = true;
    std::vector<int> ended;
    int depth = 0;
    uint32_t sizeWParam = 99;
    LParam sizeLParam = 0;
    SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
        if (message == Nest && depth < 3) {
            int mine = ++depth;
            if (mine < 3) PostMessage(Nest, 0, 0);
            else SetWindowClientSize(700, 500);
            Message m;
            while (active && GetMessage(m)) DispatchMessage(m);
            ended.push_back(mine);
            return 0;
        }
        if (message == WM_SIZE) {
            active = false;
            sizeWParam = static_cast<uint32_t>(w);
            sizeLParam = l;
        }
        return DefWindowProc(message, w, l);
    });
    PostMessage(Nest, 0, 0);
    Message m;
    while (active && GetMessage(m)) DispatchMessage(m);
    EXPECT_EQ(ended, (std::vector<int>{3, 2, 1}));
    EXPECT_EQ(sizeWParam, SIZE_RESTORED);
    EXPECT_EQ(XFromLParam(sizeLParam), 700);
    EXPECT_EQ(YFromLParam(sizeLParam), 500);
    EXPECT_EQ(ClientSize(), (Size{700, 500}));
}

TEST_F(QueueTest, AQuitEndsEveryNestedLoopAndTheTopOne) {
    // Quit posted at each depth in turn: all loops end, innermost first, and the top loop's last
    // answer carries the exit code.
    for (int quitAt = 0; quitAt <= 3; ++quitAt) {
        ResetMessageQueue();
        std::vector<int> ended;
        int depth = 0;
        SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
            if (message == Nest) {
                int mine = ++depth;
                if (mine < 3) PostMessage(Nest, 0, 0);
                if (mine == quitAt) PostQuitMessage(7);
                Message m;
                while (GetMessage(m)) DispatchMessage(m);
                EXPECT_EQ(m.message, WM_QUIT);
                ended.push_back(mine);
                return 0;
            }
            return DefWindowProc(message, w, l);
        });
        PostMessage(Nest, 0, 0);
        if (quitAt == 0) PostQuitMessage(7);  // it comes after everything that waits
        Message m;
        int32_t code = -1;
        while (GetMessage(m)) DispatchMessage(m);
        code = static_cast<int32_t>(m.wParam);
        EXPECT_EQ(code, 7) << quitAt;
        EXPECT_EQ(ended, (std::vector<int>{3, 2, 1})) << "quit at depth " << quitAt;
        EXPECT_EQ(DispatchDepth(), 0);
    }
}

TEST_F(QueueTest, AQuitRemovedByAPeekInsideAHandlerReturnsWhenTheHandlerDoes) {
    SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
        if (message == Nest) {
            // A pump that drops whatever waits, the quit included.
            PostQuitMessage(3);
            Message m;
            int dropped = 0;
            while (PeekMessage(m, 0, 0, PM_REMOVE) && dropped < 100) ++dropped;
            EXPECT_EQ(dropped, 1);
            EXPECT_FALSE(PeekMessage(m, WM_QUIT, WM_QUIT, PM_NOREMOVE)) << "gone while the handler runs";
            return 0;
        }
        return DefWindowProc(message, w, l);
    });
    PostMessage(Nest, 0, 0);
    std::vector<uint32_t> seen = Loop();
    EXPECT_EQ(seen, (std::vector<uint32_t>{Nest}));
    Message m;
    EXPECT_FALSE(GetMessage(m)) << "a quit stays for every loop after";
    EXPECT_EQ(m.wParam, 3u);
}

TEST_F(QueueTest, AQuitEndsAFilteredLoopButNotAFilteredPeek) {
    PostQuitMessage(5);
    Message m;
    EXPECT_FALSE(PeekMessage(m, WM_USER, WM_USER, PM_NOREMOVE));
    EXPECT_FALSE(GetMessage(m, WM_USER, WM_USER));
    EXPECT_EQ(m.message, WM_QUIT);
    EXPECT_EQ(m.wParam, 5u);
}

TEST_F(QueueTest, TimersAreHandledOnTheMainThreadOneMessageAtATime) {
    const std::thread::id main = std::this_thread::get_id();
    int ticks = 0;
    bool onMain = true;
    SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
        if (message == WM_TIMER && w == 7) {
            ++ticks;
            onMain = onMain && std::this_thread::get_id() == main;
            if (ticks == 3) PostQuitMessage(0);
        }
        return DefWindowProc(message, w, l);
    });
    ASSERT_TRUE(SetTimer(7, 5));
    Loop();
    EXPECT_EQ(ticks, 3);
    EXPECT_TRUE(onMain);

    // A timer that fires several times while nobody asks leaves one wake-up and one message.
    ResetMessageQueue();
    ASSERT_TRUE(SetTimer(8, 2));
    SDL_Delay(40);
    EXPECT_EQ(SDL_PeepEvents(nullptr, 0, SDL_PEEKEVENT, SDL_USEREVENT, SDL_LASTEVENT), 1);
    Message m;
    ASSERT_TRUE(PeekMessage(m, WM_TIMER, WM_TIMER, PM_REMOVE));
    EXPECT_EQ(m.wParam, 8u);
    // Killed before a later run's message is taken (the timer may well have run again meanwhile):
    // nothing of it is left to take.
    EXPECT_TRUE(KillTimer(8));
    EXPECT_FALSE(KillTimer(8));
    SDL_Delay(20);
    EXPECT_FALSE(PeekMessage(m, WM_TIMER, WM_TIMER, PM_REMOVE)) << "a killed timer is silent";
}

// Each run of a timer used to keep a record until the program ended; the panels start and kill
// their timers over and over, so nothing may stay behind once a run is killed and its wake-up,
// if one was on its way, has been taken.
TEST_F(QueueTest, AKilledTimerLeavesNothingBehind) {
    Message m;
    // Takes every message until no wake-up is held (a callback running as its timer was killed may
    // still add one); false if some stay held past the deadline.
    const auto drained = [&m] {
        const uint32_t deadline = SDL_GetTicks() + 2000;
        do {
            while (PeekMessage(m, 0, 0, PM_REMOVE)) {}
            if (detail::TimerWakesHeld() == 0) return true;
            SDL_Delay(1);
        } while (SDL_GetTicks() < deadline);
        return false;
    };
    for (int run = 0; run < 500; ++run) {
        ASSERT_TRUE(SetTimer(9, 1));
        if (run % 50 == 0) SDL_Delay(3);  // some runs fire before they are killed
        EXPECT_TRUE(KillTimer(9));
    }
    EXPECT_TRUE(drained()) << detail::TimerWakesHeld() << " wake-ups held";
    // A live timer holds at most its one wake-up, let go as its message is taken.
    ASSERT_TRUE(SetTimer(9, 1));
    const uint32_t deadline = SDL_GetTicks() + 5000;
    bool fired = false;
    while (!fired && SDL_GetTicks() < deadline) {
        EXPECT_LE(detail::TimerWakesHeld(), 1u);
        fired = PeekMessage(m, WM_TIMER, WM_TIMER, PM_REMOVE);
        if (!fired) SDL_Delay(1);
    }
    EXPECT_TRUE(fired);
    EXPECT_TRUE(KillTimer(9));
    EXPECT_TRUE(drained());
}

TEST_F(QueueTest, PaintingFollowsInvalidationAfterEverythingElse) {
    InvalidateClientRect(Rect{10, 20, 30, 40});
    PostMessage(WM_USER, 0, 0);
    EXPECT_EQ(Next().message, WM_USER + 0u);
    Message m;
    ASSERT_TRUE(PeekMessage(m, 0, 0, PM_REMOVE));
    EXPECT_EQ(m.message, WM_PAINT);
    ASSERT_TRUE(PeekMessage(m, 0, 0, PM_REMOVE)) << "a paint stays until the client is validated";
    PaintInfo paint = BeginPaint();
    EndPaint(paint);
    EXPECT_EQ(paint.rect, (Rect{10, 20, 30, 40}));
    EXPECT_EQ(Next().message, WM_NULL);
    InvalidateClient();
    EXPECT_EQ(BeginPaint().rect, (Rect{0, 0, 640, 480}));
}

TEST_F(QueueTest, KeysBecomeVirtualKeyMessagesAndTextBecomesCharacters) {
    struct Case {
        SDL_Keycode sym;
        Uint16 mod;
        int32_t vk;
    } cases[] = {
        {SDLK_a, KMOD_NONE, 'A'},          {SDLK_7, KMOD_NONE, '7'},       {SDLK_F9, KMOD_NONE, VK_F9},
        {SDLK_F12, KMOD_NONE, VK_F12},     {SDLK_RETURN, KMOD_NONE, VK_RETURN},
        {SDLK_ESCAPE, KMOD_NONE, VK_ESCAPE}, {SDLK_LEFT, KMOD_NONE, VK_LEFT}, {SDLK_INSERT, KMOD_NONE, VK_INSERT},
        {SDLK_KP_8, KMOD_NUM, VK_NUMPAD0 + 8}, {SDLK_KP_8, KMOD_NONE, VK_UP}, {SDLK_KP_5, KMOD_NONE, VK_CLEAR},
        {SDLK_KP_PLUS, KMOD_NONE, VK_ADD}, {SDLK_KP_MINUS, KMOD_NONE, VK_SUBTRACT}, {SDLK_MINUS, KMOD_NONE, VK_OEM_MINUS},
        {SDLK_EQUALS, KMOD_NONE, VK_OEM_PLUS}, {SDLK_PERIOD, KMOD_NONE, VK_OEM_PERIOD}, {SDLK_COMMA, KMOD_NONE, VK_OEM_COMMA},
        {SDLK_LSHIFT, KMOD_NONE, VK_SHIFT}, {SDLK_RCTRL, KMOD_NONE, VK_CONTROL},
    };
    for (const Case& c : cases) {
        PushKey(c.sym, true, c.mod);
        PushKey(c.sym, false, c.mod);
        Message down = Next(), up = Next();
        EXPECT_EQ(down.message, WM_KEYDOWN) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(down.wParam, static_cast<WParam>(c.vk)) << SDL_GetKeyName(c.sym);
        EXPECT_EQ(up.message, WM_KEYUP);
        EXPECT_EQ(up.wParam, static_cast<WParam>(c.vk));
    }
    PushText("a\xC3\xA9");
    Message a = Next(), e = Next();
    EXPECT_EQ(a.message, WM_CHAR);
    EXPECT_EQ(a.wParam, static_cast<WParam>('a'));
    EXPECT_EQ(e.wParam, 0xE9u);
}

// A chord typed fast (or sent by a tool) has let go of shift before its key is handled: the key
// message keeps the modifiers it happened with, while the live state (SDL's, untouched by pushed
// events) has none held.
TEST_F(QueueTest, AKeyMessageKeepsTheModifiersItHappenedWith) {
    struct Case {
        Uint16 mod;
        bool shift, control, alt;
    } cases[] = {
        {KMOD_NONE, false, false, false},  {KMOD_LSHIFT, true, false, false}, {KMOD_RSHIFT, true, false, false},
        {KMOD_LCTRL, false, true, false},  {KMOD_LALT, false, false, true},
        {KMOD_LSHIFT | KMOD_RCTRL, true, true, false},
    };
    ASSERT_GE(GetKeyState(VK_SHIFT), 0);
    for (const Case& c : cases) {
        PushKey(SDLK_t, true, c.mod);
        PushKey(SDLK_t, false, KMOD_NONE);
        const Message down = Next();
        ASSERT_EQ(down.message, WM_KEYDOWN);
        EXPECT_EQ(GetMessageKeyState(VK_SHIFT) < 0, c.shift) << c.mod;
        EXPECT_EQ(GetMessageKeyState(VK_CONTROL) < 0, c.control) << c.mod;
        EXPECT_EQ(GetMessageKeyState(VK_MENU) < 0, c.alt) << c.mod;
        EXPECT_GE(GetKeyState(VK_SHIFT), 0) << "the live state has nothing held";
        EXPECT_EQ(Next().message, WM_KEYUP);
        EXPECT_GE(GetMessageKeyState(VK_SHIFT), 0) << "the key's release came without shift";
    }
    // A peek that leaves the key waiting does not take its state; a key posted by the program
    // has none of its own and reads the live state; other keys always read it.
    PushKey(SDLK_t, true, KMOD_LSHIFT);
    Message peeked;
    ASSERT_TRUE(PeekMessage(peeked, 0, 0, PM_NOREMOVE));
    EXPECT_GE(GetMessageKeyState(VK_SHIFT), 0);
    EXPECT_EQ(Next().message, WM_KEYDOWN);
    EXPECT_LT(GetMessageKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetMessageKeyState('T'), GetKeyState('T'));
    PostMessage(WM_KEYDOWN, 'T', 0);
    EXPECT_EQ(Next().message, WM_KEYDOWN);
    EXPECT_EQ(GetMessageKeyState(VK_SHIFT), GetKeyState(VK_SHIFT));
    PushKey(SDLK_t, true, KMOD_LSHIFT);
    EXPECT_EQ(Next().message, WM_KEYDOWN);
    ResetMessageQueue();
    EXPECT_EQ(GetMessageKeyState(VK_SHIFT), GetKeyState(VK_SHIFT)) << "a reset queue forgets the last key";
}

TEST_F(QueueTest, TranslationTurnsEnterEscapeAndBackspaceIntoCharacters) {
    for (auto [sym, character] : {std::pair{SDLK_RETURN, 13}, std::pair{SDLK_ESCAPE, 27}, std::pair{SDLK_BACKSPACE, 8}}) {
        PushKey(sym);
        PostMessage(WM_USER, 0, 0);
        Message key = Next();
        EXPECT_TRUE(TranslateMessage(key));
        Message next = Next();
        EXPECT_EQ(next.message, WM_CHAR) << "the character comes before what waited";
        EXPECT_EQ(next.wParam, static_cast<WParam>(character));
        EXPECT_EQ(Next().message, WM_USER + 0u);
    }
    PushKey(SDLK_a);
    EXPECT_FALSE(TranslateMessage(Next())) << "letters come as text input of their own";
    EXPECT_EQ(Next().message, WM_NULL);
}

TEST_F(QueueTest, MouseMessagesCarryClientPointsKeyFlagsAndWheelNotches) {
    SDL_SetModState(KMOD_LSHIFT);
    PushMotion(30, 40);
    PushMotion(31, 41);  // folded into the first
    PushButton(SDL_BUTTON_LEFT, true, 31, 41);
    PushButton(SDL_BUTTON_LEFT, false, 31, 41);
    PushButton(SDL_BUTTON_RIGHT, true, 5, 6, 2);
    PushButton(SDL_BUTTON_X1, true, 5, 6);
    PushWheel(2);
    PushWheel(-1);
    Message move = Next();
    EXPECT_EQ(move.message, WM_MOUSEMOVE);
    EXPECT_EQ(XFromLParam(move.lParam), 31);
    EXPECT_EQ(YFromLParam(move.lParam), 41);
    EXPECT_EQ(move.wParam, static_cast<WParam>(MK_SHIFT));
    Message down = Next();
    EXPECT_EQ(down.message, WM_LBUTTONDOWN);
    EXPECT_EQ(down.wParam, static_cast<WParam>(MK_LBUTTON | MK_SHIFT));
    Message up = Next();
    EXPECT_EQ(up.message, WM_LBUTTONUP);
    EXPECT_EQ(up.wParam, static_cast<WParam>(MK_SHIFT)) << "the released button is no longer held";
    EXPECT_EQ(Next().message, WM_RBUTTONDBLCLK);
    Message x1 = Next();
    EXPECT_EQ(x1.message, WM_XBUTTONDOWN);
    EXPECT_EQ(HighWord(x1.wParam), XBUTTON1);
    Message wheelUp = Next(), wheelDown = Next();
    EXPECT_EQ(wheelUp.message, WM_MOUSEWHEEL);
    EXPECT_EQ(WheelDelta(wheelUp.wParam), 240);
    EXPECT_EQ(WheelDelta(wheelDown.wParam), -120);
    SDL_SetModState(KMOD_NONE);
}

TEST_F(QueueTest, TheMenuBandGetsNonClientMessagesAndMovesTheClient) {
    SetMenuBandHeight(20);
    ResetMessageQueue();  // the band's own size report
    PushMotion(50, 5);
    PushButton(SDL_BUTTON_LEFT, true, 50, 5);
    PushMotion(50, 30);
    Message band = Next();
    EXPECT_EQ(band.message, WM_NCMOUSEMOVE);
    EXPECT_EQ(band.wParam, HTMENU);
    EXPECT_EQ(Next().message, WM_NCLBUTTONDOWN);
    Message client = Next();
    EXPECT_EQ(client.message, WM_MOUSEMOVE);
    EXPECT_EQ(YFromLParam(client.lParam), 10);
    EXPECT_EQ(ClientSize().height, WindowSize().height - 20);
}

TEST_F(QueueTest, ClosingTheWindowDestroysItThroughTheDefaultProcedure) {
    std::vector<uint32_t> seen;
    SetWindowProcedure([&](uint32_t message, WParam w, LParam l) -> LResult {
        seen.push_back(message);
        if (message == WM_DESTROY) {
            PostMessage(WM_USER, 0, 0);
            PostQuitMessage(0);
        }
        return DefWindowProc(message, w, l);
    });
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    std::vector<uint32_t> looped = Loop();
    EXPECT_EQ(looped, (std::vector<uint32_t>{WM_CLOSE, WM_USER}));
    EXPECT_EQ(seen, (std::vector<uint32_t>{WM_CLOSE, WM_DESTROY, WM_USER}));
    EXPECT_FALSE(MainWindowExists());
    EXPECT_EQ(ClientSize(), (Size{0, 0}));
}

TEST_F(QueueTest, KeyStatePollingReportsTheLockToggles) {
    SDL_SetModState(KMOD_CAPS);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 1);
    EXPECT_EQ(GetAsyncKeyState(VK_CAPITAL) & 0x8000, 0) << "toggled is not held";
    SDL_SetModState(KMOD_LSHIFT);
    EXPECT_LT(GetKeyState(VK_SHIFT), 0);
    EXPECT_EQ(GetKeyState(VK_CAPITAL) & 1, 0);
    SDL_SetModState(KMOD_NONE);
    EXPECT_EQ(GetAsyncKeyState(VK_LBUTTON), 0);
    EXPECT_EQ(GetAsyncKeyState('Q'), 0);
}

// Where SDL keeps no focus (these drivers), the window follows the focus events it is sent; the
// events themselves become no messages.
TEST_F(QueueTest, TheWindowIsActiveUntilItLosesTheFocusAndAgainWhenItRegainsIt) {
    EXPECT_TRUE(WindowIsActive());
    const struct {
        Uint8 event;
        bool active;
    } steps[] = {{SDL_WINDOWEVENT_FOCUS_LOST, false}, {SDL_WINDOWEVENT_LEAVE, false},
                 {SDL_WINDOWEVENT_FOCUS_GAINED, true}, {SDL_WINDOWEVENT_FOCUS_LOST, false}};
    for (const auto& step : steps) {
        PushWindowEvent(step.event);
        Message m = Next();
        EXPECT_TRUE(m.message == WM_NULL || m.message == WM_MOUSELEAVE) << m.message;
        EXPECT_EQ(WindowIsActive(), step.active) << static_cast<int>(step.event);
    }
    // A new window starts active; none at all is never active.
    DestroyMainWindow();
    EXPECT_FALSE(WindowIsActive());
}

// Hiding the window and showing it again (X11 reports a hidden window as minimised too) is no
// change of its size: no WM_SIZE comes to end the boxes open, and once shown the whole client is
// painted again, so that what they drew is seen.
TEST_F(QueueTest, HidingAndShowingTheWindowIsNoSizeChange) {
    // The messages the events bring, a paint taken as painted.
    auto messagesOf = [this](std::initializer_list<Uint8> events) {
        for (Uint8 e : events) PushWindowEvent(e);
        std::vector<uint32_t> seen;
        for (Message m = Next(); m.message != WM_NULL && seen.size() < 50; m = Next()) {
            seen.push_back(m.message);
            if (m.message == WM_PAINT) EndPaint(BeginPaint());
        }
        return seen;
    };
    messagesOf({});
    const std::vector<uint32_t> hidden =
        messagesOf({SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_SIZE_CHANGED});
    EXPECT_EQ(std::count(hidden.begin(), hidden.end(), WM_SIZE), 0);
    // Shown again (a window hidden without being minimised comes back with this one event).
    PushWindowEvent(SDL_WINDOWEVENT_SHOWN);
    Message m;
    std::vector<uint32_t> shown;
    while (PeekMessage(m, 0, 0, PM_NOREMOVE) && m.message != WM_PAINT && shown.size() < 50) {
        shown.push_back(m.message);
        PeekMessage(m, 0, 0, PM_REMOVE);
    }
    EXPECT_EQ(std::count(shown.begin(), shown.end(), WM_SIZE), 0);
    ASSERT_EQ(m.message, WM_PAINT) << "the shown window is painted again";
    EXPECT_EQ(BeginPaint().rect, (Rect{0, 0, 640, 480}));
}
