// The scenario's calendar: turns of fixed length from a start date. The record, the arithmetic
// from a turn number to a date and a part of the day, the night test, the date texts, and the
// texts and steps of the scenario editor's "Set Calendar" panel (its clicks are the editing
// room's, engine/editing/SetCalendarClicks; the editors draw it).
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/FixedText.h"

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
static_assert(offsetof(CalendarRecord, startPart) == 4);
static_assert(offsetof(CalendarRecord, startDay) == 8);
static_assert(offsetof(CalendarRecord, startMonth) == 12);
static_assert(offsetof(CalendarRecord, startYear) == 16);
static_assert(offsetof(CalendarRecord, currentTurn) == 20);
static_assert(offsetof(CalendarRecord, lastTurn) == 24);

extern CalendarRecord Calendar;

// True for a calendar that still starts on the date a new scenario gets (stored start day 6,
// month 9, year 1939).
bool IsDefaultStartDate();

// 1, 2, 4, 14, 28 for codes 0..4; any other code counts as 1.
int QuarterDaysPerTurn(int32_t code);
// Quarter-days of the year before the start: start part + 4 x start day + the months before the
// start month (no leap years; a month outside 0..11 counts as the nearest).
int64_t StartQuarterDay(const CalendarRecord& calendar);

// The date a turn begins on, 0-based as stored; shownYear is the year as shown.
struct TurnDate {
    int64_t shownYear;
    int32_t month;    // 0..11
    int32_t day;      // 0-based
    int32_t quarter;  // 0..3
};
TurnDate DateOfTurn(const CalendarRecord& calendar, int32_t turn);
bool IsNightTurn(const CalendarRecord& calendar, int32_t turn);
// The date text of a turn in the language's date order, long ("October 7th, 1940") or short
// ("10/7/40").
FixedText<160> FormatTurnDate(const CalendarRecord& calendar, int32_t turn, bool longForm);

// The new-scenario calendar: week turns from the 7th of October of the year shown as 1940, turns
// 1 to 12.
void ResetCalendar();
// Turn length code + 1, from 4 back to 0.
void CycleTurnLength();
// Six-hour turns step the start part by 1, half-day turns by 2, back to 0 once it reaches 4 or
// more; longer turns start at part 0.
void AdvanceStartPart();

// The "Set Calendar" panel: seven buttons (turn length, start hour, start day, start month,
// start year, last turn, exit) whose texts live here; the panel and the loop that waits for the
// clicks are the editor screen's.
constexpr int SetCalendarButtonCount = 7;
constexpr int SetCalendarExitButton = 6;
FixedText<128> SetCalendarButtonText(int button);
const char* SetCalendarHint(int button);
// The three status lines: turn length, last turn with its date, start time.
FixedText<256> SetCalendarStatusLine(int line);
