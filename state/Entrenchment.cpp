// Hex entrenchment: shown level, growth and decay.
#include "state/Entrenchment.h"

#include "core/ProgramState.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

namespace {
// Adds up NUMBER over the slots whose item is usable and carries the active-defender flag. The
// unit index goes straight into the table, so callers check it first.
int64_t ActiveDefenders(uint32_t unit) {
    int64_t n = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (IsUsableItem(s.ItemId) && (EquipmentTable[s.ItemId].Flags1 & EqActiveDefender)) n += s.NUMBER;
    return n;
}
// The floor is 1, not 0: a hex at 0 that gains nothing still comes out at 1.
uint8_t Within1To100(int64_t v) { return static_cast<uint8_t>(v < 1 ? 1 : v > 100 ? 100 : v); }
}  // namespace

int32_t HexEntrenchmentLevel(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 0;
    if (IsFortifiedHex(x, y)) return 100;
    int32_t e = Hex(x, y).Entrenchment;
    // The bonuses don't add up: a hex that is both mountain and forest gets 30, not 45.
    if (IsDenseUrbanHex(x, y) || IsBadlandsHex(x, y) || IsMountainHex(x, y))
        e += 30;
    else if (IsDenseForestHex(x, y) || IsHillsHex(x, y) || IsUrbanHex(x, y) || IsWadiHex(x, y) || IsBocageHex(x, y))
        e += 15;
    return e > 100 ? 100 : e;
}

void AddHexEntrenchment(uint32_t unit, int32_t x, int32_t y) {
    if (AppMode != ModeGame || !IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return;
    // Larger hexes dig in more slowly. At 10 km per hex the divisor is 250, so 100 defenders add
    // 100 * 25 / 250 = 10; a quotient of 0 still adds 1.
    int64_t step = ActiveDefenders(unit) * 25 / HexAreaDivisor();
    if (step < 1) step = 1;
    if (step > 100) step = 100;
    HexRecord& h = Hex(x, y);
    h.Entrenchment = Within1To100(h.Entrenchment + step);
}

void UpdateHexEntrenchmentFromStack(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units);
    int64_t count = 0;
    for (int i = 0; i < n; ++i) {
        uint32_t status = UnitTable[units[i]].STATUS;
        if (status == StatusEntrenched) count += ActiveDefenders(units[i]);
        if (status == StatusFortified) count += 2 * ActiveDefenders(units[i]);
    }
    HexRecord& h = Hex(x, y);
    // Multiplying before dividing keeps small stacks from vanishing: 30 entrenched and 20
    // fortified defenders count 70, and 70 * 50 / 250 adds 14.
    h.Entrenchment = Within1To100(h.Entrenchment + count * 50 / HexAreaDivisor());
}

void DecayHexEntrenchment(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    HexRecord& h = Hex(x, y);
    // Truncation lets decay reach 0, below the floor of the growth: 100, 75, 56, and finally 1
    // becomes 0.
    h.Entrenchment = static_cast<uint8_t>(h.Entrenchment * 3 / 4);
}
