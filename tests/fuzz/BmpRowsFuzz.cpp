// Any bytes as BMP pixel rows with any size, depth and colour table: the surface is made only when
// the rows cover it, nothing is read past the bytes given, and a made surface has the asked size.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "platform/sdl/Surface.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 6) return 0;
    int32_t width = static_cast<int32_t>(data[0] | data[1] << 8);
    int32_t height = static_cast<int16_t>(data[2] | data[3] << 8);
    static const int depths[] = {1, 4, 8, 24, 32, 16, 0, 2};
    int bits = depths[data[4] & 7];
    int paletteCount = data[5];
    data += 6;
    size -= 6;
    size_t paletteBytes = std::min(size, static_cast<size_t>(paletteCount) * 4);
    std::vector<platform::BmpColour> palette(paletteBytes / 4);
    if (!palette.empty()) std::memcpy(palette.data(), data, palette.size() * 4);
    data += paletteBytes;
    size -= paletteBytes;
    // The rows in a buffer of their exact size, so that any read past it is caught.
    std::vector<uint8_t> rows(data, data + size);
    platform::CSurface s = platform::SurfaceFromBmpRows(width, height, bits, rows.empty() ? nullptr : rows.data(),
                                                        rows.size(), palette.data(), static_cast<int>(palette.size()));
    if (!s.Valid()) return 0;
    size_t stride = platform::BmpRowStride(width, bits);
    int32_t h = height < 0 ? -height : height;
    if (s.Width() != width || s.Height() != h || stride == 0 || rows.size() / stride < static_cast<size_t>(h))
        std::abort();
    return 0;
}
