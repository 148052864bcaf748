#include "shell/WindowHover.h"

#include <string>

#include "core/ProgramState.h"
#include "gfx/Input.h"
#include "shell/HoverHelp.h"
#include "shell/ShellState.h"
#include "shell/TitleScreen.h"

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
    }
    // The map view's and the force editor's hover handlers give their texts once those screens
    // are drawn; until then those modes show empty lines and no cursor.
    if (chosen != screen::CurrentCursor) {
        screen::CurrentCursor = chosen;
        platform::SetCursor(chosen);
    }
    if (haveTexts) ShowHoverTexts(first, second, force);
}

void DispatchClickByMode(bool right) {
    if (!screen::CursorShown) return;
    RightClick = right ? 1 : 0;
    if (AppMode == ModeEntryScreen) {
        if (!right) RunTitleScreenClick();
    }
}
