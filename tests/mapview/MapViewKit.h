// Set-up shared by the map view's tests: the screen laid out on a work area of a given size with
// a view size current, and the view's and toolkit's globals put back afterwards.
#pragma once
#include <cstdint>

#include "core/SettingsFile.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WorkArea.h"
#include "mapview/HexRenderer.h"
#include "mapview/ViewGeometry.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"

namespace mapviewtest {

inline void LayOutWorkArea(int32_t width, int32_t height, int32_t mode) {
    gfx::screen::WorkAreaWidth = width;
    gfx::screen::WorkAreaHeight = height;
    gfx::screen::ClientWidth = width;
    gfx::screen::ClientHeight = height;
    mapview::SetViewMode(mode, false);
    mapview::ViewOriginX = mapview::ViewOriginY = 0;
}

inline void ResetView() {
    gfx::screen::WorkAreaWidth = 800;
    gfx::screen::WorkAreaHeight = 600;
    gfx::screen::ClientWidth = gfx::screen::ClientHeight = 0;
    mapview::SetViewMode(0, false);
    mapview::ViewOriginX = mapview::ViewOriginY = 0;
    mapview::HighlightHexX = mapview::HighlightHexY = 999;
    gfx::screen::CursorPoint = ScreenPoint{9999, 0};
}

}  // namespace mapviewtest

namespace mapviewtest {

// Every view option off (and the options' previous values kept), so a test turns on what it looks at.
struct ViewOptionValues {
    int32_t possession, unitIconMode, placeNames, formation, grid, path, supply, weather, airfields, ports,
        objectives, units, contrast;
};
inline ViewOptionValues& SavedViewOptions() {
    static ViewOptionValues saved{};
    return saved;
}
inline void ClearViewOptions() {
    SavedViewOptions() = {PossessionView, UnitIconMode, PlaceNameView, FormationHilightView, GridView,
                          MovementPathView, SupplyView, WeatherView, AirfieldView, PortView,
                          ObjectiveView, UnitVisibilityView, TextContrast};
    PossessionView = UnitIconMode = PlaceNameView = FormationHilightView = GridView = MovementPathView = 0;
    SupplyView = WeatherView = ObjectiveView = UnitVisibilityView = TextContrast = 0;
    AirfieldView = PortView = 1;
}
inline void RestoreViewOptions() {
    const ViewOptionValues& v = SavedViewOptions();
    PossessionView = v.possession;
    UnitIconMode = v.unitIconMode;
    PlaceNameView = v.placeNames;
    FormationHilightView = v.formation;
    GridView = v.grid;
    MovementPathView = v.path;
    SupplyView = v.supply;
    WeatherView = v.weather;
    AirfieldView = v.airfields;
    PortView = v.ports;
    ObjectiveView = v.objectives;
    UnitVisibilityView = v.units;
    TextContrast = v.contrast;
}

// The sides of a hex across which a neighbour in play and on land has the other owner, the rule
// written out: each neighbour found and tested for the map.
inline int LiteralOwnershipBorderSides(int32_t x, int32_t y) {
    const int own = IsHexOnMap(x, y) ? (Hex(x, y).GroundBits & 1) : 0;
    int sides = 0;
    for (int k = 0; k < HexSideCount; ++k) {
        int32_t nx = 0, ny = 0;
        HexNeighbour(x, y, k, nx, ny);
        if (!IsHexOnMap(nx, ny)) continue;
        const HexRecord& n = Hex(nx, ny);
        if ((n.HexFlags & HexNonPlayable) != 0) continue;
        if (n.TerrainLayers[LayerShallowWater] != 0 || n.TerrainLayers[LayerDeepWater] != 0) continue;
        if ((n.GroundBits & 1) != own) sides |= 1 << k;
    }
    return sides;
}

}  // namespace mapviewtest
