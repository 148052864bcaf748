// The ground every screen is drawn on: the two background textures and the two frame sheets.
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

// A calm woven surface: dark olive slate with slow clouding, a faint weave and fine grain, low
// enough in contrast that gold and silver text stays legible anywhere on it.
Image Texture(int w, int h) {
    Image im(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double cloud = Fractal(x / 96.0, y / 96.0, 11, 4) - 0.5;
            double fibre = SmoothNoise(x / 2.0, y / 24.0, 12) - 0.5;
            int weave = ((x / 2 + y / 2) % 2 == 0) ? 1 : -1;
            int grain = Noise(x, y, 13) % 5 - 2;
            int v = int(cloud * 18) + int(fibre * 6) + weave + grain;
            im.Set(x, y, Rgb(0x3A + v, 0x3C + v, 0x35 + v - (v > 0 ? v / 3 : 0)));
        }
    return im;
}

struct FrameInk {
    uint32_t top[4], left[4], bottom[4], right[4];  // index 0 the outermost row or column
};

// The colour of pixel (x, y) of a w x h box drawn with the ink: a 4-pixel border whose sides meet
// on the diagonals, the outermost corner pixel clear (a slightly rounded corner), the inside clear.
uint32_t BoxPixel(const FrameInk& ink, int x, int y, int w, int h) {
    const int dt = y, dl = x, db = h - 1 - y, dr = w - 1 - x;
    const int d = std::min(std::min(dt, db), std::min(dl, dr));
    if (d >= 4) return Transparent;
    const bool corner = (std::min(dt, db) == 0) && (std::min(dl, dr) == 0);
    if (corner) return Transparent;
    if (dt == d && dt <= dl && dt <= dr) return ink.top[d];
    if (db == d && db <= dl && db <= dr) return ink.bottom[d];
    if (dl == d) return ink.left[d];
    return ink.right[d];
}

// Both cells of a frame sheet, drawn from one box per cell so that the strips and the corners
// (which the program draws one pixel further in than the strips' sheet places) join. The sheet
// gives the top-right corner's last row and the right strip's first row one place (x 94..97 of
// row 4): the strip keeps it, since every piece of a right edge starts with it, and the right
// side's two middle rings share a colour so that the corner loses almost nothing.
Image FrameSheet(const FrameInk& a, const FrameInk& b) {
    Image im(sheet::FrameSheetWidth, sheet::FrameSheetHeight);
    const FrameInk* inks[2] = {&a, &b};
    for (int cell = 0; cell < 2; ++cell) {
        const FrameInk& ink = *inks[cell];
        const int oy = sheet::FrameCellTop[cell], w = 98, h = 55;
        auto at = [&](int x, int y) { return BoxPixel(ink, x, y, w, h); };
        for (int r = 0; r < 5; ++r)
            for (int c = 0; c < 5; ++c) {
                im.Set(c, oy + r, at(c, r));
                im.Set(94 + c, oy + r, at(93 + c, r));
                im.Set(c, oy + 51 + r, at(c, 50 + r));
                im.Set(94 + c, oy + 51 + r, at(93 + c, 50 + r));
            }
        for (int x = 5; x < 93; ++x)
            for (int r = 0; r < 4; ++r) {
                im.Set(x, oy + r, at(x, r));
                im.Set(x, oy + 51 + r, at(x, 51 + r));
            }
        for (int y = 4; y < 50; ++y)
            for (int c = 0; c < 4; ++c) {
                im.Set(c, oy + y, at(c, y));
                im.Set(94 + c, oy + y, at(94 + c, y));
            }
    }
    return im;
}

Picture Make(const std::string& name, const std::string& family, Image im) {
    Picture p;
    p.name = name;
    p.family = family;
    p.image = std::move(im);
    return p;
}

}  // namespace

std::vector<Picture> MakeTextures() {
    return {Make("neutraltexture_800", "textures", Texture(800, 600)),
            Make("neutraltexture_1152", "textures", Texture(1152, 864))};
}

std::vector<Picture> MakeFrames() {
    // Outer panels stand out in worn bronze, lit from the top left; inner boxes are sunk into
    // them in dark steel. The outermost ring is one near-black line on every frame.
    const uint32_t o = ink::Black;
    const FrameInk outer = {{o, 0xB0A27C, 0x857A5C, 0x2E2B24}, {o, 0xA09270, 0x7C7256, 0x2E2B24},
                            {o, 0x4E4736, 0x655C47, 0x2E2B24}, {o, 0x60573F, 0x60573F, 0x2E2B24}};
    const FrameInk inner = {{o, 0x2A2D2C, 0x3E4240, 0x5A5E58}, {o, 0x2E3130, 0x424644, 0x5A5E58},
                            {o, 0x8C9088, 0x6E726C, 0x4C504A}, {o, 0x767A72, 0x767A72, 0x4C504A}};
    const FrameInk blackOuter = {{o, 0x6A6A6A, 0x444444, 0x0C0C0C}, {o, 0x646464, 0x424242, 0x0C0C0C},
                                 {o, 0x303030, 0x3A3A3A, 0x0C0C0C}, {o, 0x363636, 0x363636, 0x0C0C0C}};
    const FrameInk blackInner = {{o, 0x202020, 0x2C2C2C, 0x404040}, {o, 0x222222, 0x2E2E2E, 0x404040},
                                 {o, 0x585858, 0x464646, 0x343434}, {o, 0x4C4C4C, 0x4C4C4C, 0x343434}};
    return {Make("neutralframe256", "frames", FrameSheet(outer, inner)),
            Make("blackframe256", "frames", FrameSheet(blackOuter, blackInner))};
}

}  // namespace art
