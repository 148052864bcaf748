// The hover hints of the main screen: the two help lines and the cursor that say what a click
// would do where the mouse rests, over the scroll arrows, the control panel and its buttons, the
// scenario editor's palette, the map view and the information panel. The window's hover
// dispatcher shows the lines (each drawn again only when its text changed) and sets the cursor.
#pragma once
#include <cstdint>
#include <string>

#include "engine/mapclicks/MapClicks.h"
#include "platform/sdl/Cursor.h"

namespace mapview {

// The toolkit's cursor for a hint's choice; null for Unchanged.
platform::CursorHandle HintCursorHandle(HintCursor cursor);

// The whole hint at CursorPoint in the game, the deployment editor and the scenario editor.
void MouseHint(std::string& first, std::string& second, platform::CursorHandle& cursor);
// The control panel's buttons of the game and the deployment editor; nothing off the buttons.
void ControlPanelHint(std::string& first, std::string& second);
// The scenario editor's palette, its four buttons and the microview; nothing elsewhere.
void TilePaletteHint(std::string& first, std::string& second);

// The map view's part of the hint is kept for the hex under the mouse while nothing changes;
// a click, a menu or a command that changed the game forgets it.
void ForgetHoverHex();

}  // namespace mapview
