// The shared integer helpers at the edges of their ranges, where a slip would wrap a count round
// to a small or negative number.
#include <gtest/gtest.h>

#include <cstdint>

#include "core/IntegerRange.h"

namespace {

TEST(IntegerRangeTest, SaturateAndClampKeepTheNearestValue) {
    const struct {
        int64_t v;
        int32_t saturated;
        int32_t within0to100;
    } cases[] = {
        {0, 0, 0},
        {-1, -1, 0},
        {100, 100, 100},
        {101, 101, 100},
        {INT32_MAX, INT32_MAX, 100},
        {int64_t{INT32_MAX} + 1, INT32_MAX, 100},
        {int64_t{INT32_MIN} - 1, INT32_MIN, 0},
        {INT64_MAX, INT32_MAX, 100},
        {INT64_MIN, INT32_MIN, 0},
        {int64_t{1} << 32, INT32_MAX, 100},  // would read 0 if cut to its low word
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Saturate(c.v), c.saturated) << c.v;
        EXPECT_EQ(Clamp32(c.v, 0, 100), c.within0to100) << c.v;
    }
    EXPECT_EQ(Clamp32(-7, -5, -2), -5);
    EXPECT_EQ(Clamp32(7, 7, 7), 7);
}

TEST(IntegerRangeTest, CountersStopAtTheirTop) {
    const struct {
        uint32_t word;
        uint64_t count;
        uint32_t sum;
    } cases[] = {
        {0, 0, 0},
        {5, 7, 12},
        {UINT32_MAX - 1, 1, UINT32_MAX},
        {UINT32_MAX - 1, 2, UINT32_MAX},
        {UINT32_MAX, 1, UINT32_MAX},
        {1, UINT64_MAX, UINT32_MAX},  // a sum that would wrap 64 bits as well
        {0, uint64_t{1} << 32, UINT32_MAX},
    };
    for (const auto& c : cases) {
        uint32_t word = c.word;
        AddSaturating(word, c.count);
        EXPECT_EQ(word, c.sum) << c.word << " + " << c.count;
    }
}

}  // namespace
