// Whether a force can get across the water line of a hex: a bridge, ice, or enough ferries of its
// own on the hex. The supply spread and the land path finder ask it.
#pragma once
#include <cstdint>

// False off the map or on a hex not in play. Mode 6 (the land path finder's) passes any hex where
// ground units may be and any frozen river. An intact bridge passes; a hex without a river or
// canal does not. Otherwise only the force's own hex passes, when its ferries there are more than
// the mode asks (66 for mode 3, 33 for mode 4, else 0): major ferries on a major river or canal,
// minor ferries on a river or canal.
bool HexPassableInMode(int32_t x, int32_t y, int mode, int force);
