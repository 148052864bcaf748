// The map view's change of size.
#include "mapview/ZoomSwitch.h"

#include "core/SettingsFile.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/ScreenFrame.h"
#include "mapview/ViewGeometry.h"
#include "state/HexPredicates.h"

namespace mapview {

namespace screen = gfx::screen;

MapHex ViewCentreHex() {
    const int32_t columns = screen::HexColumnStep > 0 ? screen::MapAreaWidth / screen::HexColumnStep : 0;
    const int32_t rows = screen::HexRowStep > 0 ? screen::MapAreaHeight / screen::HexRowStep : 0;
    return MapHex{ViewOriginX + columns / 2, ViewOriginY + rows / 2};
}

void ApplyZoomMode(bool redraw, bool keepMouseHex) {
    // Both hexes are found before the switch: afterwards the same pixels lie over other hexes.
    const MapHex centre = ViewCentreHex();
    const MapHex mouse = keepMouseHex ? ScreenToHex() : centre;
    SetViewMode(ZoomMode, false);
    gfx::Toolkit().LoadTileSets();
    if (IsMapView3dMode()) gfx::Toolkit().LoadCounterBaseSheet();
    if (!redraw) return;
    if (keepMouseHex) RecenterViewAfterZoom(mouse.x, mouse.y);
    else CenterViewOnHex(centre.x, centre.y);
    RedrawAndPresent();
}

}  // namespace mapview
