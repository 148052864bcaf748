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

namespace hexgeom {
// The side toward each step of the 3 x 3 square, [parity][(dx + 1) * 3 + dy + 1]; -1 for none.
struct SideTable {
    int8_t side[2][9];
};
constexpr SideTable SidesToward = [] {
    SideTable t{};
    for (auto& row : t.side)
        for (int8_t& s : row) s = -1;
    for (int parity = 0; parity < 2; ++parity)
        for (int side = 0; side < HexSideCount; ++side)
            t.side[parity][(ColumnStep[side] + 1) * 3 + RowStep[parity][side] + 1] = static_cast<int8_t>(side);
    return t;
}();
}  // namespace hexgeom

// The side of (x, y) across which the adjacent (nx, ny) lies; -1 when it is no neighbour.
inline int HexSideToward(int32_t x, int32_t y, int32_t nx, int32_t ny) {
    const int64_t dx = int64_t{nx} - x, dy = int64_t{ny} - y;
    if (dx < -1 || dx > 1 || dy < -1 || dy > 1) return -1;
    return hexgeom::SidesToward.side[x & 1][(dx + 1) * 3 + dy + 1];
}

inline bool AreHexesAdjacent(int32_t x1, int32_t y1, int32_t x2, int32_t y2) {
    int64_t dx = int64_t{x2} - x1, dy = int64_t{y2} - y1;
    if (dx == 0) return dy == 1 || dy == -1;
    if (dx != 1 && dx != -1) return false;
    return dy == 0 || dy == ((x1 & 1) ? -1 : 1);
}

// The hex distance to one hex, from any other: a search prices the distance from every hex it
// lists to its target.
class HexDistanceTo {
public:
    HexDistanceTo(int32_t x, int32_t y) : q_(x), r_(Row(x, y)) {}
    int32_t operator()(int32_t x, int32_t y) const {
        // Column x and a row measured along the columns' slant (r = y - ceil(x / 2)): the number
        // of steps of the neighbour rule is then the largest of |dq|, |dr| and |dq + dr|. This is
        // the rule's case analysis by column parity without its branches, which path search and
        // the opponent pay for millions of times. 64 bits: no bounds test is made, and the
        // sentinel 999 may meet any value.
        const int64_t dq = q_ - x;
        const int64_t dr = r_ - Row(x, y);
        const int64_t a = dq < 0 ? -dq : dq;
        const int64_t b = dr < 0 ? -dr : dr;
        const int64_t c = dq + dr < 0 ? -(dq + dr) : dq + dr;
        int64_t d = a > b ? a : b;
        d = d > c ? d : c;
        return d > INT32_MAX ? INT32_MAX : static_cast<int32_t>(d);
    }

private:
    static int64_t Row(int32_t x, int32_t y) { return int64_t{y} - ((int64_t{x} + (x & 1)) >> 1); }
    int64_t q_, r_;
};

inline int32_t HexDistance(int32_t x1, int32_t y1, int32_t x2, int32_t y2) { return HexDistanceTo(x2, y2)(x1, y1); }
// HexDistance plus the ExtraDistance of each end hex on the map; 0 for the same hex.
int32_t HexDistanceWithEndCosts(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
// 1 <-> 8, 2 <-> 16, 4 <-> 32; any other value gives 1.
uint8_t OppositeHexSideBit(uint8_t bit);
