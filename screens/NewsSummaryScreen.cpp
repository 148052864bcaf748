// The news summary screen.
#include "screens/NewsSummaryScreen.h"

#include <string>

#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/NewsLog.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"

namespace {

// Shows the news log as a scrolling page of centred lines with up, down and exit buttons.
// RunNewsSummaryScreen opens the panel, takes the starting line from the log and hands control to
// CNewsSummaryScreen, whose clicks and wheel steps go through ScrollBy. News.rect and First are
// the shared state: the places are worked out from the rect, so it must be set before anything is
// drawn or hit.
constexpr int32_t Width = 632, Height = 434;
// In a panel of the full Width the list leaves (632 - 596) / 2 = 18 free on each side.
constexpr int32_t LineStep = 19, ListWidth = 596, ListHeight = NewsSummaryRows * LineStep;
// The first line's top below the panel's, and the list area's margin above it.
constexpr int32_t TextTop = 27, AreaAboveText = 8;
constexpr int32_t ButtonsAboveBottom = 68, ButtonCount = 3;
// SoundEffectsState with the sound effects off.
constexpr int32_t SoundEffectsOff = 5;

// The values are also the places in the image and help text tables, so those must keep this order.
enum Button : int { Up = 0, Down = 1, Exit = 2 };

ReportPanel News;
int32_t First = 0;

int32_t CentreX() { return News.rect.x + News.rect.width / 2; }

// The whole list area is cleared first, since lines are centred and a shorter one would not cover
// a longer one.
void DrawList() {
    gfx::ClearRectToBackground(NewsSummaryListArea());
    const int32_t top = News.rect.y + TextTop;
    for (int32_t row = 0; row < NewsSummaryRows; ++row) {
        const FixedText<1024> line = NewsSummaryLineText(First + row);
        // Empty lines keep their row but draw nothing.
        if (line.c_str()[0]) gfx::DrawCentredText(line.c_str(), CentreX(), top + LineStep * row, FontMedium);
    }
}

bool ScrollBy(int32_t lines) {
    const int32_t first = ScrollNewsSummary(First, lines);
    // An unchanged first line means no redraw, and false tells the caller that nothing moved.
    if (first == First) return false;
    First = first;
    DrawList();
    gfx::PresentRect(NewsSummaryListArea());
    return true;
}

bool IsButtonActive(int which) {
    switch (which) {
        case Up: return NewsSummaryCanScrollUp(First);
        case Down: return NewsSummaryCanScrollDown(First);
        default: return true;
    }
}

// Takes its origin from NewsSummaryButton, so the drawn buttons and the hit test move together.
int ButtonUnderMouse() { return ButtonUnderCursor(NewsSummaryButton(0).x, NewsSummaryButton(0).y, ButtonCount); }

class CNewsSummaryScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;

    void OnHover(ReportPanel& panel) override {
        // Ids rather than texts are kept, so the words are looked up at each hover.
        static constexpr int Actions[ButtonCount] = {TextId::ClickHereToScrollTheNewsListUp,
                                                     TextId::ClickHereToScrollTheNewsListDown,
                                                     TextId::ClickHereToExitTheNewsReport};
        static constexpr int Names[ButtonCount] = {TextId::ThisIsTheNewsUpScrollButtonOlder,
                                                   TextId::ThisIsTheNewsDownScrollButtonNewer,
                                                   TextId::ThisIsTheExitButton};
        const int b = ButtonUnderMouse();
        // An arrow that cannot move the list says nothing.
        if (b >= 0 && IsButtonActive(b)) return ShowHelpOf(panel, Text(Names[b]), Text(Actions[b]), true);
        ShowHelpOf(panel, "", "", false);
    }

    bool OnClick(ReportPanel& panel) override {
        const int b = ButtonUnderMouse();
        if (b < 0) return false;
        const ScreenRect r = NewsSummaryButton(b);
        if (b == Exit) {
            PressImageButton(r.x, r.y);
            // Passes on the result the panel already holds; RunNewsSummaryScreen does not use it.
            EndReportLoop(panel, panel.result);
            return true;
        }
        ReportFrameHost().DrawButtonPressed(r.x, r.y);
        PlayUiSound("click");
        // A line a step with the left button, a page with the right; older lines lie above.
        const int32_t step = (b == Up ? -1 : 1) * (panel.rightButton ? NewsSummaryRows : 1);
        // The step is fixed at the press; ScrollBy returns false once the first line no longer
        // changes.
        RepeatScroll(r.x, r.y, 200, 5, [step] { return ScrollBy(step); });
        // The arrow under the mouse may have stopped acting.
        OnHover(panel);
        return true;
    }

    void OnWheel(ReportPanel&, int32_t step) override { ScrollBy(step); }
};

}  // namespace

int32_t NewsSummaryFirst() { return First; }
ScreenRect NewsSummaryPanel() { return News.rect; }

// Starts 27 - 8 = 19 below the panel's top, so the clearing takes in the margin above the first
// line.
ScreenRect NewsSummaryListArea() {
    return {CentreX() - ListWidth / 2, News.rect.y + TextTop - AreaAboveText, ListWidth, ListHeight};
}

// The group of three is centred in the panel; in one of the full Height its top lies at 434 - 68 =
// 366.
ScreenRect NewsSummaryButton(int which) {
    const ScreenRect& p = News.rect;
    return {p.x + (p.width - ReportButtonStep * ButtonCount) / 2 + ReportButtonStep * which,
            p.y + p.height - ButtonsAboveBottom, ReportButtonSize, ReportButtonSize};
}

void RunNewsSummaryScreen() {
    if (!IsComputerPlayerRunning()) {
        ShowHelpLine("", FontSmall, 0, HelpLineUpper);
        ShowHelpLine("", FontSmall, 0, HelpLineLower);
    }
    OpenPanel(News, Text(TextId::NewsSummary), Width, Height);
    SetBusyCursor(true);
    // Set at each opening and before the first drawing, so a position left from an earlier visit
    // is not used.
    First = NewsSummaryFirstLine();
    DrawList();
    static constexpr int32_t Images[ButtonCount] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonDone};
    for (int b = 0; b < ButtonCount; ++b) {
        const ScreenRect r = NewsSummaryButton(b);
        gfx::DrawButton(r.x, r.y, Images[b], false, false);
    }
    FinishReportPanel(News);
    WriteReportHelpRow(News, HelpLineUpper, Text(TextId::ShowingNewsSummary), FontSmall);
    WriteReportHelpRow(News, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    SetBusyCursor(false);
    if (SoundEffectsState != SoundEffectsOff) PlayUiSound("teletype");

    CNewsSummaryScreen screen(gfx::ModalButtons::LeftAndRight);
    RunReportLoop(News, screen);
    CloseReportPanel(News);
    // Clears the lower help line, where the exit hint was written.
    ShowHelpLine("", FontSmall, 0, HelpLineLower);
}
