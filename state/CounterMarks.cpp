// The counter's mark state.
#include "state/CounterMarks.h"

#include "core/SettingsFile.h"
#include "state/Formations.h"
#include "state/UnitTable.h"

// Picks a counter's readiness mark by tests in falling priority: the unit's own movement or
// embarkation, its formation's attack orders, the rules in force, then hold and rout. The short
// form only looks up the formation for the longer one.
int32_t UnitCounterMarkState(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    return UnitCounterMarkStateWith(unit, FormationOfUnit(unit));
}

int32_t UnitCounterMarkStateWith(uint32_t unit, uint32_t formation) {
    if (!IsUnitIndexValid(unit)) return 0;
    const UnitRecord& u = UnitTable[unit];
    if (u.STATUS == StatusMoving || u.STATUS == StatusEmbarkedAir || u.STATUS == StatusEmbarkedSea) return 0;
    // A unit without a formation skips the orders test.
    const FormationRecord* f = Formation(UnitForce(unit), formation);
    if (f && f->orders == OrdersAttack && IsUnitOnMap(unit)) return 0;
    if (StandardRules) return 1;
    // Tested before the rout, so a held unit shows 3 even when routed.
    if (u.CHARACTERISTICS & CharFormationHold) return 3;
    return u.STATUS == StatusRouted ? 1 : 2;
}
