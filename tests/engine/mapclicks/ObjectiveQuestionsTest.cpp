// The deployment editor's questions about an objective: the pop-up menu and the new value.
#include <gtest/gtest.h>

#include "engine/mapclicks/ObjectiveQuestions.h"

#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

// Scripts the answers of the headless front end, puts the objective questions to it, and checks
// both what they return and what they leave on the map. The value test sets a hex's VictoryPoints
// and the tracks' points by hand, since the prompt has to change them together. Point returns a
// reference into the formation's own track, so a test can write a point before the call and read
// the result through the same helper.
class ObjectiveQuestionsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        LoadMapArt({"......", "......", "......"});
    }
    static ObjectivePoint& Point(int force, uint32_t formation, int track, int i) {
        return Formation(force, formation)->tracks[track].points[i];
    }
};

TEST_F(ObjectiveQuestionsTest, ContextMenuOffersWhatTheTrackAllows) {
    Headless().objectiveMenuAnswers = {3, 9};
    EXPECT_EQ(ObjectiveContextMenu(2), 3);
    EXPECT_EQ(ObjectiveContextMenu(2), 0);  // not an item
    EXPECT_EQ(Headless().calls["TrackObjectiveContextMenu"], 2);
}

TEST_F(ObjectiveQuestionsTest, ValuePromptUpdatesEveryTrackAtTheHex) {
    Point(0, 3, 0, 4) = {2, 1, 7};
    Point(1, 8, 0, 0) = {2, 1, 7};
    Point(0, 9, 1, 0) = {2, 1, 7};  // a track not in use keeps its value
    Hex(2, 1).VictoryPoints = 7;
    Headless().numberAnswers = {42};
    EXPECT_TRUE(PromptObjectiveValue(2, 1));
    EXPECT_EQ(Hex(2, 1).VictoryPoints, 42);
    EXPECT_EQ(Point(0, 3, 0, 4).value, 42);
    EXPECT_EQ(Point(1, 8, 0, 0).value, 42);
    EXPECT_EQ(Point(0, 9, 1, 0).value, 7);
    ASSERT_EQ(Headless().entryPrompts.size(), 1u);
    EXPECT_EQ(Headless().entryPrompts[0], "Please enter a new objective value (0,99).");
    // An answer under the range is raised to its lower end: -5 is stored as 0, in the hex and in
    // the track point alike.
    Headless().numberAnswers = {-5};
    PromptObjectiveValue(2, 1);
    EXPECT_EQ(Hex(2, 1).VictoryPoints, 0);
    EXPECT_EQ(Point(0, 3, 0, 4).value, 0);
    EXPECT_FALSE(PromptObjectiveValue(4, 2));
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "No Objective");
    EXPECT_EQ(Headless().messageBoxes[0].text, "There is no|objective at that|location.");
}

}  // namespace
