// Long-range fire on a hex: the weight of fire that suppresses the hex's entrenchment while the
// defenders are bombarded, and the chance that fire destroys a bridge, smaller over a great river.
#pragma once
#include <cstdint>

// s = the integer part of sqrt(weight / (km per hex x 10000)) x 100, within 0..100: the hex's
// entrenchment becomes 100 - s for the fire that follows. Answers the old entrenchment so that
// the caller can put it back; 0 off the map (nothing changed).
int32_t SuppressEntrenchment(int32_t x, int32_t y, int32_t weight);
// value / 30 on a hex of the map with a major river or major canal that is in play, else
// value / 10; within 1..100.
int32_t RiverScaledPercent(int32_t x, int32_t y, int32_t value);
