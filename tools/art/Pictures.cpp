// The full-screen pictures: the title, the about picture, the backgrounds of the report screens,
// the general scenario picture and one picture for each sample scenario. The report backgrounds
// lie under lists of gold and silver text, so they stay dark and quiet, a motif only hinted at;
// the title and the scenario pictures are painted scenes in the same muted palette.
#include <cmath>
#include <string>
#include <vector>

#include "tools/art/Families.h"
#include "tools/art/Glyphs.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

using Pts = std::vector<std::pair<double, double>>;

// ---- Scene pieces.

void Sky(Image& im, uint32_t top, uint32_t horizon, int horizonY) {
    for (int y = 0; y < im.height; ++y) {
        // The blend ends at horizonY and the horizon colour goes on below it; with horizonY = 190,
        // row 95 has weight 127.
        const int t = std::min(255, y * 255 / std::max(1, horizonY));
        const uint32_t c = Mix(top, horizon, t);
        for (int x = 0; x < im.width; ++x) {
            // Noise stretched about three times wider than high gives flat cloud banks. Only
            // values above 0.55 brighten the sky: 0.7 lifts it by 10.
            const double cloud = Fractal(x / 70.0, y / 22.0, 301, 4);
            const int lift = cloud > 0.55 ? int((cloud - 0.55) * 70) : 0;
            // A grain of -1..1 breaks up the bands of the slow gradient.
            im.Set(x, y, Opaque(Shade(c, lift + Noise(x, y, 302) % 3 - 1)));
        }
    }
}

// Ground from a rolling line down to the bottom: height h at x from noise.
void Ridge(Image& im, double baseY, double amplitude, double wavelength, uint32_t seed, uint32_t top, uint32_t bottom) {
    for (int x = 0; x < im.width; ++x) {
        // Sampling the noise along one fixed row turns it into a curve over x. It only lifts the
        // crest: base 176 and amplitude 40 put it between rows 136 and 176.
        const double y0 = baseY - amplitude * Fractal(x / wavelength, 0.5, seed, 4);
        const int start = std::max(0, int(std::floor(y0)));
        for (int y = start; y < im.height; ++y) {
            // The lower limit of 1 keeps the divisor positive when the crest lies at or below the
            // bottom edge.
            const int t = std::min(255, int((y - y0) * 255 / std::max(1.0, im.height - y0)));
            uint32_t c = Mix(top, bottom, t);
            c = Shade(c, int((Fractal(x / 9.0, y / 9.0, seed + 7, 3) - 0.5) * 14));
            // The crest row shows the backdrop by the part of it that lies above the line: y0 =
            // 140.3 keeps 76 of 255. The picture behind must therefore be painted before the
            // ridge.
            if (y == start) c = Mix(c, im.Get(x, y), int((y0 - start) * 255));  // soft top edge
            im.Set(x, y, Opaque(c));
        }
    }
}

// Lettering of the 8 x 8 font at a large scale, its stair steps smoothed into diagonals, shaded
// like cast brass with a lit upper edge, a dark rim and a drop shadow.
void Title(Image& im, int cx, int y, const std::string& text, int scale, uint32_t light, uint32_t deep) {
    const int w = Text8Width(text, scale), x = cx - w / 2;
    // A marker for the mask only; the colours of the letters are set pixel by pixel further down.
    // Any value but the clear one would serve.
    const uint32_t ink = 0x000001;
    Canvas c(im.width, im.height, 3);
    for (size_t i = 0; i < text.size(); ++i) {
        const GlyphRows& g = GlyphAt(GlyphOfCode(static_cast<unsigned char>(text[i])));
        // Cells outside the glyph count as unset, so the neighbour tests below can step past
        // column 7 and row 7. Smoothing therefore never joins two letters.
        auto on = [&](int col, int row) { return col >= 0 && col < 8 && row >= 0 && row < 8 && (g[size_t(row)] & (0x80 >> col)); };
        const double ox = x + 8.0 * scale * double(i), oy = y, s = scale;
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k) {
                if (on(k, r)) c.Rect(ox + k * s, oy + r * s, s, s, ink);
                // A diagonal pair of pixels without a shared neighbour: fill the two half-cells
                // between them, so the stroke runs at 45 degrees.
                if (on(k, r) && on(k + 1, r + 1) && !on(k + 1, r) && !on(k, r + 1)) {
                    // With cells (0, 0) and (1, 1) set, this fills the lower left half of cell (1,
                    // 0), and the next line the upper right half of cell (0, 1).
                    c.Polygon({{ox + (k + 1) * s, oy + r * s}, {ox + (k + 2) * s, oy + (r + 1) * s}, {ox + (k + 1) * s, oy + (r + 1) * s}}, ink);
                    c.Polygon({{ox + k * s, oy + (r + 1) * s}, {ox + (k + 1) * s, oy + (r + 1) * s}, {ox + (k + 1) * s, oy + (r + 2) * s}}, ink);
                }
                if (on(k + 1, r) && on(k, r + 1) && !on(k, r) && !on(k + 1, r + 1)) {
                    // The mirrored case, a pair running down to the left: the lower right half of
                    // the upper left cell, then the upper left half of the lower right one.
                    c.Polygon({{ox + (k + 1) * s, oy + r * s}, {ox + (k + 1) * s, oy + (r + 1) * s}, {ox + k * s, oy + (r + 1) * s}}, ink);
                    c.Polygon({{ox + (k + 2) * s, oy + (r + 1) * s}, {ox + (k + 1) * s, oy + (r + 1) * s}, {ox + (k + 1) * s, oy + (r + 2) * s}}, ink);
                }
            }
    }
    Image mask(im.width, im.height);
    // ResolveSolid leaves each pixel either inked or clear, which the edge tests below need.
    c.ResolveSolid(mask, 0, 0);
    // The shadow is the mask moved right and down by scale / 2 + 1, which is 4 pixels at scale 6
    // and 2 at scale 3. It also falls under the letters, where the face later covers it.
    auto in = [&](int i, int j) { return mask.Get(i, j) != Transparent; };
    // Shadow, then rim, then the face.
    for (int j = 0; j < im.height; ++j)
        for (int i = 0; i < im.width; ++i)
            if (in(i - scale / 2 - 1, j - scale / 2 - 1)) im.Set(i, j, Opaque(Mix(im.Get(i, j), 0x0C0C0A, 170)));
    // The rim takes only pixels outside the letters, so it narrows no stroke, and it overwrites
    // the shadow where they meet.
    for (int j = 0; j < im.height; ++j)
        for (int i = 0; i < im.width; ++i)
            if (!in(i, j) && (in(i - 1, j) || in(i + 1, j) || in(i, j - 1) || in(i, j + 1))) im.Set(i, j, 0x141412);
    for (int j = y; j < y + 8 * scale && j < im.height; ++j)
        for (int i = x; i < x + w && i < im.width; ++i)
            if (in(i, j)) {
                // The blend runs down the letter's height: at scale 6 it has 48 rows, and the last
                // gets weight 249.
                uint32_t col = Mix(light, deep, (j - y) * 255 / (8 * scale));
                // Pixels with no ink to the left or above catch the light; those with none to the
                // right or below are darkened afterwards, so a pixel on both kinds of edge gets
                // both.
                if (!in(i - 1, j) || !in(i, j - 1)) col = Mix(col, 0xFFF4D8, 120);
                if (!in(i + 1, j) || !in(i, j + 1)) col = Mix(col, 0x201808, 110);
                im.Set(i, j, Opaque(col));
            }
}

void TankSilhouette(Canvas& c, double x, double y, double s, uint32_t col, bool facingRight = true) {
    // Horizontal offsets are multiplied by d, so the tank mirrors about x. x is near its rear and
    // y is the ground line: facing right it runs from x - 2s to the gun's muzzle at about x + 30s,
    // and stands 10s high.
    const double d = facingRight ? 1 : -1;
    c.Polygon({{x, y}, {x + d * 22 * s, y}, {x + d * 24 * s, y - 3 * s}, {x + d * 21 * s, y - 6 * s}, {x - d * 1 * s, y - 6 * s}, {x - d * 2 * s, y - 3 * s}}, col);
    c.Polygon({{x + d * 6 * s, y - 6 * s}, {x + d * 7 * s, y - 10 * s}, {x + d * 15 * s, y - 10 * s}, {x + d * 16 * s, y - 6 * s}}, col);
    c.Line(x + d * 15 * s, y - 8.3 * s, x + d * 30 * s, y - 8.8 * s, 1.4 * s, col);
}

void SoldierSilhouette(Canvas& c, double x, double y, double s, uint32_t col) {
    // The feet stand on y, with x at the middle of the body; the figure is just under 20s tall, so
    // s = 4.6 gives about 91 pixels.
    c.Disc(x, y - 17 * s, 2.2 * s, col);
    c.Polygon({{x - 3 * s, y - 14.5 * s}, {x + 3 * s, y - 14.5 * s}, {x + 2.5 * s, y - 6 * s}, {x - 2.5 * s, y - 6 * s}}, col);
    c.Line(x - 1.5 * s, y - 6.5 * s, x - 3 * s, y, 1.8 * s, col);
    c.Line(x + 1.5 * s, y - 6.5 * s, x + 3.5 * s, y, 1.8 * s, col);
    c.Line(x + 2 * s, y - 12 * s, x + 8 * s, y - 17 * s, 0.9 * s, col);
    c.Ellipse(x, y - 18.6 * s, 2.8 * s, 1.2 * s, col);
}

void House(Canvas& c, double x, double y, double w, double h, uint32_t wall, uint32_t roof) {
    // x is the left wall and y the foot. The roof rises by 0.45 of the width, 9 pixels on a house
    // 20 wide, and overhangs one pixel each side.
    c.Rect(x, y - h, w, h, wall);
    c.Polygon({{x - 1, y - h}, {x + w / 2, y - h - w * 0.45}, {x + w + 1, y - h}}, roof);
}

void Tree(Canvas& c, double x, double y, double s, uint32_t col) {
    // The trunk stands on y and the crown reaches 13s above it; only the crown takes the caller's
    // colour.
    c.Rect(x - 0.6 * s, y - 3 * s, 1.2 * s, 3 * s, 0x3A3020);
    c.Polygon({{x - 4 * s, y - 3 * s}, {x, y - 13 * s}, {x + 4 * s, y - 3 * s}}, col);
}

// ---- The pictures.

Image TitlePicture() {
    Image im(580, 276);
    Sky(im, 0x2A3440, 0xB08A5C, 190);
    // The sun is resolved before the ridges, so that the nearest hills can cut off its lower part.
    Canvas glow(580, 276, 2);
    glow.Disc(430, 168, 22, 0xE8C88A);
    glow.ResolveOver(im, 0, 0);
    // From far to near, each ridge starts lower, rolls in shorter waves and is darker. Each fills
    // down to the bottom edge, so the order can't be changed.
    Ridge(im, 176, 40, 120, 311, 0x4A4A42, 0x3A3A34);
    Ridge(im, 206, 26, 80, 312, 0x383A30, 0x2C2E26);
    Ridge(im, 232, 14, 60, 313, 0x262820, 0x1C1E18);
    Canvas c(580, 276, 3);
    // The column recedes to the right: from the first tank to the fifth the scale falls from 0.9
    // to 0.7 and the base climbs 16 rows. Odd ones sit 3 rows lower, which breaks the straight
    // line.
    for (int k = 0; k < 5; ++k) TankSilhouette(c, 60 + 64 * k, 218 - 4 * k + (k % 2) * 3, 0.9 - 0.05 * k, 0x16170F);
    for (int k = 0; k < 6; ++k) SoldierSilhouette(c, 380 + 20 * k, 250 + (k % 2) * 2, 0.9, 0x121309);
    c.ResolveOver(im, 0, 0);
    // Nine letters at scale 6 are 432 pixels wide, from column 74, and fill rows 26 to 73. That
    // leaves room for the subtitle at row 84 and the rule at 98.
    Title(im, 290, 26, "CASTRELLE", 6, 0xF4DC98, 0x9C7232);
    DrawText8Outlined(im, 290 - Text8Width("OPERATIONAL WARFARE") / 2, 84, "OPERATIONAL WARFARE", 0xD8CCAC, 0x141412);
    // A thin brass rule under the subtitle.
    im.FillRect(170, 98, 240, 1, 0x8A7448);
    // A dark row under the brass one gives the rule an edge against the ground.
    im.FillRect(170, 99, 240, 1, 0x2A2418);
    return im;
}

Image AboutPicture() {
    Image im(400, 278);
    for (int y = 0; y < 278; ++y)
        for (int x = 0; x < 400; ++x) {
            const double n = Fractal(x / 60.0, y / 60.0, 321, 4);
            im.Set(x, y, Opaque(Shade(0x34362E, int((n - 0.5) * 24))));
        }
    // A faint hex grid behind the emblem.
    Canvas grid(400, 278, 2);
    for (int col = 0; col < 14; ++col)
        for (int row = 0; row < 10; ++row) {
            // Odd columns sit 17 lower, half the row step of 34, which staggers the cells: column
            // 1, row 0 is centred on (30, 17).
            const double cx = col * 30.0, cy = row * 34.0 + (col % 2) * 17;
            for (int k = 0; k < 6; ++k) {
                const double a0 = k * M_PI / 3, a1 = (k + 1) * M_PI / 3;
                grid.Line(cx + 20 * std::cos(a0), cy + 17 * std::sin(a0), cx + 20 * std::cos(a1), cy + 17 * std::sin(a1), 0.7, 0x44463C);
            }
        }
    grid.ResolveOver(im, 0, 0);
    // The emblem and the names keep to the top: the about box writes its version and fixed lines
    // from row 123 of the picture down, and they must not cross them.
    Canvas c(400, 278, 3);
    const double k = 0.5, top = 6;  // the emblem at half its drawn size, its top at row 6
    // Shrinks about the point (200, 36), which lands on (200, 6). The shield's lowest point, drawn
    // at row 158, comes to row 67 and so clears the name at row 72.
    auto at = [&](double x, double y) { return std::pair<double, double>{200 + (x - 200) * k, top + (y - 36) * k}; };
    auto shape = [&](const Pts& pts, uint32_t col) {
        Pts scaled;
        for (const auto& pt : pts) scaled.push_back(at(pt.first, pt.second));
        c.Polygon(scaled, col);
    };
    auto rect = [&](double x, double y, double w, double h, uint32_t col) {
        const auto p0 = at(x, y);
        c.Rect(p0.first, p0.second, w * k, h * k, col);
    };
    // Three shields, each inside the last, leave a dark rim, a brass border and a dark field; the
    // larger must be drawn first.
    shape({{150, 36}, {250, 36}, {250, 100}, {230, 136}, {200, 158}, {170, 136}, {150, 100}}, 0x141410);
    shape({{154, 40}, {246, 40}, {246, 99}, {227, 133}, {200, 153}, {173, 133}, {154, 99}}, 0x8C7444);
    shape({{160, 46}, {240, 46}, {240, 97}, {223, 128}, {200, 146}, {177, 128}, {160, 97}}, 0x2C3028);
    rect(180, 72, 40, 50, 0xC8A868);
    // The battlements, 10 wide with gaps of 5, end at row 73 and overlap the wall's top at 72, so
    // no seam opens when the emblem is halved.
    for (int m = 0; m < 3; ++m) rect(180 + 15 * m, 62, 10, 11, 0xC8A868);
    rect(195, 98, 10, 24, 0x2C3028);
    const auto gate = at(200, 98);
    // Disc takes canvas coordinates, so the centre goes through at and the radius is scaled by
    // hand. Half the disc rises above the gate as its arch.
    c.Disc(gate.first, gate.second, 5 * k, 0x2C3028);
    rect(186, 80, 4, 7, 0x6A5430), rect(210, 80, 4, 7, 0x6A5430);
    c.ResolveOver(im, 0, 0);
    // At scale 3 the name fills rows 72 to 95 and the line below it rows 102 to 109, which keeps
    // both above row 123.
    Title(im, 200, 72, "CASTRELLE", 3, 0xF4DC98, 0x9C7232);
    DrawText8Outlined(im, 200 - Text8Width("VARDANE 3") / 2, 102, "VARDANE 3", 0xD8D0B8, 0x141412);
    return im;
}

// A dark report background with a faint motif drawn by the function.
template <typename Motif>
Image Backdrop(int w, int h, uint32_t seed, Motif motif) {
    Image im(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double n = Fractal(x / 80.0, y / 80.0, seed, 4);
            // Distance to the nearest side in units of 40 pixels. The darkening is 10 on the
            // border itself, 5 at 20 pixels in, and none from 40 on.
            const double edge = std::min(std::min(x, w - 1 - x), std::min(y, h - 1 - y)) / 40.0;
            const int vignette = edge < 1 ? int((1 - edge) * -10) : 0;
            im.Set(x, y, Opaque(Shade(0x30322C, int((n - 0.5) * 16) + vignette + Noise(x, y, seed + 1) % 3 - 1)));
        }
    Canvas c(w, h, 2);
    motif(c);
    // The motif is laid over the ground at a low strength, a watermark.
    Image layer(w, h);
    // On a clear layer ResolveOver lays each touched pixel in its full colour, so the strength is
    // set by the one mix below, 40 of 255. Overlapping shapes don't add up, because a later one
    // replaces the samples of an earlier one in the canvas.
    c.ResolveOver(layer, 0, 0);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (layer.Get(x, y) != Transparent) im.Set(x, y, Opaque(Mix(im.Get(x, y), layer.Get(x, y), 40)));
    return im;
}

// Drawn far brighter than the result, since Backdrop lets only about a sixth of it through.
const uint32_t kMotif = 0x8A8A78;

Image OptionsBackdrop() {
    return Backdrop(592, 312, 331, [](Canvas& c) {
        for (int k = 0; k < 5; ++k) {
            const double y = 60 + 50 * k;
            // Five arrows that spread to the right: tails are 50 rows apart and heads 62. The
            // first climbs from row 60 to 30, the last drops from 260 to 278; each head is centred
            // on its shaft's end row.
            c.Line(60, y, 420, y - 30 + 12 * k, 3, kMotif);
            c.Polygon({{420, y - 42 + 12 * k}, {450, y - 30 + 12 * k}, {420, y - 18 + 12 * k}}, kMotif);
        }
        c.Ring(480, 210, 60, 3, kMotif);
        c.Ring(480, 210, 30, 2, kMotif);
    });
}

Image NewsBackdrop() {
    return Backdrop(592, 312, 341, [](Canvas& c) {
        // A headline over four text columns. Columns of 116 in steps of 132 leave gutters of 16,
        // and the last ends at 552, flush with the headline.
        c.Rect(40, 26, 512, 26, kMotif);
        for (int col = 0; col < 4; ++col)
            for (int line = 0; line < 22; ++line)
                c.Rect(40 + 132 * col, 70 + 10 * line, line % 7 == 6 ? 60 : 116, 3, kMotif);
    });
}

Image ReplacementsBackdrop() {
    return Backdrop(592, 312, 351, [](Canvas& c) {
        for (int row = 0; row < 3; ++row)
            for (int k = 0; k < 6 - row; ++k) {
                // A stack of 6, 5 and 4 crates. Each row moves right by 30, half the step of 60,
                // so a crate rests across two below it; rows rise by 52 for a height of 48,
                // leaving a gap of 4.
                const double x = 120 + 60 * k + 30 * row, y = 260 - 52 * row;
                c.Rect(x, y - 48, 56, 48, kMotif);
                // Painted in Backdrop's base tone, so that it almost vanishes in the mix and only
                // a 4-pixel frame of the crate remains. The two must be changed together.
                c.Rect(x + 4, y - 44, 48, 40, 0x30322C);
                c.Line(x + 4, y - 44, x + 52, y - 4, 3, kMotif);
                c.Line(x + 52, y - 44, x + 4, y - 4, 3, kMotif);
            }
    });
}

Image ReinforcementsBackdrop() {
    return Backdrop(592, 312, 361, [](Canvas& c) {
        // At scale 2.2 a tank with its gun is about 72 pixels long, so a step of 88 keeps them
        // apart.
        for (int k = 0; k < 6; ++k) TankSilhouette(c, 40 + 88 * k, 230 - 10 * k, 2.2, kMotif);
        c.Line(40, 280, 500, 180, 6, kMotif);
        c.Polygon({{490, 160}, {540, 172}, {506, 206}}, kMotif);
    });
}

// The expected reinforcements' list: a column on the march toward the edge of the map.
Image ExpectedReinforcementsBackdrop() {
    return Backdrop(596, 313, 366, [](Canvas& c) {
        for (int k = 0; k < 7; ++k) TankSilhouette(c, 60 + 70 * k, 250 - 6 * k, 1.6, kMotif);
        c.Rect(40, 284, 516, 5, kMotif);
        // The post ends at row 289, level with the underside of the road, and the lead tank's
        // muzzle stops near column 528, short of the post at 548. The pennant starts at the post's
        // right edge.
        c.Rect(548, 200, 5, 89, kMotif);
        c.Polygon({{553, 200}, {584, 212}, {553, 224}}, kMotif);
    });
}

Image AllUnitsBackdrop() {
    return Backdrop(592, 312, 371, [](Canvas& c) {
        // A chart of command: the top box is centred on column 296, as are its stem and the bar
        // below. The stem runs two rows into the bar, so the lines join.
        c.Rect(266, 30, 60, 34, kMotif);
        c.Rect(294, 64, 4, 30, kMotif);
        c.Rect(90, 92, 412, 4, kMotif);
        for (int k = 0; k < 5; ++k) {
            // Five branches in steps of 103 span the bar from 90 to its end at 502. Boxes are
            // centred on x + 2, the middle of the 4-pixel drop line.
            const double x = 90 + 103 * k;
            c.Rect(x, 92, 4, 30, kMotif);
            c.Rect(x - 26, 122, 56, 32, kMotif);
            for (int j = 0; j < 3; ++j) c.Rect(x - 18, 170 + 36 * j, 40, 24, kMotif);
        }
    });
}

Image UnitReplacementsBackdrop() {
    return Backdrop(592, 312, 381, [](Canvas& c) {
        // Every third figure returns to the front line at row 280; the two after it stand 8 and 16
        // rows higher.
        for (int k = 0; k < 9; ++k) SoldierSilhouette(c, 60 + 60 * k, 280 - (k % 3) * 8, 4.6, kMotif);
    });
}

// The general scenario picture: a campaign map on a table, with a compass rose.
Image GeneralScenarioPicture() {
    Image im(295, 298);
    for (int y = 0; y < 298; ++y)
        for (int x = 0; x < 295; ++x) {
            // One noise value serves as height: below 0.42 is water, above it land, and both
            // colours shift with the distance from that level.
            const double land = Fractal(x / 70.0, y / 70.0, 391, 5);
            uint32_t c = land < 0.42 ? Mix(0x5A7A8C, 0x4A6A7E, int((0.42 - land) * 600)) : Mix(0xC8BC94, 0x9CA070, int((land - 0.42) * 500));
            if (land > 0.62) c = Mix(c, 0x8A7A5A, 120);
            // The shore is a thin band on both sides of 0.42. It is set after the water and land
            // tones because it replaces either of them.
            if (std::abs(land - 0.42) < 0.006) c = 0x3C4A40;
            im.Set(x, y, Opaque(Shade(c, Noise(x, y, 392) % 5 - 2)));
        }
    Canvas c(295, 298, 3);
    for (int k = 0; k < 4; ++k) {
        // Angles run clockwise from the top, hence sin for x and minus cos for y: k = 0 points up
        // at (230, 202), k = 1 right at (264, 236). Each point is a kite with shoulders 7 pixels
        // out at 45 degrees to either side.
        const double a = k * M_PI / 2;
        c.Polygon({{230 + 34 * std::sin(a), 236 - 34 * std::cos(a)}, {230 + 7 * std::sin(a + M_PI / 4), 236 - 7 * std::cos(a + M_PI / 4)},
                   {230, 236}, {230 + 7 * std::sin(a - M_PI / 4), 236 - 7 * std::cos(a - M_PI / 4)}},
                  k == 0 ? 0xA8463A : 0x2E2C26);
    }
    c.Ring(230, 236, 24, 1.4, 0x2E2C26);
    c.Line(40, 230, 110, 170, 3, 0xA8463A);
    c.Polygon({{104, 160}, {122, 160}, {112, 178}}, 0xA8463A);
    c.Line(200, 60, 150, 110, 3, 0x2E4E8A);
    c.Polygon({{146, 100}, {156, 120}, {138, 118}}, 0x2E4E8A);
    c.ResolveOver(im, 0, 0);
    // The frame comes after the last Resolve, which would otherwise draw over it.
    im.FrameRect(0, 0, 295, 298, 0x2A2820);
    return im;
}

// Varn Crossing: a river line with a stone bridge, a town on the far bank, a column crossing.
Image VarnCrossing() {
    Image im(295, 298);
    Sky(im, 0x6E8498, 0xD8C49C, 120);
    Ridge(im, 112, 18, 70, 401, 0x7C8C6C, 0x6A7A58);
    // The river runs across the middle.
    for (int y = 170; y < 212; ++y)
        for (int x = 0; x < 295; ++x) {
            // Dividing x by 14 and y by only 3 stretches the noise into flat streaks, which read
            // as ripples.
            const double ripple = SmoothNoise(x / 14.0, y / 3.0, 402);
            im.Set(x, y, Opaque(Mix(0x5C7C94, 0x8CA8BC, int(ripple * 120))));
        }
    // The near bank must follow the river: its crest wanders between rows 206 and 212 and covers
    // the straight lower edge of the water.
    Ridge(im, 212, 6, 50, 403, 0x6E8050, 0x56663E);
    Canvas c(295, 298, 3);
    // The town on the far bank.
    const double houses[][3] = {{150, 26, 18}, {178, 20, 14}, {200, 24, 20}, {228, 18, 12}, {246, 22, 16}, {118, 20, 12}};
    // Each entry is left edge, width and height. All houses stand on row 168, just above the water
    // that starts at 170.
    for (auto& h : houses) House(c, h[0], 168, h[1], h[2], 0xC8B896, 0x8C4A3A);
    c.Rect(214, 120, 7, 48, 0xB8A886);
    c.Polygon({{212, 120}, {217.5, 100}, {223, 120}}, 0x6A4030);
    for (int k = 0; k < 7; ++k) Tree(c, 20 + 14 * k, 168 - (k % 2) * 2, 1.1, 0x4A5A36);
    // The bridge: a stone span on three arches over the water.
    c.Rect(60, 176, 150, 28, 0x9C927A);
    for (int a = 0; a < 3; ++a) {
        Pts arch;
        const double cx = 85 + 50 * a;
        // Half an ellipse in 16 steps, from the bridge's foot at row 204 up to 187 and back.
        // Filled with a water tone over the stone, it reads as an opening; arches 38 wide in steps
        // of 50 leave piers of 12.
        for (int k = 0; k <= 16; ++k) arch.push_back({cx - 19 * std::cos(k * M_PI / 16), 204 - 17 * std::sin(k * M_PI / 16)});
        c.Polygon(arch, 0x50708A);
    }
    c.Rect(60, 173, 150, 3, 0x7A705C);
    // The tanks' ground line is row 173, the top of the deck strip. The last starts at 168 and its
    // gun ends near 195, inside the span that ends at 210.
    for (int k = 0; k < 4; ++k) TankSilhouette(c, 78 + 30 * k, 173, 0.9, 0x2A2C22);
    for (int k = 0; k < 5; ++k) SoldierSilhouette(c, 40 + 34 * k, 268 + (k % 2) * 4, 1.4, 0x24261C);
    c.ResolveOver(im, 0, 0);
    im.FrameRect(0, 0, 295, 298, 0x2A2820);
    return im;
}

// Caddow Gap: a road climbing between two mountain shoulders, a convoy on it.
Image CaddowGap() {
    Image im(295, 298);
    Sky(im, 0x5C7084, 0xC8C0A8, 150);
    // Two mountain masses with the gap between.
    Canvas m(295, 298, 3);
    // Outer corners lie 10 pixels beyond the picture, so the slopes run out of view. The feet at
    // row 230 are hidden later by the foreground ridge.
    m.Polygon({{-10, 230}, {40, 60}, {80, 90}, {120, 150}, {140, 230}}, 0x6A6C62);
    m.Polygon({{150, 230}, {175, 140}, {215, 70}, {250, 40}, {305, 120}, {305, 230}}, 0x626458);
    m.Polygon({{28, 82}, {40, 60}, {56, 72}, {44, 84}}, 0xE0E0D8);
    m.Polygon({{236, 54}, {250, 40}, {268, 64}, {250, 60}}, 0xE0E0D8);
    m.ResolveOver(im, 0, 0);
    // Rock is found by its exact tone, so snow and the blended pixels along the outlines keep
    // their colour. The two values must match those of the polygons above, and the pass has to run
    // before anything else is painted over the mountains.
    for (int y = 0; y < 298; ++y)
        for (int x = 0; x < 295; ++x)
            if (im.Get(x, y) == 0x6A6C62 || im.Get(x, y) == 0x626458)
                im.Set(x, y, Opaque(Shade(im.Get(x, y), int((Fractal(x / 16.0, y / 16.0, 411, 4) - 0.5) * 40))));
    Ridge(im, 228, 12, 60, 412, 0x7A8458, 0x5E6A40);
    Canvas c(295, 298, 3);
    // The road widens from 20 pixels at row 150 to 170 at the bottom edge, which gives the depth;
    // its far end lies in the gap between the two slopes.
    c.Polygon({{130, 150}, {150, 150}, {230, 298}, {60, 298}}, 0x9C9078);
    c.Line(140, 150, 145, 298, 1.2, 0xC8BC98);
    // From the nearest tank to the farthest the scale falls from 1.3 to 0.7 and the base rises 34
    // rows a step. Odd ones face left and so extend to the left of their x.
    for (int k = 0; k < 4; ++k) TankSilhouette(c, 112 + 8 * k, 292 - 34 * k, 1.3 - 0.2 * k, 0x2A2C22, k % 2 == 0);
    for (int k = 0; k < 6; ++k) Tree(c, 10 + 22 * k, 270 + (k % 3) * 6, 1.6, 0x3E4C2E);
    c.ResolveOver(im, 0, 0);
    im.FrameRect(0, 0, 295, 298, 0x2A2820);
    return im;
}

// Long Frontier: open plains under a wide sky, a frontier of posts and wire running far away.
Image LongFrontier() {
    Image im(295, 298);
    Sky(im, 0x4C5E74, 0xD0B48A, 160);
    Ridge(im, 162, 6, 90, 421, 0x8C8C64, 0x9C9468);
    Canvas c(295, 298, 3);
    // Posts converging on the horizon.
    for (int k = 0; k < 14; ++k) {
        // The distance left to the vanishing point (300, 162) shrinks to 0.82 of itself with each
        // post. Post 0 stands at (20, 280) and is 40 high; post 1 is near (70, 259) and about 33
        // high.
        const double t = k / 13.0, x = 20 + (270 - 20) * t * t * 0.0 + 280 * (1 - std::pow(0.82, k)), y = 280 - 118 * (1 - std::pow(0.82, k));
        const double h = 40 * std::pow(0.82, k);
        // From the eighth post on, the width would fall below one pixel and the post would fade,
        // so it is held at 1.
        c.Rect(x, y - h, std::max(1.0, 4 * std::pow(0.82, k)), h, 0x3A3226);
        (void)t;
    }
    // The wires close from 12 rows apart at the left to 2 at the right, following the shrinking
    // posts.
    c.Line(20, 250, 280, 162, 1.2, 0x3A3226);
    c.Line(20, 262, 280, 164, 1.2, 0x3A3226);
    c.Rect(40, 214, 30, 30, 0x8A6E4C);
    c.Polygon({{36, 214}, {55, 198}, {74, 214}}, 0x5A3A2C);
    // The flagpole is drawn after the roof and ends at the top of the wall, so it stands in front
    // of the slope.
    c.Rect(60, 180, 2, 34, 0x3A3226);
    c.Polygon({{62, 180}, {80, 185}, {62, 190}}, 0xA8463A);
    for (int k = 0; k < 3; ++k) SoldierSilhouette(c, 120 + 18 * k, 272, 1.2, 0x26281E);
    c.ResolveOver(im, 0, 0);
    im.FrameRect(0, 0, 295, 298, 0x2A2820);
    return im;
}

// The image is taken by value and moved on, so a finished picture passed as a temporary isn't
// copied here.
Picture Make(const std::string& name, Image im) {
    Picture p;
    p.name = name;
    p.family = "pictures";
    p.image = std::move(im);
    return p;
}

}  // namespace

// No builder depends on another's result, and their noise seeds are fixed numbers in the code. A
// name is tied to its picture only in this list.
std::vector<Picture> MakePictures() {
    return {Make("xvtitle", TitlePicture()),
            Make("xvqen_about", AboutPicture()),
            Make("xvs_options", OptionsBackdrop()),
            Make("xvnews", NewsBackdrop()),
            Make("xvreplacements", ReplacementsBackdrop()),
            Make("xvreinforcements", ReinforcementsBackdrop()),
            Make("cwreinforcements", ExpectedReinforcementsBackdrop()),
            Make("xvall_units", AllUnitsBackdrop()),
            Make("xvunit_replacements", UnitReplacementsBackdrop()),
            Make("xvts_bitmap", GeneralScenarioPicture()),
            // The sample scenarios' own pictures, named after their titles.
            Make("Varn Crossing", VarnCrossing()),
            Make("Caddow Gap", CaddowGap()),
            Make("Long Frontier", LongFrontier())};
}

}  // namespace art
