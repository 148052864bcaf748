// Fire support eligibility.
#include "state/AttackSupport.h"

#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"

// Refuses step by step: equipment on the map, a supporting kind of unit, status, an active
// formation, and last the distance against the unit's own fire range.
bool CanSupportAttackOnHex(uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, true)) return false;
    const bool naval = IsNavalUnit(unit);
    // Coastal artillery is asked about this very hex, so it may qualify for one target and not
    // another.
    if (!IsBombardmentUnit(unit) && !IsHeadquarters(unit) && !CanCoastalArtilleryFireAt(x, y, unit) && !naval)
        return false;
    const UnitRecord& u = UnitTable[unit];
    if (!naval) {
        switch (u.STATUS) {
        case StatusMobile: case StatusMoving: case StatusRetreated: case StatusRouted: case StatusEmbarked:
        case StatusEmbarkedRail: case StatusEmbarkedSea: return false;
        default: break;
        }
    }
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
    // A missing formation counts as inactive.
    if (!f || f->activationState != 1) return false;
    return HexDistanceWithEndCosts(u.X, u.Y, x, y) <= UnitFireRange(unit);
}
