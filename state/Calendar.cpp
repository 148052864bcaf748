// Calendar record, turn dates, date texts and the Set Calendar panel's texts.
#include "state/Calendar.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "core/IntegerRange.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

// What a new scenario starts with.
constexpr CalendarRecord NewScenarioCalendar = {4, 0, 6, 9, 1939, 0, 11};

// Starts equal to what ResetCalendar restores, so the date functions have a usable calendar before
// any scenario is loaded.
CalendarRecord Calendar = NewScenarioCalendar;

namespace {

// 365 days of four quarters. It must equal the sum of MonthQuarterDays, since DateOfTurn takes off
// whole years first and then walks the months through what is left.
constexpr int QuarterDaysPerYear = 1460;
// Days times four: 31 days give 124 and February's 28 give 112, in every year.
constexpr int32_t MonthQuarterDays[12] = {124, 112, 124, 120, 124, 120, 124, 124, 120, 124, 120, 124};

enum class DateOrder { MDY, DMY, dMY };

// The language's own text chooses the order, compared with case: "DMY" writes the day as an
// ordinal in long dates, "dMY" as a plain number. Any other text means month first.
DateOrder LanguageDateOrder() {
    const char* order = Text(TextId::DateOrder);
    if (std::strcmp(order, "DMY") == 0) return DateOrder::DMY;
    if (std::strcmp(order, "dMY") == 0) return DateOrder::dMY;
    return DateOrder::MDY;
}

// "AM"/"PM" of a quarter: half-day turns and the long forms read AM, AM, PM, PM; the short form
// of six-hour turns reads PM, AM, AM, PM.
const char* HalfDayText(int quarter, bool sixHourShort) {
    // The mask keeps the index within the table even for a start part outside 0..3, which
    // SetCalendarButtonText passes unchecked.
    static const bool pmLong[4] = {false, false, true, true};
    static const bool pmSixShort[4] = {true, false, false, true};
    bool pm = sixHourShort ? pmSixShort[quarter & 3] : pmLong[quarter & 3];
    return Text(pm ? TextId::Pm : TextId::Am);
}

// "Pre-dawn", "Morning", "Afternoon", "Night".
const char* PartOfDayText(int quarter) {
    static const int ids[4] = {TextId::PreDawn, TextId::Morning, TextId::Afternoon, TextId::Night};
    return Text(ids[quarter & 3]);
}


}  // namespace

// Code 3 is three and a half days, so half-week turns alternate between two parts of the day: from
// part 0, turn 1 begins 14 quarters on, at quarter 2 of the fourth day.
int QuarterDaysPerTurn(int32_t code) {
    static const int quarters[5] = {1, 2, 4, 14, 28};
    return code >= 0 && code <= 4 ? quarters[code] : 1;
}

// For the new-scenario calendar this is 0 + 4 x 6 + 1092 for January to September, which makes
// 1116. The sum is 64-bit, so extreme stored values cannot overflow it.
int64_t StartQuarterDay(const CalendarRecord& calendar) {
    int64_t t = int64_t{calendar.startPart} + 4 * int64_t{calendar.startDay};
    int32_t month = Clamp32(calendar.startMonth, 0, 11);
    for (int m = 0; m < month; ++m) t += MonthQuarterDays[m];
    return t;
}

// The start part and the turn length are not compared, so changing only those leaves this true.
bool IsDefaultStartDate() {
    // The start date a new scenario gets; the title screen's theme plays while it stands.
    return Calendar.startYear == NewScenarioCalendar.startYear && Calendar.startMonth == NewScenarioCalendar.startMonth &&
           Calendar.startDay == NewScenarioCalendar.startDay;
}

// Counts quarter-days from the beginning of the start year and splits them into year, month, day
// and quarter. Turn 11 of the new-scenario calendar is 1116 + 28 x 11 = 1424; less the 1336 before
// December that leaves 88, so day 22 (0-based), quarter 0: December 23rd, 1940.
TurnDate DateOfTurn(const CalendarRecord& calendar, int32_t turn) {
    int64_t t = StartQuarterDay(calendar) + int64_t{QuarterDaysPerTurn(calendar.turnLengthCode)} * turn;
    // Whole years down (also for a date before the start year), then months within the year.
    int64_t years = t / QuarterDaysPerYear;
    int64_t r = t - QuarterDaysPerYear * years;
    // Division rounds towards zero, so a negative count leaves a negative remainder. Borrowing a
    // year mends it: -1 becomes 1459 of the year before, the last quarter of December 31st.
    if (r < 0) {
        r += QuarterDaysPerYear;
        --years;
    }
    // With r now in 0..1459 the walk ends with less than a month's quarters left; the bound of 11
    // keeps the index inside the table.
    int32_t month = 0;
    while (month < 11 && r >= MonthQuarterDays[month]) r -= MonthQuarterDays[month++];
    TurnDate d;
    // The stored year is one less than the shown one, hence the 1.
    d.shownYear = int64_t{calendar.startYear} + years + 1;
    d.month = month;
    d.day = static_cast<int32_t>(r / 4);
    d.quarter = static_cast<int32_t>(r % 4);
    return d;
}

// Only the quarter of the day matters, so the date is not worked out: whole days add multiples of
// four. Turns of a day or longer hold both day and night and are never night turns.
bool IsNightTurn(const CalendarRecord& calendar, int32_t turn) {
    // Unsigned quarter arithmetic: a turn number from a file cannot overflow the sum.
    uint32_t start = static_cast<uint32_t>(calendar.startPart);
    // Wrapping at 2^32, itself a multiple of four, leaves the remainder right for negative numbers
    // too: turn -1 from part 0 gives quarter 3.
    uint32_t t = static_cast<uint32_t>(turn);
    switch (calendar.turnLengthCode) {
    case 0: {
        uint32_t q = (start + t) % 4;
        return q == 0 || q == 3;
    }
    case 1: {
        // A half-day turn covers two quarters and counts as night when it begins in the afternoon
        // or later: from part 0, turn 0 is day and turn 1 is night.
        uint32_t q = (start + 2 * t) % 4;
        return q == 2 || q == 3;
    }
    default: return false;
    }
}

FixedText<160> FormatTurnDate(const CalendarRecord& calendar, int32_t turn, bool longForm) {
    FixedText<160> out;
    auto& buffer = out.text;
    const TurnDate d = DateOfTurn(calendar, turn);
    const int day = d.day + 1, month = d.month + 1;
    const int64_t Y = d.shownYear;
    // The month names must follow one another in the text ids, January first; DateOfTurn keeps the
    // month within 0..11.
    const char* monthName = Text(TextId::January + d.month);
    const char* sep = Text(TextId::DateSeparator);
    char ordinal[32];
    OrdinalSuffix(ordinal, day);
    const DateOrder order = LanguageDateOrder();
    const int code = calendar.turnLengthCode;
    // Turns of a day or more leave out the part of the day, even for half-week turns that begin at
    // midday.
    const bool dayTurns = code >= 2 && code <= 4;

    if (dayTurns) {
        if (longForm) {
            switch (order) {
            case DateOrder::DMY: FormatClipped(buffer, sizeof buffer, "%s %s %" PRId64, ordinal, monthName, Y); break;
            case DateOrder::dMY: FormatClipped(buffer, sizeof buffer, "%d %s %" PRId64, day, monthName, Y); break;
            case DateOrder::MDY: FormatClipped(buffer, sizeof buffer, "%s %s, %" PRId64, monthName, ordinal, Y); break;
            }
        } else {
            // The short date of these turns shows the year's last two digits, 1940 as 40; the
            // shorter turns below write it in full.
            const int64_t yy = Y % 100;
            if (order == DateOrder::MDY)
                FormatClipped(buffer, sizeof buffer, "%d%s%d%s%" PRId64, month, sep, day, sep, yy);
            else
                FormatClipped(buffer, sizeof buffer, "%d%s%d%s%" PRId64, day, sep, month, sep, yy);
        }
        return out;
    }
    // Six-hour and half-day turns name the part of the day; any unknown code counts as six hours.
    const bool halfDay = code == 1;
    if (longForm) {
        const char* part = halfDay ? HalfDayText(d.quarter, false) : PartOfDayText(d.quarter);
        switch (order) {
        case DateOrder::DMY:
            FormatClipped(buffer, sizeof buffer, "%s. %s %s %" PRId64, part, ordinal, monthName, Y);
            break;
        case DateOrder::dMY: FormatClipped(buffer, sizeof buffer, "%s. %d %s %" PRId64, part, day, monthName, Y); break;
        case DateOrder::MDY:
            FormatClipped(buffer, sizeof buffer, "%s, %s %s, %" PRId64, part, monthName, ordinal, Y);
            break;
        }
    } else {
        // The flag picks the AM/PM table: quarter 0 reads PM for six-hour turns and AM for
        // half-day turns.
        const char* part = HalfDayText(d.quarter, !halfDay);
        if (order == DateOrder::MDY)
            FormatClipped(buffer, sizeof buffer, "%s %d%s%d%s%" PRId64, part, month, sep, day, sep, Y);
        else
            FormatClipped(buffer, sizeof buffer, "%s %d%s%d%s%" PRId64, part, day, sep, month, sep, Y);
    }
    return out;
}

void ResetCalendar() { Calendar = NewScenarioCalendar; }

void CycleTurnLength() {
    // A code outside 0..4 also goes to 0, so one step brings a bad value back into range. The
    // start part is left as it was.
    Calendar.turnLengthCode = Calendar.turnLengthCode >= 4 || Calendar.turnLengthCode < 0 ? 0 : Calendar.turnLengthCode + 1;
}

void AdvanceStartPart() {
    if (Calendar.turnLengthCode == 0 || Calendar.turnLengthCode == 1) {
        // Half-day turns go 0, 2, 0; a part of 1 left over from six-hour turns goes to 3 and then
        // 0. The 64-bit sum cannot overflow on an extreme stored part.
        int64_t part = int64_t{Calendar.startPart} + (Calendar.turnLengthCode == 0 ? 1 : 2);
        // From part 3 a half-day step lands on 5: every part past the day's last starts it again.
        Calendar.startPart = part >= 4 || part < 0 ? 0 : static_cast<int32_t>(part);
    } else {
        Calendar.startPart = 0;
    }
}

FixedText<128> SetCalendarButtonText(int button) {
    char buffer[128];
    // A button number with no case leaves this empty text as the answer.
    buffer[0] = 0;
    switch (button) {
    case 0:
        // The five turn length names must stand together in the text ids, in code order; the clamp
        // keeps a bad code on one of them.
        FormatClipped(buffer, sizeof buffer, "%s",
                      Text(TextId::SixHourTurns + Clamp32(Calendar.turnLengthCode, 0, 4)));
        break;
    case 1:
        FormatClipped(buffer, sizeof buffer, "%s%s", Text(TextId::StartHourLabel),
                      Calendar.turnLengthCode == 1 ? HalfDayText(Calendar.startPart, false) : Text(TextId::Am));
        break;
    case 2:
        // Stored values count from 0 and are shown from 1. Widening before the 1 is added keeps
        // the largest 32-bit value from overflowing.
        FormatClipped(buffer, sizeof buffer, "%s%" PRId64, Text(TextId::StartDayLabel), int64_t{Calendar.startDay} + 1);
        break;
    case 3:
        FormatClipped(buffer, sizeof buffer, "%s%" PRId64, Text(TextId::StartMonthLabel),
                      int64_t{Calendar.startMonth} + 1);
        break;
    case 4:
        FormatClipped(buffer, sizeof buffer, "%s%" PRId64, Text(TextId::StartYearLabel), int64_t{Calendar.startYear} + 1);
        break;
    case 5:
        FormatClipped(buffer, sizeof buffer, "%s%" PRId64, Text(TextId::LastTurn), int64_t{Calendar.lastTurn} + 1);
        break;
    case SetCalendarExitButton: FormatClipped(buffer, sizeof buffer, "%s", Text(TextId::Exit)); break;
    default: break;
    }
    return FixedText<128>::Of(buffer);
}

const char* SetCalendarHint(int button) {
    // The order must match the button numbers of SetCalendarButtonText. The texts are fetched
    // once, on the first call.
    static const char* const hints[SetCalendarButtonCount] = {
        Text(TextId::ClickHereToSetANewScenarioTurn), Text(TextId::ClickHereToSetANewScenarioStartHour),
        Text(TextId::ClickHereToSetANewScenarioStartDay),   Text(TextId::ClickHereToSetANewScenarioStartMonth),
        Text(TextId::ClickHereToSetANewScenarioStartYear),  Text(TextId::ClickHereToSetTheLastTurnOf),
        Text(TextId::ClickHereToExitSetCalendar),
    };
    return button >= 0 && button < SetCalendarButtonCount ? hints[button] : "";
}

FixedText<256> SetCalendarStatusLine(int line) {
    char buffer[256];
    buffer[0] = 0;
    switch (line) {
    case 0:
        FormatClipped(buffer, sizeof buffer, "%s %s", Text(TextId::CurrentScenarioTurnLength),
                      Text(TextId::SixHourTurns + Clamp32(Calendar.turnLengthCode, 0, 4)));
        break;
    case 1: {
        char date[160];
        // Copied into its own buffer because the returned text is a temporary that ends with this
        // statement. A new scenario's last turn, stored as 11, reads 12 with December 23rd, 1940
        // beside it.
        FormatClipped(date, sizeof date, "%s", FormatTurnDate(Calendar, Calendar.lastTurn, true).c_str());
        FormatClipped(buffer, sizeof buffer, "%s %" PRId64 " (%s)", Text(TextId::CurrentScenarioLastTurn),
                      int64_t{Calendar.lastTurn} + 1, date);
        break;
    }
    case 2:
        // Turn 0 begins on the start date itself, so its long date serves as the start time.
        FormatClipped(buffer, sizeof buffer, "%s %s", Text(TextId::CurrentScenarioStartTime), FormatTurnDate(Calendar, 0, true).c_str());
        break;
    default: break;
    }
    return FixedText<256>::Of(buffer);
}
