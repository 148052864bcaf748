// The unit that stands for a hex, as the stack commands and the move's clean-up ask for it, and
// the window for a stack the unit box could not draw: a broken stack found on the way ends the
// program.
#pragma once
#include <cstdint>

// The top unit of the stack that holds the unit (the unit itself when it is invalid, off the map
// or without items). A broken stack is fatal: the player is told ("Parent Unit Error"), the game
// is saved as "pu_debug" for the bug report and the program ends; asked again while that box is
// up, it answers the unit itself. Never asked from inside a drawing of the screen (the unit box
// posts the report instead): the box's loop would draw again and open a box over the box.
uint32_t ResolveHexUnit(uint32_t unit);
