// The modal panels' one message loop.
#include "gfx/ModalLoop.h"

#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"

namespace gfx {

void CModalPanel::OnMiss() { platform::Beep(0, 0); }

ModalStep CModalPanel::OnChar(uint32_t character) {
    if (character == platform::CharEnter || character == platform::CharEscape) PostModalEnd();
    return ModalStep::Continue;
}

void PostModalEnd() { platform::PostMessage(screen::MessageEndModal, 0, 0); }

ModalLoopEnd RunModalLoop(CModalPanel& panel) {
    using namespace platform;
    ModalLoopEnd end;
    panel.endNow = false;
    // Once the program's end is decided no panel waits for the player: it ends as the quit ends
    // it, before the flush could drop the window's end that waits for the main loop.
    if (screen::IsProgramClosing()) {
        end.reason = ModalEnd::Quit;
        return end;
    }
    screen::FlushUserMessages();
    Message& m = end.message;
    for (;;) {
        if (!GetMessage(m)) {
            end.reason = ModalEnd::Quit;
            return end;
        }
        switch (m.message) {
            case screen::MessageEndModal: end.reason = ModalEnd::Closed; return end;
            case WM_COMMAND: end.reason = ModalEnd::Command; return end;
            case WM_DESTROY: end.reason = ModalEnd::WindowEnd; return end;
            case WM_SIZE:
                // The window rebuilds its back buffer and lays itself out again; every modal loop
                // ends, this one too, whatever the window's handler left.
                screen::ScreenActive = 0;
                DispatchMessage(m);
                screen::ScreenActive = 0;
                end.reason = ModalEnd::SizeChange;
                return end;
            default: break;
        }
        ModalStep step = ModalStep::Continue;
        if (!panel.OnFirstLook(m)) {
            switch (m.message) {
                case WM_MOUSEMOVE:
                    screen::CursorPoint = ScreenPoint{XFromLParam(m.lParam), YFromLParam(m.lParam)};
                    panel.OnHover();
                    break;
                case WM_LBUTTONDOWN:
                case WM_RBUTTONDOWN:
                    if (m.message == WM_RBUTTONDOWN && !panel.TakesRightButton()) break;
                    screen::CursorPoint = ScreenPoint{XFromLParam(m.lParam), YFromLParam(m.lParam)};
                    if (!panel.OnClick(m)) panel.OnMiss();
                    break;
                case WM_CHAR: step = panel.OnChar(static_cast<uint32_t>(m.wParam)); break;
                case WM_KEYDOWN:
                    if (!panel.OnKeyDown(static_cast<int32_t>(m.wParam))) TranslateMessage(m);
                    break;
                case screen::MessageWheelStepUp: panel.OnWheel(-1); break;
                case screen::MessageWheelStepDown: panel.OnWheel(1); break;
                default: {
                    // The other mouse buttons and the releases are the panel's to ignore.
                    if (m.message >= WM_MOUSEMOVE && m.message <= WM_MBUTTONDBLCLK) break;
                    bool taken = false;
                    step = panel.OnMessage(m, taken);
                    if (!taken) {
                        TranslateMessage(m);
                        DispatchMessage(m);
                    }
                    break;
                }
            }
        }
        if (step == ModalStep::End || panel.endNow) {
            end.reason = ModalEnd::Ended;
            return end;
        }
        // The program's end decided by what this message opened (the close question answered):
        // this loop ends too, leaving the window's end for the main loop.
        if (screen::IsProgramClosing()) {
            end.reason = ModalEnd::Quit;
            return end;
        }
        if (!screen::ScreenActive) {
            end.reason = ModalEnd::Inactive;
            return end;
        }
    }
}

}  // namespace gfx
