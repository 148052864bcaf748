// Text: point sizes to pixel heights, the DejaVu stand-ins for the Windows faces, glyph-by-glyph
// placement with the extra spacing, the opaque box and clipping.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/sdl/Raster.h"
#include "platform/sdl/Text.h"

using namespace platform;

namespace {

// Fonts need the font library only, not the window.
class TextTest : public testing::Test {
protected:
    // The test body's own fonts are already destroyed when this runs, so the font library is
    // closed after its users and no face stays open into the next test.
    void TearDown() override { ShutdownText(); }
};

// Sizes are compared first, so At is not asked for a pixel that b lacks.
bool SamePixels(const CSurface& a, const CSurface& b) {
    if (a.Width() != b.Width() || a.Height() != b.Height()) return false;
    for (int32_t y = 0; y < a.Height(); ++y)
        for (int32_t x = 0; x < a.Width(); ++x)
            if (a.At(x, y) != b.At(x, y)) return false;
    return true;
}

// The columns that text drawing touched.
std::pair<int32_t, int32_t> InkColumns(const CSurface& s, Pixel background) {
    // -1 means no ink yet, so an untouched surface gives {-1, -1}. The background must be the
    // colour the surface was filled with.
    int32_t first = -1, last = -1;
    for (int32_t x = 0; x < s.Width(); ++x)
        for (int32_t y = 0; y < s.Height(); ++y)
            if (s.At(x, y) != background) {
                if (first < 0) first = x;
                last = x;
                // Leaves only the row loop: one touched pixel settles a column, and the scan goes
                // on so that last ends at the rightmost one.
                break;
            }
    return {first, last};
}

}  // namespace

TEST(TextMetricsTest, PointSizesBecomeWindowsHeightsAtNinetySixPixelsPerInch) {
    // Points times 96 / 72, rounded and negated: 7 points are 9.33 pixels and give -9, 12 are
    // exactly 16.
    EXPECT_EQ(FontHeightForPoints(10), -13);  // 13.33 rounds down
    EXPECT_EQ(FontHeightForPoints(8), -11);   // 10.67 rounds up
    EXPECT_EQ(FontHeightForPoints(7), -9);
    EXPECT_EQ(FontHeightForPoints(12), -16);
    EXPECT_EQ(FontHeightForPoints(-10), 13) << "a negative size turns the height positive";
    // Halves round away from zero on both sides: 1.5 becomes 2, -1.5 becomes -2, and 21 / -2 =
    // -10.5 becomes -11.
    EXPECT_EQ(MulDiv(3, 1, 2), 2);
    EXPECT_EQ(MulDiv(-3, 1, 2), -2);
    EXPECT_EQ(MulDiv(7, 3, -2), -11);
    // A zero divisor gives the same -1 as an overflowing result, so the value alone does not tell
    // a caller which of the two happened.
    EXPECT_EQ(MulDiv(1, 1, 0), -1);
    EXPECT_EQ(MulDiv(INT32_MAX, 4, 2), -1) << "too large for 32 bits";
}

TEST(TextMetricsTest, WindowsFacesAreDrawnInDejaVuBoldFromSixHundred) {
    EXPECT_EQ(FontFileForFace("Arial", 700), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    // 599 and 600 sit on either side of the step to the bold file; a face name that is not known
    // still gets a usable font.
    EXPECT_EQ(FontFileForFace("MS San Serif", 599), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_EQ(FontFileForFace("MS San Serif", 600), "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf");
    EXPECT_EQ(FontFileForFace("No Such Face", 400), "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

TEST_F(TextTest, NegativeHeightsAreCharacterHeightsPositiveOnesCellHeights) {
    auto character = CreateFont("Arial", -13, 700);
    ASSERT_TRUE(character);
    EXPECT_EQ(character->EmHeight(), 13);
    EXPECT_EQ(character->Height(), character->Ascent() + character->Descent());
    EXPECT_GT(character->Height(), 13) << "the cell is taller than the character height";

    // A positive height covers ascent and descent together, so the em must come out smaller than
    // 16. The cell may miss the request by a pixel.
    auto cell = CreateFont("Arial", 16, 400);
    ASSERT_TRUE(cell);
    EXPECT_LT(cell->EmHeight(), 16);
    EXPECT_NEAR(cell->Height(), 16, 1);
    EXPECT_TRUE(SystemFont() != nullptr);
}

TEST_F(TextTest, EachCharacterAdvancesByItsGlyphAdvancePlusTheExtraSpacing) {
    auto font = CreateFont("MS San Serif", -11, 900);
    ASSERT_TRUE(font);
    const int32_t extra = 3;
    int32_t a = GlyphAdvance(*font, U'A');
    int32_t w = GlyphAdvance(*font, U'W');
    ASSERT_GT(a, 0);
    // The extra follows each character, the last included: two letters with 3 extra measure a + w
    // + 6, not a + w + 3.
    EXPECT_EQ(MeasureTextUtf8(*font, "AW", extra).width, a + w + 2 * extra);
    EXPECT_EQ(MeasureTextUtf8(*font, "AW", 0).height, font->Height());
    EXPECT_EQ(MeasureTextUtf8(*font, "", extra).width, 0);
    // Pulled back further than the glyphs advance, the text measures nothing, not less.
    EXPECT_EQ(MeasureTextUtf8(*font, "AW", -(a + w) / 2).width, a + w - 2 * ((a + w) / 2));
    // Here the sum would be -(a + w), which is held at 0. With INT32_MIN, doubling the extra in 32
    // bits would wrap to 0 and leave a + w, so the expected 0 also guards the arithmetic.
    EXPECT_EQ(MeasureTextUtf8(*font, "AW", -a - w).width, 0);
    EXPECT_EQ(MeasureTextUtf8(*font, "AW", INT32_MIN).width, 0);

    // The pair drawn at once equals each letter drawn on its own where the pen puts it.
    TextStyle style;
    style.colour = Rgb(255, 215, 0);
    style.characterExtra = extra;
    CSurface together(60, 20, BlackPixel), apart(60, 20, BlackPixel);
    // Drawing returns the same advance that measuring gives, trailing extra included, not the
    // width of the ink.
    EXPECT_EQ(DrawTextUtf8(together, *font, "AW", 5, 2, style), a + w + 2 * extra);
    DrawTextUtf8(apart, *font, "A", 5, 2, style);
    DrawTextUtf8(apart, *font, "W", 5 + a + extra, 2, style);
    EXPECT_TRUE(SamePixels(together, apart));

    // More spacing moves the second letter's ink right by the difference.
    CSurface wide(60, 20, BlackPixel);
    style.characterExtra = extra + 4;
    DrawTextUtf8(wide, *font, "AW", 5, 2, style);
    CSurface onlyW(60, 20, BlackPixel), onlyWWide(60, 20, BlackPixel);
    DrawTextUtf8(onlyW, *font, "W", 5 + a + extra, 2, style);
    DrawTextUtf8(onlyWWide, *font, "W", 5 + a + extra + 4, 2, style);
    EXPECT_EQ(InkColumns(onlyWWide, BlackPixel).second - InkColumns(onlyW, BlackPixel).second, 4);
    // The wide surface holds both letters and its first ink belongs to the A, so only the last
    // inked column can be compared with a W drawn alone.
    EXPECT_EQ(InkColumns(wide, BlackPixel).second, InkColumns(onlyWWide, BlackPixel).second);
}

// Fonts of one face and size share their opened face and rendered glyphs, and recently made faces
// stay open for the next font: a font drawn while others come and go (more than are kept), or made
// again after its face was let go, measures and draws as the first one did.
TEST_F(TextTest, AFontMadeAgainOrHeldWhileOthersComeAndGoDrawsAsTheFirst) {
    TextStyle style;
    style.colour = Rgb(255, 255, 255);
    auto drawn = [&](const CFont& font) {
        CSurface s(80, 40, BlackPixel);
        DrawTextUtf8(s, font, "Ag\xC3\xA9\xE2\x82\xAC", 3, 2, style);  // Latin-1 and beyond
        return s;
    };
    auto first = CreateFont("Arial", 17, 700);
    ASSERT_TRUE(first);
    const CSurface reference = drawn(*first);
    const int32_t em = first->EmHeight(), height = first->Height();
    // A blank reference would let each later comparison succeed with nothing drawn.
    ASSERT_NE(InkColumns(reference, BlackPixel).first, -1);

    auto held = CreateFont("Arial", 17, 700);
    for (int32_t size = 5; size < 45; ++size) {
        // The remainders mix face, sign and weight: 15 asks for Arial at -15 in 900, 20 for MS San
        // Serif at 20 in 900. Size 17 comes up as Arial in 400, so the bold font under test is not
        // made again by the loop.
        auto other = CreateFont(size % 2 ? "Arial" : "MS San Serif", size % 3 ? size : -size, size % 5 ? 400 : 900);
        ASSERT_TRUE(other) << size;
        drawn(*other);
    }
    // From here held is the only font left of the first pair, and it must draw without the one it
    // was made beside.
    first.reset();
    ASSERT_TRUE(held);
    EXPECT_TRUE(SamePixels(drawn(*held), reference)) << "held while its face left the kept ones";
    held.reset();
    // No font of the tested size is alive now, and forty further sizes, each freed at the end of
    // its statement, push its face out.
    for (int32_t size = 50; size < 90; ++size) ASSERT_TRUE(CreateFont("Arial", -size, 400));
    auto again = CreateFont("Arial", 17, 700);
    ASSERT_TRUE(again);
    // Compared with numbers saved earlier, since the first font no longer exists.
    EXPECT_EQ(again->EmHeight(), em);
    EXPECT_EQ(again->Height(), height);
    EXPECT_TRUE(SamePixels(drawn(*again), reference)) << "made again after its face was closed";
    auto kept = CreateFont("Arial", 17, 700);
    EXPECT_TRUE(SamePixels(drawn(*kept), reference)) << "made again from the kept face";
}

TEST_F(TextTest, FullyCoveredPixelsTakeTheTextColourAndTheBoxTheBackground) {
    auto font = CreateFont("Arial", -16, 400);
    ASSERT_TRUE(font);
    TextStyle style;
    style.colour = Rgb(200, 63, 63);
    style.opaque = true;
    style.background = Rgb(0x7F, 0x7F, 0x7F);
    CSurface s(40, 30, BlackPixel);
    int32_t width = DrawTextUtf8(s, *font, "H", 10, 5, style);
    int colour = 0, box = 0, other = 0;
    for (int32_t y = 0; y < 30; ++y)
        for (int32_t x = 0; x < 40; ++x) {
            Pixel p = s.At(x, y);
            // The returned width is the width of the box, whose right and bottom edges are
            // exclusive. Blended glyph edges inside it match neither full colour and go uncounted.
            bool inBox = x >= 10 && x < 10 + width && y >= 5 && y < 5 + font->Height();
            if (p == 0xFFC83F3F) ++colour;
            else if (p == 0xFF7F7F7F) box += inBox;
            else if (p != BlackPixel && !inBox) ++other;
        }
    EXPECT_GT(colour, 5) << "the stems of an H are solid";
    EXPECT_GT(box, 0);
    EXPECT_EQ(other, 0) << "nothing drawn outside the box";
    EXPECT_EQ(s.At(9, 5), BlackPixel);
    EXPECT_EQ(s.At(10, 5), 0xFF7F7F7Fu);
}

TEST_F(TextTest, TextIsCutToTheSurfaceAndItsClip) {
    auto font = CreateFont("Arial", -20, 700);
    ASSERT_TRUE(font);
    CSurface parent(50, 40, 0xFF5A5A5A);
    CSurface view = CSurface::ViewOf(parent, Rect{10, 10, 20, 12});
    TextStyle style;
    style.colour = 0xFFFFFF;
    style.opaque = true;
    style.background = 0x0000FF;
    // The start (-7, -5) in the view is (3, 5) in the parent, so uncut text would spill over the
    // left and top edges, and the long string over the right.
    DrawTextUtf8(view, *font, "WWWWgjy", -7, -5, style);
    for (int32_t y = 0; y < 40; ++y)
        for (int32_t x = 0; x < 50; ++x)
            if (!Rect{10, 10, 20, 12}.Contains(Point{x, y})) {
                ASSERT_EQ(parent.At(x, y), 0xFF5A5A5Au) << x << "," << y;
            }
    // Cleared before the clip is set, so that ink at (6, 6) could only come from the second
    // drawing.
    FillRect(view, view.Bounds(), 0);
    view.SetClip(Rect{0, 0, 5, 5});
    DrawTextUtf8(view, *font, "WWW", 0, 0, style);
    EXPECT_EQ(view.At(6, 6), BlackPixel);
    // The clip covers 0 to 4 each way. Opaque text leaves no black inside it, whether (2, 2) falls
    // on a letter or on the box.
    EXPECT_NE(view.At(2, 2), BlackPixel);
}

TEST(TextUtf8Test, MalformedBytesBecomeReplacementCharacters) {
    EXPECT_EQ(Utf8ToUtf16("A\xC3\xA9"), u"A\u00E9");
    EXPECT_EQ(Utf8ToUtf16("\xF0\x9F\x98\x80"), u"\U0001F600");
    EXPECT_EQ(Utf8ToUtf16("\xC3"), u"\uFFFD");
    // Each rejected byte gets its own replacement, and decoding resumes at the next byte, so the x
    // survives.
    EXPECT_EQ(Utf8ToUtf16("\xC0\x80x"), u"\uFFFD\uFFFDx");  // an overlong NUL
    EXPECT_EQ(Utf8ToUtf16("\xED\xA0\x80"), u"\uFFFD\uFFFD\uFFFD");  // a surrogate
}
