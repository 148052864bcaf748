// The literal hex entry cost of the rules, for checking the game's entry cost against.
#pragma once
#include <cstdint>

int32_t ReferenceHexEntryCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, int32_t moving,
                              int32_t classOverride, int32_t reconnaissance, int32_t strict);
