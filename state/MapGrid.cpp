// The map grid, its extent and the on-map and playable tests.
#include "state/MapGrid.h"

#include "services/MapView.h"

HexRecord MapGrid[MapGridSize * MapGridSize];
int32_t MapMaxX = 299;
int32_t MapMaxY = 299;

void SetMapExtent(int32_t maxX, int32_t maxY) {
    auto clamp = [](int32_t v) {
        return v < MapMinLastIndex ? MapMinLastIndex : v > MapGridSize - 1 ? MapGridSize - 1 : v;
    };
    MapMaxX = clamp(maxX);
    MapMaxY = clamp(maxY);
    UpdateScrollLimits();
}

bool IsHexPlayable(int32_t x, int32_t y) { return IsHexOnMap(x, y) && !(Hex(x, y).HexFlags & HexNonPlayable); }

const HexRecord* PlayableHex(int32_t x, int32_t y) { return IsHexPlayable(x, y) ? &Hex(x, y) : nullptr; }
