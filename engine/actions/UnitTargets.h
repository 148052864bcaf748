// Whether a unit's pending order aims at a hex: the map's hover hints name the units moving to
// or attacking the hex under the mouse.
#pragma once
#include <cstdint>

// The unit may still carry out its assault on (x, y), its GOINGTOX, GOINGTOY.
bool IsUnitMovingToHex(uint32_t unit, int32_t x, int32_t y);
// The unit's assault on (x, y) can no longer be carried out (a blocked attack order).
bool IsUnitAttackingHex(uint32_t unit, int32_t x, int32_t y);
