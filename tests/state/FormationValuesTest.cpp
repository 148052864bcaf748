// The formation values the formation report shows: supply and proficiency, and "no formation".
#include <gtest/gtest.h>

#include "core/ProgramState.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"
#include "tests/kit/GameKit.h"

namespace {

// Checks how a formation's stored supply and proficiency turn into the values reported, depending
// on the state of its headquarters. SetUp stores 70 and 60 in formation 3 of force 0; the tests
// add line units and headquarters to it, then take equipment away through the unit table and ask
// again.
class FormationValuesTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({".....", ".....", "....."});
        Formation(0, 3)->supply = 70;
        Formation(0, 3)->proficiency = 60;
    }
};

TEST_F(FormationValuesTest, SupplyFollowsTheLastHeadquarters) {
    AddUnit("type=10 formation=3 at=1,1 rifles=5");
    EXPECT_EQ(FormationSupply(0, 3), 70) << "no headquarters: the formation's own supply";
    const uint32_t hq = AddUnit("type=0 formation=3 at=1,1 rifles=2 trucks=0/2");
    EXPECT_EQ(FormationSupply(0, 3), 70) << "a headquarters without supply items gives 0: the formation's";
    // The trucks were already 0 of 2, so nothing is on hand now, yet the assigned numbers keep the
    // unit defined. The lost headquarters halves the stored supply: 70 / 2 = 35.
    UnitTable[hq].EQUIPMENT[0].NUMBER = 0;  // the headquarters lost everything it had
    ASSERT_TRUE(IsUnitDefined(hq));
    EXPECT_EQ(FormationSupply(0, 3), 35);
    // This one still has rifles, so the halving ends although the first headquarters stays lost.
    AddUnit("type=1 formation=3 at=1,2 rifles=2");  // a later headquarters decides
    EXPECT_EQ(FormationSupply(0, 3), 70);
}

TEST_F(FormationValuesTest, SetSupplyWritesTheCurrentForcesFormation) {
    CurrentForce = 0;
    SetFormationSupply(3, 55);
    EXPECT_EQ(Formation(0, 3)->supply, 55);
    // 100 is the reset value, so force 1 was not written.
    EXPECT_EQ(Formation(1, 3)->supply, 100);
    CurrentForce = 1;
    SetFormationSupply(3, 44);
    EXPECT_EQ(Formation(1, 3)->supply, 44);
    EXPECT_EQ(Formation(0, 3)->supply, 55);
}

TEST_F(FormationValuesTest, NoFormationIsAnEmptyList) {
    SetFormationSupply(NoFormation, 10);  // nothing to write; must not touch the next force's table
    EXPECT_EQ(Formation(1, 0)->supply, 100);
    EXPECT_EQ(FormationSupply(0, NoFormation), 0);
    EXPECT_EQ(FormationProficiency(0, NoFormation), 0);
    EXPECT_EQ(FormationSupply(0, 9999), 0);
    EXPECT_STREQ(FormationActivationText(0, NoFormation).c_str(), "Ready for orders.");
}

TEST_F(FormationValuesTest, ProficiencyHalvesWithALostHeadquartersInTheGame) {
    AddUnit("type=10 formation=3 at=1,1 rifles=5");
    const uint32_t hq = AddUnit("type=0 formation=3 at=1,1 rifles=2");
    EXPECT_EQ(FormationProficiency(0, 3), 60);
    // Rifles were its only item, so the headquarters counts as lost: 60 / 2 = 30. The stored 60
    // does not change, which is why the editor shows it again below.
    UnitTable[hq].EQUIPMENT[0].NUMBER = 0;
    EXPECT_EQ(FormationProficiency(0, 3), 30);
    AppMode = ModeScenarioEditor;
    EXPECT_EQ(FormationProficiency(0, 3), 60);
}

}  // namespace
