// The small things terrain is drawn with.
#include "tools/art/TerrainObjects.h"

#include <algorithm>
#include <cmath>

#include "tools/art/TerrainPalette.h"

namespace art::terrainobjects {
namespace {

using hexcell::HexGeometry;
using hexcell::Hash01;
using hexcell::Pi;

// The mean of the two scales gives round things a single radius, so that they stay round where the
// cell is scaled differently in x and y.
double Flat(const HexGeometry& g) { return (g.sx + g.sy) / 2; }
// Standing heights in the oblique views follow the width of the cell.
double Upright(const HexGeometry& g) { return g.sx * 0.75; }

// A roundish patch whose edge wobbles a little, so that crowns are not coins.
void FillBlob(Cell& c, double cx, double cy, double rx, double ry, uint32_t colour, double phase) {
    // A blob this small could miss every pixel centre and vanish, so it becomes a single pixel.
    // This also keeps zero radii out of the divisions below.
    if (rx < 0.45 || ry < 0.45) {
        c.Plot(int(std::floor(cx)), int(std::floor(cy)), colour);
        return;
    }
    // The wobble widens the edge to at most 1.19 radii, so a search box of 1.25 radii cannot clip
    // it. Larger wobble factors below need a larger box.
    for (int y = int(std::floor(cy - ry * 1.25)); y <= int(std::ceil(cy + ry * 1.25)); ++y)
        for (int x = int(std::floor(cx - rx * 1.25)); x <= int(std::ceil(cx + rx * 1.25)); ++x) {
            double u = (x + 0.5 - cx) / rx, v = (y + 0.5 - cy) / ry;
            double q = std::sqrt(u * u + v * v);
            double theta = std::atan2(v, u);
            // Three and five waves fit whole numbers of times around the circle, so the edge
            // closes without a step. The phase turns the two by different amounts, which changes
            // the shape and not just its direction.
            double edge = 1 + 0.12 * std::sin(3 * theta + phase) + 0.07 * std::sin(5 * theta + 2 * phase);
            if (q <= edge) c.Plot(x, y, colour);
        }
}

// A crown with seven points. The absolute cosine of 3.5 times the angle peaks seven times per turn
// and meets itself where atan2 jumps from pi to -pi; without the absolute value there would be a
// break. The edge runs between 0.7 and 1 times r.
void FillStar(Cell& c, double cx, double cy, double r, uint32_t colour, double phase) {
    for (int y = int(std::floor(cy - r)); y <= int(std::ceil(cy + r)); ++y)
        for (int x = int(std::floor(cx - r)); x <= int(std::ceil(cx + r)); ++x) {
            double u = x + 0.5 - cx, v = y + 0.5 - cy;
            double q = std::sqrt(u * u + v * v);
            double edge = r * (0.7 + 0.3 * std::fabs(std::cos(3.5 * std::atan2(v, u) + phase)));
            // The floor of 0.6 pixels keeps a tiny star from wasting away between its points.
            if (q <= std::max(edge, 0.6)) c.Plot(x, y, colour);
        }
}

}  // namespace

// In the flat view the position is the centre of the crown, in the oblique view the foot of the
// trunk. Random only turns the edge wobble, so an oblique conifer, made of plain polygons, ignores
// it. Changes in proportion must be carried over to TreeExtent.
void DrawTree(Cell& c, Vec at, double size, double random, const TreeLook& t) {
    const HexGeometry& g = c.geometry;
    const double phase = random * 2 * Pi;
    if (!g.oblique) {
        double r = t.radius * size * Flat(g);
        if (t.conifer) {
            // Painted from back to front: the shadow lies to the lower right and the highlight to
            // the upper left, so the light comes from the upper left, as on the other objects
            // here.
            FillStar(c, at.x + 0.4 * r, at.y + 0.45 * r, r, t.dark, phase);
            FillStar(c, at.x, at.y, r * 0.92, t.base, phase);
            FillBlob(c, at.x - 0.2 * r, at.y - 0.25 * r, r * 0.32, r * 0.32, t.light, phase);
        } else {
            FillBlob(c, at.x + 0.4 * r, at.y + 0.45 * r, r, r, t.dark, phase);
            FillBlob(c, at.x, at.y, r * 0.95, r * 0.95, t.base, phase + 1);
            FillBlob(c, at.x - 0.3 * r, at.y - 0.35 * r, r * 0.45, r * 0.42, t.light, phase + 2);
        }
        return;
    }
    double r = t.radius * size * Upright(g) * 1.1;
    double trunk = r * 0.8;
    c.FillEllipse(at.x + r * 0.8, at.y + 0.2, r * 1.1, std::max(r * 0.35, 0.8), t.dark);
    // The trunk runs half a radius up into the crown, which is drawn after it and hides the end,
    // so no gap can show between them.
    c.Stroke(at, {at.x, at.y - trunk - r * 0.5}, std::max(1.0, r * 0.28), mapcolour::Trunk);
    if (t.conifer) {
        double top = at.y - trunk - r * 2.6, base = at.y - trunk * 0.6;
        c.FillPolygon({{at.x, top}, {at.x + r, base}, {at.x - r, base}}, t.dark);
        // The lighter face covers the left half and a tenth of the radius beyond the middle; what
        // remains of the dark triangle on the right is the shaded side.
        c.FillPolygon({{at.x, top}, {at.x + r * 0.1, base}, {at.x - r, base}}, t.base);
        c.Stroke({at.x - r * 0.15, top + r * 0.8}, {at.x - r * 0.55, base - r * 0.2}, std::max(1.0, r * 0.2), t.light);
    } else {
        double cx = at.x, cy = at.y - trunk - r * 0.8;
        FillBlob(c, cx + r * 0.15, cy + r * 0.12, r, r * 0.92, t.dark, phase);
        FillBlob(c, cx - r * 0.08, cy - r * 0.06, r * 0.86, r * 0.8, t.base, phase + 1);
        FillBlob(c, cx - r * 0.35, cy - r * 0.38, r * 0.38, r * 0.34, t.light, phase + 2);
    }
}

// The reach is given as left, right, up and down from the position. Right and down are larger in
// the flat view because of the shadow. In the oblique view the ground shadow ends 1.9 radii to the
// right, within the 2.0 given here.
ObjectExtent TreeExtent(const HexGeometry& g, double size, const TreeLook& t) {
    if (!g.oblique) {
        double r = t.radius * size * Flat(g) * 1.25;
        return {r, r * 1.45, r, r * 1.45};
    }
    double r = t.radius * size * Upright(g) * 1.1;
    double up = t.conifer ? r * 3.5 : r * 2.6;
    return {r * 1.2, r * 2.0, up, std::max(r * 0.4, 1.0)};
}

void DrawHouse(Cell& c, Vec at, double size, double random, const HouseLook& h) {
    const HexGeometry& g = c.geometry;
    // Random does nothing but choose the direction: below 0.5 the long side lies across the
    // screen, otherwise the short one does.
    const bool across = random < 0.5;
    if (!g.oblique) {
        double l = (across ? h.length : h.breadth) * size * g.sx, b = (across ? h.breadth : h.length) * size * g.sy;
        double x0 = at.x - l / 2, y0 = at.y - b / 2;
        double o = std::max(0.6, Flat(g));
        c.FillPolygon({{x0 + o, y0 + o}, {x0 + l + o, y0 + o}, {x0 + l + o, y0 + b + o}, {x0 + o, y0 + b + o}}, mapcolour::BlockDark);
        c.FillPolygon({{x0, y0}, {x0 + l, y0}, {x0 + l, y0 + b}, {x0, y0 + b}}, h.roof);
        if (h.flat) {
            // The lit upper edge of a flat roof is one pixel thick at most, and never more than a
            // third of the roof, so that small houses keep their roof colour.
            c.FillPolygon({{x0, y0}, {x0 + l, y0}, {x0 + l, y0 + std::min(1.0, b / 3)}, {x0, y0 + std::min(1.0, b / 3)}}, h.roofLight);
            if (l > 4 && b > 4) c.FillPolygon({{x0 + l * 0.3, y0 + b * 0.35}, {x0 + l * 0.55, y0 + b * 0.35}, {x0 + l * 0.55, y0 + b * 0.6}, {x0 + l * 0.3, y0 + b * 0.6}}, h.roofDark);
        } else if (across) {
            // The ridge follows the long side: a house lying across has its upper half lit, one
            // standing upright its left half.
            c.FillPolygon({{x0, y0}, {x0 + l, y0}, {x0 + l, y0 + b / 2}, {x0, y0 + b / 2}}, h.roofLight);
        } else {
            c.FillPolygon({{x0, y0}, {x0 + l / 2, y0}, {x0 + l / 2, y0 + b}, {x0, y0 + b}}, h.roofLight);
        }
        return;
    }
    const double up = Upright(g);
    double w = (across ? h.length : h.breadth) * size * g.sx * 0.95;
    // A storey is 1.8 upright units. With g.sx at 4 a unit is 3 pixels, so two storeys make a wall
    // of 10.8 pixels.
    double wall = h.storeys * 1.8 * up;
    double depth = (across ? h.breadth : h.length) * size * g.sy * 0.5;
    double x0 = at.x - w / 2, x1 = at.x + w / 2, top = at.y - wall;
    c.FillPolygon({{x0 + 1, at.y - 0.5}, {x1 + depth * 0.9 + 1, at.y - 0.5}, {x1 + depth * 0.9 + 1, at.y + std::max(1.0, g.sy)}, {x0 + 1, at.y + std::max(1.0, g.sy)}}, mapcolour::BlockDark);
    // The side wall seen at the right, then the front.
    c.FillPolygon({{x1, top}, {x1 + depth * 0.6, top - depth}, {x1 + depth * 0.6, at.y - depth}, {x1, at.y}}, h.wallShade);
    c.FillPolygon({{x0, top}, {x1, top}, {x1, at.y}, {x0, at.y}}, h.wall);
    if (h.flat) {
        // The back edge is shifted by the same 0.6 depth to the right and full depth up as the
        // side wall, so that roof and wall meet without a gap.
        c.FillPolygon({{x0, top}, {x1, top}, {x1 + depth * 0.6, top - depth}, {x0 + depth * 0.6, top - depth}}, h.roof);
        c.Stroke({x0, top}, {x1, top}, 1, h.roofLight);
        // Dots on the front wall: the rows follow the upright scale, but the columns are a fixed
        // 2.5 pixels apart, so a wider house gets more dots rather than wider gaps.
        for (double wy = top + 1.5 * up; wy < at.y - 1; wy += 2.4 * up)
            for (double wx = x0 + 1.5; wx < x1 - 1; wx += 2.5) c.Plot(int(wx), int(wy), h.roofDark);
    } else {
        // The sloping roof leans back from eaves that overhang by 0.6 pixels to a ridge at least
        // 1.5 pixels higher, so that even a narrow house shows some slope.
        double rise = std::max(1.5, w * 0.3);
        c.FillPolygon({{x0 - 0.6, top + 0.3}, {x1 + 0.6, top + 0.3}, {x1 + depth * 0.6, top - rise}, {x0 + depth * 0.6, top - rise}}, h.roof);
        c.Stroke({x0 + depth * 0.6, top - rise}, {x1 + depth * 0.6, top - rise}, 1, h.roofLight);
        c.Stroke({x0 - 0.4, top + 0.3}, {x1 + 0.4, top + 0.3}, 1, h.roofDark);
        if (w > 4) c.Plot(int(at.x), int(at.y - wall * 0.5), mapcolour::BlockDark);
    }
}

ObjectExtent HouseExtent(const HexGeometry& g, double size, const HouseLook& h) {
    // The direction depends on a random value that is not passed in here, so the longer side is
    // taken for both axes and covers either case.
    double m = std::max(h.length, h.breadth) * size;
    if (!g.oblique) return {m * g.sx / 2 + 0.5, m * g.sx / 2 + 1.5, m * g.sy / 2 + 0.5, m * g.sy / 2 + 1.5};
    const double up = Upright(g);
    double w = m * g.sx * 0.95, depth = m * g.sy * 0.5;
    return {w / 2 + 1, w / 2 + depth + 2, h.storeys * 1.8 * up + depth + std::max(1.5, w * 0.3) + 1, std::max(1.0, g.sy) + 1};
}

void DrawRuin(Cell& c, Vec at, double size, double random, double extent, bool dense) {
    const HexGeometry& g = c.geometry;
    double ex = extent * size * g.sx, ey = extent * size * g.sy;
    c.FillEllipse(at.x + ex * 0.1, at.y + ey * 0.1, ex * 0.75, ey * 0.6, mapcolour::Scorch);
    int pieces = dense ? 9 : 6;
    for (int i = 0; i < pieces; ++i) {
        // Random is scaled to a whole seed, 0.25 becoming 250000, and must not be negative for
        // that conversion. The last argument separates the draws for angle, distance and radius,
        // so the same input gives the same rubble again.
        double a = Hash01(uint32_t(random * 1e6), uint32_t(i), 1) * 2 * Pi;
        double d = Hash01(uint32_t(random * 1e6), uint32_t(i), 2);
        double px = at.x + std::cos(a) * ex * d * 0.8, py = at.y + std::sin(a) * ey * d * 0.7;
        double r = (0.6 + Hash01(uint32_t(random * 1e6), uint32_t(i), 3)) * Flat(g) * (dense ? 1.2 : 0.9);
        c.FillEllipse(px, py, r, r * 0.8, i % 3 == 0 ? mapcolour::RubbleDark : mapcolour::Rubble);
    }
    // The stumps of two walls.
    double up = g.oblique ? Upright(g) * 3 * size : 0;
    Vec corner{at.x - ex * 0.4, at.y - ey * 0.2};
    double width = std::max(1.0, Flat(g) * 0.9);
    // A height of zero stands for the flat view. The oblique view gets one standing wall whose top
    // falls from full height to 0.6, and the light stroke follows the left half of that edge, down
    // to 0.8.
    if (up > 0) {
        c.FillPolygon({{corner.x, corner.y - up}, {corner.x + ex * 0.7, corner.y - up * 0.6}, {corner.x + ex * 0.7, corner.y}, {corner.x, corner.y}}, mapcolour::WallShade);
        c.Stroke({corner.x, corner.y - up}, {corner.x + ex * 0.35, corner.y - up * 0.8}, 1, mapcolour::Wall);
    } else {
        // From above, both stumps start at the same corner and form an L, whose downward arm is
        // longer in a dense ruin.
        c.Stroke(corner, {corner.x + ex * 0.8, corner.y}, width, mapcolour::WallShade);
        c.Stroke(corner, {corner.x, corner.y + ey * (dense ? 0.8 : 0.5)}, width, mapcolour::WallShade);
    }
}

ObjectExtent RuinExtent(const HexGeometry& g, double size, double extent) {
    double ex = extent * size * g.sx + 1.5, ey = extent * size * g.sy + 1.5;
    // The wall corner lies above the position by a fifth of the vertical reach, so that reach is
    // added to the height of the wall.
    double up = g.oblique ? Upright(g) * 3 * size + ey : ey;
    return {ex, ex, up, ey};
}

void DrawStone(Cell& c, Vec at, double size, double random, double radius) {
    const HexGeometry& g = c.geometry;
    double rx = radius * size * g.sx, ry = radius * size * (g.oblique ? g.sy * 1.3 : g.sy);
    // Too small for a polygon: two pixels side by side, the light one on the left, still read as a
    // lit stone.
    if (rx < 0.8) {
        c.Plot(int(at.x), int(at.y), mapcolour::RockDark);
        c.Plot(int(at.x) - 1, int(at.y), mapcolour::RockLight);
        return;
    }
    std::vector<Vec> outline, shadow;
    for (int i = 0; i < 6; ++i) {
        double a = (i + random) * Pi / 3;
        // Each corner gets its own distance factor, starting at 0.75, so the outline is uneven.
        // Random also turns the whole hexagon by up to 60 degrees.
        double k = 0.75 + 0.35 * Hash01(uint32_t(random * 1e6), uint32_t(i));
        outline.push_back({at.x + std::cos(a) * rx * k, at.y + std::sin(a) * ry * k});
    }
    for (const Vec& p : outline) shadow.push_back({p.x + 0.8, p.y + 0.8});
    c.FillPolygon(shadow, mapcolour::RockDark);
    c.FillPolygon(outline, mapcolour::Rock);
    // Corners 3 to 5 lie at angles from 180 degrees on, which is the upper side as y grows
    // downwards. The indices rely on the outline having six points.
    c.FillPolygon({at, outline[3], outline[4], outline[5]}, mapcolour::RockLight);
}

ObjectExtent StoneExtent(const HexGeometry& g, double size, double radius) {
    double rx = radius * size * g.sx * 1.15 + 1, ry = radius * size * (g.oblique ? g.sy * 1.3 : g.sy) * 1.15 + 1;
    return {rx, rx, ry, ry};
}

void DrawMound(Cell& c, Vec at, double size, double random, const MoundLook& m) {
    const HexGeometry& g = c.geometry;
    double rx = m.radius * size * g.sx * 1.1;
    double up, down;
    if (g.oblique) {
        // Above and below the position the mound has separate half heights. In the oblique view
        // this gives a tall back and a shallow foot; from above both are equal.
        up = m.height * size * Upright(g);
        down = m.radius * size * g.sy * 0.55;
    } else {
        up = down = m.radius * size * g.sy * 0.9;
    }
    const double tilt = (random - 0.5) * 0.4;
    for (int y = int(std::floor(at.y - up)); y <= int(std::ceil(at.y + down)); ++y)
        for (int x = int(std::floor(at.x - rx)); x <= int(std::ceil(at.x + rx)); ++x) {
            double u = (x + 0.5 - at.x) / rx;
            double yy = y + 0.5 - at.y;
            // Each half is scaled by its own height, so v runs from -1 at the top to 1 at the
            // bottom and the two half ellipses join at the position.
            double v = yy < 0 ? yy / up : yy / down;
            double q = u * u + v * v;
            if (q > 1) continue;
            double light;
            if (g.oblique) light = -u * 0.9 - (yy < 0 ? 0.35 * (1 + v) : 0.5 * v) + tilt;
            else light = -(u + v) * 0.75 + tilt;
            uint32_t colour = light >= 0 ? Mix(m.base, m.light, int(std::min(1.0, light) * 230))
                                         : Mix(m.base, m.shadow, int(std::min(1.0, -light) * 230));
            // The rim is drawn only in the outer ring and only towards the lower right, away from
            // the light.
            if (q > 0.78 && u + v > 0.35) colour = m.rim;
            c.Plot(x, y, colour);
        }
}

ObjectExtent MoundExtent(const HexGeometry& g, double size, const MoundLook& m) {
    double rx = m.radius * size * g.sx * 1.1 + 1;
    if (g.oblique) return {rx, rx, m.height * size * Upright(g) + 1, m.radius * size * g.sy * 0.55 + 1};
    double r = m.radius * size * g.sy * 0.9 + 1;
    return {rx, rx, r, r};
}

// In the oblique view the position lies on the base line. From above the peak is spread around it,
// 0.7 of its height over the position and 0.3 under it.
void DrawPeak(Cell& c, Vec at, double size, double random, const PeakLook& p) {
    const HexGeometry& g = c.geometry;
    double bw = p.halfWidth * size * g.sx;
    double ph, below;
    if (g.oblique) {
        ph = p.height * size * Upright(g) * 1.4;
        below = 0;
    } else {
        ph = p.height * size * g.sy * 0.7;
        below = p.height * size * g.sy * 0.3;
    }
    // Random shifts the apex by up to a quarter of the half width. The foot of the ridge uses the
    // same value and so leans the same way, staying between the left and right corners.
    Vec apex{at.x + (random - 0.5) * bw * 0.5, at.y - ph};
    Vec left{at.x - bw, at.y + below}, right{at.x + bw, at.y + below};
    Vec foot{at.x + (random - 0.5) * bw * 0.4 + bw * 0.15, at.y + below};
    c.FillPolygon({apex, foot, right}, p.shadow);
    c.FillPolygon({apex, left, foot}, p.light);
    if (p.snow) {
        // The snow reaches 0.42 of the way down the two flanks but 0.504 down the middle ridge.
        // Its corners lie on the edges of the faces, so it follows their shape, and the raised
        // midpoint on the lit side makes the lower edge ragged.
        double k = 0.42;
        Vec l{apex.x + (left.x - apex.x) * k, apex.y + (left.y - apex.y) * k};
        Vec f{apex.x + (foot.x - apex.x) * k * 1.2, apex.y + (foot.y - apex.y) * k * 1.2};
        Vec r{apex.x + (right.x - apex.x) * k, apex.y + (right.y - apex.y) * k};
        c.FillPolygon({apex, f, r}, mapcolour::SnowcapShade);
        c.FillPolygon({apex, l, {(l.x + f.x) / 2, (l.y + f.y) / 2 - 0.8 * g.sy}, f}, mapcolour::Snowcap);
    }
    double line = std::max(1.0, Flat(g) * 0.8);
    // The lines come last so that the faces and the snow cannot cover them. The lit left flank
    // gets none.
    c.Stroke(apex, right, line, p.line);
    c.Stroke(left, right, line, p.line);
}

ObjectExtent PeakExtent(const HexGeometry& g, double size, const PeakLook& p) {
    // These factors repeat those of DrawPeak and must change with them; the extra 1.5 leaves room
    // for the outline.
    double bw = p.halfWidth * size * g.sx + 1.5;
    if (g.oblique) return {bw, bw, p.height * size * Upright(g) * 1.4 + 1, 1.5};
    return {bw, bw, p.height * size * g.sy * 0.7 + 1, p.height * size * g.sy * 0.3 + 1.5};
}

void DrawReeds(Cell& c, Vec at, double size, double random, uint32_t colour) {
    const HexGeometry& g = c.geometry;
    double h = 3.2 * size * (g.oblique ? Upright(g) : g.sy), w = 1.2 * size * g.sx;
    // The lean is at most half of w either way. It moves the outer tips in full and the middle one
    // by half, so the three blades stay spread.
    double lean = (random - 0.5) * w;
    c.Stroke(at, {at.x - w + lean, at.y - h * 0.8}, 1, colour);
    c.Stroke(at, {at.x + lean * 0.5, at.y - h}, 1, colour);
    c.Stroke(at, {at.x + w + lean, at.y - h * 0.75}, 1, colour);
}

ObjectExtent ReedsExtent(const HexGeometry& g, double size) {
    // The factor 1.8 is the blade spread of 1.2 plus the largest lean of 0.6.
    double h = 3.2 * size * (g.oblique ? Upright(g) : g.sy) + 1, w = 1.8 * size * g.sx + 1;
    return {w, w, h, 1};
}

}  // namespace art::terrainobjects
