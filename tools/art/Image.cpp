// The encoders of the art tool: uncompressed BMP in 24 and 8 bits, and the cursor file.
#include "tools/art/Image.h"

#include <cstdio>

#include "platform/posix/Files.h"

namespace art {
namespace {

// Appends the low 16 bits of v, low byte first, as the BMP and cursor formats store every number;
// higher bits are dropped. 0x1234 goes out as 0x34, 0x12.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
// Low half first, so the four bytes come out in little-endian order.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// The 40-byte BITMAPINFOHEADER.
void InfoHeader(std::vector<uint8_t>& out, int width, int height, int bits, uint32_t colours, uint32_t imageBytes) {
    Put32(out, 40);
    Put32(out, uint32_t(width));
    // A positive height declares the rows bottom-up, which is why the encoders walk y from the
    // last row to 0.
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, uint32_t(bits));
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, 3780);  // 96 pixels per inch
    Put32(out, 3780);
    // The number of palette entries that follow the header; 0 when there is no palette.
    Put32(out, colours);
    Put32(out, 0);
}

// Builds the file header, then the info header; the caller must append the palette and exactly
// imageBytes of rows, or the sizes written here are false.
std::vector<uint8_t> Headers(int width, int height, int bits, uint32_t colours) {
    // Rounds the row up to a multiple of 4 bytes: 5 pixels at 24 bits are 15 bytes, and (15 + 3) &
    // ~3 gives 16.
    uint32_t stride = (uint32_t(width) * uint32_t(bits) / 8 + 3) & ~3u;
    // Pixels start after the 14-byte file header, the 40-byte info header and 4 bytes per palette
    // entry: 256 colours give 1078.
    uint32_t offset = 14 + 40 + colours * 4;
    uint32_t imageBytes = stride * uint32_t(height);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageBytes);
    Put32(out, 0);
    Put32(out, offset);
    InfoHeader(out, width, height, bits, colours, imageBytes);
    return out;
}

}  // namespace

std::vector<uint8_t> EncodeBmp24(const Image& image) {
    std::vector<uint8_t> out = Headers(image.width, image.height, 24, 0);
    // Must agree with the stride in Headers: a width of 5 has 15 bytes of pixels in a 16-byte row,
    // so 1 byte of padding.
    size_t padding = ((size_t(image.width) * 3 + 3) & ~size_t(3)) - size_t(image.width) * 3;
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t c = image.Get(x, y);
            out.push_back(uint8_t(Blue(c)));
            out.push_back(uint8_t(Green(c)));
            out.push_back(uint8_t(Red(c)));
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

std::vector<uint8_t> EncodeBmp8(const Image& image, const std::vector<uint32_t>& palette) {
    // An index is a single byte, so more than 256 colours cannot be addressed. The empty result is
    // the failure signal that WriteFileSafely turns into false.
    if (palette.empty() || palette.size() > 256) return {};
    std::vector<uint8_t> out = Headers(image.width, image.height, 8, uint32_t(palette.size()));
    for (uint32_t c : palette) {
        out.push_back(uint8_t(Blue(c)));
        out.push_back(uint8_t(Green(c)));
        out.push_back(uint8_t(Red(c)));
        // The fourth byte of a palette entry is reserved and stays 0.
        out.push_back(0);
    }
    size_t padding = ((size_t(image.width) + 3) & ~size_t(3)) - size_t(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t c = image.Get(x, y);
            // Linear search for an exact match; if the palette holds a colour twice, the first
            // entry is used.
            size_t index = 0;
            while (index < palette.size() && palette[index] != c) ++index;
            // One stray colour discards the whole encoding, so no partial file can come of it.
            if (index == palette.size()) return {};
            out.push_back(uint8_t(index));
        }
        out.insert(out.end(), padding, 0);
    }
    return out;
}

std::vector<uint8_t> EncodeCursor(const Image& image, int hotX, int hotY) {
    const int w = image.width, h = image.height;
    // The mask has one bit per pixel, its rows padded to 32 bits: a width of 33 gives 64 / 32 * 4
    // = 8 bytes.
    const uint32_t maskStride = (uint32_t(w) + 31) / 32 * 4;
    const uint32_t imageBytes = uint32_t(w) * uint32_t(h) * 4 + maskStride * uint32_t(h);
    std::vector<uint8_t> out;
    // The directory: reserved, type 2 (cursor), one image.
    Put16(out, 0);
    Put16(out, 2);
    Put16(out, 1);
    // The entry: size (0 stands for 256), no palette, the hot spot, the image's bytes and offset.
    out.push_back(uint8_t(w));
    out.push_back(uint8_t(h));
    out.push_back(0);
    out.push_back(0);
    Put16(out, uint32_t(hotX));
    Put16(out, uint32_t(hotY));
    Put32(out, 40 + imageBytes);
    // The image begins right after the 6-byte directory and this one 16-byte entry, at byte 22.
    Put32(out, 6 + 16);
    // The image: its header counts the colour rows and the mask rows together.
    InfoHeader(out, w, 2 * h, 32, 0, imageBytes);
    // Colour rows go bottom-up and need no padding, since 4-byte pixels already end on a 4-byte
    // boundary.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            uint32_t c = image.Get(x, y);
            // Clear pixels are written as zero in colour and alpha; together with a set mask bit
            // that leaves the screen as it was.
            bool clear = c == Transparent;
            out.push_back(clear ? 0 : uint8_t(Blue(c)));
            out.push_back(clear ? 0 : uint8_t(Green(c)));
            out.push_back(clear ? 0 : uint8_t(Red(c)));
            out.push_back(clear ? 0 : 255);
        }
    for (int y = h - 1; y >= 0; --y) {
        std::vector<uint8_t> row(maskStride, 0);
        // The leftmost pixel is the highest bit: x = 10 sets 0x80 >> 2 = 0x20 in byte 1.
        for (int x = 0; x < w; ++x)
            if (image.Get(x, y) == Transparent) row[size_t(x / 8)] |= uint8_t(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<uint8_t> EncodePicture(const Picture& picture) {
    // The hot spot is tested first, so a cursor ignores bits and palette.
    if (picture.hotX >= 0) return EncodeCursor(picture.image, picture.hotX, picture.hotY);
    return picture.bits == 8 ? EncodeBmp8(picture.image, picture.palette) : EncodeBmp24(picture.image);
}

bool WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Stops before the file system is touched, so a failed encoding leaves the old file in place.
    if (bytes.empty()) return false;
    return platform::WriteFileAtomically(path, bytes.data(), bytes.size());
}

bool WriteBmp24(const std::string& path, const Image& image) { return WriteFileSafely(path, EncodeBmp24(image)); }

bool WriteBmp8(const std::string& path, const Image& image, const std::vector<uint32_t>& palette) {
    return WriteFileSafely(path, EncodeBmp8(image, palette));
}

}  // namespace art
