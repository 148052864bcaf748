// The deployment editor: the modes, placing the current unit and moving on to the next, taking
// units off, objectives, the hover hint and "Remove All Units".
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "engine/mapclicks/MapClicks.h"
#include "services/headless/Headless.h"
#include "state/Deployment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Drives the deployment editor by map clicks and by the functions behind them, then reads the
// outcome from the unit table, the hex stacks, the formations' tracks and the headless record.
// DeploymentMode decides what a right click does: 0 places the current unit, 1 takes off the top
// unit, 2 sets a supply point, 3 an objective, 5 a reentry point and 6 the hex's owner. The click
// acts on CurrentUnit, CurrentForce and SelectedFormation, so tests set the ones they need before
// it. SetUp enters the editor, shows units and loads a map whose one water hex, at 4,2, refuses
// infantry.
class DeploymentClicksTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeDeploymentEditor;
        UnitVisibilityView = 1;
        LoadMapArt({"......", "......", "....W.", "......"});
    }
};

TEST_F(DeploymentClicksTest, ModesStepBothWaysAndSayWhichIsCurrent) {
    DeploymentMode = 0;
    // The true argument steps backwards: 0 wraps to 6, and a false step then wraps 6 to 0.
    StepDeploymentMode(true);
    EXPECT_EQ(DeploymentMode, 6);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Current deployment mode: Toggle Ownership.");
    StepDeploymentMode(false);
    EXPECT_EQ(DeploymentMode, 0);
    for (int i = 0; i < 3; ++i) StepDeploymentMode(false);
    EXPECT_EQ(DeploymentMode, 3);
    EXPECT_EQ(Headless().deploymentPanels.back(), "Place Objective");
    EXPECT_EQ(Headless().calls["UpdateHoverHelp"], 5);
    // While the computer plays, the help line is left alone.
    Headless().computerPlayerRunning = true;
    // The lines pile up over the test, so the count is taken just before the step to compare with.
    const size_t lines = Headless().helpLines.size();
    StepDeploymentMode(false);
    EXPECT_EQ(Headless().helpLines.size(), lines);
}

TEST_F(DeploymentClicksTest, PlacingMovesOnToTheNextUndeployedUnit) {
    const uint32_t placed = AddUnit("force=0 type=10 at=0,0 rifles=5 formation=0");
    const uint32_t a = AddUnit("force=0 type=10 rifles=5 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 rifles=5 formation=2");
    // A leftover destination, so that the check below can see placing clear it to NoHex.
    UnitTable[a].GOINGTOX = 3;
    CurrentUnit = a;
    UnitVisibilityView = 0;
    DeploymentMode = 0;
    HandleMapClick(2, 1, true);
    EXPECT_EQ(HexTopUnit(2, 1), a);
    EXPECT_EQ(UnitTable[a].X, 2);
    EXPECT_EQ(UnitTable[a].STATUS, StatusMobile);
    EXPECT_EQ(UnitTable[a].GOINGTOX, NoHex);
    EXPECT_EQ(HexOwner(2, 1), 0);
    EXPECT_EQ(HighlightHex().x, 2);
    // Units shown invisible are switched visible for the placing, through the setter, which keeps
    // the value, redraws and moves the menu's check mark only when it sees a change.
    EXPECT_EQ(UnitVisibilityView, 0) << "the engine left nothing for the setter to change";
    EXPECT_EQ(Headless().unitVisibilities, std::vector<int32_t>{1});
    // b is the only unit still off the map, so it becomes current and the selected formation
    // follows it to 2.
    EXPECT_EQ(CurrentUnit, b);
    EXPECT_EQ(SelectedFormation, 2u);
    // When every unit is placed the placed one stays current.
    EXPECT_TRUE(PlaceCurrentUnitAt(3, 1));
    EXPECT_EQ(CurrentUnit, b);
    // A placed unit is not placed again: the right click on its hex opens its orders.
    HandleMapClick(3, 1, true);
    EXPECT_EQ(Headless().popupMenus.size(), 1u);
    EXPECT_NE(placed, a);
}

TEST_F(DeploymentClicksTest, ANinthUnitIsTheLastAHexTakes) {
    // AddUnit puts nine units straight on the hex, which fills it, so the tenth is the first that
    // has to ask for a place.
    for (int i = 0; i < 9; ++i) AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    const uint32_t tenth = AddUnit("force=0 type=10 rifles=5 formation=0");
    CurrentUnit = tenth;
    EXPECT_FALSE(PlaceCurrentUnitAt(1, 1));
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Deployment");
    EXPECT_EQ(Headless().messageBoxes[0].text, "The unit can|not deploy in|this location.");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Continue");
    // A refusal leaves the unit off the map and still current; the selection does not move on as
    // it does after a placing.
    EXPECT_EQ(UnitTable[tenth].X, NoHex);
    EXPECT_EQ(CurrentUnit, tenth);
    // Deep water takes no infantry either.
    EXPECT_FALSE(DeployUnitAtHex(tenth, 4, 2));
}

TEST_F(DeploymentClicksTest, RemovingTheTopUnitSelectsIt) {
    const uint32_t under = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    // The top unit belongs to the other force from the one beneath, so the checks can see
    // CurrentForce follow the unit taken off.
    const uint32_t top = AddUnit("force=1 type=10 at=1,1 rifles=5 formation=0");
    DeploymentMode = 1;
    HandleMapClick(1, 1, true);
    EXPECT_EQ(UnitTable[top].X, NoHex);
    EXPECT_EQ(UnitTable[top].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(CurrentUnit, top);
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_EQ(HexTopUnit(1, 1), under);
}

TEST_F(DeploymentClicksTest, TheFirstObjectiveSendsTheFormationsUnits) {
    const uint32_t waiting = AddUnit("force=0 type=10 rifles=5 formation=1");
    // Same formation but already on the map, so the objective must leave its destination alone.
    const uint32_t placed = AddUnit("force=0 type=10 at=0,0 rifles=5 formation=1");
    CurrentForce = 0;
    SelectedFormation = 1;
    DeploymentMode = 3;
    // The new point takes its value from the hex, so 12 is set here and expected in the point.
    Hex(3, 2).VictoryPoints = 12;
    HandleMapClick(3, 2, true);
    const ObjectivePoint& p = Formation(0, 1)->tracks[0].points[0];
    EXPECT_EQ(p.x, 3);
    EXPECT_EQ(p.y, 2);
    EXPECT_EQ(p.value, 12);
    EXPECT_EQ(UnitTable[waiting].STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(UnitTable[waiting].GOINGTOX, 3);
    EXPECT_EQ(UnitTable[placed].GOINGTOX, NoHex);
    // The second point sends nobody.
    UnitTable[waiting].STATUS = StatusNotDeployed;
    HandleMapClick(5, 3, true);
    EXPECT_EQ(Formation(0, 1)->tracks[0].points[1].x, 5);
    EXPECT_EQ(UnitTable[waiting].STATUS, StatusNotDeployed);
    // On a point the objective menu: removing the last point at the hex clears its value.
    Headless().objectiveMenuAnswers = {1};
    HandleMapClick(3, 2, true);
    // The slot is emptied in place; the point at 5,3 does not move down into it.
    EXPECT_EQ(Formation(0, 1)->tracks[0].points[0].x, NoHex);
    EXPECT_EQ(Hex(3, 2).VictoryPoints, 0);
    EXPECT_EQ(Headless().calls["TrackObjectiveContextMenu"], 1);
}

TEST_F(DeploymentClicksTest, AnotherFormationsPointKeepsTheHexValue) {
    Formation(0, 1)->tracks[0].points[0] = {3, 2, 12};
    Formation(1, 5)->tracks[0].points[0] = {3, 2, 12};
    Hex(3, 2).VictoryPoints = 12;
    CurrentForce = 0;
    SelectedFormation = 1;
    DeploymentMode = 3;
    Headless().objectiveMenuAnswers = {1};
    HandleMapClick(3, 2, true);
    EXPECT_EQ(Formation(0, 1)->tracks[0].points[0].x, NoHex);
    // Where the removed point was the last at its hex the value falls to 0; here force 1's point
    // remains, so 12 stays.
    EXPECT_EQ(Hex(3, 2).VictoryPoints, 12);
}

TEST_F(DeploymentClicksTest, ThePanelShowsTheModeAndAReentryPointRedrawsTheMap) {
    DeploymentMode = 6;
    DrawDeploymentPanel();
    ASSERT_EQ(Headless().deploymentPanels.size(), 1u);
    EXPECT_EQ(Headless().deploymentPanels[0], "Toggle Ownership");
    DeploymentMode = 5;
    CurrentForce = 1;
    // The first click sets the current force's point and the same click again clears it, with x
    // going from 4 to 999. The hex is the water one, so a reentry point is not held to the rule
    // for placing infantry.
    DeploymentRightClick(4, 2);
    EXPECT_EQ(ReentryPoints[1].x, 4);
    EXPECT_EQ(ReentryPoints[1].y, 2);
    DeploymentRightClick(4, 2);
    EXPECT_EQ(ReentryPoints[1].x, 999);
    EXPECT_EQ(Headless().calls["RedrawMapView"], 2);
    CurrentForce = 2;  // neither force: nothing moves, nothing is redrawn
    DeploymentRightClick(4, 2);
    EXPECT_EQ(Headless().calls["RedrawMapView"], 2);
}

TEST_F(DeploymentClicksTest, TheOtherModesToggleWhatTheyName) {
    // The three clicks act for this force: the supply list, the reentry point and the hex owner
    // are all checked for force 1.
    CurrentForce = 1;
    DeploymentMode = 2;
    HandleMapClick(2, 2, true);
    EXPECT_TRUE(ForceSupplyListHolds(1, 2, 2));
    DeploymentMode = 5;
    HandleMapClick(2, 3, true);
    EXPECT_EQ(ReentryPoints[1].x, 2);
    DeploymentMode = 6;
    HandleMapClick(2, 3, true);
    EXPECT_EQ(HexOwner(2, 3), 1);
}

TEST_F(DeploymentClicksTest, HintsSayWhatTheClicksWouldDo) {
    const uint32_t on = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 name=Lancers");
    const uint32_t off = AddUnit("force=0 type=10 rifles=5 formation=0 name=Reserve");
    struct Case {
        const char* what;
        int32_t mode;
        uint32_t current;
        int32_t x, y;
        const char* text;
        HintCursor cursor;
    };
    // The left click's text depends on the hex: a unit there can be selected, an empty hex changes
    // the mode. The right click's text depends on the mode and is left out when the mode has
    // nothing to offer, as on the water hex or for a value without a point; the cursor is then
    // Null. Objectives are numbered from 1 in the text though their slots start at 0.
    const Case cases[] = {
        {"deploy on an empty hex", 0, off, 2, 1, "Left click to change deployment mode. Right click to deploy: Reserve.",
         HintCursor::Crosshair},
        {"deploy where it may not", 0, off, 4, 2, "Left click to change deployment mode.", HintCursor::Null},
        {"the placed unit's options", 0, on, 1, 1, "Left click to select: Lancers. Right click for options.",
         HintCursor::Finger},
        {"undeploy", 1, off, 1, 1, "Left click to select: Lancers. Right click to undeploy: Lancers.",
         HintCursor::Finger},
        {"supply", 2, off, 3, 3, "Left click to change deployment mode. Right click to place supply point.",
         HintCursor::Crosshair},
        {"objective", 3, off, 3, 3, "Left click to change deployment mode. Right click to place objective 1.",
         HintCursor::Crosshair},
        {"objective value without a point", 4, off, 3, 3, "Left click to change deployment mode.", HintCursor::Null},
        {"reentry", 5, off, 3, 3, "Left click to change deployment mode. Right click to place reentry point.",
         HintCursor::Crosshair},
        {"ownership", 6, off, 3, 3, "Left click to change deployment mode. Right click to change location ownership.",
         HintCursor::Finger},
    };
    for (const Case& c : cases) {
        DeploymentMode = c.mode;
        CurrentUnit = c.current;
        std::string text;
        // Starting from Unchanged shows that the hint sets the cursor itself, even where Null is
        // expected.
        HintCursor cursor = HintCursor::Unchanged;
        DeploymentHint(c.x, c.y, text, cursor);
        EXPECT_EQ(text, c.text) << c.what;
        EXPECT_EQ(cursor, c.cursor) << c.what;
    }
    // On the current unit with a unit under it, the left click would cycle to that one.
    const uint32_t second = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0 name=Hussars");
    // Hussars, added last, lies on top of Lancers, so Lancers is the next in the stack and the
    // name to show.
    CurrentUnit = second;
    DeploymentMode = 6;
    std::string text;
    HintCursor cursor = HintCursor::Unchanged;
    DeploymentHint(1, 1, text, cursor);
    EXPECT_EQ(text, "Left click to select: Lancers. Right click to change location ownership.");
}

TEST_F(DeploymentClicksTest, RemoveAllUnitsOfBothForces) {
    const uint32_t a = AddUnit("force=0 type=10 at=1,1 rifles=5 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 at=2,1 rifles=5 formation=0");
    const uint32_t c = AddUnit("force=1 type=10 at=3,1 rifles=5 formation=0");
    // A point deep in a later track, so clearing only the first slot or the first track would be
    // caught.
    Formation(0, 0)->tracks[2].points[4] = {1, 1, 3};
    Formation(1, 0)->tracks[0].points[0] = {3, 1, 3};
    // "Cancel" first: nothing.
    Headless().messageBoxAnswers = {4};
    // Answers count from 1 while labels count from 0: 4 is label 3, Cancel, and the later 3 is
    // label 2, Both forces.
    RemoveAllUnits();
    EXPECT_EQ(UnitTable[a].X, 1);
    const HeadlessMessageBox& box = Headless().messageBoxes[0];
    EXPECT_EQ(box.title, "Remove All Units");
    EXPECT_EQ(box.text, "Remove units of|which force?");
    EXPECT_EQ(box.labels[0], "Blue Force");
    EXPECT_EQ(box.labels[1], "Red Force");
    EXPECT_EQ(box.labels[2], "Both forces");
    EXPECT_EQ(box.labels[3], "Cancel");
    Headless().messageBoxAnswers = {3};
    RemoveAllUnits();
    for (uint32_t u : {a, b, c}) {
        EXPECT_EQ(UnitTable[u].X, NoHex) << u;
        EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn) << u;
    }
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit);
    EXPECT_EQ(Formation(0, 0)->tracks[2].points[4].x, NoHex);
    EXPECT_EQ(Formation(1, 0)->tracks[0].points[0].x, NoHex);
    EXPECT_EQ(CurrentUnit, c) << "the last taken off is selected";
}

TEST_F(DeploymentClicksTest, RemovingAForceInTheEditorReportsInvalidEntries) {
    AppMode = ModeDeploymentEditor;
    const uint32_t a = AddUnit("force=0 formation=0 at=1,1 rifles=3");
    // Two units share the hex, so the removal has to empty the whole stack and not just its top.
    const uint32_t under = AddUnit("force=0 formation=0 at=1,1 rifles=3");
    const uint32_t b = AddUnit("force=1 formation=0 at=3,1 rifles=3");
    const uint32_t ghost = AddUnit("force=0 name=Ghost at=4,2 rifles=3");
    UnitTable[ghost].EQUIPMENT[0].NUMBER = 0;  // named by its hex, but holds nothing
    RemoveForceFromMap(0);
    for (uint32_t u : {a, under}) {
        EXPECT_EQ(UnitTable[u].X, 999);
        EXPECT_EQ(UnitTable[u].STATUS, StatusArrivesOnTurn);
        EXPECT_EQ(UnitTable[u].GOINGTOX, 999);
    }
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit);
    EXPECT_EQ(HexTopUnit(3, 1), b);
    // The invalid unit is taken off the hex too, and the warning names it in its first label.
    EXPECT_EQ(HexTopUnit(4, 2), NoUnit);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "WARNING");
    EXPECT_EQ(Headless().messageBoxes[0].labels[0], "Ghost");
}

}  // namespace
