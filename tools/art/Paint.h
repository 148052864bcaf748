// The palette every picture draws from, and the small painting helpers the families share:
// smooth noise, lettering in our pixel fonts, bevelled plates and soft shading.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tools/art/Image.h"

namespace art {

// One muted palette: dark olive-slate surfaces, brass and steel metal, and the few colours of
// the map and the counters, all a little greyed so that nothing shouts at 1:1.
namespace ink {
constexpr uint32_t Black = 0x141311;       // outlines; never pure black on a face
constexpr uint32_t Shadow = 0x262520;
constexpr uint32_t Slate = 0x3A3C36;       // the texture's ground
constexpr uint32_t SlateLight = 0x4E5048;
constexpr uint32_t Olive = 0x5C6044;
constexpr uint32_t Brass = 0xB89858;
constexpr uint32_t BrassLight = 0xE0C888;
constexpr uint32_t BrassDark = 0x6E5830;
constexpr uint32_t Steel = 0x7C848A;
constexpr uint32_t SteelLight = 0xB8BEC0;
constexpr uint32_t SteelDark = 0x3E4448;
constexpr uint32_t Paper = 0xE4DCC4;       // the lightest colour of any face (white is clear)
constexpr uint32_t PaperDark = 0xB8AE92;
constexpr uint32_t Red = 0xA8463A;
constexpr uint32_t RedLight = 0xD07060;
constexpr uint32_t Green = 0x5E7C48;
constexpr uint32_t GreenLight = 0x8CAA68;
constexpr uint32_t Blue = 0x4A6C8E;
constexpr uint32_t BlueLight = 0x7C9CBC;
constexpr uint32_t Amber = 0xD8A040;
constexpr uint32_t Gold = 0xE8C060;
constexpr uint32_t Sky = 0x8CA4B4;
constexpr uint32_t Water = 0x4C6E86;
constexpr uint32_t Earth = 0x8A7452;
constexpr uint32_t Grass = 0x6E7E4C;
}  // namespace ink

// Value noise in 0..1, smooth between integer points, from a seed.
double SmoothNoise(double x, double y, uint32_t seed);
// Several octaves of it, in 0..1.
double Fractal(double x, double y, uint32_t seed, int octaves);

// Lettering in the 8 x 8 font (Windows-1252 bytes; scale >= 1), optionally with a one-pixel
// outline of the scaled pixels.
void DrawText8(Image& im, int x, int y, const std::string& text, uint32_t colour, int scale = 1);
void DrawText8Outlined(Image& im, int x, int y, const std::string& text, uint32_t colour, uint32_t outline,
                       int scale = 1);
int Text8Width(const std::string& text, int scale = 1);
// Lettering in the 3 x 5 font.
void DrawMini(Image& im, int x, int y, const std::string& text, uint32_t colour);
// Centred on x.
void DrawMiniCentred(Image& im, int cx, int y, const std::string& text, uint32_t colour);

// A raised (or, with sunken, pressed-in) rectangular plate: light edges on the lit side.
void Bevel(Image& im, int x, int y, int w, int h, uint32_t face, int depth, bool sunken);
// Fills with a vertical gradient from top to bottom.
void Gradient(Image& im, int x, int y, int w, int h, uint32_t top, uint32_t bottom);
// Every non-clear pixel gains a border of the colour on its clear neighbours.
void OutlineShape(Image& im, int x, int y, int w, int h, uint32_t colour);
// A drawing surface at several times the size of the picture it makes, for shapes with smooth
// edges: coordinates are given in the picture's pixels; Resolve averages the samples down, over a
// ground (smooth edges) or alone (each pixel painted when at least half of it is covered).
class Canvas {
public:
    explicit Canvas(int w, int h, int scale = 4);
    void Polygon(const std::vector<std::pair<double, double>>& points, uint32_t c);
    void Line(double x0, double y0, double x1, double y1, double width, uint32_t c, bool roundEnds = true);
    void Disc(double cx, double cy, double r, uint32_t c);
    void Ring(double cx, double cy, double r, double width, uint32_t c);
    void Rect(double x, double y, double w, double h, uint32_t c);
    // A filled ellipse with half-axes rx, ry.
    void Ellipse(double cx, double cy, double rx, double ry, uint32_t c);
    // Draws over the picture at (x, y), blending partly covered pixels with what is there.
    void ResolveOver(Image& ground, int x, int y) const;
    // Paints, at (x, y), the pixels at least half covered, in their average colour.
    void ResolveSolid(Image& target, int x, int y) const;
    int Width() const { return w_; }
    int Height() const { return h_; }

private:
    int w_, h_, s_;
    Image hi_;
};

// Replaces pure white that a mix produced by the nearest colour that is not clear.
uint32_t Opaque(uint32_t c);

}  // namespace art
