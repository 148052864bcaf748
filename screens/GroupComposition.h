// The GROUP COMPOSITION screen: the stack on one hex in a small panel, its units named on the
// help line and shown in the unit box as the mouse passes, an own unit made current by a left
// click and given orders by a right click.
#pragma once
#include <cstdint>

void RunGroupCompositionScreen(int32_t x, int32_t y);
