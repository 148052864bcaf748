// Whether a unit may do something now: assault an adjacent enemy hex, carry on with its standing
// assault, strike a hex at range, fly a mission. The map asks before it offers an order, the
// reports before they show one, the computer opponent before it plans one. The ranged and
// adjacent tests write the order's one-step route into PathStepList when they answer true.
#pragma once
#include <cstdint>

// The unit's formation is active this turn (activation state 1); false for a unit that no
// formation of its force lists.
bool IsUnitFormationActive(uint32_t unit);

// May the unit assault the adjacent hex (x, y) now: a seen enemy-held hex it could enter, with
// movement left for it (a unit that has not acted may always try).
bool CanUnitMoveTo(uint32_t unit, int32_t x, int32_t y, uint8_t writeRoute);
// May a unit in an assault status still assault its GOINGTOX, GOINGTOY.
bool CanUnitMoveToTarget(uint32_t unit);
// A unit in an assault status that can no longer assault its target.
bool IsAssaultBlocked(uint32_t unit);
// May the unit strike the intact bridge at (x, y) in the other force's ground.
bool CanUnitBombardTransportHex(uint32_t unit, int32_t x, int32_t y);
// May the unit bombard the air base at (x, y).
bool CanUnitBombardHex(uint32_t unit, int32_t x, int32_t y);
// May the unit fire counter-battery at the headquarters or guns at (x, y).
bool CanUnitCounterBombardHex(uint32_t unit, int32_t x, int32_t y);
// May the unit attack (x, y) at range.
bool CanUnitAttackHex(uint32_t unit, int32_t x, int32_t y);
// Whether an air unit can fly any air mission.
bool CanFlyAnyMission(uint32_t unit);
