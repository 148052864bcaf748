// Formation rules per turn: loss tolerance.
#include "state/FormationRules.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "state/UnitTable.h"

int32_t LossTolerancePercent(uint32_t unit) {
    if (StandardRules || AppMode != 0 || !UnitHasEquipment(unit, false)) return 50;
    switch (UnitTable[unit].EMPHASIS) {
    case 0: return 25;
    case 1: return 50;
    case 2: return 75;
    default: return 100;
    }
}
