// The windowed program's sound: one player on SDL's mixer, used by the main window (start-up, the
// music poll's timer, shutdown) and by the window's shell services.
#pragma once
#include <cstdint>

class CSoundPlayer;

// The program's one player.
CSoundPlayer& ProgramSound();
// At start-up, once the window is up: the device in the large set-up unless "nosound" is given;
// otherwise music and effects are switched off.
void OpenAudioDevice();
// WM_TIMER of the main window: the music poll's (id 1) asks for the next track once the music
// has ended.
void MusicTimerProc(uintptr_t id);
// At shutdown, after the log line "Closing Sound".
void CloseSound();
