// Bridge damage, rail and bridge repair, and ruins.
#include "state/HexDamage.h"

#include <cstdio>

#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/CombatReport.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"

namespace {

// The bridge-destroyed bit of a playable hex whose road or rail crosses water; whether the hex
// qualifies (the bit may have been clear already).
bool ClearBridgeDamage(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    bool way = h->TerrainLayers[LayerRoad] || h->TerrainLayers[LayerImprovedRoad] || h->TerrainLayers[LayerRail];
    if (!way || !HexHasRiverOrCanal(x, y)) return false;
    Hex(x, y).HexFlags &= static_cast<uint8_t>(~HexBridgeDestroyed);
    return true;
}

void PlayRepairSound() {
    if (!IsSideComputerPlayed(CurrentForce)) PlaySoundEffect("railrd repair");
}

}  // namespace

void DamageHex(int32_t x, int32_t y) {
    if (!HexHasBridge(x, y, 2)) return;
    Hex(x, y).HexFlags |= HexBridgeDestroyed;
    RedrawHex(x, y, false, false);
    if (AppMode != ModeGame || (ComputerPlayerSetting != 3 && ComputerPlayerSetting != CurrentForce))
        PlaySoundEffect("explosion1");
}

void RepairRailHex(int32_t row, int32_t column, bool sound) {
    if (!ClearBridgeDamage(column, row)) return;
    RedrawHex(column, row, false, false);
    if (sound) PlayRepairSound();
}

void RepairRailAtHex(int32_t row, int32_t column, bool sound) {
    if (!IsHexOnMap(column, row)) return;
    HexRecord& h = Hex(column, row);
    if (!h.TerrainLayers[LayerBrokenRail]) return;
    h.TerrainLayers[LayerRail] = h.TerrainLayers[LayerBrokenRail];
    h.TerrainLayers[LayerBrokenRail] = 0;
    ClearBridgeDamage(column, row);
    RedrawHex(column, row, false, false);
    if (sound) PlayRepairSound();
}

void ReduceUrbanHexToRuins(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    HexRecord& h = Hex(x, y);
    if (!h.TerrainLayers[LayerDenseUrban] && !h.TerrainLayers[LayerUrban]) return;
    if (h.TerrainLayers[LayerDenseUrban]) {
        h.TerrainLayers[LayerDenseUrbanRuin] = h.TerrainLayers[LayerDenseUrban];
        h.TerrainLayers[LayerDenseUrban] = 0;
    }
    if (h.TerrainLayers[LayerUrban]) {
        h.TerrainLayers[LayerUrbanRuin] = h.TerrainLayers[LayerUrban];
        h.TerrainLayers[LayerUrban] = 0;
    }
    RedrawHex(x, y, false, false);
    char line[1024];
    int place = FindPlaceName(x, y);
    if (place < PlaceNameCount) {
        const PlaceName& p = PlaceNameTable[place];
        std::snprintf(line, sizeof line, "%.*s %s", static_cast<int>(sizeof p.name), p.name, Text(TextId::HasBeenReducedToRuins));
    } else {
        std::snprintf(line, sizeof line, "%s %s: %s", Text(TextId::Location), FormatLocation(x, y).c_str(),
                      Text(TextId::UrbanAreaHasBeenReducedToRuins));
    }
    LogTimedMessage(line, 0);
    AddDebugMessage(line);
}
