// A move order carried out: the current unit (and in a group move the rest of its stack, as a
// convoy one step behind each other) walks the route in PathStepList hex by hex.
#pragma once
#include <cstdint>

struct DrawnRouteRecord;

// Moves CurrentUnit along PathStepList toward (x, y); route is the drawn-route record, whose sound
// flag every step shares.
void MoveUnitOnRoute(DrawnRouteRecord& route, int32_t x, int32_t y);
