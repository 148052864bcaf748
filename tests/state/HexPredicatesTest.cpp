// Terrain predicates, cover and open ground, ownership visibility and counter metrics.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "tests/kit/GameKit.h"

namespace {

class HexPredicatesTest : public GameTest {};

using Predicate = bool (*)(int32_t, int32_t);

TEST_F(HexPredicatesTest, EachPredicateAnswersForItsLayersOnly) {
    // One hex per character; each predicate must hold exactly on the hexes listed for it.
    LoadMapArt({"wWasdbhmAMFcguUrRkeEv~SnNTfljX#@p^"});
    struct Case {
        const char* name;
        Predicate test;
        std::string trueOn;
    };
    const Case cases[] = {
        {"IsShallowWaterHex", IsShallowWaterHex, "w"},
        {"IsDeepWaterHex", IsDeepWaterHex, "W"},
        {"IsWaterHex", IsWaterHex, "wW"},
        {"IsSandHex", IsSandHex, "s"},
        {"IsDunesHex", IsDunesHex, "d"},
        {"IsBadlandsHex", IsBadlandsHex, "b"},
        {"IsHillsHex", IsHillsHex, "h"},
        {"IsMountainHex", IsMountainHex, "m"},
        {"IsAlpineHex", IsAlpineHex, "A"},
        {"IsMarshHex", IsMarshHex, "M"},
        {"IsFloodedMarshHex", IsFloodedMarshHex, "F"},
        {"IsCroplandHex", IsCroplandHex, "c"},
        {"IsBocageHex", IsBocageHex, "g"},
        {"IsUrbanHex", IsUrbanHex, "ur"},
        {"IsDenseUrbanHex", IsDenseUrbanHex, "UR"},
        {"IsRockyHex", IsRockyHex, "k"},
        {"HexHasEscarpment", HexHasEscarpment, "e"},
        {"HexHasMajorEscarpment", HexHasMajorEscarpment, "E"},
        {"IsWadiHex", IsWadiHex, "v"},
        {"HexHasRiver", HexHasRiver, "~"},
        {"HexHasMajorRiver", HexHasMajorRiver, "S"},
        {"HexHasCanal", HexHasCanal, "n"},
        {"HexHasMajorCanal", HexHasMajorCanal, "N"},
        {"HexHasRiverOrCanal", HexHasRiverOrCanal, "~SnN"},
        {"IsDenseForestHex", IsDenseForestHex, "Tfj"},  // light woods is not dense
        {"IsLightWoodsHex", IsLightWoodsHex, "l"},
        {"IsJungleHex", IsJungleHex, "j"},
        {"IsFortifiedHex", IsFortifiedHex, "X"},
        {"HexHasRail", HexHasRail, "#"},
        {"HexHasAirfield", HexHasAirfield, "@"},
        {"HexHasAnchorage", HexHasAnchorage, "p"},
        {"HexHasPeak", HexHasPeak, "^"},
    };
    const std::string art = "wWasdbhmAMFcguUrRkeEv~SnNTfljX#@p^";
    for (const Case& c : cases)
        for (int32_t x = 0; x < static_cast<int32_t>(art.size()); ++x)
            EXPECT_EQ(c.test(x, 0), c.trueOn.find(art[x]) != std::string::npos) << c.name << " on '" << art[x] << "'";
    for (int32_t x = 0; x < static_cast<int32_t>(art.size()); ++x)
        EXPECT_EQ(IsLandHex(x, 0), art[x] != 'w' && art[x] != 'W') << art[x];
}

TEST_F(HexPredicatesTest, HexesOffTheMapOrNotInPlayAreNothing) {
    LoadMapArt({"WW", "WW"});
    Hex(1, 1).HexFlags |= HexNonPlayable;
    Hex(1, 1).ChangeBits = 0x08;  // exclusion zone 1
    Hex(5, 0).TerrainLayers[LayerDeepWater] = 0x40;  // beyond MapMaxX
    EXPECT_TRUE(IsDeepWaterHex(0, 0));
    EXPECT_FALSE(IsDeepWaterHex(1, 1));
    EXPECT_FALSE(IsLandHex(1, 1));
    EXPECT_FALSE(IsDeepWaterHex(5, 0));
    EXPECT_FALSE(IsDeepWaterHex(-1, 0));
    EXPECT_FALSE(IsHexPlayable(1, 1));
    EXPECT_TRUE(IsHexExcluded(1, 1));  // the exclusion test skips the playable test
    EXPECT_FALSE(IsHexExcluded(0, 0));
    Hex(0, 1).ChangeBits = 0x10;
    EXPECT_TRUE(IsHexExcluded(0, 1));
    EXPECT_FALSE(IsHexExcluded(300, 0));
}

TEST_F(HexPredicatesTest, BridgesRoadsAndRefugees) {
    LoadMapArt({"~==.", "...."});
    AddLayer(0, 0, LayerRoad);  // road and river on (0, 0)
    Hex(0, 0).HexFlags |= HexBridgeDestroyed;
    AddLayer(1, 0, LayerRiver);
    AddLayer(1, 0, LayerRail);
    EXPECT_FALSE(HexHasBridge(0, 0, 0));
    EXPECT_TRUE(HexHasBridge(0, 0, 1));
    EXPECT_TRUE(HexHasBridge(0, 0, 2));
    EXPECT_FALSE(HexHasBridge(0, 0, 3));
    EXPECT_FALSE(HexHasPassableRoad(0, 0));
    EXPECT_FALSE(HexHasPassableAnyRoad(0, 0));
    EXPECT_TRUE(HexHasBridge(1, 0, 0));
    EXPECT_TRUE(HexHasPassableRoad(1, 0));
    EXPECT_FALSE(HexHasBridge(2, 0, 2));  // a road without a river is no crossing
    AddLayer(3, 0, LayerImprovedRoad);
    EXPECT_TRUE(HexHasPassableImprovedRoad(3, 0));
    EXPECT_TRUE(HexHasPassableAnyRoad(3, 0));

    Hex(2, 0).SideBits = 0x40;  // force 0's refugee mark
    EXPECT_TRUE(HexHasRefugees(2, 0, 0));
    EXPECT_FALSE(HexHasRefugees(2, 0, 1));
    Hex(2, 0).SideBits = 0x80;  // force 1's mark hampers both
    EXPECT_TRUE(HexHasRefugees(2, 0, 0));
    EXPECT_TRUE(HexHasRefugees(2, 0, 1));
    EXPECT_FALSE(HexHasRefugees(2, 0, 2));
    Hex(0, 1).SideBits = 0xC0;  // no road
    EXPECT_FALSE(HexHasRefugees(0, 1, 0));
}

TEST_F(HexPredicatesTest, CoastAndMapEdge) {
    LoadMapArt({".....",
                ".WW..",
                ".....",
                "....."});
    EXPECT_TRUE(IsCoastalHex(0, 1));
    EXPECT_TRUE(IsCoastalHex(2, 2));  // even column 2 reaches row 1 above it
    EXPECT_FALSE(IsCoastalHex(1, 1));  // deep water itself
    EXPECT_FALSE(IsCoastalHex(4, 3));
    Hex(1, 1).HexFlags |= HexNonPlayable;
    Hex(2, 1).HexFlags |= HexNonPlayable;
    EXPECT_FALSE(IsCoastalHex(0, 1));  // the sea is not in play

    EXPECT_TRUE(IsMapEdgeHex(0, 2));
    EXPECT_TRUE(IsMapEdgeHex(4, 2));
    EXPECT_TRUE(IsMapEdgeHex(3, 1));
    EXPECT_FALSE(IsMapEdgeHex(2, 1));  // row 1, but not in play
    EXPECT_TRUE(IsMapEdgeHex(2, 3));
    EXPECT_FALSE(IsMapEdgeHex(2, 0));  // row 0 of an inner column is not an edge
    EXPECT_FALSE(IsMapEdgeHex(5, 2));
}

TEST_F(HexPredicatesTest, CoverAndOpenGroundFollowLayersAndWetWeather) {
    LoadMapArt({".guRTlfj~cd=w"});
    const bool cover[] = {false, true, true, true, true, true, true, true, false, false, false, false, false};
    const bool open[] = {true, false, false, false, false, false, false, false, true, false, false, true, false};
    for (int32_t x = 0; x <= MapMaxX; ++x) {
        EXPECT_EQ(HexHasCoverTerrain(x, 0), cover[x]) << x;
        EXPECT_EQ(IsHexOpenGround(x, 0), open[x]) << x;
    }
    // Wet ground under heavy rain gives cover, and no wet hex is open ground, while weather applies.
    Hex(0, 0).GroundBits = 0x80 | 0x02;
    EXPECT_FALSE(HexHasCoverTerrain(0, 0));
    EXPECT_TRUE(IsHexOpenGround(0, 0));
    GameOptionFlags[OptionWeather] = 1;
    EXPECT_TRUE(HexHasCoverTerrain(0, 0));
    EXPECT_FALSE(IsHexOpenGround(0, 0));
    StandardRules = 1;
    EXPECT_FALSE(HexHasCoverTerrain(0, 0));
    EXPECT_FALSE(IsHexOpenGround(20, 0));
}

TEST_F(HexPredicatesTest, OwnershipVisibility) {
    LoadMapArt({".....", ".....", "....."});
    CurrentForce = 0;
    AddUnit("force=0 type=10 at=1,1 rifles=10");
    EXPECT_TRUE(IsHexOwnershipVisible(2, 1));  // next to a unit of the current force
    EXPECT_FALSE(IsHexOwnershipVisible(4, 2));
    SupplyPointList[1][5] = {4, 2, 0};
    Hex(4, 2).GroundBits = 1;  // held by force 1: its supply point counts in the game
    EXPECT_TRUE(IsHexOwnershipVisible(4, 2));
    Hex(0, 2).ChangeBits = 1;  // taken, and held by force 0
    EXPECT_TRUE(IsHexOwnershipVisible(0, 2));
    Hex(0, 2).GroundBits = 1;
    EXPECT_FALSE(IsHexOwnershipVisible(0, 2));
    // The computer playing the current force sees nothing; playing both, everything.
    ComputerPlayerSetting = 0;
    EXPECT_FALSE(IsHexOwnershipVisible(2, 1));
    ComputerPlayerSetting = 3;
    EXPECT_TRUE(IsHexOwnershipVisible(3, 0));
    // Outside the game the computer settings do not matter.
    AppMode = ModeDeploymentEditor;
    ComputerPlayerSetting = 0;
    EXPECT_TRUE(IsHexOwnershipVisible(2, 1));
}

TEST_F(HexPredicatesTest, CounterMetricsByZoomMode) {
    struct Row {
        int zoom, width, height, inset, scale;
        bool is3d;
    };
    const Row rows[] = {{0, 31, 31, 5, 2, false}, {1, 17, 16, 3, 1, false}, {2, 31, 31, 5, 2, true},
                        {3, 17, 16, 3, 1, true},  {4, 17, 16, 1, 1, false}, {5, 31, 31, 5, 2, false},
                        {6, 17, 16, 1, 1, false}};
    for (const Row& r : rows) {
        ZoomMode = r.zoom;
        EXPECT_EQ(UnitCounterWidth(), r.width) << r.zoom;
        EXPECT_EQ(UnitCounterHeight(), r.height) << r.zoom;
        EXPECT_EQ(UnitCounterInset(), r.inset) << r.zoom;
        EXPECT_EQ(UnitCounterScale(), r.scale) << r.zoom;
        EXPECT_EQ(IsMapView3dMode(), r.is3d) << r.zoom;
    }
}

TEST_F(HexPredicatesTest, ScaleDivisorByZoomMode) {
    // Modes 0..6 and two that are none of them.
    const int32_t expected[] = {2, 4, 2, 4, 8, 1, 16, 2};
    for (int32_t mode = 0; mode < 8; ++mode) {
        ZoomMode = mode;
        EXPECT_EQ(ZoomScaleDivisor(), expected[mode]) << "mode " << mode;
    }
    ZoomMode = -1;
    EXPECT_EQ(ZoomScaleDivisor(), 2);
    ZoomMode = 0;
}

TEST_F(HexPredicatesTest, MapHasTerrainLooksOnlyAtHexesInPlay) {
    LoadMapArt({"....",
                ".~..",
                "...."});
    EXPECT_TRUE(MapHasTerrain(LayerRiver));
    EXPECT_FALSE(MapHasTerrain(LayerShallowWater));
    EXPECT_FALSE(MapHasTerrain(LayerRiver + 1));
    // A layer beyond the map's last column or row does not count.
    AddLayer(MapMaxX + 1, 0, LayerShallowWater);
    AddLayer(0, MapMaxY + 1, LayerDeepWater);
    EXPECT_FALSE(MapHasTerrain(LayerShallowWater));
    EXPECT_FALSE(MapHasTerrain(LayerDeepWater));
    // The last column and row do count.
    AddLayer(MapMaxX, MapMaxY, LayerEscarpment);
    EXPECT_TRUE(MapHasTerrain(LayerEscarpment));
    // Any byte of the record, not only the terrain layers; nothing outside it.
    Hex(0, 0).VictoryPoints = 5;
    EXPECT_TRUE(MapHasTerrain(44));
    EXPECT_FALSE(MapHasTerrain(47));
    EXPECT_FALSE(MapHasTerrain(-1));
}

}  // namespace
