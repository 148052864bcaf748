// Whether a unit is committed to an assault: the statuses of an attack order.
#pragma once
#include <cstdint>

// On a hex of the map, with items, and in STATUS 10 "Attack", 11 "L Attack", 25 "Nuke", 27 or 28.
bool IsUnitAssaulting(uint32_t unit);
