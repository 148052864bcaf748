// Storage of the event table.
#include "state/EventTable.h"

EventRecord EventTable[EventCount];

// A cleared record has trigger and effect 0, so it counts as unused; both must be set.
bool IsEventDefined(uint32_t event) {
    if (event >= static_cast<uint32_t>(EventCount)) return false;
    const EventRecord& e = EventTable[event];
    return e.TRIGGER > 0 && e.TRIGGER < 16 && e.EFFECT > 0 && e.EFFECT < 70;
}
