// The older route builder: from the unit's hex it keeps taking the best neighbour that does not
// lead away from the target, in one of five scan orders. The route goes into PathStepList (entry 0
// the start; 254 a step not yet costed, 255 blocked) and is tidied (RouteTidying.h).
#pragma once
#include <cstdint>

// Scan orders of the 3 x 3 square around the current hex: 0 starts on the target's side (chosen
// once from the origin), 1..4 fixed orders of columns and rows.
// Builds the route from start toward target and answers whether it reached the target. Steps are
// priced with the hex entry cost (strict) as the unit's own movement class, or as classOverride
// when that is nonzero (the flood fill's rail legs). The route word weighs occupied hexes (0),
// looks ahead along roads (2) or keeps away from the enemy (3, and every routed unit).
bool GreedyRoute(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint32_t unit, int32_t routeWord,
                 uint8_t moving, int32_t mode, int32_t classOverride = 0);
// A land unit's route in the scan orders 1..4, keeping the cheapest (a mode that missed the
// target counts 10,000 more; the lower mode wins ties); any other unit's in order 0. Answers the
// kept mode's success; PathStepList holds its route.
bool ChooseRouteMode(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                     int32_t routeWord, uint8_t moving, int32_t classOverride = 0);
// The cheapest doubled step cost from (x, y) into one of its first two neighbours nearer the
// target than distance (a road step 1 less for a land unit); 99 when there is none.
int32_t StepLookAhead(int32_t x, int32_t y, int32_t targetX, int32_t targetY, uint32_t unit, int32_t distance,
                      bool land, int32_t cls, int32_t reconnaissance, uint8_t moving);
