// Assault statuses.
#include "state/AssaultStatus.h"

#include "state/UnitTable.h"

bool IsUnitAssaulting(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return false;
    switch (UnitTable[unit].STATUS) {
    case 10: case 11: case 25: case 27: case 28: return true;
    default: return false;
    }
}
