// Evaporation after a lost contact fight.
#include "engine/moves/ContactEvaporation.h"

#include <cstdio>

#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "engine/movement/MovementPoints.h"
#include "services/MapView.h"
#include "state/CombatReport.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

void EvaporateAfterContact(uint32_t unit, int32_t x, int32_t y, int32_t fromX, int32_t fromY) {
    if (!IsUnitIndexValid(unit)) return;
    UnitTable[unit].STATUS = 18;
    RedrawHexAndNeighbours(x, y);
    RemoveUnitFromMap(unit);
    RedrawHexAndNeighbours(fromX, fromY);
    DisasterNotice(unit);
    if (ZoomMode == 2 || ZoomMode == 3) RedrawMapAndPresent(0);
    if (IsHexOnMap(x, y)) {
        const uint8_t seen = IsHexOnMap(fromX, fromY) ? Hex(fromX, fromY).SideBits & 0x0F : 0;
        RecordPlaybackEvent(7, HexTopUnit(fromX, fromY), seen, fromX, fromY, seen, fromX, fromY, 99, NoUnit);
    }
    char line[160];
    std::snprintf(line, sizeof line, "%s %s.", FullUnitName(unit), Text(723));
    LogTimedMessage(line, 1);
    NextFriendlyUnitOrEnd();
}
