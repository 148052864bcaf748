// The recent reinforcements and withdrawals report.
#include "screens/RecentReinforcementsScreen.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/actions/ReportSelection.h"
#include "engine/actions/ReportUnitLists.h"
#include "engine/actions/UnitStatusTexts.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

// Runs a modal report that lists the current force's recent reinforcements and withdrawals, one
// row each. RunReinforcementsReport fills List, opens the panel, draws it and hands control to the
// shared report loop, which calls back into CReinforcementsScreen for hover, clicks and the wheel.
// Drawing and hit tests share Report, List, Count and Top and take their boxes from the same
// functions, so what is drawn and what reacts stay aligned. A click ends the loop with a result,
// which is acted on only once the panel is closed.
constexpr int32_t Width = 612, Height = 412;
constexpr int32_t RowStep = 17, ListLeft = 12, ListTop = 40;

ReportPanel Report;
uint32_t List[ReportListCapacity];
int32_t Count = 0, Top = 0;

// Maps a visible row to its unit through Top, giving NoUnit past either end. With Top 5 and Count
// 8, row 2 is List[7] and row 3 is NoUnit. Entries have no gaps, so callers stop at the first
// NoUnit.
uint32_t RowUnit(int row) {
    const int32_t i = Top + row;
    return row >= 0 && row < RecentReinforcementRows && i < Count ? List[i] : NoUnit;
}

void UnitName(uint32_t unit, char* out, size_t size) {
    // The length is bounded by the field's size, so a name that fills NAME without a terminator is
    // not read past its end.
    const size_t n = strnlen(UnitTable[unit].NAME, sizeof UnitTable[unit].NAME);
    FormatClipped(out, size, "%.*s", static_cast<int>(n), UnitTable[unit].NAME);
}

void DrawList() {
    const ScreenRect& p = Report.rect;
    const ScreenRect list{p.x + ListLeft - 2, p.y + ListTop - 2, Width - 2 * ListLeft + 4, RowStep * RecentReinforcementRows + 4};
    // The background is painted anew on each call, since the rows of the previous scroll position
    // would otherwise show through.
    if (gfx::LoadScreenPicture("xvreinforcements")) gfx::DrawScreenPicture(p.x + 10, p.y + 22, 592, 312);
    else gfx::ClearRectToBackground(list);
    const int32_t x = p.x + ListLeft;
    // The column headers over their columns, whatever the font's width of a blank.
    static const char* const headers[4] = {Text(TextId::Unit), Text(TextId::Status), Text(TextId::Location), Text(TextId::UnitInfo)};
    for (int c = 0; c < 4; ++c) gfx::DrawCentredTextInStyle(headers[c], x + 68 + 136 * c, p.y + 26, FontSmall, 1);
    for (int row = 0; row < RecentReinforcementRows; ++row) {
        const uint32_t unit = RowUnit(row);
        if (unit >= NoUnit) break;
        const int32_t y = p.y + ListTop + RowStep * row;
        if (RecentReinforcementHasNameButton(unit)) {
            char name[64];
            UnitName(unit, name, sizeof name);
            gfx::DrawTextButton(x, y, name, unit == CurrentUnit ? 2 : 0);
        }
        gfx::DrawCentredText(UnitStatusText(unit).c_str(), x + 204, y + 4, FontSmall);
        gfx::DrawCentredText(UnitLocationText(unit).c_str(), x + 340, y + 4, FontSmall);
        ReportFrameHost().DrawUnitCaption(unit, x + 476, y + 4);
    }
}

// Moves Top within 0 and the scroll limit. At either end it returns false and draws nothing, and
// RepeatScroll then leaves out the pressed cell. Presenting the whole panel also repaints the
// arrows, so RepeatScroll draws the pressed cell after this returns.
bool ScrollBy(int32_t step) {
    const int32_t top = std::clamp(Top + step, 0, RecentReinforcementsScrollLimit(Count));
    if (top == Top) return false;
    Top = top;
    DrawList();
    gfx::PresentRect(Report.rect);
    return true;
}

class CReinforcementsScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;

    void OnHover(ReportPanel&) override {
        static const char* const actions[3] = {Text(TextId::ClickHereToScrollUnitListUp),
                                               Text(TextId::ClickHereToScrollUnitListDown),
                                               Text(TextId::ClickHereToExitTheReinforcementAndWithdrawal)};
        static const char* const names[3] = {Text(TextId::ThisIsTheUnitListUpScrollButton),
                                             Text(TextId::ThisIsTheUnitListDownScrollButton), Text(TextId::ThisIsTheExitButton)};
        for (int b = 0; b < 3; ++b)
            if (InBox(RecentReinforcementsButton(b)))
                return ShowHelpOf(Report, names[b], actions[b], true);
        for (int row = 0; row < RecentReinforcementRows; ++row) {
            const uint32_t unit = RowUnit(row);
            if (unit >= NoUnit) break;
            // The help answers over the full width of the row, while the hand cursor appears only
            // over a name button that is drawn.
            const ScreenRect line{Report.rect.x + ListLeft, RecentReinforcementNameButton(row).y, Width - 2 * ListLeft,
                                  RowStep};
            if (!InBox(line)) continue;
            char name[64], details[512];
            UnitName(unit, name, sizeof name);
            FormatClipped(details, sizeof details, "%s (%s)", name, UnitSummaryText(unit).c_str());
            const bool button =
                RecentReinforcementHasNameButton(unit) && InBox(RecentReinforcementNameButton(row));
            return ShowHelpOf(Report, name, details, button);
        }
        ShowHelpOf(Report, "", "", false);
    }

    bool OnClick(ReportPanel& panel) override {
        for (int b = 0; b < 2; ++b) {
            const ScreenRect r = RecentReinforcementsButton(b);
            if (!InBox(r)) continue;
            PlayUiSound("click");
            // The first step comes at once; while the button is held the pauses run 200, 180, 160,
            // 140, 120 and then stay at 100 ms.
            RepeatScroll(r.x, r.y, 200, 20, [b] { return ScrollBy(b == 0 ? -1 : 1); });
            return true;
        }
        // Exit passes on the result that opening the panel set to 0. EndReportLoop only posts the
        // end message, so the handler still returns true to avoid the beep.
        if (PressBox(RecentReinforcementsButton(2))) return EndReportLoop(Report, Report.result), true;
        for (int row = 0; row < RecentReinforcementRows; ++row) {
            const uint32_t unit = RowUnit(row);
            if (unit >= NoUnit) break;
            // Only a drawn name button takes a click.
            if (!RecentReinforcementHasNameButton(unit) || !PressBox(RecentReinforcementNameButton(row)))
                continue;
            PickReportListUnit(unit);
            EndReportLoop(Report, ListRowClickResult(panel.rightButton));
            return true;
        }
        return false;
    }

    void OnWheel(ReportPanel&, int32_t step) override { ScrollBy(step); }
};

}  // namespace

int32_t RecentReinforcementCount() { return Count; }
int32_t RecentReinforcementTop() { return Top; }
uint32_t RecentReinforcementEntry(int32_t index) { return index >= 0 && index < Count ? List[index] : NoUnit; }
ScreenRect RecentReinforcementsPanel() { return Report.rect; }

ScreenRect RecentReinforcementNameButton(int row) {
    // The width of 136 also makes PressBox choose the text button's cells; another width would
    // press it as a different kind of button.
    return {Report.rect.x + ListLeft, Report.rect.y + ListTop + RowStep * row, 136, RowStep};
}

ScreenRect RecentReinforcementsButton(int which) {
    const ScreenRect& p = Report.rect;
    // With three buttons in 612 pixels the lefts fall at 256, 293 and 330 from the panel's left
    // edge.
    return {CentredButtonX(p.x, Width, 3, which), p.y + Height - 68, sheet::ButtonSize, sheet::ButtonSize};
}

void RunReinforcementsReport() {
    const uint32_t unitAtEntry = CurrentUnit, formationAtEntry = SelectedFormation;
    Count = CollectRecentReinforcements(CurrentForce, List);
    // Opens scrolled to the end of the list, the same limit ScrollBy clamps to.
    Top = RecentReinforcementsScrollLimit(Count);
    // Must come before any drawing, because it sets Report.rect, from which the rows and buttons
    // take their places.
    OpenPanel(Report, Text(TextId::RecentReinforcementsAndWithdrawals), Width, Height);
    DrawList();
    for (int b = 0; b < 3; ++b) {
        const ScreenRect r = RecentReinforcementsButton(b);
        static const int32_t images[3] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonDone};
        gfx::DrawButton(r.x, r.y, images[b], false, false);
    }
    // Comes after the list and buttons are drawn, as it shows the whole back buffer and takes the
    // copy that CloseReportPanel later restores.
    FinishReportPanel(Report);
    CReinforcementsScreen screen(gfx::ModalButtons::LeftAndRight);
    const int32_t result = RunReportLoop(Report, screen);
    CloseReportPanel(Report);
    UpdateHoverHelp();
    ReselectAfterReport(unitAtEntry, formationAtEntry);
    ActOnReportResult(result);
}
