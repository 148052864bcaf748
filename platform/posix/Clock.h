// Time: a millisecond tick count (wraps like a 32-bit counter), sleeping, and calendar seconds.
#pragma once
#include <cstdint>

namespace platform {

uint32_t TickCount();
void SleepMs(uint32_t ms);
// Seconds since 1970, the seed source of the dice at start-up.
uint32_t SecondsNow();

}  // namespace platform
