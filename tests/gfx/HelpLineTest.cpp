// The help line: where each row stands on the main screen and in a panel, the cut of a long text
// (bytes, on a character boundary), the cleared strip, and the windows too small for a strip.
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "gfx/DrawingSurface.h"
#include "gfx/HelpLine.h"
#include "gfx/ScreenLayout.h"
#include "services/Widgets.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

class HelpLineTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        screen::TextureBitmap = screen::Bitmap(800, 600, Px(Texture));
        ValidScreen(Blue);
    }
    // Lays the screen out for a client of that width (and 480 high).
    static void ClientOf(int32_t width) {
        screen::ClientWidth = width;
        screen::ClientHeight = 480;
        screen::ComputeScreenLayout();
    }
    // What a row showed of text, by the TrueType path's record.
    std::string Shows(const std::string& text, screen::FontRecord& record = screen::MediumFontRecord) {
        placed.clear();
        screen::ShowHelpLine(text.c_str(), record, 0, HelpLineUpper);
        return placed.empty() ? std::string("<nothing>") : placed.back().text;
    }
    static constexpr platform::ColorRef Texture = 0x00A000;
    static constexpr platform::ColorRef Blue = 0xA00000;
};

TEST_F(HelpLineTest, LongTextsAreCutToTheStrip) {
    // A 632 pixel screen: the help box 616 wide, a strip of 600, 75 characters.
    ClientOf(632);
    EXPECT_EQ(screen::HelpBoxWidth, 616);
    const std::string eighty(80, 'a');
    EXPECT_EQ(Shows(eighty), std::string(71, 'a') + "...");
    EXPECT_EQ(Shows(std::string(75, 'b')), std::string(75, 'b')) << "75 fit";
    EXPECT_EQ(Shows(std::string(76, 'c')), std::string(71, 'c') + "...");
    // The cut counts bytes and falls before a character it would split.
    const std::string accents = std::string(70, 'd') + "\xC3\xA9\xC3\xA9\xC3\xA9";  // 76 bytes
    EXPECT_EQ(Shows(accents), std::string(70, 'd') + "...") << "the first e would take bytes 71 and 72";
    const std::string oneAccent = std::string(69, 'd') + "\xC3\xA9" + std::string(10, 'd');
    EXPECT_EQ(Shows(oneAccent), std::string(69, 'd') + "?...") << "71 bytes whole";
}

TEST_F(HelpLineTest, InAPanelTheRowsAreItsHelpBox) {
    screen::ScreenPanelActive = 1;
    screen::SetPanelTextArea(100, 50, 300, 200);
    // A panel 300 wide: a strip of 276 from 112, 34 characters; the rows at 50 + 200 - 36 + 7 and
    // + 19.
    EXPECT_EQ(Shows(std::string(40, 'p')), std::string(30, 'p') + "...");
    const int32_t width = screen::TextWidth(screen::MediumFontRecord, (std::string(30, 'p') + "...").c_str()).width;
    EXPECT_EQ(placed.back().x, 100 + (300 - width) / 2);
    EXPECT_EQ(placed.back().y, 50 + 200 - 36 + 7);
    placed.clear();
    screen::ShowHelpLine("lower", screen::SmallFontRecord, 1, HelpLineLower);
    ASSERT_EQ(placed.size(), 1u);
    EXPECT_EQ(placed[0].y, 50 + 200 - 36 + 19);
    // The upper row's strip, presented, is as high as the font; below it the lower row's is not.
    EXPECT_NE(Back(112, 50 + 200 - 36 + 27), Px(Blue));
    EXPECT_EQ(Shown(112, 50 + 200 - 36 + 27), Px(Blue)) << "not presented";
    screen::ScreenPanelActive = 0;
}

// The rows stand 12 pixels apart, and the Windows fonts are taller than that (13 and 11 pixels
// with their shadow, drawn from two pixels above the row): a row's strip and text stay above the
// lower row's strip (which starts one pixel above its row), so that writing either row leaves
// every pixel of the other as it was, on the main screen and in a panel, whatever the fonts.
TEST_F(HelpLineTest, WritingOneRowLeavesTheOtherWhole) {
    struct Case {
        bool panel;
        screen::FontRecord* upper;
        const char* name;
    };
    const Case cases[] = {{false, &screen::MediumFontRecord, "an entry box's prompt"},
                          {false, &screen::SmallFontRecord, "hover help"},
                          {true, &screen::MediumFontRecord, "a panel's prompt"},
                          {true, &screen::SmallFontRecord, "a playback event"}};
    ClientOf(800);
    for (const Case& c : cases) {
        ValidScreen(Blue);
        screen::ScreenPanelActive = c.panel ? 1 : 0;
        screen::SetPanelTextArea(100, 50, 500, 300);
        const int32_t left = c.panel ? 112 : screen::HelpBoxLeft + 8;
        const int32_t width = c.panel ? 476 : screen::HelpBoxWidth - 16;
        const int32_t upperY = c.panel ? 50 + 300 - 36 + HelpLineUpper : screen::HelpBoxTop + HelpLineUpper;
        const int32_t lowerY = upperY + HelpLineLower - HelpLineUpper;
        const auto rows = [&](int32_t from, int32_t to) {
            std::vector<Pixel> pixels;
            for (int32_t y = from; y < to; ++y)
                for (int32_t x = left; x < left + width; ++x) pixels.push_back(Back(x, y));
            return pixels;
        };
        // Capitals and tall letters below, descenders and brackets above: the inks that reach
        // toward the other row.
        screen::ShowHelpLine("Click here to exit playback (ELDB).", screen::SmallFontRecord, 0, HelpLineLower);
        const std::vector<Pixel> lower = rows(lowerY - 1, lowerY + 14);
        const std::vector<Pixel> blank = rows(upperY - 3, lowerY - 1);
        screen::ShowHelpLine("Please enter your opponent's password (16 characters max).", *c.upper, 0,
                             HelpLineUpper);
        EXPECT_EQ(rows(lowerY - 1, lowerY + 14), lower) << c.name << ": the lower row was touched";
        const std::vector<Pixel> upper = rows(upperY - 3, lowerY - 1);
        EXPECT_NE(upper, blank) << c.name << ": nothing written";
        screen::ShowHelpLine("This is the exit button.", screen::SmallFontRecord, 0, HelpLineLower);
        EXPECT_EQ(rows(upperY - 3, lowerY - 1), upper) << c.name << ": the upper row was touched";
        screen::ShowHelpLine("", screen::SmallFontRecord, 0, HelpLineLower);
        EXPECT_EQ(rows(upperY - 3, lowerY - 1), upper) << c.name << ": clearing the lower row touched the upper";
    }
    screen::ScreenPanelActive = 0;
}

TEST_F(HelpLineTest, TheEmptyTextClearsTheRowAndPresentsIt) {
    screen::MediumFontRecord.windowsFont = 0;  // the bitmap font: strips 10 high
    const int32_t y = screen::HelpBoxTop + 7;
    screen::ShowHelpLine("", screen::MediumFontRecord, 0, HelpLineUpper);
    const Rect strip{screen::HelpBoxLeft + 8, y - 1, screen::HelpBoxWidth - 16, 10};
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Texture), strip), strip.width * 10);
    EXPECT_EQ(Shown(strip.x, strip.y), Px(Texture));
    EXPECT_EQ(Shown(strip.x + strip.width - 1, strip.y + 9), Px(Texture));
    EXPECT_EQ(Back(strip.x - 1, y), Px(Blue)) << "the help box's own edge stays";
    EXPECT_EQ(Back(strip.x, strip.y + 10), Px(Blue));
}

TEST_F(HelpLineTest, TheBitmapFontWritesGoldGlyphsWhateverTheRecord) {
    screen::SmallFontRecord.windowsFont = 0;
    screen::GoldFontBitmap = screen::BitmapPair{screen::Bitmap(320, 200, Px(0x00D0F0)),
                                                screen::Bitmap(320, 200, platform::BlackPixel)};
    screen::SilverFontBitmap = screen::BitmapPair{screen::Bitmap(320, 200, Px(0xC0C0C0)),
                                                  screen::Bitmap(320, 200, platform::BlackPixel)};
    screen::ShowHelpLine("AB", screen::SmallFontRecord, 0, HelpLineLower);
    // 16 pixels wide, centred in the help box.
    const int32_t x = screen::HelpBoxLeft + (screen::HelpBoxWidth - 16) / 2;
    const int32_t y = screen::HelpBoxTop + 19;
    const Rect text{x, y, 16, 8};
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(0x00D0F0), text), 128);
    EXPECT_EQ(Back(x - 1, y), Px(Texture)) << "no outline: the glyphs alone";
}

TEST_F(HelpLineTest, TexturesOffClearTheStripSolid) {
    TextContrast = 2;
    screen::MediumFontRecord.windowsFont = 0;
    screen::ShowHelpLine("", screen::MediumFontRecord, 0, HelpLineUpper);
    const int32_t left = screen::HelpBoxLeft + 8, y = screen::HelpBoxTop + 6;
    // The solid fill leaves out its last column and row.
    EXPECT_EQ(Back(left, y), Px(screen::SolidBackgroundColour));
    EXPECT_EQ(Back(left + screen::HelpBoxWidth - 18, y + 8), Px(screen::SolidBackgroundColour));
    EXPECT_EQ(Back(left - 1, y), Px(Blue));
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Texture), screen::BackBufferBitmap.Bounds()), 0);
}

TEST_F(HelpLineTest, TinyWindowsCutWithoutDotsOrDrawNothing) {
    struct Row {
        int32_t client;    // width; the help box is client - 16, the strip client - 32
        const char* text;
        const char* shown;
    } rows[] = {
        {72, "abcdefghij", "a..."},  // strip 40: 5 characters, one and the dots
        {64, "abcdefghij", "..."},   // 32: 4, the dots alone
        {63, "abcdefghij", "abc"},   // 31: 3 characters, cut plainly
        {40, "abcdefghij", "a"},     // 8: one
        {39, "abcdefghij", ""},      // 7: none
        {32, "abcdefghij", "<nothing>"},  // no strip: nothing is drawn
        {0, "abcdefghij", "<nothing>"},
    };
    for (const Row& r : rows) {
        ClientOf(r.client);
        ValidScreen(Blue);
        EXPECT_EQ(Shows(r.text), r.shown) << r.client;
    }
    // With no strip not a pixel changes.
    ClientOf(20);
    ValidScreen(Blue);
    screen::ShowHelpLine("abc", screen::MediumFontRecord, 0, HelpLineUpper);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600);
}

}  // namespace

