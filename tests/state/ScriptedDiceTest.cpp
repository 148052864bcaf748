// The scripted-dice seam of RandomInRange and the kit's wrapper around it.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "core/Random.h"
#include "tests/kit/GameKit.h"

namespace {

class ScriptedDiceTest : public GameTest {};

TEST_F(ScriptedDiceTest, QueuedValuesAnswerInOrderAndLeaveTheGeneratorAlone) {
    RandomState = 77;
    {
        ScriptedDice dice{5, 1, 99};
        EXPECT_EQ(RandomInRange(1, 6), 5);
        EXPECT_EQ(RandomInRange(0, 1), 1);
        EXPECT_EQ(RandomInRange(1, 100), 99);
        EXPECT_EQ(dice.Ranges(), "1..6 0..1 1..100");
    }
    EXPECT_EQ(RandomState, 77u);
    // Back to real dice once the script is spent.
    RandomInRange(1, 100);
    EXPECT_NE(RandomState, 77u);
}

TEST_F(ScriptedDiceTest, AnEmptyRangeTakesNoScriptedValue) {
    ScriptedDice dice{3};
    EXPECT_EQ(RandomInRange(4, 4), 4);
    EXPECT_EQ(RandomInRange(9, 2), 2);
    EXPECT_EQ(ScriptedDrawsLeft(), 1);
    EXPECT_EQ(RandomInRange(1, 3), 3);
}

TEST_F(ScriptedDiceTest, HelpersThatDrawTakeScriptedValuesToo) {
    // 250 x 33% = 82.5: a roll of 60 is above the remainder 50, so no rounding up.
    ScriptedDice dice{60, 50};
    EXPECT_EQ(PercentOfRandomRound(250, 33), 82);
    EXPECT_EQ(PercentOfRandomRound(250, 33), 83);
}

void LeaveADrawUnused() {
    ScriptedDice dice{1, 2};
    RandomInRange(1, 6);
}

void AnswerOutOfRange() {
    ScriptedDice dice{7};
    RandomInRange(1, 6);
}

TEST_F(ScriptedDiceTest, TheKitReportsUnusedAndOutOfRangeValues) {
    // The wrapper's own checks, seen through gtest's failure reporting.
    EXPECT_NONFATAL_FAILURE(LeaveADrawUnused(), "left unused");
    EXPECT_NONFATAL_FAILURE(AnswerOutOfRange(), "answered 7 to 1..6");
}

}  // namespace
