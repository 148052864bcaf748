// Per-turn formation rules and the rolls and percentages they share with combat. For now only
// the loss tolerance that the strength calculator reads.
#pragma once
#include <cstdint>

// 25, 50, 75 or 100 by the unit's loss emphasis in the game; 50 under the standard rules, outside
// the game and for an invalid or empty unit.
int32_t LossTolerancePercent(uint32_t unit);
