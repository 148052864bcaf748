// Storage of the event table.
#include "state/EventTable.h"

EventRecord EventTable[EventCount];
