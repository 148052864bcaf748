// Lookdown between neighbouring hexes.
#include "state/HexLookdown.h"

#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"

bool HasLookdownBetween(int32_t x2, int32_t y2, int32_t x1, int32_t y1) {
    if (!IsHexOnMap(x1, y1) || !IsHexOnMap(x2, y2) || !AreHexesAdjacent(x1, y1, x2, y2)) return false;
    if (HexHasPeak(x1, y1) && !HexHasPeak(x2, y2)) return true;
    // The escarpment between them is the higher hex's: the low side has none of the kind.
    bool minor1 = HexHasEscarpment(x1, y1), major1 = HexHasMajorEscarpment(x1, y1);
    bool minor2 = HexHasEscarpment(x2, y2), major2 = HexHasMajorEscarpment(x2, y2);
    return (minor1 && !minor2 && !major2) || (major1 && !major2);
}
