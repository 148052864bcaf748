// Any bytes as a cursor of a language library: an image is made only when the directory, the
// image header, the colour rows and the mask rows are all there, and nothing is read past them.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gfx/Input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The bytes in a buffer of their exact size, so that any read past them is caught.
    std::vector<uint8_t> bytes(data, data + size);
    platform::CSurface image;
    if (!gfx::screen::DecodeResourceCursor(bytes.empty() ? nullptr : bytes.data(), bytes.size(), image)) return 0;
    const int32_t w = bytes[6] ? bytes[6] : 256, h = bytes[7] ? bytes[7] : 256;
    if (image.Width() != w || image.Height() != h) std::abort();
    // Four bytes a pixel and a mask bit a pixel were there to read.
    if (size_t(w) * size_t(h) * 4 > size) std::abort();
    return 0;
}
