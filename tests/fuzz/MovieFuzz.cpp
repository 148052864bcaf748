// Any bytes as an intro movie: the opener refuses what it cannot show, and what it opens has a size
// within the largest, pictures whose times never go back, a sound image whose header tells its
// length, and decodes to its end without reading past the bytes given.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "shell/MovieClip.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    CMovieClip clip;
    if (!clip.OpenMemory(data, size)) return 0;
    const int32_t w = clip.Width(), h = clip.Height();
    if (w < 1 || h < 1 || w > LargestMovieSide || h > LargestMovieSide) std::abort();
    const std::vector<uint8_t>& wav = clip.SoundWav();
    if (!wav.empty()) {
        const uint32_t dataBytes = wav[40] | wav[41] << 8 | wav[42] << 16 | static_cast<uint32_t>(wav[43]) << 24;
        if (wav.size() != 44u + dataBytes || dataBytes > LargestMovieSoundBytes) std::abort();
    }
    // The pictures, scaled only while they are small, so that a run stays short.
    std::vector<uint32_t> pixels(static_cast<size_t>(w) * static_cast<size_t>(h) <= 256 * 256
                                     ? static_cast<size_t>(w) * static_cast<size_t>(h)
                                     : 0);
    int64_t t = 0, last = 0;
    for (int n = 0; n < 64 && clip.NextFrameTime(t); ++n) {
        if (t < last) std::abort();
        last = t;
        clip.DecodeNextFrame(pixels.empty() ? nullptr : pixels.data(), w);
    }
    if (clip.EndTime() < last) std::abort();
    return 0;
}
