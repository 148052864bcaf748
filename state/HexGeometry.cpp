// Hex grid geometry: neighbours, adjacency, distance.
#include "state/HexGeometry.h"

#include "state/MapGrid.h"

int HexNeighboursOnMap(int32_t x, int32_t y, int32_t nx[HexSideCount], int32_t ny[HexSideCount]) {
    int n = 0;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t ax, ay;
        HexNeighbour(x, y, side, ax, ay);
        if (!IsHexOnMap(ax, ay)) continue;
        nx[n] = ax;
        ny[n] = ay;
        ++n;
    }
    return n;
}

bool AreHexesAdjacent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    if (dx == 0) return dy == 1 || dy == -1;
    if (dx != 1 && dx != -1) return false;
    return dy == 0 || dy == ((x1 & 1) ? -1 : 1);
}

int32_t HexDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    // Column x and a row measured along the columns' slant (r = y - ceil(x / 2)): the number of
    // steps of the neighbour rule is then the largest of |dq|, |dr| and |dq + dr|. This is the
    // rule's case analysis by column parity without its branches, which path search and the
    // opponent pay for millions of times. 64 bits: no bounds test is made, and the sentinel 999
    // may meet any value.
    int64_t dq = int64_t{x2} - x1;
    int64_t dr = (int64_t{y2} - ((int64_t{x2} + (x2 & 1)) >> 1)) - (int64_t{y1} - ((int64_t{x1} + (x1 & 1)) >> 1));
    int64_t a = dq < 0 ? -dq : dq;
    int64_t b = dr < 0 ? -dr : dr;
    int64_t c = dq + dr < 0 ? -(dq + dr) : dq + dr;
    int64_t d = a > b ? a : b;
    d = d > c ? d : c;
    return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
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
