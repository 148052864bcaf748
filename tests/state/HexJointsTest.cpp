// Joint shapes after painting rivers, roads, escarpments, fortifications and water.
#include <gtest/gtest.h>

#include <initializer_list>

#include "core/ProgramState.h"
#include "state/HexJoints.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "tests/kit/GameKit.h"

namespace {

class HexJointsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeScenarioEditor;  // the scenario editor paints
        AutoContouring = 1;
        LoadMapArt({".......", ".......", ".......", ".......", "......."});
    }
    // What the painter does: the whole-hex value, then the joints around the hex.
    static void Paint(int32_t x, int32_t y, int layer, uint8_t value = LayerWholeHex) {
        Hex(x, y).TerrainLayers[layer] = value;
        UpdateHexJoints(x, y, layer);
    }
    static uint8_t Layer(int32_t x, int32_t y, int layer) { return Hex(x, y).TerrainLayers[layer]; }
};

// Side bits: 1 N, 2 NE, 4 SE, 8 S, 16 SW, 32 NW.
TEST_F(HexJointsTest, ARiverAndARoadPaintedAcrossJoinUp) {
    Paint(1, 2, LayerRiver);
    EXPECT_EQ(Layer(1, 2, LayerRiver), 64);  // alone: present, no links
    Paint(2, 2, LayerRiver);                  // south-east of odd column 1
    EXPECT_EQ(Layer(1, 2, LayerRiver), 4);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 32);
    Paint(3, 2, LayerRiver);                  // north-east of even column 2
    EXPECT_EQ(Layer(1, 2, LayerRiver), 4);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 2 + 32);
    EXPECT_EQ(Layer(3, 2, LayerRiver), 16);

    // A road from north to south across the river's middle hex: a bridge that keeps both shapes.
    Paint(2, 1, LayerRoad);
    Paint(2, 2, LayerRoad);
    Paint(2, 3, LayerRoad);
    EXPECT_EQ(Layer(2, 1, LayerRoad), 8);
    EXPECT_EQ(Layer(2, 2, LayerRoad), 1 + 8);
    EXPECT_EQ(Layer(2, 3, LayerRoad), 1);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 2 + 32);
    // An improved road joins the road it meets, and the road turns toward it.
    Paint(3, 3, LayerImprovedRoad);  // south-east of (2, 2) and north-east of (2, 3)
    EXPECT_EQ(Layer(3, 3, LayerImprovedRoad), 16 + 32);
    EXPECT_EQ(Layer(2, 3, LayerRoad), 1 + 2);
    EXPECT_EQ(Layer(2, 2, LayerRoad), 1 + 4 + 8);
}

TEST_F(HexJointsTest, FeaturesRunOnOffTheMapEdge) {
    Paint(0, 2, LayerRail);  // even column 0: south-west and north-west lie off the map
    EXPECT_EQ(Layer(0, 2, LayerRail), 16 + 32);
    Paint(3, 0, LayerRail);  // odd column 3 in row 0: north, north-east and north-west are off
    EXPECT_EQ(Layer(3, 0, LayerRail), 1 + 2 + 32);
    // Broken rail joins rail, both ways.
    Paint(1, 2, LayerBrokenRail);                        // north-east of even (0, 2)
    EXPECT_EQ(Layer(1, 2, LayerBrokenRail), 16);          // (0, 2) is its south-west
    EXPECT_EQ(Layer(0, 2, LayerRail), 2 + 16 + 32);
    Paint(1, 3, LayerBrokenRail);                        // south of (1, 2), south-east of (0, 2)
    EXPECT_EQ(Layer(1, 3, LayerBrokenRail), 1 + 32);
    EXPECT_EQ(Layer(1, 2, LayerBrokenRail), 8 + 16);
    EXPECT_EQ(Layer(0, 2, LayerRail), 2 + 4 + 16 + 32);
}

// A painted course reshapes the neighbours it finds through its own list of partners: a canal
// looks for rivers, wadis and the Suez canal, but a river or a wadi never looks for a canal.
TEST_F(HexJointsTest, WaterCoursesFollowTheirOwnOrderOfPartners) {
    Paint(3, 2, LayerCanal);
    Paint(3, 1, LayerRiver);  // north of the canal
    EXPECT_EQ(Layer(3, 1, LayerRiver), 64);
    EXPECT_EQ(Layer(3, 2, LayerCanal), 64);  // not reshaped: the river's partners include no canal
    Paint(3, 3, LayerWadi);                   // south of the canal
    EXPECT_EQ(Layer(3, 3, LayerWadi), 64);
    EXPECT_EQ(Layer(3, 2, LayerCanal), 64);
    Paint(4, 2, LayerSuezCanal);  // south-east of odd (3, 2), north-east of (3, 3)
    // The Suez canal reaches all three: the canal now joins north, south-east and south.
    EXPECT_EQ(Layer(4, 2, LayerSuezCanal), 16 + 32);  // the wadi and the canal
    EXPECT_EQ(Layer(3, 2, LayerCanal), 1 + 4 + 8);
    EXPECT_EQ(Layer(3, 3, LayerWadi), 2);              // only the Suez canal, not the canal
    EXPECT_EQ(Layer(3, 1, LayerRiver), 64);
}

TEST_F(HexJointsTest, EdgesKeepTheSidesThatFaceOutward) {
    // Escarpments and fortifications start from all sides and lose those toward their own kind;
    // off the map counts as their own kind.
    Paint(2, 2, LayerEscarpment, LayerAllSides);
    EXPECT_EQ(Layer(2, 2, LayerEscarpment), 63);
    Paint(2, 1, LayerMajorEscarpment, LayerAllSides);  // the two escarpments join
    EXPECT_EQ(Layer(2, 2, LayerEscarpment), 63 - 1);
    EXPECT_EQ(Layer(2, 1, LayerMajorEscarpment), 63 - 8);
    Paint(0, 0, LayerFortified, LayerAllSides);
    EXPECT_EQ(Layer(0, 0, LayerFortified), 2 + 4 + 8);  // north, south-west and north-west are off
    // Closed in on every side, fortified ground and escarpments are still there (64), only
    // without an edge; the hexes of the block reshaped after them still see them.
    for (int layer : {int{LayerFortified}, int{LayerEscarpment}}) {
        for (int32_t x = 3; x <= 5; ++x)
            for (int32_t y = 1; y <= 3; ++y) Hex(x, y).TerrainLayers[layer] = LayerAllSides;
        UpdateHexJoints(4, 2, layer);
        EXPECT_EQ(Layer(4, 2, layer), 64) << layer;
        EXPECT_EQ(Layer(5, 1, layer), 1 + 2 + 4 + 32) << layer;  // open to the north and north-west
    }
    // Odd (3, 2) has the escarpments painted first to its west: enclosed as well.
    EXPECT_EQ(Layer(3, 2, LayerEscarpment), 64);
    EXPECT_EQ(Layer(3, 2, LayerFortified), 16 + 32);
}

TEST_F(HexJointsTest, WaterDrawsTheShoresOfItsNeighbours) {
    Paint(3, 2, LayerShallowWater, LayerAllSides);
    // Odd column 3: N (3, 1), NE (4, 1), SE (4, 2), S (3, 3), SW (2, 2), NW (2, 1).
    EXPECT_EQ(Hex(3, 1).ShallowShore, 63 - 8);   // the water lies to its south
    EXPECT_EQ(Hex(4, 1).ShallowShore, 63 - 16);
    EXPECT_EQ(Hex(4, 2).ShallowShore, 63 - 32);
    EXPECT_EQ(Hex(3, 3).ShallowShore, 63 - 1);
    EXPECT_EQ(Hex(2, 2).ShallowShore, 63 - 2);
    EXPECT_EQ(Hex(2, 1).ShallowShore, 63 - 4);
    EXPECT_EQ(Hex(3, 4).ShallowShore, 0);  // not a neighbour
    EXPECT_EQ(Hex(3, 2).ShallowShore, 0);  // the water hex itself is not visited
    EXPECT_EQ(Layer(3, 2, LayerShallowWater), LayerAllSides);
    // Deep water beside it: the shallow hex gets a deep shore, the land hexes keep theirs.
    Paint(3, 3, LayerDeepWater, LayerAllSides);
    EXPECT_EQ(Hex(3, 2).DeepShore, 63 - 8);
    EXPECT_EQ(Hex(3, 3).ShallowShore, 63 - 1);  // the deep hex is not visited either
    // Water on water clears the neighbour's shores.
    Paint(3, 1, LayerShallowWater, LayerAllSides);
    EXPECT_EQ(Hex(3, 2).ShallowShore, 0);
    EXPECT_EQ(Hex(3, 2).DeepShore, 0);
    // A road painted next to the water redraws the shores of its block, the sea edge not counting
    // as water: a land hex in the corner by no water has no shore at all.
    Paint(0, 0, LayerRoad);
    EXPECT_EQ(Hex(0, 0).ShallowShore, 0);
    EXPECT_EQ(Hex(1, 0).ShallowShore, 0);
    // An island shows shore on every side.
    LoadMapArt({"www", "w.w", "www"});
    UpdateHexJoints(1, 1, LayerRoad);
    EXPECT_EQ(Hex(1, 1).ShallowShore, 64);
    EXPECT_EQ(Hex(1, 1).DeepShore, 0);
}

TEST_F(HexJointsTest, TheEditorsSwitchAndTheLayersOutsideTheTerrain) {
    Hex(2, 2).TerrainLayers[LayerRiver] = LayerWholeHex;
    Hex(2, 1).TerrainLayers[LayerRiver] = LayerWholeHex;
    AutoContouring = 0;
    UpdateHexJoints(2, 2, LayerRiver);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 64);  // the editor left joints off
    AppMode = ModeGame;                              // the game always joins (a nuclear strike's rocks)
    UpdateHexJoints(2, 2, LayerRiver);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 1);
    // Byte 0 is the interdiction level and bytes 35 on are not layers: nothing is shaped there.
    Hex(2, 2).TerrainLayers[LayerOpen] = 40;
    Hex(2, 1).TerrainLayers[LayerOpen] = 10;
    Hex(2, 2).HexFlags = HexAirfield;
    UpdateHexJoints(2, 2, LayerOpen);
    UpdateHexJoints(2, 2, 38);
    UpdateHexJoints(2, 2, -4);
    EXPECT_EQ(Layer(2, 2, LayerOpen), 40);
    EXPECT_EQ(Layer(2, 1, LayerOpen), 10);
    EXPECT_EQ(Hex(2, 2).HexFlags, HexAirfield);
    int linked = -1;
    EXPECT_FALSE(FindLinkedLinearFeature(LayerOpen, 2, 2, linked));
    EXPECT_FALSE(FindLinkedLinearFeature(TerrainLayerCount, 2, 2, linked));
    EXPECT_FALSE(FindLinkedLinearFeature(LayerRiver, 300, 2, linked));
    EXPECT_EQ(linked, -1);
}

}  // namespace

namespace {

class ShapeCellTest : public GameTest {};

// Route (2, 2) -> (2, 3) -> (3, 3) -> (4, 3): the middle steps join their neighbours' sides; the
// end takes column 3 by the way the route came in; a step with x 999 after it ends the route.
TEST_F(ShapeCellTest, PathStepsJoinTheStepsBeforeAndAfter) {
    LoadMapArt({"......", "......", "......", "......", "......"});
    PathStepList[0] = PathStep{2, 2, 0};
    PathStepList[1] = PathStep{2, 3, 5};
    PathStepList[2] = PathStep{3, 3, 5};
    PathStepList[3] = PathStep{4, 3, 5};
    PathStepList[4] = PathStep{NoHex, NoHex, 0};
    int32_t column = -1, row = -1;
    // Step 0: only the side toward step 1 (south, bit 8): cell 7 -> (0, 7).
    ASSERT_TRUE(PathStepShape(0, column, row));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 7);
    // Step 1 at (2, 3), even column: north (1) to step 0 and north-east (row 3, bit 2) to (3, 3):
    // bits 3 -> cell 2 -> (0, 2).
    ASSERT_TRUE(PathStepShape(1, column, row));
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 2);
    // Step 3 ends the route, entered from (3, 3), odd, whose south-east neighbour is (4, 3): the
    // direction from the step before is south-east, row 2.
    ASSERT_TRUE(PathStepShape(3, column, row));
    EXPECT_EQ(column, 3);
    EXPECT_EQ(row, 2);
    // A route that jumps: the end's row is 6.
    PathStepList[3] = PathStep{5, 0, 5};
    ASSERT_TRUE(PathStepShape(3, column, row));
    EXPECT_EQ(row, 6);
    // A step not costed yet (254) ends the route before it.
    PathStepList[3] = PathStep{4, 3, 254};
    ASSERT_TRUE(PathStepShape(2, column, row));
    EXPECT_EQ(column, 3);
    EXPECT_FALSE(PathStepShape(4, column, row));
    EXPECT_FALSE(PathStepShape(-1, column, row));
    EXPECT_FALSE(PathStepShape(PathStepScanLimit, column, row));
    PathStepList[0] = PathStep{NoHex, NoHex, 0};
}

// A weather mark joins the neighbours that have it; alone it is the isolated cell; ringed it
// takes the hex's position variant.
TEST_F(ShapeCellTest, WeatherMarksJoinTheirNeighbours) {
    LoadMapArt({"......", "......", "......", "......", "......"});
    int32_t column = -1, row = -1;
    NeighbourShapeCell(HexMuddy, 2, 2, column, row);
    EXPECT_EQ(column, 7);  // 64: (63 / 8, 63 % 8)
    EXPECT_EQ(row, 7);
    Hex(2, 1).HexFlags |= HexMuddy;  // north of (2, 2)
    NeighbourShapeCell(HexMuddy, 2, 2, column, row);
    EXPECT_EQ(column, 0);
    EXPECT_EQ(row, 0);
    Hex(2, 3).GroundBits |= 0x08;  // frozen, south: read with a mask below 9
    NeighbourShapeCell(8, 2, 2, column, row);
    EXPECT_EQ(column, 0);  // code 8 -> (0, 7)
    EXPECT_EQ(row, 7);
    for (int k = 0; k < 6; ++k) {
        int32_t nx = 0, ny = 0;
        HexNeighbour(2, 2, k, nx, ny);
        Hex(nx, ny).HexFlags |= HexSnowy;
    }
    NeighbourShapeCell(HexSnowy, 2, 2, column, row);  // 63: variant 2 + 2 * 4 = 10 -> (9, 2)
    EXPECT_EQ(column, 9);
    EXPECT_EQ(row, 2);
}

}  // namespace
