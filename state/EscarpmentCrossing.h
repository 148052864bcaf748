// Escarpments between two neighbouring hexes: the escarpment layers carry the hexside bits of the
// edges they run along (1 north, 2 north-east, 4 south-east, 8 south, 16 south-west, 32
// north-west), so whether one lies between two hexes is read from the side bit of either hex
// that faces the other. Movement prices the climb; combat multiplies fire across it.
#pragma once
#include <cstdint>

// The side bit of hex (bx, by) across which the adjacent hex (ax, ay) lies; 0 when the two are not
// neighbours.
uint8_t HexSideBit(int32_t bx, int32_t by, int32_t ax, int32_t ay);
// For layer 19 or 20: A's layer holds the opposite of the side s of B that faces A, or B's layer
// holds s. Between neighbours s is HexSideBit(B, A); for hexes further apart (ranged fire) the same
// rule by the column difference and the rows gives the facing side, and columns two or more apart
// have none (false). Any other layer gives true.
bool IsEscarpmentLayerBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by, int layer);
// A or B is playable with a major escarpment (layer 20) and that layer lies between them.
bool IsMajorEscarpmentBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by);
// A or B is playable with an escarpment (layer 19) and that layer lies between them.
bool IsEscarpmentBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by);
bool IsAnyEscarpmentBetween(int32_t ax, int32_t ay, int32_t bx, int32_t by);
