// Turn dates worked out by hand from the quarter-day tables, the date texts in every order and
// turn length, and the texts and steps of the Set Calendar panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "core/TextTable.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "tests/kit/GameKit.h"

namespace {

class CalendarTest : public GameTest {
protected:
    void TearDown() override {
        std::snprintf(TextTable[17], TextSlotBytes, "MDY");
        GameTest::TearDown();
    }
    static void SetDateOrder(const char* order) { std::snprintf(TextTable[17], TextSlotBytes, "%s", order); }
};

CalendarRecord Make(int code, int part, int day, int month, int year) { return {code, part, day, month, year, 0, 11}; }

// The quarter-day count of a date since the start of the start year: the way back from a date.
int64_t QuarterDaysOf(const CalendarRecord& c, const TurnDate& d) {
    static const int months[12] = {124, 112, 124, 120, 124, 120, 124, 124, 120, 124, 120, 124};
    int64_t q = (d.shownYear - c.startYear - 1) * 1460 + 4 * int64_t{d.day} + d.quarter;
    for (int m = 0; m < d.month; ++m) q += months[m];
    return q;
}

TEST_F(CalendarTest, DefaultCalendarStartsOnTheSeventhOfOctober1940) {
    EXPECT_EQ(StartQuarterDay(Calendar), 1116);  // 24 + the 1,092 quarter-days of January..September
    EXPECT_STREQ(FormatTurnDate(Calendar, 0, true).c_str(), "October 7th, 1940");
    EXPECT_STREQ(FormatTurnDate(Calendar, 0, false).c_str(), "10/7/40");
    EXPECT_STREQ(FormatTurnDate(Calendar, 1, true).c_str(), "October 14th, 1940");
    EXPECT_STREQ(FormatTurnDate(Calendar, 12, true).c_str(), "December 30th, 1940");
    EXPECT_STREQ(FormatTurnDate(Calendar, 13, true).c_str(), "January 6th, 1941");  // the year turns
    EXPECT_STREQ(FormatTurnDate(Calendar, 13, false).c_str(), "1/6/41");
    SetDateOrder("DMY");
    EXPECT_STREQ(FormatTurnDate(Calendar, 0, true).c_str(), "7th October 1940");
    EXPECT_STREQ(FormatTurnDate(Calendar, 0, false).c_str(), "7/10/40");
    SetDateOrder("dMY");
    EXPECT_STREQ(FormatTurnDate(Calendar, 0, true).c_str(), "7 October 1940");
    EXPECT_STREQ(FormatTurnDate(Calendar, 0, false).c_str(), "7/10/40");
}

TEST_F(CalendarTest, ShortTurnsNameThePartOfTheDay) {
    // Six-hour turns from the last quarter of the 31st of December.
    CalendarRecord c = Make(0, 3, 30, 11, 1939);
    EXPECT_STREQ(FormatTurnDate(c, 0, true).c_str(), "Night, December 31st, 1940");
    EXPECT_STREQ(FormatTurnDate(c, 1, true).c_str(), "Pre-dawn, January 1st, 1941");  // quarter 0 of the next day
    EXPECT_TRUE(IsNightTurn(c, 1));
    EXPECT_STREQ(FormatTurnDate(c, 2, true).c_str(), "Morning, January 1st, 1941");
    EXPECT_STREQ(FormatTurnDate(c, 3, true).c_str(), "Afternoon, January 1st, 1941");
    EXPECT_STREQ(FormatTurnDate(c, 0, false).c_str(), "PM 12/31/1940");  // the short form's PM, AM, AM, PM
    EXPECT_STREQ(FormatTurnDate(c, 1, false).c_str(), "PM 1/1/1941");
    EXPECT_STREQ(FormatTurnDate(c, 2, false).c_str(), "AM 1/1/1941");
    SetDateOrder("DMY");
    EXPECT_STREQ(FormatTurnDate(c, 2, true).c_str(), "Morning. 1st January 1941");
    EXPECT_STREQ(FormatTurnDate(c, 2, false).c_str(), "AM 1/1/1941");
    SetDateOrder("dMY");
    EXPECT_STREQ(FormatTurnDate(c, 3, true).c_str(), "Afternoon. 1 January 1941");

    // Half-day turns from the afternoon: PM, then AM of the next day.
    c = Make(1, 2, 6, 9, 1939);
    SetDateOrder("MDY");
    EXPECT_STREQ(FormatTurnDate(c, 0, true).c_str(), "PM, October 7th, 1940");
    EXPECT_STREQ(FormatTurnDate(c, 1, true).c_str(), "AM, October 8th, 1940");
    EXPECT_STREQ(FormatTurnDate(c, 0, false).c_str(), "PM 10/7/1940");
    SetDateOrder("DMY");
    EXPECT_STREQ(FormatTurnDate(c, 0, true).c_str(), "PM. 7th October 1940");
    EXPECT_STREQ(FormatTurnDate(c, 1, false).c_str(), "AM 8/10/1940");
}

TEST_F(CalendarTest, MonthAndYearWrapsForEveryTurnLength) {
    struct Case {
        CalendarRecord calendar;
        int32_t turn;
        const char* date;
    };
    const Case cases[] = {
        {Make(4, 0, 27, 11, 1939), 1, "January 4th, 1941"},    // a week from the 28th of December
        {Make(3, 0, 27, 11, 1939), 1, "December 31st, 1940"},  // half a week: 3.5 days
        {Make(3, 2, 27, 11, 1939), 1, "January 1st, 1941"},    // from its afternoon: the next night
        {Make(2, 0, 30, 0, 1939), 1, "February 1st, 1940"},    // a day from the 31st of January
        {Make(2, 0, 27, 1, 1939), 1, "March 1st, 1940"},       // no leap years
        {Make(2, 0, 0, 0, 1939), 365, "January 1st, 1941"},    // 365 days make a year
        {Make(1, 2, 30, 11, 1999), 1, "AM, January 1st, 2001"},
        {Make(0, 0, 0, 0, 1939), 1460 * 3, "Pre-dawn, January 1st, 1943"},
        {Make(4, 0, 0, 0, 1939), 52, "December 31st, 1940"},  // 52 weeks are 364 days
        {Make(4, 0, 0, 0, 1939), 53, "January 7th, 1941"},
    };
    for (const Case& c : cases) EXPECT_STREQ(FormatTurnDate(c.calendar, c.turn, true).c_str(), c.date) << c.date;
}

TEST_F(CalendarTest, TurnToDateAndBackOverEveryTurnLength) {
    for (int code = 0; code <= 4; ++code)
        for (int part = 0; part < 4; ++part) {
            CalendarRecord c = Make(code, part, 17, 7, 1812);
            int64_t previous = -1;
            for (int32_t turn = 0; turn < 3000; ++turn) {
                TurnDate d = DateOfTurn(c, turn);
                ASSERT_TRUE(d.month >= 0 && d.month < 12 && d.day >= 0 && d.day < 31 && d.quarter >= 0 && d.quarter < 4);
                int64_t q = QuarterDaysOf(c, d);
                ASSERT_EQ(q, StartQuarterDay(c) + int64_t{QuarterDaysPerTurn(code)} * turn) << code << " " << turn;
                ASSERT_GT(q, previous);
                previous = q;
            }
        }
}

TEST_F(CalendarTest, OutOfRangeRecordsStillGiveDates) {
    // A record from a file: a month past December, a negative turn, an unknown turn length.
    CalendarRecord c = Make(9, 0, 0, 14, 1939);
    EXPECT_STREQ(FormatTurnDate(c, 0, true).c_str(), "Pre-dawn, December 1st, 1940");  // month held to December
    c = Make(2, 0, 0, 0, 1939);
    EXPECT_STREQ(FormatTurnDate(c, -1, true).c_str(), "December 31st, 1939");
    c.startYear = INT32_MAX;
    EXPECT_STREQ(FormatTurnDate(c, 0, true).c_str(), "January 1st, 2147483648");
}

TEST_F(CalendarTest, CycleTurnLengthAndAdvanceStartPart) {
    Calendar.turnLengthCode = 3;
    CycleTurnLength();
    EXPECT_EQ(Calendar.turnLengthCode, 4);
    CycleTurnLength();
    EXPECT_EQ(Calendar.turnLengthCode, 0);
    struct Case {
        int code, part, next;
    };
    // Half-day turns from part 3 would land on 5: any part past the day's last starts at 0.
    const Case cases[] = {{0, 0, 1}, {0, 3, 0}, {1, 0, 2}, {1, 1, 3}, {1, 2, 0}, {1, 3, 0}, {2, 3, 0}, {4, 1, 0}};
    for (const Case& c : cases) {
        Calendar.turnLengthCode = c.code;
        Calendar.startPart = c.part;
        AdvanceStartPart();
        EXPECT_EQ(Calendar.startPart, c.next) << c.code << " " << c.part;
    }
}

TEST_F(CalendarTest, SetCalendarButtonsAndStatusLines) {
    EXPECT_STREQ(SetCalendarButtonText(0).c_str(), "Full week turns");
    EXPECT_STREQ(SetCalendarButtonText(1).c_str(), "Start hour: AM");
    EXPECT_STREQ(SetCalendarButtonText(2).c_str(), "Start day: 7");
    EXPECT_STREQ(SetCalendarButtonText(3).c_str(), "Start month: 10");
    EXPECT_STREQ(SetCalendarButtonText(4).c_str(), "Start year: 1940");
    EXPECT_STREQ(SetCalendarButtonText(5).c_str(), "Last turn: 12");
    EXPECT_STREQ(SetCalendarStatusLine(0).c_str(), "Current scenario turn length: Full week turns");
    EXPECT_STREQ(SetCalendarStatusLine(1).c_str(), "Current scenario last turn: 12 (December 23rd, 1940)");
    EXPECT_STREQ(SetCalendarStatusLine(2).c_str(), "Current scenario start time: October 7th, 1940");
    EXPECT_STREQ(SetCalendarHint(6), "Click here to exit set calendar.");
    Calendar.turnLengthCode = 1;
    Calendar.startPart = 2;
    EXPECT_STREQ(SetCalendarButtonText(1).c_str(), "Start hour: PM");
}

}  // namespace
