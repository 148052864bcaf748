// Assault positions and the own ports and airfields of the support-forward objective, on small
// maps: the attack from the unit's own hex, enemy-held neighbours never taken, and the half-open
// square of the port search.
#include <gtest/gtest.h>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/AssaultDeployment.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "state/Calendar.h"
#include "state/HexGeometry.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class AssaultDeploymentTest : public ComputerForceTest {
protected:
    void SetUp() override {
        ComputerForceTest::SetUp();
        POLocalPosture = 14;
    }
};

TEST_F(AssaultDeploymentTest, UnitNextToItsTargetAttacksFromWhereItStands) {
    LoadMapArt({".......", ".......", ".......", ".......", "......."});
    OwnAll(0);
    AddUnit("force=1 type=10 rifles=20 at=3,2");
    SetHexOwner(3, 2, 1);
    // A crowded own hex late in the game still attacks from there under the standard rules.
    StandardRules = 1;
    Calendar.currentTurn = 5;
    for (int i = 0; i < 5; ++i) AddUnit("force=0 type=10 rifles=200 formation=0 at=3,3");
    Mover("3,3");
    POHex target{3, 2, 0};
    EXPECT_EQ(SpecificAssaultPosition(target), 100000);
    EXPECT_EQ(POChosenHex.x, 3);
    EXPECT_EQ(POChosenHex.y, 2);
    EXPECT_EQ(POChosenHex.value, 100000);
}

TEST_F(AssaultDeploymentTest, EnemyHeldNeighbourIsNeverTheAttackPosition) {
    // The unit comes from the south; the nearest neighbour of the target, (3, 3), is held by the
    // enemy as well, so the position is another neighbour of the target.
    LoadMapArt({".......", ".......", ".......", ".......", ".......", ".......", "......."});
    OwnAll(0);
    AddUnit("force=1 type=10 rifles=20 at=3,2");
    AddUnit("force=1 type=10 rifles=20 at=3,3");
    SetHexOwner(3, 2, 1);
    SetHexOwner(3, 3, 1);
    Mover("3,6");
    POHex target{3, 2, 0};
    const int32_t value = SpecificAssaultPosition(target);
    ASSERT_GT(value, 0);
    EXPECT_TRUE(AreHexesAdjacent(POChosenHex.x, POChosenHex.y, 3, 2));
    EXPECT_FALSE(POChosenHex.x == 3 && POChosenHex.y == 3);
    EXPECT_FALSE(IsHexHeldBySide(POChosenHex.x, POChosenHex.y, 1));
}

TEST_F(AssaultDeploymentTest, HexThatClosesTheRingOutranksEveryOtherPosition) {
    // The target (3, 1) has water on both flanks; its southern neighbour (3, 2) has the target and
    // four water hexes around it (five closed sides), and the unit reaches it this turn.
    LoadMapArt({".......",
                "..W.W..",
                "..W.W..",
                ".......",
                ".......",
                "......."});
    OwnAll(0);
    AddUnit("force=1 type=10 rifles=20 at=3,1");
    SetHexOwner(3, 1, 1);
    Mover("3,5");
    EXPECT_TRUE(CanSurroundAssaultHex(3, 2));
    EXPECT_FALSE(CanSurroundAssaultHex(3, 0));
    POHex target{3, 1, 0};
    const int32_t value = SpecificAssaultPosition(target);
    EXPECT_GT(value, 10000);
    EXPECT_EQ(POChosenHex.x, 3);
    EXPECT_EQ(POChosenHex.y, 2);
}

TEST_F(AssaultDeploymentTest, NearestOwnPortInTheHalfOpenSquare) {
    // P = 5 around (5, 5): columns and rows 0..9, so a port at column 10 lies outside.
    LoadMapArt({"...........",
                "...........",
                "...........",
                "...........",
                "...........",
                "...........",
                "...........",
                "...........",
                "...........",
                "...........",
                "..........."});
    OwnAll(0);
    Mover("5,5");
    EXPECT_EQ(NearestOwnAnchorage().x, NoHex);
    Hex(10, 5).HexFlags |= HexAnchorage;
    EXPECT_EQ(NearestOwnAnchorage().x, NoHex);
    Hex(2, 5).HexFlags |= HexAnchorage;
    Hex(5, 4).HexFlags |= HexAnchorage;
    SetHexOwner(5, 4, 1);  // the enemy's port is no refuge
    POHex port = NearestOwnAnchorage();
    EXPECT_EQ(port.x, 2);
    EXPECT_EQ(port.y, 5);
    EXPECT_EQ(port.value, 3);
    // Airfields are searched alike and apart from ports.
    EXPECT_EQ(NearestOwnAirfield().x, NoHex);
    Hex(0, 5).HexFlags |= HexAirfield;
    port = NearestOwnAirfield();
    EXPECT_EQ(port.x, 0);
    EXPECT_EQ(port.value, 5);
}

TEST_F(AssaultDeploymentTest, PortAtTheMapEdgeIsFoundFromTheCorner) {
    LoadMapArt({".....", ".....", ".....", ".....", "....."});
    OwnAll(0);
    Mover("0,0");
    Hex(3, 0).HexFlags |= HexAnchorage;
    const POHex port = NearestOwnAnchorage();
    EXPECT_EQ(port.x, 3);
    EXPECT_EQ(port.y, 0);
}

}  // namespace
