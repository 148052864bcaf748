// How closed in a hex is: its neighbours that are off the map, held by a force, or (for a ground
// unit) impassable. The flank test of combat and the computer opponent's front-line tests ask it.
#pragma once
#include <cstdint>

// Neighbours of (x, y) that are off the map, whose top unit belongs to force (callers pass the
// enemy of the unit they ask for), or, while the current unit is a defined ground unit, that
// ground units may not enter.
int CountAdjacentEnemyHexes(int32_t x, int32_t y, int force);
