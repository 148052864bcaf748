// Sound through SDL2_mixer: the device, samples on channels, one music stream, and the beeps.
// Without a sound device every call does nothing and answers "not playing".
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace platform {

// Opens the device (44.1 kHz, 16-bit stereo) with that many sample channels. False when there is
// no device.
bool OpenAudio(int32_t channels = 16);
void CloseAudio();
bool AudioOpen();
// Changes the number of sample channels; answers the number now allocated (0 without a device).
int32_t SetChannelCount(int32_t channels);

struct SoundSample;
using SampleHandle = SoundSample*;
// A sample from a file or from bytes in memory (WAV, OGG, ...); null without a device or when it
// cannot be read.
SampleHandle LoadSample(const std::string& path);
SampleHandle LoadSampleFromMemory(const uint8_t* data, size_t size);
// Stops it wherever it plays and frees it.
void FreeSample(SampleHandle sample);
// Plays the sample on a channel (-1: the first free one), loops extra times (-1: forever). Answers
// the channel, or -1 when it could not play.
int32_t PlaySample(SampleHandle sample, int32_t channel = -1, int32_t loops = 0);
// Whether the channel plays (-1: any channel).
bool IsChannelPlaying(int32_t channel);
// Stops the channel (-1: every channel).
void StopChannel(int32_t channel);

struct MusicTrack;
using MusicHandle = MusicTrack*;
MusicHandle LoadMusic(const std::string& path);
void FreeMusic(MusicHandle music);
// Starts the music, loops extra times (-1: forever), replacing what played.
bool PlayMusic(MusicHandle music, int32_t loops = 0);
bool IsMusicPlaying();
void StopMusic();

// A short generated tone: frequency in hertz (outside 37..32767 a default pitch), duration in
// milliseconds (0 a short blip, at most 2 seconds). It plays without waiting.
void Beep(uint32_t frequency, uint32_t milliseconds);
// The tone of a message kind (its icon flags, Window's MessageBox values; 0xFFFFFFFF the plain one).
void MessageBeep(uint32_t type);

}  // namespace platform
