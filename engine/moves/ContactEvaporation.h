// Units destroyed outright by contact during a move: a landing or heli-lifted unit that loses its
// fight for a held hex leaves the map with the "evaporates" line and the disaster notice.
#pragma once
#include <cstdint>

// The unit that fought for (x, y) from (fromX, fromY) is eliminated and taken off the map.
void EvaporateAfterContact(uint32_t unit, int32_t x, int32_t y, int32_t fromX, int32_t fromY);
