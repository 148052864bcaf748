// Items left behind on a move, the fixed-weapons question, and helicopters following their ship.
#include "engine/movement/ItemsLeftBehind.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Widgets.h"
#include "state/EquipmentTable.h"
#include "state/ReplacementPool.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitTable.h"

namespace {

// An ItemId of EquipmentCount or above names no item. The callers test this first, because the id
// is then used to look up flags and to index the pool.
bool IsRealItem(uint32_t item) { return item < static_cast<uint32_t>(EquipmentCount); }

// The pool is one flat array with EquipmentCount entries per force, so item 5 of force 1 sits at
// EquipmentCount + 5. The item must already have passed IsRealItem.
ReplacementPoolEntry& PoolEntry(uint32_t unit, uint32_t item) {
    return ReplacementPool[UnitForce(unit) * EquipmentCount + static_cast<int>(item)];
}

}  // namespace

void LeaveImmobileItems(uint32_t unit) {
    if (!IsUnitIndexValid(unit) || !UnitHasEquipment(unit, false)) return;
    for (EquipmentSlot& slot : UnitTable[unit].EQUIPMENT) {
        if (slot.NUMBER == 0 || !IsRealItem(slot.ItemId) || !(EquipmentFlags1(slot.ItemId) & EqImmobile)) continue;
        PoolEntry(unit, slot.ItemId).losses += slot.NUMBER;
        // Only the count is cleared; the slot keeps its ItemId.
        slot.NUMBER = 0;
    }
}

void AbandonFixedEquipment(uint32_t unit, int mode) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    int64_t need = 0;
    for (const EquipmentSlot& slot : u.EQUIPMENT)
        if (IsRealItem(slot.ItemId) && (EquipmentFlags1(slot.ItemId) & EqNeedsTransport)) need += slot.NUMBER;

    if (mode >= 2) {
        for (EquipmentSlot& slot : u.EQUIPMENT) {
            if (slot.NUMBER == 0 || !IsRealItem(slot.ItemId) || !(EquipmentFlags1(slot.ItemId) & EqArmoured)) continue;
            // In mode 2 armoured transports stay with the unit and count as carriers in the pass
            // below.
            if (mode != 3 && (EquipmentFlags2(slot.ItemId) & Eq2Transport)) continue;
            PoolEntry(unit, slot.ItemId).available += slot.NUMBER;
            slot.NUMBER = 0;
        }
    }

    for (EquipmentSlot& slot : u.EQUIPMENT) {
        if (slot.NUMBER == 0 || !IsRealItem(slot.ItemId) || !(EquipmentFlags1(slot.ItemId) & EqTransport)) continue;
        const int64_t n = slot.NUMBER;
        // With need 10 and unarmoured transport slots of 6, 8 and 3, the first keeps 6 and leaves
        // need 4, the second keeps 4 and returns 4 to the pool, and the third keeps none and
        // returns 3.
        if (n >= need) {
            // Armoured transports cover need like the others, but their surplus is not returned
            // here.
            if (!(EquipmentFlags1(slot.ItemId) & EqArmoured)) {
                PoolEntry(unit, slot.ItemId).available += static_cast<uint32_t>(n - need);
                slot.NUMBER = static_cast<uint32_t>(need);
            }
            need = 0;
        } else {
            need -= n;
        }
    }
}

bool FixedUnitPrompt(uint32_t unit) {
    if (!IsUnitImmobile(unit, false)) return true;
    // A unit that also fails this second test is refused without a question.
    if (IsUnitImmobile(unit, true)) return false;
    // Asked for the computer's side too: the answer decides the order either way.
    return ModalMessageBox(Text(TextId::FixedUnit), Text(TextId::AbandonAllFixedWeaponsToMove),
                           {Text(TextId::Yes), Text(TextId::No)}) == 1;
}

void MoveCarriedHelicopters(int32_t x, int32_t y, int32_t oldX, int32_t oldY, int64_t n) {
    // The walk moves units off the stack it walks: take the ids first.
    uint32_t units[StackLimit];
    const int count = CollectStackUnits(oldX, oldY, units);
    int64_t moved = 0;
    for (int i = 0; i < count && moved < n; ++i) {
        if (!UnitHasEquipment(units[i], false) || UnitMovementClass(units[i], false) != MoveClassCarrierBased) continue;
        // Only a successful placement counts toward n, so a unit that could not be placed leaves
        // its turn to the next one in the stack.
        if (PutUnitOnHex(x, y, units[i])) ++moved;
    }
}
