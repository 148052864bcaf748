// The toolkit without a window: what it records, how it places panels and measures text, and the
// fault of drawing with no toolkit installed.
#include <gtest/gtest.h>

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
