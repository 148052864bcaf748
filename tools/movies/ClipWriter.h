// Writes a clip as the intro player reads it: MJPEG pictures and 16-bit PCM sound in an AVI file,
// with every "bit-exact" switch of the encoder and the container on, so that the same pictures and
// samples give the same bytes.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace movies {

struct ClipFormat {
    int width = 640;
    int height = 360;
    int framesPerSecond = 25;
    int frames = 100;
    int sampleRate = 44100;
    int channels = 2;
    // The JPEG quantiser scale: 2 (finest) .. 31.
    int quality = 4;
};

// Draws picture n (0-based) into pixels, width x height of 0xRRGGBB, row 0 at the top.
using DrawFrame = std::function<void(int frame, std::vector<uint32_t>& pixels)>;

// Writes the clip; sound holds interleaved samples (sampleRate x channels a second, cut or padded
// with silence to the pictures' length; empty for a clip without sound). False with the reason on
// failure; the file at path is then as it was.
bool WriteClip(const std::string& path, const ClipFormat& format, const DrawFrame& draw,
               const std::vector<int16_t>& sound, std::string* error);

}  // namespace movies
