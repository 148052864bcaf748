// The force flags, 25 x 15 in "flags" and 13 x 7 in "s_flags", 118 of them: at the numbers the
// country table gives its nations, simplified renderings of those nations' flags (stripes,
// crosses, discs, stars), recognisable at their size; at every other number a design of our own
// from a few classic patterns. Each flag is described once, in fractions of its width and height,
// and drawn with smooth edges at both sizes. Flags are opaque: their whites are a warm off-white.
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

namespace fc {
// Written as 0xRRGGBB with no alpha byte. Both NationFlag and OwnFlag draw on these names, so
// changing one value recolours nations and own designs alike.
constexpr uint32_t Red = 0xB8403A, White = 0xEEEAE0, Blue = 0x2C4C8A, Sky = 0x7CA6D4, Green = 0x3A7646,
                   Yellow = 0xE2B83A, Black = 0x1E1E1C, Orange = 0xD8863A, Navy = 0x22305E, Maroon = 0x7A2A2E,
                   Grey = 0x6A6E5C, Teal = 0x2E7272, Purple = 0x5A3C70, Brown = 0x7A5634;
}

// A flag drawn in its own units: (0, 0) top-left, (w, h) bottom-right.
class FlagPen {
public:
    // Holds the canvas by reference, so the canvas must outlive the pen. Positions are given in
    // fractions, but radii and arm widths in heights, so that discs stay round although 25 x 15
    // and 13 x 7 have different proportions.
    FlagPen(Canvas& c, double w, double h) : c_(c), w_(w), h_(h) {}
    // Callers use H() / W() to turn a length in heights into a fraction of the width, for shapes
    // built from Box or Poly that must not stretch.
    double W() const { return w_; }
    double H() const { return h_; }
    void Field(uint32_t col) { c_.Rect(0, 0, w_, h_, col); }
    // Rectangles in fractions of the flag.
    void Box(double x0, double y0, double x1, double y1, uint32_t col) { c_.Rect(x0 * w_, y0 * h_, (x1 - x0) * w_, (y1 - y0) * h_, col); }
    // The first colour is the top stripe. Neighbours compute their common edge from the same i /
    // n, so no gap opens between them: three stripes meet at rows 5 and 10 of 15, but at 2.33 and
    // 4.67 of 7, where the edge falls inside a pixel.
    void HStripes(std::initializer_list<uint32_t> cols) {
        int n = int(cols.size()), i = 0;
        for (uint32_t col : cols) Box(0, double(i) / n, 1, double(i + 1) / n, col), ++i;
    }
    // As HStripes, with the first colour at the left edge.
    void VStripes(std::initializer_list<uint32_t> cols) {
        int n = int(cols.size()), i = 0;
        for (uint32_t col : cols) Box(double(i) / n, 0, double(i + 1) / n, 1, col), ++i;
    }
    // Scales x by the width and y by the height separately, so a shape given here stretches with
    // the flag's proportions, unlike Disc or Star.
    void Poly(std::initializer_list<std::pair<double, double>> pts, uint32_t col) {
        std::vector<std::pair<double, double>> p;
        for (auto& q : pts) p.push_back({q.first * w_, q.second * h_});
        c_.Polygon(p, col);
    }
    // A disc of radius r in heights, centred at fractions (x, y).
    void Disc(double x, double y, double r, uint32_t col) { c_.Disc(x * w_, y * h_, r * h_, col); }
    // The upper half of a disc.
    void HalfDisc(double x, double y, double r, uint32_t col) {
        // Walks 25 points from angle pi to 2 pi. With y growing downward the sine is negative
        // there, so the arc passes above the centre: k = 12 gives the point straight up. The
        // closing edge from last point to first is the diameter.
        std::vector<std::pair<double, double>> p;
        for (int k = 0; k <= 24; ++k) {
            double a = M_PI + k * M_PI / 24;
            p.push_back({x * w_ + r * h_ * std::cos(a), y * h_ + r * h_ * std::sin(a)});
        }
        c_.Polygon(p, col);
    }
    void Ring(double x, double y, double r, double width, uint32_t col) { c_.Ring(x * w_, y * h_, r * h_, width * h_, col); }
    // A five-pointed star of outer radius r (in heights).
    void Star(double x, double y, double r, uint32_t col, double turn = 0) {
        // Ten corners, 36 degrees apart, alternate between the outer radius and 0.42 of it,
        // starting straight up at -pi / 2. The turn is in radians and goes clockwise, since y
        // grows downward.
        std::vector<std::pair<double, double>> p;
        for (int k = 0; k < 10; ++k) {
            double a = -M_PI / 2 + turn + k * M_PI / 5, rr = (k % 2 ? 0.42 : 1.0) * r * h_;
            p.push_back({x * w_ + rr * std::cos(a), y * h_ + rr * std::sin(a)});
        }
        c_.Polygon(p, col);
    }
    // A cross whose arms are t high and wide (in heights), its centre at fractions (x, y).
    void Cross(double x, double y, double t, uint32_t col) {
        // Both arms take their thickness from the height, so they come out equally thick: t = 0.24
        // gives 3.6 pixels on a flag 15 high. They run the full width and height whatever the
        // centre.
        c_.Rect(0, y * h_ - t * h_ / 2, w_, t * h_, col);
        c_.Rect(x * w_ - t * h_ / 2, 0, t * h_, h_, col);
    }
    void Saltire(double t, uint32_t col) {
        // The two lines join opposite corners, so their angle follows the flag's proportions; only
        // the thickness is in heights.
        c_.Line(0, 0, w_, h_, t * h_, col, false);
        c_.Line(w_, 0, 0, h_, t * h_, col, false);
    }

private:
    Canvas& c_;
    double w_, h_;
};

// The crossed crosses of the union flag, in a canton of cw x ch (fractions of the flag).
void UnionCanton(FlagPen& f, double cw, double ch) {
    // Painted back to front: ground, white diagonals, narrower red ones, then the upright cross in
    // white and in red. Each red shape leaves a white border only because it comes after its white
    // one, and the cross must follow the diagonals to cover their meeting point.
    f.Box(0, 0, cw, ch, fc::Blue);
    auto diagonal = [&](double x0, double y0, double x1, double y1, double t, uint32_t col) {
        // Here t is a vertical offset in fractions of the flag's height, not a thickness measured
        // across the band. The ends are vertical cuts at x0 and x1.
        f.Poly({{x0, y0 - t}, {x1, y1 - t}, {x1, y1 + t}, {x0, y0 + t}}, col);
    };
    diagonal(0, 0, cw, ch, 0.07 * ch, fc::White);
    diagonal(0, ch, cw, 0, 0.07 * ch, fc::White);
    diagonal(0, 0, cw, ch, 0.03 * ch, fc::Red);
    diagonal(0, ch, cw, 0, 0.03 * ch, fc::Red);
    // For a half-size canton at 25 x 15 this is 0.6. The white upright then reaches 0.12 * 0.5 *
    // 0.6 = 0.036 of the width to each side, 0.9 pixels, matching the 0.06 of the height of the
    // level arm.
    const double across = f.H() / f.W();  // a height measured along the width
    f.Box(0, ch / 2 - 0.12 * ch, cw, ch / 2 + 0.12 * ch, fc::White);
    f.Box(cw / 2 - 0.12 * ch * across, 0, cw / 2 + 0.12 * ch * across, ch, fc::White);
    f.Box(0, ch / 2 - 0.06 * ch, cw, ch / 2 + 0.06 * ch, fc::Red);
    f.Box(cw / 2 - 0.06 * ch * across, 0, cw / 2 + 0.06 * ch * across, ch, fc::Red);
}

// A Nordic cross: the upright stands toward the hoist.
void Nordic(FlagPen& f, uint32_t field, uint32_t cross, uint32_t inner = 0) {
    f.Field(field);
    // An inner colour of 0 means a plain cross, so pure black cannot be passed as inner; fc::Black
    // is not 0 and works. With an inner cross the outer one widens to 0.34, leaving (0.34 - 0.16)
    // / 2 = 0.09 heights of border on each side.
    f.Cross(0.36, 0.5, inner ? 0.34 : 0.24, cross);
    if (inner) f.Cross(0.36, 0.5, 0.16, inner);
}

// The nations of the country table, at their flag numbers; false for the other numbers.
bool NationFlag(FlagPen& f, int n) {
    using namespace fc;
    // A case that returns true has painted the whole flag, ground first and details over it. The
    // default paints nothing, so the caller can start a design on an untouched canvas.
    switch (n) {
        case 3: f.HStripes({Sky, White, Sky}); f.Disc(0.5, 0.5, 0.11, Yellow); return true;
        case 4:
            f.Field(Blue);
            UnionCanton(f, 0.5, 0.5);
            f.Star(0.25, 0.76, 0.13, White);
            f.Star(0.75, 0.22, 0.08, White);
            f.Star(0.62, 0.48, 0.08, White);
            f.Star(0.88, 0.42, 0.08, White);
            f.Star(0.75, 0.8, 0.08, White);
            return true;
        case 5:
            f.HStripes({Red, White, Red});
            // Recolours the right half of the bottom stripe; 0.67 stands for the stripe edge at
            // 2/3.
            f.Box(0.5, 0.67, 1, 1, Green);
            return true;
        case 6: f.HStripes({Red, White, Red}); return true;
        case 10: f.VStripes({Black, Yellow, Red}); return true;
        case 12:
            f.Field(Blue);
            f.Poly({{0.28, 0}, {0.76, 0}, {0.76, 1}}, Yellow);
            // The stars step 0.075 across for 0.15 down, nearly the slope of the triangle's long
            // side (0.48 across for 1 down), so they run beside it from (0.2, 0.06) to (0.65,
            // 0.96).
            for (int k = 0; k < 7; ++k) f.Star(0.2 + 0.075 * k, 0.06 + 0.15 * k, 0.06, White);
            return true;
        case 14:
            f.Field(Green);
            f.Poly({{0.5, 0.1}, {0.92, 0.5}, {0.5, 0.9}, {0.08, 0.5}}, Yellow);
            f.Disc(0.5, 0.5, 0.24, Navy);
            f.Box(0.36, 0.47, 0.64, 0.53, White);
            return true;
        case 15: f.HStripes({White, Green, Red}); return true;
        case 19:
            f.Field(White);
            f.Box(0, 0, 0.25, 1, Red);
            f.Box(0.75, 0, 1, 1, Red);
            // Apart from the top point at (0.5, 0.18), the corners come in pairs mirrored about x
            // = 0.5, such as 0.64 and 0.36 at height 0.3. Move both of a pair to keep the shape
            // symmetric.
            f.Poly({{0.5, 0.18}, {0.56, 0.34}, {0.64, 0.3}, {0.6, 0.52}, {0.68, 0.46}, {0.66, 0.58}, {0.52, 0.66},
                    {0.52, 0.82}, {0.48, 0.82}, {0.48, 0.66}, {0.34, 0.58}, {0.32, 0.46}, {0.4, 0.52}, {0.36, 0.3}, {0.44, 0.34}},
                   Red);
            return true;
        case 22:
            f.Field(Red);
            f.Star(0.17, 0.28, 0.18, Yellow);
            // The last argument tilts each small star by its own angle in radians; 0.4 is about 23
            // degrees.
            f.Star(0.34, 0.1, 0.06, Yellow, 0.4);
            f.Star(0.4, 0.22, 0.06, Yellow, 0.2);
            f.Star(0.4, 0.38, 0.06, Yellow);
            f.Star(0.34, 0.5, 0.06, Yellow, 0.3);
            return true;
        case 23:
            f.Field(Red);
            f.Box(0, 0, 0.5, 0.5, Blue);
            f.Star(0.25, 0.25, 0.2, White);
            // The star's notches lie at 0.42 * 0.2 = 0.084 heights from the centre, so a disc of
            // 0.1 just fills them and leaves short rays around a round body.
            f.Disc(0.25, 0.25, 0.1, White);
            return true;
        case 30:
            f.HStripes({White, Red});
            f.Poly({{0, 0}, {0.45, 0.5}, {0, 1}}, Blue);
            return true;
        case 33:
            f.HStripes({Red, White, Black});
            f.Poly({{0.46, 0.38}, {0.54, 0.38}, {0.56, 0.62}, {0.5, 0.66}, {0.44, 0.62}}, 0xC8A040);
            return true;
        case 36: Nordic(f, White, Blue); return true;
        case 37: f.VStripes({Blue, White, Red}); return true;
        case 38: f.HStripes({Black, White, Red}); return true;
        case 39:
            f.Field(Grey);
            // The narrower black cross over this one leaves a white edge of (0.62 - 0.34) / 2 =
            // 0.14 heights along the arms.
            f.Cross(0.5, 0.5, 0.62, White);
            f.Cross(0.5, 0.5, 0.34, Black);
            f.Box(0, 0, 0.5 - 0.31 * f.H() / f.W(), 0.19, Grey);
            f.Box(0.5 + 0.31 * f.H() / f.W(), 0, 1, 0.19, Grey);
            f.Box(0, 0.81, 0.5 - 0.31 * f.H() / f.W(), 1, Grey);
            f.Box(0.5 + 0.31 * f.H() / f.W(), 0.81, 1, 1, Grey);
            return true;
        case 41: f.HStripes({Black, Red, Yellow}); return true;
        case 48: f.HStripes({Red, White, Green}); return true;
        case 49:
            f.HStripes({Orange, White, Green});
            f.Ring(0.5, 0.5, 0.12, 0.05, Navy);
            return true;
        case 50:
            f.HStripes({Green, White, Red});
            f.Poly({{0.5, 0.38}, {0.55, 0.5}, {0.5, 0.62}, {0.45, 0.5}}, Red);
            return true;
        case 52:
            f.Field(White);
            f.Box(0, 0.1, 1, 0.22, Blue);
            f.Box(0, 0.78, 1, 0.9, Blue);
            // Both blue triangles come before the smaller white ones, which hollow them into
            // outlines. White drawn between the two would be partly covered again by the second
            // blue.
            f.Poly({{0.5, 0.3}, {0.6, 0.6}, {0.4, 0.6}}, Blue);
            f.Poly({{0.5, 0.7}, {0.4, 0.4}, {0.6, 0.4}}, Blue);
            f.Poly({{0.5, 0.4}, {0.55, 0.55}, {0.45, 0.55}}, White);
            f.Poly({{0.5, 0.6}, {0.45, 0.45}, {0.55, 0.45}}, White);
            return true;
        case 53: f.VStripes({Green, White, Red}); return true;
        case 55: f.Field(White); f.Disc(0.5, 0.5, 0.3, Red); return true;
        case 56:
            f.HStripes({Black, White, Green});
            f.Poly({{0, 0}, {0.5, 0.5}, {0, 1}}, Red);
            f.Star(0.17, 0.5, 0.09, White);
            return true;
        case 57:
            f.Field(Blue);
            f.Box(0, 0.17, 1, 0.83, White);
            // Laid over the slightly taller white band, this leaves white lines of 0.05 of the
            // height above and below.
            f.Box(0, 0.22, 1, 0.78, Red);
            f.Disc(0.33, 0.5, 0.2, White);
            f.Star(0.33, 0.5, 0.19, Red);
            return true;
        case 58: {
            // The emblem's curved border comes from layering: a blue disc, a red upper half, then
            // two half-radius discs, red on the left bulging down and blue on the right bulging
            // up. Converting the offset by across makes the small discs meet at the centre: r / 2
            // is 0.125 heights, or 0.075 of the width at 25 x 15, 1.875 pixels either way.
            const double r = 0.25, across = f.H() / f.W();
            f.Field(White);
            f.Disc(0.5, 0.5, r, Blue);
            f.HalfDisc(0.5, 0.5, r, Red);
            f.Disc(0.5 - r / 2 * across, 0.5, r / 2, Red);
            f.Disc(0.5 + r / 2 * across, 0.5, r / 2, Blue);
            for (auto& p : {std::pair{0.2, 0.22}, {0.8, 0.22}, {0.2, 0.78}, {0.8, 0.78}})
                f.Box(p.first - 0.05, p.second - 0.11, p.first + 0.05, p.second + 0.11, Black);
            return true;
        }
        case 70: f.HStripes({Red, White, Blue}); return true;
        case 73: Nordic(f, Red, White, Navy); return true;
        case 79: f.HStripes({White, Red}); return true;
        case 81: f.VStripes({Blue, Yellow, Red}); return true;
        case 83:
            f.VStripes({Blue, Yellow, Red});
            f.Poly({{0.45, 0.3}, {0.55, 0.3}, {0.56, 0.6}, {0.5, 0.72}, {0.44, 0.6}}, 0x7A5A30);
            f.Box(0.46, 0.22, 0.54, 0.3, 0xC89A40);
            return true;
        case 84: f.HStripes({White, Blue, Red}); return true;
        case 85:
            f.Field(Green);
            f.Poly({{0.2, 0.42}, {0.3, 0.3}, {0.36, 0.42}, {0.46, 0.28}, {0.52, 0.42}, {0.62, 0.3}, {0.7, 0.42},
                    {0.8, 0.32}, {0.8, 0.44}, {0.2, 0.48}},
                   White);
            // The bar ends at x = 0.22, where the triangle below has its base, so together they
            // form one shape pointing left.
            f.Box(0.22, 0.64, 0.78, 0.7, White);
            f.Poly({{0.22, 0.6}, {0.22, 0.74}, {0.18, 0.67}}, White);
            return true;
        case 89:
            f.Field(White);
            f.Box(0, 0, 1, 0.36, Red);
            f.Box(0, 0.64, 1, 1, Blue);
            // The arms of the green shape join into a band from 0.4 to 0.6, so the white field
            // still shows as thin lines at 0.36 to 0.4 and 0.6 to 0.64. The polygon also fills the
            // space between the arms, which the yellow and then the black triangle cover.
            f.Poly({{0, 0.06}, {0.12, 0.06}, {0.46, 0.4}, {1, 0.4}, {1, 0.6}, {0.46, 0.6}, {0.12, 0.94}, {0, 0.94}}, Green);
            f.Poly({{0, 0.2}, {0.3, 0.5}, {0, 0.8}}, Yellow);
            f.Poly({{0, 0.28}, {0.22, 0.5}, {0, 0.72}}, Black);
            return true;
        case 92:
            f.Field(Red);
            f.Box(0, 0.25, 1, 0.75, Yellow);
            return true;
        case 94: Nordic(f, 0x2C5E9A, Yellow); return true;
        case 95:
            f.Field(Red);
            // The two bars have the same size turned by 90 degrees: 0.18 by 0.6 heights, which is
            // 2.7 by 9 pixels on the large flag. Horizontal extents need the H() / W() factor for
            // that, vertical ones do not.
            f.Box(0.5 - 0.09 * f.H() / f.W() * 1.0, 0.2, 0.5 + 0.09 * f.H() / f.W(), 0.8, White);
            f.Box(0.5 - 0.3 * f.H() / f.W(), 0.41, 0.5 + 0.3 * f.H() / f.W(), 0.59, White);
            return true;
        case 96:
            f.HStripes({Red, White, Black});
            f.Star(0.36, 0.5, 0.14, Green);
            f.Star(0.64, 0.5, 0.14, Green);
            return true;
        case 99:
            f.Field(Red);
            f.Disc(0.4, 0.5, 0.26, White);
            // A smaller disc in the field colour, shifted right, cuts the white one to a crescent.
            // It reaches past the white disc's right edge (0.576 against 0.556 of the width at 25
            // x 15), so the crescent is open on that side.
            f.Disc(0.45, 0.5, 0.21, Red);
            f.Star(0.62, 0.5, 0.13, White, -0.3);
            return true;
        case 100:
            f.Field(fc::Blue);
            UnionCanton(f, 1, 1);
            return true;
        case 101: f.HStripes({0x2C62A8, Yellow}); return true;
        case 104:
            // Even stripes are red, so the first and the thirteenth both are. The canton below
            // ends at 7 / 13, exactly on a stripe edge.
            for (int k = 0; k < 13; ++k) f.Box(0, k / 13.0, 1, (k + 1) / 13.0, k % 2 ? White : Red);
            f.Box(0, 0, 0.4, 7 / 13.0, Navy);
            // Small discs stand in for stars, with a radius of only 0.45 pixels on the large flag.
            // Odd rows shift by 0.04, half the spacing, to stagger them.
            for (int r = 0; r < 4; ++r)
                for (int c = 0; c < 5; ++c) f.Disc(0.04 + 0.08 * c + (r % 2) * 0.04, 0.07 + 0.125 * r, 0.03, White);
            return true;
        case 105:
            f.Field(Red);
            f.Star(0.14, 0.14, 0.08, Yellow);
            f.Ring(0.15, 0.36, 0.1, 0.04, Yellow);
            // Wipes out most of the ring's upper half with the field colour, leaving a curve open
            // at the top. It must come after the ring and before the slanted bar, which crosses
            // the wiped area.
            f.Box(0.1, 0.28, 0.2, 0.36, Red);
            f.Poly({{0.1, 0.44}, {0.22, 0.28}, {0.24, 0.31}, {0.12, 0.47}}, Yellow);
            return true;
        case 109:
            f.HStripes({Blue, White, Red});
            // The smaller red star over this one leaves a yellow outline.
            f.Star(0.5, 0.5, 0.28, Yellow);
            f.Star(0.5, 0.5, 0.22, Red);
            return true;
        default: return false;
    }
}

// A design of our own for a number no nation of the table holds: a pattern and its colours
// picked from the number.
void OwnFlag(FlagPen& f, int n) {
    using namespace fc;
    // Colours are chosen by position in this table, so adding, removing or reordering entries
    // changes the own designs.
    const uint32_t colours[] = {Red, White, Blue, Sky, Green, Yellow, Black, Orange, Navy, Maroon, Grey, Teal, Purple, Brown};
    const int count = int(sizeof colours / sizeof colours[0]);
    auto pick = [&](int k) { return colours[size_t(Noise(n, k, 71) % count)]; };
    uint32_t a = pick(1), b = pick(2), c = pick(3);
    // Neighbouring fields never share a colour.
    for (int k = 4; b == a; ++k) b = pick(k);
    // Must run after b is settled, since it compares with b's final value. Its draws start at 20,
    // apart from b's retries from 4 up, so the two do not normally walk the same sequence.
    // Afterwards a, b and c all differ, which the patterns below rely on where c touches both a
    // and b.
    for (int k = 20; c == b || c == a; ++k) c = pick(k);
    // The pattern draw uses 72 where the colours use 71, keeping the two choices separate.
    // Changing the 10 reassigns patterns across the own flags.
    switch (Noise(n, 0, 72) % 10) {
        case 0: f.HStripes({a, b, c}); break;
        case 1: f.VStripes({a, b, c}); break;
        // The star spans at most 0.11 to 0.43 of the height, so it stays within the upper stripe,
        // on colour a.
        case 2: f.HStripes({a, b}); f.Star(0.22, 0.27, 0.16, c); break;
        // Passing 0 gives the plain cross, so c appears only when this extra draw is odd.
        case 3: Nordic(f, a, b, Noise(n, 5, 73) % 2 ? c : 0); break;
        case 4: f.Field(a); f.Saltire(0.22, b); break;
        case 5: f.HStripes({a, b, a}); f.Poly({{0, 0}, {0.38, 0.5}, {0, 1}}, c); break;
        case 6: f.Field(a); f.Disc(0.5, 0.5, 0.28, b); f.Star(0.5, 0.5, 0.2, c); break;
        case 7: f.Field(a); f.Box(0, 0, 0.42, 0.5, b); f.Star(0.21, 0.25, 0.15, c); break;
        case 8: f.HStripes({a, b}); f.Poly({{0, 0}, {0.5, 0.5}, {0, 1}}, c); break;
        // The triangle covers the upper left half, so the disc at the centre straddles the
        // diagonal and lies on both a and b.
        default: f.Field(a); f.Poly({{0, 0}, {1, 0}, {0, 1}}, b); f.Disc(0.5, 0.5, 0.16, c); break;
    }
}

// Draws flag n into cell n of one sheet. Width and height must have room for all the cells, as the
// positions come from the cell sizes alone.
Image FlagSheet(int width, int height, int cellW, int cellH, int flagW, int flagH) {
    Image im(width, height);
    for (int n = 0; n < sheet::FlagCount; ++n) {
        // Cells fill downward first, then to the right: the flag numbered FlagsPerColumn starts
        // the second column. The flag sits at its cell's top left corner, and a cell larger than
        // the flag leaves a margin right and below.
        const int x = cellW * (n / sheet::FlagsPerColumn), y = cellH * (n % sheet::FlagsPerColumn);
        // A new canvas for each number, so nothing carries over from the previous flag.
        Canvas c(flagW, flagH, 4);
        FlagPen f(c, flagW, flagH);
        if (!NationFlag(f, n)) OwnFlag(f, n);
        // Only here does the flag reach the sheet, so the drawing must be finished first.
        c.ResolveOver(im, x, y);
    }
    return im;
}

// Takes the image by value and moves it into the picture, so a sheet passed as a temporary is not
// copied here. Both sheets share one family and differ by name.
Picture Make(const std::string& name, Image im) {
    Picture p;
    p.name = name;
    p.family = "flags";
    p.image = std::move(im);
    return p;
}

}  // namespace

// Both sheets run through the same drawing code with only the sizes changed, so a number shows the
// same design on each, and an edit to a flag affects both.
std::vector<Picture> MakeFlags() {
    using namespace sheet;
    return {Make("flags", FlagSheet(FlagsWidth, FlagsHeight, FlagCellWidth, FlagCellHeight, FlagWidth, FlagHeight)),
            Make("s_flags", FlagSheet(SmallFlagsWidth, SmallFlagsHeight, SmallFlagCellWidth, SmallFlagCellHeight,
                                      SmallFlagWidth, SmallFlagHeight))};
}

}  // namespace art
