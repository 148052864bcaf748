// Per-unit pickup hexes.
#include "state/UnitMarkedHexes.h"

#include <array>

#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

// Keeps one pickup hex for each unit, with NoHex coordinates standing for none. Setting a hex also
// writes the shared MarkedHexX/Y, while restoring one does not. Clearing wipes all entries, so on
// loading it has to come before the restores.
constexpr std::array<UnitMarkedHex, UnitCount> NoMarks() {
    std::array<UnitMarkedHex, UnitCount> marks{};
    for (UnitMarkedHex& m : marks) m = {NoHex, NoHex};
    return marks;
}

// Empty before the first scenario is set up as well.
std::array<UnitMarkedHex, UnitCount> UnitMarkedHexes = NoMarks();

}  // namespace

void ClearUnitMarkedHexes() { UnitMarkedHexes = NoMarks(); }

UnitMarkedHex MarkedHexOfUnit(uint32_t unit) {
    // An invalid unit index also ends at the shared hex.
    if (IsUnitIndexValid(unit) && IsHexOnMap(UnitMarkedHexes[unit].x, UnitMarkedHexes[unit].y))
        return UnitMarkedHexes[unit];
    return {MarkedHexX, MarkedHexY};
}

UnitMarkedHex OwnMarkedHexOfUnit(uint32_t unit) {
    if (IsUnitIndexValid(unit) && IsHexOnMap(UnitMarkedHexes[unit].x, UnitMarkedHexes[unit].y))
        return UnitMarkedHexes[unit];
    return {NoHex, NoHex};
}

void RestoreUnitMarkedHex(uint32_t unit, int32_t x, int32_t y) {
    if (IsUnitIndexValid(unit)) UnitMarkedHexes[unit] = {x, y};
}

void SetUnitMarkedHex(uint32_t unit, int32_t x, int32_t y) {
    // The shared hex is written even when the unit index is invalid.
    MarkedHexX = x;
    MarkedHexY = y;
    if (IsUnitIndexValid(unit)) UnitMarkedHexes[unit] = {x, y};
}
