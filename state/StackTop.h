// The unit that stands for a hex: the top of the stack that holds a unit, which the stack
// commands, the unit display box and the move's clean-up start from.
#pragma once
#include <cstdint>

// The top unit of the stack that holds the unit, found by walking up its predecessors. An invalid
// number, a unit off the map or one without items answers itself. A stack whose chain does not
// lead to its hex's top within 9 steps is broken: the player is told ("Parent Unit Error"), the
// game is saved as "pu_debug" for the bug report and the program ends.
uint32_t ResolveHexUnit(uint32_t unit);
