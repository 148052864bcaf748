// What a step costs a unit: the movement points it pays, the wear a land unit takes for the share
// of its allowance it spent, the carry-over of points when its movement class changes mid-move, and
// the two notices that tell a human player what befell one of its moving units.
#pragma once
#include <cstdint>

#include "state/UnitTable.h"

// Pays cost out of available (in the game only) and answers the points left; withAttrition wears a
// land unit (classes 1..4) for what it paid. Outside the game nothing changes: available - cost.
int32_t ChargeMovementPoints(uint32_t unit, int movementClass, int32_t cost, int32_t available,
                             bool withAttrition);
// Readiness, supply and a few items lost for spending spent points; no-op for other classes.
void MovementAttrition(uint32_t unit, int32_t spent, int movementClass);
// After a change of movement class: STATUS 9 and MovementLeft keeps percent of its former share.
void RescaleMovementPoints(uint32_t unit, int32_t percent);
// "AIR STRIKE!" and "DISASTER!" for a human-played unit (or outside the game).
void AirStrikeNotice(uint32_t unit);
void DisasterNotice(uint32_t unit);
