// Undeploying a force and the completeness check of both forces.
#include "state/ForceDeployment.h"

#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Places units of both forces with the kit, runs the undeployment or the completeness check, then
// reads the unit records, hex stacks and formation tracks directly. The load command's answers are
// queued in Headless, which also counts the calls, so the order of the checks in a test matters.
class ForceDeploymentTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
    }
};

TEST_F(ForceDeploymentTest, AfterReadingAForceEverythingIsOffTheMap) {
    const uint32_t a = AddUnit("force=0 formation=0 at=1,1 rifles=3");
    const uint32_t b = AddUnit("force=1 formation=0 at=3,1 rifles=3");
    // Both forces get the same track point, so a reset that reached too far would show in force
    // 1's value.
    Formation(0, 0)->tracks[0].points[0] = {2, 2, 5};
    Formation(1, 0)->tracks[0].points[0] = {2, 2, 5};
    UndeployForce(0);
    EXPECT_EQ(UnitTable[a].X, 999);
    EXPECT_EQ(UnitTable[a].GOINGTOX, 999);
    EXPECT_EQ(UnitTable[a].STATUS, StatusNotDeployed);
    EXPECT_EQ(HexTopUnit(1, 1), NoUnit);
    EXPECT_EQ(HexTopUnit(3, 1), NoUnit) << "every hex is emptied, the other force's too";
    EXPECT_EQ(UnitTable[b].X, 3) << "the other force's records are left alone";
    EXPECT_EQ(Formation(0, 0)->tracks[0].points[0].x, 999);
    EXPECT_EQ(Formation(1, 0)->tracks[0].points[0].x, 2);
}

TEST_F(ForceDeploymentTest, ForcesCompleteness) {
    AddUnit("force=0 formation=0 at=1,1 rifles=3");
    EXPECT_FALSE(CheckForcesComplete(false)) << "force 1 lists nobody";
    // One answer serves one load: the first check with true uses it up, and the second finds none
    // and fails.
    Headless().loadAnswers.push_back(1);
    EXPECT_TRUE(CheckForcesComplete(true)) << "the load command loaded something";
    EXPECT_EQ(Headless().calls["LoadGameCommand"], 1);
    EXPECT_FALSE(CheckForcesComplete(true)) << "nothing loaded";
    AddUnit("force=1 formation=2 rifles=3");
    EXPECT_TRUE(CheckForcesComplete(false));
    AddUnit("force=1 rifles=3");  // a unit in no formation spoils it at once
    EXPECT_FALSE(CheckForcesComplete(true));
    // Still 2: a unit without a formation fails the check before the load command is called.
    EXPECT_EQ(Headless().calls["LoadGameCommand"], 2);
}

}  // namespace
