// Undeploying forces and the completeness check of the order of battle.
#include "state/ForceDeployment.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitPlacement.h"
#include "state/UnitTable.h"

namespace {

void ClearObjectiveTracks(int force) {
    for (uint32_t f = 0; f < NoFormation; ++f)
        for (ObjectiveTrack& track : Formation(force, f)->tracks)
            for (ObjectivePoint& point : track.points) point.x = NoHex;
}

}  // namespace

void UndeployForce(int force, int check) {
    if (force != 0 && force != 1) return;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    if (check == 0) {
        for (uint32_t u = first + UnitsPerForce; u-- > first;) {
            UnitRecord& r = UnitTable[u];
            r.X = NoHex;
            r.GOINGTOX = NoHex;
            r.NextInStack = NoUnit;
            r.STATUS = StatusNotDeployed;
        }
        for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
    } else {
        for (uint32_t u = first + UnitsPerForce; u-- > first;) {
            if (!UnitHasEquipment(u, true)) continue;
            const int32_t x = UnitTable[u].X, y = UnitTable[u].Y;
            UndeployUnit(u, 1);
            RedrawHex(x, y, false, false);
            UnitTable[u].GOINGTOX = NoHex;
        }
        // What is left names a unit of the force that was not on the map with equipment.
        for (int i = 0; i < MapGridSize * MapGridSize; ++i) {
            const int16_t top = UnitHexIndex[i];
            if (top < 0 || UnitForce(static_cast<uint32_t>(top)) != force) continue;
            char name[UnitNameBytes + 1] = {};
            for (int k = 0; k < UnitNameBytes && UnitTable[top].NAME[k]; ++k) name[k] = UnitTable[top].NAME[k];
            ModalMessageBox(Text(TextId::Warning), Text(TextId::InvalidUnitHasBeenRemoved), {name});
            UnitHexIndex[i] = static_cast<int16_t>(NoUnit);
            RedrawHex(i / MapGridSize, i % MapGridSize, false, false);
        }
    }
    ClearObjectiveTracks(force);
}

bool CheckForcesComplete(bool offerLoad) {
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u)
        if (UnitHasEquipment(u, false) && FormationOfUnit(u) == NoFormation) return false;
    for (int force = 0; force < 2; ++force) {
        bool listed = false;
        for (uint32_t f = 0; f < NoFormation && !listed; ++f) listed = FormationHasUnits(force, f, false);
        if (!listed) return offerLoad && LoadGameCommand();
    }
    return true;
}
