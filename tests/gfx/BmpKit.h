// .bmp files made in memory for the toolkit's tests: any size, depth, colour table and pixel
// bytes, written as the files on disk would be (headers, colour table, rows).
#pragma once
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/sdl/Surface.h"

namespace gfxtest {

struct BmpShape {
    int32_t width = 1;
    int32_t height = 1;  // negative: rows top-down
    uint16_t bits = 24;
    uint32_t compression = 0;
    uint32_t clrUsed = 0;
    std::vector<platform::BmpColour> table;  // written as given
    std::vector<uint32_t> masks;             // bit fields, written after the table as given
    // Row bytes as stored; when empty, rows of the right length are made with every byte fill.
    std::vector<uint8_t> pixels;
    uint8_t fill = 0x40;
    size_t cut = 0;  // bytes left off the end
};

inline void Put16(std::string& s, size_t at, uint16_t v) {
    s[at] = static_cast<char>(v & 0xFF);
    s[at + 1] = static_cast<char>(v >> 8);
}
inline void Put32(std::string& s, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i) & 0xFF);
}

inline std::string MakeBmp(const BmpShape& b) {
    std::string s(54, '\0');
    const size_t table = b.table.size() * 4 + b.masks.size() * 4;
    std::string rows;
    if (!b.pixels.empty()) {
        rows.assign(b.pixels.begin(), b.pixels.end());
    } else if (b.width <= 0) {
        rows.assign(64, static_cast<char>(b.fill));  // no row length to speak of
    } else {
        const size_t stride = (static_cast<size_t>(b.width) * b.bits + 31) / 32 * 4;
        const int64_t h = b.height < 0 ? -int64_t{b.height} : b.height;
        rows.assign(stride * static_cast<size_t>(h), static_cast<char>(b.fill));
    }
    s[0] = 'B';
    s[1] = 'M';
    Put32(s, 2, static_cast<uint32_t>(54 + table + rows.size()));
    Put32(s, 10, static_cast<uint32_t>(54 + table));
    Put32(s, 14, 40);
    Put32(s, 18, static_cast<uint32_t>(b.width));
    Put32(s, 22, static_cast<uint32_t>(b.height));
    Put16(s, 26, 1);
    Put16(s, 28, b.bits);
    Put32(s, 30, b.compression);
    Put32(s, 34, static_cast<uint32_t>(rows.size()));
    Put32(s, 46, b.clrUsed);
    for (const platform::BmpColour& c : b.table) s += std::string{static_cast<char>(c.blue), static_cast<char>(c.green),
                                                               static_cast<char>(c.red), static_cast<char>(c.reserved)};
    for (uint32_t m : b.masks) {
        s += std::string(4, '\0');
        Put32(s, s.size() - 4, m);
    }
    s += rows;
    if (b.cut) s.resize(s.size() > b.cut ? s.size() - b.cut : 0);
    return s;
}

// A 24-bit file of one colour (0xRRGGBB) everywhere.
inline std::string SolidBmp(int32_t width, int32_t height, uint32_t rgb) {
    BmpShape b;
    b.width = width;
    b.height = height;
    const size_t stride = (static_cast<size_t>(width) * 3 + 3) / 4 * 4;
    b.pixels.assign(stride * static_cast<size_t>(height < 0 ? -height : height), 0);
    for (int32_t y = 0; y < (height < 0 ? -height : height); ++y)
        for (int32_t x = 0; x < width; ++x) {
            uint8_t* p = &b.pixels[static_cast<size_t>(y) * stride + 3 * static_cast<size_t>(x)];
            p[0] = rgb & 0xFF;
            p[1] = rgb >> 8 & 0xFF;
            p[2] = rgb >> 16 & 0xFF;
        }
    return MakeBmp(b);
}

}  // namespace gfxtest
