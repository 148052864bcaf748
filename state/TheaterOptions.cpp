// Theater option table and its reset.
#include "state/TheaterOptions.h"

#include <cstring>

// Walks both forces' records in the shared table, zeroing the whole name buffer of each and not
// just its first byte.
TheaterOptionRecord TheaterOptionTable[2][TheaterOptionsPerForce];

void ClearTheaterOptions() {
    for (auto& force : TheaterOptionTable)
        for (TheaterOptionRecord& r : force) {
            std::memset(r.name, 0, sizeof r.name);
            r.event = 999;
            r.enabled = 0;
        }
}
