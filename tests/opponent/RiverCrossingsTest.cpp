// Ford searches and the second-bridge test on small maps: blown bridges before plain river hexes,
// scans at the map's edge, the track walks of the ford seeker, and long lines on a large map.
#include <gtest/gtest.h>

#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/RiverCrossings.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class RiverCrossingsTest : public FormationZeroTest {
protected:
    // A road over the river at (x, y), its bridge blown or whole.
    static void Bridge(int32_t x, int32_t y, bool blown) {
        AddLayer(x, y, LayerRoad);
        if (blown) Hex(x, y).HexFlags |= HexBridgeDestroyed;
    }
};

TEST_F(RiverCrossingsTest, BlownBridgeIsFoundBeforeThePlainRiverUnderfoot) {
    LoadMapArt({"..~....",
                "..~....",
                "..~....",
                "..~....",
                "..~...."});
    // No bridge: the river hex itself is the secondary ford, and nothing without secondary fords.
    POHex f = FindFordNear(2, 2, true, false, 2);
    EXPECT_EQ(f.x, 2);
    EXPECT_EQ(f.y, 2);
    EXPECT_EQ(FindFordNear(2, 2, false, false, 2).x, NoHex);
    // A blown bridge one hex away wins over the river at distance 0; a whole bridge is no ford.
    Bridge(2, 1, false);
    Bridge(2, 3, true);
    f = FindFordNear(2, 2, false, false, 2);
    EXPECT_EQ(f.x, 2);
    EXPECT_EQ(f.y, 3);
    // The start must be on a river.
    EXPECT_EQ(FindFordNear(4, 2, true, true, 3).x, NoHex);
    EXPECT_EQ(FindFordNear(NoHex, 2, true, true, 3).x, NoHex);
}

TEST_F(RiverCrossingsTest, MajorRiverIsASecondaryFordOnlyWhenAllowed) {
    LoadMapArt({"..S..",
                "..S..",
                "..S.."});
    EXPECT_EQ(FindFordNear(2, 1, true, false, 2).x, NoHex);
    const POHex f = FindFordNear(2, 1, true, true, 2);
    EXPECT_EQ(f.x, 2);
    EXPECT_EQ(f.y, 1);
}

TEST_F(RiverCrossingsTest, ScansAtTheMapEdgeStayOnTheMapAndKeepColumnOrder) {
    // Map corner: the squares around (0, 4) reach past the left and bottom edges.
    LoadMapArt({"~~~~~",
                "~~~~~",
                "~~~~~",
                "~~~~~",
                "~~~~~"});
    Bridge(1, 2, true);
    Bridge(2, 4, true);
    // Square k = 2 holds both; column 1 comes before column 2.
    POHex f = FindFordNear(0, 4, false, false, 3);
    EXPECT_EQ(f.x, 1);
    EXPECT_EQ(f.y, 2);
    // A radius far beyond the map is held to it.
    f = FindFordNear(4, 0, false, false, 100000);
    EXPECT_EQ(f.x, 1);
    EXPECT_EQ(f.y, 2);
}

TEST_F(RiverCrossingsTest, SecondBridgeCountsOutsideTheOwnColumnAndRowOnly) {
    LoadMapArt({"....~....",
                "....~....",
                "....~....",
                "....~....",
                "....~~...",
                "....~....",
                "....~....",
                "....~....",
                "....~...."});
    Bridge(4, 4, false);
    EXPECT_TRUE(IsOnlyBridgeNearby(1, 1));  // no river there
    // Bridges in the same column (north and south) and the same row do not count.
    Bridge(4, 1, false);
    Bridge(4, 7, false);
    Bridge(5, 4, false);
    EXPECT_TRUE(IsOnlyBridgeNearby(4, 4));
    // A blown bridge is no second bridge; a whole one off the column and row is.
    AddLayer(6, 2, LayerRiver);
    Bridge(6, 2, true);
    EXPECT_TRUE(IsOnlyBridgeNearby(4, 4));
    Hex(6, 2).HexFlags &= static_cast<uint8_t>(~HexBridgeDestroyed);
    EXPECT_FALSE(IsOnlyBridgeNearby(4, 4));
}

TEST_F(RiverCrossingsTest, SecondBridgeAtTheMapCorner) {
    LoadMapArt({"~~~~~",
                "~~~~~",
                "~~~~~",
                "~~~~~",
                "~~~~~"});
    Bridge(0, 0, false);
    Bridge(0, 3, false);  // same column
    Bridge(4, 0, false);  // same row
    EXPECT_TRUE(IsOnlyBridgeNearby(0, 0));
    Bridge(4, 4, false);
    EXPECT_FALSE(IsOnlyBridgeNearby(0, 0));
}

class SeekFordTest : public RiverCrossingsTest {
protected:
    // A river across row 3 and a track straight down column 3: the line meets the river at (3, 3).
    void SetUp() override {
        RiverCrossingsTest::SetUp();
        LoadMapArt({".......",
                    ".......",
                    ".......",
                    "~~~~~~~",
                    ".......",
                    ".......",
                    "......."});
        unit = AddUnit("force=0 type=84 at=3,0 rifles=10 formation=0");
        CurrentUnit = unit;
        ClearTrack(0, 0);
        SetPoint(0, 0, 0, 3, 0);
        SetPoint(0, 0, 1, 3, 6);
        OwnAll(0);
        SetHexOwner(3, 6, 1);  // point 1 is the open objective
    }
    uint32_t unit = NoUnit;
};

TEST_F(SeekFordTest, TrackModeTakesTheFirstFordAlongTheLine) {
    Bridge(4, 3, true);
    POHex f = SeekFord(1, true, 2);
    EXPECT_EQ(f.x, 4);
    EXPECT_EQ(f.y, 3);
    // Without the blown bridge the river hex on the line is the ford.
    Hex(4, 3).HexFlags &= static_cast<uint8_t>(~HexBridgeDestroyed);
    f = SeekFord(1, true, 2);
    EXPECT_EQ(f.x, 3);
    EXPECT_EQ(f.y, 3);
}

TEST_F(SeekFordTest, OwnGroundModeWantsAFordTheForceHolds) {
    Bridge(4, 3, true);
    SetHexOwner(3, 3, 1);
    SetHexOwner(4, 3, 1);
    EXPECT_EQ(SeekFord(0, true, 2).x, NoHex);
    // The blown bridge on own ground is found from the line's inner hex (3, 3).
    SetHexOwner(4, 3, 0);
    const POHex f = SeekFord(0, true, 2);
    EXPECT_EQ(f.x, 4);
    EXPECT_EQ(f.y, 3);
}

TEST_F(SeekFordTest, FullyHeldTrackGivesNoTrackFord) {
    SetHexOwner(3, 6, 0);  // every point held: the open objective is "none"
    EXPECT_EQ(SeekFord(1, true, 2).x, NoHex);
}

TEST_F(SeekFordTest, SinglePointTrackSearchesOnlyAroundThatPoint) {
    SetPoint(0, 0, 1, NoHex, NoHex);
    SetPoint(0, 0, 0, 5, 3);  // on the river
    Bridge(6, 3, true);
    POHex f = SeekFord(1, true, 1);
    EXPECT_EQ(f.x, 6);
    EXPECT_EQ(f.y, 3);
    // Own-ground mode wants it held by the force.
    SetHexOwner(6, 3, 1);
    EXPECT_EQ(SeekFord(0, true, 1).x, NoHex);
    // A point off the river gives nothing.
    SetPoint(0, 0, 0, 5, 1);
    EXPECT_EQ(SeekFord(1, true, 1).x, NoHex);
}

TEST_F(RiverCrossingsTest, LongTrackLinesOnTheLargestMapStayInTheRouteBuffer) {
    LoadRandomMap(7, 300, 300);
    OwnAll(0);
    CurrentUnit = AddUnit("force=0 type=84 at=0,0 rifles=10 formation=0");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 0, 0);
    SetPoint(0, 0, 1, 299, 299);
    SetPoint(0, 0, 2, 0, 299);
    SetHexOwner(0, 299, 1);
    // Every hex of both lines is searched; the answer is a ford on the map or none.
    for (int mode = 0; mode <= 1; ++mode) {
        const POHex f = SeekFord(mode, true, 2);
        EXPECT_TRUE(f.x == NoHex || IsHexOnMap(f.x, f.y));
    }
}

}  // namespace
