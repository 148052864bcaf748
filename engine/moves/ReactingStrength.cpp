// Reacting strength around a hex and a stack's strength for an overrun.
#include "engine/moves/ReactingStrength.h"

#include "engine/combat/CombatInventory.h"
#include "engine/combat/Morale.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

bool IsReactingStatus(uint32_t status) {
    // The range test relies on the numeric order of the statuses: a new one placed between these
    // two would react as well.
    return (status >= StatusDefending && status <= StatusLimitedAttack) || status == StatusAdvanced ||
           status == StatusTacticalCommitted || status == StatusLocalCommitted;
}

}  // namespace

int64_t AdjacentReactingStrength(int force, int32_t x, int32_t y, StrengthKind kind) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    const uint32_t first = static_cast<uint32_t>(force * UnitsPerForce);
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        const UnitRecord& u = UnitTable[unit];
        // The map test must stay first, because the next line looks up the hex record at the
        // unit's position.
        if (!IsHexOnMap(u.X, u.Y) || !UnitHasEquipment(unit, false) || !IsReactingStatus(u.STATUS)) continue;
        if (!AreHexesAdjacent(u.X, u.Y, x, y) || (Hex(u.X, u.Y).ChangeBits & HexExclusionZones)) continue;
        AnnounceCombatant(unit, 1);
        // Scaled in 64 bits and rounded down unit by unit: strength 200 at 40 percent adds 80,
        // while two units of strength 1 at 50 percent add nothing.
        sum += int64_t{UnitStrength(unit, kind, ContextAttacking, 1)} *
               UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1) / 100;
        // Limited to one kind, so a caller that asks for several strengths around the same hex
        // registers each unit only once.
        if (kind == StrengthAntiArmor) AddToCombatInventory(unit, 1);
    }
    return sum;
}

int64_t AddStackToCombatInventory(int32_t x, int32_t y, StrengthKind kind, int flag) {
    uint32_t units[StackLimit];
    const int count = CollectStackUnits(x, y, units);
    int64_t sum = 0;
    for (int i = 0; i < count; ++i) {
        const uint32_t unit = units[i];
        // Units that are not ground units are passed over entirely: no strength, no inventory
        // entry, no direction mark.
        if (!IsGroundUnit(unit)) continue;
        sum += UnitStrength(unit, kind, ContextDefending, 0);
        if (kind == StrengthDefense) AddToCombatInventory(unit, 0);
        // This depends on flag alone, so the mark is set whichever kind is asked for.
        if (flag == 1) UnitTable[unit].CHARACTERISTICS |= CharAttackDirections;
    }
    return sum;
}
