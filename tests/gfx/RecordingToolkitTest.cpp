// The toolkit without a window: what it records, how it places panels and measures text, and the
// fault of drawing with no toolkit installed.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "gfx/Toolkit.h"
#include "gfx/headless/RecordingToolkit.h"

namespace {

TEST(RecordingToolkit, CallsAreRecordedWithTheirArguments) {
    gfx::CRecordingToolkit toolkit;
    gfx::InstallToolkit(&toolkit);
    gfx::DrawTextAt("Exit", 20, 290, FontSmall, 0);
    gfx::PresentRect({1, 2, 3, 4});
    gfx::FillSolidRect({5, 6, 7, 8}, 0x181818);
    gfx::DrawPanelIndicator(5, 7, true);
    gfx::DrawMapOptionButton(gfx::MapOptionButton::Grid, 1);
    EXPECT_EQ(gfx::CopySavedScreen(), 1);
    EXPECT_EQ(gfx::CopySavedScreen(), 2);  // a fresh handle each time
    ASSERT_EQ(toolkit.calls.size(), 7u);
    EXPECT_EQ(toolkit.calls[0].text, "Exit");
    EXPECT_EQ(toolkit.calls[0].args, (std::vector<int32_t>{20, 290, FontSmall, 0}));
    EXPECT_EQ(toolkit.Named("PresentRect")[0].args, (std::vector<int32_t>{1, 2, 3, 4}));
    EXPECT_EQ(toolkit.Named("FillSolidRect")[0].args, (std::vector<int32_t>{5, 6, 7, 8, 0x181818}));
    EXPECT_EQ(toolkit.Named("DrawPanelIndicator")[0].args, (std::vector<int32_t>{5, 7, 1}));
    EXPECT_EQ(toolkit.Named("DrawMapOptionButton")[0].args, (std::vector<int32_t>{5, 1}));
    EXPECT_EQ(toolkit.Count("CopySavedScreen"), 2);
    gfx::InstallToolkit(nullptr);
}

TEST(RecordingToolkit, MeasuresAndPanelsFollowTheBitmapFont) {
    gfx::CRecordingToolkit toolkit;
    EXPECT_EQ(toolkit.Utf8TextExtent("Turn 1"), 48);
    EXPECT_EQ(toolkit.TextWidth("\xC3\xA9t\xC3\xA9", FontMedium), 24);  // three characters, five bytes
    EXPECT_EQ(toolkit.TextWidth(nullptr, FontSmall), 0);

    const ScreenRect news = toolkit.LabelWithHelp("NEWS SUMMARY", 632, 434, false, true);
    EXPECT_EQ(news.x, 0);
    EXPECT_EQ(news.width, 632);
    const ScreenRect tiny = toolkit.LabelWithHelp("EXPECTED REINFORCEMENTS", 50, 10, false, false);
    EXPECT_EQ(tiny.width, 23 * 8 + 16);  // never narrower than its title
    EXPECT_EQ(tiny.height, 40);
    EXPECT_EQ(tiny.x, (632 - tiny.width) / 2);
    EXPECT_EQ(toolkit.Named("LabelWithHelp")[1].args, (std::vector<int32_t>{50, 10, 0, 0}));
    // A title wider than the window: the panel is held to it, as the window's toolkit holds it.
    const char* longTitle = "COMBAT AT THE CROSSROADS OF LOWFEN BY THE 3RD GUARDS ARMOURED DIVISION AND OTHER";
    const ScreenRect wide = toolkit.LabelWithHelp(longTitle, 300, 200, false, true);
    EXPECT_EQ(wide.width, 632);
    EXPECT_EQ(wide.x, 0);
    EXPECT_EQ(gfx::FramedPanelWidth(longTitle, 300, 632), 632);
    EXPECT_EQ(gfx::FramedPanelWidth("EXPECTED REINFORCEMENTS", 50, 632), 23 * 8 + 16);
    EXPECT_FALSE(toolkit.LoadScreenPicture("cwreinforcements"));  // no pictures: callers clear instead
}

// A title's room is counted in characters, not in the bytes that spell them: letters beyond
// ASCII take one 8-pixel step each, as the plain letters do.
TEST(RecordingToolkit, PanelsAreAsWideAsTheirTitlesCharacters) {
    struct Case {
        const char* title;
        int32_t width, expected;
    };
    const Case cases[] = {
        {"EXPECTED REINFORCEMENTS", 50, 23 * 8 + 16},
        {"\xC3\x9C" "BERSICHT", 50, 9 * 8 + 16},                    // 9 characters, 10 bytes
        {"\xC3\x89TAT DES FORCES - \xC3\x89VREUX", 50, 24 * 8 + 16},  // 24 characters, 26 bytes
        // 17 Cyrillic letters and spaces, 32 bytes.
        {"\xD0\xA1\xD0\xB2\xD0\xBE\xD0\xB4\xD0\xBA\xD0\xB0 \xD0\xBF\xD0\xBE "
         "\xD0\xB4\xD0\xB8\xD0\xB2\xD0\xB8\xD0\xB7\xD0\xB8\xD0\xB8",
         100, 17 * 8 + 16},
        // 40 Greek letters, 80 bytes: within the panel's most, though their bytes would pass it.
        {"\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5"
         "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5"
         "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5"
         "\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5\xCE\xB1\xCE\xB2\xCE\xB3\xCE\xB4\xCE\xB5",
         50, 40 * 8 + 16},
        {"\xC3\x89T\xC3\x89", 400, 400},  // asked wider than the title: as asked
    };
    gfx::CRecordingToolkit toolkit;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        EXPECT_EQ(gfx::FramedPanelWidth(c.title, c.width, 632), c.expected);
        const ScreenRect panel = toolkit.LabelWithHelp(c.title, c.width, 100, false, false);
        EXPECT_EQ(panel.width, c.expected);
        EXPECT_EQ(panel.x, (632 - c.expected) / 2);
    }
}

TEST(RecordingToolkitDeathTest, DrawingWithoutAToolkitStopsTheProgram) {
    gfx::InstallToolkit(nullptr);
    EXPECT_DEATH(gfx::PresentAll(), "no drawing toolkit installed");
}

}  // namespace

namespace {

// The layout of a text in a box, in the recording toolkit's medium faces (em 11 down to 6, 8
// pixels a character at em 11, 15 rows of ink at em 11 and 12 at em 9).
struct FitCase {
    const char* text;
    ScreenRect box;
    int32_t face;
    std::vector<std::string> lines;
};

}  // namespace

TEST(TextFittingTest, TheFaceStepsDownThenTheTextWrapsThenItIsCut) {
    const FitCase cases[] = {
        // Fits as it is.
        {"Save", {0, 0, 100, 20}, 0, {"Save"}},
        // Too wide by a little: the face one step smaller (13 characters: 104 pixels at em 11,
        // 8 * 13 * 10 / 11 = 95 at em 10).
        {"Save and exit", {0, 0, 100, 20}, 1, {"Save and exit"}},
        // A 9-row step: the face whose ink fits 9 rows (em 6), however short the text.
        {"Go", {0, 0, 100, 9}, 5, {"Go"}},
        // No face of at least three quarters fits one line, and the box has rows: wrapped.
        {"No replacements are available now", {0, 0, 150, 40}, 0, {"No replacements", "are available now"}},
        // One row only: the 15 rows take em 11, and no face down to three quarters of that, em 9,
        // holds the 24 characters (157 pixels); a row cannot wrap, so the face steps on to the
        // smallest a player reads, em 8 (capitals of 6 rows), where they fit whole (140 in 150).
        {"No replacements are here", {0, 0, 150, 15}, 3, {"No replacements are here"}},
        // One row of 12 (em 9 at most): the 33 characters would fit only in em 6 (144 pixels), whose
        // capitals of 4 rows nobody reads: cut in em 8 (8 * 8 / 11 a character: 25 of them in 150).
        {"No replacements are available now", {0, 0, 150, 12}, 3, {"No replacements are av..."}},
        // More words than the rows hold in any face down to em 9 (two rows, 8 or 9 characters
        // wide): the last row cut.
        {"one two three four five six seven eight", {0, 0, 64, 31}, 2, {"one two", "three..."}},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.text);
        const gfx::FittedText fitted = gfx::FitTextToBox(c.text, c.box, gfx::TextAlign::Left, gfx::CModelFaces(FontMedium));
        EXPECT_EQ(fitted.face, c.face);
        std::vector<std::string> lines;
        for (const gfx::FittedLine& line : fitted.lines) {
            lines.push_back(line.text);
            EXPECT_LE(line.x + line.width, c.box.x + c.box.width);
            EXPECT_LE(line.y + fitted.inkRows, c.box.y + c.box.height);
        }
        EXPECT_EQ(lines, c.lines);
    }
}

// A line (the help line's rows) never wraps, whatever its box's height: the same box that wraps a
// text in two rows holds it on one, in the smallest face it fits whole, or cut in the smallest
// readable face.
TEST(TextFittingTest, ALineNeverWraps) {
    const gfx::CModelFaces faces(FontMedium);
    const ScreenRect box{0, 0, 150, 40};
    const std::string text = "No replacements are here";
    EXPECT_EQ(gfx::FitTextToBox(text, box, gfx::TextAlign::Left, faces).lines.size(), 2u);
    const gfx::FittedText line = gfx::FitTextToLine(text, box, gfx::TextAlign::Left, faces);
    ASSERT_EQ(line.lines.size(), 1u);
    // Em 8, the smallest a player reads: 8 * 24 * 8 / 11 = 140 in 150.
    EXPECT_EQ(line.face, 3);
    EXPECT_EQ(line.lines[0].text, text);
    // Em 11 is the tallest: three quarters of it is em 9, 8 * 9 / 11 a character, 22 in 150.
    const gfx::FittedText cut = gfx::FitTextToLine("No replacements are available now, nor next turn", box,
                                                   gfx::TextAlign::Left, faces);
    ASSERT_EQ(cut.lines.size(), 1u);
    EXPECT_EQ(cut.face, 2);
    EXPECT_EQ(cut.lines[0].text, "No replacements are...");
    EXPECT_LE(cut.lines[0].width, box.width);
    // What fits stays whole.
    EXPECT_EQ(gfx::FitTextToLine("Save and exit", {0, 0, 100, 40}, gfx::TextAlign::Left, faces).lines.at(0).text,
              "Save and exit");
}

// However narrow its box, a text is never stepped down below the smallest face a player reads
// (capitals of 6 rows: em 8 in each kind) for its width: it is cut there, with "..." and its
// figures whole, instead. Only a box too low for that face (rows set 9 apart) takes the face its
// height holds, and a value whose figures no cut keeps the face that holds it whole.
TEST(TextFittingTest, NoTextIsSteppedDownBelowTheReadableFace) {
    struct Case {
        int kind;
        const char* text;
        ScreenRect box;
        int32_t letterRows;
        const char* line;  // the one line drawn
    };
    const Case cases[] = {
        // Whole only in em 6 or 7 (which a one-line box stepped down to): cut in the smallest face
        // the width may take, em 8 for the small kind (7.1 pixels a character), three quarters of
        // em 11 and 13 for the others (em 9 and 10).
        {FontSmall, "Assigned to the force", {0, 0, 62, 14}, 6, "Assig..."},
        {FontMedium, "Save and close the scenario", {0, 0, 132, 15}, 7, "Save and close th..."},
        {FontLarge, "8 of 12 hexes", {0, 0, 63, 20}, 7, "8 of 12..."},
        // What fits in em 8 is drawn whole there; what fits as it is keeps the kind's own face.
        {FontLarge, "8 of 12 hexes", {0, 0, 64, 20}, 6, "8 of 12 hexes"},
        {FontSmall, "On Hand", {0, 0, 62, 14}, 7, "On Hand"},
        // Rows 9 apart: the face the row holds, however small.
        {FontMedium, "Go", {0, 0, 100, 9}, 4, "Go"},
        // Figures and a sign, no words to cut: em 8 (36 pixels) would lose the 14 ("25+..."); the
        // value is read in em 7 (32 pixels) instead.
        {FontSmall, "25+14", {0, 0, 34, 16}, 5, "25+14"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const gfx::CModelFaces faces(c.kind);
        const gfx::FittedText fitted = gfx::FitTextToLine(c.text, c.box, gfx::TextAlign::Left, faces);
        ASSERT_EQ(fitted.lines.size(), 1u);
        EXPECT_EQ(fitted.lines[0].text, c.line);
        EXPECT_EQ(faces.LetterRows(fitted.face), c.letterRows);
        EXPECT_LE(fitted.lines[0].width, c.box.width);
        EXPECT_LE(fitted.face, gfx::SmallestFaceForText(c.text, c.box, faces));
    }
    // Each kind's smallest readable face is em 8, its capitals 6 rows; em 7's are 5.
    for (const int kind : {FontSmall, FontMedium, FontLarge}) {
        const gfx::CModelFaces faces(kind);
        const int32_t readable = gfx::SmallestReadableFace(faces);
        EXPECT_EQ(faces.FaceEm(readable), 8);
        EXPECT_EQ(faces.LetterRows(readable), gfx::ReadableLetterRows);
        EXPECT_LT(faces.LetterRows(readable + 1), gfx::ReadableLetterRows);
    }
}

TEST(TextFittingTest, LinesAreAlignedInTheirBox) {
    const gfx::CModelFaces faces(FontMedium);
    EXPECT_EQ(gfx::FitTextToBox("abcd", {10, 5, 100, 20}, gfx::TextAlign::Left, faces).lines.at(0).x, 10);
    EXPECT_EQ(gfx::FitTextToBox("abcd", {10, 5, 100, 20}, gfx::TextAlign::Centre, faces).lines.at(0).x, 10 + (100 - 32) / 2);
    EXPECT_EQ(gfx::FitTextToBox("abcd", {10, 5, 100, 20}, gfx::TextAlign::Right, faces).lines.at(0).x, 110 - 32);
    EXPECT_EQ(gfx::FitTextToBox("abcd", {10, 5, 100, 20}, gfx::TextAlign::Right, faces).lines.at(0).y, 5);
    EXPECT_TRUE(gfx::FitTextToBox("", {10, 5, 100, 20}, gfx::TextAlign::Left, faces).lines.empty());
    EXPECT_TRUE(gfx::FitTextToBox("abcd", {10, 5, 0, 20}, gfx::TextAlign::Left, faces).lines.empty());
}

// The recording toolkit keeps each text's ink with its box and panel, and notes two texts whose
// inks overlap while both are on screen; a text painted over leaves the screen.
TEST(RecordingToolkitTest, InksAreKeptWithTheirBoxesAndOverlapsNoted) {
    gfx::CRecordingToolkit t;
    const ScreenRect panel = t.LabelWithHelp("Panel", 300, 200, false, true);
    t.DrawFramedBox(ScreenRect{panel.x + 10, panel.y + 20, 200, 40}, 1);
    t.DrawTextAt("first", panel.x + 20, panel.y + 30, FontSmall, 0);
    t.DrawTextAt("second", panel.x + 20, panel.y + 39, FontSmall, 0);  // 9 rows down: 12 rows of ink
    ASSERT_EQ(t.inks.size(), 2u);
    EXPECT_EQ(t.inks[0].box.x, panel.x + 14);
    EXPECT_EQ(t.inks[0].box.width, 192);
    EXPECT_EQ(t.inks[0].panel.x, panel.x + 4);
    EXPECT_EQ(t.touching, (std::vector<std::pair<size_t, size_t>>{{0, 1}}));
    // Painted over, then drawn again elsewhere: no overlap.
    t.FillSolidRect(ScreenRect{panel.x + 14, panel.y + 24, 192, 32}, 0);
    t.DrawTextAt("third", panel.x + 20, panel.y + 30, FontSmall, 0);
    EXPECT_EQ(t.touching.size(), 1u);
    t.DrawTextInBox("a text far too long for its box", ScreenRect{panel.x + 20, panel.y + 45, 60, 9}, FontSmall, 0,
                    gfx::TextAlign::Left);
    EXPECT_EQ(t.inks.back().box.width, 60);
    EXPECT_LE(t.inks.back().ink.width, 60);
    EXPECT_EQ(t.touching.size(), 1u);
}

// A text drawn under a clip keeps only the part inside it as its ink (none when wholly outside);
// the same text drawn again where it stands under another clip (a map label redrawn cell by cell)
// is one text, its ink what the clips showed of it together, and does not overlap itself; a box
// given under a clip is the part of it the clip shows.
TEST(RecordingToolkitTest, AClippedTextInksOnlyWhatTheClipShows) {
    gfx::CRecordingToolkit t;
    t.ClipToRect(ScreenRect{100, 0, 50, 100});
    t.DrawTextAt("Westmark", 80, 50, FontSmall, 0);  // 64 wide from x 80
    ASSERT_EQ(t.inks.size(), 1u);
    EXPECT_EQ(t.inks[0].ink.x, 100);
    EXPECT_EQ(t.inks[0].ink.width, 44);
    t.ClipToRect(ScreenRect{60, 0, 40, 100});
    t.DrawTextAt("Westmark", 80, 50, FontSmall, 0);
    ASSERT_EQ(t.inks.size(), 2u);
    EXPECT_EQ(t.inks[1].ink.x, 80);
    EXPECT_EQ(t.inks[1].ink.width, 64);
    EXPECT_TRUE(t.touching.empty());
    t.ClipToRect(ScreenRect{300, 0, 40, 100});
    t.DrawTextAt("Eastmark", 80, 70, FontSmall, 0);
    EXPECT_EQ(t.inks.size(), 2u) << "nothing of it is shown";
    t.ClearClip();
    t.DrawTextAt("Eastmark", 80, 55, FontSmall, 0);
    ASSERT_EQ(t.inks.size(), 3u);
    EXPECT_EQ(t.inks[2].ink.width, 64);
    EXPECT_EQ(t.touching.size(), 1u);
    // A box reaching out of the clip (a map cell at the view's edge) is drawn on only inside it.
    t.ClipToRect(ScreenRect{100, 0, 50, 100});
    t.DrawTextInBox("7", ScreenRect{90, 80, 40, 14}, FontSmall, 0, gfx::TextAlign::Centre);
    ASSERT_EQ(t.inks.size(), 4u);
    EXPECT_EQ(t.inks[3].box.x, 100);
    EXPECT_EQ(t.inks[3].box.width, 30);
    // Redrawn cell by cell under the clips either side of a cell's edge, the text keeps what of it
    // and of its box both clips showed.
    t.ClipToRect(ScreenRect{100, 0, 40, 200});
    t.DrawTextInBox("777777", ScreenRect{90, 120, 80, 14}, FontSmall, 0, gfx::TextAlign::Centre);
    t.ClipToRect(ScreenRect{140, 0, 40, 200});
    t.DrawTextInBox("777777", ScreenRect{90, 120, 80, 14}, FontSmall, 0, gfx::TextAlign::Centre);
    t.ClearClip();
    const gfx::DrawnInk& cell = t.inks.back();
    EXPECT_EQ(cell.ink.x, 106);
    EXPECT_EQ(cell.ink.width, 48);
    EXPECT_EQ(cell.box.x, 100);
    EXPECT_EQ(cell.box.width, 70);
}
