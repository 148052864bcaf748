// The targets of pending unit orders, as the map's hover hints ask them.
#include "engine/actions/UnitTargets.h"

#include <gtest/gtest.h>

#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitTargetsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
};

TEST_F(UnitTargetsTest, MovingToAndAttackingAHex) {
    AddUnit("force=1 formation=0 at=2,1 rifles=5");
    Hex(2, 1).SideBits |= 0x01;  // force 0 has seen the hex
    const uint32_t u = AddUnit("force=0 formation=0 at=1,1 rifles=20 left=6 full=6 status=10");
    UnitTable[u].GOINGTOX = 2;
    UnitTable[u].GOINGTOY = 1;
    EXPECT_TRUE(IsUnitMovingToHex(u, 2, 1));
    EXPECT_FALSE(IsUnitAttackingHex(u, 2, 1));
    EXPECT_FALSE(IsUnitMovingToHex(u, 2, 2)) << "another hex";

    UnitTable[u].GOINGTOX = 4;  // out of reach: the attack order is blocked
    UnitTable[u].GOINGTOY = 2;
    EXPECT_FALSE(IsUnitMovingToHex(u, 4, 2));
    EXPECT_TRUE(IsUnitAttackingHex(u, 4, 2));
    EXPECT_FALSE(IsUnitAttackingHex(u, 2, 1));

    UnitTable[u].STATUS = StatusMobile;  // no assault pending
    EXPECT_FALSE(IsUnitAttackingHex(u, 4, 2));
    EXPECT_FALSE(IsUnitMovingToHex(NoUnit, 4, 2));
}

}  // namespace
