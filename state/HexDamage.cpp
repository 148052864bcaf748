// Bridge damage, rail and bridge repair, and ruins in the hex records.
#include "state/HexDamage.h"

#include "state/HexPredicates.h"
#include "state/MapGrid.h"

// Edits the hex records in place when a bridge, railway or town is damaged or repaired, testing
// the hex first and leaving it unchanged on a false return. The bridge functions work on one flag
// bit, while the rail and urban ones move a shape byte from one terrain layer to another and zero
// the source.
bool DestroyBridge(int32_t x, int32_t y) {
    if (!HexHasBridge(x, y, 2)) return false;
    Hex(x, y).HexFlags |= HexBridgeDestroyed;
    return true;
}

bool ClearBridgeDamage(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    bool way = h->TerrainLayers[LayerRoad] || h->TerrainLayers[LayerImprovedRoad] || h->TerrainLayers[LayerRail];
    if (!way || !HexHasRiverOrCanal(x, y)) return false;
    Hex(x, y).HexFlags &= static_cast<uint8_t>(~HexBridgeDestroyed);
    return true;
}

bool RestoreBrokenRail(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    HexRecord& h = Hex(x, y);
    if (!h.TerrainLayers[LayerBrokenRail]) return false;
    h.TerrainLayers[LayerRail] = h.TerrainLayers[LayerBrokenRail];
    h.TerrainLayers[LayerBrokenRail] = 0;
    // Must follow the move to LayerRail: ClearBridgeDamage looks for a standing way, and broken
    // rail alone doesn't count as one.
    ClearBridgeDamage(x, y);
    return true;
}

bool RuinUrbanHex(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    HexRecord& h = Hex(x, y);
    if (!h.TerrainLayers[LayerDenseUrban] && !h.TerrainLayers[LayerUrban]) return false;
    if (h.TerrainLayers[LayerDenseUrban]) {
        h.TerrainLayers[LayerDenseUrbanRuin] = h.TerrainLayers[LayerDenseUrban];
        h.TerrainLayers[LayerDenseUrban] = 0;
    }
    if (h.TerrainLayers[LayerUrban]) {
        h.TerrainLayers[LayerUrbanRuin] = h.TerrainLayers[LayerUrban];
        h.TerrainLayers[LayerUrban] = 0;
    }
    return true;
}
