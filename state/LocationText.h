// The location text that news, battle and help lines name a hex by.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// "x,y (name)" for a town hex (in play, urban, urban ruin or dense urban of either kind) that has
// a place name, "x,y" for every other hex of the map, empty off the map.
FixedText<64> FormatLocation(int32_t x, int32_t y);

// What a hint says of a hex, cut to a help line: "Off map" off the map, else a comma-separated
// list of its terrain (in the game the water first, then the towns from their ruins down, the
// fields and the rest; in the editors every layer), exclusion zones, water lines (frozen when
// the weather has frozen them; refugees on a road), its marks, its objective value, re-entry,
// entrenchment and extra distance, and in the game with fog of war how much the viewer knows.
FixedText<132> DescribeHex(int32_t x, int32_t y);
