// Closed-in neighbours of a hex.
#include "state/AdjacentEnemyHexes.h"

#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/Deployment.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Counts the sides on which a hex is closed in, one per side however many reasons apply. The
// terrain test follows CurrentUnit, not an argument, so that must already be the unit asked about.
int CountAdjacentEnemyHexes(int32_t x, int32_t y, int force) {
    const bool groundSelected = IsGroundUnit(CurrentUnit);
    int count = 0;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!IsHexOnMap(nx, ny)) {
            ++count;
            continue;
        }
        const uint32_t top = HexOccupant(nx, ny);
        // The index test precedes UnitForce, so NoUnit is never looked up.
        if ((top < NoUnit && UnitForce(top) == force) || (groundSelected && !IsHexLandPassable(nx, ny))) ++count;
    }
    return count;
}
