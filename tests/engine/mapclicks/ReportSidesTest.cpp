// The editors' list reports switch to the other force: directly in the scenario and force
// editors, through the end of the move in the deployment editor.
#include "engine/mapclicks/ReportSides.h"

#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class ReportSidesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"....", "...."});
        AddUnit("force=0 type=10 at=0,0 rifles=5 formation=0");
        AddUnit("force=1 type=10 at=3,1 rifles=5 formation=0");
    }
};

TEST_F(ReportSidesTest, TheOtherForceWithItsFirstUnit) {
    AppMode = ModeScenarioEditor;
    CurrentForce = 0;
    CurrentUnit = 17;
    SelectedFormation = 9;
    SwitchReportSides();
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_EQ(CurrentUnit, 2000u);
    EXPECT_EQ(SelectedFormation, 0u);
    SwitchReportSides();
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_EQ(CurrentUnit, 0u);
}

TEST_F(ReportSidesTest, TheDeploymentEditorEndsTheSidesDeployment) {
    AppMode = ModeDeploymentEditor;
    CurrentForce = 0;
    SwitchReportSides();
    EXPECT_EQ(CurrentForce, 1);
    SwitchReportSides();
    EXPECT_EQ(CurrentForce, 0);
}

}  // namespace
