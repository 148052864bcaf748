// How terrain joins its neighbours: a river flows on into the next river hex, a road meets the
// next road, a coast follows the water. A layer byte that is painted as 0x40 (present, no links)
// or 0x3F (all six sides) is turned into a shape code of hexside bits (1 north, 2 north-east,
// 4 south-east, 8 south, 16 south-west, 32 north-west) that the renderer picks its tile by and
// that movement reads for river and escarpment crossings.
#pragma once
#include <cstdint>

// 1 while the scenario editor recomputes the joints as the map is painted (the "Auto
// Contouring" menu choice); the game always recomputes them.
extern uint8_t AutoContouring;

// Whether hex (x, y) carries the layer or a layer that joins it (the water courses wadi, river,
// super river, canal and Suez canal; road and improved road; rail and broken rail; the two
// escarpments; the two marshes), and which one it carries: the layer itself first, then its
// partners in a fixed order. False off the grid and for a layer outside 1..34.
bool FindLinkedLinearFeature(int layer, int32_t x, int32_t y, int& linkedLayer);

// The shape code of the layer at (x, y) from its neighbours. Linear layers start from 0x40 and
// gain the side bit toward each neighbour that carries the feature (a neighbour off the map
// counts as carrying it), then lose 0x40 when a side was gained. Edge layers (the escarpments,
// fortified, shallow and deep water) start from 0x3F and lose the bit toward each neighbour that
// carries the feature; off-map neighbours carry water never and the other edges always. An edge
// with every side lost gives 0x40 (still present); water with no side lost (no such water
// around) gives 0.
uint8_t LinearFeatureLinkCode(int32_t x, int32_t y, int layer);

// Recomputes the shape codes around hex (x, y) after its layer changed: for shallow or deep
// water the shore bytes (35, 36) of its six neighbours, for every other terrain layer the linked
// layers of the 3 x 3 block around it, and then the shores of that block.
void UpdateHexJoints(int32_t x, int32_t y, int layer);

// The cell (column, row of the 10 x 8 sheet) of a weather mark shaped to its neighbours: the side
// bit toward every adjacent hex on the map that carries the mark (mask below 9: frozen ground,
// GroundBits bit 3; else the HexFlags bits of the mask), starting from 64 and dropping it when a
// side was set; 63 takes the hex's position variant.
void NeighbourShapeCell(int32_t mask, int32_t x, int32_t y, int32_t& column, int32_t& row);
// The cell of step n of PathStepList on the movement-arrow sheet: the sides toward the step
// before and, while the route goes on (step n + 1 costed below 254), the one after; a route's end
// lies in column 3, its row by the direction from the step before (north 0, north-east 1,
// south-east 2, south 3, south-west 4, north-west 5; 6 when that step is not adjacent). False for
// a step off the list or off the map.
bool PathStepShape(int32_t n, int32_t& column, int32_t& row);
