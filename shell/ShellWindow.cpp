/*
 * Implements the recording window and the choice of which window answers the shell. ShellWindow
 * gives the installed window or, with none, the recording one, which keeps menus, item states and
 * messages in plain members for later inspection.
 */
#include "shell/ShellWindow.h"

#include "platform/posix/Resources.h"
#include "shell/ShellState.h"

namespace {

CShellWindow* g_window = nullptr;

// Kept ids run from 40000 to 40299, stored at index id - 40000.
constexpr int32_t FirstKeptId = 40000;
constexpr int32_t KeptIds = 300;

}  // namespace

bool CRecordingShellWindow::SetMenu(const ResourceMenu* menu) {
    menusSet.push_back(menu ? menu->name : "");
    // A null menu succeeds even when a failure was asked for, and uses that request up.
    if (failNextMenu || !menu) {
        failNextMenu = false;
        hasMenu = false;
        menuName.clear();
        return menu == nullptr;
    }
    hasMenu = true;
    menuName = menu->name;
    // A new menu starts with no known states: -1 means no update has named the item yet.
    checks.assign(KeptIds, -1);
    greys.assign(KeptIds, -1);
    return true;
}

void CRecordingShellWindow::ApplyMenuStates(const std::vector<MenuItemState>& states) {
    ++stateUpdates;
    lastStates = states;
    if (checks.size() != KeptIds) checks.assign(KeptIds, -1);
    if (greys.size() != KeptIds) greys.assign(KeptIds, -1);
    for (const MenuItemState& s : states) {
        // Id 40012 goes to index 12; 10237 gives a negative index and is skipped here, though
        // lastStates still holds it.
        const int32_t i = s.id - FirstKeptId;
        if (i < 0 || i >= KeptIds) continue;
        if (s.check >= 0) checks[static_cast<size_t>(i)] = s.check;
        if (s.grey >= 0) greys[static_cast<size_t>(i)] = s.grey;
    }
}

void CRecordingShellWindow::PostMessage(uint32_t message, uintptr_t wParam, intptr_t lParam) {
    posted.push_back(Posted{message, wParam, lParam});
}

void CRecordingShellWindow::EndProgram() {
    PostMessage(ShellDestroy, 0, 0);
}

int CRecordingShellWindow::Check(int32_t id) const {
    const int32_t i = id - FirstKeptId;
    return i >= 0 && i < static_cast<int32_t>(checks.size()) ? checks[static_cast<size_t>(i)] : -1;
}

int CRecordingShellWindow::Grey(int32_t id) const {
    const int32_t i = id - FirstKeptId;
    return i >= 0 && i < static_cast<int32_t>(greys.size()) ? greys[static_cast<size_t>(i)] : -1;
}

CRecordingShellWindow& RecordingShellWindow() {
    static CRecordingShellWindow window;
    return window;
}

CShellWindow& ShellWindow() { return g_window ? *g_window : RecordingShellWindow(); }

// The pointer is not owned: the window must outlive its installation.
void InstallShellWindow(CShellWindow* window) { g_window = window; }
