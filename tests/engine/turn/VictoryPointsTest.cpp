// Hex victory points, loss points, the margin, the victory level and its sentence.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/turn/VictoryPoints.h"
#include "state/SavedGameValues.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

class VictoryPointsTest : public EventRulesTest {
protected:
    // 99 points on the map: 60 held by force 0 and 39 by force 1.
    static void Place99() {
        OwnAll(0);
        Hex(1, 1).VictoryPoints = 60;
        Hex(8, 8).VictoryPoints = 39;
        Hex(8, 8).GroundBits |= 1;
    }
};

TEST_F(VictoryPointsTest, HexPointsCountOnlyHeldDryPlayableHexes) {
    OwnAll(1);
    Hex(0, 0).VictoryPoints = 5;
    Hex(9, 9).VictoryPoints = 7;
    Hex(2, 2).VictoryPoints = 11;
    Hex(2, 2).TerrainLayers[LayerShallowWater] = LayerWholeHex;
    Hex(3, 3).VictoryPoints = 13;
    Hex(3, 3).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    Hex(4, 4).VictoryPoints = 17;
    Hex(4, 4).HexFlags |= HexNonPlayable;
    Hex(5, 5).VictoryPoints = 19;
    Hex(5, 5).GroundBits &= ~1;
    Hex(10, 10).VictoryPoints = 23;  // beyond the map in play
    EXPECT_EQ(SideHexVictoryPoints(1), 12);
    EXPECT_EQ(SideHexVictoryPoints(0), 19);
    EXPECT_EQ(SideHexVictoryPoints(2), 0);
    EXPECT_EQ(SideHexVictoryPoints(-1), 0);
}

TEST_F(VictoryPointsTest, VictoryLevelAroundItsThresholds) {
    struct Case {
        int32_t margin;
        int level;
        const char* forOne;
        const char* forZero;
    };
    // T = 99: a side wins when 5 x its lead reaches 100; truncation toward zero keeps -19 a draw.
    const Case cases[] = {
        {0, 2, "This is a draw.", "This is a draw."},
        {19, 2, "This is a draw.", "This is a draw."},
        {20, 1, "This is a marginal victory.", "This is a marginal defeat."},
        {-19, 2, "This is a draw.", "This is a draw."},
        {-20, 0, "This is a marginal defeat.", "This is a marginal victory."},
        {40, 1, "This is a significant victory.", "This is a significant defeat."},
        {-40, 0, "This is a significant defeat.", "This is a significant victory."},
        {60, 1, "This is an overwhelming victory.", "This is an overwhelming defeat."},
        {-1000000, 0, "This is an overwhelming defeat.", "This is an overwhelming victory."},
    };
    for (const Case& c : cases) {
        SetUp();
        Place99();
        // The map gives force 0 a lead of 21; event points make the margin wanted.
        EventVictoryPoints[1] = 21 + c.margin;
        ASSERT_EQ(VictoryPointMargin(), c.margin);
        EXPECT_EQ(VictoryLevel(), c.level) << c.margin;
        EXPECT_STREQ(VictoryLevelSentence(1), c.forOne) << c.margin;
        EXPECT_STREQ(VictoryLevelSentence(0), c.forZero) << c.margin;
    }
}

TEST_F(VictoryPointsTest, WithoutHexPointsEventPointsAloneDecide) {
    EventVictoryPoints[0] = 1;
    EXPECT_EQ(VictoryPointMargin(), -1);
    EXPECT_EQ(VictoryLevel(), 0);
    EXPECT_STREQ(VictoryLevelSentence(0), "This is an overwhelming victory.");
    EXPECT_STREQ(VictoryLevelSentence(1), "This is an overwhelming defeat.");
}

TEST_F(VictoryPointsTest, LossPointsFollowTheLostShareOfBothInitialStrengths) {
    Place99();
    // No units on the map: force 0 has lost its whole initial strength.
    InitialSideStrength[0] = 300;
    InitialSideStrength[1] = 100;
    EXPECT_EQ(SideUnitStrength(0), 0);
    // 99 x 300 x 100 / 400 / 100 = 74.25 -> 74.
    EXPECT_EQ(SideLossVictoryPoints(0), 74);
    LossVictoryWeight[0] = 50;
    EXPECT_EQ(SideLossVictoryPoints(0), 37);
    // 99 x 100 x 100 / 400 / 100 = 24.75 -> 24 for force 1.
    EXPECT_EQ(SideLossVictoryPoints(1), 24);
    // Margin: force 1 has 37 + 39, force 0 has 24 + 60.
    EXPECT_EQ(VictoryPointMargin(), (37 + 39) - (24 + 60));
}

TEST_F(VictoryPointsTest, NoLossPointsWithoutLossOrWithoutInitialStrength) {
    Place99();
    InitialSideStrength[0] = 0;
    InitialSideStrength[1] = 0;
    EXPECT_EQ(SideLossVictoryPoints(0), 0);
    EXPECT_EQ(SideLossVictoryPoints(1), 0);
    InitialSideStrength[0] = -5;  // from a damaged file
    EXPECT_EQ(SideLossVictoryPoints(0), 0);
    // A force at (or above) its initial strength concedes nothing.
    AddUnit("force=1 type=10 rifles=200 at=5,5");
    InitialSideStrength[1] = 1;
    ASSERT_GE(SideUnitStrength(1), 1);
    EXPECT_EQ(SideLossVictoryPoints(1), 0);
}

TEST_F(VictoryPointsTest, LossPointsNeedWideProducts) {
    Place99();
    InitialSideStrength[0] = 2000000000;
    InitialSideStrength[1] = 1000000000;
    LossVictoryWeight[0] = 2000000000;
    // 99 x 2e9 x 2e9 = 3.96e20 overflows 64 bits; / 3e9 / 100 = 1,320,000,000.
    EXPECT_EQ(SideLossVictoryPoints(0), 1320000000);
    LossVictoryWeight[0] = 100;
    // 99 x 2e9 x 100 / 3e9 / 100 = 66.
    EXPECT_EQ(SideLossVictoryPoints(0), 66);
    // The margin saturates instead of wrapping.
    LossVictoryWeight[0] = 2000000000;
    EventVictoryPoints[1] = 2000000000;
    EXPECT_EQ(VictoryPointMargin(), INT32_MAX);
    EXPECT_EQ(VictoryLevel(), 1);
}

// The one-sweep summary the briefings use equals the separate figures, on seeded random holdings,
// points, terrain, losses and weights.
TEST_F(VictoryPointsTest, TheSummaryEqualsTheSeparateFigures) {
    std::mt19937 dice(20261213);
    auto roll = [&](int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(dice); };
    for (int trial = 0; trial < 60; ++trial) {
        SetUp();
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                HexRecord& h = Hex(x, y);
                h.VictoryPoints = static_cast<uint8_t>(roll(0, 4) == 0 ? roll(0, 255) : 0);
                h.GroundBits = static_cast<uint8_t>((h.GroundBits & ~1) | roll(0, 1));
                if (roll(0, 9) == 0) h.TerrainLayers[LayerShallowWater] = LayerWholeHex;
                if (roll(0, 9) == 0) h.TerrainLayers[LayerDeepWater] = LayerWholeHex;
                if (roll(0, 9) == 0) h.HexFlags |= HexNonPlayable;
            }
        InitialSideStrength[0] = roll(-5, 5000);
        InitialSideStrength[1] = roll(0, 5000);
        LossVictoryWeight[0] = roll(0, 300);
        LossVictoryWeight[1] = roll(0, 300);
        EventVictoryPoints[0] = roll(-500, 500);
        EventVictoryPoints[1] = roll(-500, 500);
        if (roll(0, 1)) AddUnit("force=1 type=10 rifles=200 at=5,5");
        const VictoryPointSummary s = SummarizeVictoryPoints();
        for (int f = 0; f < 2; ++f) {
            EXPECT_EQ(s.hexPoints[f], SideHexVictoryPoints(f)) << trial;
            EXPECT_EQ(s.lossPoints[f], SideLossVictoryPoints(f)) << trial;
            EXPECT_STREQ(VictoryLevelSentenceOf(s, f), VictoryLevelSentence(f)) << trial;
        }
        EXPECT_EQ(s.margin, VictoryPointMargin()) << trial;
        EXPECT_EQ(s.level, VictoryLevel()) << trial;
    }
}

}  // namespace
