// The strength of a whole force as the general orders compare it (the game's own total for the
// turn processing is SideUnitStrength).
#pragma once
#include <cstdint>

// The plain anti-personnel strength of the force's units with equipment on the map, summed as
// a floating total, divided by 200 and truncated.
int32_t SideStrengthForOrders(int force);
