// The window's queue as the engine pumps it.
#include "gfx/WindowMessageQueue.h"

#include "gfx/Input.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"

namespace gfx {

PumpResult CWindowMessageQueue::PumpMessages() {
    using namespace platform;
    Message m;
    int paints = 0;
    // The count only guards against a procedure that never validates the window.
    for (int n = 0; n < 10000; ++n) {
        if (!MainWindowExists()) return PumpResult::Closing;
        if (!PeekMessage(m, 0, 0, PM_NOREMOVE)) return PumpResult::Empty;
        // The quit and the window's end stay waiting: the main loop must still take them and end.
        if (m.message == WM_QUIT || m.message == WM_DESTROY) return PumpResult::Closing;
        PeekMessage(m, 0, 0, PM_REMOVE);
        if (m.message == WM_LBUTTONDOWN) return PumpResult::LeftClick;
        if (m.message >= WM_MOUSEFIRST && m.message <= WM_MBUTTONDBLCLK) {
            if (GetCursor() != screen::FingerCursor) SetCursor(screen::FingerCursor);
            continue;
        }
        if (holdBack && holdBack(m)) {
            held_.push_back(m);
            continue;
        }
        TranslateMessage(m);
        DispatchMessage(m);
        // A paint is answered after everything queued; once the window has had it, the rest waits.
        if (m.message == WM_PAINT && ++paints > 1) return PumpResult::Empty;
    }
    return MainWindowExists() ? PumpResult::Empty : PumpResult::Closing;
}

void CWindowMessageQueue::RepostHeldMessages() {
    for (const platform::Message& m : held_) platform::PostMessage(m.message, m.wParam, m.lParam);
    held_.clear();
}

bool CWindowMessageQueue::IsControlHeldInMainWindow() {
    // Key state follows the window that has the keyboard, which is ours when it is active.
    return platform::MainWindowExists() && platform::GetKeyState(platform::VK_CONTROL) < 0;
}

}  // namespace gfx
