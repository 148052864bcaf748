// The small questions the rules ask of a hex: is it water, has it a river, a usable road, an
// airfield. Each answers false off the map and for a hex not in play before it looks at a layer
// (the exclusion-zone test excepted). Pure reads, no allocation.
#pragma once
#include <cstdint>
#include <initializer_list>

#include "state/MapGrid.h"

// The layer and flag reads the predicates are made of, inline: path search asks them of every
// step it prices.
namespace hexpredicates {
inline bool Layer(int32_t x, int32_t y, int layer) {
    const HexRecord* h = PlayableHex(x, y);
    return h && h->TerrainLayers[layer];
}
inline bool AnyLayer(int32_t x, int32_t y, std::initializer_list<int> layers) {
    const HexRecord* h = PlayableHex(x, y);
    if (!h) return false;
    for (int l : layers)
        if (h->TerrainLayers[l]) return true;
    return false;
}
inline bool Flag(int32_t x, int32_t y, uint8_t bit) {
    const HexRecord* h = PlayableHex(x, y);
    return h && (h->HexFlags & bit);
}
}  // namespace hexpredicates

inline bool IsShallowWaterHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerShallowWater); }
inline bool IsDeepWaterHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerDeepWater); }
inline bool IsLandHex(int32_t x, int32_t y) {
    const HexRecord* h = PlayableHex(x, y);
    return h && !h->TerrainLayers[LayerShallowWater] && !h->TerrainLayers[LayerDeepWater];
}
inline bool IsWaterHex(int32_t x, int32_t y) {
    return hexpredicates::AnyLayer(x, y, {LayerShallowWater, LayerDeepWater});
}
inline bool IsAridHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerArid); }
inline bool IsSandHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerSand); }
inline bool IsDunesHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerDunes); }
inline bool IsBadlandsHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerBadlands); }
inline bool IsHillsHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerHills); }
inline bool IsMountainHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerMountains); }
inline bool IsAlpineHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerAlpine); }
inline bool IsMarshHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerMarsh); }
inline bool IsFloodedMarshHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerFloodedMarsh); }
inline bool IsCroplandHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerCropland); }
inline bool IsBocageHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerBocage); }
inline bool IsUrbanHex(int32_t x, int32_t y) { return hexpredicates::AnyLayer(x, y, {LayerUrban, LayerUrbanRuin}); }
inline bool IsDenseUrbanHex(int32_t x, int32_t y) {
    return hexpredicates::AnyLayer(x, y, {LayerDenseUrban, LayerDenseUrbanRuin});
}
inline bool IsRockyHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerRocky); }
inline bool HexHasEscarpment(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerEscarpment); }
inline bool HexHasMajorEscarpment(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerMajorEscarpment); }
inline bool IsWadiHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerWadi); }
inline bool HexHasRiver(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerRiver); }
inline bool HexHasMajorRiver(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerSuperRiver); }
inline bool HexHasCanal(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerCanal); }
inline bool HexHasMajorCanal(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerSuezCanal); }
inline bool HexHasRiverOrCanal(int32_t x, int32_t y) {
    return hexpredicates::AnyLayer(x, y, {LayerRiver, LayerSuperRiver, LayerCanal, LayerSuezCanal});
}
// Light woods (28) is not dense forest.
inline bool IsDenseForestHex(int32_t x, int32_t y) {
    return hexpredicates::AnyLayer(x, y, {LayerEvergreenForest, LayerForest, LayerJungle});
}
inline bool IsLightWoodsHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerLightWoods); }
inline bool IsJungleHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerJungle); }
inline bool IsFortifiedHex(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerFortified); }
inline bool HexHasRail(int32_t x, int32_t y) { return hexpredicates::Layer(x, y, LayerRail); }
inline bool HexHasAnchorage(int32_t x, int32_t y) { return hexpredicates::Flag(x, y, HexAnchorage); }
inline bool HexHasAirfield(int32_t x, int32_t y) { return hexpredicates::Flag(x, y, HexAirfield); }
inline bool HexHasPeak(int32_t x, int32_t y) { return hexpredicates::Flag(x, y, HexPeak); }

// A crossing of a road or rail over a river or canal. state 0 intact, 1 destroyed, 2 either.
inline bool HexHasBridge(int32_t x, int32_t y, int state) {
    if (!hexpredicates::AnyLayer(x, y, {LayerRoad, LayerImprovedRoad, LayerRail}) || !HexHasRiverOrCanal(x, y))
        return false;
    bool destroyed = Hex(x, y).HexFlags & HexBridgeDestroyed;
    switch (state) {
    case 0: return !destroyed;
    case 1: return destroyed;
    case 2: return true;
    default: return false;
    }
}

inline bool HexHasPassableRoad(int32_t x, int32_t y) {
    return hexpredicates::Layer(x, y, LayerRoad) && !HexHasBridge(x, y, 1);
}
inline bool HexHasPassableImprovedRoad(int32_t x, int32_t y) {
    return hexpredicates::Layer(x, y, LayerImprovedRoad) && !HexHasBridge(x, y, 1);
}
inline bool HexHasPassableAnyRoad(int32_t x, int32_t y) {
    return HexHasPassableRoad(x, y) || HexHasPassableImprovedRoad(x, y);
}

bool HexHasRefugees(int32_t x, int32_t y, int force);
// On the map (the playable test is not made) and in exclusion zone 1 or 2.
bool IsHexExcluded(int32_t x, int32_t y);
// Playable, not deep water, and next to a playable deep-water hex.
bool IsCoastalHex(int32_t x, int32_t y);
// Playable and in column 0, column MapMaxX, row 1 or row MapMaxY.
bool IsMapEdgeHex(int32_t x, int32_t y);

// In play with a layer of bocage, urban, ruins or forest, or wet with heavy precipitation while
// weather is in force: the cover that fire accuracy looks for.
bool HexHasCoverTerrain(int32_t x, int32_t y);
// In play with none of the relief, marsh, water, built-up, escarpment, wadi or forest layers, and
// not wet while weather is in force.
bool IsHexOpenGround(int32_t x, int32_t y);

// Whether the owner of a hex is shown to the viewing force.
bool IsHexOwnershipVisible(int32_t x, int32_t y);

// Unit counter metrics of the map view's ZoomMode.
int UnitCounterWidth();
int UnitCounterHeight();
int UnitCounterInset();
int UnitCounterScale();
bool IsMapView3dMode();
// The divisor by which a sheet of the view size is scaled from its neighbour: 4 in the small
// views (1, 3), 8 in the tiny view (4), 1 in the huge view (5), 16 in mode 6, 2 in the large
// views (0, 2) and for any other mode.
int32_t ZoomScaleDivisor();
