// Whether one hex looks down on a neighbour: from a peak, or from the high side of an
// escarpment. Sighting and strikes from such a hex gain.
#pragma once
#include <cstdint>

// (x1, y1) looks down on its neighbour (x2, y2); both on the map.
bool HasLookdownBetween(int32_t x2, int32_t y2, int32_t x1, int32_t y1);
