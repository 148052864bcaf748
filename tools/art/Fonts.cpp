// The three bitmap font sheets (gold, red, silver): 320 x 200, 8 bits, our 8 x 8 glyphs in the
// sheet layout the text drawing reads, each glyph shaded from light at the top to deep at the
// foot. The silver sheet carries the background strip in glyphs 3, 4 and 5.
#include <vector>

#include "gfx/SheetLayout.h"
#include "tools/art/Families.h"
#include "tools/art/Glyphs.h"
#include "tools/art/Paint.h"

namespace art {
namespace {

struct FontInk {
    const char* resource;
    uint32_t top, bottom;
};

// The strip under texts drawn on a background: a dark rounded bar.
const uint32_t kStripTop = 0x3C3E38, kStripBody = 0x2C2E2A, kStripFoot = 0x1E201C;

Picture FontSheet(const FontInk& ink, bool strip) {
    Picture p;
    p.name = ink.resource;
    p.family = "fonts";
    p.output = Output::Resource;
    p.bits = 8;
    p.palette.push_back(Transparent);
    for (int r = 0; r < 8; ++r) p.palette.push_back(Mix(ink.top, ink.bottom, r * 255 / 7));
    if (strip) p.palette.insert(p.palette.end(), {kStripTop, kStripBody, kStripFoot});
    p.image = Image(sheet::FontSheetWidth, sheet::FontSheetHeight);
    for (int g = 0; g < 256; ++g) {
        sheet::Cell cell = sheet::GlyphCell(g);
        if (strip && g >= 3 && g <= 5) {
            for (int r = 0; r < 8; ++r)
                for (int c = 0; c < 8; ++c) {
                    bool roundedOff = (r == 0 || r == 7) && ((g == 3 && c == 0) || (g == 5 && c == 7));
                    if (!roundedOff) p.image.Set(cell.x + c, cell.y + r, r == 0 ? kStripTop : r == 7 ? kStripFoot : kStripBody);
                }
            continue;
        }
        const GlyphRows& rows = GlyphAt(g);
        for (int r = 0; r < 8; ++r)
            for (int c = 0; c < 8; ++c)
                if (rows[size_t(r)] & (0x80 >> c)) p.image.Set(cell.x + c, cell.y + r, p.palette[size_t(1 + r)]);
    }
    return p;
}

}  // namespace

std::vector<Picture> MakeFonts() {
    return {FontSheet({sheet::GoldFontResource, 0xF6DC8C, 0xC8923A}, false),
            FontSheet({sheet::RedFontResource, 0xF2A088, 0xBC4634}, false),
            FontSheet({sheet::SilverFontResource, 0xECEEEE, 0x9EA6AE}, true)};
}

}  // namespace art
