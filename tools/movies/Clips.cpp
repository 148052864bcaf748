// The intro clips, drawn frame by frame from the time alone: a hex grid that grows into our name,
// counters closing on a hex map, a map seen from ever higher, the program's emblem typed out, and
// the opening: two forces, their arrows, the guns and the title.
#include "tools/movies/Clips.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "tools/art/Glyphs.h"
#include "tools/art/Image.h"
#include "tools/art/Paint.h"
#include "tools/sounds/Synth.h"

namespace movies {

namespace {

using art::Image;
using Points = std::vector<std::pair<double, double>>;

// The helpers below read these sizes directly and Format hands the same ones to the writer, so a
// picture must be exactly this large.
constexpr int Width = 640;
constexpr int Height = 360;
constexpr int Fps = 25;
constexpr double Sqrt3 = 1.7320508075688772;

constexpr uint32_t Night = 0x101418;
constexpr uint32_t Brass = 0xC8A458;
constexpr uint32_t BrassLight = 0xF0D890;
constexpr uint32_t Steel = 0x8C969C;
constexpr uint32_t BlueForce = 0x4A6C9E;
constexpr uint32_t RedForce = 0xA8463A;

double Clamp01(double v) { return std::clamp(v, 0.0, 1.0); }
// 0 before a, 1 after b, smooth between.
double Ease(double t, double a, double b) {
    // Smoothstep: a quarter of the way gives 0.156, half gives 0.5. It starts and ends without a
    // jerk. a and b must differ, since their difference is the divisor.
    const double x = Clamp01((t - a) / (b - a));
    return x * x * (3.0 - 2.0 * x);
}
// Mix takes its weight as 0 to 255; t is clamped, and 0.5 becomes 128.
uint32_t Lerp(uint32_t a, uint32_t b, double t) { return art::Mix(a, b, static_cast<int>(Clamp01(t) * 255.0 + 0.5)); }

void Blend(Image& im, int x, int y, uint32_t c, double alpha) {
    if (alpha > 0.0) im.Blend(x, y, c, static_cast<int>(Clamp01(alpha) * 255.0 + 0.5));
}

// An anti-aliased line one pixel wide (Wu's).
void SoftLine(Image& im, double x0, double y0, double x1, double y1, uint32_t c, double alpha) {
    // For a steep line x and y change places, so the loop steps along the longer axis and leaves
    // no gaps.
    const bool steep = std::fabs(y1 - y0) > std::fabs(x1 - x0);
    if (steep) std::swap(x0, y0), std::swap(x1, y1);
    if (x0 > x1) std::swap(x0, x1), std::swap(y0, y1);
    const double dx = x1 - x0, dy = y1 - y0;
    // After the swap dx is zero only when both ends are the same point; the fixed value avoids 0 /
    // 0.
    const double gradient = dx == 0.0 ? 1.0 : dy / dx;
    // Moves the start to the whole pixel column where the loop begins.
    double y = y0 + gradient * (std::round(x0) - x0);
    for (int x = static_cast<int>(std::round(x0)); x <= static_cast<int>(std::round(x1)); ++x) {
        const int yi = static_cast<int>(std::floor(y));
        // The pixel pair shares the alpha by distance: y = 10.25 gives 0.75 of it to row 10 and
        // 0.25 to row 11.
        const double f = y - yi;
        // The axes change back here for drawing.
        if (steep) {
            Blend(im, yi, x, c, alpha * (1.0 - f));
            Blend(im, yi + 1, x, c, alpha * f);
        } else {
            Blend(im, x, yi, c, alpha * (1.0 - f));
            Blend(im, x, yi + 1, c, alpha * f);
        }
        y += gradient;
    }
}

// The corners of a hex with flat top and bottom (as the map lays them), turned by angle.
Points HexCorners(double cx, double cy, double r, double angle = 0.0) {
    Points p;
    for (int k = 0; k < 6; ++k) {
        // Corner 0 lies straight to the right and the rest follow in steps of 60 degrees, which
        // makes top and bottom flat.
        const double a = angle + k * synth::Pi / 3.0;
        p.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    return p;
}

void HexOutline(Image& im, const Points& corners, uint32_t c, double alpha) {
    for (size_t k = 0; k < corners.size(); ++k) {
        const auto& a = corners[k];
        // The remainder joins the last corner to the first.
        const auto& b = corners[(k + 1) % corners.size()];
        SoftLine(im, a.first, a.second, b.first, b.second, c, alpha);
    }
}

// The centre of hex (column, row) of a grid whose hex (0, 0) is centred at (x0, y0).
std::pair<double, double> HexCentre(int column, int row, double r, double x0, double y0) {
    // Half the hex's height. With r = 30 it is about 26, so columns stand 45 apart, rows about 52,
    // and odd columns sit 26 lower. The column & 1 test also holds for negative columns, which
    // DrawMap asks for.
    const double apothem = r * Sqrt3 / 2.0;
    return {x0 + column * 1.5 * r, y0 + row * 2.0 * apothem + ((column & 1) ? apothem : 0.0)};
}

// Terrain of a map hex from smooth noise: 0 clear, 1 forest, 2 hills, 3 water, 4 town.
int TerrainAt(int column, int row, uint32_t seed) {
    // Depends on column, row and seed alone, so a hex keeps its terrain while the map slides or
    // zooms from picture to picture. The order of the tests decides: water and hills by h come
    // before forest, and a town can appear only where none of them does.
    const double h = art::Fractal(column * 0.23, row * 0.23, seed, 3);
    const double v = art::Fractal(column * 0.31 + 40.0, row * 0.31, seed + 7, 2);
    if (h < 0.32) return 3;
    if (h > 0.66) return 2;
    if (v > 0.62) return 1;
    if (art::Noise(column, row, seed) < 10) return 4;
    return 0;
}

uint32_t TerrainColour(int terrain, int column, int row) {
    static const uint32_t colours[] = {0x6E7E4C, 0x3F5A32, 0x8A7452, 0x4C6E86, 0x9A8F80};
    // Varies the brightness a little from hex to hex; the fixed seed keeps it steady between
    // pictures. terrain must be one of TerrainAt's five values, as it indexes the table.
    return art::Shade(colours[terrain], art::Noise(column, row, 99) / 32 - 4);
}

// A map of hexes of radius r filling the picture, with hex (0, 0) at (x0, y0).
void DrawMap(Image& im, double r, double x0, double y0, uint32_t seed, double gridAlpha) {
    const double apothem = r * Sqrt3 / 2.0;
    // The range of hexes that can reach into the picture, with one more on each side because a hex
    // extends past its centre and odd columns sit lower. With r = 30 and x0 = 20 the columns run
    // from -2 to 15.
    const int firstColumn = static_cast<int>(std::floor(-x0 / (1.5 * r))) - 1;
    const int lastColumn = static_cast<int>(std::ceil((Width - x0) / (1.5 * r))) + 1;
    const int firstRow = static_cast<int>(std::floor(-y0 / (2.0 * apothem))) - 1;
    const int lastRow = static_cast<int>(std::ceil((Height - y0) / (2.0 * apothem))) + 1;
    for (int c = firstColumn; c <= lastColumn; ++c)
        for (int row = firstRow; row <= lastRow; ++row) {
            const auto [cx, cy] = HexCentre(c, row, r, x0, y0);
            const int t = TerrainAt(c, row, seed);
            // Half a pixel larger than the grid cell, so no background shows between neighbours.
            im.FillPolygon(HexCorners(cx, cy, r + 0.5), TerrainColour(t, c, row));
            // Trees and towns are left out once a hex has shrunk to a radius of 14 or less.
            if (t == 1 && r > 14) {
                // Trees: dark dots.
                for (int k = 0; k < 5; ++k)
                    im.FillCircle(static_cast<int>(cx + r * 0.45 * std::cos(k * 1.3)),
                                  static_cast<int>(cy + r * 0.4 * std::sin(k * 1.3)), static_cast<int>(r / 9) + 1,
                                  0x2C4224);
            } else if (t == 4 && r > 14) {
                im.FillRect(static_cast<int>(cx - r / 4), static_cast<int>(cy - r / 4), static_cast<int>(r / 2),
                            static_cast<int>(r / 2), 0x5A524A);
            }
        }
    // A second pass, since the fill of a later hex would otherwise cover part of an outline
    // already drawn.
    if (gridAlpha > 0.0)
        for (int c = firstColumn; c <= lastColumn; ++c)
            for (int row = firstRow; row <= lastRow; ++row) {
                const auto [cx, cy] = HexCentre(c, row, r, x0, y0);
                HexOutline(im, HexCorners(cx, cy, r), 0x20241C, gridAlpha);
            }
}

// A unit counter: a plate of the force's colour with the symbol box (0 infantry, 1 armour,
// 2 artillery) and its strengths under it.
void DrawCounter(Image& im, int x, int y, int size, uint32_t face, int symbol, const std::string& strengths) {
    im.FillRect(x + 3, y + 3, size, size, 0x0C0C0C);  // shadow
    art::Bevel(im, x, y, size, size, face, 2, false);
    // Whole-number shares of the plate: at size 38 the box is 23 x 14, set 7 in from the left and
    // 6 down.
    const int bw = size * 5 / 8, bh = size * 3 / 8;
    const int bx = x + (size - bw) / 2, by = y + size / 6;
    im.FrameRect(bx, by, bw, bh, 0x101010);
    switch (symbol) {
        case 0:
            im.Line(bx, by, bx + bw - 1, by + bh - 1, 0x101010);
            im.Line(bx, by + bh - 1, bx + bw - 1, by, 0x101010);
            break;
        case 1:
            for (int k = 0; k < 3; ++k) {
                im.FillRect(bx + bw / 4 + k, by + bh / 4, bw / 2 - 2 * k, 1, 0x101010);
                im.FillRect(bx + bw / 4 + k, by + bh * 3 / 4 - 1, bw / 2 - 2 * k, 1, 0x101010);
            }
            im.FillRect(bx + bw / 4 - 1, by + bh / 4, 1, bh / 2, 0x101010);
            im.FillRect(bx + bw * 3 / 4, by + bh / 4, 1, bh / 2, 0x101010);
            break;
        // Any symbol other than 0 or 1 gets the dot.
        default: im.FillCircle(bx + bw / 2, by + bh / 2, std::max(1, bh / 5), 0x101010); break;
    }
    art::DrawMiniCentred(im, x + size / 2, y + size - 9, strengths, 0x101010);
}

// Large lettering from the 8 x 8 font: every lit cell a block lit from above, over a shadow.
void DrawTitle(Image& im, const std::string& text, int centreY, int scale, uint32_t colour, double alpha,
               size_t letters = std::string::npos) {
    // Measured on the whole text even when letters shows only part of it, so the letters already
    // typed stay where they are.
    const int width = art::Text8Width(text, scale);
    const int x0 = (Width - width) / 2, y0 = centreY - 4 * scale;
    // All shadows are drawn before any letter, so no shadow falls on the letter before it.
    for (int pass = 0; pass < 2; ++pass)
        for (size_t i = 0; i < text.size() && i < letters; ++i) {
            const art::GlyphRows& g = art::GlyphAt(art::GlyphOfCode(static_cast<unsigned char>(text[i])));
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    // The highest bit of a row is its leftmost cell.
                    if (!(g[static_cast<size_t>(r)] & (0x80 >> c))) continue;
                    const int bx = x0 + (static_cast<int>(i) * 8 + c) * scale, by = y0 + r * scale;
                    for (int y = 0; y < scale; ++y)
                        for (int x = 0; x < scale; ++x) {
                            if (pass == 0) {
                                Blend(im, bx + x + scale / 3 + 1, by + y + scale / 3 + 1, 0x000000, alpha * 0.7);
                            } else {
                                // Light from the top of each letter's cell row down.
                                const double shade = static_cast<double>(r * scale + y) / (8.0 * scale);
                                // The top line of a letter is 30 percent colour over BrassLight,
                                // and the share rises to nearly all colour at the bottom.
                                Blend(im, bx + x, by + y, Lerp(BrassLight, colour, 0.3 + 0.7 * shade), alpha);
                            }
                        }
                }
        }
}

void Darken(Image& im, double keep) {
    // At full brightness the picture is left alone, which also spares the pass over its pixels.
    if (keep >= 1.0) return;
    for (uint32_t& p : im.pixels) p = Lerp(0x000000, p, keep);
}

// Darker towards the corners: each pixel's share of black, worked out once.
void Vignette(Image& im) {
    // Built on the first call and shared by later ones. It has one entry per pixel of a Width x
    // Height picture, and the loop below relies on im having that size.
    static const std::vector<uint8_t> shade = [] {
        std::vector<uint8_t> v(static_cast<size_t>(Width) * Height, 0);
        for (int y = 0; y < Height; ++y)
            for (int x = 0; x < Width; ++x) {
                const double dx = (x - Width / 2.0) / (Width / 2.0), dy = (y - Height / 2.0) / (Height / 2.0);
                // 0 at the centre, 0.5 in the middle of an edge and 1 in a corner. Up to 0.25
                // nothing is darkened; the middle of an edge gets a share of 57 out of 255, and a
                // corner is held at 0.6, which is 153.
                const double d = dx * dx * 0.5 + dy * dy * 0.5;
                if (d > 0.25) v[static_cast<size_t>(y) * Width + x] = static_cast<uint8_t>(std::min(0.6, (d - 0.25) * 0.9) * 255.0 + 0.5);
            }
        return v;
    }();
    for (size_t i = 0; i < im.pixels.size(); ++i)
        if (shade[i]) im.pixels[i] = art::Mix(im.pixels[i], 0x000000, shade[i]);
}

// Fades in over the first and out over the last fraction of a second.
double Fades(double t, double length) { return std::min(Ease(t, 0.0, 0.4), 1.0 - Ease(t, length - 0.6, length)); }

void CopyOut(const Image& im, std::vector<uint32_t>& pixels) { pixels = im.pixels; }

// --- The pictures -------------------------------------------------------------------------------

// A hex grid grows ring by ring from the centre, and our name rises out of it.
void DrawNameInGrid(int frame, std::vector<uint32_t>& pixels) {
    // Time comes from the frame number alone, so a picture doesn't depend on those drawn before
    // it. The other pictures work the same way.
    const double t = static_cast<double>(frame) / Fps;
    Image im(Width, Height, Night);
    art::Gradient(im, 0, 0, Width, Height, 0x1A2026, 0x0A0C0E);
    const double r = 26.0;
    // With r = 26 columns stand 39 apart, so eight to each side plus the hex's own radius reach
    // 338 pixels, past the half width of 320.
    for (int c = -8; c <= 8; ++c)
        for (int row = -5; row <= 5; ++row) {
            const auto [cx, cy] = HexCentre(c, row, r, Width / 2.0, Height / 2.0);
            const double distance = std::hypot(cx - Width / 2.0, cy - Height / 2.0);
            // The further out a hex lies, the later it starts to show: at the centre at 0 s, at
            // 170 pixels at 0.8 s. Each takes half a second to reach its full alpha of 0.55.
            const double appear = distance / 340.0 * 1.6;
            const double a = Ease(t, appear, appear + 0.5) * 0.55;
            HexOutline(im, HexCorners(cx, cy, r - 1.0), Steel, a);
            // A glint runs outward across the grid.
            const double glint = std::exp(-std::pow((distance - (t - 0.2) * 260.0) / 30.0, 2.0));
            // The glint is a bell curve around a ring that grows by 260 pixels a second from 0.2 s
            // on; at 1.2 s it is brightest 260 pixels out. Hexes far from the ring are skipped.
            if (glint > 0.02) HexOutline(im, HexCorners(cx, cy, r - 1.0), BrassLight, glint * 0.8);
        }
    Vignette(im);
    // Drawn after the vignette, so the lettering keeps its full colour, but before Darken, so it
    // fades with the picture.
    DrawTitle(im, "CASTRELLE", Height / 2, 6, Brass, Ease(t, 1.4, 2.4));
    // The length given to Fades must match the seconds given to Format in IntroClips, or the
    // fade-out falls at the wrong time.
    Darken(im, Fades(t, 4.0));
    CopyOut(im, pixels);
}

// Two counters close on each other across a map, hex by hex, and meet in a flash.
void DrawCountersClosing(int frame, std::vector<uint32_t>& pixels) {
    const double t = static_cast<double>(frame) / Fps;
    Image im(Width, Height, Night);
    const double r = 30.0;
    DrawMap(im, r, 20.0, 20.0, 17, 0.6);
    // Each counter steps one hex every 0.4 s until they are neighbours, sliding between centres.
    const int steps = std::min(5, static_cast<int>(t / 0.4));
    // The slide fills the first 0.15 s of each 0.4 s step and then rests at 1. When steps goes up,
    // the start column moves on and the slide returns to 0, which is the same place, so nothing
    // jumps. After the fifth step both stand still, blue on column 7 and red on column 9.
    const double slide = steps < 5 ? Ease(t - steps * 0.4, 0.0, 0.15) : 0.0;
    auto along = [&](int from, int direction) {
        // The height slides too, because neighbouring columns are half a hex apart in y.
        const auto a = HexCentre(from, 3, r, 20.0, 20.0), b = HexCentre(from + direction, 3, r, 20.0, 20.0);
        return std::make_pair(a.first + (b.first - a.first) * slide, a.second + (b.second - a.second) * slide);
    };
    const auto [blueX, blueY] = along(2 + steps, 1);
    const auto [redX, redY] = along(14 - steps, -1);
    DrawCounter(im, static_cast<int>(blueX) - 19, static_cast<int>(blueY) - 19, 38, BlueForce, 1, "6-4");
    DrawCounter(im, static_cast<int>(redX) - 19, static_cast<int>(redY) - 19, 38, RedForce, 0, "4-3");
    const double y = (blueY + redY) / 2.0;
    // The meeting: a flash between them.
    const double flash = t > 2.2 ? std::exp(-(t - 2.2) / 0.2) : 0.0;
    // The flash falls to about 37 percent every 0.2 s, so at 2.4 s that much is left.
    if (flash > 0.01) {
        const int fx = static_cast<int>((blueX + redX) / 2.0), fy = static_cast<int>(y);
        // Circles from the largest to the smallest, each over the last, get lighter towards the
        // middle. The lower the flash, the more of the colour under the centre is mixed in.
        for (int rr = 44; rr > 0; rr -= 4)
            im.FillCircle(fx, fy, rr, Lerp(Lerp(0xF08030, 0xFFF4D0, 1.0 - rr / 44.0), im.Get(fx, fy), 1.0 - flash));
    }
    Vignette(im);
    Darken(im, Fades(t, 3.0));
    CopyOut(im, pixels);
}

// The map seen from ever higher: hexes shrink until the field is a patchwork, then the title.
void DrawMapFromAbove(int frame, std::vector<uint32_t>& pixels) {
    const double t = static_cast<double>(frame) / Fps;
    Image im(Width, Height, Night);
    const double zoom = Ease(t, 0.0, 3.0);
    // The radius shrinks by equal ratios rather than equal amounts, which looks like a steady
    // climb: 110 at the start, about 39 halfway and 14 at the end.
    const double r = 110.0 * std::pow(14.0 / 110.0, zoom);
    // Hex (40, 20) stays at the picture's centre while the view rises.
    const double apothem = r * Sqrt3 / 2.0;
    // HexCentre solved backwards for hex (40, 20). Column 40 is even, so it has no half-hex shift
    // to take into account.
    const double x0 = Width / 2.0 - 40 * 1.5 * r, y0 = Height / 2.0 - 20 * 2.0 * apothem;
    // The grid gets fainter as the hexes shrink: 0.7 down to a radius of 42, about 0.23 at 14.
    // Otherwise the lines would swamp the small hexes.
    DrawMap(im, r, x0, y0, 5, std::min(0.7, r / 60.0));
    Vignette(im);
    const double title = Ease(t, 2.6, 3.4);
    if (title > 0.0) {
        // Dims a band of 68 rows behind the title so that it stands out from the map; the band
        // comes in with the same ease.
        for (int y = Height / 2 - 34; y < Height / 2 + 34; ++y)
            for (int x = 0; x < Width; ++x) Blend(im, x, y, 0x000000, 0.55 * title);
        DrawTitle(im, "VARDANE 3", Height / 2, 5, Brass, title);
    }
    Darken(im, Fades(t, 4.0));
    CopyOut(im, pixels);
}

// The emblem: a turning hex ring around a counter, and the program's name typed out.
void DrawEmblem(int frame, std::vector<uint32_t>& pixels) {
    const double t = static_cast<double>(frame) / Fps;
    Image im(Width, Height, Night);
    art::Gradient(im, 0, 0, Width, Height, 0x14181C, 0x060708);
    const double cx = Width / 2.0, cy = 130.0;
    const double turn = t * 0.5;
    for (int k = 0; k < 3; ++k) {
        // Three outlines at 78, 75 and 72 pixels, the middle one lighter, read as one thick ring
        // with a shine.
        const Points outer = HexCorners(cx, cy, 78.0 - k * 3.0, turn);
        HexOutline(im, outer, k == 1 ? BrassLight : Brass, Ease(t, 0.1, 0.8));
    }
    // The inner hex turns the other way at half the speed.
    const Points inner = HexCorners(cx, cy, 58.0, -turn * 0.5);
    HexOutline(im, inner, Steel, Ease(t, 0.3, 1.0) * 0.8);
    if (t > 0.5) DrawCounter(im, static_cast<int>(cx) - 24, static_cast<int>(cy) - 24, 48, BlueForce, 0, "XX");
    // One letter every 0.12 s from 0.8 s on.
    const double typed = (t - 0.8) / 0.12;
    // The cast drops the fraction, so the first letter shows right after 0.8 s and at 1.0 s there
    // are two. A count beyond the text's length does no harm, as DrawTitle also stops at the end
    // of the text.
    if (typed > 0.0) DrawTitle(im, "VARDANE 3", 270, 4, Brass, 1.0, static_cast<size_t>(typed) + 1);
    Darken(im, Fades(t, 3.0));
    CopyOut(im, pixels);
}

// The opening: the map, two forces, their arrows reaching out, guns on the far side, the title.
void DrawOpening(int frame, std::vector<uint32_t>& pixels) {
    const double t = static_cast<double>(frame) / Fps;
    Image im(Width, Height, Night);
    const double r = 24.0;
    const double drift = -t * 6.0;  // the map slides slowly left
    DrawMap(im, r, 12.0 + drift, 14.0, 23, 0.5);
    struct Unit {
        int column, row;
        uint32_t face;
        int symbol;
        const char* strengths;
    };
    // The order matters: the arrow loop takes entries 0 to 2 as the blue units and aims each at
    // entry u + 3.
    const Unit units[] = {
        {3, 2, BlueForce, 0, "4-4"}, {2, 4, BlueForce, 1, "8-6"}, {4, 5, BlueForce, 2, "6-2"},
        {14, 2, RedForce, 0, "5-3"}, {15, 4, RedForce, 0, "3-3"}, {13, 6, RedForce, 1, "7-5"},
    };
    for (int u = 0; u < 3; ++u) {
        // Arrows from each blue unit toward the red line, growing from 1 s to 3 s.
        const double grow = Ease(t, 1.0 + 0.3 * u, 3.0 + 0.3 * u);
        // The three arrows start 0.3 s apart; one that hasn't started is skipped.
        if (grow <= 0.0) continue;
        auto [ax, ay] = HexCentre(units[u].column, units[u].row, r, 12.0 + drift, 14.0);
        // One column short of the red unit, so the tip stops in front of its counter.
        auto [bx, by] = HexCentre(units[u + 3].column - 1, units[u + 3].row, r, 12.0 + drift, 14.0);
        const double ex = ax + (bx - ax) * grow, ey = ay + (by - ay) * grow;
        // At least 1, so the divisions below hold while the arrow has hardly any length.
        const double dx = ex - ax, dy = ey - ay, len = std::max(1.0, std::hypot(dx, dy));
        // The unit vector across the arrow, used to set the polygon's points off to both sides.
        const double nx = -dy / len, ny = dx / len;
        // A shaft 8 pixels wide and a head 12 long and 20 wide with its tip at (ex, ey), listed
        // along one side and back along the other.
        im.FillPolygon({{ax + nx * 4, ay + ny * 4}, {ex - dx / len * 12 + nx * 4, ey - dy / len * 12 + ny * 4},
                        {ex - dx / len * 12 + nx * 10, ey - dy / len * 12 + ny * 10}, {ex, ey},
                        {ex - dx / len * 12 - nx * 10, ey - dy / len * 12 - ny * 10},
                        {ex - dx / len * 12 - nx * 4, ey - dy / len * 12 - ny * 4}, {ax - nx * 4, ay - ny * 4}},
                       0xD8B050);
    }
    // Drawn after the arrows, so each blue counter covers the tail of its own arrow.
    for (const Unit& u : units) {
        auto [x, y] = HexCentre(u.column, u.row, r, 12.0 + drift, 14.0);
        DrawCounter(im, static_cast<int>(x) - 16, static_cast<int>(y) - 16, 32, u.face, u.symbol, u.strengths);
    }
    // Shell bursts on the red side from 2.5 s.
    const double bursts[][3] = {{2.5, 13, 3}, {2.9, 15, 5}, {3.2, 14, 4}, {3.6, 13, 5}, {3.9, 16, 3}};
    // Each entry is the start in seconds, the column and the row. SoundOfOpening keeps its own
    // list of the same five times, so a change here has to be made there too.
    for (const auto& b : bursts) {
        const double age = t - b[0];
        if (age < 0.0 || age > 0.8) continue;
        auto [x, y] = HexCentre(static_cast<int>(b[1]), static_cast<int>(b[2]), r, 12.0 + drift, 14.0);
        // Grows quickly at first and then slower: 6 pixels at the start, about 33 at 0.8 s, when
        // the burst ends. Meanwhile heat falls from 1 to 0 and turns the colour from orange to
        // brown.
        const double size = 6.0 + 30.0 * std::sqrt(age);
        const double heat = 1.0 - age / 0.8;
        for (int rr = static_cast<int>(size); rr > 0; rr -= 3)
            im.FillCircle(static_cast<int>(x), static_cast<int>(y), rr,
                          Lerp(Lerp(0x5A4A3A, 0xF0A040, heat), 0xFFF4D0, heat * (1.0 - rr / size)));
    }
    Vignette(im);
    const double title = Ease(t, 4.2, 5.0);
    if (title > 0.0) {
        // The band from row 110 to 249 lies behind both lines of lettering.
        for (int y = 110; y < 250; ++y)
            for (int x = 0; x < Width; ++x) Blend(im, x, y, 0x000000, 0.6 * title);
        DrawTitle(im, "VARDANE 3", 150, 6, Brass, title);
        DrawTitle(im, "CASTRELLE", 215, 3, Steel, Ease(t, 4.6, 5.3));
    }
    Darken(im, Fades(t, 6.0));
    CopyOut(im, pixels);
}

// --- The sound ----------------------------------------------------------------------------------

constexpr int Rate = 44100;

// Changes the buffer in place: level first, then the fades at both ends, then the conversion. The
// clamp keeps the product within 32767, so the cast to 16 bits can't overflow.
std::vector<int16_t> ToSamples(synth::Buffer& b) {
    b.Normalise(0.75);
    b.FadeEnds(0.02, 0.5);
    std::vector<int16_t> out(b.samples.size());
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = static_cast<int16_t>(std::lround(std::clamp(b.samples[i], -1.0f, 1.0f) * 32767.0f));
    return out;
}

std::vector<int16_t> SoundOfName() {
    // The buffer's length in seconds must match the clip's Format, as WriteClip cuts or pads sound
    // to the pictures. The same holds for the other sounds.
    synth::Buffer b(Rate, 2, 4.0);
    // Seeded from a fixed text, so each run draws the same random numbers and gives the same
    // samples.
    synth::Rng rng(synth::SeedOf("clip name"));
    // A D major chord swelling, a bell as the name appears.
    for (int note : {50, 57, 62, 66}) synth::AddNote(b, synth::Voice::Pad, 0.0, 3.0, note, 0.15, (note % 3 - 1) * 0.4, rng);
    // At 1.4 s, when DrawNameInGrid starts to bring up the name; a second, softer bell follows.
    synth::AddNote(b, synth::Voice::Bell, 1.4, 0.5, 86, 0.22, 0.0, rng);
    synth::AddNote(b, synth::Voice::Bell, 1.55, 0.5, 81, 0.12, 0.3, rng);
    synth::Reverb(b, 0.05, 0.8, 0.4);
    return ToSamples(b);
}

std::vector<int16_t> SoundOfCounters() {
    synth::Buffer b(Rate, 2, 3.0);
    synth::Rng rng(synth::SeedOf("clip counters"));
    // Five steps 0.4 s apart, the same beat on which DrawCountersClosing moves the counters. The
    // second snare falls halfway through a step on the opposite side.
    for (int s = 0; s < 5; ++s) {
        synth::AddSnare(b, s * 0.4, 0.35, -0.3, rng);
        synth::AddSnare(b, s * 0.4 + 0.2, 0.2, 0.3, rng);
        synth::AddBassDrum(b, s * 0.4, 0.4, 0.0);
    }
    // Blast and cymbal fall at 2.2 s together with the flash.
    synth::AddBlast(b, 2.2, 0.4, 0.7, 0.0, rng);
    synth::AddCymbal(b, 2.2, 0.7, 0.2, 0.0, rng);
    return ToSamples(b);
}

std::vector<int16_t> SoundOfMap() {
    synth::Buffer b(Rate, 2, 4.0);
    synth::Rng rng(synth::SeedOf("clip map"));
    synth::StateVariable windLeft, windRight;
    for (size_t i = 0; i < b.Frames(); ++i) {
        const double t = static_cast<double>(i) / Rate;
        // The filters are retuned every 32 frames, about 0.7 ms, which is fine enough for a slow
        // sweep and saves doing it for each sample. The sweep uses the same ease from 0 to 3 s as
        // the zoom in DrawMapFromAbove.
        if (i % 32 == 0) {
            windLeft.Set(300.0 + 900.0 * Ease(t, 0.0, 3.0), 3.0, Rate);
            windRight.Set(320.0 + 950.0 * Ease(t, 0.0, 3.0), 3.0, Rate);
        }
        // Each channel has its own noise and slightly different tuning, so the wind sounds wide.
        // Samples are interleaved, the first channel at 2 * i.
        windLeft.Run(rng.Signed());
        windRight.Run(rng.Signed());
        b.samples[2 * i] += static_cast<float>(0.25 * windLeft.band);
        b.samples[2 * i + 1] += static_cast<float>(0.25 * windRight.band);
    }
    // The chord enters at 2.6 s with the title.
    for (int note : {45, 52, 57, 61}) synth::AddNote(b, synth::Voice::Horn, 2.6, 1.2, note, 0.2, 0.0, rng);
    synth::Reverb(b, 0.05, 0.75, 0.3);
    return ToSamples(b);
}

std::vector<int16_t> SoundOfEmblem() {
    synth::Buffer b(Rate, 2, 3.0);
    synth::Rng rng(synth::SeedOf("clip emblem"));
    synth::StateVariable f;
    f.Set(3500.0, 4.0, Rate);
    // Nine clicks for the nine characters that DrawEmblem types, with the same start of 0.8 s and
    // spacing of 0.12 s; the two must change together.
    for (int letter = 0; letter < 9; ++letter) {
        const size_t first = static_cast<size_t>((0.8 + 0.12 * letter) * Rate);
        for (size_t i = 0; i < static_cast<size_t>(0.02 * Rate); ++i) {
            f.Run(rng.Signed());
            // A burst of 20 ms that falls off with a time constant of 4 ms. The last argument
            // moves from -0.4 to 0.4 in step with the letters.
            b.Add(first + i, 0.5 * f.band * std::exp(-static_cast<double>(i) / Rate / 0.004), 0.1 * (letter - 4));
        }
    }
    // The last letter falls at 1.76 s, so the bell rings just after the name is complete.
    synth::AddNote(b, synth::Voice::Bell, 1.95, 0.4, 88, 0.25, 0.0, rng);
    for (int note : {43, 50, 55, 59}) synth::AddNote(b, synth::Voice::Strings, 0.0, 2.4, note, 0.08, 0.0, rng);
    synth::Reverb(b, 0.04, 0.7, 0.3);
    return ToSamples(b);
}

std::vector<int16_t> SoundOfOpening() {
    synth::Buffer b(Rate, 2, 6.0);
    synth::Rng rng(synth::SeedOf("clip opening"));
    // The gap between blasts is drawn from rng. The seed is fixed, so they fall at the same times
    // on each run.
    for (double at = 0.3; at < 2.4; at += 0.5 + 0.3 * rng.Uniform())
        synth::AddBlast(b, at, 0.6, 0.15, rng.Signed() * 0.7, rng);
    // The start times of the shell bursts in DrawOpening.
    const double bursts[] = {2.5, 2.9, 3.2, 3.6, 3.9};
    for (double at : bursts) synth::AddBlast(b, at, 0.5, 0.35, 0.5, rng);
    // The fanfare under the title.
    const std::pair<double, int> fanfare[] = {{4.2, 62}, {4.45, 66}, {4.7, 69}, {4.95, 74}};
    // The first note falls at 4.2 s, when the title begins to show.
    for (auto [at, note] : fanfare) synth::AddNote(b, synth::Voice::Brass, at, 0.22, note, 0.3, 0.0, rng);
    for (int note : {50, 57, 62, 66, 69}) synth::AddNote(b, synth::Voice::Brass, 5.2, 0.6, note, 0.14, 0.0, rng);
    synth::AddTimpani(b, 5.2, 38, 0.4, 0.0, rng);
    synth::Reverb(b, 0.05, 0.78, 0.35);
    return ToSamples(b);
}

// quality keeps ClipFormat's default. The frame count follows from the seconds: 4 s at 25 pictures
// a second are 100.
ClipFormat Format(int seconds) {
    ClipFormat f;
    f.width = Width;
    f.height = Height;
    f.framesPerSecond = Fps;
    f.frames = seconds * Fps;
    f.sampleRate = Rate;
    f.channels = 2;
    return f;
}

}  // namespace

std::vector<Clip> IntroClips() {
    // Each row ties a file name to its length, its pictures and its sound. The seconds are
    // repeated as the Fades length in the draw function and the buffer length in the sound
    // function, so a new length has to go into all three. The functions are handed over here, not
    // called.
    return {
        {"Pellworth Games.wmv", Format(4), DrawNameInGrid, SoundOfName},
        {"Brackwin.avi", Format(3), DrawCountersClosing, SoundOfCounters},
        {"QENV.wmv", Format(4), DrawMapFromAbove, SoundOfMap},
        {"QENZ_Studio.avi", Format(3), DrawEmblem, SoundOfEmblem},
        {"QENZ3 Intro.wmv", Format(6), DrawOpening, SoundOfOpening},
    };
}

}  // namespace movies
