// The scenario editor's small map edits, the fill flood and the shift of the map.
#include "engine/editing/MapEdits.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "services/MapView.h"
#include "services/Shell.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"


namespace {

constexpr int32_t FirstFlagTile = 38;
constexpr int32_t LastFlagTile = 44;
constexpr int32_t EntrenchmentTile = 37;
constexpr int32_t LastShoreTile = 36;
constexpr uint8_t ExclusionZone1 = 1 << 3;
constexpr uint8_t ExclusionZone2 = 1 << 4;

// The record's bytes by their offset: the tiles below 38 name the byte itself.
uint8_t& HexByte(int32_t x, int32_t y, int32_t offset) { return reinterpret_cast<uint8_t*>(&Hex(x, y))[offset]; }

uint8_t SideBit(int side) { return static_cast<uint8_t>(1u << side); }

// A side bit flipped in a shape byte; a whole-hex byte has no sides yet and takes the bare bit.
void FlipSide(uint8_t& b, uint8_t bit) { b = b == LayerWholeHex ? bit : static_cast<uint8_t>(b ^ bit); }

// The neighbour's side set or cleared to match; a whole-hex byte that gains a side keeps only it.
void MatchSide(uint8_t& b, uint8_t bit, bool set) {
    if (set)
        b = b == LayerWholeHex ? bit : static_cast<uint8_t>(b | bit);
    else
        b = static_cast<uint8_t>(b & ~bit);
}

bool SideNeighbourOnMap(int32_t x, int32_t y, int side, int32_t& nx, int32_t& ny) {
    HexNeighbour(x, y, side, nx, ny);
    return IsHexOnMap(nx, ny);
}

template <typename T>
void ShiftPoint(T& x, T& y, int32_t dx, int32_t dy) {
    if (static_cast<int64_t>(x) == NoHex) return;
    x = static_cast<T>(static_cast<int64_t>(x) + dx);
    y = static_cast<T>(static_cast<int64_t>(y) + dy);
}

// What names a hex follows the map it names.
void ShiftHexReferences(int32_t dx, int32_t dy) {
    for (UnitRecord& u : UnitTable) {
        ShiftPoint(u.X, u.Y, dx, dy);
        ShiftPoint(u.GOINGTOX, u.GOINGTOY, dx, dy);
    }
    for (FormationRecord& f : FormationTable)
        for (ObjectiveTrack& t : f.tracks)
            for (ObjectivePoint& p : t.points) ShiftPoint(p.x, p.y, dx, dy);
    for (PlaceName& p : PlaceNameTable) ShiftPoint(p.x, p.y, dx, dy);
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) ShiftPoint(p.x, p.y, dx, dy);
    for (ReentryPoint& p : ReentryPoints) ShiftPoint(p.x, p.y, dx, dy);
}

}  // namespace

void SetAutoContouring(int32_t on) {
    if (on != 0 && on != 1) return;
    AutoContouring = static_cast<uint8_t>(on);
    UpdateMenuStates();
}

bool HexCarriesTile(int32_t x, int32_t y, int32_t tile) {
    if (!IsHexOnGrid(x, y)) return false;
    if (tile >= 0 && tile <= EntrenchmentTile) return HexByte(x, y, tile) != 0;
    if (tile >= FirstFlagTile && tile <= LastFlagTile) return (Hex(x, y).HexFlags >> (tile - FirstFlagTile)) & 1;
    return false;
}

void ToggleHexSide(int32_t x, int32_t y, int side) {
    const int32_t tile = SelectedTerrainTile;
    if (!IsHexOnMap(x, y) || side < 0 || side >= HexSideCount || tile < 0 || tile > LastShoreTile) return;
    FlipSide(HexByte(x, y, tile), SideBit(side));
}

void ToggleHexBorderSide(int32_t x, int32_t y, int side) {
    if (!IsHexOnMap(x, y) || side < 0 || side >= HexSideCount) return;
    const uint8_t bit = SideBit(side);
    uint8_t& b = Hex(x, y).BorderSides;
    b = static_cast<uint8_t>(b ^ bit);
    int32_t nx, ny;
    if (SideNeighbourOnMap(x, y, side, nx, ny)) MatchSide(Hex(nx, ny).BorderSides, OppositeHexSideBit(bit), b & bit);
}

void ToggleLayerSide(int32_t x, int32_t y, int layer, int side) {
    if (!IsHexOnMap(x, y) || side < 0 || side >= HexSideCount || layer < 0 || layer >= TerrainLayerCount) return;
    const uint8_t bit = SideBit(side);
    uint8_t& b = Hex(x, y).TerrainLayers[layer];
    FlipSide(b, bit);
    int32_t nx, ny;
    if (SideNeighbourOnMap(x, y, side, nx, ny))
        MatchSide(Hex(nx, ny).TerrainLayers[layer], OppositeHexSideBit(bit), b & bit);
    ExtendedPaletteFlag = 1;
}

void EraseLayerAtHex(int32_t x, int32_t y) {
    const int32_t tile = SelectedTerrainTile;
    if (!IsHexOnMap(x, y)) return;
    if (tile >= 0 && tile < TerrainLayerCount)
        Hex(x, y).TerrainLayers[tile] = 0;
    else if (tile >= FirstFlagTile && tile <= LastFlagTile)
        Hex(x, y).HexFlags &= static_cast<uint8_t>(~(1u << (tile - FirstFlagTile)));
}

void ToggleExclusionZone(int32_t x, int32_t y, int32_t zone) {
    if (!IsHexOnMap(x, y)) return;
    Hex(x, y).ChangeBits ^= zone <= 0 ? ExclusionZone1 : ExclusionZone2;
}

void FillToBorder(int32_t x, int32_t y) {
    const int32_t tile = SelectedTerrainTile;
    if (tile >= 47) return;
    for (HexRecord& h : MapGrid) h.RouteMark = 0;
    if (!IsHexOnMap(x, y)) return;
    // One visit per hex: the region the repeated sweeps of the whole grid reach, in one pass.
    std::vector<int32_t> queue;
    queue.reserve(static_cast<size_t>(MapMaxX + 1) * static_cast<size_t>(MapMaxY + 1));
    Hex(x, y).RouteMark = 1;
    queue.push_back(x * MapGridSize + y);
    for (size_t head = 0; head < queue.size(); ++head) {
        const int32_t cx = queue[head] / MapGridSize, cy = queue[head] % MapGridSize;
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(cx, cy, side, nx, ny);
            if (!IsHexOnMap(nx, ny)) continue;
            HexRecord& n = Hex(nx, ny);
            if (n.RouteMark || HexCarriesTile(nx, ny, tile)) continue;
            n.RouteMark = 1;
            queue.push_back(nx * MapGridSize + ny);
        }
    }
}

void SetMapExtentAndView(int32_t maxX, int32_t maxY) {
    SetMapExtent(maxX, maxY);
    UpdateScrollLimits();
}

void ShiftMapContents(int32_t dx, int32_t dy) {
    const int32_t oldMaxX = MapMaxX, oldMaxY = MapMaxY;
    SetMapExtentAndView(MapMaxX + dx, MapMaxY + dy);
    // A hex takes the hex it comes from only when that one lay on the map before the change:
    // measured against the new extent, a clipped top margin would lose real rows as well.
    const int32_t first = std::max<int32_t>(0, dy), last = std::min<int32_t>(MapGridSize - 1, oldMaxY + dy);
    auto shiftColumn = [&](int32_t x) {
        HexRecord* to = &MapGrid[x * MapGridSize];
        int16_t* toTop = &UnitHexIndex[x * MapGridSize];
        const int32_t from = x - dx;
        int32_t keptFirst = MapGridSize, keptLast = MapGridSize - 1;  // an empty range
        if (from >= 0 && from <= oldMaxX && first <= last) {
            keptFirst = first;
            keptLast = last;
            const size_t rows = static_cast<size_t>(last - first + 1);
            std::memmove(to + first, &MapGrid[from * MapGridSize + first - dy], rows * sizeof(HexRecord));
            std::memmove(toTop + first, &UnitHexIndex[from * MapGridSize + first - dy], rows * sizeof(int16_t));
        }
        for (int32_t y = 0; y < MapGridSize; ++y) {
            if (y >= keptFirst && y <= keptLast) continue;
            std::memset(&to[y], 0, sizeof(HexRecord));
            toTop[y] = static_cast<int16_t>(NoUnit);
        }
    };
    // A column is read before the one it goes to is written: right to left for a shift to the
    // right, left to right otherwise.
    if (dx > 0)
        for (int32_t x = MapGridSize - 1; x >= 0; --x) shiftColumn(x);
    else
        for (int32_t x = 0; x < MapGridSize; ++x) shiftColumn(x);
    if (dx != 0 || dy != 0) ShiftHexReferences(dx, dy);
}
