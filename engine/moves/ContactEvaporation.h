// Units destroyed outright by contact during a move: a landing or heli-lifted unit that loses its
// fight for a held hex leaves the map with the "evaporates" line and the disaster notice; a stack
// that has just been overrun retreats, routs or evaporates unit by unit.
#pragma once
#include <cstdint>

// The unit's "evaporates" line in the timed log.
void WriteEvaporationLine(uint32_t unit);
// The unit that fought for (x, y) from (fromX, fromY) is eliminated and taken off the map.
void EvaporateAfterContact(uint32_t unit, int32_t x, int32_t y, int32_t fromX, int32_t fromY);
// After a won overrun of the stack at (x, y): the stack keeps order or breaks, each unit retreats,
// routs or (already routed) evaporates, and the retreat moves them out. 1 when (x, y) is empty.
uint8_t EvaporateUnit(int32_t x, int32_t y, int32_t mode);
