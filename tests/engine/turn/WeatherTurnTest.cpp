// The per-turn weather of the hexes (ground band, precipitation, wet ground, snow, mud) with
// scripted dice, and the mud churned by moving units.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/moves/MoveStep.h"
#include "engine/turn/WeatherTurn.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/Weather.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Checks how one turn of weather changes a hex's ground bits and its mud and snow flags, and how a
// moving unit can churn wet ground into mud. The table tests rebuild a tiny map for each row, set
// the hex and zone state directly, script the dice, run the rule and compare the result. The
// scripted rolls must match the order in which the rule draws them, so adding, dropping or moving
// a draw in the weather code breaks rows here. The map sweep scripts no dice and checks only
// results that freezing ground settles.
class WeatherTurnTest : public EventRulesTest {};

// The draws for a lone hex of zone 0 with a trend of 0, as the rolls make them: the zone's ragged
// edge (0..6) for the temperature, again for the precipitation level, precipitation d (1..200),
// the edge again for the fronts, the edge for the wet roll and, with precipitation, the wet roll
// (1..100); then, on wet ground outside sand, dunes and water, the snow-or-mud roll (1..3).
constexpr int32_t Heavy = 5, Dry = 150, Wet = 1, NotWet = 99;

struct WeatherCase {
    const char* name;
    const char* art;
    uint8_t flagsBefore;
    uint8_t groundBefore;
    // Selects the band bit expected in groundAfter: 0 to 2 give 0x08, 3 and 4 give 0x10, 5 gives
    // none, 6 gives 0x20 and 7 gives 0x40.
    int32_t temperature;
    // Rolls in draw order: five on a dry turn, a sixth once there is precipitation, a seventh
    // where wet ground also rolls for snow or mud.
    std::vector<int32_t> dice;
    uint8_t flagsAfter;
    // The bits add up: 0x8A is wet 0x80, frozen 0x08 and heavy rain 0x02. Light rain shows as 0x04
    // instead, and owner bit 0x01 must survive.
    uint8_t groundAfter;
};

TEST_F(WeatherTurnTest, SnowAndMudFollowTheGroundAndTheRain) {
    const std::vector<WeatherCase> cases = {
        {"out of play: nothing changes, nothing drawn", "x", HexNonPlayable | HexMuddy, 0xFF, 5, {},
         HexNonPlayable | HexMuddy, 0xFF},
        {"temperate, dry: no band bit, owner kept", ".", 0, 0x01 | 0x80 | 0x10, 5, {3, 3, Dry, 3, 3}, 0, 0x01},
        {"cool ground is cold", ".", 0, 0, 4, {3, 3, Dry, 3, 3}, 0, 0x10},
        {"cold ground is cold", ".", 0, 0, 3, {3, 3, Dry, 3, 3}, 0, 0x10},
        {"warm", ".", 0, 0, 6, {3, 3, Dry, 3, 3}, 0, 0x20},
        {"hot", ".", 0, 0, 7, {3, 3, Dry, 3, 3}, 0, 0x40},
        {"frozen 1", ".", 0, 0, 2, {3, 3, Dry, 3, 3}, 0, 0x08},
        {"light rain, not wet", ".", 0, 0, 5, {3, 3, 15, 3, 3, NotWet}, 0, 0x04},
        {"heavy rain on wet ground, mud roll 1: muddy", ".", 0, 0, 5, {3, 3, Heavy, 3, 3, Wet, 1}, HexMuddy, 0x82},
        {"heavy rain on wet ground, mud roll 2: not muddy", ".", 0, 0, 5, {3, 3, Heavy, 3, 3, Wet, 2}, 0, 0x82},
        {"mud stays while it rains", ".", HexMuddy, 0, 5, {3, 3, Heavy, 3, 3, NotWet}, HexMuddy, 0x02},
        {"mud dries in a dry turn", ".", HexMuddy, 0, 5, {3, 3, Dry, 3, 3}, 0, 0},
        {"mud freezes", ".", HexMuddy, 0, 1, {3, 3, Heavy, 3, 3, NotWet}, 0, 0x0A},
        {"wet frozen ground, roll 1: snow", ".", 0, 0, 0, {3, 3, Heavy, 3, 3, Wet, 1}, HexSnowy, 0x8A},
        {"snow lies on frozen ground in a dry turn", ".", HexSnowy, 0, 0, {3, 3, Dry, 3, 3}, HexSnowy, 0x08},
        {"snow after a thaw without rain is gone", ".", HexSnowy, 0, 5, {3, 3, Dry, 3, 3}, 0, 0},
        {"snow after a thaw with rain turns to mud", ".", HexSnowy, 0, 5, {3, 3, Heavy, 3, 3, NotWet}, HexMuddy, 0x02},
        {"sand keeps no mud or snow", "s", HexMuddy | HexSnowy, 0, 5, {3, 3, Heavy, 3, 3, Wet}, 0, 0x82},
        {"dunes", "d", HexSnowy, 0, 0, {3, 3, Heavy, 3, 3, Wet}, 0, 0x8A},
        {"marsh never muddy", "M", 0, 0, 5, {3, 3, Heavy, 3, 3, Wet, 1}, 0, 0x82},
        {"marsh takes snow", "M", 0, 0, 0, {3, 3, Heavy, 3, 3, Wet, 1}, HexSnowy, 0x8A},
        {"flooded marsh never muddy", "F", HexMuddy, 0, 5, {3, 3, Heavy, 3, 3, Wet, 1}, 0, 0x82},
        {"other flags survive", ".", HexAirfield | HexMuddy, 0, 5, {3, 3, Dry, 3, 3}, HexAirfield, 0},
    };
    for (const WeatherCase& c : cases) {
        // The test framework runs SetUp once per test, not per row, so it is called again to keep
        // one row's state out of the next.
        SetUp();
        LoadMapArt({c.art});
        // Flags are added to those the map art set, while the ground byte below is replaced
        // outright.
        Hex(0, 0).HexFlags |= c.flagsBefore;
        Hex(0, 0).GroundBits = c.groundBefore;
        ZoneWeather[0] = {0, c.temperature, 0};
        {
            ScriptedDice dice{};
            for (int32_t v : c.dice) dice.Add({v});
            AdvanceWeather();
            // Must run while the dice are in scope; a leftover roll means the rule skipped a draw,
            // even if the flags came out right.
            EXPECT_EQ(ScriptedDrawsLeft(), 0) << c.name << ": " << dice.Ranges();
        }
        EXPECT_EQ(Hex(0, 0).HexFlags, c.flagsAfter) << c.name;
        EXPECT_EQ(Hex(0, 0).GroundBits, c.groundAfter) << c.name;
    }
}

TEST_F(WeatherTurnTest, EveryHexOfTheMapInColumnOrder) {
    LoadMapArt({"..", ".."});
    for (int32_t x = 0; x < 2; ++x)
        for (int32_t y = 0; y < 2; ++y) Hex(x, y).HexFlags |= HexSnowy;
    ZoneWeather[0] = {0, 0, 0};
    Hex(1, 0).HexFlags |= HexNonPlayable;
    // Must precede AdvanceWeather, which takes the request into account when rolling precipitation
    // levels.
    RequestWeatherRestart();  // every precipitation level rolled as 2: no trend draw
    AdvanceWeather();
    EXPECT_TRUE(Hex(0, 0).HexFlags & HexSnowy);
    EXPECT_EQ(Hex(0, 0).GroundBits & 0x08, 0x08);
    EXPECT_EQ(Hex(1, 0).GroundBits, 0) << "out of play";
    EXPECT_EQ(Hex(1, 1).GroundBits & 0x08, 0x08);
    // The request is checked only after the full step, so the test does not require AdvanceWeather
    // alone to clear it.
    RunWeatherStep();
    EXPECT_EQ(WeatherRestartFlag, 0) << "the weather step spends the restart request";
}

TEST_F(WeatherTurnTest, MovingUnitsChurnWetGroundIntoMud) {
    struct Case {
        const char* name;
        char terrain;
        uint32_t weatherOption;
        uint8_t ground;
        uint8_t flags;
        // Empty where the hex is refused before any roll.
        std::vector<int32_t> dice;
        bool muddy;
    };
    const Case cases[] = {
        {"wet, roll within the crowding", '.', 1, 0x80, 0, {1}, true},
        {"wet, roll above the crowding", '.', 1, 0x80, 0, {3}, false},
        {"weather off", '.', 0, 0x80, 0, {}, false},
        {"dry ground", '.', 1, 0x00, 0, {}, false},
        {"frozen", '.', 1, 0x88, 0, {}, false},
        {"already muddy", '.', 1, 0x80, HexMuddy, {}, false},
        {"sand", 's', 1, 0x80, 0, {}, false},
        {"deep water", 'W', 1, 0x80, 0, {}, false},
    };
    for (const Case& c : cases) {
        SetUp();
        // The terminating zero makes the single terrain character a valid one-column map row.
        const char row[2] = {c.terrain, 0};
        LoadMapArt({row, "."});
        GameOptionFlags[OptionWeather] = c.weatherOption;
        // The unit stands at 0,1, next to the tested hex rather than on it.
        const uint32_t unit = AddUnit("force=0 type=10 rifles=5 at=0,1");
        Hex(0, 0).GroundBits = c.ground;
        Hex(0, 0).HexFlags |= c.flags;
        bool made;
        {
            ScriptedDice dice{};
            for (int32_t v : c.dice) dice.Add({v});
            made = TrySetHexGroundFlag(0, 0, unit);
        }
        EXPECT_EQ(made, c.muddy) << c.name;
        // An already muddy hex returns false yet stays muddy, so the flag is compared with the old
        // mud as well as the result.
        EXPECT_EQ(static_cast<bool>(Hex(0, 0).HexFlags & HexMuddy), c.muddy || (c.flags & HexMuddy)) << c.name;
    }
    // A column off the map is refused.
    EXPECT_FALSE(TrySetHexGroundFlag(-1, 0, 0));
}

}  // namespace
