// What the sound tool makes: every effect the program plays and every music track, each a job
// that makes its samples from its own seed, so that the jobs may run in any order or at once.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/sounds/Synth.h"

namespace synth {

struct SoundJob {
    std::string name;  // the file's name without ".ogg"
    std::function<Buffer()> make;
};

// Rates of the files: effects at full rate, music at half (it is long, and our instruments have
// little above 10 kHz).
constexpr int MusicRate = 22050;

std::vector<SoundJob> EffectJobs();
// "music0".."music13", "rumble0".."rumble5", "Main Theme", "Credits".
std::vector<SoundJob> MusicJobs();

}  // namespace synth
