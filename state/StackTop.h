// The unit that stands for a hex: the top of the stack that holds a unit, which the stack
// commands, the unit display box and the move's clean-up start from.
#pragma once
#include <cstdint>
#include <optional>

// The top unit of the stack that holds the unit, found by walking up its predecessors. An invalid
// number, a unit off the map or one without items answers itself. A stack whose chain does not
// lead to its hex's top within 9 steps is broken: no answer (the caller ends the program). In the
// playback viewer (program mode 5) the hexes' tops are the record's, not the game's: a unit whose
// chain misses its hex's top there answers itself.
std::optional<uint32_t> StackTopOfUnit(uint32_t unit);
