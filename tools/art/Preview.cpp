// A sample screen for the contact sheets: the sheets put together at 1:1 the way the program
// draws them (the texture under framed panels, frame strips in pieces with masked corners,
// outlined bitmap-font text, framed buttons, text buttons, counters with their marks on a patch
// of ground, flags, the dial, a figure on its base), so that the whole can be judged at once.
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Glyphs.h"
#include "tools/art/Paint.h"

namespace art {

std::vector<Picture> MakeTextures();
std::vector<Picture> MakeFrames();
std::vector<Picture> MakeButtons();
std::vector<Picture> MakeFlags();
std::vector<Picture> MakeMarks();
std::vector<Picture> MakeUnits();
std::vector<Picture> MakeFonts();
std::vector<Picture> MakeFigureFiles(int figure);

namespace {

// The first picture with an equal name wins. The result refers into the given vector, so that
// vector must outlive it. An unknown name raises no error: it yields one shared default image,
// static so that the reference stays valid after the return.
const Image& Find(const std::vector<Picture>& pictures, const std::string& name) {
    for (const Picture& p : pictures)
        if (p.name == name) return p.image;
    static const Image none;
    return none;
}

// A copy with white clear (the program's transparent copy and masked sprites).
void Sprite(Image& dst, const Image& src, int sx, int sy, int w, int h, int dx, int dy) {
    dst.Blit(src, sx, sy, w, h, dx, dy, true);
}

// The sheets are borrowed, not owned, and the pointers start out unset: texture and frame must be
// assigned before Box is called, and the three fonts before Text.
struct Screen {
    Image im{632, 434};
    const Image* texture;
    const Image* frame;
    const Image* gold;
    const Image* silver;
    const Image* red;

    // The framed box of the panels: texture inside, strips in pieces, masked corners.
    void Box(int bx, int by, int bw, int bh, int cell) {
        const int oy = sheet::FrameCellTop[cell];
        // Source and target coordinates are the same, so the pattern runs on unbroken from the
        // background into the box. It also wipes whatever was drawn there before, which is why a
        // box has to come before its contents.
        im.Blit(*texture, bx + 4, by + 4, bw - 8, bh - 8, bx + 4, by + 4);
        // A strip piece is at most 88 pixels long and the last one is cut to fit. A box 612 wide
        // has 604 pixels between its corners: six pieces of 88 and one of 76.
        for (int sx = bx + 4; sx < bx + bw - 4;) {
            const int n = std::min(88, bx + bw - 4 - sx);
            im.Blit(*frame, 5, oy, n, 4, sx, by);
            im.Blit(*frame, 5, oy + 51, n, 4, sx, by + bh - 4);
            sx += n;
        }
        for (int sy = by + 4; sy < by + bh - 4;) {
            const int n = std::min(46, by + bh - 4 - sy);
            im.Blit(*frame, 0, oy + 4, 4, n, bx, sy);
            im.Blit(*frame, 94, oy + 4, 4, n, bx + bw - 4, sy);
            sy += n;
        }
        // The corners are 5 pixels square while the strips are 4 thick, so they overlap the strip
        // ends and must be drawn after them.
        Sprite(im, *frame, 0, oy, 5, 5, bx, by);
        Sprite(im, *frame, 94, oy, 5, 5, bx + bw - 5, by);
        Sprite(im, *frame, 0, oy + 51, 5, 5, bx, by + bh - 5);
        Sprite(im, *frame, 94, oy + 51, 5, 5, bx + bw - 5, by + bh - 5);
    }
    // Bitmap-font text with its one-pixel black outline; with a background strip for style 4..6.
    void Text(const std::string& s, int x, int y, int style, bool strip = false) {
        // Style picks the sheet only: 1 is red, 2 is silver and any other value gold. The
        // background strip is switched on by its own flag.
        const Image& font = style == 2 ? *silver : style == 1 ? *red : *gold;
        for (size_t i = 0; i < s.size(); ++i) {
            const int cx = x + 8 * int(i);
            // Draws one 8 by 8 glyph in one of two passes. The outline pass blackens each inked
            // pixel and its four neighbours, so it has to run before the face pass, which puts the
            // colours back on top. The outline can reach one pixel outside the cell, into the
            // character before.
            auto glyph = [&](const Image& sheet, int g, bool outline) {
                const sheet::Cell c = sheet::GlyphCell(g);
                for (int r = 0; r < 8; ++r)
                    for (int k = 0; k < 8; ++k) {
                        if (sheet.Get(c.x + k, c.y + r) == Transparent) continue;
                        if (outline) {
                            for (auto d : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0, 0}}) im.Set(cx + k + d.first, y + r + d.second, 0);
                        } else {
                            im.Set(cx + k, y + r, sheet.Get(c.x + k, c.y + r));
                        }
                    }
            };
            if (strip) {
                // Glyph 3 starts the strip, 4 continues it and 5 ends it. The first test wins, so
                // a text of one character gets glyph 3 alone.
                const int g = i == 0 ? 3 : i + 1 >= s.size() ? 5 : 4;
                glyph(*silver, g, true);
                glyph(*silver, g, false);
            }
            // Where char is signed, an accented letter such as \xC7 would be -57; the cast makes
            // it 199 before the lookup.
            const int g = GlyphOfCode(static_cast<unsigned char>(s[i]));
            glyph(font, g, true);
            glyph(font, g, false);
        }
    }
    // Each character is 8 pixels wide, so half the text is 4 per character: "UNIT REPORT" has 11
    // and starts 44 pixels left of cx.
    void Centred(const std::string& s, int cx, int y, int style) { Text(s, cx - 4 * int(s.size()), y, style); }
};

}  // namespace

// Paints from back to front on one canvas, so the order of the blocks matters: later ones cover
// earlier ones.
std::vector<Picture> MakePreview() {
    // These vectors own the images that the Screen pointers and the later Find results refer to,
    // so they must stay alive and unchanged until the drawing is done.
    const auto textures = MakeTextures(), frames = MakeFrames(), buttons = MakeButtons(), flags = MakeFlags(),
               marks = MakeMarks(), units = MakeUnits(), fonts = MakeFonts(), figure = MakeFigureFiles(29);
    Screen s;
    s.texture = &Find(textures, "neutraltexture_800");
    s.frame = &Find(frames, "neutralframe256");
    s.gold = &Find(fonts, sheet::GoldFontResource);
    s.silver = &Find(fonts, sheet::SilverFontResource);
    s.red = &Find(fonts, sheet::RedFontResource);
    s.im.Blit(*s.texture, 0, 0, 632, 434, 0, 0);

    // A report panel: outer box, content box, help box.
    s.Box(10, 10, 612, 414, 0);
    s.Box(16, 26, 600, 322, 1);
    s.Box(16, 384, 600, 32, 1);
    s.Centred("UNIT REPORT", 316, 16, 2);
    s.Text("Kaldorian 3rd Grenadier Division", 30, 40, 0);
    s.Text("Status: Defending    Supply 84%", 30, 52, 2);
    s.Text("Losses heavy at Varnholt!", 30, 64, 1);
    s.Text("On a background strip", 30, 78, 0, true);
    // The literal is split after some escapes because a hex escape takes in every hex digit that
    // follows: joined up, \xFC would swallow the b and e of "ber".
    s.Text("Accents: \xC7\xE0 \xE9t\xE9, \xFC" "ber, \xF1" "and\xFA, \xC5" "ngstr\xF6m, \xA3 12", 30, 92, 2);
    s.Centred("This is the help line. Click here to exit.", 316, 391, 0);
    s.Centred("Unit : 3rd Grenadier Division.", 316, 403, 2);

    // Framed buttons of the standard sheet, 37 pixels apart.
    const Image& standard = Find(buttons, "standardbuttons256");
    const int images[] = {10, 11, 140, 141, 113, 89, 0};
    for (int k = 0; k < 7; ++k) {
        const int x = 30 + 37 * k, y = 350;
        // The box is 4 pixels larger on each side than the 25 pixel image, so the image exactly
        // fills the interior. At a pitch of 37, boxes of 33 leave a gap of 4.
        s.Box(x - 4, y - 4, 33, 33, 1);
        const sheet::Cell c = sheet::StandardButtonCell(images[k]);
        Sprite(s.im, standard, c.x, c.y, 25, 25, x, y);
    }
    // Text buttons: plain, pressed and marked faces with labels.
    const Image& text = Find(buttons, "widetextbuttons");
    const char* labels[] = {"Yes", "No", "Limit Losses"};
    for (int f = 0; f < 3; ++f) {
        const sheet::Cell c = sheet::TextButtonFaceCell(f, 136);
        // The faces stack upwards from the last one: tops at 322, 339 and 356. The label centre
        // 368 is the left edge 300 plus half the width of 136.
        Sprite(s.im, text, c.x, c.y, 136, 17, 300 + 0, 356 - 17 * (2 - f) + 0);
        s.Centred(labels[f], 368, 356 - 17 * (2 - f) + 4, f == 2 ? 2 : 0);
    }

    // A patch of open ground with counters of two forces, their marks and flags.
    const int gx = 30, gy = 110;
    for (int y = 0; y < 110; ++y)
        for (int x = 0; x < 300; ++x)
            s.im.Set(gx + x, gy + y, Opaque(Shade(0x8C9A64, int((Fractal(x / 20.0, y / 20.0, 501, 3) - 0.5) * 24))));
    const Image& numbers = Find(marks, "numbers");
    // One counter of the sample. The type selects the cell on both the large and the small sheet,
    // while the code selects the variant of the size symbol and the digits.
    struct Shown {
        const char* sheetName;
        int code, type, size, left, right, level;
    };
    const Shown shown[] = {{"units_1_blue_0", 0, 3, 6, 8, 6, 4},       {"units_1_blue_0", 0, 10, 4, 4, 5, 2},
                           {"units_1_green_2", 17, 16, 5, 12, 3, 3},   {"units_1_red_0", 20, 21, 6, 6, 7, 1},
                           {"units_1_red_3", 23, 108, 3, 9, 4, 0},     {"units_1_tan_4", 44, 73, 7, 14, 12, 4},
                           {"units_1_white_0", 30, 55, 3, 2, 3, 2},    {"units_1_yellow_1", 36, 41, 5, 7, 2, 3}};
    for (int k = 0; k < 8; ++k) {
        const Shown& u = shown[k];
        const int x = gx + 10 + 36 * k, y = gy + 10;
        const sheet::Cell cell = sheet::CounterCell(u.type);
        // The counter face is laid down first, since the symbol, numbers and marks below are all
        // placed relative to its top left corner and drawn over it.
        Sprite(s.im, Find(units, u.sheetName), cell.x, cell.y, 31, 31, x, y);
        const sheet::Cell size = sheet::SizeSymbolCell(u.code, u.size);
        Sprite(s.im, numbers, size.x, size.y, 19, 5, x + sheet::CounterSizeSymbol.x, y + sheet::CounterSizeSymbol.y);
        for (int n = 0; n < 2; ++n) {
            const int value = n ? u.right : u.left, centre = n ? sheet::CounterRightNumberCentre : sheet::CounterLeftNumberCentre;
            const std::string digits = std::to_string(value);
            // Digits advance by 6, so half the number is 3 per digit: 14 starts 6 left of the
            // centre, 8 starts 3 left of it. Values must not be negative, as a minus sign would
            // ask for digit -3.
            int dx = x + centre - 3 * int(digits.size());
            for (char ch : digits) {
                const sheet::Cell d = sheet::DigitCell(u.code, ch - '0');
                Sprite(s.im, numbers, d.x, d.y, 5, 6, dx, y + sheet::CounterNumberTop);
                dx += 6;
            }
        }
        const sheet::Cell cond = sheet::ConditionMarkCell(u.level);
        Sprite(s.im, numbers, cond.x, cond.y, 5, 5, x + sheet::CounterConditionMark.x, y + sheet::CounterConditionMark.y);
        if (k % 3 == 0) {
            const sheet::Cell d = sheet::DeploymentMarkCell(3 + k % 5, false);
            Sprite(s.im, numbers, d.x, d.y, 3, 5, x + sheet::CounterDeploymentMark.x, y + sheet::CounterDeploymentMark.y);
        }
        // One to three pips, 5 apart, spread around the centre line: a single pip starts at -2, a
        // pair at -4 and three at -7. The product is taken before the integer halving.
        for (int p = 0; p < k % 3 + 1; ++p)
            Sprite(s.im, numbers, sheet::PipCell.x, sheet::PipCell.y, 4, 4, x + sheet::CounterPipX,
                   y + sheet::CounterPipCentreY - 2 - (k % 3) * 5 / 2 + 5 * p);
    }
    // Small counters and flags below them.
    for (int k = 0; k < 8; ++k) {
        const Shown& u = shown[k];
        // The small sheets carry the name of the large one with "s_" in front, so both must exist
        // for every row of the table.
        const std::string name = std::string("s_") + u.sheetName;
        const sheet::Cell icon = sheet::SmallCounterIcon(u.type);
        Sprite(s.im, Find(units, name), icon.x - 3, icon.y - 3, 17, 16, gx + 16 + 36 * k, gy + 50);
    }
    const Image& flagSheet = Find(flags, "flags");
    const int flagNumbers[] = {104, 41, 100, 84, 37, 55, 0, 65};
    for (int k = 0; k < 8; ++k) {
        const int n = flagNumbers[k];
        // Flags run down the columns, 24 to a column, in cells of 30 by 20. Flag 104 is column 4,
        // row 8, hence at 120, 160.
        s.im.Blit(flagSheet, 30 * (n / 24), 20 * (n % 24), 25, 15, gx + 12 + 36 * k, gy + 74);
    }
    // A figure on its base, three facings.
    const Image& fig = figure[1].image;
    const int fw = fig.width / 6;
    const Image& bases = Find(units, "d3_bases");
    for (int k = 0; k < 3; ++k) {
        const int cx = gx + 200 + 34 * k, cy = gy + 96;
        Sprite(s.im, bases, 0, 32 * 3, 56, 32, cx - 28, cy - 16);
        Sprite(s.im, fig, fw * (k + 1), 0, fw, fig.height, cx - fw / 2, cy - fig.height / 2 - 4);
    }

    // The dial with its screws, to the right of the ground.
    const Image& screws = Find(marks, "screws");
    s.Box(350, 110, 160, 150, 1);
    s.Box(354, 114, 152, 142, 0);
    // The sum of the coordinates modulo 3 only varies the screw image: the four corners take
    // columns 2, 1, 0 and 2.
    for (auto p : {std::pair{358, 118}, {486, 118}, {358, 236}, {486, 236}}) Sprite(s.im, screws, 16 * ((p.first + p.second) % 3), 0, 16, 16, p.first, p.second);
    const int dcx = 430, dcy = 185;
    Sprite(s.im, screws, 0, 16, 75, 75, dcx - 37, dcy - 37);
    // Nine markers, 40 degrees apart, three of each kind. As y grows downwards they run clockwise
    // from the right, and the offsets of 9 and 8 shift each from its top left corner towards its
    // middle.
    for (int a = 0; a < 360; a += 40) {
        const double rad = a * M_PI / 180;
        const int x = int(std::cos(rad) * 33) + dcx - 9, y = int(std::sin(rad) * 33) + dcy - 8;
        const sheet::Cell m = a < 120 ? sheet::SpentMarker : a < 240 ? sheet::UnlitMarker : sheet::LitMarker;
        Sprite(s.im, screws, m.x, m.y, m.w, m.h, x, y);
    }

    // The equipment-row wide button and the unit view icons.
    const Image& view = Find(marks, "unitview");
    for (int k = 0; k < 4; ++k) {
        const sheet::Cell c = k == 0 ? sheet::ConditionIconCell(3) : k == 1 ? sheet::AttackIconCell : k == 2 ? sheet::DefenceIconCell : sheet::MovementIconCell;
        Sprite(s.im, view, c.x, c.y, 12, 12, 530, 116 + 16 * k);
    }
    for (int k = 0; k < 4; ++k) {
        const sheet::Cell c = k % 2 ? sheet::DisembarkImageCell(k) : sheet::BoardImageCell(k);
        Sprite(s.im, view, c.x, c.y, 36, 16, 550, 114 + 16 * k);
    }

    Picture p;
    p.name = "sample screen";
    p.family = "sample";
    p.output = Output::Preview;
    // The canvas is moved out, not copied, so nothing may be drawn on the screen after this.
    p.image = std::move(s.im);
    return {p};
}

}  // namespace art
