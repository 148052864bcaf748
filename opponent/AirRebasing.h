// Air unit re-basing for the computer: forward to a base from which the unit finds targets, back
// from a base that is no longer safe.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// For CurrentUnit: its base after the moves (value 0 when it moved, 1 when it stayed).
POHex RebaseAirUnitForMissions();
// Targets the unit would find from a base at (x, y); 0 when it may not or should not base there.
int32_t AirBaseTargetCount(uint32_t unit, int32_t x, int32_t y);
// Moves CurrentUnit to the best base within its movement left, ring by ring.
void RebaseForward();
