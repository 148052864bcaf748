/*
 * Pins the random generator to exact numbers and checks what is built on it: draws in a range,
 * rounding by chance and the shuffling of each force's units. They share the global RandomState,
 * so results depend on the seed and on the number of draws made before. A change that draws once
 * more or once less therefore shifts the values that follow it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/Random.h"

namespace {

class RandomTest : public testing::Test {
protected:
    // The state is global and survives from test to test; resetting it makes 41 the first draw in
    // each of them.
    void SetUp() override { RandomState = 1; }
};

TEST_F(RandomTest, DrawsTheClassicSequenceFromTheInitialStateAndAfterAReseed) {
    // state = state * 214013 + 2531011; draw = bits 16..30 of the state.
    const int expected[] = {41, 18467, 6334, 26500, 19169, 15724, 11478, 29358, 26962, 24464};
    for (int e : expected) EXPECT_EQ(RandomDraw(), e);
    SeedRandom(1);
    EXPECT_EQ(RandomDraw(), 41);
    SeedRandom(12345);
    // 12345 * 214013 + 2531011 = 2644521496 (mod 2^32); bits 16..30 give 7584.
    EXPECT_EQ(RandomDraw(), 7584);
}

TEST_F(RandomTest, EmptyAndReversedRangesAnswerHighWithoutDrawing) {
    EXPECT_EQ(RandomInRange(5, 5), 5);
    EXPECT_EQ(RandomInRange(7, 3), 3);
    // The state still has its initial value, so no draw was used up by either call.
    EXPECT_EQ(RandomState, 1u);
}

TEST_F(RandomTest, NarrowRangesUseTheDrawModuloTheRange) {
    // The first draw is 41.
    EXPECT_EQ(RandomInRange(1, 100), 42);
    RandomState = 1;
    // The range holds 21 values; 41 % 21 = 20, and 20 - 10 gives 10, its upper end.
    EXPECT_EQ(RandomInRange(-10, 10), 41 % 21 - 10);
}

TEST_F(RandomTest, StaysWithinBoundsOverATableOfRanges) {
    struct Range { int lo, hi; };
    // Includes both sides of the 32768 values a draw can take, and a span of 4000000000 that
    // doesn't fit a signed 32-bit difference.
    const Range ranges[] = {{0, 1}, {0, 99}, {1, 6}, {-5, 5}, {0, 32766}, {0, 32767}, {0, 100000},
                            {50000, 100000}, {-2000000000, 2000000000}, {0, 2147483647}};
    for (Range r : ranges) {
        RandomState = 99;
        for (int i = 0; i < 20000; ++i) {
            int v = RandomInRange(r.lo, r.hi);
            ASSERT_GE(v, r.lo) << r.lo << ".." << r.hi;
            ASSERT_LE(v, r.hi) << r.lo << ".." << r.hi;
        }
    }
}

TEST_F(RandomTest, WideRangesGiveMultiplesOfTheStepOffsetFromLow) {
    // 0..100000: step 4, values 4..100000.
    std::set<int> seen;
    for (int i = 0; i < 5000; ++i) {
        int v = RandomInRange(0, 100000);
        ASSERT_EQ(v % 4, 0);
        ASSERT_GE(v, 4);
        seen.insert(v);
    }
    EXPECT_GT(seen.size(), 4000u);
    // 50000..100000 is spread over the range instead of always giving 100000.
    RandomState = 1;
    // 41 % 25000 + 1 = 42, times the step of 2 is 84, so the result is 50084.
    EXPECT_EQ(RandomInRange(50000, 100000), (41 % 25000 + 1) * 2 + 50000);
    std::set<int> wide;
    for (int i = 0; i < 1000; ++i) wide.insert(RandomInRange(50000, 100000));
    EXPECT_GT(wide.size(), 900u);
    EXPECT_GE(*wide.begin(), 50000);
}

TEST_F(RandomTest, PercentOfRandomRoundRoundsUpWithTheChanceOfTheRemainder) {
    // 250 x 33% = 82.5: the first roll is 42 <= 50, so it rounds up.
    EXPECT_EQ(PercentOfRandomRound(250, 33), 83);
    EXPECT_EQ(PercentOfRandomRound(0, 77), 0);
    EXPECT_EQ(PercentOfRandomRound(200, 50), 100);  // exact: never up
    int ups = 0;
    for (int i = 0; i < 10000; ++i) {
        int v = PercentOfRandomRound(1, 50);
        ASSERT_TRUE(v == 0 || v == 1);
        ups += v;
    }
    // Half of 10000 is expected, with a standard deviation of 50, so 300 leaves ample room.
    EXPECT_NEAR(ups, 5000, 300);
}

TEST_F(RandomTest, ShuffleForceOrderIsAPermutationOfTheForcesUnits) {
    for (int force : {0, 1}) {
        ShuffleForceOrder(force);
        std::vector<int> units(ForceUnitOrder + force * 2000, ForceUnitOrder + force * 2000 + 2000);
        int moved = 0;
        // Displaced units are counted before the sort below, which would put them back in place.
        for (int i = 0; i < 2000; ++i) moved += units[i] != force * 2000 + i;
        std::sort(units.begin(), units.end());
        for (int i = 0; i < 2000; ++i) ASSERT_EQ(units[i], force * 2000 + i);
        EXPECT_GT(moved, 1900);
    }
}

TEST_F(RandomTest, TheSameSeedReplaysTheSameShuffle) {
    SeedRandom(777);
    ShuffleForceOrder(0);
    std::vector<int> first(ForceUnitOrder, ForceUnitOrder + 2000);
    SeedRandom(777);
    // Starts from the order the first shuffle left behind, so equality also shows that the former
    // order has no influence.
    ShuffleForceOrder(0);
    EXPECT_EQ(std::vector<int>(ForceUnitOrder, ForceUnitOrder + 2000), first);
}

}  // namespace
