// Joint shapes of linear features, edges and shores.
#include "state/HexJoints.h"

#include <initializer_list>

#include "core/ProgramState.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"

// Turns the bare presence of a terrain layer into a shape code taken from its neighbours.
// UpdateHexJoints runs after a change: it reshapes a non-water layer over the surrounding block
// through FindLinkedLinearFeature and LinearFeatureLinkCode and then refreshes that block's
// shores, while for water it touches only the neighbours' shore bytes. New codes go straight into
// the records that later hexes of the same pass test, so a present non-water layer must never turn
// into 0. NeighbourShapeCell and PathStepShape only read, turning weather marks and route steps
// into sheet cells.
uint8_t AutoContouring = 1;

namespace {

bool IsTerrainLayer(int layer) { return layer >= 1 && layer < TerrainLayerCount; }
bool IsWaterLayer(int layer) { return layer == LayerShallowWater || layer == LayerDeepWater; }
bool IsEdgeLayer(int layer) {
    return IsWaterLayer(layer) || layer == LayerEscarpment || layer == LayerMajorEscarpment || layer == LayerFortified;
}

// The layers a hex is searched for, the layer itself first; -1 ends a list.
const int* LinkOrder(int layer) {
    static const int river[] = {LayerRiver, LayerSuperRiver, LayerWadi, LayerSuezCanal, -1};
    static const int superRiver[] = {LayerSuperRiver, LayerRiver, LayerWadi, LayerSuezCanal, -1};
    static const int wadi[] = {LayerWadi, LayerRiver, LayerSuperRiver, LayerSuezCanal, -1};
    static const int canal[] = {LayerCanal, LayerRiver, LayerSuperRiver, LayerWadi, LayerSuezCanal, -1};
    static const int suez[] = {LayerSuezCanal, LayerRiver, LayerSuperRiver, LayerWadi, LayerCanal, -1};
    static const int road[] = {LayerRoad, LayerImprovedRoad, -1};
    static const int improvedRoad[] = {LayerImprovedRoad, LayerRoad, -1};
    static const int rail[] = {LayerRail, LayerBrokenRail, -1};
    static const int brokenRail[] = {LayerBrokenRail, LayerRail, -1};
    static const int escarpment[] = {LayerEscarpment, LayerMajorEscarpment, -1};
    static const int majorEscarpment[] = {LayerMajorEscarpment, LayerEscarpment, -1};
    static const int marsh[] = {LayerMarsh, LayerFloodedMarsh, -1};
    static const int floodedMarsh[] = {LayerFloodedMarsh, LayerMarsh, -1};
    switch (layer) {
    case LayerRiver: return river;
    case LayerSuperRiver: return superRiver;
    case LayerWadi: return wadi;
    case LayerCanal: return canal;
    case LayerSuezCanal: return suez;
    case LayerRoad: return road;
    case LayerImprovedRoad: return improvedRoad;
    case LayerRail: return rail;
    case LayerBrokenRail: return brokenRail;
    case LayerEscarpment: return escarpment;
    case LayerMajorEscarpment: return majorEscarpment;
    case LayerMarsh: return marsh;
    case LayerFloodedMarsh: return floodedMarsh;
    // No partners: FindLinkedLinearFeature then tests the layer by itself.
    default: return nullptr;
    }
}

uint8_t& ShoreByte(HexRecord& h, int waterLayer) {
    return waterLayer == LayerShallowWater ? h.ShallowShore : h.DeepShore;
}

bool CarriesFeature(int layer, int32_t x, int32_t y) {
    int found;
    return FindLinkedLinearFeature(layer, x, y, found);
}

// The shore shapes of both waters for a hex of the block that is out of play or holds no water.
void UpdateShores(int32_t x, int32_t y) {
    HexRecord& h = Hex(x, y);
    bool water = h.TerrainLayers[LayerShallowWater] || h.TerrainLayers[LayerDeepWater];
    // A playable water hex keeps the shore bytes it has; only dry or non-playable hexes are
    // recomputed here.
    if (water && !(h.HexFlags & HexNonPlayable)) return;
    for (int k : {int{LayerShallowWater}, int{LayerDeepWater}}) ShoreByte(h, k) = LinearFeatureLinkCode(x, y, k);
}

}  // namespace

// Walks the layer's partner list and stops at the first nonzero byte, so a hex with both road and
// improved road reports whichever was asked for. linkedLayer is left untouched when the result is
// false.
bool FindLinkedLinearFeature(int layer, int32_t x, int32_t y, int& linkedLayer) {
    if (!IsHexOnGrid(x, y) || !IsTerrainLayer(layer)) return false;
    const HexRecord& h = Hex(x, y);
    if (const int* order = LinkOrder(layer)) {
        for (; *order >= 0; ++order)
            if (h.TerrainLayers[*order]) {
                linkedLayer = *order;
                return true;
            }
        return false;
    }
    if (!h.TerrainLayers[layer]) return false;
    linkedLayer = layer;
    return true;
}

uint8_t LinearFeatureLinkCode(int32_t x, int32_t y, int layer) {
    const bool edge = IsEdgeLayer(layer);
    const bool water = IsWaterLayer(layer);
    // Edges lose bits and lines gain them. An escarpment whose only like neighbour lies north goes
    // from 63 to 62; a river with neighbours north and south goes from 64 to 64 + 1 + 8 = 73, and
    // then to 9 once the 64 is dropped below.
    int code = edge ? LayerAllSides : LayerWholeHex;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        // The feature runs on off the map edge; the sea does not.
        bool carries = IsHexOnMap(nx, ny) ? CarriesFeature(layer, nx, ny) : !water;
        if (!carries) continue;
        if (edge)
            code &= ~(1 << side);
        else
            code |= 1 << side;
    }
    if (code > LayerWholeHex) code &= ~LayerWholeHex;
    // An edge closed in on every side is still there, only without an edge: had an enclosed
    // escarpment become 0, the layer would vanish and the hexes reshaped after it in the same
    // pass would see a gap, so a painted region would come out differently by painting order.
    if (edge && code == 0) return LayerWholeHex;
    // No neighbour holds this water, so there is no shore to draw. It has to be told apart from
    // 0x40, which stands for water on all six sides.
    if (water && code == LayerAllSides) return 0;
    return static_cast<uint8_t>(code);
}

void UpdateHexJoints(int32_t x, int32_t y, int layer) {
    if (AppMode != ModeGame && !AutoContouring) return;
    if (IsWaterLayer(layer)) {
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (!IsHexOnMap(nx, ny)) continue;
            HexRecord& h = Hex(nx, ny);
            // A neighbour holding this same water has no shore of its own, so both bytes are
            // reset. One with deep water but not this layer is skipped, which can only happen when
            // the layer is shallow water.
            if (h.TerrainLayers[layer]) {
                h.ShallowShore = h.DeepShore = 0;
            } else if (!h.TerrainLayers[LayerDeepWater]) {
                ShoreByte(h, layer) = LinearFeatureLinkCode(nx, ny, layer);
            }
        }
        return;
    }
    // The block holds the hex, its six neighbours and two hexes that don't touch it. Each hex is
    // reshaped for the layer it really carries, so painting a road also rejoins an improved road
    // next to it. The visiting order doesn't matter, since only zero or nonzero is read from
    // neighbours.
    for (int32_t bx = x - 1; bx <= x + 1; ++bx)
        for (int32_t by = y - 1; by <= y + 1; ++by) {
            int linked;
            if (IsHexOnMap(bx, by) && FindLinkedLinearFeature(layer, bx, by, linked))
                Hex(bx, by).TerrainLayers[linked] = LinearFeatureLinkCode(bx, by, linked);
        }
    for (int32_t bx = x - 1; bx <= x + 1; ++bx)
        for (int32_t by = y - 1; by <= y + 1; ++by)
            if (IsHexOnMap(bx, by)) UpdateShores(bx, by);
}

namespace {

// The side (0..5) of (x, y) that faces the adjacent hex (tx, ty); -1 when not adjacent.
int SideToward(int32_t x, int32_t y, int32_t tx, int32_t ty) {
    for (int k = 0; k < HexSideCount; ++k) {
        int32_t nx = 0, ny = 0;
        HexNeighbour(x, y, k, nx, ny);
        if (nx == tx && ny == ty) return k;
    }
    return -1;
}

void CellOfCode(int code, int32_t x, int32_t y, int32_t& column, int32_t& row) {
    // Fully surrounded hexes vary by position over a 4 x 4 pattern, filling columns 8 and 9: x =
    // 5, y = 6 gives v = 1 + 2 * 4 = 9, hence column 9, row 1.
    if (code == 63) {
        const int v = (x % 4) + (y % 4) * 4;
        column = 8 + v / 8;
        row = v % 8;
        return;
    }
    // Codes count from 1 down columns of eight: 9 lands in column 1, row 0, and 64, a mark with no
    // marked neighbour, in column 7, row 7.
    column = (code - 1) / 8;
    row = (code - 1) % 8;
}

bool HasWeatherMark(int32_t mask, int32_t x, int32_t y) {
    // Off the map counts as unmarked, so a marked area closes at the map edge, whereas linear
    // features run on past it.
    if (!IsHexOnMap(x, y)) return false;
    const HexRecord& h = Hex(x, y);
    return mask < 9 ? (h.GroundBits & 0x08) != 0 : (h.HexFlags & mask) != 0;
}

}  // namespace

void NeighbourShapeCell(int32_t mask, int32_t x, int32_t y, int32_t& column, int32_t& row) {
    int code = 64;
    for (int k = 0; k < HexSideCount; ++k) {
        int32_t nx = 0, ny = 0;
        HexNeighbour(x, y, k, nx, ny);
        if (HasWeatherMark(mask, nx, ny)) code |= 1 << k;
    }
    if (code != 64) code &= ~64;
    CellOfCode(code, x, y, column, row);
}

bool PathStepShape(int32_t n, int32_t& column, int32_t& row) {
    // Entry n + 1 is read below, so the list needs a readable entry at index PathStepScanLimit as
    // well.
    if (n < 0 || n >= PathStepScanLimit) return false;
    const PathStep& step = PathStepList[n];
    if (!IsHexOnMap(step.x, step.y)) return false;
    int bits = 0;
    int previousSide = -1;
    if (n > 0) {
        previousSide = SideToward(step.x, step.y, PathStepList[n - 1].x, PathStepList[n - 1].y);
        if (previousSide >= 0) bits |= 1 << previousSide;
    }
    // A route ends either at the end mark or before a step costed 254 or more.
    const bool goesOn = PathStepList[n + 1].x != NoHex && PathStepList[n + 1].cost < 254;
    if (goesOn) {
        const int nextSide = SideToward(step.x, step.y, PathStepList[n + 1].x, PathStepList[n + 1].y);
        if (nextSide >= 0) bits |= 1 << nextSide;
    }
    if (!goesOn) {
        // The arrow head points the way the route came in: the side opposite the previous step.
        column = 3;
        // Coming from the south (side 3) gives (3 + 3) % 6 = 0, an arrow pointing north.
        row = previousSide < 0 ? 6 : (previousSide + 3) % 6;
        return true;
    }
    // Neither listed step is adjacent. Going on would make row -1.
    if (bits == 0) return false;
    // At most two bits are set, so of these codes only 32 reaches column 3, at row 7, clear of the
    // arrow heads in rows 0 to 6.
    column = (bits - 1) / 8;
    row = (bits - 1) % 8;
    return true;
}
