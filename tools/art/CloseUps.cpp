// Hex close-ups: a small view across the hex at eye height, composed from a background for its
// ground (sky, land or water to the horizon) and overlays for what stands on it (fields, towns,
// a river, woods, roads, rail). Overlays keep to their own part of the view so that any of them
// can lie over any background: woods and towns on the horizon, a river winding in from the
// left, the road from the bottom middle to the vanishing point, the railway across the middle.
#include <algorithm>
#include <cmath>
#include <string>

#include "gfx/TerrainSheetLayout.h"
#include "tools/art/HexCell.h"
#include "tools/art/MapFamilies.h"
#include "tools/art/TerrainPalette.h"

namespace art {
namespace {

namespace mc = mapcolour;
using hexcell::Hash01;
using hexcell::Pi;

// Backgrounds and overlays share this one size, so an overlay can be laid on a background at 0,0
// with no offset. H has to stay greater than Horizon, because Nearness divides by their
// difference.
constexpr int W = terrainsheet::CloseUpWidth, H = terrainsheet::CloseUpHeight;
// Sky, ground and most overlays place themselves relative to this row. The railway does not: its
// height starts from a plain row 66 and would stay put if this changed.
constexpr int Horizon = 40;
constexpr double VanishX = 76;

// A drawn colour that happens to equal Transparent would read as undrawn, so it is swapped for a
// fixed near neighbour.
uint32_t Opaque(uint32_t c) { return c == Transparent ? 0xFEFEFE : c; }

// Callers do no clipping of their own: a cloud or tree near the side passes columns below 0 or
// past W, and relies on Set to cope with them.
void Put(Image& im, int x, int y, uint32_t c) { im.Set(x, y, Opaque(c)); }

// Depth of a ground row: 0 at the horizon, 1 at the bottom edge.
double Nearness(int y) { return std::clamp(double(y - Horizon) / double(H - Horizon), 0.0, 1.0); }

// Distant things fade into the haze.
uint32_t Hazed(uint32_t c, double nearness) { return Mix(mc::Haze, c, int(std::clamp(0.35 + nearness * 1.6, 0.0, 1.0) * 255)); }

// Paints the full height, not just the part above the horizon, so it has to run before any ground.
void Sky(Image& im, uint32_t seed) {
    for (int y = 0; y < H; ++y) {
        // The weight stops growing at the horizon: row 20 gets 127 of 255, about halfway, and row
        // 40 and below get the full 255.
        uint32_t c = Mix(mc::SkyTop, mc::SkyHorizon, std::min(y, Horizon) * 255 / Horizon);
        for (int x = 0; x < W; ++x) Put(im, x, y, c);
    }
    // A few flat clouds.
    for (int i = 0; i < 4; ++i) {
        double cx = Hash01(seed, uint32_t(i), 1) * W, cy = 6 + Hash01(seed, uint32_t(i), 2) * 18;
        double rx = 12 + Hash01(seed, uint32_t(i), 3) * 16, ry = 2.5 + Hash01(seed, uint32_t(i), 4) * 2.5;
        // The upper half is stretched by 1.8 and the wobble widens it a little more, so the scan
        // starts two radii up; one radius is enough below.
        for (int y = int(cy - ry * 2); y <= int(cy + ry); ++y)
            for (int x = int(cx - rx); x <= int(cx + rx); ++x) {
                // Dividing by a larger radius above the centre gives a domed top over a flat base.
                // With ry at 3, a pixel 5 rows up has v of -0.93, while 3 rows down already
                // reaches 1.
                double u = (x - cx) / rx, v = (y - cy) / (y < cy ? ry * 1.8 : ry);
                double wobble = 0.15 * std::sin(x * 0.7 + i);
                if (u * u + v * v <= 1 + wobble && y < Horizon - 2) {
                    uint32_t c = y > cy ? mc::CloudShade : mc::Cloud;
                    Put(im, x, y, Mix(im.Get(x, y), c, 200));
                }
            }
    }
}

// Fills the ground below a skyline: rows below `top(x)` down to the bottom, coloured by
// nearness with a grain that grows toward the viewer.
template <class Top, class Colour>
void Ground(Image& im, Top top, Colour colour) {
    // The skyline is evaluated once per column and clamped to row 0, so a ridge taller than the
    // picture is cut off. Every row below it is overwritten, which is why layered grounds must be
    // painted from far to near.
    for (int x = 0; x < W; ++x)
        for (int y = std::max(0, int(std::floor(top(x)))); y < H; ++y) Put(im, x, y, colour(x, y));
}

// Haze goes on before the grain, so the grain itself is not faded. An amount of 6 gives a grain of
// 2 at the horizon and 8 at the bottom edge.
uint32_t Textured(uint32_t base, int x, int y, uint32_t seed, int amount) {
    double n = Nearness(y);
    int grain = int(amount * (0.4 + n));
    return hexcell::Grain(Hazed(base, n), x, y, seed, grain);
}

// A line of distant hills or mountains, as the height of its skyline at each column.
double Ridge(int x, uint32_t seed, double base, double height, double roughness) {
    // Four sines with weights 1, 1/2, 1/3 and 1/4 keep v within about 2.08 either way. The skyline
    // therefore runs from 1.23 heights above base to 0.23 below it: base 41 and height 5 give rows
    // 35 to 42.
    double v = 0;
    for (int k = 1; k <= 4; ++k) v += std::sin(x * 0.012 * k * k * roughness + Hash01(seed, uint32_t(k)) * 6.28) / k;
    return base - height * (0.5 + 0.35 * v);
}

// An ellipse flattened to 0.8 of its width and tested at pixel centres. The dark colour falls
// where u + v is large, on the lower right.
void Bush(Image& im, double x, double y, double r, uint32_t dark, uint32_t base) {
    for (int j = int(y - r); j <= int(y + r); ++j)
        for (int i = int(x - r); i <= int(x + r); ++i) {
            double u = (i + 0.5 - x) / r, v = (j + 0.5 - y) / (r * 0.8);
            if (u * u + v * v <= 1) Put(im, i, j, u + v > 0.3 ? dark : base);
        }
}

// The slot is an index into CloseUpBackgroundNames, so the cases must keep the order of that
// table. A slot without a case comes back as bare sky.
Image Background(int slot) {
    Image im(W, H);
    const uint32_t seed = uint32_t(slot) * 97 + 5;
    Sky(im, seed);
    auto flat = [](int) { return double(Horizon); };
    switch (slot) {
    case 0: {  // open ground
        // Where the ridge rises above row 41 it shows as a thin strip of faded hills; from row 41
        // down the same call paints the open ground.
        Ground(im, [&](int x) { return Ridge(x, seed, Horizon + 1, 5, 0.8); },
               [&](int x, int y) { return y < Horizon + 1 ? Hazed(mc::HillShadow, 0.1) : Textured(mc::Open, x, y, seed, 6); });
        for (int i = 0; i < 7; ++i) {
            double x = Hash01(seed, uint32_t(i)) * W, y = Horizon + 8 + Hash01(seed, uint32_t(i), 2) * 50;
            Bush(im, x, y, 1.5 + Nearness(int(y)) * 4, mc::OpenDark, mc::CloseUpBush);
        }
        break;
    }
    case 1:  // arid
        // This ridge could dip to row 44, so it is capped at the horizon; otherwise sky would show
        // below it.
        Ground(im, [&](int x) { return std::min(double(Horizon), Ridge(x, seed, Horizon + 2, 9, 0.5)); },
               [&](int x, int y) { return y < Horizon ? Hazed(mc::DesertHills, 0.15) : Textured(Noise(x, y, seed) < 10 ? mc::AridDark : mc::Arid, x, y, seed, 6); });
        break;
    case 2:  // sand
        Ground(im, flat, [&](int x, int y) {
            double n = Nearness(y);
            // Only the extremes of the sine are coloured, so light and dark ripples stay thin on
            // plain sand. The small x term tilts them slightly.
            double ripple = std::sin(y * (0.8 + 1.5 * (1 - n)) * 2.1 + x * 0.05);
            return Textured(ripple > 0.85 ? mc::SandLight : ripple < -0.9 ? mc::SandDark : mc::Sand, x, y, seed, 4);
        });
        break;
    case 3: {  // dunes
        Ground(im, [&](int x) { return Ridge(x, seed, Horizon + 3, 7, 1.0); }, [&](int x, int y) { return Textured(mc::Dune, x, y, seed, 4); });
        for (int d = 0; d < 4; ++d) {
            // The remainder is taken before the multiplication, so the bases alternate between
            // rows 54 and 76 while the radius grows from 24 to 36.
            double cx = 20 + d * 38 + Hash01(seed, uint32_t(d)) * 12, base = Horizon + 14 + d % 2 * 22, r = 24 + d * 4;
            for (int x = int(cx - r); x <= int(cx + r); ++x) {
                double u = (x - cx) / r;
                // A parabola: the crest stands 0.35 r above the base, 8.4 rows for r of 24, and
                // falls to nothing at both ends.
                double top = base - (1 - u * u) * r * 0.35;
                // The edge between light and shadow starts 0.15 r right of centre at the crest and
                // moves left going down, crossing the centre 12 rows below. The four extra rows
                // give the dune a foot.
                for (int y = int(top); y < int(base + 4); ++y)
                    Put(im, x, y, Textured(x < cx + r * 0.15 * (1 - (y - top) / 12) ? mc::DuneLight : mc::DuneShadow, x, y, seed, 3));
            }
        }
        break;
    }
    case 4:  // badlands
        Ground(im, [&](int x) { return Ridge(x, seed, Horizon + 2, 12, 2.2); }, [&](int x, int y) {
            double n = Nearness(y);
            double band = std::sin(y * (0.5 + 0.6 * (1 - n)) + std::sin(x * 0.07) * 1.2);
            double gully = std::sin(x * (0.9 - 0.5 * n) + std::sin(y * 0.2) * 2);
            uint32_t c = band > 0.75 ? mc::BadlandsLight : band < -0.8 ? Mix(mc::Badlands, mc::BadlandsDark, 120) : mc::Badlands;
            // Tested after the bands so that a gully cuts through them, and kept off the farthest
            // ground, where the lines would crowd.
            if (gully > 0.93 && n > 0.15) c = mc::BadlandsDark;
            return Textured(c, x, y, seed, 5);
        });
        break;
    case 5: {  // hills
        // Three ranges from far to near, each covering the foot of the one behind. Different seed
        // offsets keep their outlines from repeating.
        Ground(im, [&](int x) { return Ridge(x, seed + 1, Horizon + 2, 14, 0.9); },
               [&](int x, int y) { return Textured(Mix(mc::HillShadow, mc::Hill, 150), x, y, seed, 3); });
        Ground(im, [&](int x) { return Ridge(x, seed + 2, Horizon + 16, 16, 0.7); },
               [&](int x, int y) { return Textured(mc::Hill, x, y, seed, 4); });
        Ground(im, [&](int x) { return Ridge(x, seed + 3, Horizon + 40, 18, 0.6); }, [&](int x, int y) {
            // These arguments must match the skyline passed to Ground just above, or the shading
            // would no longer follow the visible crest.
            double top = Ridge(x, seed + 3, Horizon + 40, 18, 0.6);
            double slope = Ridge(x + 2, seed + 3, Horizon + 40, 18, 0.6) - Ridge(x - 2, seed + 3, Horizon + 40, 18, 0.6);
            // Slope shading is strongest at the crest and gone 14 rows below it, where the colour
            // has blended into a mix of hill and open ground.
            double fade = std::clamp((y - top) / 14.0, 0.0, 1.0);
            double shade = std::clamp(slope * 0.6, -1.0, 1.0);
            uint32_t lit = shade > 0 ? Mix(mc::Hill, mc::HillLight, int(shade * 255)) : Mix(mc::Hill, mc::HillShadow, int(-shade * 200));
            return Textured(Mix(lit, Mix(mc::Hill, mc::Open, 110), int(fade * 255)), x, y, seed, 6);
        });
        break;
    }
    case 6:
    case 7: {  // mountains, and the high impassable ones
        const bool high = slot == 7;
        auto peak = [&](int x, uint32_t s, double base, double height) {
            double v = 0;
            // One minus the absolute sine makes a sharp point at each zero crossing, unlike the
            // rounded Ridge. The weights add up to 2.28, so dividing by 2.3 keeps the skyline
            // between base and base - height.
            for (int k = 1; k <= 5; ++k) v += (1 - std::fabs(std::sin(x * 0.018 * k + Hash01(s, uint32_t(k)) * 6.28))) / k;
            return base - height * v / 2.3;
        };
        for (int layer = 0; layer < 3; ++layer) {
            uint32_t s = seed + uint32_t(layer);
            // Bases fall at rows 46, 68 and 90 while heights shrink, by 7 a layer, so the nearer
            // ranges leave the tops of the back one in view.
            double base = Horizon + 6 + layer * 22, height = (high ? 42 : 34) - layer * 7;
            // A nearness of 0.6 already gives full colour in Hazed, so only the back range is
            // really faded; the front one has its own rock colour.
            uint32_t rock = layer == 0 ? Hazed(high ? mc::Alpine : mc::Mountain, 0.2) : layer == 1 ? Hazed(high ? mc::Alpine : mc::Mountain, 0.6) : (high ? mc::HighRock : mc::NearRock);
            Ground(im, [&](int x) { return peak(x, s, base, height); }, [&](int x, int y) {
                double top = peak(x, s, base, height);
                // Positive where the skyline climbs to the right, which lights the left-facing
                // slopes. The sign also decides which way the strata lean.
                double lit = peak(x - 2, s, base, height) - peak(x + 2, s, base, height);
                double fade = std::clamp((y - top) / 18.0, 0.0, 1.0);
                double shade = std::clamp(lit * 0.35, -1.0, 1.0);
                uint32_t face = shade > 0 ? Mix(rock, mc::RockLit, int(shade * 110)) : Mix(rock, mc::RockShade, int(-shade * 110));
                // The fade stops at 200 of 255, so some light and shade remains low on the slope.
                // The strata test below adds 100 because fmod of a negative number is negative and
                // would always pass as under 0.7.
                uint32_t c = Mix(face, rock, int(fade * 200));
                // Strata across the slopes.
                if (std::fmod(y * 0.6 + x * (lit > 0 ? 0.35 : -0.35) + 100, 5.0) < 0.7) c = Mix(c, mc::RockShade, 26);
                // For ordinary mountains the line wavers around row 23 on the back range, which
                // can reach row 12 and so gets snow. The next range tops out at row 41, far below
                // its line near 17, and stays bare.
                double snowline = (high ? Horizon - 3 : Horizon - 17) - layer * 6 + 3 * std::sin(x * 0.31) + 2 * std::sin(x * 0.73);
                if (y < snowline) c = shade > -0.1 ? mc::Snowcap : mc::SnowcapShade;
                return hexcell::Grain(c, x, y, s, 4 + layer * 2);
            });
        }
        break;
    }
    case 8:
    case 9: {  // marsh and flooded marsh
        const bool flooded = slot == 9;
        Ground(im, flat, [&](int x, int y) {
            double n = Nearness(y);
            // Two sines add up to a value between -2 and 2. Dry marsh needs more than 0.6 for
            // water; flooded marsh needs only -0.6, which turns over half the ground to pools.
            double pool = std::sin(x * 0.05 + std::sin(y * 0.3) * 1.5) + std::sin(y * 0.45 + x * 0.02);
            bool water = pool > (flooded ? -0.6 : 0.6);
            return Textured(water ? (n < 0.3 ? mc::ShallowLight : mc::MarshPool) : mc::MarshGround, x, y, seed, water ? 2 : 5);
        });
        for (int i = 0; i < (flooded ? 26 : 40); ++i) {
            double x = Hash01(seed, uint32_t(i)) * W, y = Horizon + 3 + Hash01(seed, uint32_t(i), 2) * (H - Horizon - 3);
            double h = 2 + Nearness(int(y)) * 9;
            // Three blades fan out from one foot: one upright, two leaning by 0.3 of the height.
            // Line does not go through Put, so Opaque is applied here.
            for (int k = -1; k <= 1; ++k) im.Line(int(x), int(y), int(x + k * h * 0.3), int(y - h), Opaque(mc::MarshReed));
        }
        break;
    }
    case 10:
    case 11: {  // shallow and deep water
        const bool deep = slot == 11;
        Ground(im, flat, [&](int x, int y) {
            double n = Nearness(y);
            uint32_t base = deep ? (n < 0.5 ? mc::DeepLight : mc::Deep) : (n < 0.5 ? mc::ShallowLight : mc::Shallow);
            double wave = std::sin(x * (0.25 + 0.1 * (1 - n)) + y * 1.7 + std::sin(y * 0.5) * 3);
            uint32_t c = wave > 0.92 ? (deep ? mc::DeepFoam : mc::Foam) : wave < -0.85 ? (deep ? mc::DeepDark : mc::ShallowDark) : base;
            return Textured(c, x, y, seed, 2);
        });
        // The beach is painted last, over the water, along the bottom rows. Its upper edge wavers
        // by at most two rows around H - 6.
        if (!deep)
            for (int x = 0; x < W; ++x) {
                int top = H - 6 + int(2 * std::sin(x * 0.09));
                for (int y = top; y < H; ++y) Put(im, x, y, hexcell::Grain(y == top ? mc::BeachDark : mc::Beach, x, y, seed, 4));
            }
        break;
    }
    default:
        break;
    }
    return im;
}

// Overlays ----------------------------------------------------------------------------------------

void Fields(Image& im) {
    const uint32_t colours[4] = {mc::FieldA, mc::FieldB, mc::FieldC, mc::FieldD};
    // Strips that run toward the vanishing point, cut into plots by rows.
    for (int y = Horizon + 2; y < H; ++y) {
        double n = Nearness(y);
        // The power makes plots deeper toward the viewer: the first row ends at a nearness of
        // 0.04, while the seventh starts at 0.77.
        int row = int(std::floor(std::pow(n, 0.6) * 7));
        for (int x = 0; x < W; ++x) {
            // Dividing by nearness undoes the perspective, so strip edges converge on VanishX.
            // Column 96 at nearness 0.5 and column 116 at 1 both give 40, the same edge. The 0.05
            // floor prevents a huge quotient near the horizon.
            double spread = (x - VanishX) / std::max(0.05, n);
            int strip = int(std::floor(spread / 40.0));
            // The mask keeps the index in 0 to 3 even left of VanishX, where strip is negative:
            // strip -1 in row 0 gives -7 & 3, which is 1. A remainder would be negative there.
            int plot = (strip * 7 + row * 3) & 3;
            // A strip is 40 n pixels wide and the tolerance is 0.02 / n of a strip, so a hedge
            // keeps about 0.8 pixels either side of the edge at most distances.
            bool edge = std::fabs(spread / 40.0 - std::round(spread / 40.0)) < 0.02 / std::max(0.15, n);
            if ((strip + row) % 5 == 0) continue;  // leave some of the ground showing
            uint32_t c = colours[plot];
            if (edge) c = mc::Hedge;
            else if (n > 0.25 && std::fmod(std::fabs(spread), 6.0) < 1.2) c = Mix(c, mc::Furrow, 140);
            Put(im, x, y, Hazed(c, n));
        }
    }
}

// Builds the plume upward from its foot, row by row. With height the radius grows from 2 toward 8,
// the centre drifts right, the noise limit drops from 200 toward 80 to thin it, and the colour
// moves to haze.
void Smoke(Image& im, double x, double y, double height, uint32_t seed) {
    for (int j = 0; j < int(height); ++j) {
        double t = j / height;
        double cx = x + std::sin(t * 5 + seed) * 3 + t * 8, r = 2 + t * 6;
        for (int i = int(cx - r); i <= int(cx + r); ++i)
            if (Noise(i, j, seed) < 200 - int(t * 120)) Put(im, i, int(y - j), Mix(mc::Smoke, mc::Haze, int(t * 200)));
    }
}

// The base row is exclusive: walls fill base - h to base - 1 and the roof starts one row above
// them.
void House(Image& im, int x, int base, int w, int h, uint32_t wall, uint32_t roof, bool pitched, double n) {
    for (int y = base - h; y < base; ++y)
        for (int i = x; i < x + w; ++i) Put(im, i, y, Hazed(i == x + w - 1 ? mc::WallShade : wall, n));
    if (pitched) {
        // Each roof row draws in from both sides. With w of 8 the rise is 4: the lowest row
        // overhangs the walls by a pixel on each side, and the top one spans x + 2 to x + 5.
        int rise = std::max(2, w / 2);
        for (int j = 0; j < rise; ++j)
            for (int i = x - 1 + j * w / (2 * rise); i <= x + w - j * w / (2 * rise); ++i) Put(im, i, base - h - 1 - j, Hazed(j == 0 ? mc::RoofDark : roof, n));
    } else {
        for (int i = x; i < x + w; ++i) Put(im, i, base - h - 1, Hazed(mc::BlockDark, n));
    }
    // Windows.
    for (int y = base - h + 2; y < base - 2; y += 3)
        for (int i = x + 1; i < x + w - 1; i += 3) Put(im, i, y, Hazed(mc::Window, n));
}

void Village(Image& im, bool ruined) {
    // Fixed, and shared by both states, so the ruined village has its wrecks on the same spots as
    // the intact houses.
    const uint32_t seed = 301;
    for (int i = 0; i < 11; ++i) {
        int x = 30 + int(Hash01(seed, uint32_t(i)) * 90), base = Horizon + 4 + int(Hash01(seed, uint32_t(i), 2) * 12);
        int w = 7 + int(Hash01(seed, uint32_t(i), 3) * 6), h = 5 + int(Hash01(seed, uint32_t(i), 4) * 4);
        if (ruined) w += 3, h += 4;
        double n = Nearness(base);
        if (ruined) {
            for (int j = 0; j < w; ++j) {
                // Each column keeps 30 to 100 percent of the height, for a broken wall top. Adding
                // 10 to the key keeps these draws apart from keys 2 to 4, used for the layout.
                int top = base - int(h * (0.3 + 0.7 * Hash01(seed, uint32_t(i), uint32_t(j) + 10)));
                for (int y = top; y < base; ++y) Put(im, x + j, y, Hazed(j % 3 == 0 ? mc::RubbleDark : mc::WallShade, n));
            }
            for (int j = -2; j < w + 2; ++j) Put(im, x + j, base, Hazed(mc::Rubble, n));
            if (i % 4 == 1) Smoke(im, x + w / 2.0, base - h, 16, uint32_t(i));
        } else {
            House(im, x, base, w, h, mc::Wall, i % 3 ? mc::Roof : mc::OldRoof, true, n);
        }
    }
    if (!ruined) {  // a church tower
        // Drawn after the houses so that it stands in front. Walls fill rows 28 to 45 and the cap
        // is row 27; the spire rises from there at column 74, the middle of the tower.
        House(im, 72, Horizon + 6, 5, 18, mc::Wall, mc::Block, false, 0.2);
        for (int j = 0; j < 6; ++j) Put(im, 74, Horizon + 6 - 19 - j, Hazed(mc::BlockDark, 0.2));
    }
}

void City(Image& im, bool ruined) {
    const uint32_t seed = 401;
    for (int i = 0; i < 16; ++i) {
        // Blocks are spaced 8 columns apart and are at least 8 wide, so they overlap into a nearly
        // closed skyline.
        int x = 14 + i * 8 + int(Hash01(seed, uint32_t(i)) * 4) - 2, w = 8 + int(Hash01(seed, uint32_t(i), 3) * 6);
        int h = 12 + int(Hash01(seed, uint32_t(i), 4) * 24), base = Horizon + 8 + (i % 3) * 2;
        uint32_t wall = i % 4 == 0 ? mc::Wall : i % 3 == 0 ? mc::BlockLight : mc::Block;
        if (ruined) {
            for (int j = 0; j < w; ++j) {
                // The absolute sine varies the height from column to column, and every fourth
                // column is halved again for a jagged ruin.
                int top = base - int(h * (0.25 + 0.75 * std::fabs(std::sin(j * 1.3 + i))) * (j % 4 == 0 ? 0.5 : 1));
                for (int y = top; y < base; ++y) Put(im, x + j, y, Hazed((y - top) % 5 == 2 && j % 3 == 1 ? mc::Scorch : wall, 0.35));
            }
        } else {
            House(im, x, base, w, h, wall, mc::Roof, i % 5 == 2, 0.35);
        }
    }
    // Painted after the buildings: their bases lie at rows 48, 50 and 52, and this strip from row
    // 48 to 53 hides the uneven feet.
    for (int x = 10; x < W - 10; ++x)
        for (int y = Horizon + 8; y < Horizon + 14; ++y) Put(im, x, y, Hazed(ruined ? mc::Rubble : mc::Paving, 0.4));
    if (ruined) {
        Smoke(im, 40, Horizon - 10, 30, 1);
        Smoke(im, 104, Horizon - 18, 22, 2);
    }
}

void River(Image& im) {
    // From the bottom left, winding to the horizon, narrowing with distance.
    for (int y = Horizon + 1; y < H; ++y) {
        double n = Nearness(y);
        // Starts at column 96 on the horizon and swings left by 70 toward the viewer. The bends
        // scale with nearness: at 0.5 the centre is near column 54 with a half width of 9.
        double centre = 96 - n * 70 + std::sin(n * 9) * 14 * n;
        double half = 1 + n * 16;
        for (int x = int(centre - half - 2); x <= int(centre + half + 2); ++x) {
            double d = std::fabs(x - centre);
            if (d <= half) Put(im, x, y, Hazed(std::sin(x * 0.4 + y * 1.3) > 0.9 ? mc::RiverLight : mc::River, n));
            else Put(im, x, y, Hazed(mc::RiverBank, n));
        }
    }
}

void Trees(Image& im, int from, int to, uint32_t seed) {
    // Steps of 3 are no wider than the smallest crown radius, so the trees merge into a wood. Keys
    // come from the column, so the range decides which trees appear.
    for (int x = from; x < to; x += 3) {
        double h = 10 + Hash01(seed, uint32_t(x)) * 9;
        int base = Horizon + 3 + int(Hash01(seed, uint32_t(x), 2) * 3);
        double r = 3 + Hash01(seed, uint32_t(x), 3) * 3;
        bool conifer = Hash01(seed, uint32_t(x), 4) < 0.3;
        for (int y = int(base - h); y <= base; ++y)
            for (int i = int(x - r - 1); i <= int(x + r + 1); ++i) {
                double t = (y - (base - h)) / h;
                // t runs from 0 at the treetop to 1 at the foot. A conifer widens evenly, a
                // broadleaf follows a circle: at t of 0.25 they are 0.25 r and 0.87 r wide.
                double width = conifer ? r * t : r * std::sqrt(std::max(0.0, 1 - (2 * t - 1) * (2 * t - 1)));
                if (std::fabs(i - x) <= width && t < 0.9) {
                    uint32_t c = i > x + width * 0.2 ? (conifer ? mc::ConiferDark : mc::BroadleafDark) : (conifer ? mc::Conifer : mc::Broadleaf);
                    Put(im, i, y, Hazed(c, 0.25));
                } else if (std::fabs(i - x) < 0.6 && t >= 0.8) {
                    Put(im, i, y, mc::Trunk);
                }
            }
    }
    // A few near trees.
    for (int i = 0; i < 2; ++i) {
        double x = from + (to - from) * (0.3 + 0.4 * i), base = H - 8 - i * 16;
        for (int y = int(base - 40); y <= base; ++y)
            for (int k = int(x - 12); k <= int(x + 12); ++k) {
                double u = (k - x) / 11.0, v = (y - (base - 28)) / 13.0;
                if (u * u + v * v <= 1 + 0.12 * std::sin(k * 1.7 + y)) Put(im, k, y, u + v > 0.4 ? mc::BroadleafDark : v < -0.4 && u < 0 ? mc::BroadleafLight : mc::Broadleaf);
                else if (std::fabs(k - x) < 1.5 && y > base - 16) Put(im, k, y, mc::Trunk);
            }
    }
}

void Road(Image& im, bool improved) {
    for (int y = Horizon + 1; y < H; ++y) {
        double n = Nearness(y);
        // Half a pixel at the horizon, so the road is never thinner than a line there.
        double half = 0.5 + n * (improved ? 16 : 11);
        double centre = VanishX + n * 6;
        for (int x = int(centre - half - 2); x <= int(centre + half + 2); ++x) {
            double d = std::fabs(x - centre);
            uint32_t c;
            // The centre line is dashed by depth: 40 steps from horizon to bottom, alternately
            // painted and left as asphalt.
            if (d > half) c = improved ? mc::HighwayEdge : mc::RoadEdge;
            else if (improved) c = d < 0.6 + n && std::fmod(n * 40, 2.0) < 1.0 ? mc::HighwayCentre : mc::Asphalt;
            else c = hexcell::Grain(mc::Road, x, y, 9, 6);
            // The scan goes two pixels past the road, but only the first is kept as an edge.
            if (d <= half + 1) Put(im, x, y, Hazed(c, n));
        }
    }
}

void Railway(Image& im) {
    // Across the middle ground from left to right, a little nearer on the left.
    auto at = [](int x) { return 66 - x * 0.09; };
    // The line drops 9 rows in height value per 100 columns, from row 66 at the left to 57 at
    // column 100. Ties go down before the rails, which must lie over them.
    for (int x = 0; x < W; ++x) {
        double y = at(x);
        if (x % 4 == 0)
            for (int j = -3; j <= 3; ++j) Put(im, x, int(y) + j, Hazed(mc::RailTie, 0.6));
        Put(im, x, int(y) - 2, Hazed(mc::Rail, 0.6));
        Put(im, x, int(y) + 2, Hazed(mc::Rail, 0.6));
        Put(im, x, int(y) + 4, Hazed(mc::Ballast, 0.6));
    }
    // Telegraph poles.
    for (int x = 8; x < W; x += 28) {
        // Poles stand 5 rows above the track line, so they appear just behind it.
        int base = int(at(x)) - 5;
        for (int j = 0; j < 14; ++j) Put(im, x, base - j, mc::Trunk);
        for (int i = -2; i <= 2; ++i) Put(im, x + i, base - 12, mc::Trunk);
    }
}

// An unknown name gives a picture with nothing drawn and no error, so a new overlay name needs a
// branch here.
Image Overlay(const std::string& name) {
    Image im(W, H);
    if (name == "bk_cultivated") Fields(im);
    else if (name == "bk_urban_light") Village(im, false);
    else if (name == "bk_urban_light_ruin") Village(im, true);
    else if (name == "bk_urban_heavy") City(im, false);
    else if (name == "bk_urban_heavy_ruin") City(im, true);
    else if (name == "bk_river") River(im);
    else if (name == "bk_forest") {
        // The gap from column 56 to 100 leaves the road and its vanishing point clear.
        Trees(im, 0, 56, 11);
        Trees(im, 100, W, 12);
    } else if (name == "bk_road") Road(im, false);
    else if (name == "bk_road_improved") Road(im, true);
    else if (name == "bk_railroad") Railway(im);
    return im;
}

}  // namespace

std::vector<Picture> MakeHexCloseUps() {
    std::vector<Picture> out;
    for (int slot = 0; slot < terrainsheet::CloseUpBackgroundCount; ++slot) {
        Picture p;
        p.name = terrainsheet::CloseUpBackgroundNames[slot];
        p.family = "closeups";
        p.image = Background(slot);
        out.push_back(std::move(p));
    }
    std::vector<std::string> done;
    for (const char* name : terrainsheet::CloseUpOverlayNames) {
        // The table may hold empty entries and repeats; each name is made once. The search
        // compares text, not pointers, because done holds strings.
        if (!name[0] || std::find(done.begin(), done.end(), name) != done.end()) continue;
        done.push_back(name);
        Picture p;
        p.name = name;
        p.family = "closeups";
        p.image = Overlay(name);
        out.push_back(std::move(p));
    }
    // Two composed views for the contact sheet, as the close-up draws them.
    auto compose = [&](int background, std::vector<std::string> overlays, const std::string& name) {
        Picture p;
        p.name = name;
        p.family = "closeups";
        p.output = Output::Preview;
        p.image = Background(background);
        // Later overlays cover earlier ones, so the order of the list matters: in the village
        // sample the railway crosses over the road.
        for (const std::string& o : overlays) {
            Image layer = Overlay(o);
            p.image.Blit(layer, 0, 0, W, H, 0, 0, true);
        }
        out.push_back(std::move(p));
    };
    compose(0, {"bk_cultivated", "bk_river", "bk_road", "bk_railroad", "bk_urban_light"}, "sample_closeup_village");
    compose(5, {"bk_road_improved", "bk_forest"}, "sample_closeup_woods");
    return out;
}

}  // namespace art
