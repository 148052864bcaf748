// The unit orders that are neither movement nor combat: whether a unit may divide or recombine,
// repair rail or a bridge or destroy a bridge, the summed engineering, ferry and traffic-control
// capability of a stack, and the one-step route of a unit.
#pragma once
#include <cstdint>

#include "state/UnitStrength.h"

struct HexCoord {
    int32_t x = 999;  // 999 = no hex
    int32_t y = 999;
};

bool CanDivideUnit(uint32_t unit);
bool CanRecombineUnit(uint32_t unit);
bool CanDivideOrRecombineUnit(uint32_t unit);
// For the current unit when it is a sub-unit: the hex where all 2 or 3 sub-units of its parent
// stand; x = 999 when they are fewer, more, apart, or one is off the map.
HexCoord FindRecombineHex();
bool CanDestroyBridges(uint32_t unit);

// probe only tests; otherwise the attempt spends the unit's action and movement and answers
// whether it succeeded (one draw).
bool TryRepairRail(uint32_t unit, bool probe);
bool TryRepairBridge(uint32_t unit, bool probe);
bool RollEngineering(uint32_t unit);

// Sums over the first 9 units of a hex's stack.
int32_t StackFerryStrength(int32_t x, int32_t y, StrengthKind kind, int force);
int32_t StackEngineeringStrength(int32_t x, int32_t y);
int32_t StackTrafficControlStrength(int32_t x, int32_t y);

// PathStepList becomes the unit's hex, then (x, y) at cost 254 (not yet costed), then the end of
// the route (999, 999, 255). Nothing for a unit without items.
void SetSingleStepRoute(uint32_t unit, int32_t x, int32_t y);
