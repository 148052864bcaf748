// The Set Calendar panel's clicks: each heard, the numbers held to the calendar, the changed button
// shown again.
#include <gtest/gtest.h>

#include <vector>

#include "engine/editing/SetCalendarClicks.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "tests/kit/GameKit.h"

namespace {

class SetCalendarClicksTest : public GameTest {};

TEST_F(SetCalendarClicksTest, SetCalendarClicksHoldDaysAndMonthsToTheCalendar) {
    HeadlessState& h = Headless();
    h.numberAnswers = {13, 40, 1950, 30};
    EXPECT_FALSE(ClickSetCalendarButton(3));  // a 13th month: held to 12
    EXPECT_EQ(Calendar.startMonth, 11);
    EXPECT_FALSE(ClickSetCalendarButton(2));  // a 40th day: held to 31
    EXPECT_EQ(Calendar.startDay, 30);
    EXPECT_FALSE(ClickSetCalendarButton(4));
    EXPECT_EQ(Calendar.startYear, 1949);
    EXPECT_FALSE(ClickSetCalendarButton(5));
    EXPECT_EQ(Calendar.lastTurn, 29);
    ASSERT_EQ(h.entryPrompts.size(), 4u);
    EXPECT_EQ(h.entryPrompts[0], "Please enter a new start month.");
    EXPECT_EQ(h.entryPrompts[1], "Please enter a new start day.");
    EXPECT_EQ(h.entryPrompts[3], "Please enter a new last turn.");
    // A month from a file beyond the table is offered as December and stays within it.
    Calendar.startMonth = 40;
    h.numberAnswers = {0};
    ClickSetCalendarButton(3);
    EXPECT_EQ(Calendar.startMonth, 0);
    EXPECT_FALSE(ClickSetCalendarButton(0));
    EXPECT_EQ(Calendar.turnLengthCode, 0);
    EXPECT_TRUE(ClickSetCalendarButton(SetCalendarExitButton));
    EXPECT_EQ(h.calls["PlayUiSound"], 7);  // every click
    // The changed button each time, the exit button never.
    EXPECT_EQ(h.setCalendarButtonsShown, (std::vector<int32_t>{3, 2, 4, 5, 3, 0}));
}

}  // namespace
