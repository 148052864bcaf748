// Place name table and lookup.
#include "state/PlaceNames.h"

// Stores the place names and finds one by hex, passing over records whose name is empty.
PlaceName PlaceNameTable[PlaceNameCount];

int FindPlaceName(int32_t x, int32_t y) {
    for (int i = 0; i < PlaceNameCount; ++i) {
        const PlaceName& p = PlaceNameTable[i];
        if (p.x == x && p.y == y && p.name[0]) return i;
    }
    return PlaceNameCount;
}
