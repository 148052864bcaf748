/*
 * Plays sound effects on numbered channels and one music stream at a time through the platform's
 * audio calls. Opening a file gives a number that stands for the loaded sound in the later calls,
 * with 0 for a failed load; one counter numbers effects and streams alike. The music calls also
 * share a note of the stream last started.
 */
#include "shell/SdlSoundMixer.h"

#include "platform/sdl/Messages.h"

CSdlSoundMixer::~CSdlSoundMixer() { CloseDevice(); }

bool CSdlSoundMixer::OpenDevice(int32_t channels) {
    // The intro may have opened it already for the clips' sound.
    if (!platform::OpenAudio(channels)) return false;
    // Too few channels answers false but leaves the device open, for CloseDevice to close.
    return platform::SetChannelCount(channels) >= channels;
}

bool CSdlSoundMixer::DeviceOpen() { return platform::AudioOpen(); }

void CSdlSoundMixer::CloseDevice() {
    // Sounds are freed while the device is still open, then the maps are emptied so that a second
    // call frees nothing twice. The counter goes on, so old numbers find nothing after a
    // reopening.
    for (auto& [id, stream] : streams_) platform::FreeMusic(stream);
    streams_.clear();
    for (auto& [id, sample] : effects_) platform::FreeSample(sample);
    effects_.clear();
    playingStream_ = 0;
    platform::CloseAudio();
}

MixerSound CSdlSoundMixer::OpenEffect(const std::string& path) {
    platform::SampleHandle sample = platform::LoadSample(path);
    if (!sample) return 0;
    effects_[++next_] = sample;
    return next_;
}

void CSdlSoundMixer::ReleaseEffect(MixerSound sound) {
    auto it = effects_.find(sound);
    if (it == effects_.end()) return;
    platform::FreeSample(it->second);
    effects_.erase(it);
}

void CSdlSoundMixer::PlayEffect(MixerSound sound, int32_t channel) {
    auto it = effects_.find(sound);
    if (it != effects_.end()) platform::PlaySample(it->second, channel, 0);
}

bool CSdlSoundMixer::ChannelPlaying(int32_t channel) { return platform::IsChannelPlaying(channel); }

void CSdlSoundMixer::StopChannel(int32_t channel) { platform::StopChannel(channel); }

MixerSound CSdlSoundMixer::OpenStream(const std::string& path) {
    platform::MusicHandle music = platform::LoadMusic(path);
    if (!music) return 0;
    streams_[++next_] = music;
    return next_;
}

void CSdlSoundMixer::ReleaseStream(MixerSound stream) {
    auto it = streams_.find(stream);
    if (it == streams_.end()) return;
    // Forgotten before it is freed, so that StreamPlaying does not answer for a released stream.
    if (playingStream_ == stream) playingStream_ = 0;
    platform::FreeMusic(it->second);
    streams_.erase(it);
}

void CSdlSoundMixer::PlayStream(MixerSound stream) {
    auto it = streams_.find(stream);
    // The note changes only when the music really started.
    if (it != streams_.end() && platform::PlayMusic(it->second, 0)) playingStream_ = stream;
}

bool CSdlSoundMixer::StreamPlaying(MixerSound stream) {
    // The platform tells only whether music plays, not which; the note settles that. It stays set
    // when a stream runs out, so both tests are needed.
    return stream != 0 && playingStream_ == stream && platform::IsMusicPlaying();
}

void CSdlSoundMixer::StopStream(MixerSound stream) {
    // Stopping a stream that is not the current one must not silence the one that is.
    if (stream == 0 || playingStream_ != stream) return;
    platform::StopMusic();
    playingStream_ = 0;
}

void CSdlSoundMixer::SetTimer(uintptr_t id, uint32_t milliseconds) { platform::SetTimer(id, milliseconds); }

void CSdlSoundMixer::KillTimer(uintptr_t id) { platform::KillTimer(id); }

void CSdlSoundMixer::PostMessage(uint32_t message) { platform::PostMessage(message, 0, 0); }
