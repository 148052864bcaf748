// Air range and rebasing.
#include "engine/combat/AirBases.h"

#include <algorithm>

#include "services/MapView.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

double RangeFactorOfMove(int32_t n) {
    static const double kShort[13] = {1.0, 8.0, 4.0, 3.0, 2.5, 2.0, 1.7, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1};
    if (n > 200) return 0.22;
    if (n > 100) return 0.36;
    if (n > 50) return 0.66;
    if (n > 30) return 0.9;
    if (n >= 13 || n <= 0) return 1.0;
    return kShort[n];
}

// Units along the hex's whole chain, up to one past the limit.
int ChainLength(int32_t x, int32_t y) {
    int height = 0;
    for (uint32_t v = HexTopUnit(x, y); v < NoUnit && height <= StackLimit; v = UnitTable[v].NextInStack) ++height;
    return height;
}

}  // namespace

double AirRangeFactor(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0.0;
    const UnitRecord& u = UnitTable[unit];
    const int32_t supply = std::clamp(u.SUPPLY, 0, 100);
    return RangeFactorOfMove(StandardMoveInHexes(false)) * MovePercent[UnitForce(unit)] / 100.0 *
           (static_cast<double>(u.READINESS) + supply + 200) / 400.0;
}

void RebaseAirUnit(uint32_t unit, int mode) {
    if (!UnitHasEquipment(unit, true) || !IsUnitDefined(unit) || !IsAirUnit(unit)) return;
    // The air allowance is the movement allowance of the air class, whose factor is the air
    // range factor above.
    const int32_t allowance = UnitMovementAllowance(unit, 1);
    if (allowance < 1) return;
    UnitRecord& u = UnitTable[unit];
    const int32_t x = u.X, y = u.Y;
    // Rings beyond the map's size hold no further hex.
    const int32_t last = std::min<int32_t>(allowance, std::max(MapMaxX, MapMaxY) + 1);
    for (int32_t d = 1; d <= last; ++d)
        for (int32_t cx = x - d; cx <= x + d; ++cx)
            for (int32_t cy = y - d; cy <= y + d; ++cy) {
                if (!IsHexOnMap(cx, cy) || HexDistance(x, y, cx, cy) != d) continue;
                // A full stack (9 units) takes no further unit, airfield or not.
                if (!CanAirUnitBaseAt(cx, cy, unit) || ChainLength(cx, cy) >= StackLimit) continue;
                RevealAroundHex(0, cx, cy, 1 - UnitForce(unit));
                UndeployUnit(unit, 0);
                PushUnitOnHex(unit, cx, cy);
                RedrawHex(x, y, false, false);
                RedrawHex(cx, cy, false, false);
                if (mode == 2 || mode == 3) RedrawMapAndPresent(0);
                return;
            }
}

void RebaseAirUnitsAtHex(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i)
        if (IsAirUnit(units[i])) RebaseAirUnit(units[i], 1);
}
