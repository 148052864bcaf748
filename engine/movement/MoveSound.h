// The sound a move makes, chosen by movement class once per move.
#pragma once
#include <cstdint>

// The sound name for the class (the name is kept: classes without a sound of their own replay the
// last one, "troops_truck" before any move). Draws the dice for the classes with two sounds.
const char* PlayMoveSound(int movementClass);
// The first step of a move plays its sound and sets the move's flag; later steps play nothing.
void PlayMoveSoundOnce(uint32_t* soundFlag, int movementClass);
// Back to "troops_truck" (a new scenario).
void ResetMoveSound();
