// Force strength totals of the computer opponent.
#include "opponent/StrengthTotals.h"

#include "opponent/OpponentQueries.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Scans one force's block of the unit table and truncates once at the end, so small strengths add
// up: 399 gives 1. Any force but 0 or 1 gives 0.
int32_t SideStrengthForOrders(int force) {
    if (force != 0 && force != 1) return 0;
    double total = 0.0;
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit)
        if (IsOnMapWithEquipment(unit)) total += UnitStrength(unit, StrengthAntiPersonnel, ContextPlain, 1);
    return static_cast<int32_t>(total / 200.0);
}
