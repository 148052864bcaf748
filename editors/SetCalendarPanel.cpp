// The "Set Calendar" panel.
#include "editors/SetCalendarPanel.h"

#include "gfx/Toolkit.h"
#include "services/Editors.h"
#include "state/Calendar.h"

ScreenRect SetCalendarPanel;

ScreenRect SetCalendarButtonRect(int button) {
    return ScreenRect{SetCalendarPanel.x + (SetCalendarPanel.width - 136) / 2, SetCalendarPanel.y + 60 + 30 * button, 136,
                      17};
}

void DrawSetCalendarButton(int button, bool present) {
    const ScreenRect r = SetCalendarButtonRect(button);
    gfx::DrawTextButton(r.x, r.y, SetCalendarButtonText(button).c_str(), 0);
    if (present) gfx::PresentRect(r);
}

void DrawSetCalendarStatus(bool clearFirst) {
    if (clearFirst) gfx::ClearRectToBackground({SetCalendarPanel.x + 20, SetCalendarPanel.y + 290, SetCalendarPanel.width - 40, 48});
    for (int line = 0; line < 3; ++line)
        gfx::DrawTextAt(SetCalendarStatusLine(line).c_str(), SetCalendarPanel.x + 20, SetCalendarPanel.y + 290 + 16 * line,
                        FontSmall, 0);
}

void RunSetCalendar() {
    SetCalendarPanel = gfx::LabelWithHelp("Set Calendar", 632, 434, true, true);
    for (int b = 0; b < SetCalendarButtonCount; ++b) DrawSetCalendarButton(b, false);
    DrawSetCalendarStatus(false);
    gfx::PresentRect(SetCalendarPanel);
    RunSetCalendarLoop();
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
}
