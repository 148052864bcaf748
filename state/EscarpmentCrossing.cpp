// Escarpments between neighbouring hexes.
#include "state/EscarpmentCrossing.h"

#include "state/HexGeometry.h"
#include "state/MapGrid.h"

namespace {

uint8_t LayerAt(int32_t x, int32_t y, int layer) { return IsHexOnGrid(x, y) ? Hex(x, y).TerrainLayers[layer] : 0; }

bool PlayableWithLayer(int32_t x, int32_t y, int layer) {
    const HexRecord* h = PlayableHex(x, y);
    return h && h->TerrainLayers[layer] != 0;
}

// The side rule by the column difference and the rows alone; 0 for columns two or more apart.
uint8_t SideByColumns(int32_t bx, int32_t by, int32_t ax, int32_t ay) {
    const int64_t d = int64_t{bx} - ax;
    if (d < -1 || d > 1) return 0;
    // Odd columns sit half a hex higher: the same row is their lower diagonal neighbour.
    const bool lower = ((bx & 1) && by == ay) || (!(bx & 1) && by != ay);
    if (d == 0) return by > ay ? 1 : 8;
    if (d == -1) return lower ? 4 : 2;
    return lower ? 16 : 32;
}

}  // namespace

uint8_t HexSideBit(int32_t bx, int32_t by, int32_t ax, int32_t ay) {
    return AreHexesAdjacent(ax, ay, bx, by) ? SideByColumns(bx, by, ax, ay) : 0;
}

bool IsEscarpmentLayerBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by, int layer) {
    if (layer != LayerEscarpment && layer != LayerMajorEscarpment) return true;
    if (ax == bx && ay == by) return false;
    // Fire at range asks too: the side that faces the other hex by the columns and rows.
    const uint8_t s = SideByColumns(bx, by, ax, ay);
    if (!s) return false;
    return (LayerAt(ax, ay, layer) & OppositeHexSideBit(s)) || (LayerAt(bx, by, layer) & s);
}

bool IsMajorEscarpmentBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return (PlayableWithLayer(ax, ay, LayerMajorEscarpment) || PlayableWithLayer(bx, by, LayerMajorEscarpment)) &&
           IsEscarpmentLayerBetween(ax, ay, bx, by, LayerMajorEscarpment);
}

bool IsEscarpmentBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return (PlayableWithLayer(ax, ay, LayerEscarpment) || PlayableWithLayer(bx, by, LayerEscarpment)) &&
           IsEscarpmentLayerBetween(ax, ay, bx, by, LayerEscarpment);
}

bool IsAnyEscarpmentBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    return IsMajorEscarpmentBetween(ax, ay, bx, by) || IsEscarpmentBetween(ax, ay, bx, by);
}
