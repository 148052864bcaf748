// Air re-basing: a unit whose base is lost to an enemy next door flies back to a safe base; a safe
// base keeps it; a weak opponent never moves it forward; a strong one moves it to the base with
// targets in reach.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "core/SettingsFile.h"
#include "opponent/AirRebasing.h"
#include "opponent/OpponentState.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitStacks.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class AirRebasingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        CurrentForce = 0;
        POSearchRadius = 3;
        POIntelligence = 0;
        LoadMapArt({"..........", ".@........", "..........", "..........", "..........", "..........",
                    "........@.", ".........."});
        SeeEverything();
        PlaceBomber();
    }
    // The bomber on the airfield at (1, 1), made the current unit.
    void PlaceBomber() {
        air = AddUnit("force=0 type=44 at=1,1 bombers=12 left=40 full=40 formation=0 status=5");
        CurrentUnit = air;
    }
    // The enemy takes the ground next to the base and stands on it.
    void LoseBase() {
        Hex(1, 3).GroundBits |= 1;
        AddUnit("force=1 type=10 at=1,3 rifles=20 formation=0");
    }
    uint32_t air = NoUnit;
};

TEST_F(AirRebasingTest, AUnitWhoseBaseIsLostFliesBackToASafeBase) {
    LoseBase();
    const POHex result = RebaseAirUnitForMissions();
    EXPECT_EQ(UnitTable[air].X, 8);
    EXPECT_EQ(UnitTable[air].Y, 6);
    EXPECT_EQ(result.x, 8);
    EXPECT_EQ(result.y, 6);
    EXPECT_EQ(result.value, 0);
}

TEST_F(AirRebasingTest, ASafeBaseKeepsTheUnitAndAWeakOpponentNeverMovesItForward) {
    const POHex result = RebaseAirUnitForMissions();
    EXPECT_EQ(result.x, 1);
    EXPECT_EQ(result.y, 1);
    EXPECT_EQ(result.value, 1);
    EXPECT_EQ(UnitTable[air].STATUS, StatusCombatSupport);
}

TEST_F(AirRebasingTest, AStrongerOpponentMovesAUnitWithoutTargetsToTheBaseThatHasThem) {
    // Enemy troops far beyond the eastern base: seen from there, out of reach from the western one.
    // Short turns: targets nearer than a standard move are not counted.
    ResetGameState();
    Calendar.turnLengthCode = 0;
    CurrentForce = 0;
    POSearchRadius = 3;
    POIntelligence = 1;
    LoadMapArt({"........................................",
                ".@......................................",
                "........................................",
                "........................................",
                "........................................",
                "........................................",
                "........@...............................",
                "........................................"});
    SeeEverything();
    PlaceBomber();
    const int32_t range = UnitFireRange(air);
    ASSERT_GE(range, 3);
    ASSERT_LT(StandardMoveInHexes(true), range);
    const int32_t ex = 8 + range, ey = 6;
    if (ex > MapMaxX || ex - 1 <= range) GTEST_SKIP() << "the map does not fit range " << range;
    AddUnit("force=1 type=10 rifles=5 formation=0 at=" + std::to_string(ex) + "," + std::to_string(ey));
    Hex(ex, ey).GroundBits |= 1;
    ASSERT_EQ(AirBaseTargetCount(air, 1, 1), 0);
    ASSERT_GT(AirBaseTargetCount(air, 8, 6), 0);
    const POHex result = RebaseAirUnitForMissions();
    EXPECT_EQ(UnitTable[air].X, 8);
    EXPECT_EQ(UnitTable[air].Y, 6);
    EXPECT_EQ(UnitTable[air].STATUS, StatusMoving);
    EXPECT_EQ(result.value, 0);
}

}  // namespace

namespace {

// The count as first written: every hex of the map.
int32_t LiteralTargetCount(uint32_t unit, int32_t x, int32_t y) {
    const int force = UnitForce(unit);
    int32_t count = 0;
    for (int32_t hx = 0; hx <= MapMaxX; ++hx)
        for (int32_t hy = 0; hy <= MapMaxY; ++hy) {
            const uint32_t top = HexTopUnit(hx, hy);
            const int32_t d = HexDistanceWithEndCosts(x, y, hx, hy);
            if (top < NoUnit && UnitForce(top) == 1 - force && d <= UnitFireRange(unit) &&
                d >= StandardMoveInHexes(true) && IsHexKnownToSide(hx, hy, force))
                ++count;
        }
    return count;
}

TEST_F(AirRebasingTest, TheTargetCountOverTheRangeSquareEqualsTheWholeMapCount) {
    int counted = 0;
    for (uint32_t seed = 1; seed <= 10; ++seed) {
        SCOPED_TRACE(seed);
        ResetGameState();
        CurrentForce = 0;
        POSearchRadius = 2;
        Calendar.turnLengthCode = seed % 2 ? 0 : 1;
        LoadRandomMap(seed, 80, 60);
        std::mt19937 rng(seed);
        std::uniform_int_distribution<int> col(0, MapMaxX), row(0, MapMaxY);
        const int32_t bx = col(rng), by = row(rng);
        Hex(bx, by).HexFlags |= HexAirfield;
        const uint32_t unit = AddUnit("force=0 type=44 bombers=12 left=40 full=40 formation=0 status=5 at=" +
                                      std::to_string(bx) + "," + std::to_string(by));
        if (unit >= NoUnit || !CanAirUnitBaseAt(bx, by, unit)) continue;
        for (int i = 0; i < 200; ++i) {
            const int32_t x = col(rng), y = row(rng);
            if (HexTopUnit(x, y) < NoUnit || HexDistance(x, y, bx, by) < 2) continue;
            AddUnit("force=1 type=10 rifles=5 formation=" + std::to_string(i % 12) + " at=" + std::to_string(x) +
                    "," + std::to_string(y));
            if (rng() % 3 == 0) Hex(x, y).SideBits |= 0x01;
        }
        GameOptionFlags[OptionFogOfWar] = 1;  // fog: only seen hexes count
        const int32_t literal = LiteralTargetCount(unit, bx, by);
        EXPECT_EQ(AirBaseTargetCount(unit, bx, by), literal);
        counted += literal;
    }
    EXPECT_GT(counted, 0);
}

}  // namespace
