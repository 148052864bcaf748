// Equipment slots of a unit: lookups, percentages, condition, sort order, renumbering.
#include "state/UnitEquipment.h"

#include <algorithm>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

constexpr uint32_t Eq2SupplyItem = 0x2000;
constexpr uint32_t Eq2HqItem = 0x4000;

// Scans from the highest slot down, so with several flagged items the one nearest the end wins.
// UnitSlotCount means none, also for an invalid unit, and is no legal index: a caller tests for it
// before touching EQUIPMENT, as SetHqSupplyItemCount does.
int LastSlotWithFlag2(uint32_t unit, uint32_t bit) {
    if (!IsUnitIndexValid(unit)) return UnitSlotCount;
    for (int s = UnitSlotCount - 1; s >= 0; --s)
        if (EquipmentFlags2(UnitTable[unit].EQUIPMENT[s].ItemId) & bit) return s;
    return UnitSlotCount;
}

// percent plus or minus a fifth: RandomInRange(0, 2 x (p / 5)) + p - p / 5. A range without
// width draws nothing.
int64_t DrawMultiplier(int32_t percent) {
    // With percent 50 the fifth is 10, the roll runs 0..20 and the answer lies in 40..60. Below 5
    // the fifth is 0 and the percent comes back unchanged.
    int64_t fifth = percent / 5;
    int64_t hi = 2 * fifth;
    int32_t roll = RandomInRange(0, Saturate(hi));
    return roll + int64_t{percent} - fifth;
}

// count x m / 100 with the remainder rounded up by chance (one draw), held within 0..limit.
uint32_t ScaledCount(uint32_t count, int64_t m, uint32_t full) {
    // Held to the signed range before the cast, as a larger count would turn negative. A count of
    // 7 at 50 percent is 3.5 and so ends as 3 or 4.
    int32_t value = static_cast<int32_t>(std::min<uint32_t>(count, INT32_MAX));
    int32_t percent = Saturate(m);
    int64_t n = PercentOfRandomRound(value, percent);
    int64_t limit = std::min<int64_t>(full, 9999);
    return static_cast<uint32_t>(std::clamp<int64_t>(n, 0, limit));
}

}  // namespace

// The answer is a legal index even for a full or invalid unit, so it does not prove that the slot
// is free; OpenEquipmentSlotForItem checks the ItemId afterwards.
int FirstFreeEquipmentSlot(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return UnitSlotCount - 1;
    for (int s = 0; s < UnitSlotCount; ++s)
        if (UnitTable[unit].EQUIPMENT[s].ItemId == 0) return s;
    return UnitSlotCount - 1;
}

int LastSlotWithSupplyItem(uint32_t unit) { return LastSlotWithFlag2(unit, Eq2SupplyItem); }
int LastSlotWithHqItem(uint32_t unit) { return LastSlotWithFlag2(unit, Eq2HqItem); }

int FindEquipmentSlot(uint32_t item) {
    if (!IsUnitIndexValid(CurrentUnit)) return UnitSlotCount;
    for (int s = UnitSlotCount - 1; s >= 0; --s)
        if (UnitTable[CurrentUnit].EQUIPMENT[s].ItemId == item) return s;
    return UnitSlotCount;
}

int OpenEquipmentSlotForItem(uint32_t item) {
    if (!IsUnitIndexValid(CurrentUnit) || !IsDefinedItem(item)) return UnitSlotCount;
    int slot = FindEquipmentSlot(item);
    if (slot < UnitSlotCount) return slot;
    slot = FirstFreeEquipmentSlot(CurrentUnit);
    // A full unit answers its last slot: that slot holds another item, which must not be lost.
    EquipmentSlot& s = UnitTable[CurrentUnit].EQUIPMENT[slot];
    if (s.ItemId != 0) return UnitSlotCount;
    // The item is entered with count and full count 0; a second call for the same item finds this
    // slot again instead of opening another.
    s = {item, 0, 0};
    return slot;
}

int DropUndefinedItems(EquipmentSlot slots[UnitSlotCount]) {
    int kept = 0;
    for (int s = 0; s < UnitSlotCount; ++s) {
        if (IsUsableItem(slots[s].ItemId) && !IsDefinedItem(slots[s].ItemId)) continue;
        // Compacts in place: kept never runs ahead of s, so no slot is overwritten before it has
        // been read. With slots 2 and 5 undefined, 3 and 4 move to 2 and 3, the rest move up by
        // two, and the last two are cleared.
        slots[kept++] = slots[s];
    }
    const int dropped = UnitSlotCount - kept;
    for (; kept < UnitSlotCount; ++kept) slots[kept] = EquipmentSlot{0, 0, 0};
    return dropped;
}

int32_t UnitEquipmentPercent(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    int64_t current = 0, full = 0;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (!IsUsableItem(s.ItemId)) continue;
        current += s.NUMBER;
        full += s.MAX;
    }
    if (full < 1) return 0;
    // Rounded down: 37 of 50 gives 74. Counts above their full counts can take the result past
    // 100.
    return static_cast<int32_t>(std::min<int64_t>(100 * current / full, INT32_MAX));
}

void SetUnitEquipmentPercent(uint32_t unit, int32_t percent) {
    if (!IsUnitIndexValid(unit)) return;
    for (EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (!IsUsableItem(s.ItemId)) continue;
        // Drawn before the test for a zero full count, so such a slot still uses up a random
        // number; swapping the two lines would shift later draws. From 100 percent up no
        // multiplier is drawn and the slot is filled, up to 9999.
        int64_t m = percent >= 100 ? 100 : DrawMultiplier(percent);
        if (s.MAX == 0) continue;
        s.NUMBER = ScaledCount(s.MAX, m, s.MAX);
    }
}

void ScaleUnitEquipment(uint32_t unit, int32_t percent) {
    if (!IsUnitIndexValid(unit)) return;
    // Unlike SetUnitEquipmentPercent, 100 is no special case here: it draws 80..120, and the cap
    // at MAX cuts off gains beyond the full count.
    int64_t m = DrawMultiplier(percent);
    for (EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (!IsUsableItem(s.ItemId) || s.NUMBER == 0) continue;
        s.NUMBER = ScaledCount(s.NUMBER, m, s.MAX);
    }
}

int UnitConditionLevel(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return 0;
    const UnitRecord& u = UnitTable[unit];
    // The limits below are exclusive: 90, 80 and 60 average 76 and give level 3, while a mean of
    // exactly 85 is still 3.
    int64_t a = (int64_t{UnitEquipmentPercent(unit)} + u.READINESS + u.SUPPLY) / 3;
    if (a > 85) return 4;
    if (a > 70) return 3;
    if (a > 55) return 2;
    if (a > 40) return 1;
    return 0;
}

void SortUnitEquipment(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    int type = UnitType(unit);
    const bool armourType = type == TypeTank || type == TypeArmoredCavalry || type == TypeMotorCavalry ||
                            type == TypeParachuteAntitank || type == TypeGliderTank || type == TypeAmphibiousArmor ||
                            type == TypeHvyAntitank || type == TypeHvyArmor;
    const bool bombardment = IsBombardmentUnit(unit);
    auto key = [&](const EquipmentSlot& s) -> int64_t {
        // An empty slot, and an id of no real item, sorts last.
        const EquipmentRecord* e = s.ItemId == 0 ? nullptr : Equipment(s.ItemId);
        if (!e) return 0;
        // Strength times count, then weighted by role: a strength sum of 6 with 10 items is 60,
        // times 20 for a non-transport is 1200, halved to 600 without the active defender flag.
        // Armoured items gain only in the armour types above, ranged ones only in bombardment
        // units.
        int64_t k = (int64_t{e->DF} + e->AP + e->AT) * s.NUMBER;
        if (!(e->Flags1 & EqTransport)) k *= 20;
        if (!(e->Flags1 & EqActiveDefender)) k /= 2;
        if (armourType && (e->Flags1 & EqArmoured)) k *= 3;
        if (bombardment && (e->Flags1 & EqRangedFire)) k *= 10;
        // The extra 1 keeps a real item whose count or strength is 0 ahead of the empty slots,
        // whose key is 0.
        return k + 1;
    };
    EquipmentSlot slots[UnitSlotCount];
    std::memcpy(slots, u.EQUIPMENT, sizeof slots);
    std::stable_sort(slots, slots + UnitSlotCount, [&](const EquipmentSlot& a, const EquipmentSlot& b) {
        int64_t ka = key(a), kb = key(b);
        if (ka != kb) return ka > kb;
        if (ka != 0) return a.ItemId > b.ItemId;
        // Slots with key 0 count as equal whatever their ids, so the stable sort leaves them in
        // their former order.
        return false;
    });
    std::memcpy(u.EQUIPMENT, slots, sizeof slots);
}

int32_t HeadquartersSizeValue(uint32_t size) {
    static const int32_t table[9] = {1, 1, 3, 5, 15, 20, 40, 80, 120};
    return table[size < 9 ? size : 8];
}

void SetHqSupplyItemCount(uint32_t unit, int32_t percent) {
    if (!IsUnitDefined(unit)) return;
    int type = UnitType(unit);
    if (type != TypeHeadquarters && type != TypeHeadquarters2) return;
    int s = LastSlotWithSupplyItem(unit);
    if (s >= UnitSlotCount) return;
    int64_t B = HeadquartersSizeValue(UnitTable[unit].SIZE);
    // Whole-number division makes B / 100 zero except for size 8, where B is 120: 50 percent then
    // gives 51 * 120 / 100 = 61. For B 15 it gives 7. The clamp leaves at least one item and at
    // most B.
    int64_t n = (B / 100 + percent) * B / 100;
    n = std::clamp<int64_t>(n, 1, B);
    UnitTable[unit].EQUIPMENT[s].NUMBER = static_cast<uint32_t>(n);
    UnitTable[unit].EQUIPMENT[s].MAX = static_cast<uint32_t>(n);
}

// Call it once the records stand in their new places, with newNumber holding UnitsPerForce entries
// indexed from the force's first record. Each reference is translated once from old to new number,
// so a second call with the same table would corrupt them.
void RenumberUnitReferences(int force, const uint32_t newNumber[]) {
    if (force != 0 && force != 1) return;
    const uint32_t lo = static_cast<uint32_t>(force) * UnitsPerForce;
    const uint32_t hi = lo + UnitsPerForce;
    for (int16_t& top : UnitHexIndex) {
        // A negative entry names no unit; numbers of the other force fall outside lo..hi and stay
        // as they are.
        if (top < 0) continue;
        const uint32_t t = static_cast<uint32_t>(top);
        if (t >= lo && t < hi) top = static_cast<int16_t>(newNumber[t - lo]);
    }
    // Every record of the force: a unit below the first moved one may stand on top of a moved one.
    for (uint32_t u = lo; u < hi; ++u) {
        uint32_t& link = UnitTable[u].NextInStack;
        if (link >= lo && link < hi) link = newNumber[link - lo];
    }
}

void ShiftUnitReferences(uint32_t first, int32_t delta) {
    if (!IsUnitIndexValid(first)) return;
    uint32_t newNumber[UnitsPerForce];
    // With delta -1 and first 10, a reference to 9 becomes 4000 and one to 10 becomes 9.
    ShiftedUnitNumbers(UnitForce(first), first, delta, newNumber);
    RenumberUnitReferences(UnitForce(first), newNumber);
}
