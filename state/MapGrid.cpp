// The map grid, its extent and the on-map and playable tests.
#include "state/MapGrid.h"

// Static storage starts as zero bytes, so before anything is loaded each hex is playable and owned
// by force 0.
HexRecord MapGrid[MapGridSize * MapGridSize];
int32_t MapMaxX = 299;
int32_t MapMaxY = 299;

void SetMapExtent(int32_t maxX, int32_t maxY) {
    // Out-of-range values are held, not refused: 10 becomes 19 and 400 becomes 299.
    auto clamp = [](int32_t v) {
        return v < MapMinLastIndex ? MapMinLastIndex : v > MapGridSize - 1 ? MapGridSize - 1 : v;
    };
    MapMaxX = clamp(maxX);
    MapMaxY = clamp(maxY);
}

bool MapHasTerrain(int layer) {
    if (layer < 0 || layer >= static_cast<int>(sizeof(HexRecord))) return false;
    // The extents are plain globals that code can set without SetMapExtent, so the scan caps them
    // again to stay inside the grid.
    const int32_t lastX = MapMaxX < MapGridSize ? MapMaxX : MapGridSize - 1;
    const int32_t lastY = MapMaxY < MapGridSize ? MapMaxY : MapGridSize - 1;
    for (int32_t x = 0; x <= lastX; ++x)
        for (int32_t y = 0; y <= lastY; ++y)
            if (reinterpret_cast<const uint8_t*>(&Hex(x, y))[layer] != 0) return true;
    return false;
}
