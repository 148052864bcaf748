// The hex map: a fixed 300 x 300 grid of 47-byte hex records, of which columns 0..MapMaxX and
// rows 0..MapMaxY are in play. Written byte for byte into scenario, saved-game and map files and
// into the undo snapshot.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

constexpr int MapGridSize = 300;
constexpr int32_t NoHex = 999;  // "no hex" in every stored x or y
constexpr int TerrainLayerCount = 35;

// Terrain layer numbers (TerrainLayers bytes); byte 0 is read by the rules as the hex's air
// interdiction level.
enum TerrainLayer : int {
    LayerOpen = 0, LayerArid, LayerSand, LayerDunes, LayerBadlands, LayerHills, LayerMountains,
    LayerAlpine, LayerMarsh, LayerFloodedMarsh, LayerShallowWater, LayerDeepWater, LayerCropland,
    LayerBocage, LayerUrban, LayerDenseUrban, LayerUrbanRuin, LayerDenseUrbanRuin, LayerRocky,
    LayerEscarpment, LayerMajorEscarpment, LayerWadi, LayerRiver, LayerSuperRiver, LayerCanal,
    LayerSuezCanal, LayerEvergreenForest, LayerForest, LayerLightWoods, LayerJungle, LayerFortified,
    LayerRoad, LayerImprovedRoad, LayerRail, LayerBrokenRail
};

// HexFlags bits.
constexpr uint8_t HexAnchorage = 1 << 0;
constexpr uint8_t HexAirfield = 1 << 1;
constexpr uint8_t HexPeak = 1 << 2;
constexpr uint8_t HexContaminated = 1 << 3;
constexpr uint8_t HexNonPlayable = 1 << 4;
constexpr uint8_t HexMuddy = 1 << 5;
constexpr uint8_t HexSnowy = 1 << 6;
constexpr uint8_t HexBridgeDestroyed = 1 << 7;

// The two exclusion zone bits of a hex's ChangeBits (3 and 4).
constexpr uint8_t HexExclusionZones = 0x18;

// A whole-hex layer as the map painter stores it, and a layer covering all six sides.
constexpr uint8_t LayerWholeHex = 0x40;
constexpr uint8_t LayerAllSides = 0x3F;

// The files carry these records byte for byte, little-endian.
static_assert(std::endian::native == std::endian::little);

#pragma pack(push, 1)
struct HexRecord {
    uint8_t TerrainLayers[TerrainLayerCount];
    // Shore shapes of a hex beside shallow and beside deep water, written by the joint rule for
    // the renderer; no rule reads them.
    uint8_t ShallowShore;
    uint8_t DeepShore;
    uint8_t Entrenchment;    // 0..100
    uint8_t HexFlags;
    uint8_t GroundBits;      // bit 0 owner; 1, 2 precipitation; 3..6 ground state; 7 wet
    uint8_t SideBits;        // visibility, observation, supply flood, refugees per force
    uint8_t ChangeBits;      // 0 taken; 1, 2 contested; 3, 4 exclusion zones
    uint8_t SupplyBits;      // supply levels of both forces interleaved
    uint8_t BorderSides;     // hexside bits of a drawn border
    uint8_t VictoryPoints;   // 0..99
    uint8_t ExtraDistance;   // added when a distance starts or ends here
    uint8_t RouteMark;
};
#pragma pack(pop)

static_assert(sizeof(HexRecord) == 47);
static_assert(offsetof(HexRecord, ShallowShore) == 35);
static_assert(offsetof(HexRecord, DeepShore) == 36);
static_assert(offsetof(HexRecord, Entrenchment) == 37);
static_assert(offsetof(HexRecord, HexFlags) == 38);
static_assert(offsetof(HexRecord, GroundBits) == 39);
static_assert(offsetof(HexRecord, SideBits) == 40);
static_assert(offsetof(HexRecord, ChangeBits) == 41);
static_assert(offsetof(HexRecord, SupplyBits) == 42);
static_assert(offsetof(HexRecord, BorderSides) == 43);
static_assert(offsetof(HexRecord, VictoryPoints) == 44);
static_assert(offsetof(HexRecord, ExtraDistance) == 45);
static_assert(offsetof(HexRecord, RouteMark) == 46);

// Record (x, y) at index x * 300 + y: one column is 14,100 bytes.
extern HexRecord MapGrid[MapGridSize * MapGridSize];
static_assert(sizeof(MapGrid) == 4230000);
// The highest column and row in play; 299 for a new or cleared map.
extern int32_t MapMaxX, MapMaxY;

inline bool IsHexOnGrid(int32_t x, int32_t y) {
    return static_cast<uint32_t>(x) < static_cast<uint32_t>(MapGridSize) &&
           static_cast<uint32_t>(y) < static_cast<uint32_t>(MapGridSize);
}
// The record of a hex on the grid; callers check the coordinates first.
inline HexRecord& Hex(int32_t x, int32_t y) { return MapGrid[x * MapGridSize + y]; }

// Sets the extent of the map in play, each last index held to 19..299 (a map is never narrower
// than 20 hexes). The caller has the map view follow (UpdateScrollLimits) once the extent is set.
void SetMapExtent(int32_t maxX, int32_t maxY);
constexpr int32_t MapMinLastIndex = 19;

// Inline: the rules ask it for every hex they look at.
inline bool IsHexOnMap(int32_t x, int32_t y) {
    return x >= 0 && x <= MapMaxX && y >= 0 && y <= MapMaxY && IsHexOnGrid(x, y);
}
// Inline too: every terrain predicate asks it first.
inline bool IsHexPlayable(int32_t x, int32_t y) { return IsHexOnMap(x, y) && !(Hex(x, y).HexFlags & HexNonPlayable); }
// Whether some hex in play (x 0..MapMaxX, y 0..MapMaxY) has byte `layer` of its record nonzero;
// false for a byte outside the 47 of the record. The tile sets of terrain the map lacks are not
// loaded in play, and the editor's river tools are skipped on a map that already has rivers.
bool MapHasTerrain(int layer);
// The record of a playable hex, nullptr otherwise: the common gate of the terrain predicates.
inline const HexRecord* PlayableHex(int32_t x, int32_t y) { return IsHexPlayable(x, y) ? &Hex(x, y) : nullptr; }
