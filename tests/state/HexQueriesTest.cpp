// Hex holder, blocking, front-line and objective-value queries, location texts, objective points
// of either force and the map extent.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/ScenarioValues.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexQueries.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/MapLookups.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "tests/kit/GameKit.h"

namespace {

class HexQueriesTest : public GameTest {};

void NamePlace(int slot, int32_t x, int32_t y, const char* name) {
    PlaceNameTable[slot].x = x;
    PlaceNameTable[slot].y = y;
    std::snprintf(PlaceNameTable[slot].name, sizeof PlaceNameTable[slot].name, "%s", name);
}

TEST_F(HexQueriesTest, HeldBySideIsTheTopUnitsForce) {
    LoadMapArt({"....", "...."});
    AddUnit("force=0 at=1,1 rifles=5");
    AddUnit("force=1 at=1,1 rifles=5");  // on top
    EXPECT_TRUE(IsHexHeldBySide(1, 1, 1));
    EXPECT_FALSE(IsHexHeldBySide(1, 1, 0));
    for (int force : {0, 1, 2}) EXPECT_FALSE(IsHexHeldBySide(2, 1, force)) << force;  // empty: nobody's
    EXPECT_FALSE(IsHexHeldBySide(5, 1, 1));
    EXPECT_FALSE(IsHexHeldBySide(-1, 1, 2));
}

TEST_F(HexQueriesTest, BlockedHexesHoldSomethingWorthKeeping) {
    LoadMapArt({"..@p.", "....."});
    Hex(0, 1).VictoryPoints = 5;
    SupplyPointList[1][4] = {3, 1, 0};
    EXPECT_TRUE(IsHexBlocked(0, 1));  // victory points
    EXPECT_TRUE(IsHexBlocked(3, 1));  // the other force's supply point counts too
    EXPECT_TRUE(IsHexBlocked(2, 0));  // airfield
    EXPECT_TRUE(IsHexBlocked(3, 0));  // anchorage
    EXPECT_FALSE(IsHexBlocked(1, 1));
    EXPECT_FALSE(IsHexBlocked(7, 1));
    Hex(7, 1).VictoryPoints = 9;  // beyond MapMaxX the grid's record is not read
    EXPECT_FALSE(IsHexBlocked(7, 1));
}

TEST_F(HexQueriesTest, FrontLineNeedsALandNeighbourOfTheOtherOwner) {
    // Column 2 is force 1's, the rest force 0's; (1, 1) faces it across water only.
    LoadMapArt({"..w..", ".w...", "x...."});
    for (int32_t y = 0; y <= 2; ++y) Hex(2, y).GroundBits |= 1;
    EXPECT_TRUE(IsFrontLineHex(3, 1));
    EXPECT_TRUE(IsFrontLineHex(2, 1));   // force 1's side of the line
    EXPECT_TRUE(IsFrontLineHex(1, 2));   // odd column 1 reaches (2, 1) and (2, 2)
    EXPECT_FALSE(IsFrontLineHex(0, 0));  // only force 0 around
    EXPECT_FALSE(IsFrontLineHex(2, 0));  // a water hex is no front
    EXPECT_FALSE(IsFrontLineHex(1, 1));  // shallow water itself
    EXPECT_FALSE(IsFrontLineHex(0, 2));  // not in play
    EXPECT_FALSE(IsFrontLineHex(9, 9));
    // A land hex whose only different-owner neighbour is water is not on the front line.
    LoadMapArt({"...", ".w.", "..."});
    Hex(1, 1).GroundBits |= 1;
    EXPECT_FALSE(IsFrontLineHex(1, 0));
    Hex(1, 1).HexFlags |= HexNonPlayable;  // nor across a hex out of play
    Hex(1, 1).TerrainLayers[LayerShallowWater] = 0;
    EXPECT_FALSE(IsFrontLineHex(1, 0));
}

TEST_F(HexQueriesTest, ObjectiveValueOnlyOnPlayableLand) {
    LoadMapArt({".wWx"});
    for (int32_t x = 0; x < 4; ++x) Hex(x, 0).VictoryPoints = 12;
    EXPECT_EQ(HexObjectiveValue(0, 0), 12);
    EXPECT_EQ(HexObjectiveValue(1, 0), 0);
    EXPECT_EQ(HexObjectiveValue(2, 0), 0);
    EXPECT_EQ(HexObjectiveValue(3, 0), 0);
    EXPECT_EQ(HexObjectiveValue(4, 0), 0);
}

TEST_F(HexQueriesTest, LocationNamesOnlyTowns) {
    LoadMapArt({"urURU", "....x"});
    NamePlace(0, 0, 0, "Orvel");
    NamePlace(1, 1, 0, "Tamsk");
    NamePlace(2, 2, 0, "Dunmere");
    NamePlace(3, 3, 0, "Kell");
    NamePlace(4, 0, 1, "Open Ridge");
    NamePlace(5, 4, 1, "Lost Mill");
    Hex(4, 1).TerrainLayers[LayerUrban] = LayerWholeHex;  // a town out of play
    EXPECT_STREQ(FormatLocation(0, 0).c_str(), "0,0 (Orvel)");    // urban
    EXPECT_STREQ(FormatLocation(1, 0).c_str(), "1,0 (Tamsk)");    // urban ruin
    EXPECT_STREQ(FormatLocation(2, 0).c_str(), "2,0 (Dunmere)");  // dense urban
    EXPECT_STREQ(FormatLocation(3, 0).c_str(), "3,0 (Kell)");     // dense urban ruin
    EXPECT_STREQ(FormatLocation(4, 0).c_str(), "4,0");            // a town without a name
    EXPECT_STREQ(FormatLocation(0, 1).c_str(), "0,1");            // a name in open country
    EXPECT_STREQ(FormatLocation(4, 1).c_str(), "4,1");
    EXPECT_STREQ(FormatLocation(5, 0).c_str(), "");
    EXPECT_STREQ(FormatLocation(-1, 0).c_str(), "");
    // A name that fills its record without a terminator is cut at the record's end.
    std::memset(PlaceNameTable[0].name, 'Z', sizeof PlaceNameTable[0].name);
    EXPECT_EQ(std::string(FormatLocation(0, 0).c_str()), "0,0 (" + std::string(28, 'Z') + ")");
}

TEST_F(HexQueriesTest, ObjectivePointOfEitherForceFavoursForceZero) {
    LoadMapArt({"......", "......"});
    Formation(1, 7)->tracks[0].points[5] = {3, 1, 0};
    ObjectivePointMatch m = FindObjectivePointAnyForce(3, 1);
    EXPECT_EQ(m.force, 1);
    EXPECT_EQ(m.formation, 7u);
    EXPECT_EQ(m.point, 5);
    Formation(0, 12)->tracks[0].points[30] = {3, 1, 0};
    Formation(0, 12)->tracks[0].points[2] = {3, 1, 0};  // the search runs from point 38 down
    m = FindObjectivePointAnyForce(3, 1);
    EXPECT_EQ(m.force, 0);
    EXPECT_EQ(m.formation, 12u);
    EXPECT_EQ(m.point, 30);
    // Only the track in use counts.
    ObjectiveTrackInUse[0] = 1;
    ObjectiveTrackInUse[1] = 2;
    m = FindObjectivePointAnyForce(3, 1);
    EXPECT_EQ(m.point, ObjectivePointCount);
    EXPECT_EQ(m.formation, NoFormation);
    EXPECT_EQ(m.force, 2);
}

TEST_F(HexQueriesTest, MapExtentIsHeldBetween20And300Hexes) {
    struct Case {
        int32_t maxX, maxY, wantX, wantY;
    };
    const Case cases[] = {{5, 400, 19, 299}, {19, 19, 19, 19}, {120, 80, 120, 80}, {299, 300, 299, 299}, {-7, 0, 19, 19}};
    for (const Case& c : cases) {
        SetMapExtent(c.maxX, c.maxY);
        EXPECT_EQ(MapMaxX, c.wantX);
        EXPECT_EQ(MapMaxY, c.wantY);
    }
}

// The hint's description: the editors list every layer in byte order and number the exclusion
// zones; the game puts the water first, the towns from their ruins down, and adds what the viewer
// knows when fog hides things.
TEST_F(HexQueriesTest, HexDescriptionsListTheHexByGroups) {
    LoadMapArt({"h.U..", "....."});
    const int32_t savedMode = AppMode;
    const uint8_t savedFog = GameOptionFlags[OptionFogOfWar];
    const int32_t savedRules = StandardRules;
    HexRecord& a = Hex(0, 0);
    a.TerrainLayers[LayerRiver] = 9;
    a.TerrainLayers[LayerRoad] = 3;
    a.HexFlags |= HexAnchorage;
    a.ChangeBits |= 0x10;  // exclusion zone 2
    a.VictoryPoints = 12;
    a.Entrenchment = 25;   // hills add 15
    a.ExtraDistance = 3;
    AppMode = ModeScenarioEditor;
    EXPECT_STREQ(DescribeHex(0, 0).c_str(),
                 "hills,river,road,excluded(2),anchorage,objective(12),entrenchment:40%,distance+3");
    EXPECT_STREQ(DescribeHex(5, 0).c_str(), "Off map");
    EXPECT_STREQ(DescribeHex(-1, 3).c_str(), "Off map");
    EXPECT_STREQ(DescribeHex(1, 1).c_str(), "");

    // In the game: water first, the ruins before the towns, the zone without its number.
    HexRecord& b = Hex(2, 0);
    b.TerrainLayers[LayerUrbanRuin] = LayerWholeHex;
    b.TerrainLayers[LayerShallowWater] = 5;
    b.ChangeBits |= 0x08;
    AppMode = ModeGame;
    GameOptionFlags[OptionFogOfWar] = 0;
    EXPECT_STREQ(DescribeHex(2, 0).c_str(), "shallow water,urban ruin,dense urban,excluded,entrenchment:30%");

    // With fog: unknown, observed or spotted by the viewer.
    GameOptionFlags[OptionFogOfWar] = 1;
    StandardRules = 0;
    const int savedForce = CurrentForce;
    CurrentForce = 0;
    Hex(1, 1).SideBits = 0;
    EXPECT_STREQ(DescribeHex(1, 1).c_str(), "(unknown)");
    Hex(1, 1).SideBits = SideObserved0;
    EXPECT_STREQ(DescribeHex(1, 1).c_str(), "(observed)");
    Hex(1, 1).SideBits = SideObserved0 | SideUnitsVisible0;
    EXPECT_STREQ(DescribeHex(1, 1).c_str(), "(spotted)");

    // Every layer and mark at once stays within a help line.
    AppMode = ModeScenarioEditor;
    for (int layer = 1; layer < TerrainLayerCount; ++layer) Hex(3, 1).TerrainLayers[layer] = 1;
    Hex(3, 1).HexFlags = 0xFF;
    EXPECT_EQ(std::strlen(DescribeHex(3, 1).c_str()), 131u);
    CurrentForce = savedForce;
    StandardRules = savedRules;
    GameOptionFlags[OptionFogOfWar] = savedFog;
    AppMode = savedMode;
}

}  // namespace
