// Globals that every part of the program reads: the program mode.
#pragma once
#include <cstdint>

// 0 game, 1 scenario editor, 2 force editor, 3 deployment editor, 4 entry screen, 5 playback.
extern int32_t AppMode;
