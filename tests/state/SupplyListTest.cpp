// Whether a force's supply-point list holds a hex, whoever holds the ground.
#include <gtest/gtest.h>

#include "state/MapGrid.h"
#include "state/SupplyPoints.h"
#include "tests/kit/GameKit.h"

namespace {

class SupplyListTest : public GameTest {};

TEST_F(SupplyListTest, ListHoldsOnlyItsOwnForcesPoints) {
    LoadMapArt({"......", "......"});
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) p = {999, 999, 0};
    SupplyPointList[0][5] = {3, 1, 0};
    Hex(3, 1).GroundBits |= 1;  // the other force holds the hex: the list still holds it
    EXPECT_TRUE(ForceSupplyListHolds(0, 3, 1));
    EXPECT_FALSE(ForceSupplyListHolds(1, 3, 1));
    EXPECT_FALSE(ForceSupplyListHolds(0, 1, 3));
    EXPECT_FALSE(ForceSupplyListHolds(2, 3, 1)) << "no third force";
    EXPECT_FALSE(ForceSupplyListHolds(-1, 3, 1));
    EXPECT_TRUE(IsSupplyPointHex(3, 1));
}

}  // namespace
