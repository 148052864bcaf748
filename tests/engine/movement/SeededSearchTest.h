// The fixture of the tests that hold spared or kept route searches to every search made as
// requested, on seeded maps: the computer plays force 0, and afterwards searches are spared again,
// the finders forget their searches and the route purpose is back to 0.
#pragma once
#include <cstdint>
#include <random>
#include <utility>

#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/PathFinders.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "tests/kit/GameKit.h"

class SeededSearchTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ComputerPlayerSetting = 0;  // the computer plays force 0
    }
    void TearDown() override {
        SpareRouteSearches = true;
        ForgetPathSearches();
        RoutePurpose = 0;
        GameTest::TearDown();
    }
};

// The seeded maps' generator and a number below n from it.
using Dice = std::mt19937;
inline int32_t Below(Dice& rng, int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); }
// A hex of a width x height map: x drawn first, then y. Two draws in the arguments of one call
// come in an order the compiler chooses, and the maps would differ between compilers.
inline std::pair<int32_t, int32_t> SeededHex(Dice& rng, int32_t width, int32_t height) {
    const int32_t x = Below(rng, width);
    return {x, Below(rng, height)};
}

// A fresh game state for the next seeded map, the computer playing force 0 again, and the map's
// generator, seeded from the seed and a prime of the test's own.
inline Dice StartSeededMap(uint32_t seed, uint32_t prime) {
    ResetGameState();
    ComputerPlayerSetting = 0;
    return Dice(seed * prime);
}

// The weather in force on a seeded map of rows 0..height-1: three zones of unlike temperatures
// (one frozen, one cold and one thawed, in a seeded order), the turn's ragged edges decided from
// the game's dice, and hexes wet, frozen, snowy, muddy or under rain here and there. The game's
// dice are left as the edges' draws leave them.
inline void AddSeededWeather(Dice& rng, int32_t width, int32_t height) {
    GameOptionFlags[OptionWeather] = 1;
    StandardRules = 0;
    Environment.zoneBoundary1 = static_cast<uint32_t>(height / 3);
    Environment.zoneBoundary2 = static_cast<uint32_t>(height * 2 / 3);
    int32_t temperatures[3] = {Below(rng, 3), 3 + Below(rng, 2), 5 + Below(rng, 3)};
    for (int z = 2; z > 0; --z) std::swap(temperatures[z], temperatures[Below(rng, z + 1)]);
    for (int z = 0; z < 3; ++z) ZoneWeather[z].temperature = temperatures[z];
    RandomState = static_cast<uint32_t>(rng());
    DecideWeatherZoneEdges();
    static const uint8_t bands[5] = {0x08, 0x10, 0x00, 0x20, 0x40};
    for (int i = 0; i < width * height / 6; ++i) {
        const auto [x, y] = SeededHex(rng, width, height);
        HexRecord& h = Hex(x, y);
        static const uint8_t rain[3] = {0x00, 0x02, 0x04};  // none, heavy, light
        const uint8_t band = bands[Below(rng, 5)];
        const uint8_t wet = rain[Below(rng, 3)];
        const uint8_t frozen = Below(rng, 2) ? 0x80 : 0;
        h.GroundBits = static_cast<uint8_t>((h.GroundBits & 0x01) | band | wet | frozen);
        if (Below(rng, 3) == 0) h.HexFlags |= Below(rng, 2) ? HexMuddy : HexSnowy;
    }
}
