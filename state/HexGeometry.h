// Geometry of the offset-column hex grid: odd columns sit half a hex higher than even ones.
// Neighbours, adjacency, hexside bits and the hex distance. Path search and the computer
// opponent call these millions of times, so they are branch-light and never allocate.
#pragma once
#include <cstdint>

// Hexsides in the order of their bits (side k is bit 1 << k).
enum HexSide : int { SideNorth = 0, SideNorthEast, SideSouthEast, SideSouth, SideSouthWest, SideNorthWest };
constexpr int HexSideCount = 6;

namespace hexgeom {
constexpr int8_t ColumnStep[HexSideCount] = {0, 1, 1, 0, -1, -1};
// Row step by the column's parity: [0] even columns, [1] odd columns.
constexpr int8_t RowStep[2][HexSideCount] = {{-1, 0, 1, 1, 1, 0}, {-1, -1, 0, 1, 0, -1}};
}  // namespace hexgeom

// The neighbour across a side (0..5) by the parity rule, without a bounds test.
inline void HexNeighbour(int32_t x, int32_t y, int side, int32_t& nx, int32_t& ny) {
    nx = x + hexgeom::ColumnStep[side];
    ny = y + hexgeom::RowStep[x & 1][side];
}
// The neighbours that lie on the map, in side order; returns their count (0..6).
int HexNeighboursOnMap(int32_t x, int32_t y, int32_t nx[HexSideCount], int32_t ny[HexSideCount]);

bool AreHexesAdjacent(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t HexDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// HexDistance plus the ExtraDistance of each end hex on the map; 0 for the same hex.
int32_t HexDistanceWithEndCosts(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// 1 <-> 8, 2 <-> 16, 4 <-> 32; any other value gives 1.
uint8_t OppositeHexSideBit(uint8_t bit);
