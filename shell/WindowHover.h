// The mouse routed to the program mode's handlers in the window: the hover help (the mode's two
// help texts and cursor, drawn only when they change) and the click dispatch.
#pragma once
#include "platform/sdl/Cursor.h"

// cursor: a cursor that overrides the mode's choice and suppresses its texts; force: both help
// lines drawn again.
void UpdateWindowHoverHelp(const platform::CursorHandle* cursor, bool force);
// A left (right false) or right click at CursorPoint to the mode's click handler; dropped while
// the mouse cursor is hidden.
void DispatchClickByMode(bool right);
