// The framed panel, the panel screen and the wait banner, worked out by hand: where the boxes of a
// panel stand, how the panel screen sizes and centres itself, what is presented when.
#include <algorithm>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TextDrawing.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

class FramedPanelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        screen::FrameSheet = CodedPair(99, 111);
        screen::TextureBitmap = screen::Bitmap(800, 600, Px(Texture));
        ValidScreen(Blue);
    }
    static Pixel Sheet(int32_t x, int32_t y) { return Px(CellColour(x, y)); }
    static constexpr platform::ColorRef Texture = 0x00A000;
    static constexpr platform::ColorRef Blue = 0xA00000;
};

TEST_F(FramedPanelTest, APanelWithoutReserveOrStrip) {
    screen::DrawFramedPanel("", 236, 173, 160, 88, 0, 0, 1);
    // The outer box of cell A: its top edge in two pieces of 88 and 64 from (5, 0).
    EXPECT_EQ(Back(240 + 87, 173), Sheet(92, 0));
    EXPECT_EQ(Back(240 + 88, 173), Sheet(5, 0));
    EXPECT_EQ(Back(240 + 150, 173), Sheet(67, 0));
    EXPECT_EQ(Back(236, 173), Sheet(0, 0));
    // The content box of cell B at (242, 189), 148 x 68: corners and edges from the lower cell.
    EXPECT_EQ(Back(242, 189), Sheet(0, 55));
    EXPECT_EQ(Back(242 + 147, 189), Sheet(98, 55));
    EXPECT_EQ(Back(242, 189 + 67), Sheet(0, 110));
    EXPECT_EQ(Back(250, 189), Sheet(9, 55));
    EXPECT_EQ(Back(242, 195), Sheet(0, 61));
    EXPECT_EQ(Back(247, 194), Px(Texture)) << "inside the content box";
    EXPECT_EQ(Back(241, 180), Px(Texture)) << "between the two boxes";
    // Nothing was presented.
    EXPECT_EQ(Shown(236, 173), Px(Blue));
}

TEST_F(FramedPanelTest, AHelpBoxWithItsReserveAndAButtonStrip) {
    // Reserve 10: help box at (x + 6, y + h - 36), (w - 12) x 32; content from y + 16 to
    // y + h - 44 - 10.
    screen::DrawFramedPanel("", 100, 100, 200, 150, 10, 0, 1);
    EXPECT_EQ(Back(106, 100 + 150 - 36), Sheet(0, 55)) << "help box's top-left corner";
    EXPECT_EQ(Back(106 + 187, 100 + 150 - 36 + 31), Sheet(98, 110)) << "its bottom-right";
    EXPECT_EQ(Back(106, 116), Sheet(0, 55)) << "content box's top-left corner";
    const int32_t contentBottom = 116 + 150 - 32 - 10 - 28 - 1;  // y + h - 44 - reserve - 1
    EXPECT_EQ(contentBottom, 100 + 150 - 44 - 10 - 1);
    EXPECT_EQ(Back(106, contentBottom), Sheet(0, 110));
    EXPECT_EQ(Back(150, contentBottom + 1), Px(Texture)) << "the reserve between the boxes";

    // A button strip: the content box ends 40 pixels higher; a reserve overrides the strip.
    ValidScreen(Blue);
    screen::DrawFramedPanel("", 100, 100, 200, 150, 0, 1, 1);
    EXPECT_EQ(Back(106, 116 + 150 - 40 - 20 - 1), Sheet(0, 110));
    EXPECT_EQ(Back(150, 100 + 150 - 30), Px(Texture)) << "the strip is the outer box's texture";
}

TEST_F(FramedPanelTest, TheTitleIsCentredInSilverAndPresentedWithTheBoxes) {
    screen::DrawFramedPanel("NEWS", 100, 100, 201, 150, 0, 0, 0);
    const int32_t width = screen::TextWidth(screen::MediumFontRecord, "NEWS").width;
    ASSERT_EQ(Placed("NEWS").size(), 1u);
    // Its ink (the text 2 right of where it is drawn, the shadow 1 more) centred on the bar 8 in
    // from each side: 108 + (185 - (width + 3)) / 2.
    EXPECT_EQ(Placed("NEWS")[0].x, 108 + (185 - (width + 3)) / 2);
    EXPECT_EQ(Placed("NEWS")[0].y, 106);
    EXPECT_EQ(Shown(100, 100), Sheet(0, 0)) << "presented as drawn";
    EXPECT_EQ(Shown(150, 150), Px(Texture));
}

// A title wider than its panel (a message box is 160 wide whatever it holds) is fitted to the bar
// over the inner frame, its face stepped down, down to the smallest a player reads, and only then
// cut with "...": not a pixel of it lands outside the panel.
TEST_F(FramedPanelTest, ATitleWiderThanItsPanelStaysInsideIt) {
    const struct {
        const char* title;
        bool whole;
    } cases[] = {{"Westhold Field Force Password", false},
                 {"Westhold Field Force", true},
                 {"W\xC3\xA9sth\xC3\xB3ld F\xC3\xAD\xC3\xA9ld Password", true},
                 {"Password", true},
                 {"Westhold Field Force Password for the turn file", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        ValidScreen(Blue);
        placed.clear();
        screen::DrawFramedPanel(c.title, 240, 100, 160, 80, 0, 0, 1);
        for (int32_t py = 80; py < 200; ++py)
            for (int32_t px = 200; px < 440; ++px) {
                if (px < 240 || px >= 400 || py < 100 || py >= 180) {
                    ASSERT_EQ(Back(px, py), Px(Blue)) << px << "," << py;
                }
            }
        ASSERT_EQ(placed.size(), 1u);
        EXPECT_GE(placed[0].x, 240 + 8 - 2);
        if (c.whole) {
            // The drawn text is in the font's own encoding: an accented title is whole when uncut.
            const std::string title = c.title;
            if (std::all_of(title.begin(), title.end(), [](char ch) { return (ch & 0x80) == 0; })) {
                EXPECT_EQ(placed[0].text, title);
            } else {
                EXPECT_NE(placed[0].text.substr(placed[0].text.size() - 3), "...");
            }
        } else {
            EXPECT_EQ(placed[0].text.substr(placed[0].text.size() - 3), "...");
        }
    }
}

TEST_F(FramedPanelTest, TexturesOffFillSolidFromTheBlackFrame) {
    UseBuiltArt();
    TextContrast = 2;
    screen::ReloadFrameBitmap();
    screen::TextureBitmap = screen::Bitmap();  // nothing to read
    screen::DrawFramedPanel("", 100, 100, 160, 88, 0, 0, 1);
    EXPECT_EQ(Back(120, 110), Px(screen::SolidBackgroundColour));
    EXPECT_EQ(Back(120, 130), Px(screen::SolidBackgroundColour));
    // (2, 2) of cell A is its third ring: dark grey on the black frame, bronze on the neutral one.
    EXPECT_EQ(Back(102, 102), Px(0x444444));
    TextContrast = 0;
    screen::ReloadFrameBitmap();
    screen::DrawFramedPanel("", 100, 100, 160, 88, 0, 0, 1);
    EXPECT_EQ(Back(102, 102), Px(platform::Rgb(0x85, 0x7A, 0x5C)));
}

TEST_F(FramedPanelTest, APanelScreenSizesAndCentresItself) {
    struct Row {
        const char* title;
        int32_t width, height, maxWidth, maxHeight;
        int32_t expectWidth, expectHeight;
    } rows[] = {
        {"ABCDEFGHIJKLMNOPQRSTUVWXYZ1234", 100, 200, 632, 434, 256, 200},  // 30 x 8 + 16
        {"T", 300, 20, 632, 434, 300, 40},
        {"T", 700, 500, 632, 434, 632, 434},
        {"T", 400, 300, 350, 250, 350, 250},
        // A title of 80 bytes would want 656: the panel stays within the 632 it can put back.
        {"COMBAT AT THE CROSSROADS OF LOWFEN BY THE 3RD GUARDS ARMOURED DIVISION AND OTHER", 300, 200, 632, 434,
         632, 200},
    };
    for (const Row& r : rows) {
        int32_t w = r.width, h = r.height, x = -1, y = -1;
        screen::OpenFramedPanel(r.title, w, h, x, y, 0, 0, false, 0, r.maxWidth, r.maxHeight);
        EXPECT_EQ(w, r.expectWidth) << r.title << " " << r.width;
        EXPECT_EQ(h, r.expectHeight) << r.title << " " << r.height;
        EXPECT_EQ(x, (640 - w) / 2);
        EXPECT_EQ(y, (480 - h) / 2);
        const ScreenRect area = screen::GetPanelTextArea();
        EXPECT_EQ(area.x, x);
        EXPECT_EQ(area.width, w);
        EXPECT_EQ(area.height, h);
    }
    EXPECT_EQ(screen::CurrentCursor, screen::ArrowCursor);
}

// A title longer than the widest panel: the panel is as wide as the screen it saves and puts back,
// so nothing of it stays when it closes, and its title is cut to it with "...".
TEST_F(FramedPanelTest, ALongTitleIsCutToTheWidestPanel) {
    screen::CreateSavedScreenBitmaps();
    const std::string title(90, 'W');
    int32_t w = 400, h = 200, x = 0, y = 0;
    screen::OpenFramedPanel(title.c_str(), w, h, x, y, 0, 0, false, 1, 632, 434);
    EXPECT_EQ(w, 632);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(Back(3, y + 100), Px(Blue)) << "nothing left of the panel";
    EXPECT_EQ(Back(636, y + 100), Px(Blue)) << "nothing right of it";
    std::vector<TextPlaced> titles;
    for (const TextPlaced& t : placed)
        if (!t.text.empty()) titles.push_back(t);  // the help lines cleared are empty
    ASSERT_EQ(titles.size(), 1u);
    const std::string shown = titles[0].text;
    ASSERT_GT(shown.size(), 3u);
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    const int32_t width = screen::TextWidth(screen::MediumFontRecord, shown.c_str()).width;
    EXPECT_LE(width, 632 - 16);
    EXPECT_GT(width, 632 - 16 - 2 * screen::TextWidth(screen::MediumFontRecord, "W").width) << "cut no more than needed";
    EXPECT_EQ(titles[0].x, 4 + 8 + (616 - (width + 3)) / 2);
    screen::ScreenActive = 1;
    screen::RestoreSavedScreen();
    for (int32_t py = y; py < y + h; ++py)
        for (int32_t px = 0; px < 640; ++px) ASSERT_EQ(Back(px, py), Px(Blue)) << px << "," << py;
}

TEST_F(FramedPanelTest, ASavedPanelKeepsTheScreenUnderItAndPresentsNothing) {
    screen::CreateSavedScreenBitmaps();
    int32_t w = 200, h = 100, x = 0, y = 0;
    screen::OpenFramedPanel("SAVE", w, h, x, y, 0, 0, true, 1, 632, 434);
    EXPECT_EQ(screen::SavedScreenX, x);
    EXPECT_EQ(screen::SavedScreenY, y);
    EXPECT_EQ(screen::SavedScreenBitmap.At(0, 0), Px(Blue));
    EXPECT_EQ(Shown(x, y), Px(Blue)) << "the caller presents";
    EXPECT_EQ(Back(x, y), Sheet(0, 0));
    // The cursor at the centre, 25 above the bottom without a reserve.
    EXPECT_EQ(screen::CursorPoint.x, x + 100);
    EXPECT_EQ(screen::CursorPoint.y, y + 75);
    int32_t w2 = 200, h2 = 100;
    screen::OpenFramedPanel("SAVE", w2, h2, x, y, 20, 0, true, 1, 632, 434);
    EXPECT_EQ(screen::CursorPoint.y, y + 100 - 8 - 32 - 10) << "above the help box, half the reserve up";
}

TEST_F(FramedPanelTest, OpeningAPanelClearsTheHelpLinesOfTheMainScreen) {
    screen::ScreenPanelActive = 0;
    int32_t w = 200, h = 100, x = 0, y = 0;
    screen::OpenFramedPanel("P", w, h, x, y, 0, 0, false, 1, 632, 434);
    // Both rows of the main help box cleared to the texture and presented.
    EXPECT_EQ(Back(screen::HelpBoxLeft + 20, screen::HelpBoxTop + 7), Px(Texture));
    EXPECT_EQ(Shown(screen::HelpBoxLeft + 20, screen::HelpBoxTop + 19), Px(Texture));
    // With a panel already open they stay.
    ValidScreen(Blue);
    screen::ScreenPanelActive = 1;
    screen::OpenFramedPanel("P", w, h, x, y, 0, 0, false, 1, 632, 434);
    EXPECT_EQ(Back(screen::HelpBoxLeft + 20, screen::HelpBoxTop + 7), Px(Blue));
    screen::ScreenPanelActive = 0;
}

TEST_F(FramedPanelTest, TheWaitBanner) {
    // In a 632 x 434 client the English banner is 256 x 24 at (188, 205).
    screen::ClientWidth = 632;
    screen::ClientHeight = 434;
    screen::DrawWaitBanner(1);
    EXPECT_EQ(Back(188, 205), Sheet(0, 0));
    // The bottom corners of cell A are 5 rows from row 51: their last row is the sheet's 55.
    EXPECT_EQ(Back(188 + 255, 205 + 23), Sheet(98, 55)) << "outer box's bottom-right corner";
    EXPECT_EQ(Back(192, 209), Sheet(0, 55)) << "inner box of cell B";
    EXPECT_EQ(Back(187, 205), Px(Blue));
    EXPECT_EQ(Shown(188, 205), Sheet(0, 0)) << "presented";
    const char* text = "This may take a few seconds...";
    const int32_t width = screen::TextWidth(screen::MediumFontRecord, text).width;
    ASSERT_EQ(Placed(text).size(), 1u);
    // Centred by its ink (the text and its shadow, 3 pixels more) in the inner box, 248 wide.
    EXPECT_EQ(Placed(text)[0].x, 316 - 248 / 2 + (248 - (width + 3)) / 2);
    EXPECT_EQ(Placed(text)[0].y, 213);
    // Unframed: the text alone over what is there.
    ValidScreen(Blue);
    screen::DrawWaitBanner(0);
    EXPECT_EQ(Back(188, 205), Px(Blue));
    EXPECT_EQ(Placed(text).size(), 2u);
}

// A 632 x 434 client with its map area from mapLeft, mapWidth wide, and the banner's text, for
// one case; all put back as they were afterwards.
class CBannerCase {
public:
    CBannerCase(int32_t mapLeft, int32_t mapWidth, const char* text)
        : keptLeft_(screen::MapAreaLeft),
          keptWidth_(screen::MapAreaWidth),
          text_({{static_cast<int>(TextId::ThisMayTakeAFewSeconds), text}}) {
        screen::ClientWidth = 632;
        screen::ClientHeight = 434;
        screen::MapAreaLeft = mapLeft;
        screen::MapAreaWidth = mapWidth;
    }
    ~CBannerCase() {
        screen::MapAreaLeft = keptLeft_;
        screen::MapAreaWidth = keptWidth_;
    }
    CBannerCase(const CBannerCase&) = delete;
    CBannerCase& operator=(const CBannerCase&) = delete;

private:
    int32_t keptLeft_, keptWidth_;
    TranslatedTexts text_;
};

// The banner counts the characters of a translated text, not its bytes, and its text stays inside
// the inner box (a map area as wide as the client holds it to nothing narrower).
TEST_F(FramedPanelTest, TheWaitBannerCountsCharacters) {
    const struct {
        const char* text;
        int32_t characters;
    } cases[] = {
        // 36 characters, 65 bytes.
        {"\xD0\xAD\xD1\x82\xD0\xBE \xD0\xBC\xD0\xBE\xD0\xB6\xD0\xB5\xD1\x82 \xD0\xB7\xD0\xB0\xD0\xBD\xD1\x8F\xD1\x82\xD1\x8C "
         "\xD0\xBD\xD0\xB5\xD1\x81\xD0\xBA\xD0\xBE\xD0\xBB\xD1\x8C\xD0\xBA\xD0\xBE \xD1\x81\xD0\xB5\xD0\xBA\xD1\x83\xD0\xBD\xD0\xB4...",
         36},
        // 44 characters, 48 bytes.
        {"Cela peut prendre quelques s\xC3\xA9" "condes \xC3\xA0 \xC3\xA9t\xC3\xA9...", 44},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        ASSERT_EQ(static_cast<int32_t>(Utf8Length(c.text)), c.characters);
        const CBannerCase banner(0, 632, c.text);
        ValidScreen(Blue);
        placed.clear();
        screen::DrawWaitBanner(1);
        const int32_t width = c.characters * 8 + 16;
        const int32_t x = 316 - width / 2, y = 205;
        EXPECT_EQ(Back(x, y), Sheet(0, 0)) << "the outer box's top-left corner";
        EXPECT_EQ(Back(x - 1, y), Px(Blue));
        EXPECT_EQ(Back(x + width, y), Px(Blue)) << "no wider than its characters";
        EXPECT_EQ(Shown(x + width - 1, y + 23), Back(x + width - 1, y + 23)) << "presented";
        // The text centred by its ink, which starts inside the inner box.
        ASSERT_FALSE(placed.empty());
        EXPECT_GE(placed.back().x, x + 4);
    }
}

// A translation a third longer than English, in characters of two bytes: the banner counts its
// characters and stays within the map area of a 632 x 434 client (22 to 450), which the redraw
// after the wait repaints; the text is fitted to the banner's inside, so neither it nor the banner
// reaches the control panel beside the map.
TEST_F(FramedPanelTest, ATranslatedWaitBannerStaysOverTheMap) {
    const CBannerCase banner(22, 428, "«Thîš máý táké á féw šéçóñdš...~~~~~~~~~»");
    screen::DrawWaitBanner(1);
    // 2 x (450 - 316) = 268 wide at 316 - 134 = 182.
    EXPECT_EQ(Back(182, 205), Sheet(0, 0)) << "the banner's top-left corner";
    EXPECT_EQ(Back(181, 205), Px(Blue));
    ASSERT_EQ(placed.size(), 1u);
    // Whole in a smaller face; its ink from inside the inner box, and nothing of the banner or its
    // text right of the map area.
    const std::string shown = placed[0].text;
    EXPECT_NE(shown.substr(shown.size() - 3), "...") << "a one-line banner holds the text whole in a smaller face";
    EXPECT_GE(placed[0].x, 182 + 4);
    for (int32_t y = 205; y < 205 + 24; ++y)
        for (int32_t x = 450; x < 632; ++x) ASSERT_EQ(Back(x, y), Px(Blue)) << x << "," << y;
}

}  // namespace
