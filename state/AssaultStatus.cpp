// Assault statuses.
#include "state/AssaultStatus.h"

#include "state/UnitTable.h"

// UnitHasEquipment runs first, so UnitTable is indexed only for a unit that passed; statuses not
// listed answer false.
bool IsUnitAssaulting(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return false;
    switch (UnitTable[unit].STATUS) {
    case StatusAttack: case StatusLimitedAttack: case StatusNuclearAttack: case StatusBridgeAttack:
    case StatusAirfieldAttack: return true;
    default: return false;
    }
}
