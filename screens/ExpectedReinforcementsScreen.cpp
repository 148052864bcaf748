// The expected reinforcements screen.
#include "screens/ExpectedReinforcementsScreen.h"

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/Reinforcements.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/Shell.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"

namespace {

// The list area is centred at (632 - 596) / 2 = 18 from the panel's left, and ColumnsLeft puts the
// columns at 28.
constexpr int32_t Width = 632, Height = 434;
constexpr int32_t RowStep = 19;
// The list area under the title, the header inside it and the columns' left edge.
constexpr int32_t AreaWidth = 596, AreaHeight = 313, AreaTop = 20;
constexpr int32_t HeaderTop = 3, RowsTop = 18, ColumnsLeft = 10;
// Each column's centre from the columns' left; the header's words stand over them at 8 pixels a
// character.
constexpr int32_t ColumnCentre[5] = {16, 78, 158, 318, 518};
constexpr int32_t ButtonsAboveBottom = 68, ButtonCount = 3;

// The values are the buttons' places from left to right and also index the image, name and action
// arrays, so all of these keep one order.
enum Button : int { Up = 0, Down = 1, Exit = 2 };

// Shared by the drawing functions and the hit tests, which all measure from its rect.
ReportPanel Expected;

// Takes an index into the whole list, not a line on the screen. An index past the end draws
// nothing, which lets DrawList ask for a full page of a short list.
void DrawRow(int32_t index) {
    if (index < 0 || index >= ExpectedReinforcementCount) return;
    const uint32_t unit = ExpectedReinforcementList[index];
    // A row that is not shown leaves its line blank; the rows below do not close up, because y
    // comes from the index alone.
    if (!IsReinforcementRowShown(unit)) return;
    const ScreenPoint origin = ExpectedReinforcementsListOrigin();
    // With the first row at 5, index 7 stands two lines down, 38 below the origin.
    const int32_t y = origin.y + (index - ExpectedReinforcementFirstRow) * RowStep;
    for (int column = 0; column < 4; ++column)
        gfx::DrawCentredText(ReinforcementRowText(unit, column).c_str(), origin.x + ColumnCentre[column], y, FontSmall);
    const FixedText<160> info = ReinforcementRowText(unit, 4);
    // The last column shows the row's own text if there is one, and otherwise the unit's caption
    // drawn by the report frame's host.
    if (info.c_str()[0]) gfx::DrawCentredText(info.c_str(), origin.x + ColumnCentre[4], y, FontSmall);
    else ReportFrameHost().DrawUnitCaption(unit, origin.x + ColumnCentre[4], y);
}

// The header's headings over their columns, each fitted up to the next (the last to the panel's
// frame), one drawn smaller on the line of the others.
void DrawHeader(int32_t x, int32_t y) {
    const int32_t frame = Expected.rect.x + Expected.rect.width - 8;
    for (const BlankLaidHeading& heading : HeadingsLaidOutInBlanks(Text(TextId::TurnDateLocationUnitNameUnitInfo), x, frame))
        gfx::DrawTextInBox(heading.text.c_str(), gfx::LineBox(heading.left, y, heading.right - heading.left, 14), FontSmall,
                           1, gfx::TextAlign::LeftOnLine);
}

// Picture or background covers the entire area, wiping the old rows and the header with them, so
// the header is drawn again on every scroll.
void DrawList() {
    const ScreenRect area = ExpectedReinforcementsListArea();
    if (gfx::LoadScreenPicture("cwreinforcements")) gfx::DrawScreenPicture(area.x, area.y, area.width, area.height);
    else gfx::ClearRectToBackground(area);
    const ScreenPoint origin = ExpectedReinforcementsListOrigin();
    DrawHeader(origin.x, area.y + HeaderTop);
    for (int32_t row = 0; row < ExpectedReinforcementRows; ++row) DrawRow(ExpectedReinforcementFirstRow + row);
}

// Redraws and presents only if the list moved. The false answer for an unmoved list is passed on
// through OnClick's lambda to RepeatScroll.
bool ScrollBy(int32_t rows) {
    if (!ScrollReinforcementList(rows)) return false;
    DrawList();
    gfx::PresentRect(ExpectedReinforcementsListArea());
    return true;
}

void DrawFlag() {
    // The mask keeps the index at 0 or 1. A flag index outside the flag sheet draws neither frame
    // nor flag.
    const uint32_t flag = ForceRecords[CurrentForce & 1].flagIndex;
    if (flag >= static_cast<uint32_t>(sheet::FlagCount)) return;
    // Centred between the panel's left and the button row, level with the buttons.
    const ScreenRect first = ExpectedReinforcementsButton(0);
    const int32_t cx = Expected.rect.x + (first.x - Expected.rect.x) / 2;
    gfx::DrawFramedBox({cx - 16, first.y + 1, 33, 23}, 1);
    gfx::DrawForceFlag(static_cast<int32_t>(flag), cx - 12, first.y + 5, false);
}

// A negative answer means no button, and both callers test for it before using the number as an
// index.
int ButtonUnderMouse() {
    const ScreenRect first = ExpectedReinforcementsButton(0);
    return ButtonUnderCursor(first.x, first.y, ButtonCount);
}

class CExpectedReinforcementsScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;

    void OnHover(ReportPanel& panel) override {
        static constexpr int Actions[ButtonCount] = {TextId::ClickHereToScrollReinforcementListUp,
                                                     TextId::ClickHereToScrollReinforcementListDown,
                                                     TextId::ClickHereToExitReinforcementReport};
        static constexpr int Names[ButtonCount] = {TextId::ThisIsTheReinforcementListUpScrollButton,
                                                   TextId::ThisIsTheReinforcementListDownScrollButton,
                                                   TextId::ThisIsTheExitButton};
        const int b = ButtonUnderMouse();
        if (b >= 0) return ShowHelpOf(panel, Text(Names[b]), Text(Actions[b]), true);
        ShowHelpOf(panel, "", "", false);
    }

    bool OnClick(ReportPanel& panel) override {
        const int b = ButtonUnderMouse();
        if (b < 0) return false;
        const ScreenRect r = ExpectedReinforcementsButton(b);
        // Exit is dealt with first, so the scrolling code below sees only Up or Down.
        if (b == Exit) {
            PressImageButton(r.x, r.y);
            EndReportLoop(panel, panel.result);
            return true;
        }
        PlayUiSound("click");
        // A row a step with the left button, a page with the right.
        const int32_t step = (b == Up ? -1 : 1) * (panel.rightButton ? ExpectedReinforcementRows : 1);
        // Each call of the lambda scrolls, redraws and presents by itself, so the list is seen
        // moving while the arrow is held.
        RepeatScroll(r.x, r.y, 200, 50, [step] { return ScrollBy(step); });
        return true;
    }

    // The wheel's step goes straight to ScrollBy as a number of rows, negative towards the top as
    // with the up arrow.
    void OnWheel(ReportPanel&, int32_t step) override { ScrollBy(step); }
};

}  // namespace

ScreenRect ExpectedReinforcementsPanel() { return Expected.rect; }

ScreenRect ExpectedReinforcementsListArea() {
    const ScreenRect& p = Expected.rect;
    return {p.x + (p.width - AreaWidth) / 2, p.y + AreaTop, AreaWidth, AreaHeight};
}

// The top left of the first visible row. Rows count down from here, while the header hangs from
// the area's own top, 15 above.
ScreenPoint ExpectedReinforcementsListOrigin() {
    const ScreenRect area = ExpectedReinforcementsListArea();
    return {area.x + ColumnsLeft, area.y + RowsTop};
}

ScreenRect ExpectedReinforcementsButton(int which) {
    const ScreenRect& p = Expected.rect;
    // The row is centred as three full steps, and each button stands at the left of its step.
    return {p.x + (p.width - ReportButtonStep * ButtonCount) / 2 + ReportButtonStep * which,
            p.y + p.height - ButtonsAboveBottom, ReportButtonSize, ReportButtonSize};
}

void RunExpectedReinforcementsScreen() {
    // Opening comes first, because the flag, list and buttons are all placed from the panel's
    // rect.
    OpenPanel(Expected, Text(TextId::ExpectedReinforcements), Width, Height);
    DrawFlag();
    // The list must be built and its first row set back to 0 before DrawList, which reads both.
    // Without the reset, a scroll position from an earlier opening would carry over.
    BuildExpectedReinforcements();
    ExpectedReinforcementFirstRow = 0;
    DrawList();
    static constexpr int32_t Images[ButtonCount] = {sheet::ButtonScrollUp, sheet::ButtonScrollDown, sheet::ButtonDone};
    for (int b = 0; b < ButtonCount; ++b) {
        const ScreenRect r = ExpectedReinforcementsButton(b);
        gfx::DrawButton(r.x, r.y, Images[b], false, false);
    }
    FinishReportPanel(Expected);
    // Both mouse buttons are let through because OnClick reads the right one as a page step.
    CExpectedReinforcementsScreen screen(gfx::ModalButtons::LeftAndRight);
    RunReportLoop(Expected, screen);
    CloseReportPanel(Expected);
}
