// The shell's window and the messages it takes from the main window procedure.
#include "shell/WindowShell.h"

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/Toolkit.h"
#include "gfx/WorkArea.h"
#include "platform/posix/Clock.h"
#include "platform/sdl/Keys.h"
#include "platform/sdl/Window.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "shell/KeyTable.h"
#include "shell/MenuCommands.h"
#include "shell/Modes.h"
#include "shell/ShellState.h"
#include "shell/ViewSetters.h"

namespace {

CWheelNotches g_wheel;

std::vector<std::string> g_pictureNotices;
bool g_tellingPictures = false;

// Called by the toolkit wherever the picture was read: the box waits for the window's next turn.
void QueuePictureNotice(const std::string& text) {
    g_pictureNotices.push_back(text);
    platform::PostMessage(ShellPictureNotice, 0, 0);
}

}  // namespace

void TellDamagedPictures() {
    if (g_tellingPictures || g_pictureNotices.empty()) return;
    if (!gfx::screen::BackBufferBitmap.Valid() || !platform::MainWindowExists()) return;
    g_tellingPictures = true;
    while (!g_pictureNotices.empty()) {
        const std::string text = g_pictureNotices.front();
        g_pictureNotices.erase(g_pictureNotices.begin());
        ModalMessageBox(Text(TextId::NotLoadable), text.c_str(), {Text(TextId::Continue)});
    }
    g_tellingPictures = false;
}

void DropDamagedPictureNotices() { g_pictureNotices.clear(); }

bool CWindowShellWindow::SetMenu(const ResourceMenu* menu) { return bar_.SetMenu(menu); }

void CWindowShellWindow::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    // A command the window asks of itself waits for the main loop, out of every box's reach.
    if (message == platform::WM_COMMAND) {
        gfx::screen::KeepCommandForTheWindow(static_cast<int32_t>(wParam));
        return;
    }
    platform::PostMessage(message, wParam, lParam);
}

uint32_t CWindowShellWindow::TickCount() { return platform::TickCount(); }

void CWindowShellWindow::FillClientBlack() {
    // At the size the window has, when its size change waits behind the load that follows: the
    // whole client goes black, not the part of it the window had before.
    const int32_t valid = gfx::screen::BackBufferValid;
    gfx::screen::LayOutForWindowSize();
    gfx::screen::FillSolidRect(0, 0, gfx::screen::WorkAreaWidth + 1, gfx::screen::WorkAreaHeight + 1, 0);
    // The whole back buffer is black: as fit to be shown as the screen it covers.
    gfx::screen::BackBufferValid = valid;
    gfx::PresentAll();
}

void CWindowShellWindow::EndScreenLoops() { gfx::screen::ScreenActive = 0; }

void CWindowShellWindow::EndProgram() {
    gfx::screen::MarkProgramClosing();
    platform::PostMessage(platform::WM_DESTROY, 0, 0);
}

CWindowShellWindow& WindowShell() {
    static CWindowShellWindow window;
    return window;
}

void InstallWindowShell() {
    InstallShellWindow(&WindowShell());
    gfx::screen::SetDamagedPictureHook(QueuePictureNotice);
}

platform::LResult FeedShellMessage(uint32_t message, platform::WParam wParam, platform::LParam lParam, bool& handled) {
    using namespace platform;
    handled = false;
    RunAutosaveCheck(ShellWindow().TickCount());
    if (message == WM_MOUSEMOVE || message == WM_TIMER) TellDamagedPictures();
    if (WindowShell().Bar().HandleMessage(message, wParam, lParam)) {
        handled = true;
        if (WindowShell().Bar().TrackedLastMessage()) {
            // The drop-down had the mouse's moves: where the pointer last moved over the client is
            // stale, and where the menu was left is no place of the client's. Until the pointer
            // next moves over the client it points at nothing: no hex is named after the menu's
            // command, and no edge scroll starts from the band.
            gfx::screen::CursorPoint = ScreenPoint{gfx::screen::NoMousePointX, 0};
            if (gfx::screen::CursorShown) ShellServices().UpdateHoverHelp();
        }
        return 0;
    }
    handled = true;
    switch (message) {
        case WM_KEYDOWN:
            // Keys are ignored while the mouse cursor is hidden (animations, movies, busy phases).
            if (!gfx::screen::CursorShown) return 0;
            // Shift and control as they were when the key went down, not after later input.
            HandleKeyDown(KeyPress{static_cast<int32_t>(wParam), GetMessageKeyState(VK_SHIFT) < 0,
                                   GetMessageKeyState(VK_CONTROL) < 0});
            return 0;
        case WM_CHAR:
            HandleCharacter(static_cast<uint32_t>(wParam));
            return 0;
        case WM_COMMAND:
            // A command passed on by a panel it ended finds the program closing: nothing runs then.
            if (!gfx::screen::IsProgramClosing()) RunWindowCommand(LowWord(wParam));
            return 0;
        case WM_CLOSE:
            RequestClose();
            return 0;
        case WM_MOUSEWHEEL:
            PostWheelSteps(g_wheel, WheelDelta(wParam));
            return 0;
        case WM_XBUTTONDOWN:
            PostWheelSteps(g_wheel, HighWord(wParam) == XBUTTON1 ? WHEEL_DELTA : -WHEEL_DELTA);
            return 1;
        case ShellZoomIn:
        case ShellZoomOut:
            RunZoomStep(message, MapViewServices().IsMouseInMapView());
            return 0;
        case ShellPictureNotice:
            TellDamagedPictures();
            return 0;
        case ShellEndOfScenario:
            if (ShellWindow().HasMenu()) UpdateMenuStates(true, 0);
            ReportServices().OpenEndOfScenario();
            return 0;
        default:
            handled = false;
            return 0;
    }
}
