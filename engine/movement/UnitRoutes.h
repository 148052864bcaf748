// The two questions every caller asks of movement: the route a unit would take to a hex, and
// whether it can get there this turn. Both leave the route in PathStepList (entry 0 the start).
#pragma once
#include <cstdint>

// The unit's route from start to target. A human-played unit is refused a target farther than its
// movement left (a computer-played one 212 hexes); rail units need a rail target; aircraft and
// air-carried units fly the straight line to a hex where they may be; the rest ask the path
// finder of the current route purpose (or the older flood fill with "oldpathfinding"). True when
// the route reaches the target.
bool FindUnitRoute(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint8_t moving);
// Whether the unit can enter (x, y) with the movement it has left; answerIfThere when it stands
// there already.
bool CanUnitReachHex(uint32_t unit, int32_t x, int32_t y, uint8_t answerIfThere);
// The older route search: direct greedy routes, then routes through road, rail and crossing
// points, the cheapest kept and tidied.
bool FloodFillRoute(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint32_t unit, uint8_t moving);
