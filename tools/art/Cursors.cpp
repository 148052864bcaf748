// The thirteen cursors and the window icon, compiled into the program's own resources. Every
// cursor is a light shape with a dark outline so that it reads on dark panels and light maps
// alike; the eight scroll arrows are brass and point at their hot spots.
#include <cmath>
#include <string>
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

const uint32_t kLight = 0xF2EAD2, kShade = 0xC8BEA4, kOutline = ink::Black;

// Paints a picture from rows of characters: 'o' outline, 'w' light, 's' shade, anything else clear.
void Pattern(Image& im, int x, int y, const std::vector<std::string>& rows) {
    for (size_t r = 0; r < rows.size(); ++r)
        for (size_t c = 0; c < rows[r].size(); ++c) {
            char ch = rows[r][c];
            uint32_t col = ch == 'o' ? kOutline : ch == 'w' ? kLight : ch == 's' ? kShade : Transparent;
            if (col != Transparent) im.Set(x + int(c), y + int(r), col);
        }
}

// A scroll arrow whose tip lies on the hot spot, pointing along direction d (0 north, clockwise
// in eighths).
Image ScrollArrow(int d, int tipX, int tipY) {
    Image im(32, 32);
    const double a = d * M_PI / 4;
    const double ux = std::sin(a), uy = -std::cos(a);  // forward
    const double px = -uy, py = ux;                    // to the right
    const bool diagonal = d % 2 == 1;
    const double length = diagonal ? 26 : 22, head = diagonal ? 10 : 9, wing = 8, stem = 3;
    // Local points: (along, across) with the tip at 0 and the tail behind it.
    const double local[7][2] = {{0, 0}, {-head, wing}, {-head, stem}, {-length, stem}, {-length, -stem}, {-head, -stem}, {-head, -wing}};
    std::vector<std::pair<double, double>> pts;
    const double cx = tipX + 0.5 - ux * 0.5, cy = tipY + 0.5 - uy * 0.5;
    for (auto& l : local) pts.push_back({cx + ux * l[0] + px * l[1], cy + uy * l[0] + py * l[1]});
    im.FillPolygon(pts, 0xE4C67E);
    // A lit edge on the arrow's upper side.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (im.Get(x, y) != Transparent && (im.Get(x, y - 1) == Transparent || im.Get(x - 1, y) == Transparent))
                im.Set(x, y, 0xF6E2A8);
    OutlineShape(im, 0, 0, 32, 32, kOutline);
    // The tip is the hot spot: keep it painted.
    if (im.Get(tipX, tipY) == Transparent) im.Set(tipX, tipY, kOutline);
    return im;
}

Image Finger() {
    Image im(32, 32);
    Pattern(im, 4, 0,
            {".....oo.........", "....owwo........", "....owwo........", "....owwo........", "....owwo........",
             "....owwoooo.....", "....owwowwoooo..", ".oo.owwowwowwoo.", "owwoowwowwowwowo", "owwwowwwwwwwwowo",
             ".owwwwwwwwwwwwwo", ".owwwwwwwwwwwwwo", "..owwwwwwwwwwwwo", "..owwwwwwwwwwwso", "...owwwwwwwwwso.",
             "...owwwwwwwwsso.", "....owwwwwwwso..", "....owwwwwwwso..", "....oooooooooo.."});
    return im;
}

Image Pointer() {
    Image im(32, 32);
    Pattern(im, 1, 1,
            {"o...........", "oo..........", "owo.........", "owwo........", "owwwo.......", "owwwwo......",
             "owwwwwo.....", "owwwwwwo....", "owwwwwwwo...", "owwwwwwwwo..", "owwwwwwwwwo.", "owwwwwoooooo",
             "owwoowwo....", "owo.owwo....", "oo...owwo...", "o....owwo...", "......owwo..", "......owwo..",
             ".......oo..."});
    return im;
}

Image Crosshair() {
    Image im(32, 32);
    for (int k = 4; k <= 13; ++k) {
        im.Set(15 + k, 15, kLight);
        im.Set(15 - k, 15, kLight);
        im.Set(15, 15 + k, kLight);
        im.Set(15, 15 - k, kLight);
    }
    im.Set(15, 15, kLight);
    OutlineShape(im, 0, 0, 32, 32, kOutline);
    return im;
}

Image Circles() {
    Image im(32, 32);
    im.FrameCircle(15, 15, 11, kLight);
    im.FrameCircle(15, 15, 5, kLight);
    im.Set(15, 15, kLight);
    OutlineShape(im, 0, 0, 32, 32, kOutline);
    return im;
}

Image Box() {
    Image im(32, 32);
    im.FrameRect(6, 6, 20, 20, kLight);
    im.FrameRect(7, 7, 18, 18, kShade);
    im.Set(15, 15, kLight);
    OutlineShape(im, 0, 0, 32, 32, kOutline);
    return im;
}

// The window icon: a brass tower on a dark shield.
Image WindowIcon() {
    Image im(32, 32);
    std::vector<std::pair<double, double>> shield = {{3, 2}, {29, 2}, {29, 16}, {24, 24}, {16, 30}, {8, 24}, {3, 16}};
    im.FillPolygon(shield, ink::BrassDark);
    std::vector<std::pair<double, double>> inner = {{5, 4}, {27, 4}, {27, 15.5}, {22.5, 22.5}, {16, 27.5}, {9.5, 22.5}, {5, 15.5}};
    im.FillPolygon(inner, 0x34382E);
    // Tower with three merlons and a gate.
    im.FillRect(11, 10, 11, 13, ink::Brass);
    for (int m = 0; m < 3; ++m) im.FillRect(11 + 4 * m, 7, 3, 3, ink::Brass);
    im.FillRect(11, 10, 11, 1, ink::BrassLight);
    im.FillRect(11, 10, 1, 13, ink::BrassLight);
    im.FillRect(15, 17, 3, 6, 0x34382E);
    im.FillRect(16, 16, 1, 1, 0x34382E);
    im.FillRect(14, 12, 1, 2, ink::BrassDark);
    im.FillRect(18, 12, 1, 2, ink::BrassDark);
    im.FillRect(10, 23, 13, 1, ink::BrassDark);
    OutlineShape(im, 0, 0, 32, 32, kOutline);
    return im;
}

}  // namespace

std::vector<Picture> MakeCursors() {
    std::vector<Picture> out;
    for (int i = 0; i < sheet::CursorCount; ++i) {
        const sheet::CursorResource& c = sheet::Cursors[i];
        Picture p;
        p.name = c.name;
        p.family = "cursors";
        p.output = Output::Resource;
        p.hotX = c.hotX;
        p.hotY = c.hotY;
        switch (i) {
            case 8: p.image = Finger(); break;
            case 9: p.image = Pointer(); break;
            case 10: p.image = Crosshair(); break;
            case 11: p.image = Circles(); break;
            case 12: p.image = Box(); break;
            default: p.image = ScrollArrow(i, c.hotX, c.hotY); break;
        }
        out.push_back(std::move(p));
    }
    Picture icon;
    icon.name = sheet::WindowIconResource;
    icon.family = "cursors";
    icon.output = Output::Resource;
    icon.image = WindowIcon();
    out.push_back(std::move(icon));
    return out;
}

}  // namespace art
