// Unit stacks and hex ownership: the height of a hex's stack, taking a unit off the map, the
// top unit of a hex, whether a force stands next to a hex, the owner of a hex, and the step to
// the next unit of a force.
#pragma once
#include <cstdint>

// Units followed from the top (at most 9), stopping before the first without equipment; 0 off
// the map or for an empty top. Filter 0 / 1: the top must be of that force; 3: any; else 0.
int StackHeight(int32_t x, int32_t y, int filter);
// Unlinks a unit standing on the map from its stack: GOINGTOX/Y take its position, X becomes 999
// (Y is kept) and NextInStack 4000. Nothing for a unit that is not on a hex of the map.
void RemoveUnitFromMap(uint32_t unit);
// The top unit of a hex on the map; 4000 for an empty hex or one off the map.
uint32_t HexOccupant(int32_t x, int32_t y);
// Some hex next to (x, y), on the map, has a top unit of the force.
bool IsSideUnitAdjacent(int32_t x, int32_t y, int force);
// The owning force of a hex (GroundBits bit 0); 0 off the map.
int HexOwner(int32_t x, int32_t y);
// The next (direction 1) or previous unit with equipment (and on the map when asked) of the force
// of CurrentUnit, or of CurrentForce when no unit is current, wrapping round the force; 4000 when
// there is none.
uint32_t StepUnitOfForce(uint32_t unit, int direction, bool onMap);
