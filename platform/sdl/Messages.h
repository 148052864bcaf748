// The main window's message queue: window messages with the Windows numbers the toolkit, the shell
// and the engine compare, carried on top of SDL's events.
//
// One queue, one thread. SDL's events become messages when they are taken from SDL (at every
// GetMessage, PeekMessage and PostMessage), so posted messages and input keep the order in which
// they happened. After the queue come, in this order: the quit message, WM_PAINT while part of the
// client is invalid, and WM_TIMER for timers that fired. Mouse positions in messages are client
// coordinates (see Window.h); input over the menu band arrives as the non-client messages with
// HTMENU.
//
// Modal screens run nested loops (GetMessage inside a message handler). A quit must end them all,
// out to the top one: GetMessage answers WM_QUIT and leaves it waiting, so every loop that asks
// afterwards ends as well; a PeekMessage that removes it inside a handler has it posted again when
// that handler returns.
#pragma once
#include <cstdint>
#include <functional>

#include "platform/sdl/Geometry.h"

namespace platform {

using WParam = uintptr_t;
using LParam = intptr_t;
using LResult = intptr_t;

struct Message {
    uint32_t message = 0;
    WParam wParam = 0;
    LParam lParam = 0;
    uint32_t time = 0;  // platform::TickCount() when it was queued
    // A key message made from the keyboard: shift (1), control (2) and alt (4) as they stood when
    // the key went down or up; -1 for every other message.
    int32_t keyModifiers = -1;
};

enum : uint32_t {
    WM_NULL = 0x0000,
    WM_DESTROY = 0x0002,
    WM_SIZE = 0x0005,
    WM_PAINT = 0x000F,
    WM_CLOSE = 0x0010,
    WM_QUIT = 0x0012,
    WM_NCMOUSEMOVE = 0x00A0,
    WM_NCLBUTTONDOWN = 0x00A1,
    WM_NCLBUTTONUP = 0x00A2,
    WM_NCRBUTTONDOWN = 0x00A4,
    WM_NCRBUTTONUP = 0x00A5,
    WM_KEYDOWN = 0x0100,
    WM_KEYUP = 0x0101,
    WM_CHAR = 0x0102,
    WM_COMMAND = 0x0111,
    WM_TIMER = 0x0113,
    WM_MOUSEFIRST = 0x0200,
    WM_MOUSEMOVE = 0x0200,
    WM_LBUTTONDOWN = 0x0201,
    WM_LBUTTONUP = 0x0202,
    WM_LBUTTONDBLCLK = 0x0203,
    WM_RBUTTONDOWN = 0x0204,
    WM_RBUTTONUP = 0x0205,
    WM_RBUTTONDBLCLK = 0x0206,
    WM_MBUTTONDOWN = 0x0207,
    WM_MBUTTONUP = 0x0208,
    WM_MBUTTONDBLCLK = 0x0209,
    WM_MOUSEWHEEL = 0x020A,
    WM_XBUTTONDOWN = 0x020B,
    WM_XBUTTONUP = 0x020C,
    WM_XBUTTONDBLCLK = 0x020D,
    WM_MOUSELAST = 0x020D,
    WM_MOUSELEAVE = 0x02A3,
    WM_USER = 0x0400,
};

// WM_SIZE's wParam.
enum : WParam { SIZE_RESTORED = 0, SIZE_MINIMIZED = 1, SIZE_MAXIMIZED = 2 };
// Key flags in the low word of mouse messages' wParam.
enum : WParam {
    MK_LBUTTON = 0x0001,
    MK_RBUTTON = 0x0002,
    MK_SHIFT = 0x0004,
    MK_CONTROL = 0x0008,
    MK_MBUTTON = 0x0010,
    MK_XBUTTON1 = 0x0020,
    MK_XBUTTON2 = 0x0040,
};
// The high word of WM_XBUTTON* wParam.
enum : WParam { XBUTTON1 = 1, XBUTTON2 = 2 };
// One notch of the mouse wheel.
constexpr int32_t WHEEL_DELTA = 120;
// Hit-test code of non-client mouse messages over the menu band.
constexpr WParam HTMENU = 5;
// PeekMessage's removal flag.
enum : uint32_t { PM_NOREMOVE = 0, PM_REMOVE = 1 };

constexpr LParam MakeLParam(int32_t low, int32_t high) {
    return static_cast<LParam>(static_cast<uint32_t>(static_cast<uint16_t>(low)) |
                               static_cast<uint32_t>(static_cast<uint16_t>(high)) << 16);
}
constexpr WParam MakeWParam(uint32_t low, uint32_t high) { return (low & 0xFFFF) | (high & 0xFFFF) << 16; }
constexpr uint16_t LowWord(uintptr_t v) { return static_cast<uint16_t>(v & 0xFFFF); }
constexpr uint16_t HighWord(uintptr_t v) { return static_cast<uint16_t>(v >> 16 & 0xFFFF); }
// The signed x and y of a mouse message's lParam.
constexpr int32_t XFromLParam(LParam l) { return static_cast<int16_t>(LowWord(static_cast<uintptr_t>(l))); }
constexpr int32_t YFromLParam(LParam l) { return static_cast<int16_t>(HighWord(static_cast<uintptr_t>(l))); }
// The signed wheel amount of WM_MOUSEWHEEL's wParam.
constexpr int32_t WheelDelta(WParam w) { return static_cast<int16_t>(HighWord(w)); }

using WindowProcedure = std::function<LResult(uint32_t message, WParam wParam, LParam lParam)>;

// The procedure DispatchMessage and SendMessage call; empty removes it.
void SetWindowProcedure(WindowProcedure procedure);
// What the window does with a message its procedure leaves alone: WM_CLOSE destroys the window,
// WM_PAINT validates the client; everything else is ignored. Returns 0.
LResult DefWindowProc(uint32_t message, WParam wParam, LParam lParam);

// Waits for the next message in filterMin..filterMax (0, 0 = any) and takes it. False when it is
// WM_QUIT, which it answers whatever the filter and leaves waiting. Without SDL started it waits
// for nothing: an empty queue answers WM_QUIT. Before waiting it shows any pending frame and writes the screenshot file (Window.h).
bool GetMessage(Message& message, uint32_t filterMin = 0, uint32_t filterMax = 0);
// Looks for a message in the range without waiting; with PM_REMOVE it is taken. WM_PAINT is
// answered but stays until the client is validated; a WM_TIMER is taken.
bool PeekMessage(Message& message, uint32_t filterMin, uint32_t filterMax, uint32_t remove);
// Takes what the system has sent into the queue without taking any message out: the window
// follows a new size now (its WM_SIZE waits in the queue) even where nothing reads messages.
void TakeSystemEvents();
// Adds a message at the back of the queue.
void PostMessage(uint32_t message, WParam wParam, LParam lParam);
// What runs, at once and from whatever loop takes the event, when the system asks the program to
// end (SIGTERM or SIGINT, as a desktop session ends): no question can be answered then. Without a
// handler the request arrives as WM_CLOSE, as if the window were closed.
void SetSessionEndHandler(void (*handler)());
// Asks every message loop to end with exitCode (WM_QUIT's wParam) once the queue is empty.
void PostQuitMessage(int32_t exitCode);
// Calls the window procedure now and returns its result.
LResult SendMessage(uint32_t message, WParam wParam, LParam lParam);
// For WM_KEYDOWN of Enter, Escape, Backspace and Tab, puts WM_CHAR 13, 27, 8 or 9 at the front of
// the queue and answers true. (Typed text arrives as WM_CHAR of its own, from SDL's text input.)
bool TranslateMessage(const Message& message);
// Calls the window procedure with the message; 0 when there is none.
LResult DispatchMessage(const Message& message);
// How many procedure calls (dispatches and sends) are running: 0 in the top-level loop.
int32_t DispatchDepth();
// Drops everything waiting (queue, quit, timers that fired, invalid area): a fresh start for tests.
void ResetMessageQueue();

// Invalidates the whole client area or a rectangle of it (client coordinates): WM_PAINT follows.
void InvalidateClient();
void InvalidateClientRect(Rect rect);
// Marks the client valid again.
void ValidateClient();
struct PaintInfo {
    Rect rect;  // the invalid part of the client, to be repainted
};
// Takes the invalid rectangle and validates it.
PaintInfo BeginPaint();
void EndPaint(const PaintInfo& paint);

// Starts or restarts timer id: WM_TIMER (wParam id) is queued every milliseconds (at least 1), one
// at a time per timer. SDL's timer thread only wakes the queue; the message is made and handled on
// the main thread. False when SDL cannot start the timer.
bool SetTimer(uintptr_t id, uint32_t milliseconds);
// Stops the timer and drops its fired, not yet taken WM_TIMER. False when it was not running.
bool KillTimer(uintptr_t id);

}  // namespace platform
