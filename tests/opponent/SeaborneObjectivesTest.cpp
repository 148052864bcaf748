// Seaborne objectives on a map of two shores: a unit with a land path to its objective stays
// ashore, a unit cut off by the sea gets a crossing, with and without ports; the landing hex
// search near the map's edge; ship boarding by pass.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/SeaborneObjectives.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitMovement.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class SeaborneObjectivesTest : public ComputerForceTest {
protected:
    void SetUp() override {
        ComputerForceTest::SetUp();
        POIntelligence = 2;
        POLocalPosture = 14;
        POGeneralOrders = 3;
    }
};

TEST_F(SeaborneObjectivesTest, SameLandmassGivesNoSeaObjective) {
    LoadMapArt({"............", "............", "............"});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=60 rifles=20 left=20 full=20 formation=0 at=1,1");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 10, 1);
    SetHexOwner(10, 1, 1);
    POLocalPosture = 15;  // no forward stage
    UnitRecord before;
    std::memcpy(&before, &UnitTable[unit], sizeof before);
    // The transit stage finds the point beyond this turn's reach; then the land path ends it.
    const POHex h = SeaborneObjective(unit, false);
    EXPECT_FALSE(IsDeepWaterHex(h.x, h.y));
    EXPECT_FALSE(HasSeaborneObjective(unit));
    EXPECT_EQ(std::memcmp(&before, &UnitTable[unit], sizeof before), 0);
}

TEST_F(SeaborneObjectivesTest, CutOffUnitSailsWithAndWithoutPorts) {
    LoadMapArt({"....WWWW....", "....WWWW....", "....WWWW....", "....WWWW....", "....WWWW...."});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=60 rifles=20 left=20 full=20 formation=0 at=3,2");
    ClearTrack(0, 0);
    SetPoint(0, 0, 0, 6, 2);
    SetPoint(0, 0, 1, 10, 2);
    SetHexOwner(10, 2, 1);
    const POHex without = SeaborneObjective(unit, true);
    Hex(8, 2).HexFlags |= HexAnchorage;
    const POHex with = SeaborneObjective(unit, true);
    // Without a port the ship sails for the track's point at sea; with an own port beside it,
    // the landing search puts it into the port.
    EXPECT_EQ(without.x, 6);
    EXPECT_EQ(without.y, 2);
    EXPECT_EQ(with.x, 8);
    EXPECT_EQ(with.y, 2);
    EXPECT_TRUE(HasSeaborneObjective(unit));
    // No track point at all: "none" (point 39) gives nothing and reads nothing.
    ClearTrack(0, 0);
    EXPECT_EQ(SeaborneObjective(unit, true).x, NoHex);
}

TEST_F(SeaborneObjectivesTest, LandingHexAtTheMapCorner) {
    LoadMapArt({"W....", "W....", "W....", "W....", "W...."});
    OwnAll(0);
    const uint32_t unit = AddUnit("force=0 type=60 rifles=20 left=20 full=20 formation=0 at=1,2");
    CurrentUnit = unit;
    // The first block around (1, 1): water in column 0, then (1, 0) two hexes off, then (1, 1).
    POHex h{1, 1, 0};
    EXPECT_TRUE(FindLandingHex(unit, h));
    EXPECT_EQ(h.x, 1);
    EXPECT_EQ(h.y, 1);
    // Around the corner hex the blocks are cut to the map: no land next to the unit there, and
    // no port until one is built.
    h = {0, 0, 0};
    EXPECT_FALSE(FindLandingHex(unit, h));
    EXPECT_EQ(h.x, 0);
    Hex(2, 2).HexFlags |= HexAnchorage;
    EXPECT_TRUE(FindLandingHex(unit, h));
    EXPECT_EQ(h.x, 2);
    EXPECT_EQ(h.y, 2);
}


// Naval support: a warship off a coast where the formation's first track point is held by the
// enemy. Without an enemy near any point the ship keeps its hex; with one it takes a sea hex near
// the point within its close range of the enemy; a hex already crowded with 9 units is passed over.
class NavalSupportTest : public SeaborneObjectivesTest {
protected:
    uint32_t Coast() {
        LoadMapArt({"WWWWWW......", "WWWWWW......", "WWWWWW......", "WWWWWW......", "WWWWWW......",
                    "WWWWWW......", "WWWWWW......"});
        OwnAll(0);
        POSearchRadius = 3;
        ClearTrack(0, 0);
        SetPoint(0, 0, 0, 6, 3);
        CurrentUnit = AddUnit("force=0 type=73 boats=4 left=40 full=40 formation=0 at=0,3");
        return CurrentUnit;
    }
    // The ship's close range: its fire range less one, at least 2.
    static int32_t Close(uint32_t ship) { return std::max(UnitFireRange(ship) - 1, 2); }
};

TEST_F(NavalSupportTest, AShipGoesToTheSeaNearAContestedPointAndShunsACrowdedHex) {
    const uint32_t ship = Coast();
    // No enemy anywhere near the track: the ship holds its place.
    POHex h = NavalSupportObjective();
    EXPECT_EQ(h.x, 0);
    EXPECT_EQ(h.y, 3);

    SetHexOwner(6, 3, 1);
    AddUnit("force=1 type=10 rifles=10 formation=0 at=6,3");
    h = NavalSupportObjective();
    const int32_t close = Close(ship);
    ASSERT_TRUE(IsHexOnMap(h.x, h.y));
    EXPECT_TRUE(IsDeepWaterHex(h.x, h.y)) << h.x << "," << h.y;
    EXPECT_FALSE(h.x == 0 && h.y == 3);
    EXPECT_LE(HexDistance(h.x, h.y, 6, 3), close) << h.x << "," << h.y;
    // With the close range 2 the enemy is also the ring e, so a hex scores 9n + 3d (plus a constant)
    // for n its distance from land: the farthest from the shore within 2 of the enemy wins, in
    // column 4 (n 2, d 2) over column 5 (n 1).
    ASSERT_EQ(close, 2);
    EXPECT_EQ(h.x, 4);
    EXPECT_EQ(HexDistance(h.x, h.y, 6, 3), 2);
    EXPECT_EQ(UnitTable[ship].X, 0);  // only asked, not moved

    // Nine units on the winner: it is no longer chosen.
    const POHex first = h;
    for (int i = 0; i < 9; ++i)
        AddUnit("force=0 type=73 boats=1 formation=1 at=" + std::to_string(first.x) + "," + std::to_string(first.y));
    h = NavalSupportObjective();
    ASSERT_TRUE(IsHexOnMap(h.x, h.y));
    EXPECT_TRUE(IsDeepWaterHex(h.x, h.y));
    EXPECT_FALSE(h.x == first.x && h.y == first.y) << h.x << "," << h.y;
}

}  // namespace
