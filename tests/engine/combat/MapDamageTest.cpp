// Bridge damage, bridge and rail repair and ruins as the players see and hear them, and the timed
// messages that tell of them.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/MapDamage.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"

namespace {

class MapDamageTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        ClearCombatReport();
        ClearNewsItems();
    }
};

using Sounds = std::vector<std::string>;

// Row 1: a road on dry land at (0, 1), broken rail over a river at (1, 1), broken rail on dry
// land at (2, 1) and a road bridge at (3, 1).
void LoadBridgeMap() {
    LoadMapArt({"....", "=%%=", "...."});
    AddLayer(1, 1, LayerRiver);
    AddLayer(3, 1, LayerRiver);
}

TEST_F(MapDamageTest, DamagingABridgeCutsItAndHumansHearIt) {
    LoadBridgeMap();
    ASSERT_TRUE(HexHasBridge(3, 1, 0));
    DamageHex(3, 1);
    EXPECT_TRUE(HexHasBridge(3, 1, 1));
    EXPECT_FALSE(HexHasPassableRoad(3, 1));
    EXPECT_EQ(Headless().sounds, (Sounds{"explosion1"}));
    ASSERT_EQ(Headless().redrawnHexes.size(), 1u);
    EXPECT_EQ(Headless().redrawnHexes[0].x, 3);

    // No bridge, nothing: a road on dry land, plain water, off the map.
    for (auto [x, y] : {std::pair{0, 1}, std::pair{2, 1}, std::pair{9, 9}}) DamageHex(x, y);
    EXPECT_EQ(Hex(0, 1).HexFlags & HexBridgeDestroyed, 0);
    EXPECT_EQ(Headless().sounds.size(), 1u);
    EXPECT_EQ(Headless().redrawnHexes.size(), 1u);
}

TEST_F(MapDamageTest, TheExplosionIsSilentForTheComputersForce) {
    struct Case {
        int32_t mode, computer, force;
        bool heard;
    };
    const Case cases[] = {
        {ModeGame, 2, 0, true},            // hot seat
        {ModeGame, 1, 0, true},            // the computer plays the other force
        {ModeGame, 0, 0, false},           // the computer plays the phasing force
        {ModeGame, 3, 1, false},           // the computer plays both
        {ModeScenarioEditor, 3, 0, true},  // the editors always hear it
        {ModeDeploymentEditor, 0, 0, true},
    };
    for (const Case& c : cases) {
        LoadBridgeMap();
        InstallHeadlessServices();
        AppMode = c.mode;
        ComputerPlayerSetting = c.computer;
        CurrentForce = c.force;
        DamageHex(3, 1);
        EXPECT_TRUE(HexHasBridge(3, 1, 1));
        EXPECT_EQ(Headless().sounds.size(), c.heard ? 1u : 0u) << c.mode << " " << c.computer << " " << c.force;
    }
}

TEST_F(MapDamageTest, RepairingABridgeTakesTheRowFirst) {
    LoadBridgeMap();
    Hex(3, 1).HexFlags |= HexBridgeDestroyed;
    Hex(1, 3).HexFlags |= HexBridgeDestroyed;  // the swapped coordinates must not be touched
    RepairRailHex(1, 3, true);
    EXPECT_TRUE(HexHasBridge(3, 1, 0));
    EXPECT_NE(Hex(1, 3).HexFlags & HexBridgeDestroyed, 0);
    EXPECT_EQ(Headless().sounds, (Sounds{"railrd repair"}));
    // Without the sound flag, or for the computer's force, it is done in silence.
    Hex(3, 1).HexFlags |= HexBridgeDestroyed;
    RepairRailHex(1, 3, false);
    EXPECT_TRUE(HexHasBridge(3, 1, 0));
    Hex(3, 1).HexFlags |= HexBridgeDestroyed;
    ComputerPlayerSetting = 0;
    RepairRailHex(1, 3, true);
    EXPECT_TRUE(HexHasBridge(3, 1, 0));
    EXPECT_EQ(Headless().sounds.size(), 1u);
    // A hex without a road or rail over water keeps its bit, and nothing is heard.
    ComputerPlayerSetting = 2;
    Hex(2, 1).HexFlags |= HexBridgeDestroyed;
    RepairRailHex(1, 2, true);
    Hex(3, 1).HexFlags |= HexBridgeDestroyed | HexNonPlayable;
    RepairRailHex(1, 3, true);
    EXPECT_NE(Hex(2, 1).HexFlags & HexBridgeDestroyed, 0);
    EXPECT_NE(Hex(3, 1).HexFlags & HexBridgeDestroyed, 0);
    EXPECT_EQ(Headless().sounds.size(), 1u);
}

TEST_F(MapDamageTest, RepairingBrokenRailMendsTheRailAndItsBridge) {
    LoadBridgeMap();
    Hex(1, 1).TerrainLayers[LayerBrokenRail] = 0x12;  // a joined shape, kept by the repaired rail
    Hex(1, 1).HexFlags |= HexBridgeDestroyed;
    RepairRailAtHex(1, 1, true);
    EXPECT_EQ(Hex(1, 1).TerrainLayers[LayerRail], 0x12);
    EXPECT_EQ(Hex(1, 1).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_TRUE(HexHasBridge(1, 1, 0));
    EXPECT_EQ(Headless().sounds, (Sounds{"railrd repair"}));

    RepairRailAtHex(1, 2, false);  // row 1, column 2: broken rail on dry land, in silence
    EXPECT_TRUE(HexHasRail(2, 1));
    EXPECT_EQ(Hex(2, 1).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_EQ(Headless().sounds.size(), 1u);

    RepairRailAtHex(1, 3, true);   // no broken rail: nothing at all
    RepairRailAtHex(1, 40, true);  // off the map
    EXPECT_FALSE(HexHasRail(3, 1));
    EXPECT_EQ(Headless().sounds.size(), 1u);
    EXPECT_EQ(Headless().redrawnHexes.size(), 2u);
}

TEST_F(MapDamageTest, UrbanHexesFallToRuinsAndTheNewsSaysWhere) {
    LoadMapArt({"uU.u", "...."});
    AddLayer(0, 0, LayerDenseUrban, 0x21);  // both kinds on one hex, each with its own shape
    Hex(0, 0).TerrainLayers[LayerUrban] = 0x0C;
    std::snprintf(PlaceNameTable[0].name, sizeof PlaceNameTable[0].name, "Orvel");
    PlaceNameTable[0].x = 0;
    PlaceNameTable[0].y = 0;

    ReduceUrbanHexToRuins(0, 0);
    const HexRecord& h = Hex(0, 0);
    EXPECT_EQ(h.TerrainLayers[LayerUrban], 0);
    EXPECT_EQ(h.TerrainLayers[LayerDenseUrban], 0);
    EXPECT_EQ(h.TerrainLayers[LayerUrbanRuin], 0x0C);
    EXPECT_EQ(h.TerrainLayers[LayerDenseUrbanRuin], 0x21);
    const std::string named = "Orvel has been reduced to ruins.";
    ASSERT_EQ(CombatReportCount, 1);
    EXPECT_EQ(std::string(CombatReportList[0].text), named);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], named);
    EXPECT_EQ(std::string(NewsItems[NewsItemCount - 1]), named);

    ReduceUrbanHexToRuins(1, 0);  // dense urban without a name
    EXPECT_TRUE(IsDenseUrbanHex(1, 0));
    EXPECT_EQ(Hex(1, 0).TerrainLayers[LayerDenseUrbanRuin], LayerWholeHex);
    ASSERT_EQ(CombatReportCount, 2);
    EXPECT_EQ(std::string(CombatReportList[1].text), "Location 1,0: Urban area has been reduced to ruins.");

    // Ruins, open ground and hexes off the map stay as they are, and nobody is told.
    const HexRecord before = Hex(0, 0);
    for (auto [x, y] : {std::pair{0, 0}, std::pair{2, 0}, std::pair{-1, 0}, std::pair{3, 7}}) ReduceUrbanHexToRuins(x, y);
    EXPECT_EQ(std::memcmp(&before, &Hex(0, 0), sizeof before), 0);
    EXPECT_EQ(CombatReportCount, 2);
    EXPECT_EQ(Headless().redrawnHexes.size(), 2u);
}

TEST_F(MapDamageTest, ATimedMessageGoesToTheHelpLineAndTheReport) {
    LogTimedMessage("Bridge down at 3,1.", 1);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Bridge down at 3,1.");
    ASSERT_EQ(CombatReportCount, 1);
    EXPECT_STREQ(CombatReportList[0].text, "Bridge down at 3,1.");
    EXPECT_EQ(CombatReportList[0].flag, 1);
    EXPECT_EQ(Headless().skippedPauseMs, 0u);  // headless skips delays before pausing
}

}  // namespace
