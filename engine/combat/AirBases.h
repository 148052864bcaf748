// Air bases: the range factor of air units on this map and turn, and the move of an air unit back
// to a base within its range when it has to leave its hex.
#pragma once
#include <cstdint>

// The factor by the standard move in hexes (8.0 at 1 hex down to 0.22 above 200) times the
// force's movement percent / 100 times (readiness + supply + 200) / 400.
double AirRangeFactor(uint32_t unit);
// Moves an on-map air unit with items to the nearest own airfield it may be based at within its
// allowance (ring by ring, each ring's square scanned column by column); the enemy sees around the
// new hex. Modes 2 and 3 redraw the whole map view. Nothing when no base is in reach.
void RebaseAirUnit(uint32_t unit, int mode);
// RebaseAirUnit(unit, 1) for every air unit of the stack at (x, y).
void RebaseAirUnitsAtHex(int32_t x, int32_t y);
