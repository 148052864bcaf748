// The drawing ground of the map pictures.
#include "tools/art/HexCell.h"

#include <algorithm>
#include <cstring>

namespace art::hexcell {

// Corners go clockwise from the top left with y running down, so side 0 is the top edge, side 1
// the upper right, side 3 the foot and side 5 the upper left. The arrays mid, normal and
// toNeighbour, and the bits of Shape, share this numbering, so a change of order here has to be
// made in toNeighbour as well.
HexGeometry::HexGeometry(const terrainsheet::ViewSize& v) : view(v) {
    width = v.cellWidth;
    height = v.cellHeight;
    oblique = v.oblique;
    a = terrainsheet::HexSlant(v);
    const double w = width, h = height, step = w - a;
    vertex = {Vec{a, 0}, Vec{w - a, 0}, Vec{w, h / 2}, Vec{w - a, h}, Vec{a, h}, Vec{0, h / 2}};
    centre = {w / 2, h / 2};
    for (int k = 0; k < Sides; ++k) {
        Vec p = vertex[k], q = vertex[(k + 1) % Sides];
        mid[k] = (p + q) * 0.5;
        Vec d = q - p;
        // Turning d a quarter turn points into the hex only because the corners run clockwise:
        // along the top edge d is (w - 2a, 0), which gives (0, 1), downwards. SideDistance takes
        // its sign from this.
        normal[k] = Vec{-d.y, d.x} * (1.0 / Length(d));
    }
    toNeighbour = {Vec{0, -h}, Vec{step, -h / 2}, Vec{step, h / 2}, Vec{0, h}, Vec{-step, h / 2}, Vec{-step, -h / 2}};
    lattice1 = {0, h};
    lattice2 = {step, h / 2};
    // The large 2-D cell is 51 x 44, so dividing a point by (sx, sy) brings it to that size. The
    // two scales can differ, which is why the even normals are worked out again from the scaled
    // corners and not copied from normal.
    sx = w / 51.0;
    sy = h / 44.0;
    for (int k = 0; k < Sides; ++k) evenVertex[k] = {vertex[k].x / sx, vertex[k].y / sy};
    for (int k = 0; k < Sides; ++k) {
        Vec d = evenVertex[(k + 1) % Sides] - evenVertex[k];
        evenNormal[k] = Vec{-d.y, d.x} * (1.0 / Length(d));
    }
    // Row-major mask with the width of the cell. Cell clips by this mask and not by the side
    // lines, so the painters and the sheet layout agree on each edge pixel.
    inside.assign(size_t(width) * size_t(height), 0);
    for (int py = 0; py < height; ++py)
        for (int px = 0; px < width; ++px) inside[size_t(py) * size_t(width) + size_t(px)] = terrainsheet::IsPixelInHex(v, px, py);
}

// Columns 0 to 7 count the codes 1 to 64 downwards, eight to a column; from column 8 on come the
// whole-hex variants. Column 2, row 4 is code 21, binary 010101, which links sides 0, 2 and 4.
Shape ShapeOfCell(int column, int row) {
    Shape s;
    if (column >= 8) {
        s.kind = Shape::Whole;
        s.variant = (column - 8) * 8 + row;
        return s;
    }
    int code = column * 8 + row + 1;
    // Code 63 would have all six bits set and is kept as Icon, for which Has is true on each side.
    // Code 64 does not fit in six bits and stands for no links at all, so bits stays 0 for both.
    if (code == 63) s.kind = Shape::Icon;
    else if (code == 64) s.kind = Shape::Isolated;
    else s.bits = code;
    return s;
}

void Cell::FillEllipse(double cx, double cy, double rx, double ry, uint32_t c) {
    // Both radii are divisors below, so an empty ellipse has to leave here.
    if (rx <= 0 || ry <= 0) return;
    for (int y = int(std::floor(cy - ry)); y <= int(std::ceil(cy + ry)); ++y)
        for (int x = int(std::floor(cx - rx)); x <= int(std::ceil(cx + rx)); ++x) {
            // Pixels are tested at their centre. With cx = 5 and rx = 1, the middle row takes x =
            // 4 and 5 (centres 4.5 and 5.5), while 6 falls out at 6.5.
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0) Plot(x, y, c);
        }
}

// Even-odd scanline fill: each row is cut at its pixel centres, the crossings are sorted and
// filled in pairs, so a part that the outline encloses twice stays empty. Rows are limited to the
// image here; columns are left to Plot.
void Cell::FillPolygon(const std::vector<Vec>& points, uint32_t c) {
    if (points.size() < 3) return;
    double top = points[0].y, bottom = top;
    for (const Vec& p : points) top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    for (int y = std::max(0, int(std::floor(top))); y <= std::min(image.height - 1, int(std::ceil(bottom))); ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < points.size(); ++i) {
            Vec a = points[i], b = points[(i + 1) % points.size()];
            // Each edge counts its upper end but not its lower one, so a corner lying exactly on
            // the scan line is not counted twice where the outline passes through it. Level edges
            // never match, which also keeps b.y - a.y from being zero.
            if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
        }
        std::sort(xs.begin(), xs.end());
        for (size_t k = 0; k + 1 < xs.size(); k += 2)
            for (int x = int(std::ceil(xs[k] - 0.5)); x <= int(std::floor(xs[k + 1] - 0.5)); ++x) Plot(x, y, c);
    }
}

void Cell::Stroke(Vec a, Vec b, double width, uint32_t c) {
    double r = width / 2;
    Vec d = b - a;
    // The floor avoids a division by zero when both ends coincide; the stroke is then a round dot.
    double len2 = std::max(Dot(d, d), 1e-9);
    for (int y = int(std::floor(std::min(a.y, b.y) - r)); y <= int(std::ceil(std::max(a.y, b.y) + r)); ++y)
        for (int x = int(std::floor(std::min(a.x, b.x) - r)); x <= int(std::ceil(std::max(a.x, b.x) + r)); ++x) {
            Vec p{x + 0.5, y + 0.5};
            // Clamping t to the segment measures pixels beyond an end from the end point itself,
            // and this is what rounds the ends.
            double t = std::clamp(Dot(p - a, d) / len2, 0.0, 1.0);
            if (Length(p - (a + d * t)) <= r) Plot(x, y, c);
        }
}

void Cell::Paste(const Image& sprite, int x, int y) {
    const uint32_t* from = sprite.pixels.data();
    uint32_t* to = image.pixels.data();
    const uint8_t* inside = geometry.inside.data();
    for (int j = 0; j < sprite.height; ++j) {
        const int ty = y + j;
        if (ty < 0 || ty >= image.height) continue;
        for (int i = 0; i < sprite.width; ++i) {
            const int tx = x + i;
            if (tx < 0 || tx >= image.width) continue;
            const uint32_t c = from[size_t(j) * size_t(sprite.width) + size_t(i)];
            const size_t at = size_t(ty) * size_t(image.width) + size_t(tx);
            // This writes past Plot, so it does its own clipping. The mask is laid out by the
            // cell's width and fits a clipped cell, whose image has that same size; a free canvas
            // may have another size, so clip_ must be tested before the mask is read.
            if (c != Transparent && (!clip_ || inside[at])) to[at] = c;
        }
    }
}

void Cell::FillHex(uint32_t c) {
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x) Plot(x, y, c);
}

uint32_t Grain(uint32_t c, int px, int py, uint32_t seed, int amount) {
    if (amount <= 0) return c;
    // Spreads the noise evenly over -amount to +amount. With amount 3, a noise of 0 gives -3 and
    // one of 255 gives 255 * 7 / 256 - 3 = 6 - 3 = 3.
    int n = Noise(px, py, seed) * (2 * amount + 1) / 256 - amount;
    return Shade(c, n);
}

PeriodicField::PeriodicField(const HexGeometry& g, uint32_t seed, int terms, int maxWave) {
    // The dual of the map's lattice: waves of these numbers repeat with every hex.
    const double step = g.lattice2.x, h = g.lattice1.y;
    // Chosen so that b1 has dot product 1 with lattice1 and 0 with lattice2, and b2 the reverse. A
    // whole-number mix of both therefore gains whole turns of phase over either lattice step.
    const Vec b1{-1.0 / (2 * step), 1.0 / h}, b2{1.0 / step, 0};
    double total = 0;
    for (int i = 0; i < terms; ++i) {
        int n1 = 0, n2 = 0;
        // Draws again while both numbers are 0, which would be a constant and would divide by zero
        // in the amplitude. maxWave must be at least 1, or no other draw is possible and the loop
        // does not end.
        for (int tries = 0; n1 == 0 && n2 == 0; ++tries) {
            n1 = int(Hash01(seed, uint32_t(i), uint32_t(tries) * 2) * (2 * maxWave + 1)) - maxWave;
            n2 = int(Hash01(seed, uint32_t(i), uint32_t(tries) * 2 + 1) * (2 * maxWave + 1)) - maxWave;
        }
        Term t;
        t.k = (b1 * double(n1) + b2 * double(n2)) * (2 * Pi);
        t.phase = Hash01(seed, uint32_t(i), 77) * 2 * Pi;
        t.amplitude = 1.0 / std::sqrt(double(n1 * n1 + n2 * n2));
        total += t.amplitude;
        terms_.push_back(t);
    }
    // After this the amplitudes add up to 1 / 0.55, about 1.82. That is the hard limit of At;
    // values near it need the waves to peak together.
    for (Term& t : terms_) t.amplitude /= total * 0.55;
}

double PeriodicField::At(Vec p) const {
    double v = 0;
    for (const Term& t : terms_) v += t.amplitude * std::sin(Dot(t.k, p) + t.phase);
    return v;
}

// Keeps a reference to the geometry, which must outlive the region. The phases depend on the seed
// and the side but not on the shape, so an open side has the same ragged edge in each shape that
// leaves it open.
AreaRegion::AreaRegion(const HexGeometry& g, const Shape& s, double depth, double wander, uint32_t seed)
    : g_(g), depth_(depth), wander_(wander) {
    for (int k = 0; k < Sides; ++k) {
        open_[k] = !s.Has(k);
        phase_[k] = Hash01(seed, uint32_t(k), 5) * 2 * Pi;
    }
}

double AreaRegion::SideDepth(int k, Vec p) const {
    double t = std::clamp(g_.SideParam(k, p), 0.0, 1.0);
    double bump = std::sin(Pi * t);
    // The bump is 0 at both corners, so the band is exactly depth_ deep there, whatever the phase.
    // Between them the weights 0.6 and 0.4 keep it within depth_ plus or minus wander_.
    double w = depth_ + wander_ * bump * (0.6 * std::sin(2 * Pi * 2 * t + phase_[k]) + 0.4 * std::sin(2 * Pi * 3 * t + 2 * phase_[k]));
    // Positive once the point is past the band towards the middle: 6 from the side with a band 4
    // deep gives 2.
    return g_.EvenSideDistance(k, p) - w;
}

double AreaRegion::Depth(Vec p) const {
    // With no open side this value is returned as it is, so Covers holds everywhere.
    double best = 1e9;
    for (int k = 0; k < Sides; ++k)
        if (open_[k]) best = std::min(best, SideDepth(k, p));
    return best;
}

namespace {

// The sides whose line the box of an object crosses, as a bit set.
int CrossedSides(const HexGeometry& g, Vec at, const ObjectExtent& e) {
    // Testing the four corners is enough, because a box reaches over a straight line exactly when
    // one of its corners does. The side's line is taken beyond its ends, so a box sticking out
    // near a corner can report both sides there.
    const Vec corners[4] = {{at.x - e.left, at.y - e.up}, {at.x + e.right, at.y - e.up}, {at.x - e.left, at.y + e.down}, {at.x + e.right, at.y + e.down}};
    int crossed = 0;
    for (int k = 0; k < Sides; ++k)
        for (const Vec& c : corners)
            if (g.SideDistance(k, c) < 0.0) crossed |= 1 << k;
    return crossed;
}

}  // namespace

namespace {

bool Near(Vec a, Vec b) { return std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01; }

// Whether an object whose ground point lies in this hex touches only hexes that all border each
// other: none, one neighbour, or the two neighbours about one corner (and no fourth hex).
bool TouchesAgreeingHexes(const HexGeometry& g, Vec at, const ObjectExtent& e, int& touches) {
    // touches is filled in before any refusal, so the caller has to go by the result and not by
    // the bits alone.
    touches = CrossedSides(g, at, e);
    if (touches == 0) return true;
    int count = __builtin_popcount(unsigned(touches));
    if (count > 2) return false;
    if (count == 2) {
        int k = 0;
        while (!((touches >> k) & 1)) ++k;
        // k is the lowest side touched, and its partner must be next to it. Sides 0 and 5 (bits
        // 33) pass, since side 1 is clear and other becomes 5; sides 0 and 3 (bits 9) fail.
        int other = (touches >> ((k + 1) % Sides)) & 1 ? (k + 1) % Sides : (k + 5) % Sides;
        if (touches != ((1 << k) | (1 << other))) return false;
    }
    for (int k = 0; k < Sides; ++k) {
        if (!((touches >> k) & 1)) continue;
        // Subtracting the offset puts the object into the frame of neighbour k, where it must
        // cross the opposite side back to its owner.
        int there = CrossedSides(g, at - g.toNeighbour[k], e);
        for (int s = 0; s < Sides; ++s) {
            if (!((there >> s) & 1) || s == OppositeSide(k)) continue;
            // The hex across side s of that neighbour must be one this object already touches.
            bool known = false;
            for (int j = 0; j < Sides; ++j)
                if (((touches >> j) & 1) && j != k && Near(g.toNeighbour[k] + g.toNeighbour[s], g.toNeighbour[j])) known = true;
            if (!known) return false;
        }
    }
    return true;
}

bool LinkedToAll(const Shape& s, int sides) {
    for (int k = 0; k < Sides; ++k)
        if (((sides >> k) & 1) && !s.Has(k)) return false;
    return true;
}

}  // namespace

// Spacing is in large 2-D pixels and must be above 0, or the grid loops do not advance. The
// returned objects are in shuffled order, with touches at 0 or above.
std::vector<Scattered> ScatterObjects(const HexGeometry& g, double spacing, uint32_t seed,
                                      const std::function<ObjectExtent(const Scattered&)>& extent) {
    // Candidates on a fine jittered grid, taken in a shuffled order and kept when no kept point
    // (nor its copy in a neighbouring hex) is nearer than the spacing: an even scatter with no
    // holes, that repeats with the map.
    struct Candidate {
        Vec at;
        double order;
        uint32_t id;
    };
    std::vector<Candidate> candidates;
    const double fine = spacing / 3;
    uint32_t id = 0;
    for (double y = fine / 2; y < g.height / g.sy; y += fine)
        for (double x = fine / 2; x < g.width / g.sx; x += fine) {
            // Counted before the point is tested, so an id names a grid place and does not shift
            // when other points fall outside.
            ++id;
            Vec even{x + (Hash01(seed, id, 1) - 0.5) * fine, y + (Hash01(seed, id, 2) - 0.5) * fine};
            Vec at{even.x * g.sx, even.y * g.sy};
            bool in = true;
            for (int k = 0; k < Sides; ++k)
                if (g.SideDistance(k, at) <= 0.01) in = false;
            if (in) candidates.push_back({at, Hash01(seed, id, 5), id});
        }
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& a, const Candidate& b) {
        // Ties go by id, so that the order, and with it the choice of points, is the same on each
        // run.
        return a.order != b.order ? a.order < b.order : a.id < b.id;
    });
    std::vector<Scattered> out;
    const double least = spacing * 0.86;
    for (const Candidate& c : candidates) {
        bool clear = true;
        for (const Scattered& q : out) {
            for (int n1 = -1; n1 <= 1 && clear; ++n1)
                for (int n2 = -1; n2 <= 1 && clear; ++n2) {
                    Vec t = q.at + g.lattice1 * double(n1) + g.lattice2 * double(n2) - c.at;
                    // Compared in large 2-D proportions, so spacing means the same across and
                    // down. With a spacing of 10, points nearer than 8.6 are refused.
                    if (Length(Vec{t.x / g.sx, t.y / g.sy}) < least) clear = false;
                }
            if (!clear) break;
        }
        if (!clear) continue;
        Scattered o;
        o.id = c.id;
        o.at = c.at;
        // Size and random are set before extent is called, since the painter's function receives
        // the object and may measure it by them.
        o.size = 0.75 + 0.5 * Hash01(seed, c.id, 3);
        o.random = Hash01(seed, c.id, 4);
        // A point is kept for the spacing even when its object cannot stand, so that the
        // scatter does not depend on the object's size.
        if (!TouchesAgreeingHexes(g, o.at, extent(o), o.touches)) o.touches = -1;
        out.push_back(o);
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](const Scattered& o) { return o.touches < 0; }), out.end());
    return out;
}

std::vector<Scattered> ObjectsForCell(const HexGeometry& g, const Shape& s, const std::vector<Scattered>& all,
                                      const AreaRegion& region, const std::function<ObjectExtent(const Scattered&)>& extent) {
    std::vector<Scattered> out;
    for (const Scattered& o : all) {
        if (o.touches != 0) {
            // Its own part, then its part in each neighbour that it reaches into.
            if (LinkedToAll(s, o.touches)) out.push_back(o);
            for (int j = 0; j < Sides; ++j) {
                if (!((o.touches >> j) & 1)) continue;
                Scattered m = o;
                // The map repeats, so an object reaching over side j here also reaches into this
                // hex from its owner on the opposite side. For j = 0 the owner lies below, and a
                // ground point at y = 2 is drawn at y = 2 + h, past the foot of this cell.
                m.at = o.at + g.toNeighbour[OppositeSide(j)];
                // Seen from this hex, the owner lies across side opposite j.
                m.touches = CrossedSides(g, m.at, extent(m));
                if (m.touches != 0 && LinkedToAll(s, m.touches)) out.push_back(m);
            }
            continue;
        }
        Scattered m = o;
        if (s.kind == Shape::Whole) {
            // Variants differ inside the hex only, where nothing meets a neighbour.
            uint32_t v = uint32_t(s.variant) + 1;
            // Whole pixels, so that the object keeps its look.
            m.at = {o.at.x + std::floor(Hash01(o.id, v, 12) * 3) - 1, o.at.y + std::floor(Hash01(o.id, v, 13) * 3) - 1};
            // A shift that pushed the object over a side would have it cut there, as no neighbour
            // knows of this variant's shift, so the object goes back to its own place.
            if (CrossedSides(g, m.at, extent(m)) != 0) m = o;
        }
        if (region.Covers(m.at)) out.push_back(m);
    }
    // Ground points lower in the picture come last and paint over those behind them.
    std::sort(out.begin(), out.end(), [](const Scattered& p, const Scattered& q) {
        if (p.at.y != q.at.y) return p.at.y < q.at.y;
        if (p.at.x != q.at.x) return p.at.x < q.at.x;
        return p.id < q.id;
    });
    return out;
}

// 1e9 marks a pixel no line has reached. The size members are declared before the vectors and so
// are set by the time these use them.
DistanceField::DistanceField(const HexGeometry& g)
    : w_(g.width), h_(g.height), dist_(size_t(w_) * size_t(h_), 1e9), along_(size_t(w_) * size_t(h_), 0.0),
      side_(size_t(w_) * size_t(h_), 1) {}

// Reach bounds the box of pixels visited, not the distance itself, so pixels outside it keep what
// they had.
void DistanceField::AddSegment(Vec a, Vec b, double along0, double reach) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = std::max(dx * dx + dy * dy, 1e-9), len = std::sqrt(len2);
    const int x0 = std::max(0, int(std::floor(std::min(a.x, b.x) - reach))), x1 = std::min(w_ - 1, int(std::ceil(std::max(a.x, b.x) + reach)));
    const int y0 = std::max(0, int(std::floor(std::min(a.y, b.y) - reach))), y1 = std::min(h_ - 1, int(std::ceil(std::max(a.y, b.y) + reach)));
    double* dist = dist_.data();
    double* along = along_.data();
    int8_t* side = side_.data();
    for (int y = y0; y <= y1; ++y) {
        const double py = y + 0.5 - a.y;
        for (int x = x0; x <= x1; ++x) {
            const double px = x + 0.5 - a.x;
            double t = (px * dx + py * dy) / len2;
            t = t < 0 ? 0 : t > 1 ? 1 : t;
            const double ex = px - dx * t, ey = py - dy * t;
            const double d2 = ex * ex + ey * ey;
            const size_t i = size_t(y) * size_t(w_) + size_t(x);
            // Comparing squares leaves the root to the pixels that change. On a tie the segment
            // added first stays.
            if (d2 < dist[i] * dist[i]) {
                dist[i] = std::sqrt(d2);
                along[i] = along0 + t * len;
                // With y running down, 1 is the right-hand side when walking from a to b, so
                // swapping the ends swaps the sides.
                side[i] = int8_t(dx * py - dy * px >= 0 ? 1 : -1);
            }
        }
    }
}

// Both fields must come from cells of the same size, as pixels are matched by index. Ties keep
// this field's values.
void DistanceField::Merge(const DistanceField& other) {
    double* dist = dist_.data();
    double* along = along_.data();
    int8_t* side = side_.data();
    const double* od = other.dist_.data();
    for (size_t i = 0, n = dist_.size(); i < n; ++i)
        if (od[i] < dist[i]) {
            dist[i] = od[i];
            along[i] = other.along_.data()[i];
            side[i] = other.side_.data()[i];
        }
}

void DistanceField::AddPolyline(const std::vector<Vec>& points, double reach, bool fromBothEnds) {
    double total = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) total += Length(points[i + 1] - points[i]);
    const double half = total / 2;
    double along = 0;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        double len = Length(points[i + 1] - points[i]);
        if (!fromBothEnds || along + len <= half) {
            AddSegment(points[i], points[i + 1], along, reach);
        } else if (along >= half) {
            // Counted back from the far end: walk the segment the other way.
            AddSegment(points[i + 1], points[i], total - along - len, reach);
        } else {
            // The middle of the line falls inside this segment, so it is split there. With a total
            // of 10 and a segment from 4 to 7, the first part runs from 4 to 5, and the second
            // starts at the far end with 10 - 4 - 3 = 3 and also reaches 5.
            Vec m = points[i] + (points[i + 1] - points[i]) * ((half - along) / len);
            AddSegment(points[i], m, along, reach);
            AddSegment(points[i + 1], m, total - along - len, reach);
        }
        along += len;
    }
}

std::vector<std::vector<Vec>> LinearCourse(const HexGeometry& g, const Shape& s, double wander, uint32_t seed) {
    std::vector<int> sides;
    for (int k = 0; k < Sides; ++k)
        if (s.Has(k)) sides.push_back(k);
    std::vector<std::vector<Vec>> out;
    if (sides.empty()) return out;
    const int samples = 20;
    auto offset = [&](double t, int k) {
        double phase = Hash01(seed, uint32_t(k), 9) * 2 * Pi;
        double settle = std::sin(Pi * t);
        // The squared sine makes both the offset and its slope 0 at the ends, so the line leaves a
        // side at its unbent angle.
        return wander * settle * settle * std::sin(2 * Pi * t + phase);
    };
    auto bend = [&](std::vector<Vec>& line, int k) {
        // Directions are read from the unbent line while the copy is changed, so a moved point
        // does not disturb the next one. The two end points are never moved.
        std::vector<Vec> bent = line;
        for (size_t i = 1; i + 1 < line.size(); ++i) {
            Vec d = line[i + 1] - line[i - 1];
            double len = std::max(Length(d), 1e-9);
            Vec n{-d.y / len, d.x / len};
            double t = double(i) / double(line.size() - 1);
            bent[i] = line[i] + Vec{n.x * g.sx, n.y * g.sy} * offset(t, k);
        }
        line = bent;
    };
    if (sides.size() == 2) {
        Vec p = g.mid[sides[0]], c = g.centre, q = g.mid[sides[1]];
        std::vector<Vec> line;
        for (int i = 0; i <= samples; ++i) {
            double t = double(i) / samples, u = 1 - t;
            // A quadratic curve with the hex's middle as its control point: it sets out from each
            // side towards the middle, and for opposite sides it is straight. Other pairs cut the
            // corner without passing through the middle.
            line.push_back(p * (u * u) + c * (2 * u * t) + q * (t * t));
        }
        bend(line, sides[0] * 7 + sides[1]);
        out.push_back(line);
        return out;
    }
    // One side, or three and more, give separate spokes. Bending leaves their last point alone, so
    // they still meet at the middle.
    for (int k : sides) {
        std::vector<Vec> line;
        for (int i = 0; i <= samples / 2; ++i) {
            double t = double(i) / (samples / 2);
            line.push_back(g.mid[k] * (1 - t) + g.centre * t);
        }
        bend(line, k);
        out.push_back(line);
    }
    return out;
}

Image DrawSheet(const HexGeometry& g, const std::function<void(Cell&, const Shape&, int column, int row)>& paint) {
    Image sheet(terrainsheet::SheetColumns * g.width, terrainsheet::SheetRows * g.height);
    for (int column = 0; column < terrainsheet::SheetColumns; ++column)
        for (int row = 0; row < terrainsheet::SheetRows; ++row) {
            Cell cell(g);
            paint(cell, ShapeOfCell(column, row), column, row);
            // Whole rows are copied, transparent pixels included, so the painter must leave the
            // cell's image at its own size.
            for (int y = 0; y < g.height; ++y)
                std::memcpy(sheet.pixels.data() + size_t(row * g.height + y) * size_t(sheet.width) + size_t(column * g.width),
                            cell.image.pixels.data() + size_t(y) * size_t(g.width), size_t(g.width) * sizeof(uint32_t));
        }
    return sheet;
}

const std::vector<HexGeometry>& DrawnGeometries() {
    // Built on the first call and kept until the program ends, so cells and regions may hold
    // references to these geometries.
    static const std::vector<HexGeometry> all = [] {
        std::vector<HexGeometry> v;
        for (const terrainsheet::ViewSize& size : terrainsheet::DrawnViewSizes) v.emplace_back(size);
        return v;
    }();
    return all;
}

}  // namespace art::hexcell
