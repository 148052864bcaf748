// Text in the four font records: where the copies of a TrueType text fall (through the text-out
// hook), the colour and background of each style, the bitmap font's glyphs 8 pixels apart with
// their black outline, its glyph map and background strip, measuring and centring.
#include "tests/gfx/GfxTestSupport.h"

#include <algorithm>
#include <climits>

#include "core/Utf8.h"
#include "gfx/WindowToolkit.h"
#include "gfx/headless/RecordingToolkit.h"

#include <string>
#include <vector>

namespace {

using namespace gfxtest;

constexpr platform::ColorRef Blue = 0xFF0000;

class TextDrawingTest : public ToolkitTest {
protected:
    void SetUp() override {
        ToolkitTest::SetUp();
        screen::SetTextOutHook([this](const screen::TextOutRecord& r) { outs.push_back(r); });
    }
    std::vector<screen::TextOutRecord> outs;
};

struct Out {
    int32_t x, y;
    platform::ColorRef colour;
    bool opaque;
};

void ExpectOuts(const std::vector<screen::TextOutRecord>& got, std::vector<Out> want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(got[i].x, want[i].x);
        EXPECT_EQ(got[i].y, want[i].y);
        EXPECT_EQ(got[i].colour, want[i].colour);
        EXPECT_EQ(got[i].opaque, want[i].opaque);
    }
}

TEST_F(TextDrawingTest, TheCopiesOfATrueTypeTextFallAtTheirOffsets) {
    // The medium font has a shadow by default, the objective font an outline.
    screen::DrawTextAt(screen::MediumFontRecord, "Turn 3", 0, 100, 50);
    ExpectOuts(outs, {{103, 49, 0, false}, {102, 48, screen::GoldColor, false}});
    EXPECT_EQ(outs[0].text, u"Turn 3");

    outs.clear();
    screen::DrawTextAt(screen::ObjectiveFontRecord, "12", 1, 100, 50);
    ExpectOuts(outs, {{103, 49, 0, false}, {101, 47, 0, false}, {102, 48, screen::RedColor, false}});

    // Both set: the shadow alone.
    outs.clear();
    screen::MediumFontRecord.outline = 1;
    screen::DrawTextAt(screen::MediumFontRecord, "x", 2, 10, 10);
    ExpectOuts(outs, {{13, 9, 0, false}, {12, 8, screen::SilverColor, false}});

    // Neither: the text alone.
    outs.clear();
    screen::MediumFontRecord.shadow = screen::MediumFontRecord.outline = 0;
    screen::DrawTextAt(screen::MediumFontRecord, "x", 0, 10, 10);
    ExpectOuts(outs, {{12, 8, screen::GoldColor, false}});
}

TEST_F(TextDrawingTest, StylesAboveTwoDrawOnABackgroundOnlyWhileTheContrastIsRaised) {
    screen::DrawTextAt(screen::MediumFontRecord, "a", 0, 0, 20);
    const std::vector<screen::TextOutRecord> style0 = outs;
    outs.clear();
    screen::DrawTextAt(screen::MediumFontRecord, "a", 4, 0, 20);
    ASSERT_EQ(outs.size(), style0.size());
    for (size_t i = 0; i < outs.size(); ++i) {
        EXPECT_EQ(outs[i].colour, style0[i].colour);
        EXPECT_EQ(outs[i].opaque, style0[i].opaque);
    }

    for (int32_t contrast : {1, 2}) {
        TextContrast = contrast;
        outs.clear();
        screen::DrawTextAt(screen::MediumFontRecord, "a", 5, 0, 20);
        // The first copy carries the background box, the text then goes over it transparent.
        ASSERT_EQ(outs.size(), 2u);
        EXPECT_TRUE(outs[0].opaque);
        EXPECT_EQ(outs[0].background, screen::BackgroundColor);
        EXPECT_EQ(outs[1].colour, screen::RedColor);
        EXPECT_FALSE(outs[1].opaque);
    }

    // Style 3 and 7 and above: gold on a background; a negative style: gold without.
    for (int32_t style : {3, 7, 11, -1, -5}) {
        outs.clear();
        screen::DrawTextAt(screen::MediumFontRecord, "a", style, 0, 20);
        ASSERT_EQ(outs.size(), 2u);
        EXPECT_EQ(outs[1].colour, screen::GoldColor) << "style " << style;
        EXPECT_EQ(outs[0].opaque, style > 2) << "style " << style;
    }
}

TEST_F(TextDrawingTest, TheContextIsPutBackAfterEveryText) {
    screen::CDeviceContext& dc = screen::BackBufferDC;
    TextContrast = 1;
    screen::DrawTextAt(screen::DocumentFontRecord, "Report", 6, 10, 10);
    EXPECT_EQ(dc.font, nullptr);
    EXPECT_EQ(dc.textColour, 0u);
    EXPECT_EQ(dc.backColour, 0xFFFFFFu);
    EXPECT_EQ(dc.backMode, screen::BackgroundMode::Opaque);
}

TEST_F(TextDrawingTest, TrueTypeTextDrawsInItsColourWithABlackShadow) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::DrawTextAt(screen::MediumFontRecord, "WWW", 0, 100, 100);
    const Rect around{95, 90, 60, 30};
    EXPECT_GT(CountOf(screen::BackBufferBitmap, Px(screen::GoldColor), around), 10);
    EXPECT_GT(CountOf(screen::BackBufferBitmap, platform::BlackPixel, around), 5);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()) -
                  CountOf(screen::BackBufferBitmap, Px(Blue), around),
              800 * 600 - around.width * around.height)
        << "nothing drawn outside";
}

TEST_F(TextDrawingTest, EmptyAndOverlongTextsDrawNothing) {
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    TextContrast = 1;
    screen::DrawTextAt(screen::MediumFontRecord, "", 4, 100, 100);
    screen::DrawTextAt(screen::MediumFontRecord, nullptr, 0, 100, 100);
    EXPECT_EQ(outs.size(), 4u) << "zero characters are still put out";
    const std::string longest(8191, 'a');  // with its terminator, the whole buffer
    screen::DrawTextAt(screen::MediumFontRecord, longest.c_str(), 0, 0, 0);
    EXPECT_EQ(outs.size(), 6u);
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    const std::string overlong(8192, 'a');  // one unit past it
    outs.clear();
    screen::DrawTextAt(screen::MediumFontRecord, overlong.c_str(), 0, 0, 0);
    EXPECT_TRUE(outs.empty());
    screen::MediumFontRecord.windowsFont = 0;
    screen::DrawTextAt(screen::MediumFontRecord, "", 4, 100, 100);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600);
}

// A bitmap font sheet whose glyph g holds one pixel, at (2, 3) of its 8 x 8 cell, in colour
// 0x0100 * g + 0x40 (never black, never white), with its mask; the blank has none.
screen::BitmapPair GlyphSheet() {
    screen::BitmapPair p{screen::Bitmap(320, 240, platform::BlackPixel), screen::Bitmap(320, 240, platform::WhitePixel)};
    for (int32_t g = 0; g < 256; ++g) {
        if (g == ' ') continue;
        const int32_t x = (g % 35) * 9 + 1 + 2, y = (g / 35) * 9 + 1 + 3;
        p.image.Set(x, y, 0xFF000000u | static_cast<uint32_t>(g) << 8 | 0x40);
        p.mask.Set(x, y, platform::BlackPixel);
    }
    return p;
}
Pixel GlyphPixel(int32_t g) { return 0xFF000000u | static_cast<uint32_t>(g) << 8 | 0x40; }

TEST_F(TextDrawingTest, BitmapGlyphsStandEightPixelsApartWithABlackOutline) {
    screen::GoldFontBitmap = GlyphSheet();
    screen::MediumFontRecord.windowsFont = 0;
    screen::MediumFontRecord.characterExtra = 5;  // the bitmap font does not space out
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    screen::DrawTextAt(screen::MediumFontRecord, "AB", 0, 100, 100);
    EXPECT_TRUE(outs.empty());
    EXPECT_EQ(Back(102, 103), GlyphPixel('A'));
    EXPECT_EQ(Back(110, 103), GlyphPixel('B'));
    // The outline: the four neighbours of each glyph pixel.
    for (int32_t x0 : {102, 110}) {
        EXPECT_EQ(Back(x0 - 1, 103), platform::BlackPixel);
        EXPECT_EQ(Back(x0 + 1, 103), platform::BlackPixel);
        EXPECT_EQ(Back(x0, 102), platform::BlackPixel);
        EXPECT_EQ(Back(x0, 104), platform::BlackPixel);
        EXPECT_EQ(Back(x0 + 1, 104), Px(Blue));
    }
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, platform::BlackPixel, screen::BackBufferBitmap.Bounds()), 8);

    // The code page's upper half through the glyph map.
    EXPECT_EQ(screen::BitmapFontGlyph(233), 130);  // é
    EXPECT_EQ(screen::BitmapFontGlyph(146), 39);   // right single quote
    EXPECT_EQ(screen::BitmapFontGlyph(199), 128);  // Ç
    EXPECT_EQ(screen::BitmapFontGlyph(252), 129);  // ü
    EXPECT_EQ(screen::BitmapFontGlyph(128), 176);
    EXPECT_EQ(screen::BitmapFontGlyph(255), 152);
    EXPECT_EQ(screen::BitmapFontGlyph('z'), 'z');
    screen::DrawTextAt(screen::MediumFontRecord, "\xC3\xA9\xE2\x80\x99", 0, 200, 100);  // é, ’
    EXPECT_EQ(Back(202, 103), GlyphPixel(130));
    EXPECT_EQ(Back(210, 103), GlyphPixel(39));
}

TEST_F(TextDrawingTest, TheBitmapFontsBackgroundStripAndColours) {
    screen::GoldFontBitmap = GlyphSheet();
    screen::SilverFontBitmap = GlyphSheet();
    screen::RedFontBitmap = GlyphSheet();
    // The silver sheet's strip glyphs recoloured so they can be told from the text.
    for (int32_t g : {3, 4, 5}) screen::SilverFontBitmap.image.Set((g % 35) * 9 + 1 + 2, 1 + 3, Px(0x0000FF + g));
    screen::SmallFontRecord.windowsFont = 0;
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
    TextContrast = 1;
    screen::DrawTextAt(screen::SmallFontRecord, "abc", 4, 100, 100);
    // Each glyph is drawn over its strip glyph; the strip's pixel at (2, 3) is under the glyph's,
    // so the strip shows at its outline: look at the strip's own pixel in a cell without text.
    screen::DrawTextAt(screen::SmallFontRecord, "   ", 4, 100, 200);
    EXPECT_EQ(Back(102, 203), Px(0x0000FF + 3));
    EXPECT_EQ(Back(110, 203), Px(0x0000FF + 4));
    EXPECT_EQ(Back(118, 203), Px(0x0000FF + 5));
    screen::DrawTextAt(screen::SmallFontRecord, " ", 4, 300, 200);
    EXPECT_EQ(Back(302, 203), Px(0x0000FF + 3)) << "one character: the left end only";
    TextContrast = 0;
    screen::DrawTextAt(screen::SmallFontRecord, " ", 4, 400, 200);
    EXPECT_EQ(Back(402, 203), Px(Blue)) << "no strip at standard contrast";
}

TEST_F(TextDrawingTest, MeasuringAndCentring) {
    screen::MediumFontRecord.windowsFont = 0;
    // Twelve bytes of UTF-8, ten characters of the code page.
    EXPECT_EQ(screen::TextWidth(screen::MediumFontRecord, "\xC3\xA9\xC3\xA9" "abcdefgh").width, 80);
    EXPECT_EQ(screen::TextWidth(screen::MediumFontRecord, "").width, 0);
    EXPECT_EQ(screen::TextWidth(screen::MediumFontRecord, "").height, 8);

    // TrueType: the font's own measure with the record's spacing.
    const platform::Size got = screen::TextWidth(screen::SmallFontRecord, "Supply");
    const platform::Size want =
        platform::MeasureTextUtf8(*screen::SmallFontRecord.font, "Supply", screen::SmallFontRecord.characterExtra);
    EXPECT_EQ(got, want);
    EXPECT_EQ(screen::Utf8TextExtent(screen::SmallFontRecord, "Supply"), want);
    EXPECT_EQ(screen::SmallFontRecord.characterExtra, 1);
    EXPECT_GT(want.width, 6 * 4);

    // Centred on x, the strip (left - 1, y - 1), (width + 2) x 10 presented.
    ShowFilledScreen(Blue);
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), 0x00FF00);
    screen::GoldFontBitmap = GlyphSheet();
    screen::DrawCentredText(screen::MediumFontRecord, "AB", 200, 100, false);
    EXPECT_EQ(Back(192 + 2, 103), GlyphPixel('A'));
    const Rect strip{191, 99, 18, 10};
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Blue), platform::WindowImage().Bounds()), 640 * 480 - 180);
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Blue), strip), 0);
    screen::DrawCentredTextInStyle(screen::MediumFontRecord, "", 300, 100, 2, false);
    EXPECT_EQ(CountOf(platform::WindowImage(), Px(Blue), platform::WindowImage().Bounds()), 640 * 480 - 180 - 20)
        << "an empty text presents a 2 x 10 strip";
}

// A text cut to a width in the bitmap font (8 pixels a character): the longest start (or end) that
// fits with "...", never wider than the width: the spaces at the cut are not kept, and where not
// even "..." fits nothing is left.
TEST_F(TextDrawingTest, ATextCutToAWidthIsNeverWiderThanIt) {
    screen::MediumFontRecord.windowsFont = 0;
    const struct {
        const char* text;
        int32_t width;
        bool keepEnd;
        const char* fitted;
    } cases[] = {
        {"abcdef", 48, false, "abcdef"},
        {"abcdef", 40, false, "ab..."},
        {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", 40, false, "\xC3\xA9\xC3\xA9..."},  // characters, not bytes
        {"ab cdef", 48, false, "ab..."},            // not "ab ...": the space stands for nothing
        {"Operations/Eastern Front", 96, true, "...ern Front"},
        {"Operations/Eastern Front", 72, true, "...Front"},  // not "... Front"
        {"abcdef", 24, false, "..."},
        {"abcdef", 20, false, ""},
        {"abcdef", 20, true, ""},
    };
    for (const auto& c : cases) {
        const std::string fitted = screen::FitTextToWidth(screen::MediumFontRecord, c.text, c.width, c.keepEnd);
        EXPECT_EQ(fitted, c.fitted) << c.text << " in " << c.width;
        EXPECT_LE(screen::TextWidth(screen::MediumFontRecord, fitted.c_str()).width, c.width) << c.text;
    }
}

}  // namespace

namespace {

// The ink's rows and columns on the back buffer: the pixels that are no longer blue.
Rect InkOn(const platform::CSurface& s, Rect area) {
    int32_t left = INT32_MAX, top = INT32_MAX, right = -1, bottom = -1;
    for (int32_t y = area.y; y < area.y + area.height; ++y)
        for (int32_t x = area.x; x < area.x + area.width; ++x)
            if (s.At(x, y) != Px(Blue)) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    if (right < 0) return Rect{0, 0, 0, 0};
    return Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

// The recording toolkit checks the screens' texts in its own faces: they must ink at least as many
// rows as the window's, face for face, step down alike and read as large.
TEST_F(TextDrawingTest, TheRecordingToolkitsFacesInkNoFewerRowsThanTheWindows) {
    const struct {
        screen::FontRecord* record;
        int kind;
    } kinds[] = {{&screen::SmallFontRecord, FontSmall}, {&screen::MediumFontRecord, FontMedium},
                 {&screen::DocumentFontRecord, FontLarge}};
    for (const auto& k : kinds) {
        const screen::CFontRecordFaces real(*k.record);
        const gfx::CModelFaces model(k.kind);
        SCOPED_TRACE(k.kind);
        ASSERT_EQ(real.FaceCount(), model.FaceCount());
        for (int32_t face = 0; face < real.FaceCount(); ++face) {
            SCOPED_TRACE(face);
            EXPECT_EQ(real.FaceEm(face), model.FaceEm(face));
            EXPECT_LE(real.InkRows(face), model.InkRows(face));
            EXPECT_GT(real.InkRows(face), 0);
            EXPECT_GE(real.InkTop(face), gfx::CModelFaces::InkTop) << "the ink begins no higher";
            // The floor of the faces a player reads is the window's own.
            EXPECT_EQ(real.LetterRows(face), model.LetterRows(face)) << "capitals as tall";
        }
    }
}

// A text given a box is drawn with all its ink inside it, whatever its length: the face stepped
// down, wrapped, or cut.
TEST_F(TextDrawingTest, ATextInABoxInksOnlyInsideTheBox) {
    const struct {
        const char* text;
        Rect box;
    } cases[] = {
        {"Situation", {100, 100, 200, 9}},
        {"\xC3\x81vailable r\xC3\xA9placements \xC3\xA1re n\xC3\xB3t", {100, 100, 150, 9}},
        {"Westhold Field Force Password and more words than a line holds", {100, 100, 150, 40}},
        {"Playback recorded on the seventh day of the campaign, with every event", {100, 100, 120, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
        screen::DrawTextInBox(screen::MediumFontRecord, c.text, ScreenRect{c.box.x, c.box.y, c.box.width, c.box.height},
                              0, gfx::TextAlign::Centre);
        const Rect ink = InkOn(screen::BackBufferBitmap, Rect{0, 0, 400, 300});
        EXPECT_GT(ink.width, 0) << "drawn";
        EXPECT_GE(ink.x, c.box.x);
        EXPECT_GE(ink.y, c.box.y);
        EXPECT_LE(ink.x + ink.width, c.box.x + c.box.width);
        EXPECT_LE(ink.y + ink.height, c.box.y + c.box.height);
    }
}

// The buttons of one column share a face for their labels in the window's toolkit: where a label
// would step down in the narrow faces and the room allows, the set takes the double-wide ones and
// every label keeps the font's own face; without the room each label takes the face the longest
// needs, never below the smallest face, all ink inside its button.
TEST_F(TextDrawingTest, TheButtonsOfASetDrawTheirLabelsInOneFace) {
    gfx::CWindowToolkit toolkit;
    // No faces' pictures: the ink is the labels' alone.
    screen::WideTextButtonsBitmap = screen::Bitmap();
    screen::DoubleWideTextButtonsBitmap = screen::Bitmap();
    const std::vector<std::string> labels = {"Exit", "Start year: 1940", "Start month of the campaign: 10"};
    const int32_t ownEm = screen::MediumFontRecord.font->EmHeight();
    for (const int32_t room : {600, 200}) {
        SCOPED_TRACE(room);
        const int32_t width = toolkit.TextButtonSetWidth(labels, room);
        EXPECT_EQ(width, room >= 264 ? 264 : 136);
        outs.clear();
        for (size_t i = 0; i < labels.size(); ++i) {
            platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), Blue);
            toolkit.DrawTextButtonOfSet(20, 40, width, labels[i].c_str(), 0, labels);
            const Rect ink = InkOn(screen::BackBufferBitmap, Rect{0, 0, 400, 100});
            EXPECT_GE(ink.x, 20) << labels[i];
            EXPECT_LE(ink.x + ink.width, 20 + width) << labels[i];
        }
        ASSERT_FALSE(outs.empty());
        for (const screen::TextOutRecord& r : outs) {
            ASSERT_NE(r.font, nullptr);
            EXPECT_EQ(r.font->EmHeight(), outs[0].font->EmHeight()) << Utf8OfUtf16(r.text) << ": one face";
            EXPECT_GE(r.font->EmHeight(), 6) << "never below the smallest face";
        }
        if (room >= 264) EXPECT_EQ(outs[0].font->EmHeight(), ownEm) << "the wide faces keep the font's own";
        else EXPECT_LT(outs[0].font->EmHeight(), ownEm) << "the narrow faces step the column down";
    }
}
