// The targets of pending unit orders.
#include "engine/actions/UnitTargets.h"

#include "engine/movement/MoveEligibility.h"
#include "state/UnitTable.h"

namespace {

bool AimsAt(uint32_t unit, int32_t x, int32_t y) {
    // The index is checked first, so an invalid unit answers false without UnitTable being read.
    return IsUnitIndexValid(unit) && UnitTable[unit].GOINGTOX == x && UnitTable[unit].GOINGTOY == y;
}

}  // namespace

bool IsUnitMovingToHex(uint32_t unit, int32_t x, int32_t y) { return AimsAt(unit, x, y) && CanUnitMoveToTarget(unit); }

// Differs from IsUnitMovingToHex in the second test alone; that test is asked just for units that
// AimsAt accepts.
bool IsUnitAttackingHex(uint32_t unit, int32_t x, int32_t y) { return AimsAt(unit, x, y) && IsAssaultBlocked(unit); }
