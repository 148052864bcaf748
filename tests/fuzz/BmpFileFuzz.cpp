// Any bytes as a .bmp file: a bitmap is made only when the headers, the colour table or the bit-field
// masks and every pixel row are there, it has the sides the headers give, and nothing is read past
// the bytes given.
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "gfx/BitmapFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The file in a buffer of its exact size, so that any read past it is caught.
    std::vector<uint8_t> bytes(data, data + size);
    gfx::screen::DecodedBmp decoded;
    const bool made = gfx::screen::DecodeBmp(bytes.empty() ? nullptr : bytes.data(), bytes.size(), decoded);
    if (!made) {
        if (decoded.bitmap.Valid()) std::abort();
        return 0;
    }
    const gfx::screen::BmpHeader& h = decoded.header;
    const int64_t rows = h.height < 0 ? -int64_t{h.height} : h.height;
    if (!gfx::screen::BmpHeaderAcceptable(h) || decoded.bitmap.Width() != h.width || decoded.bitmap.Height() != rows)
        std::abort();
    if (decoded.colourTable.size() != static_cast<size_t>(gfx::screen::BmpColourTableEntries(h)) ||
        gfx::screen::BmpHeadersBytes + gfx::screen::BmpBytesAfterHeaders(h) > size)
        std::abort();
    // The mask can always be made of what was read.
    gfx::screen::Bitmap mask = gfx::screen::MakeTransparencyMask(decoded.bitmap);
    if (mask.Width() != decoded.bitmap.Width()) std::abort();
    return 0;
}
