// Map scale conversions, calendar night turns and the weather queries the unit rules read.
#include <gtest/gtest.h>

#include <cstring>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/RandomSteps.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/ZoneDraws.h"
#include "tests/kit/GameKit.h"

namespace {

class EnvironmentTest : public GameTest {};

TEST_F(EnvironmentTest, ScaleConversions) {
    struct Case {
        uint32_t code;
        double km;
        int32_t range37, divisor;
    };
    const Case cases[] = {{0, 2.5, 14, 62}, {1, 5, 7, 100}, {2, 10, 3, 250}, {3, 15, 2, 500},
                          {4, 20, 1, 850},  {5, 25, 1, 1300}, {6, 50, 0, 5050}, {9, 50, 0, 5050}};
    for (const Case& c : cases) {
        Environment.MapScale = c.code;
        EXPECT_DOUBLE_EQ(HexesToKilometers(4), 4 * c.km) << c.code;
        EXPECT_EQ(RangeToHexes(37), c.range37) << c.code;
        EXPECT_EQ(HexAreaDivisor(), c.divisor) << c.code;
    }
    Environment.MapScale = 0;
    EXPECT_EQ(RangeToHexes(INT32_MAX), static_cast<int32_t>(int64_t{INT32_MAX} * 2 / 5));
}

TEST_F(EnvironmentTest, QuarterDaysAndNightTurns) {
    const int expected[] = {1, 2, 4, 14, 28};
    for (int code = 0; code < 5; ++code) EXPECT_EQ(QuarterDaysPerTurn(code), expected[code]);
    EXPECT_EQ(QuarterDaysPerTurn(5), 1);
    EXPECT_EQ(QuarterDaysPerTurn(-1), 1);
    CalendarRecord c{};
    c.turnLengthCode = 0;
    c.startPart = 3;
    EXPECT_TRUE(IsNightTurn(c, 0));   // quarter 3
    EXPECT_TRUE(IsNightTurn(c, 1));   // quarter 0 of the next day
    EXPECT_FALSE(IsNightTurn(c, 2));
    EXPECT_FALSE(IsNightTurn(c, 3));
    c.turnLengthCode = 1;
    c.startPart = 0;
    EXPECT_FALSE(IsNightTurn(c, 0));
    EXPECT_TRUE(IsNightTurn(c, 1));  // quarter 2
    c.startPart = 1;
    EXPECT_TRUE(IsNightTurn(c, 1));  // quarter 3
    c.turnLengthCode = 2;
    EXPECT_FALSE(IsNightTurn(c, 1));
}

TEST_F(EnvironmentTest, NeutralWeatherWhenOffOrStandard) {
    LoadMapArt({"...", "..."});
    Hex(1, 1).GroundBits = 0x02 | 0x08 | 0x80;  // heavy rain, frozen, wet
    EXPECT_EQ(HexPrecipitation(1, 1), 0);
    EXPECT_EQ(HexGroundState(1, 1), 2);
    GameOptionFlags[OptionWeather] = 1;
    EXPECT_EQ(HexPrecipitation(1, 1), 2);
    EXPECT_EQ(HexGroundState(1, 1), 0);
    EXPECT_EQ(HexGroundState(9, 9), 2);  // off the map
    StandardRules = 1;
    EXPECT_EQ(HexPrecipitation(1, 1), 0);
    EXPECT_EQ(HexGroundState(1, 1), 2);
    StandardRules = 0;
    const struct {
        uint8_t bits;
        int precipitation, ground;
    } rows[] = {{0x04, 1, 2}, {0x10, 0, 1}, {0x20, 0, 3}, {0x40, 0, 4}, {0x00, 0, 2}, {0x06 | 0x18, 2, 0}};
    for (auto r : rows) {
        Hex(1, 1).GroundBits = r.bits;
        EXPECT_EQ(HexPrecipitation(1, 1), r.precipitation) << int(r.bits);
        EXPECT_EQ(HexGroundState(1, 1), r.ground) << int(r.bits);
    }
}

TEST_F(EnvironmentTest, ZonesAreRaggedOnlyInTheGame) {
    LoadMapArt({".", ".", ".", ".", ".", ".", ".", ".", ".", "."});  // rows 0..9
    Environment.zoneBoundary1 = 4;
    Environment.zoneBoundary2 = 7;
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(WeatherZoneOfRow(3), 0);
    EXPECT_EQ(WeatherZoneOfRow(4), 1);
    EXPECT_EQ(WeatherZoneOfRow(7), 2);
    AppMode = ModeGame;
    ScriptedDice dice{6, 0, 3, 6, 0};
    EXPECT_EQ(WeatherZoneOfRow(3), 1);  // 3 + 6 - 3 = 6
    EXPECT_EQ(WeatherZoneOfRow(3), 0);  // 3 + 0 - 3 = 0
    EXPECT_EQ(WeatherZoneOfRow(4), 1);  // 4 + 3 - 3 = 4
    EXPECT_EQ(WeatherZoneOfRow(9), 2);  // 12, held to the last row
    EXPECT_EQ(WeatherZoneOfRow(1), 0);  // -2, held to row 0
    EXPECT_EQ(dice.Ranges(), "0..6 0..6 0..6 0..6 0..6");
}

TEST_F(EnvironmentTest, ADrawCountsAsDecidingOnlyWithinThreeRowsOfAZoneEdge) {
    LoadMapArt({".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."});  // rows 0..14
    Environment.zoneBoundary1 = 7;
    Environment.zoneBoundary2 = 999;
    AppMode = ModeGame;
    // Rows 4..9 can reach across the edge at 7 (row 3 reaches 6 at most, row 10 reaches 7 at least).
    const struct {
        int32_t row;
        bool deciding;
    } rows[] = {{0, false}, {3, false}, {4, true}, {6, true}, {7, true}, {9, true}, {10, false}, {14, false}};
    for (const auto& r : rows) {
        const uint64_t draws = WeatherZoneDraws, deciding = WeatherZoneDecidingDraws;
        const uint32_t dice = RandomState;
        WeatherZoneOfRow(r.row);
        EXPECT_EQ(WeatherZoneDraws, draws + 1) << r.row;
        EXPECT_EQ(WeatherZoneDecidingDraws, deciding + (r.deciding ? 1 : 0)) << r.row;
        EXPECT_EQ(RandomState, RandomStateAfter(dice, 1)) << r.row;
    }
    // Standing in for questions draws as they would, and outside the game nothing draws.
    const uint32_t dice = RandomState;
    DrawWeatherZones(3);
    EXPECT_EQ(RandomState, RandomStateAfter(dice, 3));
    AppMode = ModeScenarioEditor;
    const uint64_t draws = WeatherZoneDraws;
    WeatherZoneOfRow(7);
    EXPECT_EQ(WeatherZoneDraws, draws);
    EXPECT_EQ(RandomState, RandomStateAfter(dice, 3));
}

TEST_F(EnvironmentTest, TemperatureAndFrozenWater) {
    LoadMapArt({"mwS.", "W~.."});
    GameOptionFlags[OptionWeather] = 1;
    AppMode = ModeScenarioEditor;  // no draws: the zone is the row's
    ZoneWeather[0].temperature = 7;
    EXPECT_EQ(HexTemperatureState(3, 0), 7);
    EXPECT_EQ(HexTemperatureState(1, 0), 6);  // water: hot becomes warm
    EXPECT_EQ(HexTemperatureState(0, 0), 5);  // by deep water: 6; in the mountains: 5
    ZoneWeather[0].temperature = 0;
    EXPECT_EQ(HexTemperatureState(0, 1), 3);  // deep water never freezes below cold
    EXPECT_EQ(HexTemperatureState(0, 0), 0);
    EXPECT_TRUE(IsHexFrozenCrossable(1, 0));  // shallow water below 2
    EXPECT_TRUE(IsHexFrozenCrossable(2, 0));  // super river at 0
    EXPECT_TRUE(IsHexFrozenGround(1, 1));     // river below 2
    ZoneWeather[0].temperature = 1;
    EXPECT_TRUE(IsHexFrozenCrossable(1, 0));
    EXPECT_FALSE(IsHexFrozenCrossable(2, 0));
    EXPECT_TRUE(IsHexFrozenGround(1, 1));
    ZoneWeather[0].temperature = 2;
    EXPECT_FALSE(IsHexFrozenCrossable(1, 0));
    EXPECT_FALSE(IsHexFrozenGround(1, 1));
    ZoneWeather[0].temperature = 0;
    StandardRules = 1;
    EXPECT_FALSE(IsHexFrozenCrossable(1, 0));
    EXPECT_FALSE(IsHexFrozenGround(1, 1));
}

TEST_F(EnvironmentTest, SettingsStepAndWrapThenZonesAreSetUp) {
    LoadMapArt({"....", "....", "...."});
    const struct {
        int row;
        uint32_t from, to;
    } cases[] = {{0, 2, 3}, {0, 6, 0}, {0, 40, 0}, {1, 0, 1}, {1, 2, 0}, {2, 3, 4}, {2, 4, 0}, {3, 6, 7}, {3, 7, 0}};
    for (const auto& c : cases) {
        uint32_t* fields[] = {&Environment.MapScale, &Environment.climateArea, &Environment.precipitation,
                              &Environment.temperature};
        *fields[c.row] = c.from;
        for (ZoneWeatherState& z : ZoneWeather) z = {0, 0, 2};
        CycleEnvironmentSetting(c.row);
        EXPECT_EQ(*fields[c.row], c.to) << "row " << c.row << " from " << c.from;
        // The zones' weather starts again from the scenario's settings.
        EXPECT_EQ(ZoneWeather[0].precipitation, static_cast<int32_t>(Environment.precipitation)) << c.row;
        EXPECT_EQ(ZoneWeather[0].trend, 0) << c.row;
    }
    CycleEnvironmentSetting(4);  // no such row: nothing
    EXPECT_EQ(Environment.temperature, 0u);
}

TEST_F(EnvironmentTest, EquatorialClimateLeavesOneZone) {
    Environment = {6, 1, 1, 5, 999, 999};  // 300 rows of 50 km: three zones in the south
    ASSERT_EQ(MapMaxY, 299);
    SetUpWeatherZones();
    ASSERT_LE(int64_t{Environment.zoneBoundary1}, MapMaxY);
    CycleEnvironmentSetting(1);  // southern -> equatorial
    EXPECT_EQ(Environment.climateArea, 2u);
    EXPECT_EQ(Environment.zoneBoundary1, 999u);
    EXPECT_EQ(Environment.zoneBoundary2, 999u);
}

TEST_F(EnvironmentTest, ZoneValuesStepAndWrapAlone) {
    const struct {
        int row;
        int32_t from, to;
    } cases[] = {{0, 3, 4}, {0, 4, 0}, {1, 6, 7}, {1, 7, 0}, {2, 1, 2}, {2, 2, 0}, {2, -5, 0}, {1, 12, 0}};
    for (const auto& c : cases) {
        ZoneWeather[1] = {2, 5, 1};
        int32_t* fields[] = {&ZoneWeather[1].precipitation, &ZoneWeather[1].temperature, &ZoneWeather[1].trend};
        *fields[c.row] = c.from;
        const EnvironmentRecord scenario = Environment;
        const ZoneWeatherState others[2] = {ZoneWeather[0], ZoneWeather[2]};
        CycleZoneWeatherValue(1, c.row);
        EXPECT_EQ(*fields[c.row], c.to) << "row " << c.row << " from " << c.from;
        EXPECT_EQ(std::memcmp(&scenario, &Environment, sizeof scenario), 0);
        EXPECT_EQ(std::memcmp(&others[0], &ZoneWeather[0], sizeof others[0]), 0);
        EXPECT_EQ(std::memcmp(&others[1], &ZoneWeather[2], sizeof others[1]), 0);
    }
    const ZoneWeatherState kept[3] = {ZoneWeather[0], ZoneWeather[1], ZoneWeather[2]};
    CycleZoneWeatherValue(3, 0);
    CycleZoneWeatherValue(-1, 0);
    CycleZoneWeatherValue(0, 3);
    EXPECT_EQ(std::memcmp(kept, ZoneWeather, sizeof kept), 0);
}

}  // namespace
