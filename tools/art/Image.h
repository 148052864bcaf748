// The art tool's canvas: a 24-bit picture in memory, the few drawing operations the pictures are
// made of, and the uncompressed BMP writer. Everything is integer or fixed-order floating point
// work with no clock and no hash order, so two runs write identical bytes.
#pragma once
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace art {

// Colours are 0xRRGGBB. White is the sheets' transparent colour.
constexpr uint32_t Transparent = 0xFFFFFF;

constexpr uint32_t Rgb(int r, int g, int b) {
    return (uint32_t(std::clamp(r, 0, 255)) << 16) | (uint32_t(std::clamp(g, 0, 255)) << 8) |
           uint32_t(std::clamp(b, 0, 255));
}
constexpr int Red(uint32_t c) { return int((c >> 16) & 0xFF); }
constexpr int Green(uint32_t c) { return int((c >> 8) & 0xFF); }
constexpr int Blue(uint32_t c) { return int(c & 0xFF); }

// a + (b - a) * t / 255, per channel.
constexpr uint32_t Mix(uint32_t a, uint32_t b, int t) {
    return Rgb(Red(a) + (Red(b) - Red(a)) * t / 255, Green(a) + (Green(b) - Green(a)) * t / 255,
               Blue(a) + (Blue(b) - Blue(a)) * t / 255);
}
// Brightens (amount > 0) or darkens (amount < 0) by adding to every channel. Never yields pure
// white, which would read as transparent.
constexpr uint32_t Shade(uint32_t c, int amount) {
    uint32_t r = Rgb(Red(c) + amount, Green(c) + amount, Blue(c) + amount);
    return r == Transparent ? 0xFEFEFE : r;
}

// A deterministic value noise in 0..255 from integer coordinates and a seed.
inline int Noise(int x, int y, uint32_t seed) {
    uint32_t h = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u + seed * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    h ^= h >> 16;
    return int(h & 0xFF);
}

struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // row 0 at the top

    Image() = default;
    Image(int w, int h, uint32_t fill = Transparent) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    uint32_t Get(int x, int y) const { return Inside(x, y) ? pixels[size_t(y) * size_t(width) + size_t(x)] : Transparent; }
    // Every writer clips: nothing lands outside the picture.
    void Set(int x, int y, uint32_t c) {
        if (Inside(x, y)) pixels[size_t(y) * size_t(width) + size_t(x)] = c;
    }
    void Blend(int x, int y, uint32_t c, int alpha) {
        if (Inside(x, y)) Set(x, y, Mix(Get(x, y), c, alpha));
    }
    void FillRect(int x, int y, int w, int h, uint32_t c) {
        for (int j = std::max(0, y); j < std::min(height, y + h); ++j)
            for (int i = std::max(0, x); i < std::min(width, x + w); ++i) pixels[size_t(j) * size_t(width) + size_t(i)] = c;
    }
    void FrameRect(int x, int y, int w, int h, uint32_t c) {
        FillRect(x, y, w, 1, c);
        FillRect(x, y + h - 1, w, 1, c);
        FillRect(x, y, 1, h, c);
        FillRect(x + w - 1, y, 1, h, c);
    }
    // A line of the given thickness (Bresenham for 1, discs along the line above).
    void Line(int x0, int y0, int x1, int y1, uint32_t c, int thickness = 1) {
        int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            if (thickness <= 1) Set(x0, y0, c);
            else FillCircle(x0, y0, (thickness - 1) / 2, c);
            if (x0 == x1 && y0 == y1) break;
            int e2 = 2 * err;
            if (e2 >= dy) { err += dy; x0 += sx; }
            if (e2 <= dx) { err += dx; y0 += sy; }
        }
    }
    void FillCircle(int cx, int cy, int r, uint32_t c) {
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i)
                if (i * i + j * j <= r * r + r / 2) Set(cx + i, cy + j, c);
    }
    void FrameCircle(int cx, int cy, int r, uint32_t c) {
        for (int j = -r; j <= r; ++j)
            for (int i = -r; i <= r; ++i) {
                int d = i * i + j * j;
                if (d <= r * r + r && d >= (r - 1) * (r - 1) + (r - 1)) Set(cx + i, cy + j, c);
            }
    }
    // Even-odd scanline fill of a polygon given in pixel-centre coordinates.
    void FillPolygon(const std::vector<std::pair<double, double>>& points, uint32_t c) {
        if (points.size() < 3) return;
        double top = points[0].second, bottom = top;
        for (auto& p : points) top = std::min(top, p.second), bottom = std::max(bottom, p.second);
        for (int y = std::max(0, int(std::floor(top))); y <= std::min(height - 1, int(std::ceil(bottom))); ++y) {
            double sy = y + 0.5;
            std::vector<double> xs;
            for (size_t i = 0; i < points.size(); ++i) {
                auto a = points[i], b = points[(i + 1) % points.size()];
                if ((a.second <= sy && b.second > sy) || (b.second <= sy && a.second > sy))
                    xs.push_back(a.first + (sy - a.second) * (b.first - a.first) / (b.second - a.second));
            }
            std::sort(xs.begin(), xs.end());
            for (size_t k = 0; k + 1 < xs.size(); k += 2)
                for (int x = int(std::ceil(xs[k] - 0.5)); x <= int(std::floor(xs[k + 1] - 0.5)); ++x) Set(x, y, c);
        }
    }
    // Copies a rectangle of another picture; transparent source pixels are skipped when asked.
    void Blit(const Image& src, int sx, int sy, int w, int h, int dx, int dy, bool skipTransparent = false) {
        for (int j = 0; j < h; ++j)
            for (int i = 0; i < w; ++i) {
                if (!src.Inside(sx + i, sy + j)) continue;
                uint32_t c = src.Get(sx + i, sy + j);
                if (skipTransparent && c == Transparent) continue;
                Set(dx + i, dy + j, c);
            }
    }
};

// One picture the tool makes: its name (a file name without ".bmp", or the name of a resource of
// the program), the family whose contact sheet shows it, and its bit depth (8-bit pictures carry
// their palette; every pixel must be one of its colours). A cursor carries its hot spot.
// Preview pictures only join the contact sheets (a sample of how sheets combine on screen).
enum class Output { File, Resource, Preview };
struct Picture {
    std::string name;
    std::string family;
    Image image;
    int bits = 24;
    std::vector<uint32_t> palette;
    Output output = Output::File;
    int hotX = -1, hotY = -1;  // a cursor's hot spot; -1 for every other picture
};

// The bytes of an uncompressed BMP (BITMAPFILEHEADER + 40-byte BITMAPINFOHEADER, rows bottom-up,
// each padded to 4 bytes), 24-bit.
std::vector<uint8_t> EncodeBmp24(const Image& image);
// An 8-bit BMP with the given palette (at most 256 colours); empty when a pixel is not one of the
// palette's colours.
std::vector<uint8_t> EncodeBmp8(const Image& image, const std::vector<uint32_t>& palette);
// A cursor file: one image of 32 bits per pixel with its AND mask, white transparent, and the hot
// spot in its directory entry.
std::vector<uint8_t> EncodeCursor(const Image& image, int hotX, int hotY);
// The bytes a picture is stored as: a cursor file for a cursor, else a BMP of its depth.
std::vector<uint8_t> EncodePicture(const Picture& picture);

// Writes the bytes through a temporary file renamed over the old one only when whole, so a failed
// run leaves the old file. False on any write failure, and for no bytes.
bool WriteFileSafely(const std::string& path, const std::vector<uint8_t>& bytes);
bool WriteBmp24(const std::string& path, const Image& image);
bool WriteBmp8(const std::string& path, const Image& image, const std::vector<uint32_t>& palette);

}  // namespace art
