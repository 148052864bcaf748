// The fonts and colours file: made complete on first use, empty keys written back with their
// defaults, the user's values kept, colours as C literals into Windows colour values, and the
// font records made from it.
#include "tests/gfx/GfxTestSupport.h"

#include "core/IniFile.h"
#include "gfx/FontSettings.h"

namespace {

using namespace gfxtest;

class FontSettingsTest : public ToolkitTest {
protected:
    std::string Value(const char* section, const char* key) {
        return CIniFile().IniGetValue(key, section, screen::FontSettingsPath());
    }
};

TEST_F(FontSettingsTest, AMissingFileIsMadeWithEveryKeyAtItsDefault) {
    // The fixture's back buffer made the file in the scratch data folder.
    EXPECT_EQ(screen::FontSettingsPath(), scratch.File("Vardane 3 Fonts.ini"));
    ASSERT_TRUE(scratch.Exists("Vardane 3 Fonts.ini"));
    EXPECT_EQ(Value("Colors", "Silver"), "0xFFFFFF");
    EXPECT_EQ(Value("Colors", "Red"), "0xFF0000");
    EXPECT_EQ(Value("Colors", "Gold"), "0xFFD700");
    EXPECT_EQ(Value("Colors", "Background"), "0x7F7F7F");
    const struct {
        const char* section;
        const char* values[7];
    } fonts[] = {
        {"DocumentFont", {"Arial", "10", "700", "0", "Y", "N", "Y"}},
        {"MediumFont", {"MS San Serif", "8", "900", "1", "Y", "N", "Y"}},
        {"SmallFont", {"MS San Serif", "7", "900", "1", "Y", "N", "Y"}},
        {"ObjectiveFont", {"Arial", "12", "900", "0", "N", "Y", "Y"}},
    };
    const char* keys[7] = {"Font", "Size", "Weight", "Spacing", "Background", "Outline", "windowsFont"};
    for (const auto& f : fonts)
        for (int k = 0; k < 7; ++k) EXPECT_EQ(Value(f.section, keys[k]), f.values[k]) << f.section << " " << keys[k];

    EXPECT_EQ(screen::GoldColor, 0x0000D7FFu);
    EXPECT_EQ(screen::RedColor, 0x000000FFu);
    EXPECT_EQ(screen::SilverColor, 0x00FFFFFFu);
    EXPECT_EQ(screen::BackgroundColor, 0x007F7F7Fu);
    EXPECT_EQ(screen::MediumFontRecord.characterExtra, 1);
    EXPECT_EQ(screen::MediumFontRecord.shadow, 1);
    EXPECT_EQ(screen::MediumFontRecord.outline, 0);
    EXPECT_EQ(screen::ObjectiveFontRecord.shadow, 0);
    EXPECT_EQ(screen::ObjectiveFontRecord.outline, 1);
    EXPECT_EQ(screen::DocumentFontRecord.windowsFont, 1);
    // Ten points at 96 pixels per inch: a character height of 13 pixels (13.33 rounded).
    ASSERT_NE(screen::DocumentFontRecord.font, nullptr);
    EXPECT_EQ(screen::DocumentFontRecord.font->EmHeight(), 13);
}

TEST_F(FontSettingsTest, AnEmptyKeyTakesItsDefaultAndTheUsersValuesStay) {
    scratch.Write("Vardane 3 Fonts.ini",
                  "[Colors]\nSilver=16777215\nRed=0777\nGold=\nBackground=pink\n"
                  "[MediumFont]\nBackground=y\nOutline=n\nwindowsFont=n\nSize=-20\nSpacing=3px\n"
                  "[SmallFont]\nwindowsFont=N\n");
    screen::LoadFontSettings();
    EXPECT_EQ(Value("Colors", "Gold"), "0xFFD700") << "written back";
    EXPECT_EQ(screen::GoldColor, 0x0000D7FFu);
    EXPECT_EQ(Value("Colors", "Silver"), "16777215") << "kept";
    EXPECT_EQ(screen::SilverColor, 0x00FFFFFFu);
    EXPECT_EQ(screen::RedColor, 0x00FF0100u) << "0777 is octal 511: 0x0001FF as red, green, blue";
    EXPECT_EQ(screen::BackgroundColor, 0u) << "not a number: black";
    EXPECT_EQ(Value("MediumFont", "Font"), "MS San Serif");
    // Only exactly "N" is no.
    EXPECT_EQ(screen::MediumFontRecord.shadow, 1);
    EXPECT_EQ(screen::MediumFontRecord.outline, 1);
    EXPECT_EQ(screen::MediumFontRecord.windowsFont, 1);
    EXPECT_EQ(screen::SmallFontRecord.windowsFont, 0);
    EXPECT_EQ(screen::MediumFontRecord.characterExtra, 3) << "a number from the start of the text";
    // A negative size is a cell height.
    ASSERT_NE(screen::MediumFontRecord.font, nullptr);
    EXPECT_EQ(screen::MediumFontRecord.font->Height(), 27) << "20 points, 26.67 pixels, rounded";
}

TEST_F(FontSettingsTest, ASpacingThatPullsTheTextBackMeasuresItAtNoWidth) {
    // Two-point letters pulled back three pixels each: the text measures nothing, never less.
    scratch.Write("Vardane 3 Fonts.ini", "[SmallFont]\nSize=2\nSpacing=-3\n[MediumFont]\nSpacing=-3\n");
    screen::LoadFontSettings();
    ASSERT_EQ(screen::SmallFontRecord.characterExtra, -3);
    EXPECT_EQ(screen::TextWidth(screen::SmallFontRecord, "Ag").width, 0);
    EXPECT_GT(screen::TextWidth(screen::MediumFontRecord, "Ag").width, 0) << "eight points are wider than 3 a letter";
    screen::DrawTextAt(screen::SmallFontRecord, "Ag", 5, 10, 10);
}

TEST_F(FontSettingsTest, ColoursAreReadAsCLiterals) {
    const struct {
        const char* text;
        platform::ColorRef colour;
    } cases[] = {
        {"0xFFD700", 0x0000D7FF}, {"16777215", 0x00FFFFFF}, {"0777", 0x00FF0100}, {"0x1FFD700", 0x0000D7FF},
        {"", 0},                  {"blue", 0},             {"0x0000FF", 0x00FF0000}, {"255", 0x00FF0000},
    };
    for (const auto& c : cases) EXPECT_EQ(screen::ParseSettingsColour(c.text), c.colour) << c.text;
}

TEST_F(FontSettingsTest, EveryLoadMakesTheFontsAnewAndShutdownDeletesThem) {
    // The font in place before is of another size: the load made it anew from the file. (Its
    // address cannot tell, as the new one may be given the place the old one freed.)
    ASSERT_NE(screen::SmallFontRecord.font, nullptr);
    EXPECT_NE(screen::SmallFontRecord.font->EmHeight(), 19);
    scratch.Write("Vardane 3 Fonts.ini", "[SmallFont]\nSize=14\n");
    ASSERT_TRUE(screen::RecreateBackBuffer(false));
    ASSERT_NE(screen::SmallFontRecord.font, nullptr);
    EXPECT_EQ(screen::SmallFontRecord.font->EmHeight(), 19);
    screen::DeleteCachedGdiObjects();
    for (screen::FontRecord* r : {&screen::SmallFontRecord, &screen::MediumFontRecord, &screen::DocumentFontRecord,
                                  &screen::ObjectiveFontRecord}) {
        EXPECT_EQ(r->font, nullptr);
        EXPECT_EQ(r->dc, nullptr);
    }
}

}  // namespace
