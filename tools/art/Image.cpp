// The uncompressed BMP writer of the art tool.
#include "tools/art/Image.h"

#include <cstdio>

namespace art {
namespace {

void Put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

std::vector<uint8_t> Headers(int width, int height, int bits, uint32_t colours) {
    uint32_t stride = (uint32_t(width) * uint32_t(bits) / 8 + 3) & ~3u;
    uint32_t offset = 14 + 40 + colours * 4;
    uint32_t imageBytes = stride * uint32_t(height);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    Put32(out, offset + imageBytes);
    Put32(out, 0);
    Put32(out, offset);
    Put32(out, 40);
    Put32(out, uint32_t(width));
    Put32(out, uint32_t(height));
    Put16(out, 1);
    Put16(out, uint32_t(bits));
    Put32(out, 0);  // no compression
    Put32(out, imageBytes);
    Put32(out, 3780);  // 96 pixels per inch
    Put32(out, 3780);
    Put32(out, colours);
    Put32(out, 0);
    return out;
}

bool WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes) {
    std::string temporary = path + ".tmp";
    FILE* f = std::fopen(temporary.c_str(), "wb");
    if (!f) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (std::fclose(f) == 0) && ok;
    if (!ok || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace

bool WriteBmp24(const std::string& path, const Image& image) {
    std::vector<uint8_t> out = Headers(image.width, image.height, 24, 0);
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
    return WriteFileSafely(path, out);
}

bool WriteBmp8(const std::string& path, const Image& image, const std::vector<uint32_t>& palette) {
    if (palette.empty() || palette.size() > 256) return false;
    std::vector<uint8_t> out = Headers(image.width, image.height, 8, uint32_t(palette.size()));
    for (uint32_t c : palette) {
        out.push_back(uint8_t(Blue(c)));
        out.push_back(uint8_t(Green(c)));
        out.push_back(uint8_t(Red(c)));
        out.push_back(0);
    }
    size_t padding = ((size_t(image.width) + 3) & ~size_t(3)) - size_t(image.width);
    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            uint32_t c = image.Get(x, y);
            size_t index = 0;
            while (index < palette.size() && palette[index] != c) ++index;
            if (index == palette.size()) return false;
            out.push_back(uint8_t(index));
        }
        out.insert(out.end(), padding, 0);
    }
    return WriteFileSafely(path, out);
}

}  // namespace art
