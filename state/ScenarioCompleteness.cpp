// The completeness flags of the scenario in memory.
#include "state/ScenarioCompleteness.h"

#include "core/TextIds.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EventRules.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioHeader.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"

// Sums up the scenario in memory as a 32-bit word in which a set bit marks a part that is missing,
// still at its default or, for bit 24, invalid. Small probes read the global tables, and
// CheckScenarioComplete gives their answers fixed bit numbers. This table is indexed by the same
// numbers, so an entry and its set() call must move together. A unit counts for the force and
// formation probes only when it holds equipment, which keeps blank table records from raising
// flags.
const int CompletenessAdviceText[32] = {
    TextId::UseEditEnvironmentToDefineTheEnvironmentOptional, TextId::UseEditCalendarToDefineTheCalendarOptional,
    TextId::UseEditForcesToCustomizeForce1Settings, TextId::UseEditForcesToCustomizeForce2Settings,
    TextId::UseEditForcesToCustomizeForce1Formations, TextId::UseEditForcesToCustomizeForce2Formations,
    TextId::UseEditForcesToDefineForce1Units, TextId::UseEditForcesToDefineForce2Units,
    TextId::UseEditForcesToAssignAllForce1, TextId::UseEditForcesToAssignAllForce2,
    TextId::UseEditDeploymentToDeployAllForce1, TextId::UseEditDeploymentToDeployAllForce2,
    TextId::UseEditDeploymentPlaceForce1SuppliesCritical, TextId::UseEditDeploymentPlaceForce2SuppliesCritical,
    TextId::UseEditDeploymentToSetAllForce1, TextId::UseEditDeploymentToSetAllForce2,
    TextId::UseEditReplacementsToSetForce1Replacements, TextId::UseEditReplacementsToSetForce2Replacements,
    TextId::UseEditEventsToDefineEventsOptional, TextId::UseEditMapToCreateAMapOptional,
    TextId::UseEditMapBoundariesToSetMapBoundaries, TextId::UseEditMapToSetPlaceNamesOptional,
    TextId::UseEditDescriptionToDefineADescriptionOptional, TextId::UseEditDeploymentToSetTerritorialOwnershipOptional,
    TextId::ThereIsAProblemWithAtLeastOne,
    // The flags no check sets show the empty text.
    TextId::Id851, TextId::Id851, TextId::Id851, TextId::Id851, TextId::Id851, TextId::Id851, TextId::Id851};

namespace {

// The range test comes first so that NoUnit or a larger number never indexes UnitTable. One slot
// with a nonzero NUMBER is enough.
bool UnitHoldsEquipment(uint32_t unit) {
    if (unit >= NoUnit) return false;
    for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
        if (s.NUMBER != 0) return true;
    return false;
}

// Entries of NoUnit or above are skipped and do not end the search, so gaps in the formation's
// unit list do no harm.
bool FormationHoldsEquipment(const FormationRecord& f) {
    for (uint32_t u : f.units)
        if (u < NoUnit && UnitHoldsEquipment(u)) return true;
    return false;
}

template <typename Test>
bool AnyUnitOfForce(int force, Test test) {
    // UnitTable holds force 0's units first and force 1's straight after, so a force's range
    // starts at force * UnitsPerForce. Any force other than 0 or 1 would read the wrong records.
    for (uint32_t u = force * UnitsPerForce; u < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++u)
        if (test(u)) return true;
    return false;
}

}  // namespace

bool ForceHasNoUnits(int force) { return !AnyUnitOfForce(force, UnitHoldsEquipment); }

// Units without equipment are ignored, so a force with no units at all answers false here and is
// reported by ForceHasNoUnits alone.
bool ForceHasUnassignedUnits(int force) {
    return AnyUnitOfForce(force, [](uint32_t u) { return UnitHoldsEquipment(u) && FormationOfUnit(u) == NoFormation; });
}

bool ForceHasUndeployedUnits(int force) {
    return AnyUnitOfForce(force,
                          [](uint32_t u) { return UnitHoldsEquipment(u) && UnitTable[u].STATUS == StatusNotDeployed; });
}

// One point on the map is enough to answer false. Who owns the hex does not matter here, unlike in
// IsHeldPointOnMap.
bool ForceHasNoSupplyPoints(int force) {
    for (const SupplyPoint& p : SupplyPointList[force])
        if (IsHexOnMap(p.x, p.y)) return false;
    return true;
}

// Looks only at the first point of track 0 of each formation that holds equipment; one such point
// off the map settles the answer. A force with no equipped formation leaves any false and so
// answers true as well.
bool ForceLacksObjectives(int force) {
    bool any = false;
    for (int j = 0; j < FormationsPerForce; ++j) {
        const FormationRecord& f = FormationTable[force * FormationsPerForce + j];
        if (!FormationHoldsEquipment(f)) continue;
        any = true;
        const ObjectivePoint& first = f.tracks[0].points[0];
        if (!IsHexOnMap(first.x, first.y)) return true;
    }
    return !any;
}

// Formations without equipment are passed over, so a force that has none counts as still at its
// defaults.
bool ForceFormationsAtDefaults(int force) {
    for (int j = 0; j < FormationsPerForce; ++j) {
        const FormationRecord& f = FormationTable[force * FormationsPerForce + j];
        if (!FormationHoldsEquipment(f)) continue;
        if (f.proficiency != 100 && FormationSupply(force, j) != 100 && f.orders != OrdersAttack) return false;
    }
    return true;
}

bool ForceReplacementsEmpty(int force) {
    for (int id = 0; id < EquipmentCount; ++id) {
        // The pool is one flat array with EquipmentCount entries for force 0 followed by as many
        // for force 1.
        const ReplacementPoolEntry& e = ReplacementPool[force * EquipmentCount + id];
        if (e.available || e.rate || e.firstTurn || e.losses) return false;
    }
    return true;
}

bool NoEventsDefined() {
    for (uint32_t i = 0; i < static_cast<uint32_t>(EventCount); ++i)
        if (IsEventDefined(i)) return false;
    return true;
}

// Undefined events are skipped, so an empty event table is valid: it raises bit 18 but not the
// critical bit 24.
bool EventsAreValid() {
    for (uint32_t i = 0; i < static_cast<uint32_t>(EventCount); ++i) {
        if (!IsEventDefined(i)) continue;
        const EventRecord& e = EventTable[i];
        if (!IsEventComboValidForEffect(e.EFFECT, i) || !IsEventComboValidForTrigger(i, e.TRIGGER)) return false;
    }
    return true;
}

bool MapIsEmpty() {
    // Compares raw bytes over the whole grid, including hexes beyond the current map edges. The
    // sizeof below covers the grid only while MapGrid is declared as an array; for a pointer it
    // would give the pointer's size.
    const auto* bytes = reinterpret_cast<const uint8_t*>(MapGrid);
    for (size_t i = 0; i < sizeof MapGrid; ++i)
        if (bytes[i]) return false;
    return true;
}

bool NoPlaceNamesOnMap() {
    for (const PlaceName& p : PlaceNameTable)
        if (IsHexOnMap(p.x, p.y)) return false;
    return true;
}

// Bit 0 of GroundBits is the owning force. The territory counts as unassigned while every hex
// without a unit belongs to force 0; one empty hex owned by force 1 answers false. Occupied hexes
// are left out. The second bound in each loop keeps the walk inside the grid even if the map
// maximum is larger.
bool TerritoryUnassigned() {
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y)
            if (HexTopUnit(x, y) == NoUnit && (Hex(x, y).GroundBits & 1)) return false;
    return true;
}

CompletenessFlags CheckScenarioComplete() {
    CompletenessFlags flags = 0;
    // Only ever adds bits, so the order of the calls below does not affect the result.
    auto set = [&](int bit, bool on) {
        if (on) flags |= 1u << bit;
    };
    // All four fields must match for bit 0; changing a single one clears it. A scenario set to
    // exactly these values on purpose is flagged too, and the same holds for the calendar test.
    const EnvironmentRecord& env = Environment;
    set(0, env.MapScale == 4 && env.climateArea == 0 && env.precipitation == 1 && env.temperature == 5);
    const CalendarRecord& c = Calendar;
    set(1, c.turnLengthCode == 4 && c.startPart == 0 && c.startDay == 6 && c.startMonth == 9 &&
               c.startYear == 1939 && c.lastTurn == 11);
    // Each pair of bits holds force 0 on the even bit and force 1 on the odd one. If force 1 has
    // no supply points, 12 + 1 gives bit 13, or 0x2000, which lies inside
    // CriticalCompletenessMask.
    for (int f = 0; f < 2; ++f) {
        set(2 + f, ForceRecords[f].proficiency == 100 && ForceRecords[f].supplyLevel == 100);
        set(4 + f, ForceFormationsAtDefaults(f));
        set(6 + f, ForceHasNoUnits(f));
        set(8 + f, ForceHasUnassignedUnits(f));
        set(10 + f, ForceHasUndeployedUnits(f));
        set(12 + f, ForceHasNoSupplyPoints(f));
        set(14 + f, ForceLacksObjectives(f));
        set(16 + f, ForceReplacementsEmpty(f));
    }
    set(18, NoEventsDefined());
    set(19, MapIsEmpty());
    set(20, MapMaxX == 299 && MapMaxY == 299);
    set(21, NoPlaceNamesOnMap());
    set(22, ScenarioHeader.texts[0][0] == 0);
    set(23, TerritoryUnassigned());
    set(24, !EventsAreValid());
    return flags;
}
