// Force strength totals: the orders' total divides the summed strength once, the game's total
// rounds each unit's share.
#include <gtest/gtest.h>

#include "opponent/StrengthTotals.h"
#include "state/UnitStrength.h"
#include "tests/kit/GameKit.h"

namespace {

class StrengthTotalsTest : public GameTest {};

TEST_F(StrengthTotalsTest, AForceWithoutUnitsHasNoStrength) {
    LoadMapArt({".....", ".....", "....."});
    EXPECT_EQ(SideStrengthForOrders(0), 0);
    EXPECT_EQ(SideStrengthForOrders(1), 0);
    EXPECT_EQ(SideStrengthForOrders(2), 0);
}

TEST_F(StrengthTotalsTest, TheOrdersTotalCountsUnitsOnTheMapAndDividesOnce) {
    LoadMapArt({".....", ".....", "....."});
    const uint32_t a = AddUnit("force=0 type=10 at=1,1 rifles=30");
    const uint32_t b = AddUnit("force=0 type=10 at=2,1 rifles=45");
    AddUnit("force=0 type=10 rifles=300");  // off the map: not counted
    const int32_t sa = UnitStrength(a, StrengthAntiPersonnel, ContextPlain, 1),
                  sb = UnitStrength(b, StrengthAntiPersonnel, ContextPlain, 1);
    ASSERT_GT(sa + sb, 0);
    EXPECT_EQ(SideStrengthForOrders(0), static_cast<int32_t>((static_cast<double>(sa) + sb) / 200.0));
    EXPECT_EQ(SideStrengthForOrders(1), 0);
}

}  // namespace
