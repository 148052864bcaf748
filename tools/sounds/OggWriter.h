// Ogg Vorbis files from float samples, with a fixed stream serial so that the same samples give
// the same bytes.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/sounds/Synth.h"

namespace synth {

// The whole file in memory; empty when the encoder refused the set-up. quality is libvorbis's
// -0.1 .. 1. Samples beyond -1 .. 1 are cut there.
std::vector<uint8_t> EncodeOggVorbis(const Buffer& sound, float quality, uint32_t serial);
// Writes bytes to path through a temporary file renamed over the old one only when whole; false
// (with the reason) on failure, the old file kept.
bool WriteFileWhole(const std::string& path, const std::vector<uint8_t>& bytes, std::string* error);

}  // namespace synth
