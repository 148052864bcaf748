// Map reset.
#include "state/MapReset.h"

#include <cstring>

#include "core/ProgramState.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/UnitTable.h"

void ClearMap() {
    MapMaxX = 299;
    MapMaxY = 299;
    std::memset(MapGrid, 0, sizeof MapGrid);
    for (int16_t& top : UnitHexIndex) top = static_cast<int16_t>(NoUnit);
    for (PlaceName& p : PlaceNameTable) {
        p.x = NoHex;
        std::memset(p.name, 0, sizeof p.name);
    }
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        UnitRecord& u = UnitTable[unit];
        // A unit already off the map and without a stack link needs no change and keeps its
        // STATUS.
        if (u.X == NoHex && u.NextInStack == NoUnit) continue;
        // This must be read before X is overwritten. A unit off the map that still has a stale
        // link is unlinked but not made a reinforcement.
        bool stood = u.X != NoHex;
        u.X = NoHex;
        u.Y = NoHex;
        u.NextInStack = NoUnit;
        if (stood && AppMode != ModeGame && UnitHasEquipment(unit, false)) u.STATUS = StatusArrivesOnTurn;
    }
}
