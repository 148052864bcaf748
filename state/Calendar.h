// The scenario's calendar record and the turn arithmetic the unit rules need: quarter-days per
// turn and the night test.
#pragma once
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct CalendarRecord {
    int32_t turnLengthCode;  // 0 six hours, 1 half day, 2 day, 3 half week, 4 week
    int32_t startPart;       // quarter of the day 0..3 in which turn 0 begins
    int32_t startDay;        // 0-based
    int32_t startMonth;      // 0..11
    int32_t startYear;       // the shown year less 1
    int32_t currentTurn;     // 0-based
    int32_t lastTurn;        // 0-based
};
#pragma pack(pop)
static_assert(sizeof(CalendarRecord) == 28);
static_assert(offsetof(CalendarRecord, currentTurn) == 20);

extern CalendarRecord Calendar;

// 1, 2, 4, 14, 28 for codes 0..4; any other code counts as 1.
int QuarterDaysPerTurn(int32_t code);
bool IsNightTurn(const CalendarRecord& calendar, int32_t turn);
// The new-scenario calendar: week turns from the 7th of October of the year shown as 1940.
void ResetCalendar();
