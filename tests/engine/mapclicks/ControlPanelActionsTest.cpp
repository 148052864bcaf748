// The control panel's actions: the view options stepped, the unit display cycled, the map view
// size, the headquarters buttons, the unit buttons and the end of the turn.
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/mapclicks/ControlPanelActions.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Runs the control panel's actions against global state and checks the results in two places: the
// globals that an action changes and the headless services' record of calls and message boxes. A
// test sets the globals, calls the action and then compares both. Calls add up over a test, so an
// expected count covers what ran since the services were last installed. SetUp loads a plain map,
// six hexes wide and three high, on which the unit tests place their stacks.
class ControlPanelActionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
};

TEST_F(ControlPanelActionsTest, ViewOptionsStepThroughTheirValues) {
    struct Case {
        const char* what;
        void (*toggle)();
        int32_t* option;
        int32_t from, to;
        bool banner;
    };
    // Each row starts an option at one value and names the value that one toggle must give. The
    // steps differ: the grid goes between 0 and 1, possession goes from 2 back to 0, ports and
    // airfields go from 2 to 1, and weather goes from 0 straight to 2.
    const Case cases[] = {
        {"supply", ToggleSupplyView, &SupplyView, 2, 0, true},
        {"supply on", ToggleSupplyView, &SupplyView, 0, 1, true},
        {"possession", TogglePossessionView, &PossessionView, 1, 2, true},
        {"possession round", TogglePossessionView, &PossessionView, 2, 0, true},
        {"place names", TogglePlaceNameView, &PlaceNameView, 1, 2, true},
        {"grid", ToggleGridView, &GridView, 1, 0, true},
        {"grid on", ToggleGridView, &GridView, 0, 1, true},
        {"objectives", ToggleObjectiveView, &ObjectiveView, 2, 0, false},
        {"ports", TogglePortView, &PortView, 1, 2, false},
        {"ports back", TogglePortView, &PortView, 2, 1, false},
        {"airfields", ToggleAirfieldView, &AirfieldView, 2, 1, false},
        {"weather", ToggleWeatherView, &WeatherView, 0, 2, false},
        {"weather off", ToggleWeatherView, &WeatherView, 2, 0, false},
    };
    for (const Case& c : cases) {
        // Fresh services start the counts at zero. Without this the second row would find two
        // redraws where one is expected.
        InstallHeadlessServices();
        *c.option = c.from;
        c.toggle();
        EXPECT_EQ(*c.option, c.to) << c.what;
        EXPECT_EQ(Headless().calls["RedrawMapAndPresent"], 1) << c.what;
        EXPECT_EQ(Headless().calls["UpdateMenuStates"], 1) << c.what;
        EXPECT_EQ(Headless().calls["DrawWaitBanner"], c.banner ? 1 : 0) << c.what;
        EXPECT_EQ(Headless().calls["SetBusyCursor"], 2) << c.what;
    }
    // Only the last row's calls are still on record here, so a weather row has to stay at the end
    // of the table.
    EXPECT_EQ(Headless().calls["DrawMicroview"], 1);  // the weather shows in the microview too
}

TEST_F(ControlPanelActionsTest, UnitVisibilityCyclesBothWays) {
    struct State {
        int32_t visible, circles;
    };
    // Entry 0 is the starting state and entry 4 repeats it, so the cycle has four states. Going
    // back from entry 4, the first state met is entry 3, which is visible 1 and circles 2.
    const State forward[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}, {0, 0}};
    UnitVisibilityView = 0;
    CropCirclesMode = 0;
    for (int i = 1; i < 5; ++i) {
        CycleUnitVisibility(true);
        EXPECT_EQ(UnitVisibilityView, forward[i].visible) << i;
        EXPECT_EQ(CropCirclesMode, forward[i].circles) << i;
    }
    for (int i = 3; i >= 0; --i) {
        CycleUnitVisibility(false);
        EXPECT_EQ(UnitVisibilityView, forward[i].visible) << i;
        EXPECT_EQ(CropCirclesMode, forward[i].circles) << i;
    }
    EXPECT_EQ(Headless().calls["DrawMicroview"], 8);
}

TEST_F(ControlPanelActionsTest, IconModeAndBasesFollowTheView) {
    ZoomMode = 0;
    UnitIconMode = 0;
    CycleUnitIconMode();
    EXPECT_EQ(UnitIconMode, 1);
    CycleUnitIconMode();
    EXPECT_EQ(UnitIconMode, 2);
    CycleUnitIconMode();
    EXPECT_EQ(UnitIconMode, 1);
    // At this zoom mode the same action steps the figure bases, 2 to 1, and leaves the icon mode
    // at 1. Its redraw of the unit box is the fourth, after the three icon steps.
    ZoomMode = 3;
    FigureBasesMode = 2;
    CycleUnitIconMode();
    EXPECT_EQ(FigureBasesMode, 1);
    EXPECT_EQ(UnitIconMode, 1);
    EXPECT_EQ(Headless().calls["RedrawUnitBox"], 4);
}

TEST_F(ControlPanelActionsTest, MapViewSizeSteps) {
    const int32_t next[] = {1, 0, 3, 2, 1, 1, 1};  // from zoom modes 0..6; tiny goes to small
    for (int32_t mode = 0; mode <= 6; ++mode) EXPECT_EQ(NextMapViewSize(mode), next[mode]) << mode;
    ZoomMode = 4;
    CycleMapViewSize();
    EXPECT_EQ(ZoomMode, 1);
    EXPECT_EQ(Headless().calls["ZoomModeChanged"], 1);
    EXPECT_EQ(Headless().calls["UpdateMenuStates"], 1);
}

TEST_F(ControlPanelActionsTest, HeadquartersAndGunsComeToTheTop) {
    const uint32_t hq = AddUnit("force=0 type=0 at=2,1 rifles=5 formation=0");
    const uint32_t guns = AddUnit("force=0 type=16 at=2,1 mortars=5 formation=0");
    const uint32_t rifles = AddUnit("force=0 type=10 at=2,1 rifles=5 formation=0");
    const uint32_t enemyHq = AddUnit("force=1 type=0 at=4,1 rifles=5 formation=0");
    // This unit covers the enemy headquarters, so a reveal that ignored the force would change the
    // top of 4,1.
    AddUnit("force=1 type=10 at=4,1 rifles=5 formation=0");
    CurrentUnit = rifles;
    RevealHqUnits();
    EXPECT_EQ(HexTopUnit(2, 1), hq);
    EXPECT_EQ(CurrentUnit, hq) << "the hex's new top is selected";
    EXPECT_NE(HexTopUnit(4, 1), enemyHq) << "only the current force's";
    HideHqUnits();
    // The guns started below the rifles, which were added later, yet they end on top once the
    // headquarters is hidden.
    EXPECT_EQ(HexTopUnit(2, 1), guns);
    EXPECT_EQ(CurrentUnit, guns);
    EXPECT_EQ(Headless().calls["RedrawMapAndPresent"], 2);
}

TEST_F(ControlPanelActionsTest, UnitButtonsStepByTheRightRule) {
    const uint32_t a = AddUnit("force=0 type=10 at=0,0 rifles=5 formation=0 left=5 full=5");
    const uint32_t b = AddUnit("force=0 type=10 at=1,0 rifles=5 formation=0 left=0 full=5");
    const uint32_t c = AddUnit("force=0 type=10 at=2,0 rifles=5 formation=0 left=5 full=5");
    // The ring has to be built after the units are added, because stepping follows it and a unit
    // added later is not in it.
    BuildUnitCycleRing();
    CurrentUnit = a;
    StepToAdjacentUnit(1, false);  // the next unit that has not moved
    EXPECT_EQ(CurrentUnit, c);
    StepToAdjacentUnit(1, true);  // any unit
    EXPECT_EQ(CurrentUnit, a);
    NextUsesOobOrderSwitch = 1;
    StepToAdjacentUnit(1, false);  // the order of battle
    // b has no movement left and was passed over by the first step, but stepping in this order
    // does not skip it.
    EXPECT_EQ(CurrentUnit, b);
    NextUsesOobOrderSwitch = 0;
    AppMode = ModeDeploymentEditor;
    StepToAdjacentUnit(-1, false);
    EXPECT_EQ(CurrentUnit, a);
    EXPECT_EQ(Headless().calls["CenterAndRedraw"], 4);
}

TEST_F(ControlPanelActionsTest, TheFormationButtonOpensTheSelectedFormationsReport) {
    CurrentForce = 1;
    SelectedFormation = 17;
    ShowSelectedFormationReport();
    ASSERT_EQ(Headless().formationReports.size(), 1u);
    EXPECT_EQ(Headless().formationReports[0].first, 1);
    EXPECT_EQ(Headless().formationReports[0].second, 17u);
}

TEST_F(ControlPanelActionsTest, TheEndOfTheTurnIsAskedInTheGameOnly) {
    AppMode = ModeDeploymentEditor;
    EXPECT_TRUE(ConfirmEndTurn());
    EXPECT_TRUE(Headless().messageBoxes.empty());
    AppMode = ModeGame;
    Headless().messageBoxAnswers = {2};
    EXPECT_FALSE(ConfirmEndTurn());
    EXPECT_EQ(Headless().messageBoxes[0].title, "END YOUR TURN");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Do you wish|to end your|turn?");
    // An attack order with a target hex changes the question from ending the turn to resolving
    // attacks.
    const uint32_t u = AddUnit("force=0 type=10 at=0,0 rifles=5 formation=0 status=10");
    UnitTable[u].GOINGTOX = 1;
    UnitTable[u].GOINGTOY = 0;
    Headless().messageBoxAnswers = {1};
    EXPECT_TRUE(ConfirmEndTurn());
    EXPECT_EQ(Headless().messageBoxes[1].title, "ATTACK RESOLUTION");
    EXPECT_EQ(Headless().messageBoxes[1].text, "Do you wish|to resolve|all attacks?");
    // "No" at the end-of-turn button: the turn goes on, nobody else moves.
    Headless().messageBoxAnswers = {2};
    EndTurnCommand();
    EXPECT_TRUE(Headless().computerPlayerCalls.empty());
    // The attack order still stands, so refusing also left the attack unresolved.
    EXPECT_EQ(UnitTable[u].STATUS, StatusAttack);
}

}  // namespace
