// The shared painting helpers.
#include "tools/art/Paint.h"

#include <cmath>

#include "tools/art/Glyphs.h"

namespace art {
namespace {

// Scales a noise value of 0..255 to the 0..1 that SmoothNoise blends.
double Lattice(int x, int y, uint32_t seed) { return Noise(x, y, seed) / 255.0; }
// An S-curve with zero slope at t = 0 and t = 1, so neighbouring lattice cells meet without a
// crease; 0.25 becomes 0.15625.
double Smooth(double t) { return t * t * (3 - 2 * t); }

}  // namespace

double SmoothNoise(double x, double y, uint32_t seed) {
    // floor, not a plain cast, keeps the fraction in 0..1 left of zero: x = -0.3 gives cell -1 and
    // fraction 0.7.
    int x0 = int(std::floor(x)), y0 = int(std::floor(y));
    double fx = Smooth(x - x0), fy = Smooth(y - y0);
    double a = Lattice(x0, y0, seed), b = Lattice(x0 + 1, y0, seed);
    double c = Lattice(x0, y0 + 1, seed), d = Lattice(x0 + 1, y0 + 1, seed);
    return (a + (b - a) * fx) * (1 - fy) + (c + (d - c) * fx) * fy;
}

double Fractal(double x, double y, uint32_t seed, int octaves) {
    // Each octave has half the strength and twice the detail of the one before. Four octaves weigh
    // 1 + 0.5 + 0.25 + 0.125 = 1.875, and dividing by that sum holds the result in 0..1. octaves
    // must be at least 1, or the division is 0 / 0.
    double sum = 0, weight = 0, amplitude = 1, frequency = 1;
    for (int i = 0; i < octaves; ++i) {
        sum += SmoothNoise(x * frequency, y * frequency, seed + uint32_t(i) * 101u) * amplitude;
        weight += amplitude;
        amplitude *= 0.5;
        frequency *= 2;
    }
    return sum / weight;
}

void DrawText8(Image& im, int x, int y, const std::string& text, uint32_t colour, int scale) {
    for (size_t i = 0; i < text.size(); ++i) {
        // The cast keeps bytes from 0x80 up at 128..255 where char is signed.
        const GlyphRows& g = GlyphAt(GlyphOfCode(static_cast<unsigned char>(text[i])));
        // The high bit of a row is its leftmost pixel; a set bit becomes a block of scale x scale.
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (g[size_t(r)] & (0x80 >> c))
                    im.FillRect(x + (int(i) * 8 + c) * scale, y + r * scale, scale, scale, colour);
    }
}

void DrawText8Outlined(Image& im, int x, int y, const std::string& text, uint32_t colour, uint32_t outline,
                       int scale) {
    const int dx[] = {1, -1, 0, 0, 1, -1, 1, -1}, dy[] = {0, 0, 1, -1, 1, 1, -1, -1};
    // Eight copies shifted by one pixel make the outline; the text comes last to cover their
    // middle.
    for (int k = 0; k < 8; ++k) DrawText8(im, x + dx[k], y + dy[k], text, outline, scale);
    DrawText8(im, x, y, text, colour, scale);
}

int Text8Width(const std::string& text, int scale) { return int(text.size()) * 8 * scale; }

void DrawMini(Image& im, int x, int y, const std::string& text, uint32_t colour) {
    for (size_t i = 0; i < text.size(); ++i) {
        // Three columns in a step of four leave one clear column between letters; bit 4 is the
        // leftmost.
        auto g = MiniGlyph(text[i]);
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 3; ++c)
                if (g[size_t(r)] & (4 >> c)) im.Set(x + int(i) * 4 + c, y + r, colour);
    }
}

void DrawMiniCentred(Image& im, int cx, int y, const std::string& text, uint32_t colour) {
    DrawMini(im, cx - MiniWidth(text) / 2, y, text, colour);
}

void Bevel(Image& im, int x, int y, int w, int h, uint32_t face, int depth, bool sunken) {
    im.FillRect(x, y, w, h, face);
    uint32_t light = Shade(face, 40), dark = Shade(face, -40);
    if (sunken) std::swap(light, dark);
    // Each step draws a frame one pixel further in. The dark edges come second, so they take the
    // two corners they share with the light ones.
    for (int d = 0; d < depth; ++d) {
        im.FillRect(x + d, y + d, w - 2 * d, 1, light);
        im.FillRect(x + d, y + d, 1, h - 2 * d, light);
        im.FillRect(x + d, y + h - 1 - d, w - 2 * d, 1, dark);
        im.FillRect(x + w - 1 - d, y + d, 1, h - 2 * d, dark);
    }
}

void Gradient(Image& im, int x, int y, int w, int h, uint32_t top, uint32_t bottom) {
    // Dividing by h - 1 lets the last row reach weight 255: five rows get 0, 63, 127, 191, 255. A
    // single row takes the top colour.
    for (int j = 0; j < h; ++j) im.FillRect(x, y + j, w, 1, Mix(top, bottom, h > 1 ? j * 255 / (h - 1) : 0));
}

void OutlineShape(Image& im, int x, int y, int w, int h, uint32_t colour) {
    // The shape is read from a copy, since border pixels painted into im would otherwise count as
    // shape and spread.
    Image copy(w, h);
    copy.Blit(im, x, y, w, h, 0, 0);
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            if (copy.Get(i, j) != Transparent) continue;
            bool near = (i > 0 && copy.Get(i - 1, j) != Transparent) || (i + 1 < w && copy.Get(i + 1, j) != Transparent) ||
                        (j > 0 && copy.Get(i, j - 1) != Transparent) || (j + 1 < h && copy.Get(i, j + 1) != Transparent);
            if (near) im.Set(x + i, y + j, colour);
        }
}

Canvas::Canvas(int w, int h, int scale) : w_(w), h_(h), s_(scale), hi_(w * scale, h * scale) {}

void Canvas::Polygon(const std::vector<std::pair<double, double>>& points, uint32_t c) {
    std::vector<std::pair<double, double>> scaled;
    for (auto& p : points) scaled.push_back({p.first * s_, p.second * s_});
    hi_.FillPolygon(scaled, c);
}

void Canvas::Line(double x0, double y0, double x1, double y1, double width, uint32_t c, bool roundEnds) {
    double dx = x1 - x0, dy = y1 - y0, len = std::sqrt(dx * dx + dy * dy);
    if (len > 0) {
        // The unit normal times half the width gives the offset of the long sides; a line of
        // length 0 has no normal and leaves only its end discs.
        double nx = -dy / len * width / 2, ny = dx / len * width / 2;
        Polygon({{x0 + nx, y0 + ny}, {x1 + nx, y1 + ny}, {x1 - nx, y1 - ny}, {x0 - nx, y0 - ny}}, c);
    }
    if (roundEnds) {
        Disc(x0, y0, width / 2, c);
        Disc(x1, y1, width / 2, c);
    }
}

void Canvas::Ellipse(double cx, double cy, double rx, double ry, uint32_t c) {
    if (rx <= 0 || ry <= 0) return;
    int x0 = int(std::floor((cx - rx) * s_)), x1 = int(std::ceil((cx + rx) * s_));
    int y0 = int(std::floor((cy - ry) * s_)), y1 = int(std::ceil((cy + ry) * s_));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            // Each sample is tested at its centre, converted back to picture pixels.
            double u = ((x + 0.5) / s_ - cx) / rx, v = ((y + 0.5) / s_ - cy) / ry;
            if (u * u + v * v <= 1) hi_.Set(x, y, c);
        }
}

void Canvas::Disc(double cx, double cy, double r, uint32_t c) { Ellipse(cx, cy, r, r, c); }

void Canvas::Ring(double cx, double cy, double r, double width, uint32_t c) {
    int x0 = int(std::floor((cx - r - width) * s_)), x1 = int(std::ceil((cx + r + width) * s_));
    int y0 = int(std::floor((cy - r - width) * s_)), y1 = int(std::ceil((cy + r + width) * s_));
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            double u = (x + 0.5) / s_ - cx, v = (y + 0.5) / s_ - cy;
            double d = std::sqrt(u * u + v * v);
            if (std::abs(d - r) <= width / 2) hi_.Set(x, y, c);
        }
}

void Canvas::Rect(double x, double y, double w, double h, uint32_t c) {
    Polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, c);
}

void Canvas::ResolveOver(Image& ground, int x, int y) const {
    const int n = s_ * s_;
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) {
            int covered = 0, r = 0, g = 0, b = 0;
            for (int v = 0; v < s_; ++v)
                for (int u = 0; u < s_; ++u) {
                    uint32_t c = hi_.Get(i * s_ + u, j * s_ + v);
                    if (c == Transparent) continue;
                    ++covered;
                    r += Red(c), g += Green(c), b += Blue(c);
                }
            if (!covered) continue;
            // Only covered samples are averaged, so the clear ones don't bleach the colour.
            uint32_t avg = Rgb(r / covered, g / covered, b / covered);
            uint32_t under = ground.Get(x + i, y + j);
            // Coverage is the blend weight: 6 of 16 samples give 95 of 255. Clear ground takes the
            // average unmixed, as mixing with the clear colour would leave a pale fringe.
            ground.Set(x + i, y + j, Opaque(under == Transparent ? avg : Mix(under, avg, covered * 255 / n)));
        }
}

void Canvas::ResolveSolid(Image& target, int x, int y) const {
    const int n = s_ * s_;
    for (int j = 0; j < h_; ++j)
        for (int i = 0; i < w_; ++i) {
            int covered = 0, r = 0, g = 0, b = 0;
            for (int v = 0; v < s_; ++v)
                for (int u = 0; u < s_; ++u) {
                    uint32_t c = hi_.Get(i * s_ + u, j * s_ + v);
                    if (c == Transparent) continue;
                    ++covered;
                    r += Red(c), g += Green(c), b += Blue(c);
                }
            // At scale 3 a pixel needs 5 of its 9 samples. Passing the test means covered is at
            // least 1, so the divisions are sound.
            if (2 * covered >= n) target.Set(x + i, y + j, Opaque(Rgb(r / covered, g / covered, b / covered)));
        }
}

uint32_t Opaque(uint32_t c) { return c == Transparent ? 0xFEFEFE : c; }

}  // namespace art
