// The modal panels' one message loop.
#include "gfx/ModalLoop.h"

#include <vector>

#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/Toolkit.h"
#include "platform/sdl/Audio.h"
#include "platform/sdl/Keys.h"

namespace gfx {

void CModalPanel::OnMiss() { platform::Beep(0, 0); }

ModalStep CModalPanel::OnChar(uint32_t character) {
    if (character == platform::CharEnter || character == platform::CharEscape) PostModalEnd();
    return ModalStep::Continue;
}

void PostModalEnd() { platform::PostMessage(screen::MessageEndModal, 0, 0); }

namespace {

// The window's layout each running panel stands at, the innermost last.
std::vector<uint32_t>& PanelLayouts() {
    static std::vector<uint32_t> layouts;
    return layouts;
}

// A panel's stay in the list of running panels. Once its loop ends, the panel around it (if any)
// gets its handler back: whatever that draws now is dropped if the window was laid out anew since
// it was drawn, for it would stand at its old place; its loop then ends it.
class CRunningPanel {
public:
    explicit CRunningPanel(uint32_t layout) {
        PanelLayouts().push_back(layout);
        SetPanelDrawingDropped(false);
    }
    ~CRunningPanel() {
        PanelLayouts().pop_back();
        SetPanelDrawingDropped(!PanelStandsInTheWindow());
    }
    CRunningPanel(const CRunningPanel&) = delete;
    CRunningPanel& operator=(const CRunningPanel&) = delete;
    // The panel stands anew where the window now puts it.
    static void LaidOutAgain(uint32_t layout) { PanelLayouts().back() = layout; }
};

// Whether the last loop to end was ended by the player.
bool g_lastAnswered = true;

}  // namespace

bool LastModalLoopAnswered() { return g_lastAnswered; }

bool PanelStandsInTheWindow() {
    return PanelLayouts().empty() || PanelLayouts().back() == screen::WindowLayouts;
}

ModalLoopEnd RunModalLoop(CModalPanel& panel) {
    using namespace platform;
    ModalLoopEnd end;
    panel.endNow = false;
    // Once the program's end is decided no panel waits for the player: it ends as the quit ends
    // it, before the flush could drop the window's end that waits for the main loop.
    if (screen::IsProgramClosing()) {
        end.reason = ModalEnd::Quit;
        g_lastAnswered = false;
        return end;
    }
    screen::FlushUserMessages();
    // The window's layout the panel stands in.
    uint32_t layout = screen::WindowLayouts;
    CRunningPanel running(layout);
    Message& m = end.message;
    auto finish = [&](ModalEnd reason) {
        end.reason = reason;
        g_lastAnswered = reason == ModalEnd::Closed || reason == ModalEnd::Ended;
        // The panel ends, and the command goes on to the window, which carries it out once every
        // panel the flow still opens has closed.
        if (reason == ModalEnd::Command && !screen::IsProgramClosing()) screen::KeepCommandForTheWindow(m);
        return end;
    };
    for (;;) {
        if (!GetMessage(m)) return finish(ModalEnd::Quit);
        ModalStep step = ModalStep::Continue;
        switch (m.message) {
            case screen::MessageEndModal: return finish(ModalEnd::Closed);
            case WM_COMMAND: return finish(ModalEnd::Command);
            case WM_DESTROY: return finish(ModalEnd::WindowEnd);
            case WM_SIZE:
                // The window rebuilds its back buffer and draws its screen again at the new size;
                // every loop whose panel cannot lay itself out again ends, this one too.
                screen::ScreenActive = 0;
                DispatchMessage(m);
                screen::ScreenActive = 0;
                if (screen::WindowLayouts == layout) ++screen::WindowLayouts;
                break;
            default:
                if (panel.OnFirstLook(m)) break;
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
                break;
        }
        if (step == ModalStep::End || panel.endNow) return finish(ModalEnd::Ended);
        // The program's end decided by what this message opened (the close question answered):
        // this loop ends too, leaving the window's end for the main loop.
        if (screen::IsProgramClosing()) return finish(ModalEnd::Quit);
        // The window laid out anew (by this size change, or by one a box opened from here took):
        // a box draws itself where it now stands and goes on waiting; any other panel ends.
        if (screen::WindowLayouts != layout) {
            layout = screen::WindowLayouts;
            screen::ScreenActive = 1;
            CRunningPanel::LaidOutAgain(layout);
            SetPanelDrawingDropped(false);
            if (panel.LayOutAgain()) continue;
            // Ended by the change: what it would put back belongs to the screen as it was.
            screen::ScreenActive = 0;
            return finish(m.message == WM_SIZE ? ModalEnd::SizeChange : ModalEnd::Inactive);
        }
        if (!screen::ScreenActive) return finish(ModalEnd::Inactive);
    }
}

}  // namespace gfx
