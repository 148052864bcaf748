// The base sheet and the map symbol sheets.
#include "tools/art/TerrainSymbols.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <cstring>

#include "tools/art/TerrainObjects.h"
#include "tools/art/TerrainPalette.h"

namespace art::terrainsymbols {
namespace {

using namespace hexcell;
using terrainsheet::SheetCell;
namespace mc = mapcolour;

Vec PixelCentre(int px, int py) { return {px + 0.5, py + 0.5}; }
// The mean of the two scales, used for the width of the path line, which runs in several
// directions.
double Flat(const HexGeometry& g) { return (g.sx + g.sy) / 2; }
// Symbols keep their proportions in the flattened hexes: the smaller scale.
double Small(const HexGeometry& g) { return std::min(g.sx, g.sy); }
// Rounds down and not towards zero, so negative values also land between 0 and 1: -0.25 gives
// 0.75. Contaminated relies on this for its negative angles.
double Fraction(double v) { return v - std::floor(v); }

Painter TileSet(const HexGeometry& g, const char* name) {
    for (const terrainpainters::TileSetPainter& t : terrainpainters::TileSetPainters())
        if (std::strcmp(t.name, name) == 0) return t.make(g);
    // An unknown name gives an empty painter. MiscSheet calls the painters it gets without testing
    // them, so the names it asks for must be in the table.
    return {};
}

// How many pixel steps a pixel of the hex lies from the outside (1 on the outline), and the
// side it is nearest to.
struct Rings {
    // One entry per pixel at y * width + x. Zero means outside the hex once MakeRings has
    // finished.
    std::vector<int> depth;
    // Also 0 outside the hex, which looks the same as side 0, so check that the pixel is inside
    // before trusting it.
    std::vector<int> side;
};
// Works in two passes: the first finds the outline pixels and each inner pixel's nearest side, the
// second spreads inwards from the outline one ring at a time.
Rings MakeRings(const HexGeometry& g) {
    Rings r;
    size_t n = size_t(g.width) * size_t(g.height);
    r.depth.assign(n, 0);
    r.side.assign(n, 0);
    std::vector<size_t> frontier;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!g.Inside(x, y)) continue;
            size_t i = size_t(y) * size_t(g.width) + size_t(x);
            Vec p = PixelCentre(x, y);
            int best = 0;
            // The strict comparison keeps the lower side number where two sides are equally near,
            // so corner pixels belong to one side only.
            for (int k = 1; k < Sides; ++k)
                if (g.SideDistance(k, p) < g.SideDistance(best, p)) best = k;
            r.side[i] = best;
            // A pixel is on the outline if one of its four direct neighbours is outside; diagonal
            // neighbours do not count.
            if (!g.Inside(x - 1, y) || !g.Inside(x + 1, y) || !g.Inside(x, y - 1) || !g.Inside(x, y + 1)) {
                r.depth[i] = 1;
                frontier.push_back(i);
            }
        }
    // The frontier holds the pixels at depth equal to level, and their unvisited neighbours get
    // level + 1. It ends when a ring finds no new pixels.
    for (int level = 1; !frontier.empty(); ++level) {
        std::vector<size_t> next;
        for (size_t i : frontier) {
            int x = int(i % size_t(g.width)), y = int(i / size_t(g.width));
            const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
            for (int d = 0; d < 4; ++d) {
                int nx = x + dx[d], ny = y + dy[d];
                // Must come before the index is worked out, since a pixel in the first column has
                // a neighbour at -1.
                if (!g.Inside(nx, ny)) continue;
                size_t j = size_t(ny) * size_t(g.width) + size_t(nx);
                // Depth 0 doubles as not yet visited. Setting the depth as the pixel is queued
                // stops a second neighbour from queuing it again.
                if (r.depth[j] == 0) {
                    r.depth[j] = level + 1;
                    next.push_back(j);
                }
            }
        }
        frontier.swap(next);
    }
    return r;
}

// An outline along the sides of a bit set: colour by ring (ring 1 the outermost), and a lit or
// shaded tone for the upper-left and lower-right sides.
struct OutlineLook {
    // The number of tones is also the thickness of the outline in pixels, and the two lists may
    // differ in length.
    std::vector<uint32_t> lit, shaded;  // by ring, outermost first
};
// Bit n of sides stands for side n. The rings must have been made for the cell's own geometry,
// because they are indexed by its width.
void PaintOutline(Cell& cell, const Rings& rings, int sides, const OutlineLook& look) {
    const HexGeometry& g = cell.geometry;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!g.Inside(x, y)) continue;
            size_t i = size_t(y) * size_t(g.width) + size_t(x);
            int side = rings.side[i], ring = rings.depth[i];
            if (!((sides >> side) & 1)) continue;
            // Sides 0, 4 and 5 take the lit tones, and 1, 2 and 3 the shaded ones.
            bool lit = side == 0 || side == 5 || side == 4;
            const std::vector<uint32_t>& tones = lit ? look.lit : look.shaded;
            // Ring 1 takes the first tone, and pixels deeper than the list is long are left alone.
            if (ring >= 1 && ring <= int(tones.size())) cell.Plot(x, y, tones[size_t(ring - 1)]);
        }
}
int SidesOf(const Shape& s) {
    // A shape without a side code, such as a whole hex, is outlined on all six sides.
    if (s.kind == Shape::Code) return s.bits;
    return 63;
}

// ---------------------------------------------------------------------------------------------
// The base sheet's symbols.

void Anchor(Cell& c, Vec m, double k) {
    const uint32_t ink = mc::AnchorInk;
    // The dark disc is one scaled unit larger than the pale one laid over it, which leaves a rim.
    c.FillEllipse(m.x, m.y, 8.5 * k, 8.5 * k, ink);
    c.FillEllipse(m.x, m.y, 7.5 * k, 7.5 * k, mc::Paper);
    double w = std::max(1.0, 1.5 * k);
    c.FillEllipse(m.x, m.y - 4.3 * k, 1.6 * k + 0.5, 1.6 * k + 0.5, ink);
    // The hole in the anchor's ring is held at zero or more, because 1.6 * k - 0.9 turns negative
    // once k drops below about 0.56.
    c.FillEllipse(m.x, m.y - 4.3 * k, std::max(0.0, 1.6 * k - 0.9), std::max(0.0, 1.6 * k - 0.9), mc::Paper);
    c.Stroke({m.x, m.y - 2.8 * k}, {m.x, m.y + 5.0 * k}, w, ink);
    c.Stroke({m.x - 3 * k, m.y - 1.8 * k}, {m.x + 3 * k, m.y - 1.8 * k}, w, ink);
    for (int i = 0; i <= 10; ++i) {
        // Runs from 0.1 to 0.9 of a half turn. As y grows downwards, these angles trace the curved
        // arms below the centre.
        double a = Pi * (0.1 + 0.8 * i / 10.0);
        c.Plot(int(m.x + std::cos(a) * 4.4 * k), int(m.y + 1.0 * k + std::sin(a) * 4.0 * k), ink);
        // A second row of points thickens the arms, and only in the larger sizes, where there is
        // room for it.
        if (k > 0.8) c.Plot(int(m.x + std::cos(a) * 4.4 * k), int(m.y + 1.6 * k + std::sin(a) * 4.0 * k), ink);
    }
}

void Airfield(Cell& c, Vec m, double k) {
    auto runway = [&](double angle, double len, double wid, uint32_t colour) {
        // Here d points along the runway and n across it, so len and wid are half the length and
        // half the width.
        Vec d{std::cos(angle), std::sin(angle)}, n{-d.y, d.x};
        c.FillPolygon({m + d * len + n * wid, m + d * len - n * wid, m - d * len - n * wid, m - d * len + n * wid}, colour);
    };
    // Both dark outlines go down before either surface; otherwise the second outline would cut
    // across the first runway where they cross.
    runway(0.35, 11 * k + 0.8, 2.4 * k + 0.8, mc::Ink);
    runway(-0.9, 9 * k + 0.8, 2.4 * k + 0.8, mc::Ink);
    runway(0.35, 11 * k, 2.4 * k, mc::Runway);
    runway(-0.9, 9 * k, 2.4 * k, mc::Runway);
    if (k > 0.8) {
        Vec d{std::cos(0.35), std::sin(0.35)};
        for (double t = -9; t <= 9; t += 3) c.Plot(int(m.x + d.x * t * k), int(m.y + d.y * t * k), mc::Paper);
    }
}

void Peak(Cell& c, Vec m, double k) {
    Vec top{m.x, m.y - 6 * k}, l{m.x - 5.5 * k, m.y + 3.5 * k}, r{m.x + 5.5 * k, m.y + 3.5 * k};
    double e = std::max(1.0, 1.2 * k);
    // A pale triangle, larger by e, goes first and stays visible as a halo that lifts the peak
    // from the terrain.
    c.FillPolygon({{top.x, top.y - e}, {r.x + e, r.y + e * 0.6}, {l.x - e, l.y + e * 0.6}}, mc::Paper);
    c.FillPolygon({top, r, l}, mc::Ink);
    // The lit face covers the left part up to a foot just right of centre, leaving the ink to its
    // right as the shaded face.
    c.FillPolygon({top, {m.x + 0.8 * k, m.y + 3.5 * k}, l}, mc::PeakFace);
}

void Contaminated(Cell& c, Vec m, double k) {
    double r = 7.5 * k;
    c.FillEllipse(m.x, m.y, r + 1, r + 1, mc::Ink);
    c.FillEllipse(m.x, m.y, r, r, mc::Hazard);
    for (int y = int(m.y - r); y <= int(m.y + r); ++y)
        for (int x = int(m.x - r); x <= int(m.x + r); ++x) {
            double u = x + 0.5 - m.x, v = y + 0.5 - m.y, q = std::sqrt(u * u + v * v);
            double a = std::atan2(v, u) + Pi / 2;
            // The circle is split into three equal sectors and the first half of each is a blade.
            // At a = -Pi / 2 the quotient is -0.75, whose fraction is 0.25, so that angle is dark.
            // The radius limits keep the blades clear of the hub and the rim.
            bool blade = Fraction(a / (2 * Pi / 3)) < 0.5 && q > 1.8 * k && q < r * 0.85;
            if (blade || q < 1.3 * k) c.Plot(x, y, mc::Ink);
        }
}

void Hatch(Cell& c, int spacing, int width, uint32_t colour, bool backwards) {
    const HexGeometry& g = c.geometry;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            // Adding a multiple of the spacing keeps the value positive without moving the lines.
            // For x = 0, y = 3 and spacing 7, 6997 % 7 is 4, whereas -3 % 7 is -3 in C++ and would
            // pass the width test wrongly.
            int t = backwards ? x - y + 1000 * spacing : x + y;
            if (t % spacing < width) c.Plot(x, y, colour);
        }
}

void Explosion(Cell& c, int frame, double k) {
    const HexGeometry& g = c.geometry;
    Vec m = g.centre;
    // One radius per frame, so frame must be 0 to 5. The burst grows up to frame 3 and then
    // shrinks.
    const double radius[6] = {4, 8, 11, 12.5, 12, 9};
    double r = radius[frame] * k;
    // Widens the burst in flattened hexes: equal scales give 0.6, raised to 1 for a circle, while
    // sx at twice sy gives 1.2. The floor of 0.01 guards the division.
    double rx = r * std::max(1.0, g.sx / std::max(g.sy, 0.01) * 0.6), ry = r;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            double u = (x + 0.5 - m.x) / rx, v = (y + 0.5 - m.y) / ry;
            double q = std::sqrt(u * u + v * v);
            double a = std::atan2(v, u);
            // Two waves around the circle make the rim ragged, between 0.72 and 1.28 of the
            // radius. The frame number shifts both, so the outline changes from frame to frame.
            double edge = 1 + 0.18 * std::sin(7 * a + frame) + 0.1 * std::sin(11 * a + 2 * frame);
            if (q > edge) continue;
            // Measures from 0 at the centre to 1 at the ragged rim, so the colour bands follow the
            // outline and not a plain circle.
            double t = q / edge;
            uint32_t colour;
            switch (frame) {
            case 0: colour = t < 0.6 ? mc::FireCore : mc::Fire; break;
            case 1: colour = t < 0.45 ? mc::FireCore : t < 0.85 ? mc::Fire : mc::Ember; break;
            case 2: colour = t < 0.3 ? mc::FireCore : t < 0.7 ? mc::Fire : t < 0.88 ? mc::Ember : mc::Smoke; break;
            case 3: colour = t < 0.35 ? mc::Fire : t < 0.6 ? mc::EmberDark : mc::Smoke; break;
            case 4: colour = t < 0.25 ? mc::Char : Noise(x, y, 77) < 90 ? mc::SmokeLight : mc::Smoke; break;
            // Halving the coordinates gives the noise 2 x 2 pixel blocks, and the blocks left
            // transparent break the ash into patches.
            default: colour = Noise(x / 2, y / 2, 78) < 140 ? mc::Ash : Transparent; break;
            }
            if (colour != Transparent) c.Plot(x, y, colour);
        }
}

// A trench: a zigzag line with spoil thrown up on its outer side.
void Trench(Cell& c, double from, double to, double k) {
    const HexGeometry& g = c.geometry;
    Vec m = g.centre;
    double rx = 12 * g.sx, ry = 10 * g.sy;
    Vec last{};
    for (int i = 0; i <= 40; ++i) {
        double a = from + (to - from) * i / 40.0;
        // Even and odd points fall on opposite sides of the ellipse, which makes the zigzag. With
        // 40 steps the first and last points are both even, so a full turn closes without a jump.
        double wob = (i % 2 ? 1.0 : -1.0) * 1.3 * k;
        Vec p{m.x + std::cos(a) * (rx + wob), m.y + std::sin(a) * (ry + wob * g.sy)};
        Vec spoil{m.x + std::cos(a) * (rx + 2.6 * k), m.y + std::sin(a) * (ry + 2.6 * k * g.sy)};
        c.FillEllipse(spoil.x, spoil.y, 1.1 * k + 0.3, 0.9 * k + 0.3, mc::Spoil);
        // The first point has no predecessor, so a stroke there would start from the default
        // position.
        if (i > 0) c.Stroke(last, p, std::max(1.0, 1.5 * k), mc::TrenchLine);
        last = p;
    }
}

void DensityMark(Cell& c, const Rings& rings, int level) {
    // Indexed by level - 1, so level must be 1 to 4; MiscSheet passes rows 3 to 6 as row - 2.
    const uint32_t colours[4] = {mc::Density1, mc::Density2, mc::Density3, mc::Density4};
    const HexGeometry& g = c.geometry;
    for (int y = 0; y < g.height; ++y)
        for (int x = 0; x < g.width; ++x) {
            if (!g.Inside(x, y)) continue;
            int ring = rings.depth[size_t(y) * size_t(g.width) + size_t(x)];
            int thick = g.sx > 0.8 ? 3 : 2;
            // Starts at ring 2 to leave the outline free. The pattern thickens with the level:
            // level 1 fills 2 of every 5 diagonals, while level 4 fills 2 of 2 and is solid.
            if (ring >= 2 && ring < 2 + thick && (x + y) % (6 - level) < 2) c.Plot(x, y, colours[level - 1]);
        }
}

void StackHeight(Cell& c, int height, double k) {
    const HexGeometry& g = c.geometry;
    double x = g.a * 0.6 + 5 * k, base = g.centre.y + 7 * k;
    double step = std::max(1.0, 1.8 * k), w = std::max(2.0, 4 * k);
    // Built from the bottom up, so each disc overlaps the one below, and only the top one is
    // brass. The step is at least one pixel, which keeps the discs apart in small sizes.
    for (int i = 0; i < height; ++i) {
        double y = base - i * step;
        c.FillEllipse(x, y, w + 0.7, step * 0.9 + 0.5, mc::Ink);
        c.FillEllipse(x, y - 0.3, w, step * 0.7, i == height - 1 ? mc::BrassLight : mc::Paper);
    }
}

void PlusMarker(Cell& c, Vec m, double k) {
    double r = 5 * k;
    c.FillEllipse(m.x, m.y, r + 1, r + 1, mc::Ink);
    c.FillEllipse(m.x, m.y, r, r, mc::DistanceMark);
    double w = std::max(1.0, 1.4 * k);
    c.Stroke({m.x - r * 0.6, m.y}, {m.x + r * 0.6, m.y}, w, mc::Ink);
    c.Stroke({m.x, m.y - r * 0.6}, {m.x, m.y + r * 0.6}, w, mc::Ink);
}

void BrokenBridge(Cell& c, Vec m, double k) {
    double w = std::max(1.0, 1.6 * k);
    // Two parallel rails each stop 2.5 units short of the centre, leaving a gap that the cross
    // fills.
    c.Stroke({m.x - 9 * k, m.y - 3 * k}, {m.x - 2.5 * k, m.y - 3 * k}, w, mc::Ink);
    c.Stroke({m.x + 2.5 * k, m.y - 3 * k}, {m.x + 9 * k, m.y - 3 * k}, w, mc::Ink);
    c.Stroke({m.x - 9 * k, m.y + 3 * k}, {m.x - 2.5 * k, m.y + 3 * k}, w, mc::Ink);
    c.Stroke({m.x + 2.5 * k, m.y + 3 * k}, {m.x + 9 * k, m.y + 3 * k}, w, mc::Ink);
    double r = 3.4 * k;
    c.Stroke({m.x - r, m.y - r}, {m.x + r, m.y + r}, std::max(1.0, 1.8 * k), mc::Damage);
    c.Stroke({m.x - r, m.y + r}, {m.x + r, m.y - r}, std::max(1.0, 1.8 * k), mc::Damage);
}

void Rain(Cell& c, int strokes, uint32_t seed) {
    const HexGeometry& g = c.geometry;
    for (int i = 0; i < strokes; ++i) {
        // The last argument separates the hash for x from the one for y. Position depends on the
        // seed and stroke number alone, so the sheet does not change between runs.
        double x = g.a * 0.5 + Hash01(seed, uint32_t(i), 1) * (g.width - g.a), y = g.height * (0.15 + 0.7 * Hash01(seed, uint32_t(i), 2));
        double len = std::max(2.0, 4.5 * g.sy);
        c.Stroke({x, y}, {x - len * 0.4, y + len}, 1, mc::Rain);
    }
}

}  // namespace

// The painter keeps a reference to g, so the geometry must outlive it. The rings are computed once
// and held by shared pointer, so copies of the painter use the same table.
Painter MiscSheet(const HexGeometry& g) {
    Painter mud = TileSet(g, "tiles_mud"), snow = TileSet(g, "tiles_snow"), frost = TileSet(g, "tiles_frozen");
    auto rings = std::make_shared<Rings>(MakeRings(g));
    return [&g, mud, snow, frost, rings](Cell& c, const Shape& s, int column, int row) {
        const double k = Small(g);
        const Vec m = g.centre;
        Shape whole;
        whole.kind = Shape::Whole;
        // These cells show open ground; from here down the shape is ignored and the column and row
        // choose the symbol.
        if (column >= 8 || s.kind == Shape::Icon || s.kind == Shape::Isolated) {
            terrainpainters::PaintOpenGround(c, s.kind == Shape::Whole ? s.variant : 0);
            return;
        }
        // Named cells are mostly tested before the ranges by column, and the first match wins, so
        // moving a range up can hide a named cell. Positions that match nothing stay blank.
        const SheetCell at{column, row};
        if (at == terrainsheet::BridgeDestroyedCell) BrokenBridge(c, m, k);
        else if (at == terrainsheet::PortCell) Anchor(c, m, k);
        else if (at == terrainsheet::AirfieldCell) Airfield(c, m, k);
        else if (at == terrainsheet::PeakCell) Peak(c, m, k);
        else if (at == terrainsheet::ContaminatedCell) Contaminated(c, m, k);
        else if (at == terrainsheet::NonPlayableCell) Hatch(c, g.sx > 0.8 ? 5 : 4, 1, mc::OutOfPlay, false);
        else if (at == terrainsheet::MudCell) mud(c, whole, column, row);
        else if (at == terrainsheet::SnowCell) snow(c, whole, column, row);
        else if (at == terrainsheet::FrostCell) frost(c, whole, column, row);
        else if (at == terrainsheet::OffMapCell) {
            c.FillHex(mc::OffMap);
            Hatch(c, 7, 1, mc::OffMapLine, true);
        } else if (at == terrainsheet::ExtraDistanceCell) PlusMarker(c, m, k);
        else if (column == 1 && row >= 3 && row <= 6) DensityMark(c, *rings, row - 2);
        else if (column == 2 && row <= 5) {
            OutlineLook look{{mc::DrawnBorder, mc::DrawnBorder}, {mc::DrawnBorder, mc::DrawnBorder}};
            if (g.sx < 0.8) look = {{mc::DrawnBorder}, {mc::DrawnBorder}};
            // The side is painted solid on a scratch cell, and then only part of it is copied
            // over. In large cells x + y from 0 to 2 is kept and 3 to 5 skipped, giving dashes of
            // three.
            Cell line(g);
            PaintOutline(line, *rings, 1 << row, look);
            // Dashed, so that it does not read as an ownership border.
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x)
                    if (line.Drawn(x, y) && ((x + y) / (g.sx > 0.8 ? 3 : 2)) % 2 == 0) c.Plot(x, y, mc::DrawnBorder);
        } else if (column == 3 && row < terrainsheet::ExplosionFrameCount) Explosion(c, row, k);
        else if (at == terrainsheet::EntrenchedCell) Trench(c, Pi * 0.1, Pi * 0.9, k);
        else if (at == terrainsheet::FortifiedCell) Trench(c, 0, 2 * Pi, k);
        else if (column == 4) StackHeight(c, row + 2, k);
        else if (at == terrainsheet::ExclusionZoneCell(0) || at == terrainsheet::ExclusionZoneCell(1)) {
            // Row 6 and row 7 differ in colour and in the lean of their hatching.
            uint32_t colour = row == 6 ? mc::Exclusion1 : mc::Exclusion2;
            Hatch(c, g.sx > 0.8 ? 7 : 5, g.sx > 0.8 ? 2 : 1, colour, row == 7);
            PaintOutline(c, *rings, 63, {{colour}, {colour}});
        } else if (at == terrainsheet::LightPrecipitationCell) Rain(c, g.sx > 0.8 ? 9 : 5, 61);
        else if (at == terrainsheet::HeavyPrecipitationCell) Rain(c, g.sx > 0.8 ? 24 : 12, 62);
    };
}

Painter BordersSheet(const HexGeometry& g) {
    auto rings = std::make_shared<Rings>(MakeRings(g));
    // The size test reads the cell's own geometry, while the rings come from g, so the painter is
    // only fit for cells of the geometry it was made for.
    return [rings](Cell& c, const Shape& s, int, int) {
        bool small = c.geometry.sx < 0.8;
        OutlineLook look = small ? OutlineLook{{mc::OwnerBorder}, {mc::OwnerBorder}}
                                 : OutlineLook{{mc::OwnerBorderDark, mc::OwnerBorder}, {mc::OwnerBorderDark, mc::OwnerBorder}};
        PaintOutline(c, *rings, SidesOf(s), look);
    };
}

Painter BrassCursorSheet(const HexGeometry& g) {
    auto rings = std::make_shared<Rings>(MakeRings(g));
    return [rings](Cell& c, const Shape& s, int, int) {
        bool small = c.geometry.sx < 0.8;
        // The list lengths set the frame's thickness: four rings in large cells, two in small
        // ones. The lit sides have their light tone just inside the dark rim.
        OutlineLook look = small ? OutlineLook{{mc::BrassDark, mc::BrassLight}, {mc::BrassDark, mc::Brass}}
                                 : OutlineLook{{mc::BrassDark, mc::BrassLight, mc::Brass, mc::BrassDark}, {mc::BrassDark, mc::Brass, mc::Brass, mc::BrassDark}};
        PaintOutline(c, *rings, SidesOf(s), look);
    };
}

Painter SteelCursorSheet(const HexGeometry& g) {
    auto rings = std::make_shared<Rings>(MakeRings(g));
    return [rings](Cell& c, const Shape& s, int, int) {
        bool small = c.geometry.sx < 0.8;
        // Three rings in large cells, one fewer than the brass frame, and two in small ones.
        OutlineLook look = small ? OutlineLook{{mc::SteelDark, mc::SteelLight}, {mc::SteelDark, mc::Steel}}
                                 : OutlineLook{{mc::SteelDark, mc::SteelLight, mc::SteelDark}, {mc::SteelDark, mc::Steel, mc::SteelDark}};
        PaintOutline(c, *rings, SidesOf(s), look);
    };
}

Painter HexOutlineSheet(const HexGeometry& g) {
    auto rings = std::make_shared<Rings>(MakeRings(g));
    return [rings](Cell& c, const Shape& s, int, int) {
        // The grid cell: three sides, so that neighbours do not draw an edge twice.
        int sides = s.kind == Shape::Isolated ? (1 << 0) | (1 << 5) | (1 << 4) : SidesOf(s);
        PaintOutline(c, *rings, sides, {{mc::Grid}, {mc::Grid}});
    };
}

Painter MovementArrowsSheet(const HexGeometry& g) {
    return [&g](Cell& c, const Shape& s, int column, int row) {
        const double f = Flat(g), k = Small(g);
        // Distances up to core get the light colour and those up to edge the dark one. At a scale
        // of 1 that is 1.6 and 2.6 pixels from the line, a light path with a dark rim one pixel
        // wide.
        const double core = std::max(0.8, 1.6 * f), edge = core + std::max(0.8, 1.0 * f);
        auto paintField = [&](const DistanceField& field) {
            for (int y = 0; y < g.height; ++y)
                for (int x = 0; x < g.width; ++x) {
                    double d = field.Distance(x, y);
                    if (d <= core) c.Plot(x, y, mc::Path);
                    else if (d <= edge) c.Plot(x, y, mc::PathDark);
                }
        };
        auto dot = [&](double r) {
            c.FillEllipse(g.centre.x, g.centre.y, r + std::max(1.0, f), r + std::max(1.0, f), mc::PathDark);
            c.FillEllipse(g.centre.x, g.centre.y, r, r, mc::Path);
        };
        if (column == terrainsheet::PathEndCell(0).column && row <= 6) {
            // The last step: the line comes in from behind and ends in an arrowhead.
            if (row == 6) {
                // Four discs, each smaller than the last and alternating dark and light, leave a
                // ring with a dot in it.
                c.FillEllipse(g.centre.x, g.centre.y, 6.5 * k + 1, 6.5 * k + 1, mc::PathDark);
                c.FillEllipse(g.centre.x, g.centre.y, 6.5 * k, 6.5 * k, mc::Path);
                c.FillEllipse(g.centre.x, g.centre.y, 3.5 * k, 3.5 * k, mc::PathDark);
                c.FillEllipse(g.centre.x, g.centre.y, std::max(0.6, 2.0 * k), std::max(0.6, 2.0 * k), mc::Path);
                return;
            }
            // The row is the side the arrow points to, so the line enters from the opposite side.
            int side = row, from = OppositeSide(side);
            DistanceField field(g);
            Vec tail = g.mid[from];
            Vec dir = g.centre - tail;
            double len = Length(dir);
            dir = dir * (1.0 / len);
            // The tip goes 0.35 of the way past the centre. With len 12 and k 1 it lies 4.2 beyond
            // it and the head is 8.5 long, so its base is 4.3 behind the centre and covers the end
            // of the line.
            Vec tip = g.centre + dir * (len * 0.35);
            field.AddSegment(tail, g.centre, 0, edge + 2);
            paintField(field);
            Vec n{-dir.y, dir.x};
            double head = 7.5 * k + 1, wide = 5.5 * k + 1;
            Vec base = tip - dir * head;
            // The larger dark triangle goes first, so that a rim remains around the light one.
            c.FillPolygon({tip + dir * 1.3, base + n * (wide + 1.3) - dir * 0.8, base - n * (wide + 1.3) - dir * 0.8}, mc::PathDark);
            c.FillPolygon({tip, base + n * wide, base - n * wide}, mc::Path);
            return;
        }
        if (s.kind == Shape::Isolated) {
            dot(3.2 * k + 0.5);
            return;
        }
        Shape shape = s;
        if (s.kind == Shape::Icon) {
            shape.kind = Shape::Code;
            // The icon is shown as a straight path through two opposite sides, 1 and 4.
            shape.bits = (1 << 1) | (1 << 4);
        }
        std::vector<std::vector<Vec>> courses = LinearCourse(g, shape, 0, 1);
        DistanceField field(g);
        for (const auto& line : courses) field.AddPolyline(line, edge + 2, false);
        paintField(field);
        // A single side means the path begins or ends in this hex, so a dot closes the loose end
        // at the centre.
        if (shape.kind == Shape::Code && __builtin_popcount(unsigned(shape.bits)) == 1) dot(2.6 * k + 0.5);
    };
}

Painter SupplySheet(const HexGeometry& g) {
    return [&g](Cell& c, const Shape&, int column, int row) {
        // Column 0 is the blue force and column 1 the red; further columns stay blank.
        if (column > 1) return;
        const uint32_t colour = column == 0 ? mc::ForceBlue : mc::ForceRed;
        const uint32_t light = column == 0 ? mc::ForceBlueLight : mc::ForceRedLight;
        const double k = Small(g);
        const Vec m = g.centre;
        const SheetCell at{column, row};
        if (at == terrainsheet::SupplySourceCell(column)) {
            // A crate.
            double r = 6.5 * k;
            c.FillPolygon({{m.x - r - 1, m.y - r - 1}, {m.x + r + 1, m.y - r - 1}, {m.x + r + 1, m.y + r + 1}, {m.x - r - 1, m.y + r + 1}}, mc::Ink);
            c.FillPolygon({{m.x - r, m.y - r}, {m.x + r, m.y - r}, {m.x + r, m.y + r}, {m.x - r, m.y + r}}, colour);
            double w = std::max(1.0, 1.3 * k);
            c.Stroke({m.x - r, m.y - r}, {m.x + r, m.y + r}, w, light);
            c.Stroke({m.x - r, m.y + r}, {m.x + r, m.y - r}, w, light);
            c.Stroke({m.x - r, m.y}, {m.x + r, m.y}, w, light);
        } else if (at == terrainsheet::ReentryPointCell(column)) {
            // An arrow down into a bar.
            double w = 3 * k, h = 8 * k;
            // Seven points, clockwise from the top left of the shaft. With k = 1 the tip is 5.2
            // below the centre and the bar at 7.2, so a gap stays between them.
            std::vector<Vec> arrow = {{m.x - w, m.y - h}, {m.x + w, m.y - h}, {m.x + w, m.y - h * 0.1},
                                      {m.x + w * 2.2, m.y - h * 0.1}, {m.x, m.y + h * 0.65}, {m.x - w * 2.2, m.y - h * 0.1},
                                      {m.x - w, m.y - h * 0.1}};
            std::vector<Vec> shadow;
            // The same outline moved one pixel right and down, drawn first so that it shows as a
            // shadow.
            for (const Vec& p : arrow) shadow.push_back({p.x + 1, p.y + 1});
            c.FillPolygon(shadow, mc::Ink);
            c.FillPolygon(arrow, colour);
            c.Stroke({m.x - 7 * k, m.y + h * 0.9}, {m.x + 7 * k, m.y + h * 0.9}, std::max(1.0, 2 * k), mc::Ink);
        } else if (at == terrainsheet::SupplyTraceCell(column)) {
            // A plate for the supply level printed over it.
            double w = 11 * k, h = 6.5 * k;
            // The plate in the force's colour is one pixel larger all round and remains as a frame
            // around the light one.
            c.FillPolygon({{m.x - w - 1, m.y - h - 1}, {m.x + w + 1, m.y - h - 1}, {m.x + w + 1, m.y + h + 1}, {m.x - w - 1, m.y + h + 1}}, colour);
            c.FillPolygon({{m.x - w, m.y - h}, {m.x + w, m.y - h}, {m.x + w, m.y + h}, {m.x - w, m.y + h}}, light);
        }
    };
}

}  // namespace art::terrainsymbols
