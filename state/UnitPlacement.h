// Putting units on hexes and taking them off the way every mover does it: the unit becomes the top
// of its new stack and the enemy stacks next to it are marked as in contact; a unit taken off the
// map outside the game goes back to "not deployed"; and a unit whose air lift failed is put back
// on the hex where it boarded (the map's highlight following it is the engine's).
#pragma once
#include <cstdint>

#include "state/UnitMarkedHexes.h"

// A unit with items standing on the map is taken off its hex; outside the game its STATUS becomes
// 1. (In the deployment editor with select set the unit is also made current: that is the map
// view's SelectUnit, which the editor adds with it.)
void UndeployUnit(uint32_t unit, int select);
// Takes the unit off its present hex and makes it the top of (x, y), then marks the enemy stacks
// next to (x, y). Refused (false, nothing changed) for an invalid unit, a hex off the map, or a hex
// that already holds 9 units other than this one.
bool PutUnitOnHex(int32_t x, int32_t y, uint32_t unit);
// CHARACTERISTICS bit 23 on every unit with items of each neighbouring stack of the force that
// lies in neither exclusion zone.
void MarkAdjacentEnemies(int32_t x, int32_t y, int force);
// Puts the unit back on hex (PutUnitOnHex) when that hex is on the map and the unit is valid:
// true then, whether or not the hex took it; false and nothing done otherwise.
bool PlaceUnitBackOnHex(uint32_t unit, UnitMarkedHex hex);
