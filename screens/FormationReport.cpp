// The formation report.
#include "screens/FormationReport.h"

#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "engine/actions/FormationReportRules.h"
#include "engine/actions/ReportHelpTexts.h"
#include "engine/actions/ReportSelection.h"
#include "engine/actions/UnitReportRules.h"
#include "engine/actions/UnitStatusChooser.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "screens/UnitReport.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

// Shows one formation's units in a modal panel and lets the player step to another formation, pick
// a unit or change some of its settings. The run function at the end resets S, draws the panel,
// and hands clicks, keys and hovering to the screen class until something ends the loop with a
// result. Drawing works out the button and list positions from the panel's rectangle and keeps
// them in S, so it has to come before hit testing, which uses the same box functions. Some clicks
// redraw in place; others end the loop, and the run function then acts on the result and may go
// round again for another formation.
constexpr int32_t PanelWidth = 612;
constexpr int32_t RowStep = 17;
constexpr int32_t Rows = FormationReportRows;
const int32_t ButtonImages[5] = {93, 92, 0, 10, 11};

// Everything one showing of the report needs. It is replaced whole on each pass of the run loop,
// so the scroll position and row list of one formation never carry over to the next.
struct FormationReportState {
    int force = 0;
    uint32_t formation = 400;
    uint32_t units[32] = {};
    int count = 0;
    // Index in units of the top visible row, kept between 0 and the scroll limit by ScrollRows.
    int32_t first = 0;
    int buttonCount = 3;
    int32_t buttonX = 0, buttonY = 0;
    int32_t listX = 0, listY = 0;
} S;

ReportPanel Panel;

// The narrower of the two mode tests: it guards orders, emphasis and activation turn, while
// InEditors, true in every mode but the game, guards the entry location.
bool DeploymentEditor() { return AppMode == ModeDeploymentEditor; }
bool InEditors() { return AppMode != ModeGame; }
ScreenRect OrdersBox() {
    return {Panel.rect.x + PanelWidth / 4 - 93, S.buttonY + 11, sheet::TextButtonWidth, sheet::TextButtonHeight};
}
ScreenRect EmphasisBox() {
    return {Panel.rect.x + PanelWidth * 3 / 4 - 43, S.buttonY + 11, sheet::TextButtonWidth, sheet::TextButtonHeight};
}
// Lies 17 above the orders button, in the place where DrawEditorBoxes otherwise writes the orders
// heading, so just one of the two may be drawn.
ScreenRect ActivationBox() {
    return {OrdersBox().x, OrdersBox().y - 17, sheet::TextButtonWidth, sheet::TextButtonHeight};
}
// Takes an index into S.units, not a row number on the screen: with first at 3, index 5 is the
// third visible row, 34 pixels below listY.
int32_t RowY(int index) { return S.listY + RowStep * (index - S.first); }
// A unit row's text buttons: its name, its deployment and (a reinforcement in the editors) its
// entry location; drawn, hit and pressed there.
enum RowColumn : int32_t { NameColumn = 0, StatusColumn = 1, LocationColumn = 2 };
ScreenRect RowCell(int index, int32_t column) {
    return {S.listX + sheet::TextButtonWidth * column, RowY(index), sheet::TextButtonWidth, RowStep};
}

// Tells whether a row can be clicked or hovered over. The range test comes first because it
// protects the read of S.units; a unit without equipment may still be drawn as plain text but does
// not respond.
bool RowHasUnit(int index) {
    return index >= 0 && index < S.count && UnitHasEquipment(S.units[index], false);
}

// A row's plain text fitted to its column's 136 pixels less 2 on each side, from its ink 2 above
// the row's text to the row's end.
void DrawColumnText(const char* text, int32_t centreX, int32_t y) {
    gfx::DrawTextInBox(text, gfx::CentredLineBox(centreX, y + 4, 132, 15), FontMedium, 0, gfx::TextAlign::Centre);
}

// Draws a row in one of two forms. A unit with equipment gets its buttons and strength line; a
// defined one without gets just its name and status as plain text, which matches RowHasUnit
// refusing clicks there.
void DrawUnitRow(int index) {
    // DrawRows asks for a full page whatever the formation's size, so indexes past the end are
    // normal here and leave the row blank.
    if (index < 0 || index >= S.count) return;
    const uint32_t unit = S.units[index];
    if (!IsUnitIndexValid(unit)) return;
    const int32_t x = S.listX, y = RowY(index);
    if (UnitHasEquipment(unit, false)) {
        const ScreenRect name = RowCell(index, NameColumn), deployment = RowCell(index, StatusColumn),
                         location = RowCell(index, LocationColumn);
        gfx::DrawTextButton(name.x, name.y, DisplayName(UnitTable[unit].NAME).c_str(), unit == CurrentUnit ? 2 : 0);
        // OnClick and OnHover ask the same question, so a button is drawn exactly where a press
        // can change the deployment. Otherwise the text stands centred in the same column, at 136
        // + 68 = 204.
        if (CanChangeUnitDeployment(unit)) gfx::DrawTextButton(deployment.x, deployment.y, UnitStatusText(unit).c_str(), 0);
        else DrawColumnText(UnitStatusText(unit).c_str(), x + 204, y);
        if (InEditors() && IsReinforcementInEditor(unit)) {
            gfx::DrawTextButton(location.x, location.y, UnitLocationText(unit).c_str(), 0);
        } else {
            DrawColumnText(UnitLocationText(unit).c_str(), x + 340, y);
            if (!InEditors()) ReportFrameHost().DrawUnitPip(unit, x + 410, y + 5);
        }
        // The strength line from its place to the list's frame, 2 to spare.
        const int32_t right = Panel.rect.x + PanelWidth - 12;
        gfx::DrawTextInBox(UnitStrengthLine(unit).c_str(), gfx::LineBox(x + 416, y + 4, right - (x + 416), 15), FontMedium,
                           0, gfx::TextAlign::Left);
        return;
    }
    if (!IsUnitDefined(unit)) return;
    DrawColumnText(DisplayName(UnitTable[unit].NAME).c_str(), x + 68, y);
    // A divided unit has its own wording in place of the usual status. Both go to the third
    // column, whose centre is 272 + 68 = 340.
    const std::string status = UnitTable[unit].STATUS == StatusDivided ? std::string(DividedUnitRowText(unit).c_str())
                                                                       : std::string(UnitStatusText(unit).c_str());
    DrawColumnText(status.c_str(), x + 340, y);
}

void DrawRows() {
    for (int i = 0; i < Rows; ++i) DrawUnitRow(S.first + i);
}

void DrawHeaderLines() {
    const std::vector<std::string> lines = FormationHeaderLines(S.force, S.formation);
    const int32_t centre = Panel.rect.x + PanelWidth / 2;
    // Fitted inside the panel's frame with 8 to spare: one line in the 20 rows from y + 28, or each
    // of three in its 10-pixel step.
    const int32_t inside = PanelWidth - 24;
    if (lines.size() == 1) {
        gfx::DrawTextInBox(lines[0].c_str(), gfx::CentredLineBox(centre, Panel.rect.y + 30, inside, 20), FontMedium, 0,
                           gfx::TextAlign::Centre);
        return;
    }
    // No more than three lines are drawn, at 20, 30 and 40 below the panel's top. The last ends at
    // 50, just above the list's frame at 52; a fourth would run into it.
    for (size_t i = 0; i < lines.size() && i < 3; ++i)
        gfx::DrawTextInBox(lines[i].c_str(),
                           gfx::CentredLineBox(centre, Panel.rect.y + 20 + 10 * static_cast<int32_t>(i), inside, 10),
                           FontMedium, 0, gfx::TextAlign::Centre);
}

void DrawEditorBoxes() {
    // Formation numbers from FormationsPerForce up have no record to edit, and the test must come
    // before the table is indexed below.
    if (!DeploymentEditor() || S.formation >= FormationsPerForce) return;
    // The table holds one force's formations after the other's, so formation 3 of force 1 is at
    // FormationsPerForce + 3.
    const FormationRecord& f = FormationTable[S.force * FormationsPerForce + S.formation];
    const ScreenRect o = OrdersBox(), e = EmphasisBox();
    gfx::DrawFramedBox({o.x - 4, o.y - 4, o.width + 8, o.height + 8}, 1);
    gfx::DrawFramedBox({e.x - 4, e.y - 4, e.width + 8, e.height + 8}, 1);
    gfx::DrawTextButton(o.x, o.y, FormationOrderName(f.orders), 0);
    gfx::DrawTextButton(e.x, e.y, LossEmphasisName(f.lossEmphasis), 0);
    // The activation button replaces the general orders heading when the formation has such a
    // turn. The question is asked again at each drawing, so the choice follows the formation's
    // present state.
    if (FormationHasActivationTurn(S.force, S.formation)) {
        const ScreenRect a = ActivationBox();
        gfx::DrawTextButton(a.x, a.y, ActivationBoxLabel(S.force, S.formation).c_str(), 0);
    } else {
        gfx::DrawCentredText(Text(TextId::GeneralOrders), o.x + 68, S.buttonY, FontMedium);
    }
    gfx::DrawCentredText(Text(TextId::OrdersEmphasis), e.x + 68, S.buttonY, FontMedium);
}

// Collects the units first, because their number sets the button count and the panel's height. The
// positions stored in S come next, since the boxes, rows and hit tests are all placed from them.
void DrawFormationReport(bool open) {
    S.count = CollectFormationReportUnits(S.force, S.formation, S.units);
    S.buttonCount = FormationReportButtonCount(S.count);
    const int shown = S.count < Rows ? S.count : Rows;
    // The panel grows with the visible rows. Ten units give 140 + 170 = 310: the list's frame runs
    // from 52 to 234 and the buttons start at 310 - 69 = 241, so they stay below the list.
    const int32_t height = 140 + RowStep * shown;
    if (open) {
        OpenReportPanel(Panel, FormationReportTitle(S.force, S.formation).c_str(), PanelWidth, height, true);
    }
    const ScreenRect& r = Panel.rect;
    S.buttonY = r.y + r.height - 69;
    // Centres the row for the number of buttons in use, so the first three stand further left when
    // the two scroll buttons are added.
    S.buttonX = r.x + (PanelWidth - S.buttonCount * ReportButtonStep) / 2 + 4;
    S.listX = r.x + 12;
    S.listY = r.y + 60;
    gfx::DrawFramedBox({r.x + 6, r.y + 52, PanelWidth - 12, RowStep * shown + 12}, 0);
    for (int i = 0; i < S.buttonCount; ++i)
        gfx::DrawButton(S.buttonX + ReportButtonStep * i, S.buttonY, ButtonImages[i], true, false);
    DrawEditorBoxes();
    DrawRows();
    DrawHeaderLines();
}

// The list drawn again after a row changed, and shown.
void PresentFormationRows() {
    gfx::ClearRectToBackground({S.listX, S.listY, 592, RowStep * Rows});
    DrawRows();
    gfx::PresentRect(Panel.rect);
}

// Moves the list by step rows and tells RepeatScroll whether it moved. At either end the clamped
// value equals the old one, and false comes back without redrawing.
bool ScrollRows(int32_t step) {
    const int32_t limit = FormationListScrollLimit(S.count);
    int32_t first = S.first + step;
    // The upper limit is applied before the lower one, so that 0 wins if the limit is ever below
    // it.
    if (first > limit) first = limit;
    if (first < 0) first = 0;
    if (first == S.first) return false;
    S.first = first;
    gfx::ClearRectToBackground({S.listX, S.listY, 592, 271});
    DrawRows();
    gfx::PresentRect(Panel.rect);
    return true;
}

class CFormationReportScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    // Plus and minus do the work of the next and previous buttons; '=' counts as plus, so that on
    // many keyboards Shift is not needed. The loop ends only when StepFormation accepts the step,
    // and other characters are reported as not handled.
    bool OnChar(ReportPanel& panel, uint32_t c) override {
        int direction = 0;
        if (c == '=' || c == '+') direction = 1;
        if (c == '-') direction = -1;
        if (direction == 0 || !StepFormation(S.force, direction)) return false;
        EndReportLoop(panel, 0);
        return true;
    }
    bool OnClick(ReportPanel& panel) override;
    void OnHover(ReportPanel& panel) override;
};

// Tries the button row, then the editor boxes, then the visible rows, and returns whether anything
// was hit. Changes to orders, emphasis and unit rows are drawn in place; stepping, leaving,
// picking a unit and the activation turn end the loop.
bool CFormationReportScreen::OnClick(ReportPanel& panel) {
    bool hit = false;
    const int button = ButtonUnderCursor(S.buttonX, S.buttonY, S.buttonCount);
    if (button >= 0 && button <= 2) {
        hit = true;
        PressImageButton(S.buttonX + ReportButtonStep * button, S.buttonY);
        // Leaving and stepping both end with result 0. The run function tells them apart by
        // FormationReportRequest, which is still 400 when no other formation was asked for.
        if (button == 2) EndReportLoop(panel, 0);
        else if (StepFormation(S.force, button == 0 ? -1 : 1)) EndReportLoop(panel, 0);
    } else if (button >= 3) {
        hit = true;
        // The left button scrolls one row and the right button a whole page. Numbers 3 and 4 can
        // only come up when S.buttonCount includes the scroll buttons.
        const int32_t step = (button == 3 ? -1 : 1) * (panel.rightButton ? Rows : 1);
        RepeatScroll(S.buttonX + ReportButtonStep * button, S.buttonY, 200, 5, [step] { return ScrollRows(step); });
    }
    if (DeploymentEditor() && S.formation < FormationsPerForce) {
        const ScreenRect o = OrdersBox(), e = EmphasisBox(), a = ActivationBox();
        if (CursorInBox(o.x, o.y, o.width, o.height)) {
            hit = true;
            PressTextButton(o.x, o.y);
            CycleFormationOrders(S.force, S.formation);
            // Clears from 4 above the activation button to the bottom of the orders frame.
            // DrawEditorBoxes may now put the heading where the button was, or the reverse, and
            // the old one would show through.
            gfx::ClearRectToBackground({o.x - 4, a.y - 4, o.width + 8, o.y + o.height + 4 - (a.y - 4)});
            DrawEditorBoxes();
            gfx::PresentRect(Panel.rect);
        } else if (CursorInBox(e.x, e.y, e.width, e.height)) {
            hit = true;
            PressTextButton(e.x, e.y);
            CycleFormationEmphasis(S.force, S.formation);
            DrawEditorBoxes();
            gfx::PresentRect(Panel.rect);
        } else if (FormationHasActivationTurn(S.force, S.formation) && CursorInBox(a.x, a.y, a.width, a.height)) {
            hit = true;
            PressTextButton(a.x, a.y);
            // The panel is closed before the question is asked. Result 4 tells the run function
            // so, and it must not close the panel a second time.
            CloseReportPanel(Panel);
            AskActivationTurn(S.force, S.formation);
            EndReportLoop(panel, 4);
        }
    }
    bool changed = false;
    for (int i = 0; i < Rows; ++i) {
        const int index = S.first + i;
        if (!RowHasUnit(index)) continue;
        const uint32_t unit = S.units[index];
        const ScreenRect name = RowCell(index, NameColumn), status = RowCell(index, StatusColumn),
                         location = RowCell(index, LocationColumn);
        if (InBox(name)) {
            hit = true;
            PressTextButton(name.x, name.y);
            PickReportListUnit(unit);
            // The result depends on which mouse button was used, and the run function passes it to
            // ActOnReportResult once the panel is gone.
            EndReportLoop(panel, ListRowClickResult(panel.rightButton));
        } else if (!hit && CanChangeUnitDeployment(unit) && InBox(status)) {
            hit = true;
            PressTextButton(status.x, status.y);
            // The call stands on the left of || so that it is always made; the other way round, an
            // earlier change would skip it. The rows are then drawn again once, after the loop.
            changed = ChangeUnitDeployment(unit) || changed;
        } else if (InEditors() && IsReinforcementInEditor(unit) && InBox(location)) {
            hit = true;
            PressTextButton(location.x, location.y);
            changed = AskUnitEntryLocation(unit) || changed;
        }
    }
    if (changed) PresentFormationRows();
    return hit;
}

// Makes the same tests as OnClick, so the hand cursor and the texts match what a click would do. A
// condition changed in one must be changed in the other.
void CFormationReportScreen::OnHover(ReportPanel& panel) {
    std::string upper, lower;
    bool hand = false;
    // Both text tables are indexed by button number and must keep the order of ButtonImages:
    // previous, next, exit, up, down.
    const char* const Actions[5] = {
        Text(TextId::ClickHereToExamineThePreviousFormation), Text(TextId::ClickHereToExamineTheNextFormation),
        Text(TextId::ClickHereToExitTheFormationReport), Text(TextId::ClickHereToScrollFormationUnitListUp),
        Text(TextId::ClickHereToScrollFormationUnitListDown)};
    const char* const Descriptions[5] = {
        Text(TextId::ThisIsThePreviousFormationButton), Text(TextId::ThisIsTheNextFormationButton), Text(TextId::ThisIsTheExitButton),
        Text(TextId::ThisIsTheUnitListUpScrollButton), Text(TextId::ThisIsTheUnitListDownScrollButton)};
    const int button = ButtonUnderCursor(S.buttonX, S.buttonY, S.buttonCount);
    if (button >= 0) {
        upper = Descriptions[button];
        lower = Actions[button];
        hand = true;
    }
    if (DeploymentEditor() && S.formation < FormationsPerForce) {
        const ScreenRect o = OrdersBox(), e = EmphasisBox(), a = ActivationBox();
        if (CursorInBox(o.x, o.y, o.width, o.height)) {
            upper = FormationOrdersHelpText(S.force, S.formation);
            lower = Text(TextId::ClickHereToChangeFormationOrders);
            hand = true;
        } else if (CursorInBox(e.x, e.y, e.width, e.height)) {
            upper = FormationOrdersHelpText(S.force, S.formation);
            lower = Text(TextId::ClickHereToChangeFormationOrdersEmphasis);
            hand = true;
        } else if (FormationHasActivationTurn(S.force, S.formation) && CursorInBox(a.x, a.y, a.width, a.height)) {
            upper = ActivationTurnHelpText(S.force, S.formation);
            lower = Text(TextId::ClickHereToChangeTheFormationActivationTurn);
            hand = true;
        }
    }
    for (int i = 0; i < Rows; ++i) {
        const int index = S.first + i;
        if (!RowHasUnit(index)) continue;
        const uint32_t unit = S.units[index];
        if (InBox(RowCell(index, NameColumn))) {
            upper = FullUnitName(unit).c_str();
            lower = StandardRules ? Text(TextId::LeftClickToSelectUnit) : Text(TextId::LeftClickToSelectUnitRightClickFor);
            hand = true;
        } else if (CanChangeUnitDeployment(unit) && InBox(RowCell(index, StatusColumn))) {
            upper = UnitStatusDescription(unit).c_str();
            lower = UnitStatusActionText(unit);
            hand = true;
        } else if (InEditors() && IsReinforcementInEditor(unit) && InBox(RowCell(index, LocationColumn))) {
            upper = FullUnitName(unit).c_str();
            lower = Text(TextId::ClickHereToChangeTheUnitEntryLocation);
            hand = true;
        }
    }
    // Called even when nothing is under the cursor; the texts are then empty and the cursor is the
    // default one.
    ShowReportHelp(panel, upper, lower, hand ? ReportCursor::Hand : ReportCursor::Default);
}

}  // namespace

// Each pass shows one formation of the same force. It returns when a report closes without another
// formation being requested, or after the activation turn has been dealt with.
void RunFormationReportScreen(int force, uint32_t formation) {
    for (;;) {
        // Taken before the report opens, because clicks inside it can change the selection; each
        // way out of the loop that restores the formation uses this value.
        const uint32_t remembered = SelectedFormation;
        // 400 stands for no request. It must be set before the loop runs, or a request left from
        // an earlier pass would open that formation again.
        FormationReportRequest = 400;
        S = FormationReportState{};
        S.force = force;
        S.formation = formation;
        DrawFormationReport(true);
        FinishReportPanel(Panel);
        WriteReportHelpRow(Panel, HelpLineUpper, "", FontSmall);
        WriteReportHelpRow(Panel, HelpLineLower, Text(TextId::ClickHereToExitTheFormationReport), FontSmall);
        CFormationReportScreen screen(gfx::ModalButtons::LeftAndRight);
        const int32_t result = RunReportLoop(Panel, screen);
        // OnClick has already closed the panel in this case, so this branch leaves without
        // reaching CloseReportPanel below.
        if (result == 4) {
            // The activation turn was asked with the screen put back: the report opens again,
            // unless a menu command or the window's end ended the box, which ends the report too
            // (the command goes on to the window).
            if (!LastBoxAnswered()) {
                SelectUnit(CurrentUnit, true);
                SelectFormation(CurrentForce, remembered);
                return;
            }
            // Opens the report afresh by calling itself, then returns, so nothing of this older
            // pass is carried out afterwards. The formation comes from SelectedFormation, not from
            // the argument.
            RunFormationReportScreen(force, SelectedFormation);
            return;
        }
        CloseReportPanel(Panel);
        SelectUnit(CurrentUnit, true);
        // Selected after the unit, so that the formation chosen before the report is the one that
        // stands.
        SelectFormation(CurrentForce, remembered);
        ActOnReportResult(result);
        // Read after the result has been acted on; 400 here means that no formation was asked for
        // and the report is finished.
        if (FormationReportRequest == 400) return;
        const uint32_t next = FormationReportRequest;
        const uint32_t unit = RequireValidUnitOfFormation(force, next, AppMode == ModeGame, AppMode == ModeGame ? 1 : 0);
        // Numbers from 4000 up are not units, so a formation that yields none keeps the present
        // unit selected.
        if (unit < 4000) SelectUnit(unit, true);
        formation = next;
    }
}
