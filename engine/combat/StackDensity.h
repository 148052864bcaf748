// How crowded a hex is: the share of a stack's items that are passive (not active defenders) and
// the stacking density that makes fire more or less deadly.
#pragma once
#include <cstdint>

// Percent of the items of the ground stack at (x, y) (at most 9 units) that are not active
// defenders (flag word 1 bit 2 clear); 0 for an empty hex or a top unit that is not a ground unit.
int32_t StackPassiveDefenderPercent(int32_t x, int32_t y);
// Stacking density of (x, y) in percent of what the hex's area holds, counting the active
// defenders of its units (air and naval types left out) and of the extra unit (4000 none); with
// carrierFlag the troops riding armoured transports are partly taken off. At least floor; capped
// at 100 when fewer than two units count. 100 when the extra unit is on the map with items but
// is not a ground unit.
int32_t HexDensityPercent(int32_t x, int32_t y, uint32_t extra, int32_t floor, int32_t carrierFlag);
