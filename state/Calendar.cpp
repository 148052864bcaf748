// Calendar record, quarter-days per turn and the night test.
#include "state/Calendar.h"

CalendarRecord Calendar = {4, 0, 6, 9, 1939, 0, 11};

int QuarterDaysPerTurn(int32_t code) {
    static const int quarters[5] = {1, 2, 4, 14, 28};
    return code >= 0 && code <= 4 ? quarters[code] : 1;
}

bool IsNightTurn(const CalendarRecord& calendar, int32_t turn) {
    // Unsigned quarter arithmetic: a turn number from a file cannot overflow the sum.
    uint32_t start = static_cast<uint32_t>(calendar.startPart);
    uint32_t t = static_cast<uint32_t>(turn);
    switch (calendar.turnLengthCode) {
    case 0: {
        uint32_t q = (start + t) % 4;
        return q == 0 || q == 3;
    }
    case 1: {
        uint32_t q = (start + 2 * t) % 4;
        return q == 2 || q == 3;
    }
    default: return false;
    }
}

void ResetCalendar() { Calendar = {4, 0, 6, 9, 1939, 0, 11}; }
