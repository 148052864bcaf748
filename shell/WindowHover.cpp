#include "shell/WindowHover.h"

#include <string>

#include "core/ProgramState.h"
#include "gfx/Input.h"
#include "services/Editors.h"
#include "shell/HoverHelp.h"
#include "shell/ShellState.h"
#include "shell/TitleScreen.h"
#include "shell/WindowRules.h"
#include "services/MapView.h"

namespace screen = gfx::screen;

void UpdateWindowHoverHelp(const platform::CursorHandle* cursor, bool force) {
    std::string first, second;
    platform::CursorHandle chosen = nullptr;
    bool haveTexts = true;
    if (cursor) {
        chosen = *cursor;
        haveTexts = false;
    } else if (AppMode == ModeEntryScreen) {
        TitleScreenHover(first, chosen);
    } else if (AppMode == ModeForceEditor) {
        chosen = EditorServices().ForceEditorHoverHelp(first, second) ? screen::FingerCursor : screen::ArrowCursor;
    } else if (AppMode != ModePlayback) {
        // The map view's and the force editor's hover handlers give their texts and cursors once
        // those screens are drawn; until then their modes show empty lines and the arrow. The
        // playback viewer shows no cursor over the window.
        chosen = screen::ArrowCursor;
    }
    if (chosen != screen::CurrentCursor) {
        screen::CurrentCursor = chosen;
        platform::SetCursor(chosen);
    }
    // The mouse resting at the map's edge scrolls the map, on the microview's bands the microview,
    // each in a loop of its own until the mouse leaves.
    if (!cursor && (AppMode == ModeGame || AppMode == ModeScenarioEditor || AppMode == ModeDeploymentEditor)) {
        if (CursorScreenArea(0, CurrentScrollView()) != ScrollNone) MapViewServices().AutoScrollMap(8);
        else MapViewServices().TrackMicroviewDrag(8);
    }
    if (haveTexts) ShowHoverTexts(first, second, force);
}

void DispatchClickByMode(bool right) {
    if (!screen::CursorShown) return;
    RightClick = right ? 1 : 0;
    if (AppMode == ModeEntryScreen) {
        if (!right) RunTitleScreenClick();
    } else if (AppMode == ModeForceEditor) {
        EditorServices().ForceEditorClick(right);
    }
}
