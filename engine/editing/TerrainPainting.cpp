// The terrain setters and the paint dispatch of the palette's tiles.
#include "engine/editing/TerrainPainting.h"

#include <initializer_list>

#include "engine/editing/MapEdits.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"

namespace {

// Clears the listed layers, then writes the layer.
void SetLayer(int32_t x, int32_t y, int layer, uint8_t value, std::initializer_list<int> cleared) {
    // An off-grid hex is left alone, so the setters that only call this need no grid check of
    // their own.
    if (!IsHexOnGrid(x, y)) return;
    HexRecord& h = Hex(x, y);
    // Clearing comes before writing because some lists contain the layer being written:
    // SetMarshland and SetRoad name both layers of their pair. In the other order those calls
    // would wipe what they had just set. Layers not listed, and HexFlags, keep their values.
    for (int c : cleared) h.TerrainLayers[c] = 0;
    h.TerrainLayers[layer] = value;
}

// Both ends are included. The test relies on the numeric order of the layer constants, so
// renumbering them can change which layers a setter accepts.
bool InGroup(int layer, int first, int last) { return layer >= first && layer <= last; }

bool HasLayer(const HexRecord& h, int layer) { return h.TerrainLayers[layer] != 0; }
bool HasWater(const HexRecord& h) { return HasLayer(h, LayerShallowWater) || HasLayer(h, LayerDeepWater); }

// The flag a symbol tile stands for, where it may stand.
void SetHexFlag(int32_t x, int32_t y, int32_t tile) {
    HexRecord& h = Hex(x, y);
    // Tile 38 gives bit 0 (value 1), tile 41 bit 3 (8) and tile 44 bit 6 (64). The shift happens
    // before the switch has judged the tile, so the caller must pass 38 to 44; PaintTerrain does,
    // and it has also checked that the hex is on the grid.
    const uint8_t bit = static_cast<uint8_t>(1u << (tile - 38));
    bool allowed = false;
    switch (tile) {
    case 38: allowed = IsCoastalHex(x, y); break;
    case 39:
    case 40:
    case 41: allowed = !HasWater(h); break;
    case 42: allowed = true; break;
    case 43:
        // The strictest of the symbols: water, sand, dunes and both marsh layers all rule it out.
        // Tile 44 differs only in tolerating marsh.
        allowed = !HasWater(h) && !HasLayer(h, LayerSand) && !HasLayer(h, LayerDunes) && !HasLayer(h, LayerMarsh) &&
                  !HasLayer(h, LayerFloodedMarsh);
        break;
    case 44: allowed = !HasWater(h) && !HasLayer(h, LayerSand) && !HasLayer(h, LayerDunes); break;
    default: break;
    }
    // The bit is only ever added, so painting the same symbol twice does not remove it and the
    // other flags stay. A refused symbol leaves the hex unchanged without any message.
    if (allowed) h.HexFlags |= bit;
}

}  // namespace

void SetArid(int32_t x, int32_t y) { SetLayer(x, y, LayerArid, LayerWholeHex, {LayerShallowWater, LayerDeepWater}); }
void SetSand(int32_t x, int32_t y) {
    // Sand and the four woodland layers exclude each other: SetForest clears sand in its turn, so
    // whichever is painted last remains.
    SetLayer(x, y, LayerSand, LayerWholeHex,
             {LayerShallowWater, LayerDeepWater, LayerEvergreenForest, LayerForest, LayerLightWoods, LayerJungle});
}
void SetDunes(int32_t x, int32_t y) { SetLayer(x, y, LayerDunes, LayerWholeHex, {LayerShallowWater, LayerDeepWater}); }
void SetBadlands(int32_t x, int32_t y) {
    SetLayer(x, y, LayerBadlands, LayerWholeHex, {LayerShallowWater, LayerDeepWater});
}
void SetHills(int32_t x, int32_t y) { SetLayer(x, y, LayerHills, LayerWholeHex, {LayerShallowWater, LayerDeepWater}); }
void SetHighland(int32_t x, int32_t y, int layer) {
    // A layer outside the group changes nothing. Inside it, mountains and alpine do not clear each
    // other, so one hex can hold both.
    if (!InGroup(layer, LayerMountains, LayerAlpine)) return;
    SetLayer(x, y, layer, LayerWholeHex,
             {LayerShallowWater, LayerDeepWater, LayerCropland, LayerBocage, LayerEvergreenForest, LayerForest,
              LayerLightWoods, LayerJungle});
}
void SetMarshland(int32_t x, int32_t y, int layer) {
    if (!InGroup(layer, LayerMarsh, LayerFloodedMarsh)) return;
    // Both marsh layers are in the list, so a hex holds one kind at a time, including when the
    // same kind is painted again.
    SetLayer(x, y, layer, LayerWholeHex,
             {LayerArid, LayerDunes, LayerHills, LayerMarsh, LayerFloodedMarsh, LayerShallowWater, LayerDeepWater,
              LayerCropland, LayerBocage, LayerRocky, LayerEscarpment, LayerMajorEscarpment, LayerEvergreenForest,
              LayerForest, LayerLightWoods, LayerJungle});
}
void SetWater(int32_t x, int32_t y, int layer) {
    // The grid is tested here as well as in SetLayer, because the flag change below reaches the
    // hex directly and SetLayer's early return would not stop it.
    if (!InGroup(layer, LayerShallowWater, LayerDeepWater) || !IsHexOnGrid(x, y)) return;
    SetLayer(x, y, layer, LayerAllSides, {LayerShallowWater, LayerDeepWater});
    // These four flags go when water arrives; the remaining bits are kept. The cast is needed
    // because ~ works on an int.
    Hex(x, y).HexFlags &= static_cast<uint8_t>(~(HexAnchorage | HexAirfield | HexPeak | HexNonPlayable));
}
void SetFarmland(int32_t x, int32_t y, int layer) {
    if (!InGroup(layer, LayerCropland, LayerBocage)) return;
    SetLayer(x, y, layer, LayerWholeHex,
             {LayerMountains, LayerAlpine, LayerMarsh, LayerFloodedMarsh, LayerShallowWater, LayerDeepWater});
}
void SetUrban(int32_t x, int32_t y, int layer) {
    if (!InGroup(layer, LayerUrban, LayerDenseUrbanRuin)) return;
    SetLayer(x, y, layer, LayerWholeHex, {LayerAlpine, LayerShallowWater, LayerDeepWater});
}
void SetRocky(int32_t x, int32_t y) {
    SetLayer(x, y, LayerRocky, LayerWholeHex, {LayerMarsh, LayerFloodedMarsh, LayerShallowWater, LayerDeepWater});
}
void SetEscarpment(int32_t x, int32_t y) {
    // The two escarpment layers replace each other, and both are written with LayerAllSides
    // instead of the LayerWholeHex used for most layers.
    SetLayer(x, y, LayerEscarpment, LayerAllSides, {LayerMajorEscarpment, LayerShallowWater, LayerDeepWater});
}
void SetMajorEscarpment(int32_t x, int32_t y) {
    SetLayer(x, y, LayerMajorEscarpment, LayerAllSides, {LayerEscarpment, LayerShallowWater, LayerDeepWater});
}
void SetWadi(int32_t x, int32_t y) {
    // Wadi, river, super river and the two canal layers are mutually exclusive: each of their
    // setters clears the other four and LayerOpen. Wadi alone also removes shallow and deep water;
    // the others leave it in place.
    SetLayer(x, y, LayerWadi, LayerWholeHex,
             {LayerOpen, LayerRiver, LayerSuperRiver, LayerCanal, LayerSuezCanal, LayerShallowWater, LayerDeepWater});
}
void SetRiver(int32_t x, int32_t y) {
    SetLayer(x, y, LayerRiver, LayerWholeHex, {LayerOpen, LayerWadi, LayerSuperRiver, LayerCanal, LayerSuezCanal});
}
void SetSuperRiver(int32_t x, int32_t y) {
    SetLayer(x, y, LayerSuperRiver, LayerWholeHex, {LayerOpen, LayerWadi, LayerRiver, LayerCanal, LayerSuezCanal});
}
void SetCanal(int32_t x, int32_t y) {
    SetLayer(x, y, LayerCanal, LayerWholeHex, {LayerOpen, LayerWadi, LayerRiver, LayerSuperRiver, LayerSuezCanal});
}
void SetMajorCanal(int32_t x, int32_t y) {
    SetLayer(x, y, LayerSuezCanal, LayerWholeHex, {LayerOpen, LayerWadi, LayerRiver, LayerSuperRiver, LayerCanal});
}
void SetForest(int32_t x, int32_t y, int layer) {
    // The woodland layers do not clear one another, so painting a second kind adds it to the
    // first.
    if (!InGroup(layer, LayerEvergreenForest, LayerJungle)) return;
    SetLayer(x, y, layer, LayerWholeHex,
             {LayerSand, LayerDunes, LayerMountains, LayerAlpine, LayerMarsh, LayerFloodedMarsh, LayerShallowWater,
              LayerDeepWater, LayerCropland, LayerBocage, LayerRocky});
}
void SetFortified(int32_t x, int32_t y) {
    SetLayer(x, y, LayerFortified, LayerAllSides, {LayerShallowWater, LayerDeepWater});
}
void SetRoad(int32_t x, int32_t y, int layer) {
    if (!InGroup(layer, LayerRoad, LayerImprovedRoad)) return;
    SetLayer(x, y, layer, LayerWholeHex, {LayerRoad, LayerImprovedRoad});
}
// Rail and broken rail replace each other; roads are untouched, so a hex can carry both a road and
// a rail line.
void SetRail(int32_t x, int32_t y) { SetLayer(x, y, LayerRail, LayerWholeHex, {LayerBrokenRail}); }
void SetBrokenRail(int32_t x, int32_t y) { SetLayer(x, y, LayerBrokenRail, LayerWholeHex, {LayerRail}); }

void ClearGroundLayers(int32_t x, int32_t y) {
    if (!IsHexOnGrid(x, y)) return;
    HexRecord& h = Hex(x, y);
    // Only these layers are emptied. Badlands, farmland, urban, woodland, watercourse, fortified,
    // road and rail layers survive, and so do the hex flags.
    for (int layer : {LayerOpen, LayerArid, LayerSand, LayerDunes, LayerHills, LayerMountains, LayerAlpine, LayerMarsh,
                      LayerFloodedMarsh, LayerShallowWater, LayerDeepWater, LayerRocky, LayerEscarpment,
                      LayerMajorEscarpment})
        h.TerrainLayers[layer] = 0;
}

// Applies SelectedTerrainTile to one hex. For terrain the tile number is the layer number itself,
// which is why it can be handed straight to the setters that take a layer. No undo snapshot is
// taken and nothing is redrawn here.
void PaintTerrain(int32_t x, int32_t y) {
    if (!IsHexOnGrid(x, y)) return;
    const int32_t tile = SelectedTerrainTile;
    switch (tile) {
    case LayerArid: SetArid(x, y); return;
    case LayerSand: SetSand(x, y); return;
    case LayerDunes: SetDunes(x, y); return;
    case LayerBadlands: SetBadlands(x, y); return;
    case LayerHills: SetHills(x, y); return;
    case LayerMountains:
    case LayerAlpine: SetHighland(x, y, tile); return;
    case LayerMarsh:
    case LayerFloodedMarsh: SetMarshland(x, y, tile); return;
    case LayerShallowWater:
    case LayerDeepWater: SetWater(x, y, tile); return;
    case LayerCropland:
    case LayerBocage: SetFarmland(x, y, tile); return;
    case LayerUrban:
    case LayerDenseUrban:
    case LayerUrbanRuin:
    case LayerDenseUrbanRuin: SetUrban(x, y, tile); return;
    case LayerRocky: SetRocky(x, y); return;
    case LayerEscarpment: SetEscarpment(x, y); return;
    case LayerMajorEscarpment: SetMajorEscarpment(x, y); return;
    case LayerWadi: SetWadi(x, y); return;
    case LayerRiver: SetRiver(x, y); return;
    case LayerSuperRiver: SetSuperRiver(x, y); return;
    case LayerCanal: SetCanal(x, y); return;
    case LayerSuezCanal: SetMajorCanal(x, y); return;
    case LayerEvergreenForest:
    case LayerForest:
    case LayerLightWoods:
    case LayerJungle: SetForest(x, y, tile); return;
    case LayerFortified: SetFortified(x, y); return;
    case LayerRoad:
    case LayerImprovedRoad: SetRoad(x, y, tile); return;
    case LayerRail: SetRail(x, y); return;
    case LayerBrokenRail: SetBrokenRail(x, y); return;
    default: break;
    }
    // Only tiles without a case above get this far. The range keeps SetHexFlag's shift between 0
    // and 6; any other number, even one that matches no tile, clears the ground layers.
    if (tile >= 38 && tile <= 44)
        SetHexFlag(x, y, tile);
    else
        ClearGroundLayers(x, y);
}
