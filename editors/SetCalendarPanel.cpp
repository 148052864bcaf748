// The "Set Calendar" panel.
#include "editors/SetCalendarPanel.h"

#include <algorithm>
#include <string>
#include <vector>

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
// The width the column was drawn at.
int32_t g_columnWidth = 0;
}  // namespace

namespace {
// The seven labels as they read now: the column's buttons share their width and their face.
std::vector<std::string> SetCalendarLabels() {
    std::vector<std::string> labels;
    for (int b = 0; b < SetCalendarButtonCount; ++b) labels.emplace_back(SetCalendarButtonText(b).c_str());
    return labels;
}
// The column is as wide as its labels need, up to the panel's width less its frame and margins.
int32_t SetCalendarButtonWidth(const std::vector<std::string>& labels) {
    return gfx::TextButtonSetWidth(labels, SetCalendarPanel.width - 40);
}
}  // namespace

ScreenRect SetCalendarButtonRect(int button) {
    const int32_t width = SetCalendarButtonWidth(SetCalendarLabels());
    return ScreenRect{SetCalendarPanel.x + (SetCalendarPanel.width - width) / 2, SetCalendarPanel.y + 60 + 30 * button,
                      width, 17};
}

void DrawSetCalendarButton(int button, bool present) {
    const std::vector<std::string> labels = SetCalendarLabels();
    const int32_t width = SetCalendarButtonWidth(labels);
    const ScreenRect r{SetCalendarPanel.x + (SetCalendarPanel.width - width) / 2, SetCalendarPanel.y + 60 + 30 * button,
                       width, 17};
    gfx::DrawTextButtonOfSet(r.x, r.y, width, labels[static_cast<size_t>(button)].c_str(), 0, labels);
    if (present) gfx::PresentRect(r);
}

void RedrawSetCalendarButtons(int button) {
    const std::vector<std::string> labels = SetCalendarLabels();
    const int32_t width = SetCalendarButtonWidth(labels);
    // A column that changes its width leaves nothing of the old faces beside the new ones.
    if (width != g_columnWidth) {
        const int32_t widest = std::max(width, g_columnWidth);
        gfx::ClearRectToBackground(ScreenRect{SetCalendarPanel.x + (SetCalendarPanel.width - widest) / 2,
                                              SetCalendarPanel.y + 60, widest, 30 * (SetCalendarButtonCount - 1) + 17});
        g_columnWidth = width;
    }
    // The changed label may change the face every label of the column shares.
    DrawSetCalendarButton(button, true);
    for (int b = 0; b < SetCalendarButtonCount; ++b)
        if (b != button) DrawSetCalendarButton(b, true);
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
    g_columnWidth = SetCalendarButtonWidth(SetCalendarLabels());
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
