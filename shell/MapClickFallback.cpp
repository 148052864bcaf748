/*
 * Installs a click handler that takes no arguments: it reads the button and the cursor from shared
 * input state, so both must be current when it runs.
 */
#include "shell/MapClickFallback.h"

#include "engine/mapclicks/MapClicks.h"
#include "gfx/Input.h"
#include "mapview/MapRedraw.h"
#include "mapview/Microview.h"
#include "mapview/ViewGeometry.h"
#include "shell/ShellState.h"
#include "shell/WindowHover.h"

namespace {

void Click() {
    const bool right = RightClick != 0;
    if (mapview::HandleMicroviewClick(right)) return;
    const ScreenRect area = mapview::MapAreaRect();
    const ScreenPoint p = gfx::screen::CursorPoint;
    // The right and bottom edges are outside: x 10 with width 100 takes 10 to 109.
    if (p.x < area.x || p.y < area.y || p.x >= area.x + area.width || p.y >= area.y + area.height) return;
    const MapHex hex = mapview::ScreenToHex();
    MapViewClickAtHex(hex.x, hex.y, mapview::HexSideAtCursor(hex.x, hex.y), right);
}

}  // namespace

void InstallMapClickFallback() {
    ModeMouseHandlers handlers;
    handlers.click = Click;
    SetMapViewMouseHandlers(handlers);
}
