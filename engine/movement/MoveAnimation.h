// The pieces of the map display that belong to movement: the counter sliding from the hex a unit
// left to the hex it entered (which also places the unit for good, shown or not), and the planned
// route drawn while the mouse hovers over a destination.
#pragma once
#include <cstdint>

// Slides the counter in five frames (skipped while delays are skipped or when not shown) and puts
// the unit on top of (x, y). Mode 2 (a follower) leaves the neighbours of (x, y) undrawn.
void AnimateMove(uint32_t unit, int32_t fromX, int32_t fromY, int32_t x, int32_t y, int mode, bool shown);
struct DrawnRouteRecord;

// Takes the drawn route off the map.
void EraseDrawnRoute(DrawnRouteRecord& route);
// Draws the steps of the planned route in PathStepList that the current unit's points reach (kind
// 0), or the single first step of an assault or bombardment route (other kinds).
void DrawRouteToCursor(int32_t targetX, int32_t targetY, int32_t unitX, int32_t unitY, int kind);
