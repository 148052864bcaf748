// The map view mode switch.
#include "gfx/MapViewMode.h"

#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TileSets.h"

namespace gfx::screen {

// The mode is brought into range before it indexes the table, so 7 gives ZoomLarge2d. Layout and
// tile sets come last, once mode and metrics are set.
void SetMapViewMode(int32_t mode, bool reloadTiles) {
    ZoomMode = mode >= 1 && mode < ZoomModeCount ? mode : ZoomLarge2d;
    const HexMetrics& m = MapViewModeMetrics[ZoomMode];
    HexTileWidth = m.tileWidth;
    HexTileHeight = m.tileHeight;
    HexColumnStep = m.columnStep;
    HexRowStep = m.rowStep;
    ComputeScreenLayout();
    if (reloadTiles) LoadTileSets();
}

}  // namespace gfx::screen
