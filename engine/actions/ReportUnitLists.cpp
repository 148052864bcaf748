// The unit lists of the list reports and the group composition's stack.
#include "engine/actions/ReportUnitLists.h"

#include <algorithm>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"

namespace {

// Gathers unit numbers for the list reports into the caller's arrays and works out how far those
// lists scroll. Each collector first fills its array with NoUnit, then packs the units at the
// front and returns their count. Most lists walk the force's block of unit numbers through
// CollectByNumber, but in the game the force list follows the formations instead. The scroll
// limits all rest on ListScrollLimit.
bool IsForce(int force) { return force == 0 || force == 1; }

// Walks the force's units in number order and keeps those that qualify.
template <typename Qualifies>
int CollectByNumber(int force, uint32_t units[ReportListCapacity], Qualifies qualifies) {
    std::fill(units, units + ReportListCapacity, NoUnit);
    // The array is already filled, so an unknown force still leaves a properly empty list.
    if (!IsForce(force)) return 0;
    int n = 0;
    // Force 0 owns units 0 to 1999 and force 1 owns 2000 to 3999. The walk is as long as the
    // array, so n cannot run past its end.
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t u = first; u < first + UnitsPerForce; ++u)
        if (qualifies(u)) units[n++] = u;
    return n;
}

}  // namespace

int32_t ListScrollLimit(int32_t count, int32_t rows, int32_t cap) {
    // 30 entries with 18 rows give 12, and 10 entries give 0. A negative cap is raised to 0 to
    // keep the range from turning upside down.
    return Clamp32(int64_t{count} - rows, 0, std::max<int32_t>(cap, 0));
}

int CollectForceReportUnits(int force, uint32_t units[ReportListCapacity]) {
    if (AppMode != ModeGame)
        return CollectByNumber(force, units, [](uint32_t u) { return UnitHasEquipment(u, false); });
    std::fill(units, units + ReportListCapacity, NoUnit);
    if (!IsForce(force)) return 0;
    int n = 0;
    for (uint32_t f = 0; f < NoFormation; ++f) {
        const FormationRecord* record = Formation(force, f);
        // The formation lists bound this walk, not a range of unit numbers, so n must be checked
        // against the capacity.
        for (uint32_t u : record->units)
            if (n < ReportListCapacity && UnitHasEquipment(u, true)) units[n++] = u;
    }
    return n;
}

int CollectAirReportUnits(int force, uint32_t units[ReportListCapacity]) {
    return CollectByNumber(force, units, [](uint32_t u) { return UnitHasEquipment(u, true) && IsAirUnit(u); });
}

int CollectRecentReinforcements(int force, uint32_t units[ReportListCapacity]) {
    return CollectByNumber(force, units, [](uint32_t u) {
        // Either mark is enough, and the unit need not be on the map.
        return UnitHasEquipment(u, false) &&
               (UnitTable[u].CHARACTERISTICS & (CharMayReturn | CharArrivedThisTurn)) != 0;
    });
}

int32_t RecentReinforcementsScrollLimit(int32_t count) {
    // Entry 1982 + 18 would be the 2,001st: the list holds 2,000.
    return ListScrollLimit(count, RecentReinforcementRows, ReportListCapacity - RecentReinforcementRows);
}

bool RecentReinforcementHasNameButton(uint32_t unit) {
    return IsUnitIndexValid(unit) && !(UnitTable[unit].CHARACTERISTICS & CharArrivedThisTurn);
}

int32_t CombatReportScrollLimit() {
    return ListScrollLimit(CombatReportCount, CombatReportRows, CombatReportMax - CombatReportRows);
}

int CombatReportButtonCount() { return CombatReportCount > CombatReportRows ? 5 : 3; }

int CollectHexStack(int32_t x, int32_t y, uint32_t stack[StackLimit]) {
    std::fill(stack, stack + StackLimit, NoUnit);
    // The map check comes first so that HexTopUnit is never asked about coordinates outside the
    // map.
    if (!IsHexOnMap(x, y) || !UnitHasEquipment(HexTopUnit(x, y), true)) return 0;
    // Any link of 4000 or more ends the stack, not only 4000 itself: a damaged link names no unit.
    return CollectStackUnits(x, y, stack);
}
