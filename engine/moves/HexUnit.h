// The unit that stands for a hex, as the stack commands, the unit display box and the move's
// clean-up ask for it: a broken stack found on the way ends the program.
#pragma once
#include <cstdint>

// The top unit of the stack that holds the unit (the unit itself when it is invalid, off the map
// or without items). A broken stack is fatal: the player is told ("Parent Unit Error"), the game
// is saved as "pu_debug" for the bug report and the program ends.
uint32_t ResolveHexUnit(uint32_t unit);
