// Small clips for the movie tests, written by the clip tool's writer: flat pictures of known
// colours (or drawn by the test) and a known saw of sound.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tools/movies/ClipWriter.h"

namespace movietest {

struct ClipShape {
    int width = 32;
    int height = 18;
    int frames = 4;
    int framesPerSecond = 25;
    bool withSound = false;
};

// Picture n's flat colour, 0xRRGGBB.
inline uint32_t FrameColour(int n) {
    static const uint32_t colours[] = {0xC03020, 0x20A040, 0x3050C0, 0x808080, 0xE0C040, 0x602080};
    return colours[n % 6];
}

// The clip's sound: 44.1 kHz stereo, as long as the pictures.
inline std::vector<int16_t> SoundOf(const ClipShape& shape) {
    const size_t frames = static_cast<size_t>(shape.frames) * 44100 / static_cast<size_t>(shape.framesPerSecond);
    std::vector<int16_t> samples(frames * 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<int16_t>(static_cast<int>(i * 37 % 20000) - 10000);
    return samples;
}

// Writes the clip and answers its path; a test fails when it cannot be written.
inline std::string WriteClip(const std::string& path, const ClipShape& shape, movies::DrawFrame draw = {}) {
    movies::ClipFormat format;
    format.width = shape.width;
    format.height = shape.height;
    format.frames = shape.frames;
    format.framesPerSecond = shape.framesPerSecond;
    if (!draw)
        draw = [](int n, std::vector<uint32_t>& pixels) { std::fill(pixels.begin(), pixels.end(), FrameColour(n)); };
    std::string error;
    if (!movies::WriteClip(path, format, draw, shape.withSound ? SoundOf(shape) : std::vector<int16_t>(), &error))
        ADD_FAILURE() << "the clip " << path << " could not be written: " << error;
    return path;
}

}  // namespace movietest
