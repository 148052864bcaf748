#include "shell/WindowHover.h"

#include <string>

#include "core/ProgramState.h"
#include "gfx/Input.h"
#include "mapview/MapClickFront.h"
#include "mapview/MapHints.h"
#include "mapview/Microview.h"
#include "shell/HoverHelp.h"
#include "shell/ShellState.h"
#include "shell/TitleScreen.h"
#include "shell/WindowRules.h"
#include "services/MapView.h"

namespace screen = gfx::screen;

namespace {
// The modes whose screen is the map view with its control panel.
bool IsMapViewMode(int32_t mode) {
    return mode == ModeGame || mode == ModeScenarioEditor || mode == ModeDeploymentEditor;
}
}  // namespace

void UpdateWindowHoverHelp(const platform::CursorHandle* cursor, bool force) {
    std::string first, second;
    platform::CursorHandle chosen = nullptr;
    bool haveTexts = true;
    if (cursor) {
        chosen = *cursor;
        haveTexts = false;
    } else if (AppMode == ModeEntryScreen) {
        TitleScreenHover(first, chosen);
    } else if (IsMapViewMode(AppMode)) {
        mapview::MouseHint(first, second, chosen);
    } else if (AppMode != ModePlayback) {
        // The force editor's hover handler gives its texts and cursor once that screen is drawn;
        // until then its mode shows empty lines and the arrow. The playback viewer shows no
        // cursor over the window.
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
    } else if (IsMapViewMode(AppMode)) {
        // The microview has the first chance, then the map view and the panel of the mode.
        if (mapview::IsMicroviewShown() && mapview::HandleMicroviewClick(right)) return;
        if (AppMode == ModeScenarioEditor) mapview::HandleEditorScreenClick(right);
        else mapview::HandleGameScreenClick(right);
    }
}
