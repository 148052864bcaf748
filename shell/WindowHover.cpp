#include "shell/WindowHover.h"

#include <string>

#include "core/ProgramState.h"
#include "gfx/Input.h"
#include "opponent/OpponentState.h"
#include "platform/sdl/Window.h"
#include "opponent/PlayerSelection.h"
#include "services/Editors.h"
#include "mapview/MapClickFront.h"
#include "mapview/MapHints.h"
#include "mapview/Microview.h"
#include "shell/HoverHelp.h"
#include "shell/ShellState.h"
#include "shell/TitleScreen.h"
#include "shell/WindowRules.h"

namespace screen = gfx::screen;

namespace {

ModeMouseHandlers g_map, g_forceEditor;
ModeScrollHandlers g_scroll;

bool IsMapMode(int32_t mode) { return mode == ModeGame || mode == ModeScenarioEditor || mode == ModeDeploymentEditor; }

}  // namespace

void SetMapViewMouseHandlers(const ModeMouseHandlers& handlers) { g_map = handlers; }
void SetForceEditorMouseHandlers(const ModeMouseHandlers& handlers) { g_forceEditor = handlers; }
void SetMapViewScrollHandlers(const ModeScrollHandlers& handlers) { g_scroll = handlers; }

void UpdateWindowHoverHelp(const platform::CursorHandle* cursor, bool force) {
    // Once the program's end is decided nothing answers the pointer any more. The loops it ended
    // no longer put back what they covered: a report closed that way is still on the screen, and
    // the map's route and hover text would be drawn over it in the window's last image.
    if (screen::IsProgramClosing()) return;
    // Another window has the focus: the mouse passing over ours gets the arrow and no help.
    if (!platform::WindowIsActive()) {
        if (screen::CurrentCursor != screen::ArrowCursor) {
            screen::CurrentCursor = screen::ArrowCursor;
            platform::SetCursor(screen::ArrowCursor);
        }
        return;
    }
    std::string first, second;
    platform::CursorHandle chosen = nullptr;
    bool haveTexts = true;
    bool scrolling = false;
    if (cursor) {
        chosen = *cursor;
        haveTexts = false;
    } else if (AppMode == ModeEntryScreen) {
        TitleScreenHover(first, chosen);
    } else if (IsMapMode(AppMode)) {
        if (g_map.hover) g_map.hover(first, second, chosen);
        else mapview::MouseHint(first, second, chosen);
        scrolling = true;
    } else if (AppMode == ModeForceEditor) {
        if (g_forceEditor.hover) g_forceEditor.hover(first, second, chosen);
        else chosen = EditorServices().ForceEditorHoverHelp(first, second) ? screen::FingerCursor : screen::ArrowCursor;
    }
    // The playback viewer shows no cursor over the window.
    if (chosen != screen::CurrentCursor) {
        screen::CurrentCursor = chosen;
        platform::SetCursor(chosen);
    }
    if (scrolling) {
        ScrollView view = CurrentScrollView();
        view.mouseX = screen::CursorPoint.x;
        view.mouseY = screen::CursorPoint.y;
        const int32_t direction = CursorScreenArea(0, view);
        if (direction != ScrollNone) {
            if (g_scroll.scrollMap) g_scroll.scrollMap(direction);
        } else if (g_scroll.scrollMicroview) {
            g_scroll.scrollMicroview();
        }
    }
    if (haveTexts) ShowHoverTexts(first, second, force);
}

void DispatchClickByMode(bool right) {
    if (!screen::CursorShown) return;
    RightClick = right ? 1 : 0;
    // The toolkit draws at once: no part of the window waits for a repaint here.
    if (ComputerPlayerRunning) ChooseComputerPlayer();
    if (AppMode == ModeEntryScreen) {
        if (!right) RunTitleScreenClick();
    } else if (IsMapMode(AppMode)) {
        if (g_map.click) {
            g_map.click();
        } else if (mapview::IsMicroviewShown() && mapview::HandleMicroviewClick(right)) {
            // The microview has the first chance, then the map view and the panel of the mode.
        } else if (AppMode == ModeScenarioEditor) {
            mapview::HandleEditorScreenClick(right);
        } else {
            mapview::HandleGameScreenClick(right);
        }
    } else if (AppMode == ModeForceEditor) {
        if (g_forceEditor.click) g_forceEditor.click();
        else EditorServices().ForceEditorClick(right);
    }
}
