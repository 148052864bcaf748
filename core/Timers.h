// Ten millisecond stopwatches.
#pragma once
#include <cstdint>

extern uint32_t TickTimers[10];

// Starts slot 0..9 (a slot below 0 uses slot 0; one above 9 is ignored).
void StartTimer(int slot);
// Whether ms have passed since StartTimer; a slot outside 0..9 counts as elapsed.
bool TimerElapsed(int slot, uint32_t ms);
