// The editors' modal loops' common steps.
#include "editors/EditorLoop.h"

#include "gfx/Input.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Cursor.h"
#include "platform/sdl/Keys.h"
#include "services/Widgets.h"

namespace editors {

int BeepCount = 0;

void MissBeep() {
    ++BeepCount;
    platform::MessageBeep(0xFFFFFFFFu);
}

void WantFingerCursor(bool finger) {
    using namespace gfx::screen;
    platform::CursorHandle c = finger ? FingerCursor : ArrowCursor;
    if (!c || c == CurrentCursor) return;
    CurrentCursor = c;
    platform::SetCursor(c);
}

void HelpLines::Show(const std::string& upperText, const std::string& lowerText) {
    if (upperText != upper) {
        upper = upperText;
        ShowHelpLine(upper.c_str(), FontSmall, 0, HelpLineUpper);
    }
    if (lowerText != lower) {
        lower = lowerText;
        ShowHelpLine(lower.c_str(), FontSmall, 0, HelpLineLower);
    }
}

ScreenPoint MessagePoint(const platform::Message& m) {
    return ScreenPoint{platform::XFromLParam(m.lParam), platform::YFromLParam(m.lParam)};
}

LoopMessage NextLoopMessage(platform::Message& m) {
    using namespace platform;
    if (!GetMessage(m)) return LoopMessage::Ended;
    switch (m.message) {
        case gfx::screen::MessageEndModal:
        case WM_COMMAND:
        case WM_DESTROY: return LoopMessage::Ended;
        case WM_SIZE:
            // The window lays itself out again; the screen under the panel is gone.
            DispatchMessage(m);
            return LoopMessage::Ended;
        case WM_KEYDOWN: TranslateMessage(m); return LoopMessage::Handled;
        case WM_CHAR:
            return m.wParam == platform::CharEnter || m.wParam == platform::CharEscape ? LoopMessage::Ended
                                                                                       : LoopMessage::Other;
        case WM_MOUSEMOVE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            gfx::screen::CursorPoint = MessagePoint(m);
            return LoopMessage::Mouse;
        default:
            // Button releases and the like are the screen's to ignore; the rest (paints, timers,
            // the window's close) go to the window, which may end every screen loop.
            if (m.message >= WM_LBUTTONUP && m.message <= WM_MBUTTONDBLCLK) return LoopMessage::Other;
            TranslateMessage(m);
            DispatchMessage(m);
            return gfx::screen::IsScreenActive() ? LoopMessage::Handled : LoopMessage::Ended;
    }
}

}  // namespace editors
