/*
 * Starts the program on the entry screen, with the game as previous mode.
 */
#include "core/ProgramState.h"

int32_t AppMode = ModeEntryScreen;
int32_t PreviousAppMode = ModeGame;
