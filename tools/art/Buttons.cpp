// The button sheets: the 25 x 25 image buttons with their pictograms, the 55 x 19 wide buttons and
// the two sheets of text-button faces. Every button is a raised steel-olive plate with slightly
// rounded corners; the pressed face is sunk, the hover face has a brass rim. Pictograms are drawn
// with smooth edges in the light paper colour, with a few colours that carry meaning (green for
// accepting, red for striking out, blue for water).
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

using Pts = std::vector<std::pair<double, double>>;

// The colours are written as 0xRRGGBB: kStrike has its largest part in front and is red, kWater
// has it at the end and is blue.
const uint32_t kIcon = 0xE6DEC6;      // the pictograms' light ink
const uint32_t kIconDim = 0x9C987E;   // what is hidden, and the plain numbers
const uint32_t kIconDark = 0x24261F;  // details inside a light shape
const uint32_t kAccent = 0xE2C47E;    // brass highlights
const uint32_t kAccept = 0x9CC07A;
const uint32_t kStrike = 0xD0604C;
const uint32_t kWater = 0x78A8D0;

// Raised, Pressed and Hover serve all the sheets. The quiet and marked faces appear just in the
// list of text-button faces in TextButtons.
enum class Face { Raised, Pressed, Hover, Quiet, QuietPressed, Marked, QuietMarked };

// A plate of any size: outline, bevel, a face shaded from top to bottom; the four corner pixels
// clear.
void Plate(Image& im, int x, int y, int w, int h, Face face) {
    // These starting values are the raised face, which is why its case does nothing. The other
    // cases replace four of the colours; the rim stays black for all faces.
    uint32_t top = 0x5C5E52, bottom = 0x44463C, light = 0x84867A, dark = 0x2A2C26, rim = ink::Black;
    switch (face) {
        case Face::Raised: break;
        // The bevel is turned round here: the "light" edge at the top and left is darker than the
        // "dark" one at the bottom and right, which makes the plate look sunk.
        case Face::Pressed: top = 0x34362E, bottom = 0x42443A, light = 0x24261F, dark = 0x5A5C50; break;
        case Face::Hover: top = 0x66685A, bottom = 0x4C4E42, light = 0xD8BC78, dark = 0x8C7440; break;
        case Face::Quiet: top = 0x46483E, bottom = 0x3C3E36, light = 0x5E6054, dark = 0x2A2C26; break;
        case Face::QuietPressed: top = 0x2E302A, bottom = 0x383A32, light = 0x24261F, dark = 0x4C4E44; break;
        case Face::Marked: top = 0x7A6A44, bottom = 0x5E5034, light = 0xD2B574, dark = 0x3A3020; break;
        case Face::QuietMarked: top = 0x5E5438, bottom = 0x4C442E, light = 0x9C8858, dark = 0x2E2818; break;
    }
    // The gradient fills everything inside the one-pixel rim, and the bevel lines below are
    // painted over its outermost pixels. On a 25 x 25 plate at 0 the light row is y = 1 and the
    // dark row y = 23.
    Gradient(im, x + 1, y + 1, w - 2, h - 2, top, bottom);
    im.FrameRect(x, y, w, h, rim);
    im.FillRect(x + 1, y + 1, w - 2, 1, light);
    im.FillRect(x + 1, y + 1, 1, h - 2, light);
    // The dark edges come after the light ones, so they win the two corners where both meet, top
    // right and bottom left.
    im.FillRect(x + 1, y + h - 2, w - 2, 1, dark);
    im.FillRect(x + w - 2, y + 1, 1, h - 2, dark);
    // This has to come last, since the rim was drawn through the corner pixels.
    for (int cy : {y, y + h - 1})
        for (int cx : {x, x + w - 1}) im.Set(cx, cy, Transparent);
}

// The pressed and hover images are drawn over a button already on the window, its pictogram or
// label included: only their rim and bevel, the middle left clear so that what the button shows
// stays in sight. The hover rim has a second brass line inside the bevel.
void Overlay(Image& im, int x, int y, int w, int h, Face face) {
    // A complete plate is drawn first and its middle cleared afterwards, so the rim and bevel
    // match those of Plate exactly.
    Plate(im, x, y, w, h, face);
    // Rim and bevel take one pixel each. A 25 x 25 pressed overlay therefore keeps a border of 2
    // and clears 21 x 21; the hover one, with its extra line, keeps 3 and clears 19 x 19.
    int inset = 2;
    if (face == Face::Hover) {
        im.FrameRect(x + 2, y + 2, w - 4, h - 4, 0xB89A5C);
        inset = 3;
    }
    im.FillRect(x + inset, y + inset, w - 2 * inset, h - 2 * inset, Transparent);
}

// ---- Pictogram pieces, in the 25 x 25 button's coordinates.

void Triangle(Canvas& c, double x0, double y0, double x1, double y1, double x2, double y2, uint32_t col) {
    c.Polygon({{x0, y0}, {x1, y1}, {x2, y2}}, col);
}
// A solid arrow head pointing in one of four directions, centred on (cx, cy).
void Head(Canvas& c, double cx, double cy, int dir, double size, uint32_t col) {
    const double s = size;
    // Directions run clockwise from 0 for up, with y growing downwards; any number other than 0, 1
    // or 2 points left. The tip lies one size from the centre and the base 0.7 of a size behind
    // it. The play button, size 7 at x = 13.5, reaches from 8.6 to 20.5.
    switch (dir) {
        case 0: Triangle(c, cx, cy - s, cx + s, cy + s * 0.7, cx - s, cy + s * 0.7, col); break;
        case 1: Triangle(c, cx + s, cy, cx - s * 0.7, cy + s, cx - s * 0.7, cy - s, col); break;
        case 2: Triangle(c, cx, cy + s, cx - s, cy - s * 0.7, cx + s, cy - s * 0.7, col); break;
        default: Triangle(c, cx - s, cy, cx + s * 0.7, cy - s, cx + s * 0.7, cy + s, col); break;
    }
}
void Hexagon(Canvas& c, double cx, double cy, double r, double width, uint32_t col) {
    Pts p;
    // The first corner lies to the right, so the hexagon has flat sides at top and bottom. The
    // factor 0.87 squashes it further: with r = 10 it reaches 10 to each side but about 7.5 up and
    // down.
    for (int k = 0; k < 6; ++k) p.push_back({cx + r * std::cos(k * M_PI / 3), cy + r * 0.87 * std::sin(k * M_PI / 3)});
    // The remainder joins the last corner to the first and so closes the outline. The inside is
    // not filled, so what is already drawn there stays in sight.
    for (int k = 0; k < 6; ++k) c.Line(p[size_t(k)].first, p[size_t(k)].second, p[size_t((k + 1) % 6)].first, p[size_t((k + 1) % 6)].second, width, col);
}
// A little unit counter: a square with the infantry cross.
void Counter(Canvas& c, double x, double y, double s, uint32_t col) {
    c.Rect(x, y, s, s, col);
    // Covering all but one unit at each edge turns the full square into a frame in the given
    // colour. The green inside is fixed, so a dimmed counter changes its frame and cross alone.
    c.Rect(x + 1, y + 1, s - 2, s - 2, 0x4E5A3C);
    c.Line(x + 2, y + 2, x + s - 2, y + s - 2, 0.9, col);
    c.Line(x + s - 2, y + 2, x + 2, y + s - 2, 0.9, col);
}
// The point (x, y) is the top of the pole, which is 14 long. The cloth runs 10 to the right, with
// a notch cut into its free end at x + 8.
void Flag(Canvas& c, double x, double y, uint32_t cloth) {
    c.Line(x, y, x, y + 14, 1.3, kIcon);
    c.Polygon({{x + 0.6, y}, {x + 10, y + 1.5}, {x + 8, y + 4}, {x + 10, y + 7}, {x + 0.6, y + 6}}, cloth);
}
void Cloud(Canvas& c, double x, double y, uint32_t col) {
    c.Disc(x + 5, y + 5, 3.5, col);
    c.Disc(x + 10, y + 3.5, 4.5, col);
    c.Disc(x + 14.5, y + 5.5, 3, col);
    // The bar fills the gaps between the discs and gives the cloud a flat base at y + 8.5, where
    // the two outer discs end as well.
    c.Rect(x + 5, y + 5, 10, 3.5, col);
}
void Aircraft(Canvas& c, double cx, double cy, double s, uint32_t col) {
    // The outline starts at the nose, goes down the right side to the tail and comes back up the
    // left with the same offsets negated; a change on one side needs its mirror on the other.
    // Wings and length both measure 16 * s, so s = 0.8 still fits the 19 high wide button.
    c.Polygon({{cx, cy - 8 * s}, {cx + 1.2 * s, cy - 5 * s}, {cx + 1.2 * s, cy - 2 * s}, {cx + 8 * s, cy + 1 * s},
               {cx + 8 * s, cy + 2.5 * s}, {cx + 1.2 * s, cy + 1 * s}, {cx + 1 * s, cy + 5 * s}, {cx + 3.5 * s, cy + 7 * s},
               {cx + 3.5 * s, cy + 8 * s}, {cx, cy + 7 * s}, {cx - 3.5 * s, cy + 8 * s}, {cx - 3.5 * s, cy + 7 * s},
               {cx - 1 * s, cy + 5 * s}, {cx - 1.2 * s, cy + 1 * s}, {cx - 8 * s, cy + 2.5 * s}, {cx - 8 * s, cy + 1 * s},
               {cx - 1.2 * s, cy - 2 * s}, {cx - 1.2 * s, cy - 5 * s}},
              col);
}
// The top right corner is cut off by 3 and a dim triangle drawn there as the fold. Passing 0 lines
// gives a blank sheet on which the caller draws its own marks.
void Page(Canvas& c, double x, double y, double w, double h, int lines) {
    c.Polygon({{x, y}, {x + w - 3, y}, {x + w, y + 3}, {x + w, y + h}, {x, y + h}}, kIcon);
    c.Polygon({{x + w - 3, y}, {x + w - 3, y + 3}, {x + w, y + 3}}, kIconDim);
    // Every third line is 3 units shorter, like the end of a paragraph. Lines are 2.6 apart and
    // not checked against h: six of them end at y + 18.1, just inside the briefing page's height
    // of 19.
    for (int i = 0; i < lines; ++i) c.Rect(x + 2, y + 4 + 2.6 * i, w - 4 - (i % 3 == 2 ? 3 : 0), 1.1, kIconDark);
}
// The anchor is built around the middle of its shank, with the ring above and the arms ending 6 to
// either side, so one centre point places it on both the square and the wide buttons.
void Anchor(Canvas& c, double cx, double cy, uint32_t col) {
    c.Ring(cx, cy - 6, 1.6, 1.1, col);
    c.Line(cx, cy - 4.5, cx, cy + 6, 1.5, col);
    c.Line(cx - 4, cy - 2.5, cx + 4, cy - 2.5, 1.3, col);
    c.Line(cx - 6, cy + 2, cx - 3, cy + 6, 1.4, col);
    c.Line(cx - 3, cy + 6, cx + 3, cy + 6, 1.4, col);
    c.Line(cx + 3, cy + 6, cx + 6, cy + 2, 1.4, col);
}
void Runway(Canvas& c, double cx, double cy, uint32_t col) {
    // The strip is 6 wide at the far end and 10 at the near one, which gives it depth. The fourth
    // centre dash ends at cy + 8, right on the near edge.
    c.Polygon({{cx - 3, cy - 8}, {cx + 3, cy - 8}, {cx + 5, cy + 8}, {cx - 5, cy + 8}}, col);
    for (int i = 0; i < 4; ++i) c.Rect(cx - 0.5, cy - 6 + 4 * i, 1, 2, kIconDark);
}
void Target(Canvas& c, double cx, double cy, uint32_t col) {
    c.Ring(cx, cy, 7, 1.6, col);
    c.Ring(cx, cy, 3.8, 1.6, col);
    // The centre is red whatever colour the rings are given.
    c.Disc(cx, cy, 1.5, kStrike);
}
// The crate brings its own colours and takes none, so a hidden state has to be shown by a stroke
// on top.
void Crate(Canvas& c, double x, double y, double s) {
    c.Rect(x, y, s, s, 0xC8A86C);
    c.Rect(x + 0.8, y + 0.8, s - 1.6, s - 1.6, 0x9C7E4C);
    c.Line(x + 1, y + 1, x + s - 1, y + s - 1, 1, 0xC8A86C, false);
    c.Line(x + s - 1, y + 1, x + 1, y + s - 1, 1, 0xC8A86C, false);
}
// The monitor is 9 wide and the person fits the same width, so two figures at x = 2 and x = 14
// stand side by side within the 25 units.
void Monitor(Canvas& c, double x, double y) {
    c.Rect(x, y, 9, 7, kIcon);
    c.Rect(x + 1.2, y + 1.2, 6.6, 4.6, 0x4A7090);
    c.Rect(x + 3.5, y + 7, 2, 1.5, kIcon);
    c.Rect(x + 1.5, y + 8.5, 6, 1.2, kIcon);
}
void Person(Canvas& c, double x, double y) {
    c.Disc(x + 4.5, y + 2, 2, kIcon);
    c.Polygon({{x + 1, y + 10}, {x + 1.5, y + 6}, {x + 3, y + 4.5}, {x + 6, y + 4.5}, {x + 7.5, y + 6}, {x + 8, y + 10}}, kIcon);
}
// The coordinates are fixed for the 25 x 25 button; unlike most pieces here this one cannot be
// moved. The brass lines are the guards, each crossing one blade near its lower end.
void Swords(Canvas& c, uint32_t col) {
    c.Line(6, 6, 18, 18, 1.6, col);
    c.Line(18, 6, 6, 18, 1.6, col);
    c.Line(14, 19, 19, 14, 1.4, kAccent);
    c.Line(6, 14, 11, 19, 1.4, kAccent);
}
// A diagonal stroke across the button: the option is off.
void Strike(Canvas& c) { c.Line(5, 20, 20, 5, 2.2, kStrike); }
// A soft shadow under a raised pictogram: the option floats above the counters.
void FloatShadow(Canvas& c) { c.Ellipse(13.5, 20.5, 7, 2, 0x2A2C24); }
void Wave(Canvas& c, double y, double width, uint32_t col) {
    // Sixteen short pieces approximate a sine from x = 4 to x = 20. Each ends where the next
    // begins, so the line has no gaps. At 0.75 radians per unit one wave is about 8.4 long, so
    // nearly two fit.
    for (int k = 0; k < 16; ++k) {
        double x0 = 4 + k, x1 = 5 + k;
        c.Line(x0, y + 2.5 * std::sin(x0 * 0.75), x1, y + 2.5 * std::sin(x1 * 0.75), width, col);
    }
}
// The NATO size symbols of the nine unit sizes, big.
void SizeSymbol(Canvas& c, int size) {
    const uint32_t col = kIcon;
    c.Rect(5, 14, 15, 7, 0x4E5A3C);
    c.Rect(5, 14, 15, 1, col);
    c.Rect(5, 20, 15, 1, col);
    c.Rect(5, 14, 1, 7, col);
    c.Rect(19, 14, 1, 7, col);
    auto dots = [&](int n) {
        // The row is centred on the button: two dots stand at 10.5 and 14.5, three at 8.5, 12.5
        // and 16.5. Dividing by 2.0 matters, because a whole-number division would push rows of
        // even length half a step to the right.
        for (int i = 0; i < n; ++i) c.Disc(12.5 + (i - (n - 1) / 2.0) * 4, 9, 1.5, col);
    };
    auto bars = [&](int n) {
        for (int i = 0; i < n; ++i) c.Rect(12 + (i - (n - 1) / 2.0) * 3, 5, 1.3, 7, col);
    };
    auto crosses = [&](int n) {
        for (int i = 0; i < n; ++i) {
            // A spacing of 4.6 lets four crosses fit: their centres run from 5.6 to 19.4, and with
            // the arms they cover 3.8 to 21.2.
            double cx = 12.5 + (i - (n - 1) / 2.0) * 4.6;
            c.Line(cx - 1.8, 5.5, cx + 1.8, 11, 1.2, col);
            c.Line(cx + 1.8, 5.5, cx - 1.8, 11, 1.2, col);
        }
    };
    switch (size) {
        case 0: dots(2); break;
        case 1: dots(3); break;
        case 2: bars(1); break;
        case 3: bars(2); break;
        case 4: bars(3); break;
        // From size 5 on the symbol is a row of crosses, one for size 5 and four for size 8.
        default: crosses(size - 4); break;
    }
}

// The pictogram of a named image; false for numbers without a meaning of their own.
bool Pictogram(Canvas& c, int n) {
    using namespace sheet;
    // The cases return by themselves after drawing, so the code below the switch is reached just
    // for numbers without a case here. The answer decides in StandardButtons whether the canvas or
    // a printed number goes on the plate.
    switch (n) {
        case ButtonDone: c.Polygon({{5, 13}, {8, 10}, {11, 14}, {18, 5}, {21, 8}, {11, 20}}, kAccept); return true;
        case ButtonRewind: Head(c, 8, 12.5, 3, 5, kIcon); Head(c, 15, 12.5, 3, 5, kIcon); return true;
        case ButtonPlay: Head(c, 13.5, 12.5, 1, 7, kIcon); return true;
        case ButtonUndo:
            for (int k = 0; k <= 12; ++k) {
                // The arc runs from 0.1 to 1.3 times pi, over the top and down the left side,
                // because the sine is subtracted while y grows downwards. The test below skips the
                // thirteenth step, leaving twelve pieces of 18 degrees.
                double a0 = M_PI * (0.1 + 1.2 * k / 12.0), a1 = M_PI * (0.1 + 1.2 * (k + 1) / 12.0);
                if (k < 12) c.Line(13 + 6 * std::cos(a0), 13.5 - 6 * std::sin(a0), 13 + 6 * std::cos(a1), 13.5 - 6 * std::sin(a1), 2, kIcon);
            }
            Triangle(c, 3.5, 14, 10.5, 14, 7, 19.5, kIcon);
            return true;
        case ButtonPointTool:
            c.Polygon({{16, 4}, {21, 9}, {11, 19}, {6, 14}}, kAccent);
            // The tip shares the edge from (6, 14) to (11, 19) with the shaft above, so the two
            // must be moved together.
            c.Polygon({{6, 14}, {11, 19}, {4, 21}}, kIcon);
            c.Disc(4.5, 20.5, 1.2, kIconDark);
            return true;
        case ButtonBlobTool:
            c.Disc(11, 12, 6, kIcon);
            c.Disc(16, 15, 4.5, kIcon);
            c.Disc(9, 16, 3.5, kIcon);
            return true;
        case ButtonLineTool: c.Line(5, 19, 20, 6, 2, kIcon); c.Disc(5, 19, 2.2, kAccent); c.Disc(20, 6, 2.2, kAccent); return true;
        case ButtonFillTool:
            c.Polygon({{5, 10}, {13, 4}, {20, 12}, {12, 19}}, kIcon);
            c.Polygon({{13, 7}, {17, 11.5}, {11, 16}, {7.5, 11}}, 0x6E8A9C);
            // The disc and the triangle over it together make one falling drop.
            c.Disc(20, 17, 2.4, kWater);
            Triangle(c, 18, 16.5, 22, 16.5, 20, 13, kWater);
            return true;
        case ButtonEraseTool:
            c.Polygon({{4, 15}, {13, 6}, {21, 12}, {12, 21}}, 0xC8907C);
            // The light part is laid over the lower end of the whole eraser, so the order of the
            // two shapes matters.
            c.Polygon({{4, 15}, {8.5, 10.5}, {16.5, 16.5}, {12, 21}}, kIcon);
            return true;
        case ButtonScrollUp: Head(c, 12.5, 12, 0, 7, kIcon); return true;
        case ButtonScrollDown: Head(c, 12.5, 13, 2, 7, kIcon); return true;
        case ButtonSwitchSides:
            c.Line(5, 9, 17, 9, 1.8, kIcon);
            Head(c, 18, 9, 1, 3.5, kIcon);
            c.Line(8, 16, 20, 16, 1.8, kAccent);
            Head(c, 7, 16, 3, 3.5, kAccent);
            return true;
        case ButtonSystemsPanel:
            // A tank in profile: the force's systems.
            c.Polygon({{4, 15}, {21, 15}, {19, 19}, {6, 19}}, kIcon);
            c.Rect(8, 11, 8, 4, kIcon);
            c.Line(15, 12.5, 22, 11.5, 1.2, kIcon);
            for (int k = 0; k < 4; ++k) c.Disc(7.5 + 3.3 * k, 17.3, 1.1, kIconDark);
            return true;
        case ButtonForcePanel: Flag(c, 8, 5, 0xB85A48); return true;
        case ButtonVeteran:
            // A five-pointed star: the veteran mark.
            {
                Pts star;
                for (int k = 0; k < 10; ++k) {
                    // The ten corners are 36 degrees apart and alternate between the outer radius
                    // 8.5 and the inner 3.6. Starting at minus a quarter turn puts the first point
                    // at the top.
                    const double r = k % 2 ? 3.6 : 8.5, a = -M_PI / 2 + k * M_PI / 5;
                    star.push_back({12.5 + r * std::cos(a), 13 + r * std::sin(a)});
                }
                c.Polygon(star, kAccent);
            }
            return true;
        case ButtonDivide:
            // One block split into three smaller ones.
            c.Rect(8, 4, 9, 6, kIcon);
            c.Rect(12, 10, 1, 3, kIcon);
            for (int k = 0; k < 3; ++k) c.Rect(4 + 6.5 * k, 14, 4.5, 6, kAccent);
            return true;
        case ButtonNextInGroup:
            // Three counters stacked, the top one going to the bottom.
            for (int k = 2; k >= 0; --k) c.Rect(5 + 2.5 * k, 5 + 2.5 * k, 10, 8, k == 0 ? kAccent : kIcon);
            Head(c, 21, 15, 2, 3.5, kIcon);
            c.Line(21, 6, 21, 13, 1.6, kIcon);
            return true;
        // The dash is a picture too: returning true keeps StandardButtons from printing the number
        // instead.
        case ButtonNothing: c.Rect(8, 12, 9, 1.4, kIconDim); return true;
        case ButtonFormation:
            c.Rect(9.5, 4, 6, 4.5, kIcon);
            c.Rect(12, 8.5, 1, 3, kIcon);
            c.Rect(5.5, 11, 14, 1, kIcon);
            for (int k = 0; k < 3; ++k) {
                c.Rect(5.5 + 7 * k, 11, 1, 3, kIcon);
                c.Rect(3.5 + 7 * k, 14, 5, 4.5, kAccent);
            }
            return true;
        case ButtonHelp:
            c.Ring(12.5, 9, 4.2, 2.2, kIcon);
            // Clearing the lower left quarter of the ring leaves the hook of a question mark. It
            // must happen after the ring and before the stem, whose upper left part lies inside
            // the cleared square.
            c.Polygon({{7, 9}, {12.5, 9}, {12.5, 13.5}, {7, 13.5}}, Transparent);
            c.Line(12.5, 13, 12.5, 15.5, 2.2, kIcon);
            c.Disc(12.5, 19.5, 1.5, kIcon);
            return true;
        case ButtonNextUnit: Counter(c, 4, 8, 9, kIcon); Head(c, 18, 12.5, 1, 4.5, kAccent); return true;
        case ButtonPreviousUnit: Counter(c, 12, 8, 9, kIcon); Head(c, 7, 12.5, 3, 4.5, kAccent); return true;
        case ButtonNextFormation:
        case ButtonPreviousFormation: {
            const bool next = n == ButtonNextFormation;
            // The chart is 11 wide, so it covers 3 to 14 with the arrow to its right, or 11 to 22
            // with the arrow to its left.
            const double x = next ? 3 : 11;
            c.Rect(x + 3.5, 5, 4, 3.5, kIcon);
            c.Rect(x + 5, 8.5, 1, 2.5, kIcon);
            c.Rect(x + 1, 11, 9, 1, kIcon);
            c.Rect(x + 1, 11, 1, 3, kIcon);
            c.Rect(x + 9, 11, 1, 3, kIcon);
            c.Rect(x, 14, 3.5, 3.5, kIcon);
            c.Rect(x + 7.5, 14, 3.5, 3.5, kIcon);
            Head(c, next ? 19 : 6, 12.5, next ? 1 : 3, 4, kAccent);
            return true;
        }
        case ButtonPlaceNamesShown:
        case ButtonPlaceNamesFloating:
        case ButtonPlaceNamesHidden: {
            // The shadow goes first so that the lifted sign lies over it.
            if (n == ButtonPlaceNamesFloating) FloatShadow(c);
            // The sign moves up by 3 when it floats. StandardButtons prints "ABC" on it afterwards
            // at 7 instead of 10, so the two offsets have to change together.
            const double lift = n == ButtonPlaceNamesFloating ? -3 : 0;
            const uint32_t col = n == ButtonPlaceNamesHidden ? kIconDim : kIcon;
            c.Rect(3, 7 + lift, 19, 10, col);
            c.Rect(4, 8 + lift, 17, 8, 0x3A3C34);
            if (n == ButtonPlaceNamesHidden) Strike(c);
            return true;
        }
        case ButtonGridShown:
        case ButtonGridHidden: {
            const uint32_t col = n == ButtonGridShown ? kIcon : kIconDim;
            Hexagon(c, 8, 8, 5, 1.1, col);
            Hexagon(c, 16, 12.5, 5, 1.1, col);
            Hexagon(c, 8, 17, 5, 1.1, col);
            // The stroke comes after the pictogram, here and in the other hidden states, so that
            // nothing covers it.
            if (n == ButtonGridHidden) Strike(c);
            return true;
        }
        case ButtonPossessionFlags: Hexagon(c, 12.5, 12.5, 10, 1, kIconDim); Flag(c, 9, 5.5, 0xB85A48); return true;
        case ButtonPossessionBorders:
            // Five dashes 2.6 long start 4 apart, leaving gaps of 1.4: a broken border line
            // between two dim ones.
            for (int k = 0; k < 5; ++k) c.Rect(3 + 4 * k, 11.5, 2.6, 2, 0xD07060);
            c.Rect(3, 7, 19, 1, kIconDim);
            c.Rect(3, 17, 19, 1, kIconDim);
            return true;
        case ButtonPossessionHidden: Flag(c, 8, 5, 0x7A6A60); Strike(c); return true;
        case ButtonSupplySources:
        case ButtonSupplyTrace:
        case ButtonSupplyHidden: {
            const bool hidden = n == ButtonSupplyHidden;
            // The crate sits in the middle, except for the trace, where it moves to the lower left
            // to leave room for the dots going up to the right.
            Crate(c, n == ButtonSupplyTrace ? 3 : 8, n == ButtonSupplyTrace ? 13 : 8, 9);
            if (n == ButtonSupplySources)
                for (int k = 0; k < 8; ++k) {
                    double a = k * M_PI / 4;
                    // The rays start 7.5 from the centre, clear of the crate, whose corners are
                    // about 6.4 away.
                    c.Line(12.5 + 7.5 * std::cos(a), 12.5 + 7.5 * std::sin(a), 12.5 + 9.5 * std::cos(a), 12.5 + 9.5 * std::sin(a), 1.2, kAccent);
                }
            if (n == ButtonSupplyTrace)
                for (int k = 0; k < 4; ++k) c.Disc(14 + 2.5 * k, 12 - 2.2 * k, 1.1, kAccent);
            if (hidden) Strike(c);
            return true;
        }
        case ButtonScenarioBriefing: Page(c, 6, 3, 13, 19, 6); return true;
        case ButtonSituationBriefing:
            // The sheet is asked for without lines because the ticked rows below take their place.
            Page(c, 5, 4, 15, 18, 0);
            c.Rect(8, 2.5, 9, 3, kAccent);
            for (int k = 0; k < 4; ++k) {
                c.Line(8, 10 + 3 * k, 9.5, 11.5 + 3 * k, 1, 0x5E7C48);
                c.Line(9.5, 11.5 + 3 * k, 11.5, 8.5 + 3 * k, 1, 0x5E7C48);
                c.Rect(13, 10 + 3 * k, 5, 1.1, kIconDark);
            }
            return true;
        case ButtonWeatherBriefing:
            c.Disc(15, 8.5, 4.5, 0xE2B860);
            // The cloud is drawn after the sun and hides part of it.
            Cloud(c, 3, 8, kIcon);
            for (int k = 0; k < 3; ++k) c.Line(8 + 4 * k, 18, 7 + 4 * k, 21, 1.2, kWater);
            return true;
        case ButtonAirBriefing: Aircraft(c, 12.5, 12.5, 1.05, kIcon); return true;
        case ButtonRecentNews:
            c.Rect(3, 5, 19, 15, kIcon);
            c.Rect(5, 7, 15, 3, kIconDark);
            c.Rect(5, 12, 7, 6, 0x8A8470);
            for (int k = 0; k < 3; ++k) c.Rect(13.5, 12 + 2.2 * k, 6.5, 1, kIconDark);
            return true;
        case ButtonExpectedReinforcements:
        case ButtonRecentReinforcements: {
            Counter(c, 11, 9, 10, kIcon);
            c.Line(3, 14, 9, 14, 1.8, kAccent);
            Head(c, 9, 14, 1, 3, kAccent);
            // Both buttons show a counter coming in from the left. A clock in the corner marks
            // those still expected, a green plus those that have arrived.
            if (n == ButtonExpectedReinforcements) {
                c.Ring(7, 7, 3.6, 1.2, kIcon);
                c.Line(7, 7, 7, 4.8, 0.9, kIcon);
                c.Line(7, 7, 8.6, 7.8, 0.9, kIcon);
            } else {
                c.Rect(4, 5, 6, 1.6, kAccept);
                c.Rect(6.2, 2.8, 1.6, 6, kAccept);
            }
            return true;
        }
        case ButtonInventory:
            Crate(c, 3, 12, 9);
            Crate(c, 13, 12, 9);
            Crate(c, 8, 3, 9);
            return true;
        // In this case and the two after it the left figure stands for the side that plays first.
        case ButtonComputerPlaysFirst: Monitor(c, 2, 6); Person(c, 14, 6); return true;
        case ButtonComputerPlaysSecond: Person(c, 2, 6); Monitor(c, 14, 6); return true;
        case ButtonComputerPlaysBoth: Monitor(c, 2, 6); Monitor(c, 14, 6); return true;
        case ButtonTwoPlayers: Person(c, 3, 7); Person(c, 13, 7); return true;
        case ButtonPlayByEmail:
            c.Rect(4, 7, 17, 12, kIcon);
            c.Line(4.5, 7.5, 12.5, 14, 1.2, 0x6E6A58);
            c.Line(20.5, 7.5, 12.5, 14, 1.2, 0x6E6A58);
            return true;
        case ButtonNewGame: Swords(c, kIcon); return true;
        case ButtonResumeGame:
            c.Polygon({{5, 4}, {18, 4}, {21, 7}, {21, 21}, {5, 21}}, kIcon);
            c.Rect(8, 4, 9, 6, 0x4A5058);
            c.Rect(14, 5, 2, 4, kIcon);
            c.Rect(8, 13, 10, 7, 0x8C8A7C);
            return true;
        case ButtonScenarioEditor:
            Hexagon(c, 11, 13, 7, 1.4, kIconDim);
            c.Polygon({{16, 3}, {21, 8}, {12, 17}, {7, 12}}, kAccent);
            c.Polygon({{7, 12}, {12, 17}, {5, 19}}, kIcon);
            return true;
        case ButtonStop: c.Rect(7, 7, 11, 11, kIcon); return true;
        // Both buttons get the same picture here. StandardButtons tells them apart by printing
        // "+6" or "5-3" in the free space under the box, which ends at y = 13.
        case ButtonCountersShowMovement:
        case ButtonCountersShowStrength:
            c.Rect(4, 4, 17, 17, kIcon);
            c.Rect(5, 5, 15, 15, 0x5E6E48);
            c.Rect(8, 7, 9, 1, kIcon);
            c.Rect(8, 12, 9, 1, kIcon);
            c.Rect(8, 7, 1, 6, kIcon);
            c.Rect(16, 7, 1, 6, kIcon);
            c.Line(8.5, 7.5, 16.5, 12.5, 0.9, kIcon);
            c.Line(16.5, 7.5, 8.5, 12.5, 0.9, kIcon);
            return true;
        case ButtonUnitsShown: Counter(c, 6, 6, 13, kIcon); return true;
        case ButtonUnitsHidden: Counter(c, 6, 6, 13, kIconDim); Strike(c); return true;
        case ButtonFiguresWithoutBases:
        case ButtonFiguresOnBases: {
            // The base has to be drawn before the vehicle so that the vehicle stands on it.
            if (n == ButtonFiguresOnBases) c.Ellipse(12.5, 17.5, 9.5, 3.5, kAccent);
            c.Polygon({{5, 13}, {20, 13}, {18, 17}, {7, 17}}, kIcon);
            c.Rect(9, 9.5, 7, 3.5, kIcon);
            c.Line(15, 11, 21, 10, 1.1, kIcon);
            return true;
        }
        case ButtonLargeMapView: Hexagon(c, 12.5, 12.5, 8.5, 1.6, kIcon); return true;
        case ButtonSmallMapView:
            Hexagon(c, 8, 8, 4, 1.1, kIcon);
            Hexagon(c, 15, 12, 4, 1.1, kIcon);
            Hexagon(c, 8, 16, 4, 1.1, kIcon);
            Hexagon(c, 15, 20, 4, 1.1, kIconDim);
            return true;
        case ButtonAirfieldsWithHex: Hexagon(c, 12.5, 12.5, 10, 1, kIconDim); Runway(c, 12.5, 12.5, kIcon); return true;
        // The floating form is the same runway raised from 12.5 to 10, with a shadow below in
        // place of the hexagon around it. Objectives and ports follow the same pattern.
        case ButtonAirfieldsFloating: FloatShadow(c); Runway(c, 12.5, 10, kIcon); return true;
        case ButtonObjectivesWithHex: Hexagon(c, 12.5, 12.5, 10, 1, kIconDim); Target(c, 12.5, 12.5, kIcon); return true;
        case ButtonObjectivesFloating: FloatShadow(c); Target(c, 12.5, 10, kIcon); return true;
        case ButtonFolder:
            c.Polygon({{3, 7}, {9, 7}, {11, 9}, {22, 9}, {22, 20}, {3, 20}}, 0xC8AA6C);
            c.Polygon({{3, 11}, {22, 11}, {22, 20}, {3, 20}}, 0xE0C688);
            c.Line(15, 3, 15, 10, 1.1, kIcon);
            Triangle(c, 15.5, 3, 20, 4.5, 15.5, 6.5, 0xB85A48);
            return true;
        case ButtonStep: Head(c, 11, 12.5, 1, 6, kIcon); c.Rect(17, 6.5, 2.2, 12, kIcon); return true;
        case ButtonAttackerLosses:
            c.Line(3, 12.5, 14, 12.5, 2.4, kIcon);
            Head(c, 15, 12.5, 1, 4.5, kIcon);
            c.Rect(15, 19, 7, 2, kStrike);
            return true;
        case ButtonDefenderLosses:
            c.Polygon({{6, 4}, {19, 4}, {19, 12}, {12.5, 20}, {6, 12}}, kIcon);
            c.Polygon({{8, 6}, {17, 6}, {17, 11.5}, {12.5, 17}, {8, 11.5}}, 0x5E6E48);
            c.Rect(15, 19, 7, 2, kStrike);
            return true;
        case ButtonCombatReport:
            Page(c, 6, 3, 13, 19, 0);
            c.Line(8.5, 9, 16.5, 17, 1.3, kIconDark);
            c.Line(16.5, 9, 8.5, 17, 1.3, kIconDark);
            return true;
        case ButtonGameOptions:
            for (int k = 0; k < 3; ++k) {
                c.Rect(4, 6 + 6 * k, 17, 1.4, kIcon);
                // The expression puts the three knobs at different places on their sliders: x =
                // 11, 6 and 16 from top to bottom.
                c.Rect(6 + 5 * ((k * 2 + 1) % 3), 4.5 + 6 * k, 3.5, 4.4, kAccent);
            }
            return true;
        case ButtonWeatherHidden: Cloud(c, 3, 6, kIconDim); Strike(c); return true;
        case ButtonWeatherShown:
            Cloud(c, 3, 5, kIcon);
            for (int k = 0; k < 4; ++k) c.Line(7 + 3.5 * k, 15, 5.5 + 3.5 * k, 19.5, 1.3, kWater);
            return true;
        case ButtonPortsWithHex: Hexagon(c, 12.5, 12.5, 10, 1, kIconDim); Anchor(c, 12.5, 12.5, kIcon); return true;
        case ButtonPortsFloating: FloatShadow(c); Anchor(c, 12.5, 10, kIcon); return true;
        case ButtonSortByTrigger:
        case ButtonSortByEffect:
            // Three lines growing longer over a downward arrow: a list put in order.
            for (int k = 0; k < 3; ++k) c.Rect(4, 5 + 6 * k, 6 + 3 * k, 2, kIcon);
            c.Line(18, 4, 18, 17, 1.8, kAccent);
            Head(c, 18, 18, 2, 3.5, kAccent);
            // The two sort buttons differ just in this small mark: a clock for the trigger, a
            // brass dot for the effect.
            if (n == ButtonSortByTrigger) {
                c.Ring(7, 20, 3.2, 1, kIcon);
                c.Line(7, 20, 7, 18, 0.9, kIcon);
            } else {
                c.Disc(7, 20, 2.6, kAccent);
            }
            return true;
        case ButtonRiverTool: Wave(c, 12.5, 1.8, kWater); return true;
        // The same wave as the river tool, told apart by its width of 4 instead of 1.8.
        case ButtonMajorRiverTool: Wave(c, 12.5, 4, kWater); return true;
        default: break;
    }
    if (n >= ButtonSizeFirst && n <= ButtonSizeLast) {
        // The size images are numbered in a row, so the distance from the first one is the size
        // that SizeSymbol expects.
        SizeSymbol(c, n - ButtonSizeFirst);
        return true;
    }
    return false;
}

// The sheet starts with three plates side by side at the top: the empty button, then the pressed
// and hover overlays. After them each number gets a finished button in the cell that the sheet
// layout assigns to it.
Image StandardButtons() {
    Image im(sheet::StandardButtonsWidth, sheet::StandardButtonsHeight);
    Plate(im, 0, 0, 25, 25, Face::Raised);
    Overlay(im, 25, 0, 25, 25, Face::Pressed);
    Overlay(im, 50, 0, 25, 25, Face::Hover);
    for (int n = 0; n < sheet::StandardButtonCount; ++n) {
        sheet::Cell cell = sheet::StandardButtonCell(n);
        Plate(im, cell.x, cell.y, 25, 25, Face::Raised);
        // Each button has a canvas of its own, in coordinates that start at the button's corner;
        // ResolveOver then puts the result at the cell. What one pictogram leaves on its canvas
        // cannot show on the next.
        Canvas c(25, 25, 4);
        if (Pictogram(c, n)) {
            c.ResolveOver(im, cell.x, cell.y);
            // Words and numbers stay crisp: drawn after the smooth shapes.
            if (n == sheet::ButtonCountersShowStrength) DrawMiniCentred(im, cell.x + 12, cell.y + 14, "5-3", kIcon);
            if (n == sheet::ButtonCountersShowMovement) DrawMiniCentred(im, cell.x + 12, cell.y + 14, "+6", kAccent);
            if (n == sheet::ButtonPlaceNamesShown || n == sheet::ButtonPlaceNamesFloating)
                DrawMiniCentred(im, cell.x + 12, cell.y + (n == sheet::ButtonPlaceNamesFloating ? 7 : 10), "ABC", kIcon);
        } else {
            // A number without a pictogram is printed as itself in the dim ink, so the cell is
            // still recognisable on the sheet. Its canvas is dropped without being used.
            DrawMiniCentred(im, cell.x + 12, cell.y + 10, std::to_string(n), kIconDim);
        }
    }
    return im;
}

// ---- Wide buttons: the same plates, 55 x 19, with a pictogram in the middle.

void WideIcon(Canvas& c, int n) {
    using namespace sheet;
    // The middle of the 55 x 19 button. Most icons below are laid out from it, and cy leaves them
    // 9.5 units up and down.
    const double cx = 27.5, cy = 9.5;
    // Takes the same direction numbers as Head. The shaft reaches 5 from the centre upwards and
    // downwards but 8 to the sides, since the button is much wider than high; the upward tip ends
    // at y = 1.5.
    auto arrow = [&](int dir) {
        if (dir == 0 || dir == 2) {
            c.Line(cx, cy - 5, cx, cy + 5, 2, kIcon);
            Head(c, cx, dir == 0 ? cy - 4 : cy + 4, dir, 4, kIcon);
        } else {
            c.Line(cx - 8, cy, cx + 8, cy, 2, kIcon);
            Head(c, dir == 1 ? cx + 8 : cx - 8, cy, dir, 4, kIcon);
        }
    };
    switch (n) {
        case WideIconUp: arrow(0); break;
        case WideIconDown: arrow(2); break;
        case WideIconLeft: arrow(3); break;
        case WideIconRight: arrow(1); break;
        // The arrow's tip, 5 left of the centre, just touches the bar that stands for the end of
        // the list. The next case is its mirror image.
        case WideIconFirst: Head(c, cx, cy, 3, 5, kIcon); c.Rect(cx - 7, cy - 5, 2, 10, kIcon); break;
        case WideIconLast: Head(c, cx, cy, 1, 5, kIcon); c.Rect(cx + 5, cy - 5, 2, 10, kIcon); break;
        case WideIconPlus: c.Rect(cx - 6, cy - 1, 12, 2.2, kIcon); c.Rect(cx - 1.1, cy - 6, 2.2, 12, kIcon); break;
        case WideIconMinus: c.Rect(cx - 6, cy - 1, 12, 2.2, kIcon); break;
        case WideIconAccept: c.Polygon({{cx - 7, cy}, {cx - 4.5, cy - 2.5}, {cx - 1.5, cy + 1}, {cx + 5, cy - 6}, {cx + 7.5, cy - 3.5}, {cx - 1.5, cy + 6}}, kAccept); break;
        case WideIconCancel: c.Line(cx - 5, cy - 5, cx + 5, cy + 5, 2.4, kStrike); c.Line(cx + 5, cy - 5, cx - 5, cy + 5, 2.4, kStrike); break;
        case WideIconInformation: c.Disc(cx, cy - 5, 1.4, kIcon); c.Rect(cx - 1.1, cy - 2, 2.2, 8, kIcon); break;
        // As on the square help button, the ring's lower left quarter is cleared before the stem
        // is drawn, because the stem starts inside that area.
        case WideIconQuestion: c.Ring(cx, cy - 2, 3.5, 1.6, kIcon); c.Rect(cx - 4.5, cy - 2, 4.5, 4, Transparent); c.Line(cx, cy + 1.5, cx, cy + 3, 1.6, kIcon); c.Disc(cx, cy + 6, 1.1, kIcon); break;
        case WideIconEquipment:
            c.Polygon({{cx - 9, cy + 1}, {cx + 8, cy + 1}, {cx + 6, cy + 5}, {cx - 7, cy + 5}}, kIcon);
            c.Rect(cx - 4, cy - 3, 7, 4, kIcon);
            c.Line(cx + 2, cy - 1.5, cx + 10, cy - 2.5, 1.2, kIcon);
            break;
        case WideIconUnit: Counter(c, cx - 6, cy - 6, 12, kIcon); break;
        case WideIconFormation:
            c.Rect(cx - 2.5, cy - 7, 5, 4, kIcon);
            c.Rect(cx - 0.5, cy - 3, 1, 3, kIcon);
            c.Rect(cx - 8, cy, 16, 1, kIcon);
            for (int k = 0; k < 3; ++k) c.Rect(cx - 10 + 8 * k, cy + 2, 5, 4, kAccent);
            break;
        case WideIconForce: Flag(c, cx - 5, cy - 7, 0xB85A48); break;
        case WideIconMap:
            Hexagon(c, cx - 8, cy - 2.3, 5.3, 1.1, kIcon);
            Hexagon(c, cx, cy + 2.3, 5.3, 1.1, kIcon);
            Hexagon(c, cx + 8, cy - 2.3, 5.3, 1.1, kIconDim);
            break;
        case WideIconClock: c.Ring(cx, cy, 6, 1.4, kIcon); c.Line(cx, cy, cx, cy - 4, 1.1, kIcon); c.Line(cx, cy, cx + 3, cy + 1, 1.1, kIcon); break;
        case WideIconSupply: Crate(c, cx - 5, cy - 5, 10); break;
        case WideIconReplacements: Counter(c, cx - 2, cy - 6, 12, kIcon); c.Rect(cx - 11, cy - 1, 7, 2, kAccept); c.Rect(cx - 8.5, cy - 3.5, 2, 7, kAccept); break;
        case WideIconAttack: c.Line(cx - 9, cy, cx + 4, cy, 2.4, kIcon); Head(c, cx + 5, cy, 1, 4.5, kIcon); break;
        case WideIconDefend:
            c.Polygon({{cx - 6, cy - 7}, {cx + 6, cy - 7}, {cx + 6, cy}, {cx, cy + 7}, {cx - 6, cy}}, kIcon);
            c.Polygon({{cx - 4, cy - 5}, {cx + 4, cy - 5}, {cx + 4, cy - 0.5}, {cx, cy + 4.5}, {cx - 4, cy - 0.5}}, 0x5E6E48);
            break;
        case WideIconMove:
            // Of the three heads in a row the front one, on the right, is bright and the two
            // behind it are dim.
            for (int k = 0; k < 3; ++k) Head(c, cx - 6 + 6 * k, cy, 1, 4, k == 2 ? kIcon : kIconDim);
            break;
        case WideIconAir: Aircraft(c, cx, cy, 0.8, kIcon); break;
        case WideIconNaval: Anchor(c, cx, cy + 0.5, kIcon); break;
        case WideIconRail:
            c.Rect(cx - 10, cy - 3, 20, 1.3, kIcon);
            c.Rect(cx - 10, cy + 2, 20, 1.3, kIcon);
            // Six sleepers 3.6 apart run from cx - 9 to cx + 9. They are drawn after the rails and
            // so cross over them.
            for (int k = 0; k < 6; ++k) c.Rect(cx - 9 + 3.6 * k, cy - 5, 1.4, 10, kIconDim);
            break;
        case WideIconEvents: Page(c, cx - 5, cy - 8, 10, 16, 4); break;
        // A number without an icon leaves the canvas empty, so its button stays a bare plate; no
        // number is printed as on the square buttons.
        default: break;
    }
}

// Laid out like the square sheet, with the plate and its two overlays at x = 0, 55 and 110 and the
// icon buttons in their cells after that.
Image WideButtons() {
    Image im(sheet::WideButtonsWidth, sheet::WideButtonsHeight);
    Plate(im, 0, 0, 55, 19, Face::Raised);
    Overlay(im, 55, 0, 55, 19, Face::Pressed);
    Overlay(im, 110, 0, 55, 19, Face::Hover);
    for (int n = 0; n < sheet::WideButtonIconCount; ++n) {
        sheet::Cell cell = sheet::WideButtonIconCell(n);
        Plate(im, cell.x, cell.y, 55, 19, Face::Raised);
        Canvas c(55, 19, 4);
        WideIcon(c, n);
        c.ResolveOver(im, cell.x, cell.y);
    }
    return im;
}

// One function makes both text sheets, which differ just in the width passed in. The top row holds
// the plate and its two overlays, each 17 high, so the image is three widths across.
Image TextButtons(int width) {
    Image im(3 * width, sheet::TextButtonsHeight);
    Plate(im, 0, 0, width, 17, Face::Raised);
    Overlay(im, width, 0, width, 17, Face::Pressed);
    Overlay(im, 2 * width, 0, width, 17, Face::Hover);
    // The position in this list is the face number given to TextButtonFaceCell, so the order must
    // agree with the sheet layout. If the count grew without a new entry here, the extra place
    // would be zero, which is Raised.
    const Face faces[sheet::TextButtonFaceCount] = {Face::Raised, Face::Pressed, Face::Marked,
                                                    Face::Quiet,  Face::QuietPressed, Face::QuietMarked};
    for (int f = 0; f < sheet::TextButtonFaceCount; ++f) {
        sheet::Cell cell = sheet::TextButtonFaceCell(f, width);
        // The faces are complete plates without any label; unlike the overlays above they keep
        // their middle.
        Plate(im, cell.x, cell.y, width, 17, faces[f]);
    }
    return im;
}

Picture Make(const std::string& name, Image im) {
    Picture p;
    p.name = name;
    p.family = "buttons";
    // The image is taken by value and moved on, so handing over a freshly drawn sheet need not
    // copy its pixels at this step.
    p.image = std::move(im);
    return p;
}

}  // namespace

std::vector<Picture> MakeButtons() {
    // The sheets are drawn anew on each call and returned in a fixed order, all in the family
    // "buttons". The last two come from the same function with different widths.
    return {Make("standardbuttons256", StandardButtons()), Make("widebuttons", WideButtons()),
            Make("widetextbuttons", TextButtons(sheet::TextButtonWidth)),
            Make("doublewidetextbuttons", TextButtons(sheet::DoubleWideTextButtonWidth))};
}

}  // namespace art
