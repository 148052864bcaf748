// The sound player's mixer on SDL2_mixer (platform/sdl/Audio) and the window's own timer and queue.
#pragma once
#include <map>

#include "platform/sdl/Audio.h"
#include "shell/SoundPlayer.h"

class CSdlSoundMixer : public CSoundMixer {
public:
    ~CSdlSoundMixer() override;
    bool OpenDevice(int32_t channels) override;
    bool DeviceOpen() override;
    void CloseDevice() override;
    MixerSound OpenEffect(const std::string& path) override;
    void ReleaseEffect(MixerSound sound) override;
    void PlayEffect(MixerSound sound, int32_t channel) override;
    bool ChannelPlaying(int32_t channel) override;
    void StopChannel(int32_t channel) override;
    MixerSound OpenStream(const std::string& path) override;
    void ReleaseStream(MixerSound stream) override;
    void PlayStream(MixerSound stream) override;
    bool StreamPlaying(MixerSound stream) override;
    void StopStream(MixerSound stream) override;
    void SetTimer(uintptr_t id, uint32_t milliseconds) override;
    void KillTimer(uintptr_t id) override;
    void PostMessage(uint32_t message) override;

private:
    MixerSound next_ = 0;
    std::map<MixerSound, platform::SampleHandle> effects_;
    std::map<MixerSound, platform::MusicHandle> streams_;
    MixerSound playingStream_ = 0;  // the stream the mixer's one music channel was given last
};
