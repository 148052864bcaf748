// The "Set Calendar" panel.
#include "editors/SetCalendarPanel.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "editors/EditorLoop.h"
#include "gfx/Input.h"
#include "gfx/ModalLoop.h"
#include "gfx/Toolkit.h"
#include "services/Widgets.h"
#include "services/Editors.h"
#include "state/Calendar.h"
#include "engine/editing/SetCalendarClicks.h"

ScreenRect SetCalendarPanel;
bool SetCalendarOpen = false;

namespace {
editors::HelpLines g_calendarHelp;
}  // namespace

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
    constexpr int32_t kStatusStep = 16;
    const ScreenRect strip{SetCalendarPanel.x + 20, SetCalendarPanel.y + 290, SetCalendarPanel.width - 40, 3 * kStatusStep};
    if (clearFirst) gfx::ClearRectToBackground(strip);
    // Each line fitted to its third of the strip, so that a redraw clears all it drew.
    for (int line = 0; line < 3; ++line)
        gfx::DrawTextInBox(SetCalendarStatusLine(line).c_str(),
                           ScreenRect{strip.x, strip.y + kStatusStep * line, strip.width, kStatusStep}, FontSmall, 0,
                           gfx::TextAlign::Left);
    // Redrawn after a change, the lines are shown at once (the clearing alone was presented).
    if (clearFirst) gfx::PresentRect(strip);
}

int SetCalendarButtonAtMouse() {
    for (int b = 0; b < SetCalendarButtonCount; ++b) {
        const ScreenRect r = SetCalendarButtonRect(b);
        if (gfx::screen::MouseInBox(r.x, r.y, r.width, r.height)) return b;
    }
    return -1;
}

void SetCalendarHover() {
    const int b = SetCalendarButtonAtMouse();
    editors::WantFingerCursor(b >= 0);
    g_calendarHelp.Show(Text(TextId::SetCalendar), SetCalendarHint(b));
}

void RunSetCalendarPanelLoop() {
    g_calendarHelp = editors::HelpLines{};
    SetCalendarHover();
    class CSetCalendarPanel : public editors::CEditorPanel {
    public:
        using editors::CEditorPanel::CEditorPanel;
        void OnHover() override { SetCalendarHover(); }
        bool OnClick(const platform::Message&) override {
            const int b = SetCalendarButtonAtMouse();
            if (b < 0) return false;
            if (ClickSetCalendarButton(b)) {
                WaitMouseButtonsUp();
                endNow = true;
            } else {
                SetCalendarHover();
            }
            return true;
        }
    } panel(gfx::ModalButtons::Left);
    gfx::RunModalLoop(panel);
}

void RunSetCalendar() {
    SetCalendarPanel = gfx::LabelWithHelp(Text(TextId::SetCalendar), 632, 434, true, true);
    for (int b = 0; b < SetCalendarButtonCount; ++b) DrawSetCalendarButton(b, false);
    DrawSetCalendarStatus(false);
    gfx::PresentRect(SetCalendarPanel);
    SetCalendarOpen = true;
    RunSetCalendarLoop();
    SetCalendarOpen = false;
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
    g_calendarHelp.Close();
}
