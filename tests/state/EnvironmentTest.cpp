// Map scale conversions, calendar night turns and the weather queries the unit rules read.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"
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

TEST_F(EnvironmentTest, EdgeRowsAreThoseWithinThreeRowsOfAZoneEdge) {
    LoadMapArt({".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "."});  // rows 0..14
    Environment.zoneBoundary1 = 7;
    Environment.zoneBoundary2 = 999;
    // Rows 4..9 can reach across the edge at 7 (row 3 reaches 6 at most, row 10 reaches 7 at least).
    const struct {
        int32_t row;
        bool edge;
    } rows[] = {{0, false}, {3, false}, {4, true}, {6, true}, {7, true}, {9, true}, {10, false}, {14, false}};
    for (const auto& r : rows) EXPECT_EQ(IsWeatherZoneEdgeRow(r.row), r.edge) << r.row;
    int32_t edge[WeatherZoneEdgeRowsMax];
    ASSERT_EQ(WeatherZoneEdgeRows(Environment, MapMaxY, edge), 6);
    EXPECT_EQ(edge[0], 4);
    EXPECT_EQ(edge[5], 9);
    // A second edge near the last row: its rows stop there (10..14); edges past the last row have none.
    Environment.zoneBoundary2 = 13;
    EXPECT_EQ(WeatherZoneEdgeRows(Environment, MapMaxY, edge), 11);
    EXPECT_EQ(edge[6], 10);
    EXPECT_EQ(edge[10], 14);
    EXPECT_EQ(WeatherZoneEdgeRows(Environment, 5, edge), 0);
    Environment.zoneBoundary1 = Environment.zoneBoundary2 = 999;
    EXPECT_EQ(WeatherZoneEdgeRows(Environment, MapMaxY, edge), 0);
}

// The turn's edges: decided once (a draw per edge row, rows in order), then every question reads
// them and draws nothing.
TEST_F(EnvironmentTest, TheTurnsEdgesAreDecidedOnceAndAskedWithoutDrawing) {
    LoadMapArt({".", ".", ".", ".", ".", ".", ".", ".", ".", "."});  // rows 0..9
    Environment.zoneBoundary1 = 7;
    GameOptionFlags[OptionWeather] = 1;
    ZoneWeather[0].temperature = 5;
    ZoneWeather[1].temperature = 2;
    // Row 4 lies three rows above the edge: r = 4 + d - 3 reaches row 7, zone 1, only with d = 6.
    // Row 6, one above it, reaches it from d = 4 on.
    for (int32_t d = 0; d <= 6; ++d) {
        ForgetWeatherZoneEdges();
        Calendar.currentTurn = 3;
        ScriptedDice dice{d, 3, 3, 3, 3, 3};  // rows 4 (d), 5, 6, 7, 8, 9 (no shift)
        DecideWeatherZoneEdges();
        EXPECT_EQ(dice.Ranges(), "0..6 0..6 0..6 0..6 0..6 0..6");
        EXPECT_TRUE(WeatherZoneEdgesKept());
        EXPECT_EQ(WeatherZoneEdges.shift[4], d - 3);
        const uint32_t state = RandomState;
        for (int ask = 0; ask < 3; ++ask) {
            EXPECT_EQ(WeatherZoneOfRow(4), d == 6 ? 1 : 0) << d;
            EXPECT_EQ(HexTemperatureState(0, 4), d == 6 ? 2 : 5) << d;
            EXPECT_EQ(WeatherZoneOfRow(6), 0);  // its draw was 3: no shift
        }
        EXPECT_EQ(dice.Ranges(), "0..6 0..6 0..6 0..6 0..6 0..6") << "a question drew";
        EXPECT_EQ(RandomState, state);
    }
}

TEST_F(EnvironmentTest, TheTurnsEdgesAreRolledWithTheWeatherOnlyWhileItIsInForce) {
    LoadMapArt({".", ".", ".", ".", ".", ".", ".", ".", ".", "."});  // rows 0..9
    Environment.zoneBoundary1 = 7;
    Calendar.currentTurn = 2;
    // Two zones, each a fresh roll (3 of 1..3) above the setting: four draws, then two more each.
    const std::string zoneRoll = "1..3 0..4 0..4 0..4 1..3 0..4 0..4 0..4 0..4 0..4 0..4 0..4";
    // Without the weather the zone roll draws what it always drew, and the zones are asked afresh.
    {
        ScriptedDice dice{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        RollZoneWeather();
        EXPECT_EQ(dice.Ranges(), zoneRoll);
        EXPECT_FALSE(WeatherZoneEdgesKept());
    }
    // With it, the edges follow the zone roll (here 6 for row 4: zone 1); each turn's roll decides
    // them anew.
    GameOptionFlags[OptionWeather] = 1;
    for (int32_t turn = 2; turn <= 3; ++turn) {
        Calendar.currentTurn = turn;
        ScriptedDice dice{3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 3, 6, 3, 3, 3, 3, 3};
        RollZoneWeather();
        EXPECT_EQ(dice.Ranges(), zoneRoll + " 0..6 0..6 0..6 0..6 0..6 0..6");
        EXPECT_EQ(WeatherZoneEdges.turn, turn);
        EXPECT_EQ(WeatherZoneOfRow(4), 1);
    }
    // A turn whose weather step ran without the weather has them decided at its first question.
    Calendar.currentTurn = 4;
    EXPECT_FALSE(WeatherZoneEdgesKept());
    ScriptedDice dice{0, 0, 0, 0, 0, 0};
    EXPECT_EQ(WeatherZoneOfRow(4), 0);
    EXPECT_EQ(WeatherZoneOfRow(9), 0);  // 9 - 3 = 6
    EXPECT_EQ(dice.Ranges(), "0..6 0..6 0..6 0..6 0..6 0..6");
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
