// What an air landing costs a unit: items lost on rough ground or in rain, and readiness.
#pragma once
#include <cstdint>

// Each item of the unit (never the last of a slot) is lost with the landing's loss percent, and its
// readiness drops by that percent (twice it for units that are not gliders), never below 33.
void LandingLosses(int32_t x, int32_t y, uint32_t unit);
// The landing's loss percent at (x, y) for a glider or another unit.
int32_t LandingLossPercent(int32_t x, int32_t y, bool glider);
