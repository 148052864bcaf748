// The message queue on top of SDL's events: conversion of input, the Get/Peek/Post family with
// nested loops, painting and timers.
#include "platform/sdl/Messages.h"

#include <SDL.h>

#include <atomic>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <utility>

#include "platform/posix/Clock.h"
#include "platform/posix/Utf16.h"
#include "platform/sdl/Internal.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"

namespace platform {

namespace {

struct Timer {
    SDL_TimerID sdlId = 0;
    uint32_t serial = 0;     // tells a late wake-up of an earlier run of the same id apart
    uint32_t interval = 0;
    bool fired = false;
    uint64_t firedOrder = 0;
};

struct QueueState {
    std::deque<Message> queue;
    bool quitPending = false;
    int32_t quitCode = 0;
    // A quit taken inside a handler: posted again when the handler at this depth returns.
    bool quitDeferred = false;
    int32_t deferredCode = 0;
    int32_t deferredDepth = 0;
    int32_t depth = 0;
    Rect invalid;
    std::map<uintptr_t, Timer> timers;
    uint32_t timerSerial = 0;
    uint64_t fireCount = 0;
    Uint32 timerEvent = 0;  // SDL user event type of timer wake-ups
    WindowProcedure procedure;
    uint32_t buttons = 0;   // MK_ button flags as the converted events left them
    int32_t keyModifiers = -1;  // Message::keyModifiers of the key message taken last
    void (*sessionEnd)() = nullptr;
};

QueueState& Q() {
    static QueueState state;
    return state;
}

// Read by SDL's timer thread, so kept apart from the queue.
std::atomic<Uint32> g_timerEvent{0};

// What SDL's timer thread shares with the main thread: the runs (by serial) whose wake-up is on its
// way, so that a timer nobody takes messages from adds one event, not thousands. The callback is
// given the serial, never a pointer, so a run that is killed while its callback is still running
// leaves nothing behind to free: its serial leaves the set when its wake-up is taken or flushed.
std::mutex g_wakeMutex;
std::set<uint32_t> g_wakesInFlight;

void ForgetWake(uint32_t serial) {
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    g_wakesInFlight.erase(serial);
}

Uint32 TimerEventType() {
    QueueState& q = Q();
    if (q.timerEvent == 0) {
        Uint32 type = SDL_RegisterEvents(1);
        q.timerEvent = type == static_cast<Uint32>(-1) ? 0 : type;
        g_timerEvent = q.timerEvent;
    }
    return q.timerEvent;
}

bool InRange(uint32_t message, uint32_t low, uint32_t high) {
    return (low == 0 && high == 0) || (message >= low && message <= high);
}

WParam KeyFlags() {
    WParam flags = Q().buttons;
    SDL_Keymod mod = SDL_GetModState();
    if (mod & KMOD_SHIFT) flags |= MK_SHIFT;
    if (mod & KMOD_CTRL) flags |= MK_CONTROL;
    return flags;
}

WParam ButtonFlag(Uint8 button) {
    switch (button) {
        case SDL_BUTTON_LEFT: return MK_LBUTTON;
        case SDL_BUTTON_RIGHT: return MK_RBUTTON;
        case SDL_BUTTON_MIDDLE: return MK_MBUTTON;
        case SDL_BUTTON_X1: return MK_XBUTTON1;
        case SDL_BUTTON_X2: return MK_XBUTTON2;
        default: return 0;
    }
}

WParam FlagsFromSdlButtons(Uint32 state) {
    WParam flags = 0;
    if (state & SDL_BUTTON_LMASK) flags |= MK_LBUTTON;
    if (state & SDL_BUTTON_RMASK) flags |= MK_RBUTTON;
    if (state & SDL_BUTTON_MMASK) flags |= MK_MBUTTON;
    if (state & SDL_BUTTON_X1MASK) flags |= MK_XBUTTON1;
    if (state & SDL_BUTTON_X2MASK) flags |= MK_XBUTTON2;
    return flags;
}

// --- Keys ---------------------------------------------------------------------------------------

struct KeyName {
    SDL_Keycode sym;
    int32_t vk;
};

// Keys whose code does not depend on Num Lock.
const KeyName FixedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},           {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_ESCAPE, VK_ESCAPE},     {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},     {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},         {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},         {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},    {SDLK_LSHIFT, VK_SHIFT},      {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},     {SDLK_LALT, VK_MENU},
    {SDLK_RALT, VK_MENU},        {SDLK_PAUSE, VK_PAUSE},       {SDLK_CAPSLOCK, VK_CAPITAL},
    {SDLK_NUMLOCKCLEAR, VK_NUMLOCK}, {SDLK_SCROLLLOCK, VK_SCROLL}, {SDLK_PRINTSCREEN, VK_SNAPSHOT},
    {SDLK_KP_MULTIPLY, VK_MULTIPLY}, {SDLK_KP_PLUS, VK_ADD},  {SDLK_KP_MINUS, VK_SUBTRACT},
    {SDLK_KP_DIVIDE, VK_DIVIDE}, {SDLK_SEMICOLON, VK_OEM_1},   {SDLK_EQUALS, VK_OEM_PLUS},
    {SDLK_COMMA, VK_OEM_COMMA},  {SDLK_MINUS, VK_OEM_MINUS},   {SDLK_PERIOD, VK_OEM_PERIOD},
    {SDLK_SLASH, VK_OEM_2},      {SDLK_BACKQUOTE, VK_OEM_3},   {SDLK_LEFTBRACKET, VK_OEM_4},
    {SDLK_BACKSLASH, VK_OEM_5},  {SDLK_RIGHTBRACKET, VK_OEM_6}, {SDLK_QUOTE, VK_OEM_7},
};

// Keypad keys: with Num Lock on they are digits, off they move the caret.
struct KeypadKey {
    SDL_Keycode sym;
    int32_t withLock;
    int32_t withoutLock;
};
const KeypadKey KeypadKeys[] = {
    {SDLK_KP_0, VK_NUMPAD0, VK_INSERT},     {SDLK_KP_1, VK_NUMPAD0 + 1, VK_END},  {SDLK_KP_2, VK_NUMPAD0 + 2, VK_DOWN},
    {SDLK_KP_3, VK_NUMPAD0 + 3, VK_NEXT},   {SDLK_KP_4, VK_NUMPAD0 + 4, VK_LEFT}, {SDLK_KP_5, VK_NUMPAD0 + 5, VK_CLEAR},
    {SDLK_KP_6, VK_NUMPAD0 + 6, VK_RIGHT},  {SDLK_KP_7, VK_NUMPAD0 + 7, VK_HOME}, {SDLK_KP_8, VK_NUMPAD0 + 8, VK_UP},
    {SDLK_KP_9, VK_NUMPAD0 + 9, VK_PRIOR},  {SDLK_KP_PERIOD, VK_DECIMAL, VK_DELETE},
};

// Punctuation of other layouts: the key at the same place on a US keyboard.
struct ScancodeKey {
    SDL_Scancode code;
    int32_t vk;
};
const ScancodeKey PlacedKeys[] = {
    {SDL_SCANCODE_SEMICOLON, VK_OEM_1},  {SDL_SCANCODE_EQUALS, VK_OEM_PLUS},      {SDL_SCANCODE_COMMA, VK_OEM_COMMA},
    {SDL_SCANCODE_MINUS, VK_OEM_MINUS},  {SDL_SCANCODE_PERIOD, VK_OEM_PERIOD},    {SDL_SCANCODE_SLASH, VK_OEM_2},
    {SDL_SCANCODE_GRAVE, VK_OEM_3},      {SDL_SCANCODE_LEFTBRACKET, VK_OEM_4},    {SDL_SCANCODE_BACKSLASH, VK_OEM_5},
    {SDL_SCANCODE_RIGHTBRACKET, VK_OEM_6}, {SDL_SCANCODE_APOSTROPHE, VK_OEM_7},
};

int32_t VirtualKeyOf(const SDL_Keysym& key) {
    SDL_Keycode sym = key.sym;
    if (sym >= SDLK_a && sym <= SDLK_z) return 'A' + (sym - SDLK_a);
    if (sym >= SDLK_0 && sym <= SDLK_9) return '0' + (sym - SDLK_0);
    if (sym >= SDLK_F1 && sym <= SDLK_F12) return VK_F1 + (sym - SDLK_F1);
    if (sym >= SDLK_F13 && sym <= SDLK_F24) return VK_F1 + 12 + (sym - SDLK_F13);
    for (const KeyName& k : FixedKeys)
        if (k.sym == sym) return k.vk;
    for (const KeypadKey& k : KeypadKeys)
        if (k.sym == sym) return (key.mod & KMOD_NUM) ? k.withLock : k.withoutLock;
    for (const ScancodeKey& k : PlacedKeys)
        if (k.code == key.scancode) return k.vk;
    // Letters of other layouts on the letter keys: the US letter of that key.
    if (key.scancode >= SDL_SCANCODE_A && key.scancode <= SDL_SCANCODE_Z) return 'A' + (key.scancode - SDL_SCANCODE_A);
    return 0;
}

LParam KeyLParam(const SDL_KeyboardEvent& e, bool down) {
    uint32_t bits = 1u | (static_cast<uint32_t>(e.keysym.scancode) & 0xFF) << 16;
    if (e.repeat || !down) bits |= 1u << 30;  // the key was down before
    if (!down) bits |= 1u << 31;
    return static_cast<LParam>(static_cast<int32_t>(bits));
}

void QueueText(const char* text) {
    // UTF-8 to UTF-16 units, one WM_CHAR each.
    const unsigned char* p = reinterpret_cast<const unsigned char*>(text);
    while (*p) {
        char32_t c = *p;
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        if (extra < 0) {
            ++p;
            continue;
        }
        c &= extra == 0 ? 0x7F : (0x3F >> extra);
        ++p;
        bool good = true;
        for (int k = 0; k < extra; ++k, ++p) {
            if ((*p & 0xC0) != 0x80) {
                good = false;
                break;
            }
            c = c << 6 | (*p & 0x3F);
        }
        if (!good) continue;
        if (c >= 0x10000) {
            const platform::SurrogatePair pair = platform::SplitSurrogates(c);
            detail::QueueMessage(WM_CHAR, pair.high, 1);
            detail::QueueMessage(WM_CHAR, pair.low, 1);
        } else {
            detail::QueueMessage(WM_CHAR, c, 1);
        }
    }
}

// A mouse position in window coordinates: client message, or non-client over the menu band.
void QueueMouse(uint32_t clientMessage, uint32_t bandMessage, WParam wParam, int32_t x, int32_t y) {
    int32_t band = MenuBandHeight();
    if (y < band) {
        if (bandMessage != 0) detail::QueueMessage(bandMessage, HTMENU, MakeLParam(x, y));
        return;
    }
    detail::QueueMessage(clientMessage, wParam, MakeLParam(x, y - band));
}

// --- Taking messages ------------------------------------------------------------------------------

// A quit stays for GetMessage: every loop that asks after it ends as well. A peek that removes it
// inside a handler has it posted again when that handler returns.
bool TakeFromQueue(Message& out, uint32_t low, uint32_t high, bool remove, bool forGet) {
    QueueState& q = Q();
    for (auto it = q.queue.begin(); it != q.queue.end(); ++it) {
        if (!InRange(it->message, low, high)) continue;
        out = *it;
        if (remove) {
            if (out.message == WM_KEYDOWN || out.message == WM_KEYUP) q.keyModifiers = out.keyModifiers;
            q.queue.erase(it);
        }
        return true;
    }
    // GetMessage answers a quit whatever its filter, so that a filtered loop ends too.
    if (q.quitPending && (forGet || InRange(WM_QUIT, low, high))) {
        out = Message{WM_QUIT, static_cast<WParam>(q.quitCode), 0, platform::TickCount()};
        if (remove && !forGet) {
            q.quitPending = false;
            if (q.depth > 0 && (!q.quitDeferred || q.depth < q.deferredDepth)) {
                q.quitDeferred = true;
                q.deferredCode = q.quitCode;
                q.deferredDepth = q.depth;
            }
        }
        return true;
    }
    if (!q.invalid.Empty() && InRange(WM_PAINT, low, high)) {
        out = Message{WM_PAINT, 0, 0, platform::TickCount()};
        return true;
    }
    if (InRange(WM_TIMER, low, high)) {
        Timer* first = nullptr;
        uintptr_t firstId = 0;
        for (auto& [id, t] : q.timers) {
            if (t.fired && (!first || t.firedOrder < first->firedOrder)) {
                first = &t;
                firstId = id;
            }
        }
        if (first) {
            out = Message{WM_TIMER, firstId, 0, platform::TickCount()};
            if (remove) first->fired = false;
            return true;
        }
    }
    return false;
}

Uint32 TimerCallback(Uint32 interval, void* param) {
    // SDL's timer thread: only wake the main thread, which makes the message.
    const auto serial = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(param));
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    if (!g_wakesInFlight.insert(serial).second) return interval;
    SDL_Event e;
    SDL_zero(e);
    e.type = g_timerEvent.load();
    e.user.code = static_cast<Sint32>(serial);
    if (SDL_PushEvent(&e) != 1) g_wakesInFlight.erase(serial);
    return interval;
}

// A wake-up names its run by the serial; the id is looked up by it on the main thread.
void MarkFired(uint32_t serial) {
    ForgetWake(serial);
    QueueState& q = Q();
    for (auto& [id, t] : q.timers) {
        if (t.serial == serial) {
            if (!t.fired) t.firedOrder = ++q.fireCount;
            t.fired = true;
            return;
        }
    }
}

struct DepthGuard {
    DepthGuard() { ++Q().depth; }
    ~DepthGuard() {
        QueueState& q = Q();
        --q.depth;
        if (q.quitDeferred && q.depth < q.deferredDepth) {
            q.quitDeferred = false;
            q.quitPending = true;
            q.quitCode = q.deferredCode;
        }
    }
};

LResult CallProcedure(uint32_t message, WParam wParam, LParam lParam) {
    // Without a procedure the window does what it does by default, so that a close still closes
    // and a paint still validates.
    if (!Q().procedure) return DefWindowProc(message, wParam, lParam);
    WindowProcedure procedure = Q().procedure;  // a handler may replace it while it runs
    DepthGuard guard;
    return procedure(message, wParam, lParam);
}

}  // namespace

namespace detail {

void QueueMessage(uint32_t message, WParam wParam, LParam lParam) {
    QueueState& q = Q();
    // Mouse moves are folded into the last one still waiting, as only the latest position counts.
    if ((message == WM_MOUSEMOVE || message == WM_NCMOUSEMOVE) && !q.queue.empty() &&
        q.queue.back().message == message && q.queue.back().wParam == wParam) {
        q.queue.back().lParam = lParam;
        q.queue.back().time = platform::TickCount();
        return;
    }
    q.queue.push_back(Message{message, wParam, lParam, platform::TickCount()});
}

void ConvertEvent(const SDL_Event& e) {
    QueueState& q = Q();
    if (q.timerEvent != 0 && e.type == q.timerEvent) {
        MarkFired(static_cast<uint32_t>(e.user.code));
        return;
    }
    switch (e.type) {
        case SDL_QUIT:  // a signal asks the program to end
            if (q.sessionEnd) q.sessionEnd();
            else QueueMessage(WM_CLOSE, 0, 0);
            break;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(e.window);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            int32_t vk = VirtualKeyOf(e.key.keysym);
            if (vk == 0) break;
            bool down = e.type == SDL_KEYDOWN;
            QueueMessage(down ? WM_KEYDOWN : WM_KEYUP, static_cast<WParam>(vk), KeyLParam(e.key, down));
            const Uint16 mod = e.key.keysym.mod;
            q.queue.back().keyModifiers =
                ((mod & KMOD_SHIFT) ? 1 : 0) | ((mod & KMOD_CTRL) ? 2 : 0) | ((mod & KMOD_ALT) ? 4 : 0);
            break;
        }
        case SDL_TEXTINPUT:
            QueueText(e.text.text);
            break;
        case SDL_MOUSEMOTION:
            q.buttons = FlagsFromSdlButtons(e.motion.state);
            QueueMouse(WM_MOUSEMOVE, WM_NCMOUSEMOVE, KeyFlags(), e.motion.x, e.motion.y);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            bool down = e.type == SDL_MOUSEBUTTONDOWN;
            WParam flag = ButtonFlag(e.button.button);
            if (down) q.buttons |= flag;
            else q.buttons &= ~flag;
            bool twice = down && e.button.clicks == 2;
            uint32_t message = 0, band = 0;
            WParam high = 0;
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    message = down ? (twice ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN) : WM_LBUTTONUP;
                    band = down ? WM_NCLBUTTONDOWN : WM_NCLBUTTONUP;
                    break;
                case SDL_BUTTON_RIGHT:
                    message = down ? (twice ? WM_RBUTTONDBLCLK : WM_RBUTTONDOWN) : WM_RBUTTONUP;
                    band = down ? WM_NCRBUTTONDOWN : WM_NCRBUTTONUP;
                    break;
                case SDL_BUTTON_MIDDLE:
                    message = down ? (twice ? WM_MBUTTONDBLCLK : WM_MBUTTONDOWN) : WM_MBUTTONUP;
                    break;
                case SDL_BUTTON_X1:
                case SDL_BUTTON_X2:
                    message = down ? (twice ? WM_XBUTTONDBLCLK : WM_XBUTTONDOWN) : WM_XBUTTONUP;
                    high = e.button.button == SDL_BUTTON_X1 ? XBUTTON1 : XBUTTON2;
                    break;
                default:
                    return;
            }
            QueueMouse(message, band, MakeWParam(static_cast<uint32_t>(KeyFlags()), static_cast<uint32_t>(high)),
                       e.button.x, e.button.y);
            break;
        }
        case SDL_MOUSEWHEEL: {
            int32_t notches = e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
            if (notches == 0) break;
            int32_t delta = std::clamp(notches * WHEEL_DELTA, -32768, 32767);
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            QueueMessage(WM_MOUSEWHEEL, MakeWParam(static_cast<uint32_t>(KeyFlags()), static_cast<uint16_t>(delta)),
                         MakeLParam(x, y - MenuBandHeight()));
            break;
        }
        default:
            break;
    }
}

void RequeueFront(const Message& message) { Q().queue.push_front(message); }

void PumpSdlEvents() {
    SDL_Event e;
    while (SDL_PollEvent(&e)) ConvertEvent(e);
    RenderFrameIfDue();
}

}  // namespace detail

void SetWindowProcedure(WindowProcedure procedure) { Q().procedure = std::move(procedure); }

LResult DefWindowProc(uint32_t message, WParam, LParam) {
    switch (message) {
        case WM_CLOSE:
            DestroyMainWindow();
            break;
        case WM_PAINT:
            ValidateClient();
            break;
        default:
            break;
    }
    return 0;
}

bool GetMessage(Message& message, uint32_t filterMin, uint32_t filterMax) {
    if (!PlatformStarted()) {
        // Nothing could ever arrive: a loop without SDL ends at once instead of waiting forever.
        if (TakeFromQueue(message, filterMin, filterMax, true, true)) return message.message != WM_QUIT;
        message = Message{WM_QUIT, 0, 0, 0};
        return false;
    }
    TimerEventType();
    for (;;) {
        detail::PumpSdlEvents();
        if (TakeFromQueue(message, filterMin, filterMax, true, true)) return message.message != WM_QUIT;
        detail::BeforeWait();
        SDL_Event e;
        if (SDL_WaitEvent(&e)) detail::ConvertEvent(e);
    }
}

bool PeekMessage(Message& message, uint32_t filterMin, uint32_t filterMax, uint32_t remove) {
    detail::PumpSdlEvents();
    return TakeFromQueue(message, filterMin, filterMax, (remove & PM_REMOVE) != 0, false);
}

void TakeSystemEvents() {
    if (PlatformStarted()) detail::PumpSdlEvents();
}

void SetSessionEndHandler(void (*handler)()) { Q().sessionEnd = handler; }

void PostMessage(uint32_t message, WParam wParam, LParam lParam) {
    // Input that already happened goes first, so the queue keeps the order of events.
    if (PlatformStarted()) detail::PumpSdlEvents();
    Q().queue.push_back(Message{message, wParam, lParam, platform::TickCount()});
}

void PostQuitMessage(int32_t exitCode) {
    Q().quitPending = true;
    Q().quitCode = exitCode;
}

LResult SendMessage(uint32_t message, WParam wParam, LParam lParam) { return CallProcedure(message, wParam, lParam); }

bool TranslateMessage(const Message& message) {
    if (message.message != WM_KEYDOWN) return false;
    WParam character = 0;
    switch (message.wParam) {
        case VK_RETURN: character = CharEnter; break;
        case VK_ESCAPE: character = CharEscape; break;
        case VK_BACK: character = CharBackspace; break;
        case VK_TAB: character = CharTab; break;
        default: return false;
    }
    Q().queue.push_front(Message{WM_CHAR, character, message.lParam, message.time});
    return true;
}

LResult DispatchMessage(const Message& message) {
    if (message.message == WM_QUIT) return 0;
    return CallProcedure(message.message, message.wParam, message.lParam);
}

int32_t DispatchDepth() { return Q().depth; }

void ResetMessageQueue() {
    QueueState& q = Q();
    for (auto& [id, t] : q.timers)
        if (t.sdlId != 0 && SDL_WasInit(SDL_INIT_TIMER)) SDL_RemoveTimer(t.sdlId);
    q.timers.clear();
    q.queue.clear();
    q.keyModifiers = -1;
    q.quitPending = q.quitDeferred = false;
    q.invalid = Rect{};
    q.buttons = 0;
    // Wake-ups still on their way refer to serials that no longer exist and are dropped.
    if (SDL_WasInit(SDL_INIT_EVENTS) && q.timerEvent != 0) SDL_FlushEvent(q.timerEvent);
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    g_wakesInFlight.clear();
}

namespace detail {

void ShutdownMessageQueue() { ResetMessageQueue(); }

size_t TimerWakesHeld() {
    std::lock_guard<std::mutex> lock(g_wakeMutex);
    return g_wakesInFlight.size();
}

}  // namespace detail

void InvalidateClient() { InvalidateClientRect(Rect{0, 0, MaxSurfaceSide, MaxSurfaceSide}); }

void InvalidateClientRect(Rect rect) {
    Size client = ClientSize();
    Rect r = Intersect(rect, Rect{0, 0, client.width, client.height});
    if (!r.Empty()) Q().invalid = Union(Q().invalid, r);
}

void ValidateClient() { Q().invalid = Rect{}; }

PaintInfo BeginPaint() {
    PaintInfo paint{Q().invalid};
    Q().invalid = Rect{};
    return paint;
}

void EndPaint(const PaintInfo&) {}

bool SetTimer(uintptr_t id, uint32_t milliseconds) {
    QueueState& q = Q();
    if (TimerEventType() == 0) return false;
    KillTimer(id);
    Timer t;
    t.serial = ++q.timerSerial;
    t.interval = milliseconds < 1 ? 1 : milliseconds;
    t.sdlId = SDL_AddTimer(t.interval, TimerCallback, reinterpret_cast<void*>(static_cast<uintptr_t>(t.serial)));
    if (t.sdlId == 0) return false;
    q.timers[id] = t;
    return true;
}

bool KillTimer(uintptr_t id) {
    QueueState& q = Q();
    auto it = q.timers.find(id);
    if (it == q.timers.end()) return false;
    SDL_RemoveTimer(it->second.sdlId);
    // A wake-up already on its way finds no run of its serial and is dropped as it is taken.
    ForgetWake(it->second.serial);
    q.timers.erase(it);
    return true;
}

// --- Key state ----------------------------------------------------------------------------------

namespace {

void StateOfKey(int32_t vk, bool& down, bool& toggled) {
    down = false;
    toggled = false;
    SDL_PumpEvents();
    Uint32 mouse = SDL_GetMouseState(nullptr, nullptr);
    SDL_Keymod mod = SDL_GetModState();
    switch (vk) {
        case VK_LBUTTON: down = mouse & SDL_BUTTON_LMASK; return;
        case VK_RBUTTON: down = mouse & SDL_BUTTON_RMASK; return;
        case VK_MBUTTON: down = mouse & SDL_BUTTON_MMASK; return;
        case VK_XBUTTON1: down = mouse & SDL_BUTTON_X1MASK; return;
        case VK_XBUTTON2: down = mouse & SDL_BUTTON_X2MASK; return;
        case VK_SHIFT: down = mod & KMOD_SHIFT; return;
        case VK_CONTROL: down = mod & KMOD_CTRL; return;
        case VK_MENU: down = mod & KMOD_ALT; return;
        case VK_CAPITAL: toggled = mod & KMOD_CAPS; break;
        case VK_NUMLOCK: toggled = mod & KMOD_NUM; break;
        case VK_SCROLL: toggled = mod & KMOD_SCROLL; break;
        default: break;
    }
    int count = 0;
    const Uint8* keys = SDL_GetKeyboardState(&count);
    // Every physical key whose code is vk.
    for (int code = 0; code < count; ++code) {
        if (!keys[code]) continue;
        SDL_Keysym key{};
        key.scancode = static_cast<SDL_Scancode>(code);
        key.sym = SDL_GetKeyFromScancode(key.scancode);
        key.mod = static_cast<Uint16>(mod);
        if (VirtualKeyOf(key) == vk) {
            down = true;
            return;
        }
    }
}

}  // namespace

int16_t GetKeyState(int32_t virtualKey) {
    bool down = false, toggled = false;
    StateOfKey(virtualKey, down, toggled);
    detail::RenderFrameIfDue();
    return static_cast<int16_t>((down ? 0x8000 : 0) | (toggled ? 1 : 0));
}

int16_t GetMessageKeyState(int32_t virtualKey) {
    const int32_t held = Q().keyModifiers;
    const int32_t bit = virtualKey == VK_SHIFT ? 1 : virtualKey == VK_CONTROL ? 2 : virtualKey == VK_MENU ? 4 : 0;
    if (held < 0 || bit == 0) return GetKeyState(virtualKey);
    return static_cast<int16_t>((held & bit) ? 0x8000 : 0);
}

int16_t GetAsyncKeyState(int32_t virtualKey) {
    bool down = false, toggled = false;
    StateOfKey(virtualKey, down, toggled);
    detail::RenderFrameIfDue();
    return static_cast<int16_t>(down ? 0x8000 : 0);
}

}  // namespace platform
