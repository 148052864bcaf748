// Bridge damage, rail and bridge repair, and ruins, repainted and told.
#include "engine/combat/MapDamage.h"

#include <cstdio>

#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/CombatLog.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/HexDamage.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"

namespace {

// Damages or repairs a hex through the state functions, then shows the result. Each public
// function stops at once when its state call reports no change, so no repaint, sound or message
// follows. The hex is repainted only after its record has changed.
void PlayRepairSound() {
    if (!IsSideComputerPlayed(CurrentForce)) PlaySoundEffect("railrd repair");
}

}  // namespace

void DamageHex(int32_t x, int32_t y) {
    if (!DestroyBridge(x, y)) return;
    RedrawHex(x, y, false, false);
    if (AppMode != ModeGame || (ComputerPlayerSetting != 3 && ComputerPlayerSetting != CurrentForce))
        PlaySoundEffect("explosion1");
}

void RepairRailHex(int32_t row, int32_t column, bool sound) {
    // The state call takes the column first, so the two arguments change places here and in the
    // repaint.
    if (!ClearBridgeDamage(column, row)) return;
    RedrawHex(column, row, false, false);
    if (sound) PlayRepairSound();
}

void RepairRailAtHex(int32_t row, int32_t column, bool sound) {
    if (!RestoreBrokenRail(column, row)) return;
    RedrawHex(column, row, false, false);
    if (sound) PlayRepairSound();
}

void ReduceUrbanHexToRuins(int32_t x, int32_t y) {
    if (!RuinUrbanHex(x, y)) return;
    RedrawHex(x, y, false, false);
    char line[1024];
    int place = FindPlaceName(x, y);
    // An index below PlaceNameCount is a named place; otherwise the message gives the hex's
    // coordinates.
    if (place < PlaceNameCount) {
        const PlaceName& p = PlaceNameTable[place];
        // The precision stops reading at the end of the field, so a name that fills it needs no
        // closing zero.
        FormatClipped(line, sizeof line, "%.*s %s", static_cast<int>(sizeof p.name), p.name, Text(TextId::HasBeenReducedToRuins));
    } else {
        FormatClipped(line, sizeof line, "%s %s: %s", Text(TextId::Location), FormatLocation(x, y).c_str(),
                      Text(TextId::UrbanAreaHasBeenReducedToRuins));
    }
    LogTimedMessage(line, 0);
    AddDebugMessage(line);
}
