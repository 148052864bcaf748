// The weather briefing's zones, lines, fronts and the forecast table.
#include "engine/turn/WeatherBriefing.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"
#include "tests/kit/GameKit.h"

namespace {

class WeatherBriefingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        MapMaxY = 159;
    }
    void ExpectTheZoneMapFitsItsPanel(int32_t textWidth);
};

TEST_F(WeatherBriefingTest, ForecastTable) {
    const struct {
        int32_t nextFront;     // kind: 0 cooler, 1 none, 2 warmer
        int32_t tendency, precipitation;
        ZoneForecast forecast;
        const char* text;
    } cases[] = {
        {0, 4, 0, ZoneForecast::Cooler, "A weather front will bring cooler weather."},  // the front wins
        {2, 0, 4, ZoneForecast::Warmer, "A weather front will bring warmer weather."},
        {1, 1, 3, ZoneForecast::Clearing, "Precipitation and cloud cover should clear next turn."},
        {1, 2, 2, ZoneForecast::Unchanged, "Precipitation and cloud cover should remain unchanged next turn."},
        {1, 4, 1, ZoneForecast::Increasing, "Precipitation and cloud cover should increase next turn."},
    };
    for (const auto& c : cases) {
        ZoneFronts[1] = {4, c.nextFront};
        PreviousZoneRoll[1] = c.tendency;
        ZoneWeather[1].precipitation = c.precipitation;
        EXPECT_EQ(ForecastOfZone(1), c.forecast) << c.nextFront << " " << c.tendency << " " << c.precipitation;
        EXPECT_STREQ(ZoneForecastText(ForecastOfZone(1)), c.text);
    }
}

TEST_F(WeatherBriefingTest, TheFrontAtWorkThisTurn) {
    ZoneFronts[0] = {4, 2};  // next turn's front says nothing about this turn
    PreviousZoneFronts[0] = {4, 1};
    EXPECT_STREQ(ZoneFrontText(0), "");
    PreviousZoneFronts[0] = {4, 0};
    EXPECT_STREQ(ZoneFrontText(0), "A weather front is bringing cooler weather.");
    PreviousZoneFronts[0] = {0, 2};
    EXPECT_STREQ(ZoneFrontText(0), "A weather front is bringing warmer weather.");
    EXPECT_STREQ(ZoneFrontText(3), "");
}

TEST_F(WeatherBriefingTest, WeatherLineAndWords) {
    ZoneWeather[2] = {1, 6, 2};  // precipitation, temperature, cloud cover
    EXPECT_STREQ(ZoneWeatherText(2).c_str(), "Weather: Overcast,warm,moderate precipitation.");
    ZoneWeather[2] = {4, 0, 0};
    EXPECT_STREQ(ZoneWeatherText(2).c_str(), "Weather: Fair,frozen 3,no precipitation.");
    EXPECT_STREQ(CloudCoverWord(1), "Hazy");
    EXPECT_STREQ(CloudCoverWord(9), "Overcast");  // out of the table: its nearest end
    EXPECT_STREQ(MapScaleWord(0), "2.5 kilometers per hex");
    EXPECT_STREQ(ClimateAreaWord(2), "equatorial climate area");
    EXPECT_STREQ(TemperatureWord(7), "hot");
    EXPECT_STREQ(PrecipitationWord(-3), "heavy precipitation");
}

TEST_F(WeatherBriefingTest, ZonesAndTheirMarkers) {
    int32_t first = -1, last = -1, rows[2] = {-1, -1};
    Environment.zoneBoundary1 = Environment.zoneBoundary2 = 999;
    EXPECT_EQ(LastWeatherZoneInUse(), 0);
    EXPECT_EQ(WeatherZoneMarkerRows(rows), 0);
    ASSERT_TRUE(WeatherZoneRows(0, first, last));
    EXPECT_EQ(first, 0);
    EXPECT_EQ(last, 159);
    EXPECT_FALSE(WeatherZoneRows(1, first, last));

    Environment.zoneBoundary1 = 54;
    Environment.zoneBoundary2 = 108;
    EXPECT_EQ(LastWeatherZoneInUse(), 2);
    ASSERT_EQ(WeatherZoneMarkerRows(rows), 2);
    EXPECT_EQ(rows[0], 54);
    EXPECT_EQ(rows[1], 108);
    const struct {
        int zone;
        int32_t first, last;
    } zones[] = {{0, 0, 53}, {1, 54, 107}, {2, 108, 159}};
    for (const auto& z : zones) {
        ASSERT_TRUE(WeatherZoneRows(z.zone, first, last)) << z.zone;
        EXPECT_EQ(first, z.first);
        EXPECT_EQ(last, z.last);
    }

    // A boundary below the map's last row (the map was made smaller) marks nothing.
    Environment.zoneBoundary2 = 400;
    ASSERT_EQ(WeatherZoneMarkerRows(rows), 1);
    EXPECT_EQ(rows[0], 54);
    EXPECT_FALSE(IsWeatherZoneInUse(2));
    ASSERT_TRUE(WeatherZoneRows(1, first, last));
    EXPECT_EQ(last, 159);
}

}  // namespace

namespace {

// Every part of the briefing inside its panel, the panel within the screen, for small and large
// maps and one to three zones; the scale the largest that fits, worked out by hand. The scale is
// the map's alone: a translated forecast wider than the screen (fitted to the panel when drawn)
// leaves the map as large as the English one does.
TEST_F(WeatherBriefingTest, TheZoneMapAlwaysFitsItsPanel) {
    for (const int32_t textWidth : {8 * 65 + 24, 8 * 88 + 24}) {  // the English forecast, a longer one
        SCOPED_TRACE(testing::Message() << "text width " << textWidth);
        ExpectTheZoneMapFitsItsPanel(textWidth);
    }
}

void WeatherBriefingTest::ExpectTheZoneMapFitsItsPanel(int32_t textWidth) {
    const int32_t labelWidth = 8 * 14;  // "Weather zone 3"
    const struct {
        int32_t maxX, maxY;
        int zones;  // boundaries on the map
        int32_t pixels, hexes;
    } cases[] = {
        {20, 20, 0, 2, 1},     {20, 20, 2, 2, 1},     {159, 159, 0, 1, 1}, {159, 159, 1, 1, 1},
        {159, 159, 2, 1, 1},   {299, 299, 0, 1, 1},   {299, 299, 1, 1, 2}, {299, 299, 2, 1, 2},
        {299, 20, 2, 1, 1},    {20, 117, 2, 2, 1},    {20, 118, 2, 1, 1},
    };
    for (const auto& c : cases) {
        MapMaxX = c.maxX;
        MapMaxY = c.maxY;
        Environment.zoneBoundary1 = c.zones >= 1 ? c.maxY / 3 : 999;
        Environment.zoneBoundary2 = c.zones >= 2 ? c.maxY * 2 / 3 : 999;
        const WeatherBriefingLayout l = LayOutWeatherBriefing(textWidth, labelWidth);
        SCOPED_TRACE(testing::Message() << c.maxX << "x" << c.maxY << " zones " << c.zones);
        EXPECT_EQ(l.pixels, c.pixels);
        EXPECT_EQ(l.hexes, c.hexes);
        EXPECT_LE(l.width, 632);
        EXPECT_LE(l.height, 434);
        EXPECT_GE(l.width, std::min(textWidth, int32_t{632}));
        if (c.pixels == 2) {
            EXPECT_EQ(l.height, 41 * c.zones + 2 * c.maxY + 117);  // the size it always had
        }
        EXPECT_GE(l.mapLeft, 4);
        EXPECT_LE(l.mapLeft + l.mapWidth, l.width - 4);
        EXPECT_GE(l.mapTop, 14 + 41 * c.zones);  // below the zones' lines
        EXPECT_LE(l.mapTop + l.mapHeight, l.exitY);
        EXPECT_EQ(l.labelled, c.zones > 0);
        EXPECT_EQ(l.markerCount, c.zones);
        if (l.labelled) {
            EXPECT_LE(l.labelX + labelWidth, l.width);
            for (int i = 0; i <= c.zones; ++i) {
                EXPECT_GE(l.labelY[i], l.mapTop - 4);
                EXPECT_LE(l.labelY[i] + 9, l.mapTop + l.mapHeight);
            }
            for (int i = 0; i < l.markerCount; ++i) {
                EXPECT_GE(l.markerY[i], l.mapTop);
                EXPECT_LE(l.markerY[i] + 10, l.mapTop + l.mapHeight);
                EXPECT_LE(l.markerX + 10, l.width);
            }
        }
        EXPECT_EQ(l.exitX, (l.width - 25) / 2);
        EXPECT_EQ(l.exitY, l.height - 37);
    }
}

TEST_F(WeatherBriefingTest, ZonePanelTitles) {
    MapMaxY = 159;
    Environment.zoneBoundary1 = 60;
    Environment.zoneBoundary2 = 999;
    EXPECT_STREQ(ZonePanelTitle(0).c_str(), "Weather Zone 1 y=0 to y=59");
    EXPECT_STREQ(ZonePanelTitle(1).c_str(), "Weather Zone 2 y=60 to y=159");
    EXPECT_STREQ(ZonePanelTitle(2).c_str(), "Weather Zone 3 (not used)");
}

}  // namespace
