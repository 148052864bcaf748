// The unit table and the record-level tests every rule uses to decide whether a slot holds a
// unit; the formation list moves; the raw stack walk and the push of a unit onto a hex.
#include "state/UnitTable.h"

#include "state/Formations.h"
#include "state/MapGrid.h"

UnitRecord UnitTable[UnitCount];
int16_t UnitHexIndex[300 * 300];

bool RecordHasEquipment(const UnitRecord& u) {
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (s.NUMBER) return true;
    return false;
}

void ShiftedUnitNumbers(int force, uint32_t first, int32_t delta, uint32_t newNumber[UnitsPerForce]) {
    const int64_t lo = int64_t{force == 1 ? 1 : 0} * UnitsPerForce;
    for (int64_t i = 0; i < UnitsPerForce; ++i) {
        const int64_t n = lo + i;
        int64_t to = n >= first ? n + delta : n;
        if (n < first && n >= static_cast<int64_t>(first) + delta) to = NoUnit;  // deleted
        if (to < lo || to >= lo + UnitsPerForce) to = NoUnit;
        newNumber[i] = static_cast<uint32_t>(to);
    }
}

// The low 7 bits, not a signed remainder: an icon word with its top bit set from a file must not
// give a negative type.
int UnitType(uint32_t unit) { return IsUnitIndexValid(unit) ? static_cast<int>(UnitTable[unit].IconWord & 0x7F) : -1; }

bool IsUnitDefined(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (u.STATUS == StatusDivided || u.STATUS == StatusEliminated) return true;
    for (const EquipmentSlot& s : u.EQUIPMENT)
        if (s.MAX) return true;
    return false;
}

bool UnitHasEquipment(uint32_t unit, bool needHex) {
    if (!IsUnitIndexValid(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!RecordHasEquipment(u)) return false;
    return !needHex || IsHexOnMap(u.X, u.Y);
}

bool IsUnitOnMap(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!IsHexOnMap(u.X, u.Y) || !RecordHasEquipment(u)) return false;
    if (u.STATUS == StatusRouted || u.STATUS == StatusEliminated || u.STATUS == StatusDivided ||
        u.STATUS == StatusReorganizing)
        return false;
    return !(u.CHARACTERISTICS & CharFormationHold);
}

bool IsSubUnit(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    return RecordHasEquipment(u) && u.PARENT != unit && u.STATUS != StatusDivided;
}

bool IsWholeUnit(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    return RecordHasEquipment(u) && u.PARENT == unit && u.STATUS != StatusDivided;
}

int CountSubUnits(uint32_t unit) {
    if (!IsUnitDefined(unit)) return 0;
    uint32_t base = unit / UnitsPerForce * UnitsPerForce;
    int n = 0;
    for (uint32_t i = base; i < base + UnitsPerForce; ++i)
        if (i != unit && UnitTable[i].PARENT == unit) ++n;
    return n;
}

int LargestItemCount(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return 0;
    uint32_t largest = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (s.NUMBER > largest) largest = s.NUMBER;
    return static_cast<int>(largest > 0x7FFFFFFF ? 0x7FFFFFFF : largest);
}

void SetUnitVeteran(uint32_t unit, bool on) {
    if (!UnitHasEquipment(unit, false)) return;
    if (on)
        UnitTable[unit].CHARACTERISTICS |= CharVeteran;
    else
        UnitTable[unit].CHARACTERISTICS &= ~CharVeteran;
}

void RemoveUnitFromFormationList(int force, uint32_t unit, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return;
    for (uint32_t& entry : f->units)
        if (entry == unit) entry = NoUnit;
}

bool AssignUnitToFormation(int force, uint32_t unit, uint32_t formation) {
    FormationRecord* target = Formation(force, formation);
    if (!target || UnitForce(unit) != force) return false;
    // The target needs a free entry, unless the unit is listed there already (then its own entry
    // frees up when it is taken out).
    bool room = false;
    for (uint32_t entry : target->units)
        if (entry == NoUnit || entry == unit) room = true;
    if (!room) return false;
    for (uint32_t f = 0; f < NoFormation; ++f) RemoveUnitFromFormationList(force, unit, f);
    for (uint32_t& entry : target->units)
        if (entry == NoUnit) {
            entry = unit;
            break;
        }
    return true;
}

int CollectStackUnits(int32_t x, int32_t y, uint32_t units[StackLimit]) {
    int n = 0;
    for (uint32_t u = HexTopUnit(x, y); u < NoUnit && n < StackLimit; u = UnitTable[u].NextInStack) units[n++] = u;
    return n;
}

bool PushUnitOnHex(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return false;
    UnitRecord& u = UnitTable[unit];
    if (u.X != NoHex) return false;
    // Count the whole chain up to the limit: a tenth unit would sit where no walk reaches it.
    int height = 0;
    for (uint32_t v = HexTopUnit(x, y); v < NoUnit && height <= StackLimit; v = UnitTable[v].NextInStack) ++height;
    if (height >= StackLimit) return false;
    u.NextInStack = HexTopUnit(x, y);
    UnitHexIndex[x * MapGridSize + y] = static_cast<int16_t>(unit);
    u.X = x;
    u.Y = y;
    return true;
}

uint32_t AirPostureStatus(uint32_t characteristics, uint32_t status) {
    if (characteristics & CharPostureSuperiority) return StatusAirSuperiority;
    if (characteristics & CharPostureInterdiction) return StatusInterdiction;
    if (characteristics & CharPostureSupport) return StatusCombatSupport;
    return status;
}
