// Placing units: new tops, contact marks on the enemy next door, full stacks refused, units taken
// off outside the game, and a failed lift put back where it started (the tables only).
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "services/headless/Headless.h"
#include "state/AdjacentEnemyHexes.h"
#include "state/EscarpmentCrossing.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitPlacement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class UnitPlacementTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", ".....", "....."});
    }
};

constexpr uint32_t kContact = 1u << 23;

TEST_F(UnitPlacementTest, PutOnTopAndMarkTheEnemyNextDoor) {
    uint32_t below = AddUnit("force=0 type=10 at=2,2 rifles=5");
    uint32_t enemy = AddUnit("force=1 type=10 at=2,1 rifles=5");
    uint32_t fenced = AddUnit("force=1 type=10 at=3,2 rifles=5");
    Hex(3, 2).ChangeBits |= 1 << 3;  // an exclusion zone: no contact there
    uint32_t mover = AddUnit("force=0 type=10 at=0,0 rifles=5");
    EXPECT_TRUE(PutUnitOnHex(2, 2, mover));
    EXPECT_EQ(HexTopUnit(2, 2), mover);
    EXPECT_EQ(UnitTable[mover].NextInStack, below);
    EXPECT_EQ(HexTopUnit(0, 0), NoUnit);
    EXPECT_TRUE(UnitTable[enemy].CHARACTERISTICS & kContact);
    EXPECT_FALSE(UnitTable[fenced].CHARACTERISTICS & kContact);
    EXPECT_FALSE(UnitTable[below].CHARACTERISTICS & kContact);
}

TEST_F(UnitPlacementTest, AFullStackTakesNoTenthUnit) {
    for (int i = 0; i < 9; ++i) AddUnit("force=0 type=10 at=1,1 rifles=1");
    uint32_t mover = AddUnit("force=0 type=10 at=3,3 rifles=5");
    EXPECT_FALSE(PutUnitOnHex(1, 1, mover));
    EXPECT_EQ(UnitTable[mover].X, 3);  // left where it was
    EXPECT_EQ(HexTopUnit(3, 3), mover);
    // A unit of that stack may be put back on it.
    uint32_t top = HexTopUnit(1, 1);
    EXPECT_TRUE(PutUnitOnHex(1, 1, top));
    EXPECT_FALSE(PutUnitOnHex(999, 1, mover));
}

TEST_F(UnitPlacementTest, UndeployOutsideTheGameResetsTheStatus) {
    uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5");
    UndeployUnit(u, 0);
    EXPECT_EQ(UnitTable[u].X, 999);
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);  // in the game the status stays
    uint32_t v = AddUnit("force=0 type=10 at=1,1 rifles=5");
    AppMode = ModeDeploymentEditor;
    UndeployUnit(v, 0);
    EXPECT_EQ(UnitTable[v].STATUS, StatusArrivesOnTurn);
}

TEST_F(UnitPlacementTest, PutBackPlacesOnlyAValidUnitOnAHexOfTheMap) {
    const uint32_t u = AddUnit("force=0 type=10 at=3,3 rifles=5");
    const struct {
        uint32_t unit;
        UnitMarkedHex hex;
        bool placed;
    } cases[] = {{u, {999, 999}, false}, {u, {999, 2}, false}, {NoUnit, {1, 2}, false}, {u, {1, 2}, true}};
    for (const auto& c : cases) {
        EXPECT_EQ(PlaceUnitBackOnHex(c.unit, c.hex), c.placed) << c.hex.x << "," << c.hex.y;
        EXPECT_EQ(UnitTable[u].X, c.placed ? 1 : 3);
    }
    EXPECT_EQ(HexTopUnit(1, 2), u);
    EXPECT_EQ(Headless().calls.count("MoveHexHighlight"), 0u) << "the highlight is the engine's";
}

TEST_F(UnitPlacementTest, SideBitsMatchTheNeighboursOnBothParities) {
    for (int32_t x : {2, 3})
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(x, 2, side, nx, ny);
            EXPECT_EQ(HexSideBit(x, 2, nx, ny), 1 << side) << x << " side " << side;
        }
    EXPECT_EQ(HexSideBit(2, 2, 2, 0), 0);  // not neighbours
    EXPECT_EQ(HexSideBit(2, 2, 2, 2), 0);
}

TEST_F(UnitPlacementTest, EscarpmentsBetweenHexesNearAndFar) {
    AddLayer(2, 2, LayerEscarpment, 1);  // along the north side of (2, 2)
    EXPECT_TRUE(IsEscarpmentBetween(2, 1, 2, 2));
    EXPECT_TRUE(IsEscarpmentBetween(2, 2, 2, 1));  // either way round
    EXPECT_TRUE(IsAnyEscarpmentBetween(2, 1, 2, 2));
    EXPECT_FALSE(IsMajorEscarpmentBetween(2, 1, 2, 2));
    EXPECT_FALSE(IsEscarpmentBetween(2, 3, 2, 2));  // the south side has none
    // Fire from further up the column meets the same edge; columns far apart find no side.
    EXPECT_TRUE(IsEscarpmentBetween(2, 0, 2, 2));
    EXPECT_FALSE(IsEscarpmentBetween(0, 0, 2, 2));
    EXPECT_FALSE(IsEscarpmentBetween(2, 2, 2, 2));
    // The layer of the neighbour counts as well: its south side faces (2, 2).
    AddLayer(3, 1, LayerMajorEscarpment, 8);
    EXPECT_FALSE(IsMajorEscarpmentBetween(3, 1, 3, 0));
    EXPECT_TRUE(IsMajorEscarpmentBetween(3, 2, 3, 1));
}

TEST_F(UnitPlacementTest, ClosedInNeighboursCountTheMapEdge) {
    // The corner (0, 0) has its north, south-west and north-west neighbours off the map.
    EXPECT_EQ(CountAdjacentEnemyHexes(0, 0, 1), 3);
    EXPECT_EQ(CountAdjacentEnemyHexes(2, 2, 1), 0);
    AddUnit("force=1 type=10 at=2,1 rifles=1");
    AddUnit("force=0 type=10 at=2,3 rifles=1");
    EXPECT_EQ(CountAdjacentEnemyHexes(2, 2, 1), 1);
    // While a ground unit is selected, deep water around counts as closed.
    LoadMapArt({".....", "..W..", ".....", "....."});
    EXPECT_EQ(CountAdjacentEnemyHexes(2, 2, 1), 1);  // the unit at (2, 1) still tops it
    Hex(3, 2).TerrainLayers[LayerDeepWater] = LayerWholeHex;
    EXPECT_EQ(CountAdjacentEnemyHexes(2, 2, 1), 1);
    CurrentUnit = AddUnit("force=0 type=10 at=4,3 rifles=1");
    EXPECT_EQ(CountAdjacentEnemyHexes(2, 2, 1), 2);
}

}  // namespace
