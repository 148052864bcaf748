// The weather briefing and the Set Environment screen through the recording toolkit, with the map
// view's own microview drawer for the zone map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "mapview/MapViewScreen.h"
#include "platform/sdl/Messages.h"
#include "screens/EnvironmentScreen.h"
#include "screens/ReportScreens.h"
#include "screens/WeatherBriefingScreen.h"
#include "services/headless/Headless.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"
#include "tests/kit/ScreenKit.h"

namespace {

using Args = std::vector<int32_t>;

class WeatherScreensTest : public ScreenTest<CReportScreens, CReportServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ResetMessageQueue();
        LoadMapArt({"....", "...."});
        previousView_ = &MapViewServices();
        view_ = std::make_unique<CMapViewScreen>();
        InstallMapViewServices(view_.get());
    }
    void TearDown() override {
        InstallMapViewServices(previousView_);
        platform::ResetMessageQueue();
        ScreenTest::TearDown();
    }
    static void Click(int32_t x, int32_t y) {
        platform::PostMessage(platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(x, y));
    }
    static void Escape() { platform::PostMessage(platform::WM_CHAR, 27, 0); }
    static bool Within(const ScreenRect& outer, int32_t x, int32_t y, int32_t w, int32_t h) {
        return x >= outer.x && y >= outer.y && x + w <= outer.x + outer.width && y + h <= outer.y + outer.height;
    }

    CMapViewServices* previousView_ = nullptr;
    std::unique_ptr<CMapViewScreen> view_;
};

// Whatever the map's height and the number of zones, the panel fits the 632 x 434 screen and
// nothing of the map, its frame, markers or labels is drawn outside it.
TEST_F(WeatherScreensTest, TheZoneMapAndItsLabelsStayInsideThePanel) {
    for (int32_t maxY : {20, 159, 299})
        for (int n = 0; n <= 2; ++n) {
            SCOPED_TRACE(testing::Message() << "MapMaxY " << maxY << ", zones " << n + 1);
            toolkit_.calls.clear();
            MapMaxX = maxY;
            MapMaxY = maxY;
            Environment.zoneBoundary1 = n >= 1 ? static_cast<uint32_t>(maxY / (n + 1)) : 999;
            Environment.zoneBoundary2 = n >= 2 ? static_cast<uint32_t>(2 * maxY / 3) : 999;
            Escape();
            provider_->OpenWeatherBriefing();

            const WeatherBriefingLayout& l = WeatherBriefingLayoutShown();
            const ScreenRect p = WeatherBriefingPanel();
            ASSERT_LE(p.width, 632);
            ASSERT_LE(p.height, 434);
            EXPECT_EQ(p.width, l.width);
            EXPECT_EQ(p.height, l.height);
            if (maxY == 20) {
                EXPECT_EQ(l.pixels * 10 / l.hexes, 20);  // 2 pixels a hex when it fits
            }
            if (maxY == 299 && n == 2) {
                EXPECT_EQ(l.hexes, 2);
            }

            ScreenRect clip{0, 0, 632, 434};
            int sprites = 0, markers = 0, labels = 0;
            for (const gfx::ToolkitCall& c : toolkit_.calls) {
                if (c.name == "ClipToRect") {
                    clip = {c.args[0], c.args[1], c.args[2], c.args[3]};
                    EXPECT_TRUE(Within(p, clip.x, clip.y, clip.width, clip.height));
                } else if (c.name == "ClearClip") {
                    clip = {0, 0, 632, 434};
                } else if (c.name == "DrawMaskedSprite") {
                    ++sprites;
                    // At half size a 2 x 2 tile covers one pixel.
                    const int32_t size = c.args[7] == 8 ? 1 : c.args[0];
                    ASSERT_TRUE(Within(clip, c.args[2], c.args[3], size, size)) << c.args[2] << "," << c.args[3];
                } else if (c.name == "FillTriangle") {
                    ++markers;
                    for (int i = 0; i < 6; i += 2) EXPECT_TRUE(Within(p, c.args[i], c.args[i + 1], 0, 0));
                } else if (c.name == "DrawTextAt") {
                    ++labels;
                    EXPECT_TRUE(Within(p, c.args[0], c.args[1], 8 * static_cast<int32_t>(c.text.size()), 9)) << c.text;
                } else if (c.name == "DrawFramedBox") {
                    EXPECT_TRUE(Within(p, c.args[0], c.args[1], c.args[2], c.args[3]));
                }
            }
            EXPECT_GT(sprites, 0);
            // Markers only for boundaries on the map, labels for each zone when there are two or more.
            EXPECT_EQ(markers, n);
            EXPECT_EQ(labels, n == 0 ? 0 : n + 1);
        }
}

TEST_F(WeatherScreensTest, OneZoneHasNoHeadingAndAFrontDueDecidesTheForecast) {
    Environment.zoneBoundary1 = Environment.zoneBoundary2 = 999;
    ZoneWeather[0] = {2, 5, 1};
    ZoneFronts[0] = {2, 0};  // a cooler front next turn
    PreviousZoneFronts[0] = {1, 1};
    PreviousZoneRoll[0] = 4;  // would clear without the front
    Click(0, 0);  // beeps
    Escape();
    provider_->OpenWeatherBriefing();
    std::vector<std::string> lines;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTextInBox")) lines.push_back(c.text);
    EXPECT_EQ(lines, (std::vector<std::string>{"Weather: Hazy,temperate,light precipitation.",
                                               "A weather front will bring cooler weather."}));
    const ScreenRect p = WeatherBriefingPanel();
    // The first line in the box of its 9-pixel step from a row above 14 + 9, centred, inside the
    // panel's frame with 4 to spare.
    EXPECT_EQ(toolkit_.Named("DrawTextInBox")[0].args,
              (Args{p.x + p.width / 2 - (p.width - 16) / 2, p.y + 22, p.width - 16, 9, FontSmall, 0, 1}));
    // The panel is as wide as the forecast sentence: 8 pixels a character and 24.
    EXPECT_EQ(p.width, 8 * 64 + 24);
    EXPECT_TRUE(Headless().sounds.empty());
}

// The width follows the unchanged forecast as the current language words it, counted in
// characters: 69 characters (72 bytes) give 8 x 69 + 24 = 576, whatever forecast is shown.
TEST_F(WeatherScreensTest, ThePanelIsAsWideAsTheUnchangedForecastReadsInTheCurrentLanguage) {
    Environment.zoneBoundary1 = Environment.zoneBoundary2 = 999;
    ZoneWeather[0] = {2, 5, 1};
    ZoneFronts[0] = {2, 0};
    PreviousZoneFronts[0] = {1, 1};
    const int id = TextId::PrecipitationAndCloudCoverShouldRemainUnchangedNext;
    CopyUtf8Clipped(TextTable[id], TextSlotBytes, "Niederschlag und Bew\xC3\xB6lkung bleiben in der n\xC3\xA4" "chsten Runde unver\xC3\xA4ndert.");
    Escape();
    provider_->OpenWeatherBriefing();
    CopyUtf8Clipped(TextTable[id], TextSlotBytes, EnglishDefault(id));
    EXPECT_EQ(WeatherBriefingPanel().width, 576);
}

TEST_F(WeatherScreensTest, SetEnvironmentShowsUnusedZonesAndWrapsItsValues) {
    Environment.climateArea = 2;  // equatorial: one zone
    SetUpWeatherZones();
    ZoneWeather[0].trend = 2;
    ZoneWeather[0].temperature = 7;
    Environment.MapScale = 6;
    // The panel at (10, 11): zone 1's rows from 11 + 108, 17 apart, at x 34; the map scale row at
    // (148, 31).
    Click(40, 11 + 108 + 34 + 5);  // visibility: Overcast to Fair
    Click(40, 11 + 108 + 17 + 5);  // temperature: hot to frozen 3
    Click(40, 11 + 108 + 79 + 5);  // zone 2 is not used: a beep
    Escape();
    provider_->OpenSetEnvironment();
    EXPECT_EQ(ZoneWeather[0].trend, 0);
    EXPECT_EQ(ZoneWeather[0].temperature, 0);
    EXPECT_EQ(Environment.MapScale, 6u);

    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "Set Environment");
    std::vector<std::string> titles;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawCentredTextInStyle")) titles.push_back(c.text);
    ASSERT_GE(titles.size(), 3u);
    EXPECT_EQ(titles[1], "Weather Zone 2 (not used)");
    EXPECT_EQ(titles[2], "Weather Zone 3 (not used)");
    // Four setting rows and the three rows of the zone in use.
    const auto buttons = toolkit_.Named("DrawTextButtonOfSet");
    ASSERT_GE(buttons.size(), 7u);
    EXPECT_EQ(buttons[0].text, "Map Scale");
    EXPECT_EQ(buttons[0].args, (Args{148, 31, 136, 0}));
    EXPECT_EQ(buttons[4].text, "Precipitation");
    EXPECT_EQ(buttons[4].args, (Args{34, 119, 136, 0}));
    EXPECT_EQ(Headless().sounds.size(), 2u);
}

// The screen's buttons are one set: a label that needs a smaller face takes every label of the
// setting rows and the zone rows down with it, so that no button reads larger than its neighbours.
TEST_F(WeatherScreensTest, SetEnvironmentsButtonsShareOneFace) {
    Environment.climateArea = 0;
    SetUpWeatherZones();
    const int id = TextId::Precipitation;
    CopyUtf8Clipped(TextTable[id], TextSlotBytes, "Niederschlagswahrscheinlichkeit");
    Escape();
    provider_->OpenSetEnvironment();
    CopyUtf8Clipped(TextTable[id], TextSlotBytes, EnglishDefault(id));

    std::vector<std::string> labels;
    std::vector<int32_t> rows;
    for (const gfx::DrawnInk& ink : toolkit_.inks)
        if (ink.box.width == 136 && ink.box.height == 17) {
            labels.push_back(ink.text);
            rows.push_back(ink.letterRows);
        }
    ASSERT_GE(labels.size(), 7u) << "four setting rows and a zone's three";
    for (size_t i = 1; i < labels.size(); ++i) EXPECT_EQ(rows[i], rows[0]) << labels[i] << " beside " << labels[0];
}

TEST_F(WeatherScreensTest, AChangedSettingSetsTheZonesUpAgain) {
    Environment.MapScale = 6;
    ZoneWeather[0].temperature = 0;
    Click(150, 33);  // map scale 6 wraps to 0
    Escape();
    provider_->OpenSetEnvironment();
    EXPECT_EQ(Environment.MapScale, 0u);
    EXPECT_EQ(ZoneWeather[0].temperature, static_cast<int32_t>(Environment.temperature));
}

}  // namespace
