// Hex grid geometry: neighbours, adjacency, distance.
#include "state/HexGeometry.h"

#include "state/MapGrid.h"

// Answers neighbour, distance and hexside questions on top of the inline grid rule, adding the map
// bounds and per-hex extra costs which that rule leaves out.
int HexNeighboursOnMap(int32_t x, int32_t y, int32_t nx[HexSideCount], int32_t ny[HexSideCount]) {
    int n = 0;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t ax, ay;
        HexNeighbour(x, y, side, ax, ay);
        if (!IsHexOnMap(ax, ay)) continue;
        // Hits are packed, so index n is not the side number, and entries from the returned count
        // onward stay unwritten.
        nx[n] = ax;
        ny[n] = ay;
        ++n;
    }
    return n;
}

int32_t HexDistanceWithEndCosts(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    if (x1 == x2 && y1 == y2) return 0;
    int32_t d = HexDistance(x1, y1, x2, y2);
    if (IsHexOnMap(x1, y1)) d += Hex(x1, y1).ExtraDistance;
    if (IsHexOnMap(x2, y2)) d += Hex(x2, y2).ExtraDistance;
    return d;
}

uint8_t OppositeHexSideBit(uint8_t bit) {
    switch (bit) {
    case 1: return 8;
    case 2: return 16;
    case 4: return 32;
    case 16: return 2;
    case 32: return 4;
    default: return 1;  // 8 included, as the map files expect
    }
}
