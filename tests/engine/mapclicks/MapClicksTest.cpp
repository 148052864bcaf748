// Map clicks of the game and the deployment editor: the orders test, selection and stack cycling,
// the right-click rules, and the stepping ring.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/mapclicks/MapClicks.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/UnitRoutes.h"
#include "services/headless/Headless.h"
#include "state/Deployment.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "engine/editing/MapEdits.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitSelection.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MapClicksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"........",
                    "........",
                    "........",
                    "........",
                    "........"});
    }
};

TEST_F(MapClicksTest, OrdersTestByModeStatusAndFlags) {
    const uint32_t u = AddUnit("type=10 at=1,1 rifles=3 formation=0");
    const uint32_t plane = AddUnit("type=41 at=3,1 fighters=3 formation=1");
    struct Case {
        const char* what;
        int32_t mode;
        int32_t standardRules;
        uint32_t status;
        uint32_t characteristics;
        uint8_t changeBits;
        uint32_t activation;  // of the plane's formation
        bool unit, air;
    };
    const Case cases[] = {
        {"mobile in the game", ModeGame, 0, StatusMobile, 0, 0, 1, true, true},
        {"standard rules give no orders", ModeGame, 1, StatusMobile, 0, 0, 1, false, false},
        {"standard rules are the game's only", ModeDeploymentEditor, 1, StatusMobile, 0, 0, 1, true, true},
        {"not deployed, in the game", ModeGame, 0, StatusNotDeployed, 0, 0, 1, false, false},
        {"not deployed, in the deployment editor", ModeDeploymentEditor, 0, StatusNotDeployed, 0, 0, 1, true, true},
        {"a reinforcement in the deployment editor", ModeDeploymentEditor, 0, StatusArrivesOnEvent, 0, 0, 1, true, true},
        {"retreated", ModeGame, 0, StatusRetreated, 0, 0, 1, false, false},
        {"embarked", ModeGame, 0, StatusEmbarked, 0, 0, 1, true, true},
        {"held with the formation", ModeGame, 0, StatusMobile, CharFormationHold, 0, 1, false, false},
        {"on an excluded hex", ModeGame, 0, StatusMobile, 0, 0x08, 1, false, false},
        {"excluded hexes are the game's", ModeDeploymentEditor, 0, StatusMobile, 0, 0x10, 1, true, true},
        {"an inactive formation grounds its aircraft", ModeGame, 0, StatusMobile, 0, 0, 2, true, false},
        {"the editor orders them still", ModeDeploymentEditor, 0, StatusMobile, 0, 0, 2, true, true},
    };
    for (const Case& c : cases) {
        AppMode = c.mode;
        StandardRules = c.standardRules;
        for (uint32_t unit : {u, plane}) {
            UnitTable[unit].STATUS = c.status;
            UnitTable[unit].CHARACTERISTICS = c.characteristics;
            Hex(UnitTable[unit].X, UnitTable[unit].Y).ChangeBits = c.changeBits;
        }
        Formation(0, 1)->activationState = c.activation;
        EXPECT_EQ(CanTakeOrders(u), c.unit) << c.what;
        EXPECT_EQ(CanTakeOrders(plane), c.air) << c.what;
    }
    EXPECT_FALSE(CanTakeOrders(NoUnit));
}

bool Has(const std::vector<int32_t>& ids, int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

TEST_F(MapClicksTest, EveryClickInTheViewTakesTheSnapshotAndGoesToItsMode) {
    // Left clicks change undoable state too: a stack cycled, a unit settled.
    EXPECT_TRUE(MapViewClickAtHex(3, 3, SideNorth, false));
    EXPECT_EQ(UndoSnapshotValid, 1);
    EXPECT_EQ(EditorClickedHex.x, 3);
    UndoSnapshotValid = 0;
    EXPECT_FALSE(MapViewClickAtHex(12, 1, SideNorth, true));  // beyond the map: the snapshot all the same
    EXPECT_EQ(UndoSnapshotValid, 1);
    EXPECT_EQ(EditorPreviousHex.x, 3);
    EXPECT_EQ(EditorClickedHex.x, 12);
    // The scenario editor paints; the force editor has no map click.
    AppMode = ModeScenarioEditor;
    SelectedTerrainTile = LayerForest;
    EXPECT_TRUE(MapViewClickAtHex(2, 2, SideNorth, false));
    EXPECT_NE(Hex(2, 2).TerrainLayers[LayerForest], 0);
    AppMode = ModeForceEditor;
    EXPECT_FALSE(MapViewClickAtHex(2, 2, SideNorth, false));
}

TEST_F(MapClicksTest, LeftClicksSelectAndCycleTheStack) {
    const uint32_t a = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0");
    const uint32_t c = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0");  // top: c, b, a
    EXPECT_TRUE(HandleMapClick(2, 2, false));
    EXPECT_EQ(CurrentUnit, c);
    // On the current unit the click sends it to the bottom and selects the next.
    EXPECT_TRUE(HandleMapClick(2, 2, false));
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(HexTopUnit(2, 2), b);
    EXPECT_EQ(UnitTable[b].NextInStack, a);
    EXPECT_EQ(UnitTable[a].NextInStack, c);
    EXPECT_EQ(UnitTable[c].NextInStack, NoUnit);
    EXPECT_GE(Headless().calls["UpdateHoverHelp"], 2);
    // An empty hex selects nothing in the game.
    EXPECT_TRUE(HandleMapClick(4, 4, false));
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(DeploymentMode, 0);
}

TEST_F(MapClicksTest, AnEnemyStackIsOnlyTurnedOverWhenSeen) {
    const uint32_t own = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    const uint32_t x = AddUnit("force=1 type=10 at=4,2 rifles=5 formation=0");
    const uint32_t y = AddUnit("force=1 type=10 at=4,2 rifles=5 formation=0");
    CurrentUnit = own;
    GameOptionFlags[OptionFogOfWar] = 1;  // unseen
    EXPECT_TRUE(SelectUnitAtHex(4, 2));
    EXPECT_EQ(HexTopUnit(4, 2), y);
    Hex(4, 2).SideBits |= 0x01;  // seen by force 0
    EXPECT_TRUE(SelectUnitAtHex(4, 2));
    EXPECT_EQ(HexTopUnit(4, 2), x);
    EXPECT_EQ(CurrentUnit, own);
    EXPECT_EQ(Headless().unitBoxes.size() + Headless().calls["RedrawUnitBox"], 1u);
    EXPECT_FALSE(SelectUnitAtHex(0, 4));  // nobody there
}

TEST_F(MapClicksTest, AnEmptyHexStepsTheDeploymentMode) {
    AppMode = ModeDeploymentEditor;
    DeploymentMode = 6;
    EXPECT_TRUE(HandleMapClick(3, 3, false));
    EXPECT_EQ(DeploymentMode, 0);
}

// The right click of the game: the first rule that applies wins.
class RightClickTest : public MapClicksTest {
protected:
    void SetUp() override {
        MapClicksTest::SetUp();
        LoadMapArt({"......", "......", "......", "......"});
        for (int32_t hx = 0; hx <= MapMaxX; ++hx)
            for (int32_t hy = 0; hy <= MapMaxY; ++hy) {
                Hex(hx, hy).SideBits |= 0x0F;
                if (hx >= 3) Hex(hx, hy).GroundBits |= 1;
            }
        Headless().menuAnswers = {7, 7};  // every move and attack menu: no choice
    }
    static std::vector<int32_t> OnlyMenu() {
        EXPECT_EQ(Headless().menusOffered.size(), 1u);
        return Headless().menusOffered.empty() ? std::vector<int32_t>{} : Headless().menusOffered[0];
    }
};

TEST_F(RightClickTest, AUnitOffTheMapHasOnlyItsOrdersMenu) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=20 full=20 status=13");
    CurrentUnit = u;
    HandleMapClick(2, 1, true);
    EXPECT_TRUE(Headless().popupMenus.empty());
    HandleMapClick(1, 1, true);
    EXPECT_EQ(Headless().popupMenus.size(), 1u);
    EXPECT_TRUE(Headless().menusOffered.empty());
}

TEST_F(RightClickTest, APendingAttackIsReopenedBeforeAnythingElse) {
    const uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0 left=20 full=20 status=10");
    AddUnit("force=1 type=10 at=3,2 rifles=200 ifv=40");
    UnitTable[u].GOINGTOX = 3;
    UnitTable[u].GOINGTOY = 2;
    CurrentUnit = u;
    HandleMapClick(0, 0, true);  // a hex it could otherwise move to
    const std::vector<int32_t> menu = OnlyMenu();
    EXPECT_TRUE(Has(menu, 1)) << "the planning menu with its cancel items";
    EXPECT_EQ(UnitTable[u].X, 2);
}

TEST_F(RightClickTest, AnAdjacentEnemyIsOverrun) {
    const uint32_t u = AddUnit("force=0 type=10 at=2,2 rifles=5 formation=0 left=30 full=30");
    AddUnit("force=1 type=10 at=3,2 rifles=200 ifv=40");
    CurrentUnit = u;
    HandleMapClick(3, 2, true);
    // Too strong to overrun: the overrun's menu, with the limited attacks an assault offers.
    const std::vector<int32_t> menu = OnlyMenu();
    EXPECT_TRUE(Has(menu, 13));
    EXPECT_EQ(UnitTable[u].X, 2);
}

TEST_F(RightClickTest, GunsFireAtRange) {
    const uint32_t guns = AddUnit("force=0 type=16 fortressguns=3 at=1,1 formation=0");
    AddUnit("force=1 type=10 rifles=5 at=3,1");
    CurrentUnit = guns;
    HandleMapClick(3, 1, true);
    const std::vector<int32_t> menu = OnlyMenu();
    EXPECT_TRUE(Has(menu, 10));
    EXPECT_FALSE(Has(menu, 13));  // no assault from here
    EXPECT_FALSE(Has(menu, 1));
}

TEST_F(RightClickTest, AReachableHexIsMovedToAndTheOwnHexOpensTheOrders) {
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=30 full=30");
    CurrentUnit = u;
    HandleMapClick(1, 1, true);
    EXPECT_EQ(Headless().popupMenus.size(), 1u);
    HandleMapClick(1, 3, true);
    EXPECT_EQ(UnitTable[u].X, 1);
    EXPECT_EQ(UnitTable[u].Y, 3);
    EXPECT_TRUE(Headless().menusOffered.empty()) << "a lone unit moves without a menu";
    EXPECT_EQ(Headless().calls["UpdateHoverHelp"], 2);
}

TEST_F(RightClickTest, ASeaMoveOntoAnEnemyCoastIsALanding) {
    // Ships off an enemy-held coast: the troops aboard try to land on the enemy's hex. The move
    // stops short of the enemy, the ship's hex is water and no assault can follow from it, so the
    // landing ends with the hexes around it and the map drawn again.
    LoadMapArt({"ww....", "ww....", "ww....", "ww...."});
    for (int32_t hx = 0; hx <= MapMaxX; ++hx)
        for (int32_t hy = 0; hy <= MapMaxY; ++hy) {
            Hex(hx, hy).SideBits |= 0x0F;
            if (hx >= 2) Hex(hx, hy).GroundBits |= 1;
        }
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 left=30 full=30 status=23");
    AddUnit("force=1 type=10 at=2,1 rifles=5");
    CurrentUnit = u;
    ASSERT_TRUE(CanUnitReachHex(u, 2, 1, 0));
    HandleMapClick(2, 1, true);
    EXPECT_EQ(Headless().calls["RedrawMapAndPresent"], 1);
    EXPECT_EQ(Headless().calls["RedrawHexAndNeighbours"], 1);
    EXPECT_EQ(UnitTable[u].X, 1);
    EXPECT_EQ(UnitTable[u].STATUS, StatusEmbarkedSea);
    EXPECT_EQ(HexOwner(2, 1), 1);
    // For the computer's force the same order is a plain move: nothing more drawn.
    Headless().calls.clear();
    ComputerPlayerSetting = 0;
    HandleMapClick(2, 1, true);
    EXPECT_EQ(Headless().calls["RedrawMapAndPresent"], 0);
    EXPECT_EQ(Headless().calls["RedrawHexAndNeighbours"], 0);
}

// Four units of force 0 in one ring, in formation order: a, b (no movement left), c, d.
class RingTest : public MapClicksTest {
protected:
    void SetUp() override {
        MapClicksTest::SetUp();
        a = AddUnit("force=0 type=10 at=0,0 rifles=5 formation=0 left=10 full=10");
        b = AddUnit("force=0 type=10 at=1,0 rifles=5 formation=0 left=0 full=10");
        c = AddUnit("force=0 type=10 at=2,0 rifles=5 formation=1 left=10 full=10");
        d = AddUnit("force=0 type=10 at=3,0 rifles=5 formation=1 left=10 full=10");
        BuildUnitCycleRing();
        CurrentUnit = a;
    }
    static bool Done(uint32_t u) { return UnitTable[u].NextInCycle & 0x80000000u; }
    uint32_t a = NoUnit, b = NoUnit, c = NoUnit, d = NoUnit;
};

TEST_F(RingTest, FiltersAndDirections) {
    EXPECT_EQ(NextUnitInRing(1, RingAny), b);
    EXPECT_EQ(NextUnitInRing(1, RingUnmoved), c);
    EXPECT_EQ(NextUnitInRing(0, RingAny), d);
    EXPECT_EQ(NextUnitInRing(-1, RingUnmoved), d);
    // Nothing passes: the start unit when it does, else the force's first in index order.
    EXPECT_EQ(NextUnitInRing(1, RingDisembarkable), a);
    const uint32_t shipped = AddUnit("force=0 type=10 at=4,4 rifles=5 status=21 formation=2");  // not in the ring
    EXPECT_EQ(NextUnitInRing(1, RingDisembarkable), shipped);
    CurrentUnit = b;
    EXPECT_EQ(NextUnitInRing(1, RingUnmoved), c);
    UnitTable[c].MovementLeft = UnitTable[d].MovementLeft = UnitTable[a].MovementLeft = 0;
    EXPECT_EQ(NextUnitInRing(1, RingUnmoved), b);  // b itself fails, and no unit passes
}

TEST_F(RingTest, TheUnmovedStepMarksTheUnitLeftDone) {
    SelectNextUnmovedUnit(1);
    EXPECT_EQ(CurrentUnit, c);
    EXPECT_TRUE(Done(a));
    SelectNextUnmovedUnit(1);
    EXPECT_EQ(CurrentUnit, d);
    EXPECT_TRUE(Done(c));
    // Every other unmoved unit is done: the current one stays, and is not marked.
    SelectNextUnmovedUnit(1);
    EXPECT_EQ(CurrentUnit, d);
    EXPECT_FALSE(Done(d));
    // Any unit: the mark of the unit left is cleared.
    CurrentUnit = c;
    SelectNextAnyUnit(1);
    EXPECT_EQ(CurrentUnit, d);
    EXPECT_FALSE(Done(c));
    EXPECT_TRUE(Done(a));
    SelectNextAnyUnit(1);
    EXPECT_EQ(CurrentUnit, a);
    // The disembark step finds nobody to disembark and stays.
    SelectNextFilteredUnit();
    EXPECT_EQ(CurrentUnit, a);
}

TEST_F(RingTest, AdjacentFormations) {
    SelectedFormation = 0;
    SelectAdjacentFormation(1, true);
    EXPECT_EQ(CurrentUnit, c);
    EXPECT_EQ(SelectedFormation, 1u);
    SelectAdjacentFormation(1, true);  // round again to formation 0
    EXPECT_EQ(CurrentUnit, a);
    // A force with one formation on the map: nothing happens.
    UndeployUnit(c, 0);
    UndeployUnit(d, 0);
    SelectAdjacentFormation(-1, true);
    EXPECT_EQ(CurrentUnit, a);
    // Off the map counts in the editors.
    SelectAdjacentFormation(-1, false);
    EXPECT_EQ(CurrentUnit, c);
}

}  // namespace
