// SDL2_mixer behind the few calls the sound code needs. Handles wrap the mixer's own objects.
#include "platform/sdl/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace platform {

struct SoundSample {
    Mix_Chunk* chunk = nullptr;
};
struct MusicTrack {
    Mix_Music* music = nullptr;
};

namespace {

constexpr int Rate = 44100;

struct Tone {
    // The chunk plays straight from this buffer, so it must neither be resized nor freed while the
    // chunk exists.
    std::vector<int16_t> samples;  // interleaved stereo
    Mix_Chunk* chunk = nullptr;
};

struct AudioState {
    bool open = false;
    // True when OpenAudio started SDL's audio subsystem itself; only then is it shut down again
    // here.
    bool initialisedHere = false;
    // Finished tones by frequency and milliseconds, kept until CloseAudio so that a repeated beep
    // is not computed again.
    std::map<std::pair<uint32_t, uint32_t>, Tone> tones;
};

AudioState& A() {
    static AudioState state;
    return state;
}

// A sine tone with 5 ms ramps at both ends, so it starts and stops without a click.
Mix_Chunk* ToneChunk(uint32_t frequency, uint32_t milliseconds) {
    AudioState& a = A();
    auto key = std::make_pair(frequency, milliseconds);
    auto it = a.tones.find(key);
    if (it != a.tones.end()) return it->second.chunk;
    // Further new tones stay silent once 32 are stored; those already stored still play.
    if (a.tones.size() >= 32) return nullptr;  // a handful of tones is all the program uses
    Tone tone;
    // 60 ms gives 44100 * 60 / 1000 = 2646 frames, each of two samples. The cast comes first so
    // that the product is a size_t.
    size_t frames = static_cast<size_t>(Rate) * milliseconds / 1000;
    // 44100 / 200 = 220 frames are the 5 ms. Half the length is the limit, so the ramps of a very
    // short tone cannot overlap: 1 ms has 44 frames and ramps of 22.
    size_t ramp = std::min<size_t>(Rate / 200, frames / 2);
    tone.samples.resize(frames * 2);
    for (size_t i = 0; i < frames; ++i) {
        double envelope = 1.0;
        // Rises from 0 at the first frame and falls to 1 / ramp at the last. With a ramp of 0
        // neither branch is taken, so nothing divides by zero.
        if (i < ramp) envelope = static_cast<double>(i) / ramp;
        else if (frames - i <= ramp) envelope = static_cast<double>(frames - i) / ramp;
        double v = std::sin(2.0 * 3.141592653589793 * frequency * static_cast<double>(i) / Rate) * envelope * 9000.0;
        tone.samples[2 * i] = tone.samples[2 * i + 1] = static_cast<int16_t>(v);
    }
    // Mix_QuickLoad_RAW makes a chunk around the samples without copying them.
    tone.chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(tone.samples.data()),
                                   static_cast<Uint32>(tone.samples.size() * sizeof(int16_t)));
    if (!tone.chunk) return nullptr;
    Mix_Chunk* chunk = tone.chunk;
    // Moving the vector hands over its buffer, so the chunk still points at live samples; a copy
    // would leave it pointing at memory freed on return.
    a.tones.emplace(key, std::move(tone));
    return chunk;
}

}  // namespace

// When the device is already open the channel count is ignored; SetChannelCount changes it.
bool OpenAudio(int32_t channels) {
    AudioState& a = A();
    if (a.open) return true;
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            std::fprintf(stderr, "vardane3: no sound: %s\n", SDL_GetError());
            return false;
        }
        a.initialisedHere = true;
    }
    if (Mix_OpenAudio(Rate, AUDIO_S16SYS, 2, 1024) != 0) {
        std::fprintf(stderr, "vardane3: no sound device: %s\n", Mix_GetError());
        // Undoes the start above, so that a failed open leaves the state as it was and can be
        // tried again.
        if (a.initialisedHere) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        a.initialisedHere = false;
        return false;
    }
    Mix_AllocateChannels(std::max(1, channels));
    a.open = true;
    return true;
}

// Playback stops first, then the chunks go, then the sample buffers they point into, and the
// device last. The fresh state at the end lets OpenAudio start over.
void CloseAudio() {
    AudioState& a = A();
    if (!a.open) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [key, tone] : a.tones) Mix_FreeChunk(tone.chunk);
    a.tones.clear();
    Mix_CloseAudio();
    if (a.initialisedHere) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    a = AudioState();
}

bool AudioOpen() { return A().open; }

int32_t SetChannelCount(int32_t channels) {
    if (!A().open) return 0;
    // At least 1, because SDL_mixer takes a negative number as a mere question about the count and
    // 0 as freeing every channel.
    return Mix_AllocateChannels(std::max(1, channels));
}

SampleHandle LoadSample(const std::string& path) {
    if (!A().open) return nullptr;
    Mix_Chunk* chunk = Mix_LoadWAV(path.c_str());
    return chunk ? new SoundSample{chunk} : nullptr;
}

SampleHandle LoadSampleFromMemory(const uint8_t* data, size_t size) {
    // SDL_RWFromConstMem takes the size as an int, hence the upper limit.
    if (!A().open || !data || size == 0 || size > INT32_MAX) return nullptr;
    SDL_RWops* rw = SDL_RWFromConstMem(data, static_cast<int>(size));
    if (!rw) return nullptr;
    // The 1 makes the mixer close rw, also when loading fails.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(rw, 1);
    return chunk ? new SoundSample{chunk} : nullptr;
}

void FreeSample(SampleHandle sample) {
    if (!sample) return;
    if (A().open) {
        // Mix_AllocateChannels(-1) changes nothing and answers the count. Mix_GetChunk may name a
        // chunk that has already finished; halting an idle channel is harmless.
        for (int c = 0; c < Mix_AllocateChannels(-1); ++c)
            if (Mix_GetChunk(c) == sample->chunk) Mix_HaltChannel(c);
        Mix_FreeChunk(sample->chunk);
    }
    delete sample;
}

int32_t PlaySample(SampleHandle sample, int32_t channel, int32_t loops) {
    if (!A().open || !sample) return -1;
    // Mix_PlayChannel already counts extra repeats, so loops passes unchanged, unlike in
    // PlayMusic.
    return Mix_PlayChannel(channel, sample->chunk, loops);
}

bool IsChannelPlaying(int32_t channel) { return A().open && Mix_Playing(channel) > 0; }

void StopChannel(int32_t channel) {
    if (A().open) Mix_HaltChannel(channel);
}

MusicHandle LoadMusic(const std::string& path) {
    if (!A().open) return nullptr;
    Mix_Music* music = Mix_LoadMUS(path.c_str());
    return music ? new MusicTrack{music} : nullptr;
}

void FreeMusic(MusicHandle music) {
    if (!music) return;
    if (A().open) Mix_FreeMusic(music->music);  // halts it first when it plays
    delete music;
}

// With loops 0 the mixer is told 1 play, with 2 it is told 3.
bool PlayMusic(MusicHandle music, int32_t loops) {
    if (!A().open || !music) return false;
    // SDL_mixer counts plays: 1 plays once; -1 forever.
    return Mix_PlayMusic(music->music, loops < 0 ? -1 : loops + 1) == 0;
}

bool IsMusicPlaying() { return A().open && Mix_PlayingMusic() != 0; }

void StopMusic() {
    if (A().open) Mix_HaltMusic();
}

// The values are settled before the look-up, so Beep(20, 0) shares the stored tone of 880 Hz and
// 60 ms. The limit of 2000 ms also bounds a tone's memory, to 88200 frames or 352800 bytes. With
// no free channel the beep is dropped.
void Beep(uint32_t frequency, uint32_t milliseconds) {
    if (!A().open) return;
    if (frequency < 37 || frequency > 32767) frequency = 880;
    if (milliseconds == 0) milliseconds = 60;
    milliseconds = std::min<uint32_t>(milliseconds, 2000);
    if (Mix_Chunk* chunk = ToneChunk(frequency, milliseconds)) Mix_PlayChannel(-1, chunk, 0);
}

void MessageBeep(uint32_t type) {
    // Only the icon bits count: 0x31 becomes 0x30 and sounds at 660 Hz. 0xFFFFFFFF becomes 0xF0,
    // which no case names, and gets the default.
    switch (type & 0xF0) {
        case 0x10: Beep(440, 150); break;   // stop
        case 0x30: Beep(660, 120); break;   // exclamation
        case 0x40: Beep(990, 100); break;   // information
        default: Beep(880, 80); break;
    }
}

}  // namespace platform
