// The scroll loops.
#include "mapview/ScrollLoops.h"

#include <algorithm>

#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/Toolkit.h"
#include "mapview/MapRedraw.h"
#include "mapview/Microview.h"
#include "mapview/ViewGeometry.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"
#include "services/Widgets.h"

namespace mapview {

namespace screen = gfx::screen;
using platform::Message;

namespace {

// Scrolls the map view or the microview step by step for as long as the mouse rests on a scroll
// band or a key is held. AutoScrollMap chooses between a mouse loop and a key loop, and
// TrackMicroviewDrag holds the same pair for the microview. The loops reach the clock, the keys
// and the message queue through the installed hooks, and each run paces its steps with its own
// CScrollPace. WM_USER is the end signal: one already waiting stops the map's mouse loop or keeps
// the microview's loops from starting, and a loop that ends by itself posts one.
int32_t (*g_directionRule)(int32_t digit) = nullptr;

// The keypad digit of each direction, north first and clockwise.
constexpr int32_t DigitOfDirection[8] = {8, 9, 6, 3, 2, 1, 4, 7};

// A digit outside the table gives 8, no direction: 9 gives 1 (north-east), while 5 and 0 give 8.
int32_t DirectionOfDigit(int32_t digit) {
    for (int32_t d = 0; d < 8; ++d)
        if (DigitOfDirection[d] == digit) return d;
    return 8;
}

// The diagonals have no arrow key and give 0, which AutoScrollByKey takes as no second key to
// watch and TrackMicroviewDrag as nothing to do.
int32_t ArrowKeyOf(int32_t direction) {
    switch (direction) {
        case 0: return platform::VK_UP;
        case 2: return platform::VK_RIGHT;
        case 4: return platform::VK_DOWN;
        case 6: return platform::VK_LEFT;
        default: return 0;
    }
}

class CWindowScrollLoopHooks : public CScrollLoopHooks {
public:
    uint32_t Now() override { return platform::TickCount(); }
    void WaitForMessage(uint32_t milliseconds) override {
        const uint32_t start = platform::TickCount();
        Message m;
        // The message is only looked at and stays queued for the loop to take. Naps of at most 5
        // ms bound how late a new one is noticed; a wait of 0 returns after one look.
        while (!platform::PeekMessage(m, 0, 0, platform::PM_NOREMOVE)) {
            const uint32_t gone = platform::TickCount() - start;
            // Tested before the unsigned subtraction below, so that it cannot wrap.
            if (gone >= milliseconds) return;
            platform::SleepMs(std::min<uint32_t>(milliseconds - gone, 5));
        }
    }
    bool IsKeyDown(int32_t virtualKey) override { return platform::GetAsyncKeyState(virtualKey) < 0; }
    bool IsWindowActive() override { return !platform::IsMinimised(); }
    bool PeekMessage(Message& message, uint32_t first, uint32_t last, bool remove) override {
        return platform::PeekMessage(message, first, last, remove ? platform::PM_REMOVE : platform::PM_NOREMOVE);
    }
    void Dispatch(const Message& message) override {
        platform::TranslateMessage(message);
        platform::DispatchMessage(message);
    }
    void PostMessage(const Message& message) override {
        platform::PostMessage(message.message, message.wParam, message.lParam);
    }
    void Sleep(uint32_t milliseconds) override { platform::SleepMs(milliseconds); }
    void SetCursor(platform::CursorHandle cursor) override {
        // The map's mouse loop sets its cursor on each pass, so an unchanged one is left alone.
        if (cursor == screen::CurrentCursor) return;
        screen::CurrentCursor = cursor;
        platform::SetCursor(cursor);
    }
    int32_t ScrollDirection(int32_t digit) override {
        if (g_directionRule) return g_directionRule(digit);
        return digit == 0 ? 8 : DirectionOfDigit(digit);
    }
    bool IsPanelActive() override { return gfx::screen::ScreenPanelActive != 0; }
};

CWindowScrollLoopHooks g_windowHooks;
CScrollLoopHooks* g_hooks = &g_windowHooks;

// The pace of a held scroll: the first step at once, then 200, 150 and every 100 ms.
class CScrollPace {
public:
    explicit CScrollPace(uint32_t now) : due_(now) {}
    // The signed difference keeps the order right when the 32-bit clock wraps: with due_ at 0x10
    // and now at 0xFFFFFFF0 it is -32, so the step is not due yet.
    bool Due(uint32_t now) const { return static_cast<int32_t>(now - due_) >= 0; }
    void Stepped(uint32_t now) {
        // Counted from the step really made, so a late step is not followed by a burst. The delay
        // is used before it shrinks: steps at 0, 200, 350 and 450 ms.
        due_ = now + delay_;
        if (delay_ > ShortestScrollDelay) delay_ -= ScrollDelayStep;
    }
    uint32_t Remaining(uint32_t now) const {
        const int32_t left = static_cast<int32_t>(due_ - now);
        return left > 0 ? static_cast<uint32_t>(left) : 0;
    }

private:
    uint32_t due_;
    uint32_t delay_ = FirstScrollDelay;
};

Message PrivateMessage() { return Message{platform::WM_USER, 0, 0, 0}; }

bool IsKeyMessage(uint32_t message) {
    return message == platform::WM_KEYDOWN || message == platform::WM_KEYUP || message == platform::WM_CHAR;
}

// Takes what waits: mouse moves only move CursorPoint (the hover would start another loop), the
// rest goes to the window. False when the loop must end: the private message, a move over the
// menu band or the quit.
bool TakeMouseLoopMessages(CScrollLoopHooks& h, bool& postEnd) {
    Message m;
    // postEnd has a meaning only with a false result: true asks the caller to post the private
    // message, false tells it not to, as after WM_USER, which has just been taken from the queue.
    while (h.PeekMessage(m, 0, 0, true)) {
        switch (m.message) {
            case platform::WM_MOUSEMOVE:
                screen::CursorPoint = ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
                break;
            case platform::WM_NCMOUSEMOVE: postEnd = true; return false;
            case platform::WM_USER:
            case platform::WM_QUIT: postEnd = false; return false;
            default: h.Dispatch(m); break;
        }
    }
    return true;
}

void AutoScrollByMouse(CScrollLoopHooks& h) {
    CScrollPace pace(h.Now());
    for (;;) {
        Message m;
        // Looked at without removing it, on each pass: the waiting message stays for the window,
        // and no second one is posted.
        if (h.PeekMessage(m, platform::WM_USER, platform::WM_USER, false)) return;
        const int32_t direction = h.ScrollDirection(0);
        // The direction is asked anew on each pass, so leaving the area or reaching the map's
        // limit ends the loop here, through the post below.
        if (direction < 0 || direction > 7 || h.IsPanelActive()) break;
        h.SetCursor(screen::ScrollCursors[direction]);
        const uint32_t now = h.Now();
        if (pace.Due(now)) {
            ScrollMapView(direction);
            gfx::PresentRect(MapAreaRect());
            pace.Stepped(now);
        }
        bool postEnd = true;
        if (!TakeMouseLoopMessages(h, postEnd)) {
            if (postEnd) h.PostMessage(PrivateMessage());
            return;
        }
        // Any message cuts the wait short, but the pace holds: one arriving 50 ms after the first
        // step is handled at once, and the loop then waits the other 150 ms.
        h.WaitForMessage(pace.Remaining(h.Now()));
    }
    h.PostMessage(PrivateMessage());
}

void AutoScrollByKey(CScrollLoopHooks& h, int32_t direction) {
    const int32_t keypad = platform::VK_NUMPAD0 + DigitOfDirection[direction];
    const int32_t arrow = ArrowKeyOf(direction);
    CScrollPace pace(h.Now());
    bool first = true;
    // The first pass runs even if the key is already up, so a short tap still scrolls one step.
    while (first || h.IsKeyDown(keypad) || (arrow && h.IsKeyDown(arrow))) {
        first = false;
        const uint32_t now = h.Now();
        if (pace.Due(now)) {
            // Asked before each step because the last one moved the view. With no direction left
            // the view stands still, but the loop goes on until the key is released.
            const int32_t step = h.ScrollDirection(DigitOfDirection[direction]);
            if (step >= 0 && step <= 7) {
                ScrollMapView(step);
                gfx::PresentAll();
            }
            pace.Stepped(now);
        }
        // At most 10 ms, so that the release of the key is noticed soon even during the 200 ms
        // delay.
        h.Sleep(std::min<uint32_t>(pace.Remaining(h.Now()), 10));
    }
    Message m;
    // Key repeats piled up during the hold must not reach the window after the release. The bound
    // ends the loop even if the queue keeps filling.
    for (int i = 0; i < 10000 && h.PeekMessage(m, 0, 0, true); ++i) {
        if (m.message == platform::WM_QUIT) break;
    }
    h.PostMessage(PrivateMessage());
}

}  // namespace

CScrollLoopHooks& ScrollLoopHooks() { return *g_hooks; }
// The hooks are not owned and must outlive their use. A running loop keeps the reference it took
// at its start, so a change counts from the next loop on.
void InstallScrollLoopHooks(CScrollLoopHooks* hooks) { g_hooks = hooks ? hooks : &g_windowHooks; }
void SetScrollDirectionRule(int32_t (*rule)(int32_t digit)) { g_directionRule = rule; }

void AutoScrollMap(int32_t direction) {
    CScrollLoopHooks& h = ScrollLoopHooks();
    if (direction == 8) AutoScrollByMouse(h);
    else if (direction >= 0 && direction < 8) AutoScrollByKey(h, direction);
}

void TrackMicroviewDrag(int32_t direction) {
    CScrollLoopHooks& h = ScrollLoopHooks();
    Message m;
    // This return and the ones for a hidden microview, a diagonal or no scroll band post nothing,
    // as no loop has run.
    if (h.PeekMessage(m, platform::WM_USER, platform::WM_USER, false)) return;
    if (!IsMicroviewShown()) return;
    const ScreenRect panel = MicroviewPanel();
    CScrollPace pace(h.Now());
    if (direction != 8) {
        const int32_t key = ArrowKeyOf(direction);
        if (!key) return;
        // Unlike the map's key loop there is no free first pass: a key already released makes no
        // step, though the private message is still posted.
        while (h.IsKeyDown(key) && h.IsWindowActive() && CanScrollMicroview(direction)) {
            const uint32_t now = h.Now();
            if (pace.Due(now)) {
                ScrollMicroview(direction);
                gfx::PresentRect(panel);
                pace.Stepped(now);
            }
            // Key messages are taken; anything else ends the loop and is put back for the window.
            bool other = false;
            while (h.PeekMessage(m, 0, 0, true)) {
                if (IsKeyMessage(m.message)) continue;
                // Posted before the private message at the end of the function, so the window
                // meets it first.
                if (m.message != platform::WM_QUIT) h.PostMessage(m);
                other = true;
                break;
            }
            if (other) break;
            h.Sleep(std::min<uint32_t>(pace.Remaining(h.Now()), 10));
        }
    } else {
        if (ScrollDirectionForKey(0) == 8) return;  // the mouse is on no band that can scroll
        for (;;) {
            const int32_t band = ScrollDirectionForKey(0);
            if (band == 8) {
                h.SetCursor(screen::NullCursor);
                break;
            }
            const uint32_t now = h.Now();
            if (pace.Due(now)) {
                ScrollMicroview(band);
                gfx::PresentRect(panel);
                pace.Stepped(now);
            }
            bool postEnd = true;
            if (!TakeMouseLoopMessages(h, postEnd)) {
                if (!postEnd) return;
                break;
            }
            h.WaitForMessage(pace.Remaining(h.Now()));
        }
    }
    h.PostMessage(PrivateMessage());
}

void ScrollMapStepAndPresent(int32_t direction) {
    // Direction 8 does nothing, so a direction rule's answer can be passed in unchecked.
    if (direction < 0 || direction > 7) return;
    ScrollMapView(direction);
    gfx::PresentRect(MapAreaRect());
}

}  // namespace mapview
