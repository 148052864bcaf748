// Terrain and feature predicates over the hex record, the cover and open-ground tests of fire
// accuracy, the ownership-visibility test and the counter metrics of the zoom modes.
#include "state/HexPredicates.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "state/Environment.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"

// The road test comes first: it is false off the map, for a hex not in play and where a destroyed
// bridge cuts the road, so the unchecked record read below stays within the grid. A force other
// than 0 or 1 gets false.
bool HexHasRefugees(int32_t x, int32_t y, int force) {
    if ((force != 0 && force != 1) || !HexHasPassableAnyRoad(x, y)) return false;
    uint8_t side = Hex(x, y).SideBits;
    // Force 0 is hampered by either force's refugees, force 1 only by its own mark (bit 7).
    return force == 1 ? (side & 0x80) != 0 : (side & 0xC0) != 0;
}

// The map test must stay on the left, because Hex() does no bounds check of its own.
bool IsHexExcluded(int32_t x, int32_t y) { return IsHexOnMap(x, y) && (Hex(x, y).ChangeBits & HexExclusionZones); }

bool IsCoastalHex(int32_t x, int32_t y) {
    if (!IsHexPlayable(x, y) || IsDeepWaterHex(x, y)) return false;
    int32_t nx[HexSideCount], ny[HexSideCount];
    int n = HexNeighboursOnMap(x, y, nx, ny);
    // Only the first n entries of nx and ny are filled. A neighbour out of play does not count,
    // since IsDeepWaterHex is false for it.
    for (int i = 0; i < n; ++i)
        if (IsDeepWaterHex(nx[i], ny[i])) return true;
    return false;
}

bool IsMapEdgeHex(int32_t x, int32_t y) {
    return IsHexPlayable(x, y) && (x == 0 || x == MapMaxX || y == 1 || y == MapMaxY);
}

bool HexHasCoverTerrain(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    for (int l = LayerBocage; l <= LayerDenseUrbanRuin; ++l)
        if (h->TerrainLayers[l]) return true;
    // This run includes light woods, which IsDenseForestHex leaves out. Both loops rely on the
    // enum keeping the layers of each group consecutive.
    for (int l = LayerEvergreenForest; l <= LayerJungle; ++l)
        if (h->TerrainLayers[l]) return true;
    return WeatherInForce() && (h->GroundBits & 0x80) && HexPrecipitation(x, y) == 2;
}

bool IsHexOpenGround(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    // The run from 3 to 21 also takes in cropland and rocky ground. Arid, sand, river, canal, road
    // and rail layers lie outside both runs, so they leave a hex open.
    for (int l = LayerDunes; l <= LayerWadi; ++l)
        if (h->TerrainLayers[l]) return false;
    for (int l = LayerEvergreenForest; l <= LayerJungle; ++l)
        if (h->TerrainLayers[l]) return false;
    // Wetness alone ends open ground, while cover also needs precipitation 2. A wet hex with
    // lighter precipitation and no other layer is therefore neither cover nor open.
    return !(WeatherInForce() && (h->GroundBits & 0x80));
}

bool IsHexOwnershipVisible(int32_t x, int32_t y) {
    if (AppMode == ModeGame) {
        // Setting 3, the computer playing both forces, shows every owner. It is tested before the
        // next line, which hides every owner during the computer's own turn.
        if (ComputerPlayerSetting == 3) return true;
        if (CurrentForce == ComputerPlayerSetting) return false;
    }
    if (IsSideUnitAdjacent(x, y, CurrentForce)) return true;
    if (IsForceSupplyPointHex(x, y, 0) || IsForceSupplyPointHex(x, y, 1)) return true;
    // Without a unit or supply point to reveal it, an owner shows only on a taken hex (ChangeBits
    // bit 0) that the current force holds.
    return IsHexOnMap(x, y) && (Hex(x, y).ChangeBits & 1) && HexOwner(x, y) == CurrentForce;
}

namespace {
bool SmallCounterMode() {
    return ZoomMode == ZoomSmall2d || ZoomMode == ZoomSmall3d || ZoomMode == ZoomTiny2d || ZoomMode == ZoomSmallest2d;
}
}  // namespace

int UnitCounterWidth() { return SmallCounterMode() ? 17 : 31; }
int UnitCounterHeight() { return SmallCounterMode() ? 16 : 31; }
// The inset has three steps where width, height and scale have two: the tiny and smallest modes
// share the 17 x 16 counter of the small ones but take a narrower inset.
int UnitCounterInset() {
    if (ZoomMode == ZoomSmall2d || ZoomMode == ZoomSmall3d) return 3;
    if (ZoomMode == ZoomTiny2d || ZoomMode == ZoomSmallest2d) return 1;
    return 5;
}
int UnitCounterScale() { return SmallCounterMode() ? 1 : 2; }
bool IsMapView3dMode() { return IsZoom3d(ZoomMode); }

int32_t ZoomScaleDivisor() {
    switch (ZoomMode) {
        case ZoomSmall2d:
        case ZoomSmall3d: return 4;
        case ZoomTiny2d: return 8;
        case ZoomHuge2d: return 1;
        case ZoomSmallest2d: return 16;
        default: return 2;
    }
}
