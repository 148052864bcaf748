// Stack density.
#include "engine/combat/StackDensity.h"

#include <algorithm>

#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/FormationRules.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Measures a stack by counting the usable items of its units and sorting them by the
// active-defender flag. StackPassiveDefenderPercent compares the passive items with all items,
// while HexDensityPercent sets the active ones, gathered per unit by CountActiveDefenders, against
// the area of the hex. Nothing here changes a unit or a hex.
bool IsAirOrNavalType(int type) {
    return (type >= TypeAir && type <= TypeNavalBomber) || (type >= TypeNavalTaskForce && type <= TypeCarrierNaval);
}

// The unit's active-defender items, and of those the carrier-protected troops and the armoured
// transports.
struct ActiveDefenders {
    int64_t items = 0, troops = 0, transports = 0;
};
ActiveDefenders CountActiveDefenders(uint32_t unit) {
    ActiveDefenders a;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT) {
        if (s.NUMBER == 0 || !IsUsableItem(s.ItemId) || !(EquipmentFlags1(s.ItemId) & EqActiveDefender)) continue;
        a.items += s.NUMBER;
        // The two tests are independent of each other, and both counts are parts of items, not
        // additions to it.
        if (IsCarrierProtectedEquipment(s.ItemId)) a.troops += s.NUMBER;
        if (IsArmoredTransport(s.ItemId)) a.transports += s.NUMBER;
    }
    return a;
}

}  // namespace

int32_t StackPassiveDefenderPercent(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    // Only the first collected unit is tested, and it decides for the whole stack.
    if (n == 0 || !IsHexOnMap(x, y) || !UnitHasEquipment(units[0], false) || !IsGroundUnit(units[0])) return 0;
    int64_t all = 0, passive = 0;
    for (int i = 0; i < n; ++i)
        for (const EquipmentSlot& s : UnitTable[units[i]].EQUIPMENT) {
            if (s.NUMBER == 0 || !IsUsableItem(s.ItemId)) continue;
            all += s.NUMBER;
            if (!(EquipmentFlags1(s.ItemId) & EqActiveDefender)) passive += s.NUMBER;
        }
    // With 45 passive items out of 50 the answer is 90; a stack without usable items answers 0
    // instead of dividing by zero.
    return all == 0 ? 0 : static_cast<int32_t>(passive * 100 / all);
}

int32_t HexDensityPercent(int32_t x, int32_t y, uint32_t extra, int32_t floor, int32_t carrierFlag) {
    const bool haveExtra = IsUnitIndexValid(extra);
    if (haveExtra && UnitHasEquipment(extra, true) && !IsGroundUnit(extra)) return 100;
    int64_t sum = 0;
    int contributing = 0;
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        // The extra unit is left out here because it is added after the loop; otherwise one
        // already in the stack would count twice.
        if (unit == extra || IsAirOrNavalType(UnitType(unit))) continue;
        const ActiveDefenders a = CountActiveDefenders(unit);
        if (a.items == 0) continue;
        sum += a.items;
        ++contributing;
        // At most one troop item per transport is taken off: tolerance 50, 30 troops and 20
        // transports remove 50 * 20 / 100 = 10.
        if (carrierFlag) sum -= int64_t{LossTolerancePercent(unit)} * std::min(a.troops, a.transports) / 100;
    }
    if (haveExtra) {
        const ActiveDefenders a = CountActiveDefenders(extra);
        if (a.items > 0) {
            sum += a.items;
            ++contributing;
        }
    }
    const int64_t density = sum * 100 / std::max<int32_t>(HexAreaDivisor(), 1);
    const int64_t cap = contributing < 2 ? 100 : 99999;
    // The floor is applied last, so it wins over the cap as well.
    return static_cast<int32_t>(std::max<int64_t>(floor, std::min(density, cap)));
}
