// The pieces of the map display that belong to movement: the placing of a unit on the hex it
// entered, with its counter slid there by the map view when the move is shown, and the planned
// route drawn while the mouse hovers over a destination.
#pragma once
#include <cstdint>

// Puts the unit on top of (x, y), as PutUnitOnHex does, whether it is shown or not. A shown move
// has the map view slide its counter there first (not while delays are skipped) and redraws the
// two hexes and the neighbours of (x, y), except for a follower (mode 2).
void AnimateMove(uint32_t unit, int32_t fromX, int32_t fromY, int32_t x, int32_t y, int mode, bool shown);
struct DrawnRouteRecord;

// Takes the drawn route off the map.
void EraseDrawnRoute(DrawnRouteRecord& route);
// Draws the steps of the planned route in PathStepList that the current unit's points reach (kind
// 0), or the single first step of an assault or bombardment route (other kinds).
void DrawRouteToCursor(int32_t targetX, int32_t targetY, int32_t unitX, int32_t unitY, int kind);
