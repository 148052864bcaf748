// The mouse routed to the program mode's handlers in the window: the hover help (the mode's two
// help texts and cursor, drawn only when they change) and the click dispatch.
#pragma once
#include <string>

#include "platform/sdl/Cursor.h"

// cursor: a cursor that overrides the mode's choice and suppresses its texts; force: both help
// lines drawn again.
void UpdateWindowHoverHelp(const platform::CursorHandle* cursor, bool force);
// A left (right false) or right click at CursorPoint to the mode's click handler; dropped while
// the mouse cursor is hidden.
void DispatchClickByMode(bool right);

// The mouse handlers of a screen that owns a mode's window: the two help texts (the first drawn on
// the lower help line) and the cursor for the mouse at CursorPoint, and a click there (RightClick
// tells the button). The map view registers its own for the game, the scenario editor and the
// deployment editor (modes 0, 1 and 3), the force editor its own for mode 2. A mode without
// handlers shows empty help lines and the arrow and takes no clicks.
struct ModeMouseHandlers {
    void (*hover)(std::string& first, std::string& second, platform::CursorHandle& cursor) = nullptr;
    void (*click)() = nullptr;
};
void SetMapViewMouseHandlers(const ModeMouseHandlers& handlers);
void SetForceEditorMouseHandlers(const ModeMouseHandlers& handlers);
// The map modes' scrolling while the mouse rests on a scroll area: the step towards the direction
// (0 north .. 7 north-west) for the map, and for the microview; registered by the map view.
struct ModeScrollHandlers {
    void (*scrollMap)(int32_t direction) = nullptr;
    // The microview frame's step for the mouse at CursorPoint; false when it rests on none.
    bool (*scrollMicroview)() = nullptr;
};
void SetMapViewScrollHandlers(const ModeScrollHandlers& handlers);
