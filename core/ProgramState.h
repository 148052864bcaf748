// Globals that every part of the program reads: the program mode and the shared message buffer.
#pragma once
#include <cstdint>

// 0 game, 1 scenario editor, 2 force editor, 3 deployment editor, 4 entry screen, 5 playback.
extern int32_t AppMode;
// Where message and log texts are composed before they are shown or written.
constexpr int TextBufferBytes = 1024;
extern char TextBuffer[TextBufferBytes];
