// The editors' repair pass over unit positions.
#include "engine/editing/LocationFixes.h"

#include <cstdio>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/MapGrid.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

void TakeOffMap(UnitRecord& u) {
    u.X = NoHex;
    u.NextInStack = NoUnit;
    u.STATUS = StatusNotDeployed;
}

// One sweep over the hexes, last column and row first: a top unit standing elsewhere gives the
// hex to the unit below it (or leaves it empty) and is taken off the map. Counts in `fixed`.
bool FixHexTops(std::vector<uint8_t>& replacements, int& fixed) {
    bool changed = false;
    for (int32_t x = MapMaxX; x >= 0; --x) {
        for (int32_t y = MapMaxY; y >= 0; --y) {
            if (!IsHexOnGrid(x, y)) continue;
            const int32_t index = x * MapGridSize + y;
            const uint32_t top = HexTopUnit(x, y);
            if (top >= NoUnit || !UnitHasEquipment(top, false)) continue;
            UnitRecord& unit = UnitTable[top];
            if (unit.X == x && unit.Y == y) continue;
            const uint32_t next = unit.NextInStack;
            const bool ringed = ++replacements[static_cast<size_t>(index)] >= MaxTopReplacementsPerHex;
            const bool keepNext = !ringed && next < NoUnit && UnitHasEquipment(next, false);
            UnitHexIndex[index] = static_cast<int16_t>(keepNext ? next : NoUnit);
            unit.X = NoHex;
            unit.STATUS = StatusNotDeployed;
            ++fixed;
            changed = true;
        }
    }
    return changed;
}

}  // namespace

bool FixUnitLocation(uint32_t unit) {
    if (unit >= NoUnit) return false;
    UnitRecord& u = UnitTable[unit];
    if (!IsHexOnMap(u.X, u.Y) || !UnitHasEquipment(unit, false)) return false;
    const uint32_t top = HexTopUnit(u.X, u.Y);
    if (top >= NoUnit) {
        TakeOffMap(u);
        return true;
    }
    if (top == unit) return false;
    uint32_t at = unit;
    for (int step = 0; step < StackLimit; ++step) {
        const uint32_t above = UnitAboveInStack(at);
        if (above == top) return false;
        if (above == at) {
            // Nothing links to this unit: the chain ends at a unit that no hex lists.
            const UnitRecord& end = UnitTable[at];
            if (HexTopUnit(end.X, end.Y) == at) return false;
            TakeOffMap(u);
            return true;
        }
        at = above;
    }
    return true;
}

int ReportLocationFixes() {
    if (AppMode != ModeForceEditor && AppMode != ModeDeploymentEditor) return 0;
    int fixed = 0;
    std::vector<uint8_t> replacements(static_cast<size_t>(MapGridSize) * MapGridSize, 0);
    while (FixHexTops(replacements, fixed)) {
    }
    for (uint32_t unit = 0; unit < NoUnit; ++unit)
        if (FixUnitLocation(unit)) ++fixed;
    if (fixed == 0) return 0;
    RedrawMapAndPresent(0);
    if (UberdudeSwitch) {
        char text[96];
        std::snprintf(text, sizeof text, TextFormat(TextId::CorrectedLocationsFormat), fixed);
        ModalMessageBox(Text(TextId::Notification), text, {Text(TextId::Continue)});
    }
    return fixed;
}
