/*
 * Serves monotonic milliseconds, sleeping and calendar seconds from the POSIX clock calls.
 */
#include "platform/posix/Clock.h"

#include <time.h>

namespace platform {

uint32_t TickCount() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    uint64_t ms = static_cast<uint64_t>(ts.tv_sec) * 1000u + static_cast<uint64_t>(ts.tv_nsec) / 1000000u;
    return static_cast<uint32_t>(ms);
}

void SleepMs(uint32_t ms) {
    timespec ts{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000L};
    // A signal leaves the unslept time in ts, so the next round sleeps the rest.
    while (nanosleep(&ts, &ts) != 0) {
    }
}

uint32_t SecondsNow() { return static_cast<uint32_t>(time(nullptr)); }

}  // namespace platform
