// Losses of an air landing by terrain, rain and kind of unit.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/SettingsFile.h"
#include "engine/movement/LandingLosses.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class LandingLossesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // x: 0 open, 1 forest, 2 marsh, 3 urban, 4 dense urban, 5 dunes, 6 mountains
        LoadMapArt({".fMuUdm", ".fMuUdm"});
        GameOptionFlags[OptionWeather] = 1;  // weather in force: rain on a hex counts
    }
};

void SetRain(int32_t x, int32_t y, int level) {
    uint8_t& g = Hex(x, y).GroundBits;
    g = static_cast<uint8_t>(g & ~0x06);
    if (level == 2) g |= 0x02;
    if (level == 1) g |= 0x04;
}

TEST_F(LandingLossesTest, LossPercentByTerrainRainAndGlider) {
    struct Case {
        int32_t x;
        int rain;
        int32_t plain, glider;
    };
    const Case cases[] = {
        {0, 0, 5, 5},    {1, 0, 15, 38},  {2, 0, 10, 38}, {3, 0, 10, 15},
        {4, 0, 15, 38},  {5, 0, 10, 38},  {6, 0, 15, 38},
        {0, 1, 10, 10},  {1, 2, 25, 48},  {3, 2, 20, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "x " << c.x << " rain " << c.rain);
        SetRain(c.x, 0, c.rain);
        EXPECT_EQ(LandingLossPercent(c.x, 0, false), c.plain);
        EXPECT_EQ(LandingLossPercent(c.x, 0, true), c.glider);
    }
}

TEST_F(LandingLossesTest, GliderInForestUnderHeavyRainLosesItemsButNeverTheLast) {
    SetRain(1, 1, 2);  // p = 48
    uint32_t u = AddUnit("force=0 type=50 at=1,1 rifles=3 mortars=1");
    // Rifles: 48 loses one (2 left), 49 keeps, 1 loses one more (1 left); the lone mortar's draw
    // of 1 finds its last item, which is never lost.
    ScriptedDice dice{48, 49, 1, 1};
    LandingLosses(1, 1, u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[0].NUMBER, 1u);
    EXPECT_EQ(UnitTable[u].EQUIPMENT[1].NUMBER, 1u);
    EXPECT_EQ(ReplacementPool[KitRifles].losses, 2u);
    EXPECT_EQ(ReplacementPool[KitMortars].losses, 0u);
    EXPECT_EQ(UnitTable[u].READINESS, 52);  // 100 - 48
    ASSERT_FALSE(Headless().sounds.empty());
    EXPECT_EQ(Headless().sounds.back(), "advance");
}

TEST_F(LandingLossesTest, ReadinessLossIsDoubledForOthersAndFloored) {
    uint32_t u = AddUnit("force=1 type=10 at=6,1 rifles=1 ready=50");  // mountains: 15, twice
    ScriptedDice dice{100};
    SoundEffectsState = 5;  // effects off: no sound
    const size_t sounds = Headless().sounds.size();
    LandingLosses(6, 1, u);
    EXPECT_EQ(UnitTable[u].READINESS, 33);
    EXPECT_EQ(Headless().sounds.size(), sounds);
    uint32_t v = AddUnit("force=1 type=10 at=0,1 rifles=1 ready=90");  // open: 5, twice
    dice.Add({100});
    LandingLosses(0, 1, v);
    EXPECT_EQ(UnitTable[v].READINESS, 80);
}

}  // namespace
