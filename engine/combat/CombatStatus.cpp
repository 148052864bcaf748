// Combat marks and the status pass after the assaults.
#include "engine/combat/CombatStatus.h"

#include "engine/combat/AssaultQueries.h"
#include "state/Environment.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Rewrites status words and combat marks directly in UnitTable. The two stack functions collect a
// hex's unit ids into a local array and run a callback on each record by reference, so its changes
// land in the table. The pass after the assaults walks the table by index instead, and takes the
// cases in a fixed order: units on water, then assaulting units, then reserves and aircraft.
template <typename F>
void ForEachStackUnit(int32_t x, int32_t y, F f) {
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) f(UnitTable[units[i]]);
}

}  // namespace

void ClearCombatMarks() {
    for (UnitRecord& u : UnitTable) u.CHARACTERISTICS &= ~CharEngagedThisBattle;
}

void ClearBrokenStatus(int32_t x, int32_t y) {
    ForEachStackUnit(x, y, [](UnitRecord& u) {
        if (u.STATUS == StatusRetreated || u.STATUS == StatusRouted) u.STATUS = StatusMobile;
    });
}

void ClearRetreatedStatus(int32_t x, int32_t y) {
    ForEachStackUnit(x, y, [](UnitRecord& u) {
        if (u.STATUS == StatusRetreated) u.STATUS = StatusMobile;
    });
}

void ResetUnitsAfterAssaults() {
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        if (!UnitHasEquipment(unit, true)) continue;
        UnitRecord& u = UnitTable[unit];
        // Evaluated in the order written: the frozen test may draw.
        const bool onWater = (IsShallowWaterHex(u.X, u.Y) || IsDeepWaterHex(u.X, u.Y)) &&
                             !HexHasPassableAnyRoad(u.X, u.Y) && !IsHexFrozenCrossable(u.X, u.Y);
        // An amphibious unit on water is not caught here and goes through the ordinary cases
        // below.
        if (onWater && IsGroundUnit(unit) && !IsAmphibiousUnit(unit)) {
            if (u.STATUS == StatusRetreated || u.STATUS == StatusRouted || u.STATUS == StatusMoving ||
                u.STATUS == StatusLimitedAttack || u.STATUS == StatusAttack) {
                u.STATUS = StatusEmbarkedSea;
                u.MovementLeft = 0;
            }
            // The target is cleared even when the status was none of the five above and stays as
            // it is.
            u.GOINGTOX = NoHex;
            continue;
        }
        const bool air = IsAirUnit(unit);
        const bool helicopter = IsAttackHelicopter(unit);
        // This must come before the posture step: an assaulting air unit goes to rest and skips
        // the rest of the pass, so it gets no posture here.
        if (IsUnitAssaulting(unit)) {
            u.STATUS = air || helicopter ? StatusRest : StatusMoving;
            u.GOINGTOX = NoHex;
            continue;
        }
        if (u.STATUS == StatusTacticalCommitted) u.STATUS = StatusTacticalReserve;
        if (u.STATUS == StatusLocalCommitted) u.STATUS = StatusLocalReserve;
        if (air || helicopter) {
            if (u.STATUS == StatusRetreated || u.STATUS == StatusRouted) u.STATUS = StatusRest;
            // A unit put to rest by the line above is picked up here in the same pass, while a
            // demoralised one stays at rest.
            if (u.STATUS == StatusRest && !(u.CHARACTERISTICS & CharDemoralised))
                u.STATUS = AirPostureStatus(u.CHARACTERISTICS, u.STATUS);
        }
        u.GOINGTOX = NoHex;
    }
}
