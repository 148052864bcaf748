// The five intro clips: our name, hex fields and counters, each with its own sound.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "tools/movies/ClipWriter.h"

namespace movies {

struct Clip {
    std::string fileName;  // as the program looks it up in its data folder
    ClipFormat format;
    DrawFrame draw;
    std::function<std::vector<int16_t>()> sound;  // interleaved stereo at the format's rate
};

// In the order the program plays them.
std::vector<Clip> IntroClips();

}  // namespace movies
