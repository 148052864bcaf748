// Map clean-ups after loading.
#include "files/MapCleanups.h"

#include <algorithm>

#include "state/MapGrid.h"

namespace {

template <typename Each>
void ForHexesInBounds(Each each) {
    // An old map file's bounds may lie beyond the grid: stop at its limits.
    const int32_t maxX = std::min(MapMaxX, MapGridSize - 1);
    const int32_t maxY = std::min(MapMaxY, MapGridSize - 1);
    for (int32_t x = 0; x <= maxX; ++x)
        for (int32_t y = 0; y <= maxY; ++y) each(Hex(x, y));
}

}  // namespace

void ClearMapVictoryPoints() {
    ForHexesInBounds([](HexRecord& h) { h.VictoryPoints = 0; });
}

void ClearBrokenRailOnRailHexes() {
    ForHexesInBounds([](HexRecord& h) {
        if (h.TerrainLayers[LayerRail]) h.TerrainLayers[LayerBrokenRail] = 0;
    });
}
