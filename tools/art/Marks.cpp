// The small sheets of marks and indicators: the numbers sheet (digits and size symbols in every
// counter's colours, and the counter marks), the unit view sheet, the screws and dial, the combat
// view markers and the arrowheads.
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Counters.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

using Pts = std::vector<std::pair<double, double>>;

// Paints rows of characters: each character names a colour in the key, '.' is clear.
void Pattern(Image& im, int x, int y, const std::vector<std::string>& rows, const std::string& keys,
             const std::vector<uint32_t>& colours) {
    // Each string is one pixel row with its top left at (x, y). Pixels whose character is not in
    // keys keep what the image already holds.
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            // The position in keys is the index into colours, and it is not checked there, so
            // colours needs at least as many entries as keys has characters.
            size_t k = keys.find(rows[r][c]);
            if (k != std::string::npos) im.Set(x + int(c), y + int(r), colours[k]);
        }
}

// ---- The numbers sheet.

const char* const kDigits[10][6] = {
    {".###.", "#...#", "#...#", "#...#", "#...#", ".###."}, {"..#..", ".##..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "...#.", "..#..", ".#...", "#####"}, {"####.", "....#", ".###.", "....#", "....#", "####."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#."}, {"#####", "#....", "####.", "....#", "....#", "####."},
    {".###.", "#....", "####.", "#...#", "#...#", ".###."}, {"#####", "....#", "...#.", "..#..", "..#..", "..#.."},
    {".###.", "#...#", ".###.", "#...#", "#...#", ".###."}, {".###.", "#...#", "#...#", ".####", "....#", ".###."},
};

// The NATO size symbols, Section .. Army, centred in 19 x 5.
void SizeSymbol(Image& im, int x, int y, int size, uint32_t col) {
    // The three helpers take absolute columns but share the top row y. A dot is 2 x 2 on rows 2
    // and 3; a bar fills all five rows.
    auto dot = [&](int cx) { im.FillRect(cx, y + 2, 2, 2, col); };
    auto bar = [&](int cx) { im.FillRect(cx, y, 1, 5, col); };
    // An X whose two strokes close in by off from either side. At width 5 off runs 0, 1, 2, 1, 0
    // and the strokes meet in the middle column; at width 3 only the middle row closes in, giving
    // 0, 0, 1, 0, 0.
    auto cross = [&](int cx, int w) {
        for (int r = 0; r < 5; ++r) {
            int off = w == 5 ? (r < 3 ? r : 4 - r) : (r == 2 ? 1 : 0);
            im.Set(cx + off, y + r, col);
            im.Set(cx + w - 1 - off, y + r, col);
        }
    };
    // The offsets centre each symbol in 19 columns: two dots cover columns 6..7 and 11..12,
    // leaving 6 free on both sides.
    switch (size) {
        case 0: dot(x + 6); dot(x + 11); break;
        case 1: dot(x + 4); dot(x + 8); dot(x + 12); break;
        case 2: bar(x + 9); break;
        case 3: bar(x + 8); bar(x + 10); break;
        case 4: bar(x + 7); bar(x + 9); bar(x + 11); break;
        case 5: cross(x + 7, 5); break;
        case 6: cross(x + 4, 5); cross(x + 10, 5); break;
        case 7: cross(x + 1, 5); cross(x + 7, 5); cross(x + 13, 5); break;
        // Four crosses of width 5 with gaps would need 23 columns, so these are 3 wide at a pitch
        // of 4, covering columns 2..16.
        default: for (int k = 0; k < 4; ++k) cross(x + 2 + 4 * k, 3); break;
    }
}

// The inks of the marks in Numbers; UnitView takes amber, red and green from here too, so a change
// shows on both sheets.
const uint32_t kMarkDark = 0x1A1A18, kMarkLight = 0xF0E8D0, kMarkAmber = 0xE8B84A, kMarkRed = 0xD86450,
               kMarkBlue = 0x8CB4E0, kMarkGreen = 0x9CCC78, kMarkGrey = 0xA8A8A0;

// The image starts out transparent, and what is not painted stays so. Places come from the sheet
// layout's cell functions; only the shapes and colours are decided here.
Image Numbers() {
    Image im(sheet::NumbersWidth, sheet::NumbersHeight);
    for (int k = 0; k < sheet::CounterSheetCount; ++k) {
        // Digits and size symbols of one counter sheet share its symbol ink, so the two loops
        // below differ between sheets only in place and colour.
        const uint32_t col = CounterInkOf(k).symbol;
        for (int d = 0; d < 10; ++d) {
            sheet::Cell cell = sheet::DigitCell(k, d);
            for (int r = 0; r < 6; ++r)
                for (int c = 0; c < 5; ++c)
                    if (kDigits[d][r][c] == '#') im.Set(cell.x + c, cell.y + r, col);
        }
        // Size 8 has no case of its own in SizeSymbol and takes the default, the four narrow
        // crosses.
        for (int s = 0; s < 9; ++s) {
            sheet::Cell cell = sheet::SizeSymbolCell(k, s);
            SizeSymbol(im, cell.x, cell.y, s, col);
        }
    }
    // Letter n of keys stands for entry n of inks: 'a' is third and gives amber. Both lists must
    // be changed together.
    const std::string keys = "oLarbgG";
    const std::vector<uint32_t> inks = {kMarkDark, kMarkLight, kMarkAmber, kMarkRed, kMarkBlue, kMarkGreen, kMarkGrey};
    // Condition: red (worst) to green (best) in a dark ring.
    const uint32_t levels[5] = {0xD85A46, 0xE08C3C, 0xE2C244, 0xB4CC58, 0x78C060};
    // The fill differs per level, so this mark uses its own two-letter key, with 'f' standing for
    // the level's colour.
    for (int l = 0; l < 5; ++l) {
        sheet::Cell cell = sheet::ConditionMarkCell(l);
        Pattern(im, cell.x, cell.y, {".ooo.", "offfo", "offfo", "offfo", ".ooo."}, "of", {kMarkDark, levels[l]});
    }
    // Deployment: a bar standing (defending), a trench (entrenched), a block with two windows
    // (fortified), amber for the two reserves; the air units' three missions in red, blue, green.
    const std::vector<std::vector<std::string>> deploy = {
        {"ooo", "oLo", "oLo", "oLo", "ooo"}, {"o.o", "oLo", "oLo", "oLo", "ooo"}, {"ooo", "oLo", "ooo", "oLo", "ooo"},
        {"ooo", "oao", "oao", "oao", "ooo"}, {"ooo", "oao", "ooo", "oao", "ooo"}, {"ooo", "oro", "oro", "oro", "ooo"},
        {"ooo", "obo", "obo", "obo", "ooo"}, {"ooo", "ogo", "ogo", "ogo", "ooo"}};
    // The first five patterns go to cells 3..7 with the flag false, the last three to cells 3..5
    // with it true: i = 6 draws the blue mark in cell 4. The order of deploy therefore has to
    // follow the cell numbering.
    for (int i = 0; i < 8; ++i) {
        sheet::Cell cell = i < 5 ? sheet::DeploymentMarkCell(3 + i, false) : sheet::DeploymentMarkCell(3 + i - 5, true);
        Pattern(im, cell.x, cell.y, deploy[size_t(i)], keys, inks);
    }
    Pattern(im, sheet::PipCell.x, sheet::PipCell.y, {".oo.", "oLLo", "oLLo", ".oo."}, keys, inks);
    const std::vector<std::string> diamond = {"..o..", ".oxo.", "oxxxo", ".oxo.", "..o.."};
    const uint32_t states[3] = {kMarkGrey, kMarkAmber, kMarkRed};
    // States count from 1, so the colour is one place lower: state 2 takes states[1], amber. No
    // mark is drawn for state 0.
    for (int s = 1; s <= 3; ++s) {
        sheet::Cell cell = sheet::CounterMarkStateCell(s);
        Pattern(im, cell.x, cell.y, diamond, "ox", {kMarkDark, states[s - 1]});
    }
    // An amber wedge pointing right, then a blue disc with a dark centre pixel, both rimmed in
    // dark.
    Pattern(im, sheet::OrdersMarkCell(0).x, sheet::OrdersMarkCell(0).y, {"oo...", "oaoo.", "oaaao", "oaoo.", "oo..."}, keys, inks);
    Pattern(im, sheet::OrdersMarkCell(1).x, sheet::OrdersMarkCell(1).y, {".ooo.", "obbbo", "obobo", "obbbo", ".ooo."}, keys, inks);
    return im;
}

// ---- The unit view sheet.

void SmallPlate(Image& im, int x, int y, int w, int h, uint32_t face) {
    // Draws a raised plate: a shaded face inside a one-pixel black frame, a light line under the
    // top edge and a dark one above the bottom. The corner pixels are cleared last, because the
    // frame would otherwise fill them again.
    Gradient(im, x + 1, y + 1, w - 2, h - 2, Shade(face, 10), Shade(face, -10));
    im.FrameRect(x, y, w, h, ink::Black);
    im.FillRect(x + 1, y + 1, w - 2, 1, Shade(face, 34));
    im.FillRect(x + 1, y + h - 2, w - 2, 1, Shade(face, -30));
    for (int cy : {y, y + h - 1})
        for (int cx : {x, x + w - 1}) im.Set(cx, cy, Transparent);
}

// A transport in profile, about 14 x 9, for the board and disembark images: 0 helicopter,
// 1 train, 2 aircraft, 3 ship.
void TransportShape(Canvas& c, int kind, double x, double y, uint32_t col) {
    // The shapes are built from overlapping pieces in one colour, so only the outline reads. All
    // keep to about x - 0.5 .. x + 15.2, and UnitView relies on that to leave room for an arrow on
    // the right.
    switch (kind) {
        case 0:
            // Cabin, tail boom, tail rotor, main rotor, mast and skid, in that order.
            c.Ellipse(x + 6, y + 5.5, 4.5, 2.6, col);
            c.Rect(x + 9, y + 4.6, 6, 1.4, col);
            c.Rect(x + 14, y + 3, 1.2, 3, col);
            c.Rect(x + 1, y + 1, 11, 1, col);
            c.Rect(x + 5.5, y + 1, 1, 2.5, col);
            c.Rect(x + 3, y + 8.5, 7, 0.9, col);
            break;
        case 1:
            c.Rect(x, y + 2, 6, 6, col);
            c.Rect(x + 6, y + 4, 9, 4, col);
            c.Rect(x + 11, y + 1, 2, 3, col);
            // The wheels are centred at x + 2, 5.7, 9.4 and 13.1, just below the body that ends at
            // y + 8.
            for (int k = 0; k < 4; ++k) c.Disc(x + 2 + 3.7 * k, y + 8.6, 1.2, col);
            break;
        case 2:
            // The fuselage, then the two wings swept either side of it, then the tail fin at the
            // left end; the nose is on the right.
            c.Polygon({{x, y + 5}, {x + 2, y + 3.8}, {x + 13, y + 3.8}, {x + 15, y + 5}, {x + 13, y + 6.2}, {x + 2, y + 6.2}}, col);
            c.Polygon({{x + 6, y + 4}, {x + 9, y}, {x + 10.5, y}, {x + 9, y + 4}}, col);
            c.Polygon({{x + 6, y + 6}, {x + 9, y + 9.5}, {x + 10.5, y + 9.5}, {x + 9, y + 6}}, col);
            c.Polygon({{x, y + 5}, {x - 0.5, y + 2}, {x + 1.5, y + 2}, {x + 2.5, y + 4}}, col);
            break;
        default:
            c.Polygon({{x, y + 5}, {x + 15, y + 5}, {x + 13, y + 8.5}, {x + 1.5, y + 8.5}}, col);
            c.Rect(x + 5, y + 2.5, 5, 2.5, col);
            c.Rect(x + 7, y, 1.5, 2.5, col);
            break;
    }
}

Image UnitView() {
    Image im(sheet::UnitViewWidth, sheet::UnitViewHeight);
    // The same five colours as in Numbers, held as a second copy; change both tables together if
    // the icon and the counter mark are to agree.
    const uint32_t levels[5] = {0xD85A46, 0xE08C3C, 0xE2C244, 0xB4CC58, 0x78C060};
    for (int l = 0; l < 5; ++l) {
        sheet::Cell cell = sheet::ConditionIconCell(l);
        // The plate goes down before the bars, since it covers the whole cell.
        SmallPlate(im, cell.x, cell.y, 12, 12, 0x2E302A);
        // A five-step gauge: as many bars lit as the level is good.
        for (int b = 0; b < 5; ++b) im.FillRect(cell.x + 2 + 2 * b, cell.y + 8 - b, 1, 2 + b, b <= l ? levels[l] : 0x4A4C44);
    }
    // Pairs a cell with the number of the symbol drawn in it, so that the four icons can share the
    // plate and canvas steps.
    struct IconDraw {
        sheet::Cell cell;
        int kind;
    };
    for (IconDraw d : {IconDraw{sheet::AttackIconCell, 0}, {sheet::DefenceIconCell, 1}, {sheet::MovementIconCell, 2},
                       {sheet::RangeIconCell, 3}}) {
        SmallPlate(im, d.cell.x, d.cell.y, 12, 12, 0x2E302A);
        // A fresh canvas per icon, so the coordinates below are local to the 12 x 12 cell and
        // nothing carries over from the icon before.
        Canvas c(12, 12, 4);
        switch (d.kind) {
            case 0:
                // A shaft rising to the top right, its head's point at (10, 2), with an amber
                // stroke across its foot.
                c.Line(2.5, 9.5, 9, 3, 1.4, 0xE6DEC6);
                c.Polygon({{10, 2}, {10, 5.5}, {6.5, 2}}, 0xE6DEC6);
                c.Line(2, 7.5, 4.5, 10, 1.2, kMarkAmber);
                break;
            case 1:
                // A shield, with a smaller green one laid over it so that the pale colour remains
                // as a rim.
                c.Polygon({{2.5, 2.5}, {9.5, 2.5}, {9.5, 6}, {6, 10}, {2.5, 6}}, 0xE6DEC6);
                c.Polygon({{4, 3.8}, {8, 3.8}, {8, 5.8}, {6, 8.2}, {4, 5.8}}, 0x5E6E48);
                break;
            case 2:
                // Two chevrons pointing right, 3.5 apart: the amber one starts at x = 3, the pale
                // one at 6.5 and ends at 11.
                for (int k = 0; k < 2; ++k) {
                    double x = 3 + 3.5 * k;
                    c.Polygon({{x, 2.5}, {x + 2, 2.5}, {x + 4.5, 6}, {x + 2, 9.5}, {x, 9.5}, {x + 2.5, 6}}, k ? 0xE6DEC6 : kMarkAmber);
                }
                break;
            default:
                // A ring with cross hairs; the red centre is drawn last so that it lies over the
                // crossing.
                c.Ring(6, 6, 3.6, 1.1, 0xE6DEC6);
                c.Rect(5.5, 1.5, 1, 9, 0xE6DEC6);
                c.Rect(1.5, 5.5, 9, 1, 0xE6DEC6);
                c.Disc(6, 6, 1, kMarkRed);
                break;
        }
        c.ResolveOver(im, d.cell.x, d.cell.y);
    }
    // Time boxes: an empty brass-rimmed box for time still free, a filled one for time used.
    SmallPlate(im, sheet::TimeBoxFree.x, sheet::TimeBoxFree.y, 12, 12, 0x2A2C26);
    // The frame is inset by 2, so 8 x 8 sits centred in the 12 x 12 plate. The used box has the
    // same geometry with a filled middle, so the two can stand side by side in one row.
    im.FrameRect(sheet::TimeBoxFree.x + 2, sheet::TimeBoxFree.y + 2, 8, 8, 0xB89858);
    SmallPlate(im, sheet::TimeBoxUsed.x, sheet::TimeBoxUsed.y, 12, 12, 0x2A2C26);
    im.FillRect(sheet::TimeBoxUsed.x + 2, sheet::TimeBoxUsed.y + 2, 8, 8, 0xC8743C);
    im.FrameRect(sheet::TimeBoxUsed.x + 2, sheet::TimeBoxUsed.y + 2, 8, 8, 0xE6A860);
    // The row number is also the kind given to TransportShape, so the order of its cases fixes the
    // order of the images in both columns.
    for (int row = 0; row < 4; ++row) {
        for (int board = 0; board < 2; ++board) {
            sheet::Cell cell = board ? sheet::DisembarkImageCell(row) : sheet::BoardImageCell(row);
            SmallPlate(im, cell.x, cell.y, 36, 16, 0x4C4E44);
            Canvas c(36, 16, 4);
            TransportShape(c, row, 4, 3.5, 0xE6DEC6);
            if (board == 0) {
                // The arrow points up for boarding; the other is its mirror image about y = 8 and
                // points down. Both span x 22..32, clear of the transport, which starts at x = 4
                // and ends near 19.
                c.Polygon({{27, 3}, {32, 9}, {29, 9}, {29, 13}, {25, 13}, {25, 9}, {22, 9}}, kMarkGreen);
            } else {
                c.Polygon({{27, 13}, {32, 7}, {29, 7}, {29, 3}, {25, 3}, {25, 7}, {22, 7}}, kMarkAmber);
            }
            c.ResolveOver(im, cell.x, cell.y);
        }
    }
    // The same size as the image plates, with a darker face and no picture.
    SmallPlate(im, sheet::TransportBlankCell.x, sheet::TransportBlankCell.y, 36, 16, 0x3A3C34);
    return im;
}

// ---- Screws and the dial.

Image Screws() {
    // The top 16 rows hold the screws and markers, and the dial faces start at row 16.
    Image im(sheet::ScrewsWidth, sheet::ScrewsHeight);
    for (int n = 0; n < 3; ++n) {
        Canvas c(16, 16, 4);
        // Discs are laid from large to small: the dark one sits half a pixel lower as a shadow,
        // and the small highlight is shifted to the upper left.
        c.Disc(8, 8.5, 6.5, 0x1E1E1A);
        c.Disc(8, 8, 6, 0x8A9094);
        c.Disc(7.3, 7.3, 4.6, 0xA8AEB0);
        c.Disc(8, 8, 4.2, 0x8C9296);
        // Turns the slot by 50 degrees per screw, 20, 70 and 120, so that the heads do not look
        // stamped from one picture.
        const double a = (n * 50 + 20) * M_PI / 180;
        c.Line(8 - 4.2 * std::cos(a), 8 - 4.2 * std::sin(a), 8 + 4.2 * std::cos(a), 8 + 4.2 * std::sin(a), 1.5, 0x2C3032, false);
        c.ResolveSolid(im, 16 * n, 0);
    }
    // The spent marker, which is also the fourth screw: a dim brass rivet within its first 16
    // columns (the last two are the lit marker's, left clear).
    {
        Canvas c(16, 16, 4);
        c.Disc(8, 8.5, 6.5, 0x1E1E1A);
        c.Disc(8, 8, 6, 0x6A5A3A);
        c.Disc(7, 7, 3.5, 0x8A7650);
        c.Disc(8, 8, 2.5, 0x6E5E3E);
        c.ResolveSolid(im, sheet::SpentMarker.x, sheet::SpentMarker.y);
    }
    // Lit: a glowing amber lamp; unlit: dark glass. Each centred in its 18 x 16 cell, the lit
    // one clear of its first two columns.
    auto lamp = [&](int x, bool lit) {
        // The dark disc spans 2.5..15.5 of the 18 columns. Both states use the same discs and
        // differ only in colour, so a lamp does not shift when it changes.
        Canvas c(18, 16, 4);
        c.Disc(9, 8.5, 6.5, 0x1E1E1A);
        c.Disc(9, 8, 6, lit ? 0x8C6A2A : 0x3A3C38);
        c.Disc(9, 8, 4.6, lit ? 0xF0B040 : 0x2A2E30);
        c.Disc(8, 7, 2.6, lit ? 0xFCE6A0 : 0x4A5054);
        c.Disc(7.4, 6.4, 1, lit ? 0xFEF6DC : 0x6A7276);
        c.ResolveSolid(im, x, 0);
    };
    lamp(sheet::LitMarker.x, true);
    lamp(sheet::UnlitMarker.x, false);
    // Runs after the rivet and the lamps, so whatever either of them put in these two shared
    // columns is removed.
    for (int y = 0; y < 16; ++y)
        for (int x = 64; x < 66; ++x) im.Set(x, y, Transparent);
    // Dial faces: a dark modern instrument and an older brass one with a cream face.
    auto face = [&](int x, bool old) {
        Canvas c(75, 75, 4);
        c.Disc(37.5, 38, 37, 0x141412);
        c.Disc(37.5, 37.5, 36, old ? 0x8C7040 : 0x4A5054);
        c.Disc(37.5, 37.5, 33, old ? 0xB89858 : 0x2E3236);
        c.Disc(37.5, 37.5, 30, old ? 0xE0D6B8 : 0x1E2224);
        // A tick every 10 degrees. Every third one is long and thick, starting at radius 22
        // instead of 26, which makes 12 long ticks; all end at 28.5, inside the face of radius 30.
        for (int k = 0; k < 36; ++k) {
            double a = k * M_PI / 18, r0 = k % 3 == 0 ? 22 : 26;
            c.Line(37.5 + r0 * std::cos(a), 37.5 + r0 * std::sin(a), 37.5 + 28.5 * std::cos(a), 37.5 + 28.5 * std::sin(a),
                   k % 3 == 0 ? 1.6 : 0.9, old ? 0x3A3020 : 0x8CB0A0);
        }
        // The hub comes after the ticks, with a small highlight shifted half a pixel up and left.
        c.Disc(37.5, 37.5, 4, old ? 0x6A5430 : 0x8A9094);
        c.Disc(37, 37, 2, old ? 0xC8A868 : 0xB8BEC0);
        c.ResolveSolid(im, x, 16);
    };
    face(sheet::ModernDialFace.x, false);
    face(sheet::OldDialFace.x, true);
    return im;
}

// ---- Combat view markers.

Image CombatView() {
    Image im(sheet::CombatViewWidth, sheet::CombatViewHeight);
    // The commitment frame: a brass ring two pixels wide around a 31 x 31 counter.
    const sheet::Cell f = sheet::CommitmentFrame;
    // Two nested one-pixel frames, dark outside and bright inside. FrameRect leaves the inside
    // alone, so the middle 29 x 29 stays transparent.
    im.FrameRect(f.x, f.y, 33, 33, 0x6E5228);
    im.FrameRect(f.x + 1, f.y + 1, 31, 31, 0xF0C45A);
    for (int cy : {f.y, f.y + 32})
        for (int cx : {f.x, f.x + 32}) im.Set(cx, cy, Transparent);
    // Cooperation: three green bars for full support, two amber, one red for none.
    const uint32_t cols[3] = {0x88C068, 0xE2B04A, 0xD4604C};
    for (int r = 0; r < 3; ++r) {
        sheet::Cell cell = sheet::CooperationMarker(r);
        SmallPlate(im, cell.x, cell.y + 1, 14, 22, 0x2E302A);
        for (int b = 0; b < 3; ++b) {
            // Marker r lights 3 - r bars from the bottom up: r = 1 lights bars 0 and 1 in amber
            // and leaves the top one grey.
            const bool on = b < 3 - r;
            // Bars are 4 high at a pitch of 6, with tops at 17, 11 and 5 below the cell's top,
            // which leaves gaps of 2.
            im.FillRect(cell.x + 3, cell.y + 17 - 6 * b, 8, 4, on ? cols[r] : 0x44463E);
            if (on) im.FillRect(cell.x + 3, cell.y + 17 - 6 * b, 8, 1, Shade(cols[r], 40));
        }
    }
    return im;
}

// ---- Arrowheads: amber heads with a dark rim, north first, clockwise in eighths.
Image Arrowheads() {
    Image im(sheet::ArrowheadsWidth, sheet::ArrowheadsHeight);
    for (int d = 0; d < 8; ++d) {
        Canvas c(10, 10, 4);
        // (ux, uy) is the heading and (px, py) its perpendicular, with y growing downwards: d = 0
        // gives (0, -1), up, and d = 2 gives (1, 0), right.
        const double a = d * M_PI / 4, ux = std::sin(a), uy = -std::cos(a), px = -uy, py = ux;
        // Maps a distance along the heading and one across it to canvas coordinates around the
        // centre (5, 5), so one outline serves all eight directions.
        auto at = [&](double along, double across) { return std::pair{5 + ux * along + px * across, 5 + uy * along + py * across}; };
        const double length = d % 2 ? 5.6 : 4.8;  // the diagonals have the cell's diagonal to spare
        // Tip, barb, notch, barb. For d = 0 the tip is at (5, 0.2), the barbs at y = 9.8 and the
        // notch at y = 7.64.
        c.Polygon({at(length, 0), at(-length, 3.6), at(-length * 0.55, 0), at(-length, -3.6)}, 0x1A1A18);
        // The same outline drawn smaller over the dark one, which shows as the rim; for d = 0 its
        // tip lies at y = 1.8.
        c.Polygon({at(length - 1.6, 0), at(-length + 1.2, 2.2), at(-length * 0.55 + 0.4, 0), at(-length + 1.2, -2.2)}, 0xE8B04A);
        // The heads stand in a single column, 10 pixels each: d = 2 starts at row 20.
        c.ResolveSolid(im, 0, 10 * d);
    }
    return im;
}

// Takes the image by value and moves it in, so a freshly drawn sheet is not copied here. The
// remaining fields keep their defaults, which make EncodePicture store it as a 24-bit BMP.
Picture Make(const std::string& name, Image im) {
    Picture p;
    p.name = name;
    p.family = "marks";
    p.image = std::move(im);
    return p;
}

}  // namespace

// Draws all five sheets anew on each call. The names become the file names that the tool's main
// function writes, so renaming one here renames its file.
std::vector<Picture> MakeMarks() {
    return {Make("numbers", Numbers()), Make("unitview", UnitView()), Make("screws", Screws()),
            Make("combatviewstuff", CombatView()), Make("arrowheads", Arrowheads())};
}

}  // namespace art
