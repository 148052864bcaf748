// Boarding airmobile lift: one unit, or every unit of a stack that may.
#pragma once
#include <cstdint>

// Puts the unit on airmobile lift (STATUS 26): its range, the equipment it leaves behind, its lift
// bookings and its pickup hex.
void BoardAirmobileLift(uint32_t unit);
// Boards every ground unit of the unit's stack that may board airmobile lift.
void BoardStackOnHelicopters(uint32_t unit);
