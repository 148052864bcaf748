// Hex holder, blocking, front-line and objective-value queries.
#include "state/HexQueries.h"

#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"

bool IsHexHeldBySide(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y)) return false;
    uint32_t top = HexTopUnit(x, y);
    return top < NoUnit && UnitForce(top) == force;
}

bool IsHexBlocked(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    return Hex(x, y).VictoryPoints != 0 || IsSupplyPointHex(x, y) || HexHasAirfield(x, y) || HexHasAnchorage(x, y);
}

bool IsFrontLineHex(int32_t x, int32_t y) {
    // Water on either side is no front: ownership of the sea is not contested on the ground.
    if (!IsHexPlayable(x, y) || IsWaterHex(x, y)) return false;
    const uint8_t owner = Hex(x, y).GroundBits & 1;
    int32_t nx[HexSideCount], ny[HexSideCount];
    int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i)
        if (IsLandHex(nx[i], ny[i]) && (Hex(nx[i], ny[i]).GroundBits & 1) != owner) return true;
    return false;
}

int32_t HexObjectiveValue(int32_t x, int32_t y) { return IsLandHex(x, y) ? Hex(x, y).VictoryPoints : 0; }
