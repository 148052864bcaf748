// Where units may stand, the deployment editor's modes and reentry points, and the stepping
// through formations and units.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "services/headless/Headless.h"
#include "state/Deployment.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitSelection.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class DeploymentTest : public GameTest {};

TEST_F(DeploymentTest, TerrainFitForEachMovementClass) {
    LoadMapArt({".wWAFS", "N=~@x."});
    AddLayer(1, 1, LayerSuperRiver);  // a road over a major river
    struct Case {
        int32_t x, y;
        bool navigable, land, riverine;
    };
    const Case cases[] = {
        {0, 0, false, true, false},   // open
        {1, 0, true, false, true},    // shallow water
        {2, 0, true, false, false},   // deep water
        {3, 0, false, false, false},  // alpine
        {4, 0, false, false, false},  // flooded marsh
        {5, 0, false, false, true},   // major river
        {0, 1, false, false, false},  // major canal
        {1, 1, false, true, true},    // a road crosses
        {2, 1, false, true, true},    // river
        {4, 1, false, false, false},  // not in play
        {9, 9, false, false, false},  // off the map
    };
    for (const Case& c : cases) {
        EXPECT_EQ(IsHexNavigable(c.x, c.y), c.navigable) << c.x << "," << c.y;
        EXPECT_EQ(IsHexLandPassable(c.x, c.y), c.land) << c.x << "," << c.y;
        EXPECT_EQ(IsHexRiverine(c.x, c.y), c.riverine) << c.x << "," << c.y;
    }
    Hex(1, 1).HexFlags |= HexBridgeDestroyed;  // the bridge is gone: the major river bars the way
    EXPECT_FALSE(IsHexLandPassable(1, 1));
    GameOptionFlags[OptionWeather] = 1;  // frozen shallow water carries troops, not ships
    AppMode = ModeScenarioEditor;
    ZoneWeather[0].temperature = 0;
    EXPECT_TRUE(IsHexLandPassable(1, 0));
    EXPECT_FALSE(IsHexNavigable(1, 0));
}

TEST_F(DeploymentTest, NineUnitsAHexExceptForOneAlreadyThere) {
    LoadMapArt({"...", "..."});
    uint32_t first = AddUnit("type=10 at=1,1 rifles=1");
    for (int i = 1; i < StackLimit; ++i) AddUnit("type=10 at=1,1 rifles=1");
    uint32_t tenth = AddUnit("type=10 rifles=1");
    EXPECT_FALSE(CanUnitDeployAt(1, 1, tenth, false));
    EXPECT_TRUE(CanUnitDeployAt(1, 1, first, false));
    EXPECT_TRUE(CanUnitDeployAt(0, 0, tenth, false));
    AddUnit("force=1 type=10 at=2,0 rifles=1");
    EXPECT_FALSE(CanUnitDeployAt(2, 0, tenth, false));  // the enemy holds it
    EXPECT_FALSE(CanUnitDeployAt(5, 5, tenth, false));
    EXPECT_FALSE(CanUnitDeployAt(0, 0, AddUnit("rifles=0/3"), false));
}

TEST_F(DeploymentTest, ShipsBoatsPlanesAndFerries) {
    LoadMapArt({".W@S", "w~.."});
    uint32_t ship = AddUnit("type=75 boats=2");
    uint32_t river = AddUnit("type=76 riverboats=2");
    uint32_t plane = AddUnit("type=41 bombers=2");
    uint32_t ferry = AddUnit("type=84 rifles=2");
    EXPECT_TRUE(CanUnitDeployAt(1, 0, ship, false));
    EXPECT_FALSE(CanUnitDeployAt(0, 0, ship, false));
    EXPECT_TRUE(CanUnitDeployAt(1, 1, river, false));
    EXPECT_TRUE(CanUnitDeployAt(0, 1, river, false));
    EXPECT_FALSE(CanUnitDeployAt(2, 1, river, false));
    // An airfield of the plane's force; in the deployment editor any airfield.
    Hex(2, 0).GroundBits = 1;
    EXPECT_FALSE(CanUnitDeployAt(2, 0, plane, false));
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(CanUnitDeployAt(2, 0, plane, false));
    AppMode = ModeGame;
    Hex(2, 0).GroundBits = 0;
    EXPECT_TRUE(CanAirUnitBaseAt(2, 0, plane));
    EXPECT_FALSE(CanUnitDeployAt(0, 0, plane, false));
    for (int i = 0; i < 3; ++i) AddUnit("type=41 at=2,0 bombers=1");
    EXPECT_FALSE(CanAirUnitBaseAt(2, 0, plane));  // three based there already
    uint32_t based = HexTopUnit(2, 0);
    EXPECT_TRUE(CanAirUnitBaseAt(2, 0, based));  // one of them may stay
    // A ferry engineer may stand on a major river only in the deployment editor.
    EXPECT_FALSE(CanUnitDeployAt(3, 0, ferry, false));
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(CanUnitDeployAt(3, 0, ferry, false));
}

TEST_F(DeploymentTest, HelicoptersOnAirfieldsOrCarriers) {
    EquipmentTable[KitFighters].Flags1 |= EqCarrierBased;
    LoadMapArt({"@W.."});
    uint32_t helo = AddUnit("type=46 fighters=2");
    EXPECT_TRUE(CanHelicopterBaseAt(helo, 0, 0));
    EXPECT_FALSE(CanHelicopterBaseAt(helo, 1, 0));
    AddUnit("type=77 at=1,0 flightdecks=1");
    EXPECT_TRUE(CanHelicopterBaseAt(helo, 1, 0));
    AddUnit("type=46 at=1,0 fighters=2");
    EXPECT_FALSE(CanHelicopterBaseAt(helo, 1, 0));  // the one deck is taken
    EXPECT_TRUE(CanUnitDeployAt(0, 0, helo, false));
}

TEST_F(DeploymentTest, SelectableUnitsAndVisibleStacks) {
    LoadMapArt({"...", "..."});
    uint32_t blue = AddUnit("at=0,0 rifles=1");
    uint32_t red = AddUnit("force=1 at=1,0 rifles=1");
    AddUnit("force=1 at=1,0 rifles=1");
    EXPECT_TRUE(IsSelectableUnit(blue));
    EXPECT_FALSE(IsSelectableUnit(red));
    ScenarioEnded = 1;
    EXPECT_TRUE(IsSelectableUnit(red));
    ScenarioEnded = 0;
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(IsSelectableUnit(red));
    EXPECT_FALSE(IsSelectableUnit(AddUnit("rifles=1")));  // off the map
    AppMode = ModeGame;
    EXPECT_TRUE(IsVisibleMultiUnitStack(1, 0));
    EXPECT_FALSE(IsVisibleMultiUnitStack(0, 0));
    GameOptionFlags[OptionFogOfWar] = 1;  // fog of war: force 0 has not seen the hex
    EXPECT_FALSE(IsVisibleMultiUnitStack(1, 0));
    Hex(1, 0).SideBits = 0x04;  // seen before
    EXPECT_TRUE(IsVisibleMultiUnitStack(1, 0));
}

TEST_F(DeploymentTest, ModeHintAndReentryPoints) {
    DeploymentMode = 6;
    std::string hint, detail;
    DeploymentModeHint(hint, detail);
    EXPECT_EQ(hint, "Click here to change the deployment mode.");
    EXPECT_EQ(detail, "Current deployment mode: Toggle Ownership.");
    EXPECT_STREQ(DeploymentModeName(0), "Place Unit");
    EXPECT_STREQ(DeploymentModeName(7), "");
    CurrentForce = 1;
    EXPECT_TRUE(ToggleReentryPoint(4, 5));
    EXPECT_EQ(ReentryPoints[1].x, 4);
    EXPECT_EQ(ReentryPoints[1].y, 5);
    EXPECT_TRUE(ToggleReentryPoint(4, 5));
    EXPECT_EQ(ReentryPoints[1].x, 999);
    EXPECT_EQ(ReentryPoints[0].x, 999);
    CurrentForce = 2;  // neither force: no point to move
    EXPECT_FALSE(ToggleReentryPoint(4, 5));
    EXPECT_EQ(ReentryPoints[0].x, 999);
    EXPECT_EQ(ReentryPoints[1].x, 999);
    EXPECT_EQ(Headless().calls["RedrawMapView"], 0) << "the map is the caller's to redraw";
}

TEST_F(DeploymentTest, FormationStepping) {
    LoadMapArt({"...."});
    AddUnit("rifles=1 formation=3");
    AddUnit("rifles=1 formation=7 at=1,0");
    AddUnit("rifles=1 formation=399 at=2,0");
    EXPECT_EQ(FirstFormationWithUnits(false), 3u);
    EXPECT_EQ(FirstFormationWithUnits(true), 7u);
    SelectedFormation = 7;
    EXPECT_EQ(StepFormationWithUnits(0, 1, false), 399u);
    EXPECT_EQ(StepFormationWithUnits(0, -1, false), 3u);
    EXPECT_EQ(StepFormationWithUnits(0, -1, true), 399u);  // wraps from the top
    SelectedFormation = 399;
    EXPECT_EQ(StepFormationWithUnits(0, 1, false), 3u);  // wraps from 0
    EXPECT_EQ(StepFormationWithUnits(1, 1, false), 399u);  // force 1 has none: stays
    CurrentForce = 1;
    EXPECT_EQ(FirstFormationWithUnits(false), NoFormation);
}

TEST_F(DeploymentTest, FirstValidUnitOfAFormation) {
    LoadMapArt({"..."});
    uint32_t off = AddUnit("rifles=1 formation=4");
    uint32_t on = AddUnit("rifles=1 formation=4 at=1,0");
    EXPECT_EQ(FirstValidUnitOfFormation(0, 4, false), off);
    EXPECT_EQ(FirstValidUnitOfFormation(0, 4, true), on);
    EXPECT_EQ(FirstValidUnitOfFormation(0, 5, true), NoUnit);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(DeploymentTest, UnitCycleRingInFormationOrder) {
    LoadMapArt({"...."});
    uint32_t a = AddUnit("rifles=1 formation=2 at=0,0");
    uint32_t b = AddUnit("rifles=1 formation=0 at=1,0");
    uint32_t c = AddUnit("rifles=1 formation=0 at=2,0");
    uint32_t off = AddUnit("rifles=1 formation=0");
    uint32_t ringed = AddUnit("rifles=1 formation=1 at=3,0");
    UnitTable[ringed].NextInCycle = 7;  // in a ring already
    UnitTable[c].NextInCycle = 0x80000000u | NoUnit;  // done, but in no ring
    FormationTable[5].units[0] = b;  // listed twice: linked once
    BuildUnitCycleRing();
    EXPECT_EQ(UnitTable[b].NextInCycle, c);
    EXPECT_EQ(UnitTable[c].NextInCycle, 0x80000000u | a);  // the done mark is kept
    EXPECT_EQ(UnitTable[a].NextInCycle, b);
    EXPECT_EQ(UnitTable[off].NextInCycle, NoUnit);
    EXPECT_EQ(UnitTable[ringed].NextInCycle, 7u);
}

}  // namespace
