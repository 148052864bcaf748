// Weather zones from the map's size and scale, the zone and hex rolls with scripted dice (their
// order checked draw by draw), fronts, and the weather codes the rules read.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"
#include "tests/kit/GameKit.h"

namespace {

class WeatherTest : public GameTest {
protected:
    // A map of the given height with one column: the zone rules look at rows only.
    static void Rows(int32_t rows) {
        std::memset(MapGrid, 0, sizeof MapGrid);
        MapMaxX = 2;
        MapMaxY = rows - 1;
    }
};

TEST_F(WeatherTest, ZonesFollowMapHeightScaleAndClimate) {
    struct Case {
        uint32_t scale, climate;
        int32_t rows;
        uint32_t b1, b2;
        int count;
    };
    const Case cases[] = {
        {4, 0, 300, 101, 202, 2},  // 6,000 km: three zones of 100 rows
        {6, 0, 10, 999, 999, 0},   // 500 km: one zone
        {6, 0, 13, 999, 999, 0},   // 650 km: one
        {6, 0, 18, 10, 999, 1},    // 900 km: two of 9 rows
        {0, 1, 300, 999, 999, 0},  // 750 km at 2.5 km a hex: one
        {4, 2, 300, 999, 999, 0},  // the equatorial climate has no zones
    };
    for (const Case& c : cases) {
        Rows(c.rows);
        Environment.MapScale = c.scale;
        Environment.climateArea = c.climate;
        SetUpWeatherZones();
        EXPECT_EQ(Environment.zoneBoundary1, c.b1) << c.rows << " rows, scale " << c.scale;
        EXPECT_EQ(Environment.zoneBoundary2, c.b2) << c.rows << " rows, scale " << c.scale;
        EXPECT_EQ(WeatherZoneBoundaryCount(), c.count);
    }
    Rows(300);
    Environment = {4, 0, 3, 6, 0, 0};
    SetUpWeatherZones();
    EXPECT_EQ(ZoneWeather[0].temperature, 6);  // northern: warmer down the map
    EXPECT_EQ(ZoneWeather[1].temperature, 7);
    EXPECT_EQ(ZoneWeather[2].temperature, 7);  // held to hot
    EXPECT_EQ(ZoneWeather[2].precipitation, 3);
    EXPECT_EQ(ZoneEdgeRow(0, 1), 101);
    EXPECT_EQ(ZoneEdgeRow(1, 0), 100);
    EXPECT_EQ(ZoneEdgeRow(2, 1), 997);
    EXPECT_EQ(ZoneEdgeRow(3, 1), 999);
    Environment.climateArea = 1;
    Environment.temperature = 1;
    SetUpWeatherZones();
    EXPECT_EQ(ZoneWeather[1].temperature, 0);  // southern: colder, held to frozen 3
    EXPECT_EQ(ZoneWeather[2].temperature, 0);
    ResetEnvironmentDefaults();
    EXPECT_EQ(Environment.MapScale, 4u);
    EXPECT_EQ(Environment.zoneBoundary1, 101u);
    EXPECT_EQ(ZoneWeather[1].temperature, 6);
    for (const ZoneFront& f : ZoneFronts) EXPECT_EQ(f.kind, 1);
}

TEST_F(WeatherTest, ZoneRollOnTurnZeroKeepsTheTrend) {
    Rows(300);
    Environment.zoneBoundary1 = 101;
    Environment.zoneBoundary2 = 202;
    ZoneWeather[0] = {1, 5, 0};
    ZoneWeather[1] = {1, 6, 0};
    ZoneWeather[2] = {1, 7, 0};
    ZoneFronts[0] = {8, 2};
    ScriptedDice dice{3, 4, 2,  // zone 0: a fresh roll (3 of 1..3) of 4; the next previous roll 2
                      1, 0,     // zone 1: last roll kept; previous roll 0
                      2, 3,     // zone 2
                      2, 0,     // step 2, zone 0: 2 above moderate: wet, level 0
                      1, 3,     // zone 1: at moderate: level 3
                      0};       // zone 2: below: unchanged
    RollZoneWeather();
    EXPECT_EQ(dice.Ranges(), "1..3 0..4 0..4 1..3 0..4 1..3 0..4 0..4 0..4 0..4 2..4 0..4");
    EXPECT_EQ(ZoneWeather[0].precipitation, 0);
    EXPECT_EQ(ZoneWeather[0].trend, 2);
    EXPECT_EQ(ZoneWeather[0].temperature, 6);  // the warm front
    EXPECT_EQ(ZoneWeather[1].precipitation, 3);
    EXPECT_EQ(ZoneWeather[1].trend, 1);
    EXPECT_EQ(ZoneWeather[2].precipitation, 1);
    EXPECT_EQ(ZoneWeather[2].trend, 0);
    EXPECT_EQ(PreviousZoneRoll[0], 2);
    EXPECT_EQ(PreviousZoneRoll[1], 0);
    EXPECT_EQ(PreviousZoneRoll[2], 3);
    EXPECT_EQ(PreviousZoneFronts[0].kind, 1);  // turn 0 forgets the fronts
    EXPECT_EQ(ZoneFronts[0].kind, 1);          // a standing front lapses
}

TEST_F(WeatherTest, ZoneRollLaterTurnsAndRestart) {
    Rows(50);  // one zone
    Calendar.currentTurn = 3;
    ZoneWeather[0] = {1, 5, 0};
    PreviousZoneRoll[0] = 3;
    ZoneFronts[0] = {8, 0};  // a cool front
    {
        ScriptedDice dice{1, 0, 1, 0};  // last roll 3 kept: above moderate, level 1; second roll 0
        RollZoneWeather();
        EXPECT_EQ(dice.Ranges(), "1..3 0..4 0..4 0..4");
    }
    EXPECT_EQ(ZoneWeather[0].precipitation, 1);
    EXPECT_EQ(ZoneWeather[0].trend, 2);
    EXPECT_EQ(ZoneWeather[0].temperature, 4);
    EXPECT_EQ(PreviousZoneFronts[0].kind, 0);

    PreviousZoneRoll[0] = 0;
    Environment.precipitation = 2;
    {
        ScriptedDice dice{2, 1, 4, 1};  // last roll 0 below light: dry, level 4; second roll 1 no change
        RollZoneWeather();
    }
    EXPECT_EQ(ZoneWeather[0].trend, 0);
    EXPECT_EQ(ZoneWeather[0].precipitation, 4);

    // Restart: fixed trend, and a second roll of 0 that draws nothing.
    Rows(300);
    Environment.zoneBoundary1 = 101;
    Environment.zoneBoundary2 = 999;
    Environment.precipitation = 0;
    RequestWeatherRestart();
    {
        ScriptedDice dice{2, 4, 1, 0, 4, 3};
        RollZoneWeather();
        EXPECT_EQ(dice.Ranges(), "0..2 0..4 0..2 0..4 2..4 2..4");
    }
    EXPECT_EQ(ZoneWeather[0].precipitation, 4);
    EXPECT_EQ(ZoneWeather[1].precipitation, 3);
    EXPECT_EQ(ZoneWeather[1].trend, 1);
    EXPECT_EQ(PreviousZoneRoll[1], 0);
    EXPECT_EQ(ZoneWeather[2].precipitation, 1);  // the third zone is off the map: not rolled
}

TEST_F(WeatherTest, FrontsMoveOneZoneATurn) {
    Rows(300);
    Environment.zoneBoundary1 = 101;
    Environment.zoneBoundary2 = 202;
    Calendar.currentTurn = 2;
    ZoneFronts[0] = {4, 2};  // moving on
    ZoneFronts[1] = {8, 0};  // standing
    ZoneFronts[2] = {4, 0};  // moving on from the last zone: gone
    RollZoneWeather();
    EXPECT_EQ(ZoneFronts[0].kind, 1);
    EXPECT_EQ(ZoneFronts[1].kind, 2);
    EXPECT_EQ(ZoneFronts[1].phase, 4);
    EXPECT_EQ(ZoneFronts[2].kind, 1);
    EXPECT_EQ(PreviousZoneFronts[1].kind, 0);
    ZoneFronts[0] = {0, 0};  // moving back from zone 0: gone
    ZoneFronts[2] = {0, 2};
    RollZoneWeather();
    EXPECT_EQ(ZoneFronts[0].kind, 1);
    EXPECT_EQ(ZoneFronts[1].kind, 2);
    EXPECT_EQ(ZoneFronts[1].phase, 0);
}

TEST_F(WeatherTest, EventFrontsStartFromTheClimatesEdge) {
    Rows(300);
    Environment.zoneBoundary1 = 101;
    Environment.zoneBoundary2 = 202;
    Environment.climateArea = 0;
    ZoneFronts[1] = {8, 2};
    StartWarmFront();  // northern: from the last zone, moving back
    EXPECT_EQ(ZoneFronts[1].kind, 1);
    EXPECT_EQ(ZoneFronts[2].kind, 2);
    EXPECT_EQ(ZoneFronts[2].phase, 0);
    StartCoolFront();  // warm fronts end; a cool front from zone 0, moving on
    EXPECT_EQ(ZoneFronts[2].kind, 1);
    EXPECT_EQ(ZoneFronts[0].kind, 0);
    EXPECT_EQ(ZoneFronts[0].phase, 4);
    Environment.climateArea = 1;
    ClearWeatherFronts();
    StartWarmFront();
    EXPECT_EQ(ZoneFronts[0].kind, 2);
    EXPECT_EQ(ZoneFronts[0].phase, 4);
    StartCoolFront();  // the warm front of zone 0 ends; the cool front comes from the last zone
    EXPECT_EQ(ZoneFronts[0].kind, 1);
    EXPECT_EQ(ZoneFronts[2].kind, 0);
    EXPECT_EQ(ZoneFronts[2].phase, 0);
    Environment.climateArea = 2;
    Environment.zoneBoundary1 = Environment.zoneBoundary2 = 999;
    ZoneFronts[0] = {8, 0};
    StartWarmFront();  // zone 0's front ends whatever its kind, then a warm front starts
    EXPECT_EQ(ZoneFronts[0].kind, 2);
    EXPECT_EQ(ZoneFronts[0].phase, 4);
    StartCoolFront();  // standing cool front, then the last zone (zone 0) gets one moving back
    EXPECT_EQ(ZoneFronts[0].kind, 0);
    EXPECT_EQ(ZoneFronts[0].phase, 0);
}

TEST_F(WeatherTest, HexPrecipitationDrawsInOrder) {
    LoadMapArt({"...", ".a.", "..."});
    Environment.zoneBoundary1 = Environment.zoneBoundary2 = 999;
    ZoneWeather[0].trend = 2;
    Hex(1, 0).GroundBits = 0x02;  // heavy to the north
    Hex(2, 1).GroundBits = 0x04;  // light to the south-east
    Hex(0, 0).GroundBits = 0x04;  // light to the north-west
    ScriptedDice dice{3,      // the row's zone: row 1 + 3 - 3
                      2,      // L from the zone's trend
                      1, 3,   // arid: one level less (1 of 1..3), not a second (3)
                      62,     // d, drawn before its divisor
                      50,     // the south-east light neighbour counts (50 of 100)
                      51,     // the north-west one does not: 62 / (2 + 1) = 20
                      6};     // the row's zone again, for the front test
    EXPECT_EQ(RollHexPrecipitation(1, 1), 2);  // L 1, d 20: heavy
    EXPECT_EQ(dice.Ranges(), "0..6 0..2 1..3 1..3 1..200 1..100 1..100 0..6");
}

TEST_F(WeatherTest, HexPrecipitationOnTheFrontLine) {
    Rows(10);
    AppMode = ModeScenarioEditor;  // the editors: zones without ragged edges, no draws for them
    Environment.zoneBoundary1 = 5;
    ZoneWeather[0].trend = 0;
    ZoneWeather[1].trend = 0;
    PreviousZoneFronts[0] = {4, 2};
    PreviousZoneFronts[1] = {0, 0};
    {
        // A trend of 0 draws no level (0..0). Row 2 is the middle of zone 0 (0 + (5 - 1) / 2): the
        // front passes for sure, again without a draw.
        ScriptedDice dice{100};
        EXPECT_EQ(RollHexPrecipitation(0, 2), 4);  // d 50 and L 2: light
        EXPECT_EQ(dice.Ranges(), "1..200");
    }
    {
        // Row 9 lies 2 from zone 1's middle (5 + 2): a 1 in 3 chance, missed.
        ScriptedDice dice{100, 1};
        EXPECT_EQ(RollHexPrecipitation(0, 9), 0);
        EXPECT_EQ(dice.Ranges(), "1..200 0..2");
    }
    {
        ScriptedDice dice{100, 0};
        EXPECT_EQ(RollHexPrecipitation(0, 9), 4);
    }
    RequestWeatherRestart();
    {
        ScriptedDice dice{35, 1};  // L 2 without a draw: 35 is light
        EXPECT_EQ(RollHexPrecipitation(0, 9), 4);
    }
}

TEST_F(WeatherTest, WetGroundByTheZonesPrecipitation) {
    LoadMapArt({"..", "a."});
    AppMode = ModeScenarioEditor;
    ZoneWeather[0].precipitation = 1;
    Hex(0, 0).GroundBits = 0x04;
    Hex(0, 1).GroundBits = 0x02;
    {
        ScriptedDice dice{33, 34};
        EXPECT_EQ(RollHexWetGround(0, 0), 128);  // 33 % at moderate precipitation
        EXPECT_EQ(RollHexWetGround(0, 0), 0);
    }
    {
        ScriptedDice dice{};
        EXPECT_EQ(RollHexWetGround(1, 0), 0);  // no rain on the hex: dry, no draw
    }
    {
        ScriptedDice dice{2, 1, 3, 10};
        EXPECT_EQ(RollHexWetGround(0, 1), 0);    // arid: 4 of 5 times no precipitation at all
        EXPECT_EQ(RollHexWetGround(0, 1), 128);  // else a level from 1..4: 3, 10 %
        EXPECT_EQ(dice.Ranges(), "1..5 1..5 1..4 1..100");
    }
    AppMode = ModeGame;
    {
        ScriptedDice dice{3};  // in the game the zone is drawn even for a dry hex
        EXPECT_EQ(RollHexWetGround(1, 0), 0);
    }
}

TEST_F(WeatherTest, WeatherCodesAndNeutralValues) {
    LoadMapArt({"..s", "..."});
    struct Case {
        uint8_t bits;
        int code;
    };
    // Frozen is tested first, so that heavy precipitation on frozen wet ground gives 4.
    const Case cases[] = {{0x80 | 0x08 | 0x02, 4}, {0x80 | 0x08, 3}, {0x80 | 0x02, 2}, {0x80 | 0x04, 1},
                          {0x80 | 0x10, 1},        {0x02 | 0x08, 0}, {0x00, 0}};
    for (const Case& c : cases) {
        Hex(0, 0).GroundBits = c.bits;
        EXPECT_EQ(HexWeatherCode(0, 0), 0) << "weather off";
        GameOptionFlags[OptionWeather] = 1;
        EXPECT_EQ(HexWeatherCode(0, 0), c.code) << int(c.bits);
        GameOptionFlags[OptionWeather] = 0;
    }
    Hex(1, 1).HexFlags = HexSnowy | HexMuddy;
    EXPECT_FALSE(HexHasSnowCover(1, 1));
    EXPECT_FALSE(IsHexChurned(1, 1));
    GameOptionFlags[OptionWeather] = 1;
    EXPECT_TRUE(HexHasSnowCover(1, 1));
    EXPECT_TRUE(IsHexChurned(1, 1));
    EXPECT_FALSE(HexHasSnowCover(9, 9));
    StandardRules = 1;
    EXPECT_FALSE(IsHexChurned(1, 1));
    EXPECT_EQ(HexWeatherCode(0, 0), 0);
}

TEST_F(WeatherTest, StrikeWeatherFromTheUnitsHexToTheTarget) {
    LoadMapArt({"...", "..."});
    uint32_t u = AddUnit("type=41 at=0,0 fighters=4");
    Hex(0, 0).GroundBits = 0x02;
    Hex(1, 0).GroundBits = 0x04;
    Hex(2, 0).GroundBits = 0x02;
    EXPECT_EQ(StrikeWeatherCode(u, 1, 0), 0);  // weather off
    GameOptionFlags[OptionWeather] = 1;
    EXPECT_EQ(StrikeWeatherCode(u, 1, 0), 2);  // light, one worse from heavy rain at home
    EXPECT_EQ(StrikeWeatherCode(u, 2, 0), 2);
    EXPECT_EQ(StrikeWeatherCode(u, 1, 1), 1);
    Hex(0, 0).GroundBits = 0;
    EXPECT_EQ(StrikeWeatherCode(u, 1, 0), 1);
    EXPECT_EQ(StrikeWeatherCode(u, 1, 1), 0);
    EXPECT_EQ(StrikeWeatherCode(4000, 1, 0), 0);
    EXPECT_EQ(StrikeWeatherCode(AddUnit("type=41 fighters=4"), 1, 0), 0);  // off the map
}

TEST_F(WeatherTest, CombatChurnsWetGround) {
    LoadMapArt({"..s", "w.."});
    Environment.MapScale = 1;  // 5 km: losses / 500
    GameOptionFlags[OptionWeather] = 1;
    Hex(0, 0).GroundBits = 0x80;
    {
        ScriptedDice dice{10, 9};
        EXPECT_FALSE(ChurnHexFromCombat(5000, 0, 0));  // 10 is not below 10
        EXPECT_TRUE(ChurnHexFromCombat(5000, 0, 0));
    }
    EXPECT_TRUE(Hex(0, 0).HexFlags & HexMuddy);
    {
        ScriptedDice dice{};  // no draw: muddy already, dry, frozen, sand, water, weather off
        EXPECT_FALSE(ChurnHexFromCombat(5000, 0, 0));
        EXPECT_FALSE(ChurnHexFromCombat(5000, 1, 0));
        Hex(1, 1).GroundBits = 0x80 | 0x08;
        EXPECT_FALSE(ChurnHexFromCombat(5000, 1, 1));
        Hex(2, 0).GroundBits = 0x80;
        EXPECT_FALSE(ChurnHexFromCombat(5000, 2, 0));
        Hex(0, 1).GroundBits = 0x80;
        EXPECT_FALSE(ChurnHexFromCombat(5000, 0, 1));
        Hex(2, 1).GroundBits = 0x80;
        GameOptionFlags[OptionWeather] = 0;
        EXPECT_FALSE(ChurnHexFromCombat(5000, 2, 1));
    }
}

TEST_F(WeatherTest, VisibilityFromPeaks) {
    LoadMapArt({"^.", ".."});
    struct Case {
        uint32_t scale;
        uint8_t rain;
        int range;
    };
    const Case cases[] = {{4, 0, 2}, {4, 0x04, 1}, {0, 0, 16}, {0, 0x04, 8}, {6, 0, 1}, {2, 0x02, 1}, {2, 0, 4}};
    GameOptionFlags[OptionWeather] = 1;
    for (const Case& c : cases) {
        Environment.MapScale = c.scale;
        Hex(0, 0).GroundBits = c.rain;
        EXPECT_EQ(HexVisibilityRange(0, 0), c.range) << c.scale << " " << int(c.rain);
    }
    EXPECT_EQ(HexVisibilityRange(1, 0), 1);  // no peak
    Hex(0, 0).GroundBits = 0;
    Calendar.turnLengthCode = 0;  // six-hour turns from quarter 0: night
    EXPECT_EQ(HexVisibilityRange(0, 0), 1);
    Calendar.turnLengthCode = 2;
    StandardRules = 1;
    EXPECT_EQ(HexVisibilityRange(0, 0), 1);
}

TEST_F(WeatherTest, EnvironmentTexts) {
    Rows(300);
    Environment.zoneBoundary1 = 101;
    Environment.zoneBoundary2 = 202;
    ZoneWeather[0].temperature = 5;
    ZoneWeather[1].temperature = 6;
    ZoneWeather[2].temperature = 7;
    EXPECT_STREQ(ClimateTemperaturesText(1).c_str(), "Resulting climate area temperatures: warm,hot,hot.");
    EXPECT_STREQ(ClimateTemperaturesText(-1).c_str(), "Resulting climate area temperatures: cool,temperate,warm.");
    Environment.zoneBoundary2 = 999;
    EXPECT_STREQ(ClimateTemperaturesText(-6).c_str(), "Resulting climate area temperatures: frozen 3,frozen 3.");
    EXPECT_STREQ(EnvironmentSummaryText().c_str(),
                 "20 kilometers per hex, northern climate area, moderate precipitation, temperature: temperate.");
    Environment = {9, 7, 9, 9, 999, 999};  // codes from a file are held to their tables
    EXPECT_STREQ(EnvironmentSummaryText().c_str(),
                 "50 kilometers per hex, equatorial climate area, no precipitation, temperature: hot.");
    EXPECT_EQ(HexAreaSquareKm(), 2500);
    Environment.MapScale = 0;
    EXPECT_EQ(HexAreaSquareKm(), 6);
}

}  // namespace
