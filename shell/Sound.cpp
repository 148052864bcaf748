/*
 * Builds the program's one mixer and player on first use; the mixer is completed first, so at exit
 * it is destroyed after the player that refers to it.
 */
#include "shell/Sound.h"

#include "gfx/WorkArea.h"
#include "shell/SdlSoundMixer.h"
#include "shell/SoundPlayer.h"

namespace {

CSdlSoundMixer& Mixer() {
    static CSdlSoundMixer mixer;
    return mixer;
}

}  // namespace

CSoundPlayer& ProgramSound() {
    static CSoundPlayer player(Mixer());
    return player;
}

void OpenAudioDevice() {
    ProgramSound().OpenAudioDevice(gfx::screen::LargeSetup != 0, gfx::screen::SoundVoiceCount);
}

void MusicTimerProc(uintptr_t id) { ProgramSound().MusicTimerProc(id); }

void CloseSound() { ProgramSound().CloseSound(); }
