// The Set Calendar panel's clicks.
#include "engine/editing/SetCalendarClicks.h"

#include <cstdint>

#include "core/IntegerRange.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Editors.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Calendar.h"

namespace {

// A number entry from 1 to maximum on the shown value; the stored value is the answer less 1.
int32_t AskCalendarNumber(int64_t stored, const char* title, const char* prompt, int32_t maximum) {
    int32_t initial = Clamp32(stored + 1, 1, maximum);
    int64_t answer = NumberEntryBox(initial, title, prompt, 1, maximum);
    return Clamp32(answer, 1, maximum) - 1;
}

}  // namespace

bool ClickSetCalendarButton(int button) {
    if (button < 0 || button >= SetCalendarButtonCount) return false;
    PlayUiSound("click");
    switch (button) {
    case 0: CycleTurnLength(); break;
    case 1: AdvanceStartPart(); break;
    // Days and months have their calendar's maxima: a month past December would read past the
    // table of month lengths.
    case 2:
        Calendar.startDay = AskCalendarNumber(Calendar.startDay, Text(TextId::StartDay), Text(TextId::PleaseEnterANewStartDay), 31);
        break;
    case 3:
        Calendar.startMonth =
            AskCalendarNumber(Calendar.startMonth, Text(TextId::StartMonth), Text(TextId::PleaseEnterANewStartMonth), 12);
        break;
    case 4:
        Calendar.startYear = AskCalendarNumber(Calendar.startYear, Text(TextId::StartYear), Text(TextId::PleaseEnterANewStartYear), 9999);
        break;
    case 5:
        Calendar.lastTurn = AskCalendarNumber(Calendar.lastTurn, Text(TextId::LastTurnTitle), Text(TextId::PleaseEnterANewLastTurn), 9999);
        break;
    case SetCalendarExitButton: return true;
    }
    ShowSetCalendarButton(button);
    return false;
}
