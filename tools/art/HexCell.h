// The drawing ground of the map pictures: one hex cell of a tile sheet in one view size, its
// geometry (sides, their middles, the lattice the map repeats on), a canvas clipped to the hex,
// and the shared tools of the terrain painters (ragged edges, fields that repeat with the map,
// distance fields for lines, objects that straddle hexes without a seam).
#pragma once
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "gfx/TerrainSheetLayout.h"
#include "tools/art/Image.h"

namespace art::hexcell {

struct Vec {
    double x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) { return {a.x + b.x, a.y + b.y}; }
inline Vec operator-(Vec a, Vec b) { return {a.x - b.x, a.y - b.y}; }
inline Vec operator*(Vec a, double s) { return {a.x * s, a.y * s}; }
inline double Dot(Vec a, Vec b) { return a.x * b.x + a.y * b.y; }
inline double Length(Vec a) { return std::sqrt(Dot(a, a)); }

constexpr double Pi = 3.14159265358979323846;
constexpr int Sides = 6;
inline int OppositeSide(int k) { return (k + 3) % Sides; }

// One view size's hex. Coordinates are continuous: pixel (px, py) has its centre at
// (px + 0.5, py + 0.5).
struct HexGeometry {
    terrainsheet::ViewSize view;
    int width = 0, height = 0;  // the cell
    double a = 0;               // the slant: x of the top-left corner
    bool oblique = false;
    Vec centre;
    std::array<Vec, Sides> vertex;  // side k runs from vertex k to vertex k + 1
    std::array<Vec, Sides> mid;     // the middle of each side
    std::array<Vec, Sides> normal;  // unit normal of each side, pointing into the hex
    std::array<Vec, Sides> toNeighbour;  // offset of the neighbour across each side
    Vec lattice1, lattice2;         // the map repeats by these
    // Scale of this size against the large 2-D cell, across and down.
    double sx = 1, sy = 1;
    std::vector<uint8_t> inside;    // per pixel, by the sheets' rule

    explicit HexGeometry(const terrainsheet::ViewSize& v);
    bool Inside(int px, int py) const {
        return px >= 0 && py >= 0 && px < width && py < height && inside[size_t(py) * size_t(width) + size_t(px)];
    }
    // Signed distance from side k's line, positive inside.
    double SideDistance(int k, Vec p) const { return Dot(p - vertex[k], normal[k]); }
    // Position along side k, 0 at its first corner and 1 at its second.
    double SideParam(int k, Vec p) const {
        Vec d = vertex[(k + 1) % Sides] - vertex[k];
        return Dot(p - vertex[k], d) / Dot(d, d);
    }
    double SideLength(int k) const { return Length(vertex[(k + 1) % Sides] - vertex[k]); }
    // The same in the hex drawn back to the proportions of the large 2-D one, where depths
    // and widths are alike on every side: large 2-D pixels.
    double EvenSideDistance(int k, Vec p) const { return Dot(Vec{p.x / sx, p.y / sy} - evenVertex[k], evenNormal[k]); }
    std::array<Vec, Sides> evenVertex, evenNormal;
    // The smallest distance from the middle to a side: the room a painter has.
    double Apothem() const { return std::min(height / 2.0, SideDistance(1, centre)); }
    // A length in large 2-D pixels, in this size (the mean of both scales).
    double Scale(double v) const { return v * (sx + sy) / 2; }
};

// What one cell of a sheet is asked to show.
struct Shape {
    enum Kind { Code, Isolated, Whole, Icon } kind = Code;
    int bits = 0;     // Code: the hexside bits
    int variant = 0;  // Whole: 0..15
    bool Has(int side) const {
        if (kind == Whole || kind == Icon) return true;
        if (kind == Isolated) return false;
        return (bits >> side) & 1;
    }
};
// The shape shown by sheet cell (column, row).
Shape ShapeOfCell(int column, int row);

// A cell being drawn: white (transparent) outside the hex, every write clipped to it.
class Cell {
  public:
    explicit Cell(const HexGeometry& g) : geometry(g), image(g.width, g.height) {}
    // A free canvas of the given size with the scale of a view size: nothing is clipped but
    // its edges (objects are drawn once on such a canvas and then copied into cells).
    Cell(const HexGeometry& g, int width, int height) : geometry(g), image(width, height), clip_(false) {}
    const HexGeometry& geometry;
    Image image;

    bool Inside(int x, int y) const { return clip_ ? geometry.Inside(x, y) : image.Inside(x, y); }
    void Plot(int x, int y, uint32_t c) {
        if (Inside(x, y)) image.Set(x, y, c == Transparent ? 0xFEFEFE : c);
    }
    // Mixes into a pixel that is already drawn; a transparent pixel takes the colour whole
    // (a sheet cannot mix with what lies under it on the map).
    void Tint(int x, int y, uint32_t c, int alpha) {
        if (!Inside(x, y)) return;
        uint32_t old = image.Get(x, y);
        Plot(x, y, old == Transparent ? c : Mix(old, c, alpha));
    }
    // Writes pixel i (row-major) of a cell the caller knows to be inside the hex.
    void Put(size_t i, uint32_t c) { image.pixels.data()[i] = c == Transparent ? 0xFEFEFE : c; }
    bool Drawn(int x, int y) const { return Inside(x, y) && image.Get(x, y) != Transparent; }
    void FillEllipse(double cx, double cy, double rx, double ry, uint32_t c);
    void FillPolygon(const std::vector<Vec>& points, uint32_t c);
    // A line of the given width, ends rounded.
    void Stroke(Vec a, Vec b, double width, uint32_t c);
    void FillHex(uint32_t c);
    // Copies the drawn pixels of a canvas with its top-left corner at (x, y).
    void Paste(const Image& sprite, int x, int y);

  private:
    bool clip_ = true;
};

// Deterministic value in [0, 1) from integers.
inline double Hash01(uint32_t a, uint32_t b = 0, uint32_t c = 0) {
    uint32_t h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return double(h >> 8) / double(1u << 24);
}
// Per-pixel grain: a colour moved by up to +-amount on every channel.
uint32_t Grain(uint32_t c, int px, int py, uint32_t seed, int amount);

// A smooth field that repeats with the map (so it joins across hexes), values about -1..1.
class PeriodicField {
  public:
    PeriodicField(const HexGeometry& g, uint32_t seed, int terms, int maxWave);
    double At(Vec p) const;

  private:
    struct Term {
        Vec k;
        double phase, amplitude;
    };
    std::vector<Term> terms_;
};

// The part of the hex an area layer covers: everything but a ragged band along each side
// whose neighbour lacks the terrain. The band is `depth` deep at the corners and wanders by up
// to `wander` along the side, so two hexes meet where their bands meet.
class AreaRegion {
  public:
    // depth and wander in large 2-D pixels.
    AreaRegion(const HexGeometry& g, const Shape& s, double depth, double wander, uint32_t seed);
    // How far a point lies inside the covered part (negative: outside).
    double Depth(Vec p) const;
    // How far a point lies inside side k's band, whether or not that side is linked.
    double SideDepth(int k, Vec p) const;
    bool Covers(Vec p) const { return Depth(p) >= 0; }

  private:
    const HexGeometry& g_;
    std::array<bool, Sides> open_{};
    double depth_, wander_;
    std::array<double, Sides> phase_{};
};

// Objects (trees, houses, stones) laid out so that they repeat with the map: each hex owns the
// objects whose ground point lies in it, and every hex draws its own and its neighbours' where
// they reach into it. An object inside the hex stands where the covered part holds it; one that
// reaches across sides (one side, or two sides about a corner, so that every hex it touches
// borders all the others) stands when all the hexes it touches carry the terrain, which each of
// them can tell from its own links. So every hex that shows a part of an object agrees that it
// is there, and no object is cut at a hex edge.
struct Scattered {
    Vec at;          // ground point, in the hex that owns it
    double size;     // 0.75..1.25 times the painter's size
    double random;   // a second value 0..1 for the painter's choices
    uint32_t id;
    int touches = 0;  // the sides it reaches across, as hexside bits
};
struct ObjectExtent {
    double left, right, up, down;  // from the ground point, in pixels of this size
};
std::vector<Scattered> ScatterObjects(const HexGeometry& g, double spacing, uint32_t seed,
                                      const std::function<ObjectExtent(const Scattered&)>& extent);
// The objects a cell shows, moved into its frame, nearest last. Whole-hex variants shift the
// objects inside by a little and thin them a little.
std::vector<Scattered> ObjectsForCell(const HexGeometry& g, const Shape& s, const std::vector<Scattered>& all,
                                      const AreaRegion& region, const std::function<ObjectExtent(const Scattered&)>& extent);

// Distances to a set of lines, with the position along the line of the nearest one.
class DistanceField {
  public:
    explicit DistanceField(const HexGeometry& g);
    void AddSegment(Vec a, Vec b, double along0, double reach);
    // With `fromBothEnds` the position along is counted from the nearer end, so that marks
    // along a line that runs from side to side meet their neighbours' at either end.
    void AddPolyline(const std::vector<Vec>& points, double reach, bool fromBothEnds);
    // Takes, pixel by pixel, the nearer of this field's lines and another's.
    void Merge(const DistanceField& other);
    double Distance(int px, int py) const { return dist_[size_t(py) * size_t(w_) + size_t(px)]; }
    double Along(int px, int py) const { return along_[size_t(py) * size_t(w_) + size_t(px)]; }
    double Distance(size_t i) const { return dist_.data()[i]; }
    double Along(size_t i) const { return along_.data()[i]; }
    // The side of the line the pixel lies on (-1 or 1), by the nearest segment.
    int Side(int px, int py) const { return side_[size_t(py) * size_t(w_) + size_t(px)]; }

  private:
    int w_, h_;
    std::vector<double> dist_, along_;
    std::vector<int8_t> side_;
};

// The course of a linear feature: from each linked side's middle to the hex's middle, a
// single bend for two sides, with a wander that is still at both ends so that lines meet their
// neighbours' at the same point and angle. Each list starts at a side's middle.
std::vector<std::vector<Vec>> LinearCourse(const HexGeometry& g, const Shape& s, double wander, uint32_t seed);

// A sheet of 10 x 8 cells of one size, each drawn by the painter for its shape.
Image DrawSheet(const HexGeometry& g, const std::function<void(Cell&, const Shape&, int column, int row)>& paint);

// The four drawn sizes' geometries, built once.
const std::vector<HexGeometry>& DrawnGeometries();

}  // namespace art::hexcell
