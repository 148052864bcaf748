// The location text that news, battle and help lines name a hex by.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// "x,y (name)" for a town hex (in play, urban, urban ruin or dense urban of either kind) that has
// a place name, "x,y" for every other hex of the map, empty off the map.
FixedText<64> FormatLocation(int32_t x, int32_t y);
