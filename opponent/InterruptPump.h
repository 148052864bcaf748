// The interrupt pump: between the long steps of a computer move the window runs its messages
// (one call of the message queue seam), a click opens the computer player selection, the
// window's end stops the run, and commands that would start, open or end something, which the
// window sets aside, are posted again after the move.
#pragma once
#include <cstdint>

// Milliseconds between two looks at the queue.
constexpr uint32_t POPumpInterval = 15;

// True when the computer opponent must stop (its assaults are then cleared, once).
bool POMessagePump();
// Posts the messages set aside during the run back to the queue, oldest first.
void RepostDeferredMessages();
// Forgets when the queue was last looked at, so the next pump looks at once.
void ResetPumpClock();
