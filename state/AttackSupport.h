// Whether a unit may fire in support of an attack on a hex: the rule that the combat planning
// screen lists supporting units by and that the battles' support strengths use.
#pragma once
#include <cstdint>

// A unit on the map with items that is a bombardment unit, a headquarters, coastal artillery able
// to fire at the hex or a naval unit; not (unless naval) moving, retreated, routed or embarked
// (STATUS 8, 9, 12, 13, 17, 21, 23); of a formation active this turn; and in fire range of the hex.
bool CanSupportAttackOnHex(uint32_t unit, int32_t x, int32_t y);
