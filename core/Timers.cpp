/*
 * Measures elapsed time by storing the tick count in a shared slot and later comparing the
 * difference with a limit.
 */
#include "core/Timers.h"

#include "platform/posix/Clock.h"

uint32_t TickTimers[10];

void StartTimer(int slot) {
    if (slot < 0) slot = 0;
    if (slot > 9) return;
    TickTimers[slot] = platform::TickCount();
}

bool TimerElapsed(int slot, uint32_t ms) {
    if (slot < 0 || slot > 9) return true;
    return platform::TickCount() - TickTimers[slot] >= ms;  // unsigned: survives a wrap
}
