// Undeploying forces and the completeness check of the order of battle.
#include "state/ForceDeployment.h"

#include "services/Files.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

// Only x is overwritten, as NoHex there marks a point as unset. The force must be 0 or 1, since
// the formation record is used without a test.
void ClearForceObjectives(int force) {
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (ObjectiveTrack& track : Formation(force, f)->tracks)
            for (ObjectivePoint& point : track.points) point.x = NoHex;
}

void UndeployForce(int force) {
    if (force != 0 && force != 1) return;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    // The test comes before the decrement, so the body runs from the force's last record down to
    // first, and the unsigned counter can't wrap when first is 0.
    for (uint32_t u = first + UnitsPerForce; u-- > first;) {
        UnitRecord& r = UnitTable[u];
        r.X = NoHex;
        r.GOINGTOX = NoHex;
        r.NextInStack = NoUnit;
        r.STATUS = StatusNotDeployed;
    }
    for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
    ClearForceObjectives(force);
}

bool CheckForcesComplete(bool offerLoad) {
    // A unit with items but no formation, in either force, fails the check at once, without the
    // offer to load.
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u)
        if (UnitHasEquipment(u, false) && FormationOfUnit(u) == NoFormation) return false;
    for (int force = 0; force < 2; ++force) {
        bool listed = false;
        for (uint32_t f = 0; f < NoFormation && !listed; ++f) listed = FormationHasUnits(force, f, false);
        // For a force without units the result of the load becomes the answer, and no further
        // force is checked.
        if (!listed) return offerLoad && LoadGameCommand();
    }
    return true;
}
