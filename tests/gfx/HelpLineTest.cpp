// The help line: where each row stands on the main screen and in a panel, a text fitted to its
// row (the face stepped down, then cut with "..."), in English and under the pseudo language, the
// cleared strip, and the windows too small for a strip.
#include <string>
#include <utility>
#include <vector>

#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "gfx/DrawingSurface.h"
#include "gfx/HelpLine.h"
#include "gfx/ScreenLayout.h"
#include "services/Widgets.h"
#include "tests/gfx/WidgetTestSupport.h"
#include "tools/language/Pseudo.h"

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

// A row of the help line: where its strip lies, and the record and row a text is written in.
struct Row {
    const char* what;
    int32_t client;     // the window's width on the main screen, 0 in the panel
    int32_t panelWidth;  // the panel's, at (100, 50), 300 high
    screen::FontRecord* record;
    int32_t offset;
};

// The playback viewer's status line: its panel in the smallest window is 399 wide (19 columns
// of 21); the deployment editor's hint on the lower row of the smallest main screen; an entry
// box's prompt on its upper row.
const Row ViewerStatus{"the playback viewer's status line", 0, 399, &screen::SmallFontRecord, HelpLineUpper};
const Row DeploymentHint{"the deployment editor's hint", 632, 0, &screen::SmallFontRecord, HelpLineLower};
const Row EntryPrompt{"an entry box's prompt", 632, 0, &screen::MediumFontRecord, HelpLineUpper};

std::string ViewerStatusText() {
    return std::string("3") + Text(TextId::EventsReadyForPlayback) + " " + Text(TextId::PlaybackRecordUsage) + "1%";
}
std::string DeploymentHintText() {
    return std::string(Text(TextId::LeftClickToChangeDeploymentMode)) + Text(TextId::RightClickToChangeLocationOwnership);
}
// Accented: more bytes than characters.
const std::string AccentedPrompt =
    "Entrez le mot de passe de l'adversaire d\xC3\xA9" "fini \xC3\xA0 la cr\xC3\xA9" "ation (16 caract\xC3\xA8" "res).";

class HelpLineRowTest : public HelpLineTest {
protected:
    // The row laid out: the strip's left, width, top and height.
    void LayOut(const Row& row) {
        ValidScreen(Blue);
        if (row.client) {
            ClientOf(row.client);
            screen::ScreenPanelActive = 0;
            stripLeft = screen::HelpBoxLeft + 8;
            stripWidth = screen::HelpBoxWidth - 16;
            stripTop = screen::HelpBoxTop + row.offset - 1;
        } else {
            ClientOf(800);
            screen::ScreenPanelActive = 1;
            screen::SetPanelTextArea(100, 50, row.panelWidth, 300);
            stripLeft = 112;
            stripWidth = row.panelWidth - 24;
            stripTop = 50 + 300 - 36 + row.offset - 1;
        }
    }
    void TearDown() override {
        screen::ScreenPanelActive = 0;
        HelpLineTest::TearDown();
    }
    // What the row shows of the text.
    std::string Write(const Row& row, const std::string& text) {
        LayOut(row);
        placed.clear();
        screen::ShowHelpLine(text.c_str(), *row.record, 0, row.offset);
        return placed.empty() ? std::string("<nothing>") : placed.back().text;
    }
    // What the rows showed of the last text written, row after row (an upper row's text may run on
    // into the free lower row).
    std::string Rows() const {
        std::string out;
        for (const TextPlaced& p : placed) out += (out.empty() ? "" : " ") + p.text;
        return out;
    }
    // The columns the text inked on the strip's rows, {first, last}; {-1, -1} for none.
    std::pair<int32_t, int32_t> InkColumns() const {
        int32_t first = -1, last = -1;
        for (int32_t x = stripLeft; x < stripLeft + stripWidth; ++x)
            for (int32_t y = stripTop; y < stripTop + 10; ++y)
                if (Back(x, y) != Px(Texture)) {
                    if (first < 0) first = x;
                    last = x;
                    break;
                }
        return {first, last};
    }
    // The text shown keeps the strip's outer columns clear: it stands inside its strip whole.
    void ExpectInkInsideTheStrip(const std::string& what) const {
        const auto [first, last] = InkColumns();
        EXPECT_GT(first, stripLeft) << what;
        EXPECT_LT(last, stripLeft + stripWidth - 1) << what;
    }
    // The text as the hook reports it: '?' for every character past ASCII.
    static std::string AsPlaced(const std::string& text) {
        std::string out;
        for (size_t i = 0; i < text.size(); ++i)
            if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
                out += static_cast<unsigned char>(text[i]) < 0x80 ? text[i] : '?';
        return out;
    }
    int32_t stripLeft = 0, stripWidth = 0, stripTop = 0;
};

// Texts the old count of 8 pixels a byte cut although the row's face holds them whole.
TEST_F(HelpLineRowTest, EnglishTextsTheRowHoldsAreShownWhole) {
    const struct {
        Row row;
        std::string text;
    } cases[] = {{ViewerStatus, ViewerStatusText()},
                 {DeploymentHint, DeploymentHintText()},
                 {EntryPrompt, AccentedPrompt}};
    for (const auto& c : cases) {
        LayOut(c.row);
        ASSERT_GT(c.text.size(), static_cast<size_t>(stripWidth / 8)) << c.row.what << ": longer than the old count";
        EXPECT_EQ(Write(c.row, c.text), AsPlaced(c.text)) << c.row.what;
        ExpectInkInsideTheStrip(c.row.what);
    }
}

// A text a little too wide for the row's own face is written whole in a smaller one, not cut.
TEST_F(HelpLineRowTest, TheFaceStepsDownBeforeTheTextIsCut) {
    const std::string text = DeploymentHintText();
    const screen::CFontRecordFaces faces(screen::SmallFontRecord);
    ASSERT_GT(faces.FaceCount(), 1);
    // A panel whose strip is one pixel too narrow for the text's ink in the row's own face.
    const Row narrow{"a narrow panel", 0, faces.InkWidth(text, 0) - 1 + 24, &screen::SmallFontRecord, HelpLineLower};
    ASSERT_LE(faces.InkWidth(text, 1), narrow.panelWidth - 24);
    EXPECT_EQ(Write(narrow, text), text);
    const auto [first, last] = InkColumns();
    EXPECT_LT(last - first + 1, screen::TextWidth(screen::SmallFontRecord, text.c_str()).width)
        << "narrower than the row's own face draws it";
    ExpectInkInsideTheStrip(narrow.what);
}

// Under the pseudo language (a third longer, accented) and with a text no face holds, the row
// shows what fits: the whole text or its start and "...", inside the strip, the rest of the
// screen untouched.
TEST_F(HelpLineRowTest, UnderThePseudoLanguageARowStaysWithinItsStrip) {
    const std::string longHint = DeploymentHintText() + " " + DeploymentHintText() + " " + DeploymentHintText();
    const struct {
        Row row;
        std::string text;
    } cases[] = {{ViewerStatus, pseudo::PseudoText(ViewerStatusText())},
                 {DeploymentHint, pseudo::PseudoText(DeploymentHintText())},
                 {EntryPrompt, pseudo::PseudoText(AccentedPrompt)},
                 {DeploymentHint, pseudo::PseudoText(longHint)},
                 {ViewerStatus, pseudo::PseudoText(longHint)}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        screen::ForgetHelpRows();
        Write(c.row, c.text);
        const std::string shown = Rows();
        const std::string whole = AsPlaced(c.text);
        if (shown != whole) {
            ASSERT_GE(shown.size(), 3u) << c.row.what;
            EXPECT_EQ(shown.substr(shown.size() - 3), "...") << c.row.what;
            EXPECT_EQ(whole.compare(0, shown.size() - 3, shown, 0, shown.size() - 3), 0)
                << c.row.what << ": the text's start";
        }
        ExpectInkInsideTheStrip(c.row.what);
        // The strip is at most 16 rows high; an upper row's text that ran on takes the lower one's too.
        const bool ranOn = placed.size() > 1;
        const Rect band{stripLeft, stripTop, stripWidth, ranOn ? HelpLineLower - HelpLineUpper + 16 : 16};
        EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()) -
                      CountOf(screen::BackBufferBitmap, Px(Blue), band),
                  800 * 600 - band.width * band.height)
            << c.row.what << ": only the strip changed";
    }
    EXPECT_NE(Write(DeploymentHint, pseudo::PseudoText(longHint)).find("..."), std::string::npos)
        << "no face holds three hints on the smallest screen";
}

// The playback viewer writes its status on the upper row and leaves the lower one free: a status
// its row's own face does not hold runs on into the lower row whole, rather than be drawn smaller
// or cut. A text written on the lower row takes it back (the status then fitted to its own row,
// with "..."), and clearing the lower row while the status runs on keeps its rest.
TEST_F(HelpLineRowTest, AnUpperTextTooWideForItsRowRunsOnIntoTheFreeLowerRow) {
    for (const std::string& text : {pseudo::PseudoText(ViewerStatusText()), ViewerStatusText() + " " + ViewerStatusText()}) {
        SCOPED_TRACE(text);
        screen::ForgetHelpRows();
        LayOut(ViewerStatus);
        const screen::CFontRecordFaces faces(*ViewerStatus.record);
        ASSERT_GT(faces.InkWidth(text, 0), stripWidth) << "wider than the row's own face holds";
        Write(ViewerStatus, text);
        ASSERT_EQ(placed.size(), 2u) << "both rows written";
        EXPECT_EQ(Rows(), AsPlaced(text)) << "whole over the two rows";
        EXPECT_EQ(placed[1].y - placed[0].y, HelpLineLower - HelpLineUpper) << "a row apart";
        placed.clear();
        screen::ShowHelpLine("", *ViewerStatus.record, 0, HelpLineLower);
        EXPECT_TRUE(placed.empty()) << "clearing the free row keeps the status's rest";
        screen::ShowHelpLine("Click here to exit.", *ViewerStatus.record, 0, HelpLineLower);
        ASSERT_EQ(placed.size(), 2u);
        // The status back on its own row: its start, cut where the row ends it.
        EXPECT_EQ(placed[0].text.compare(0, 12, AsPlaced(text), 0, 12), 0) << placed[0].text;
        EXPECT_NE(placed[0].text.find("..."), std::string::npos) << placed[0].text;
        EXPECT_EQ(placed[1].y - placed[0].y, HelpLineLower - HelpLineUpper);
        EXPECT_EQ(placed[1].text, "Click here to exit.");
        screen::ShowHelpLine("", *ViewerStatus.record, 0, HelpLineLower);
    }
}

TEST_F(HelpLineTest, InAPanelTheRowsAreItsHelpBox) {
    screen::ScreenPanelActive = 1;
    screen::SetPanelTextArea(100, 50, 300, 200);
    // A panel 300 wide: a strip of 276 from 112; the rows at 50 + 200 - 36 + 7 and + 19, the text
    // centred on the panel.
    EXPECT_EQ(Shows("Scroll north.", screen::SmallFontRecord), "Scroll north.");
    const int32_t width = screen::TextWidth(screen::SmallFontRecord, "Scroll north.").width;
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

// In the bitmap font (8 pixels a character) a strip shows as many characters as it is wide for,
// the last three of a cut text being "..."; where not even those fit, nothing; with no strip at
// all not a pixel changes.
TEST_F(HelpLineTest, TinyWindowsShowOnlyWhatFits) {
    screen::MediumFontRecord.windowsFont = 0;
    screen::GoldFontBitmap = screen::BitmapPair{screen::Bitmap(320, 200, Px(0x00D0F0)),
                                                screen::Bitmap(320, 200, platform::BlackPixel)};
    struct Case {
        int32_t client;  // width; the help box is client - 16, the strip client - 32
        int32_t glyphs;
    } cases[] = {
        {632, 75},  // strip 600: 72 characters and the dots
        {72, 5},    // 40: "ab..."
        {64, 4},    // 32: "a..."
        {63, 3},    // 31: "..." alone
        {40, 0},    // 8: not even the dots
        {39, 0},
    };
    for (const Case& c : cases) {
        ClientOf(c.client);
        ValidScreen(Blue);
        screen::ShowHelpLine(std::string(80, 'a').c_str(), screen::MediumFontRecord, 0, HelpLineUpper);
        EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(0x00D0F0), screen::BackBufferBitmap.Bounds()), 64 * c.glyphs)
            << c.client;
    }
    // Characters, not bytes: 74 characters of 77 bytes stand whole on the smallest screen.
    ClientOf(632);
    ValidScreen(Blue);
    const std::string accented = std::string(71, 'd') + "\xC3\xA9\xC3\xA9\xC3\xA9";
    screen::ShowHelpLine(accented.c_str(), screen::MediumFontRecord, 0, HelpLineUpper);
    EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(0x00D0F0), screen::BackBufferBitmap.Bounds()), 64 * 74);
    // With no strip not a pixel changes.
    for (int32_t client : {32, 20, 0}) {
        ClientOf(client);
        ValidScreen(Blue);
        screen::ShowHelpLine("abc", screen::MediumFontRecord, 0, HelpLineUpper);
        EXPECT_EQ(CountOf(screen::BackBufferBitmap, Px(Blue), screen::BackBufferBitmap.Bounds()), 800 * 600) << client;
    }
}

}  // namespace

