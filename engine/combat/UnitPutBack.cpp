// Putting a unit back on its pickup hex.
#include "engine/combat/UnitPutBack.h"

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "services/MapView.h"
#include "state/UnitPlacement.h"
#include "state/UnitTable.h"

// Puts the unit on the hex and stops if the placement fails; otherwise the map's highlight follows
// when asked for, except in a game where the computer plays the unit's force (setting 3 covers
// both).
void PutUnitBackOnHex(uint32_t unit, UnitMarkedHex hex, bool moveHighlight) {
    if (!PlaceUnitBackOnHex(unit, hex)) return;
    const int force = UnitForce(unit);
    const bool computerPlays = ComputerPlayerSetting == 3 || ComputerPlayerSetting == force;
    if (moveHighlight && (AppMode != ModeGame || !computerPlays)) {
        // The old highlight is read before it is overwritten, since MoveHexHighlight needs it.
        const MapHex old = HighlightHex();
        SetHighlightHex(hex.x, hex.y);
        MoveHexHighlight(old.x, old.y);
    }
}

void RefreshTargetMarkerHex(uint32_t unit, bool moveHighlight) {
    PutUnitBackOnHex(unit, MarkedHexOfUnit(unit), moveHighlight);
}
