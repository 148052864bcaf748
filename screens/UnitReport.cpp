// The unit report.
#include "screens/UnitReport.h"

#include <algorithm>

#include <cstdio>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/actions/ReportHelpTexts.h"
#include "engine/actions/ReportSelection.h"
#include "engine/actions/UnitReportPanels.h"
#include "engine/actions/UnitReportRules.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Toolkit.h"
#include "screens/FormationReport.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "screens/UnitReportLayout.h"
#include "screens/UnitReportPanel.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

using namespace unitreport;

// Draws the report on one unit and carries out what the player clicks in it: orders, equipment
// sheets, transport actions and moves to other units. What drawing works out is kept in one shared
// layout record, and hover and click handling read the button row, the transport buttons and the
// unit from there. The outer loop opens the panel, runs it and closes it, then acts on the result:
// 1 leads to the formation report, 2 opens the report again for the current unit, and other values
// end it. The redraw functions outside the namespace use the same record and panel origin, so they
// need an open report.
constexpr int32_t StrengthsTop = 70;

// Indexed by RowButtonIndex. The drawing loop takes the eighth image from EighthImage instead,
// since that depends on the mode.
const int32_t ButtonImages[8] = {91, 90, 95, 10, 11, 0, 85, 18};

// Replaced as a whole when a report is drawn. The side panels stack through it: the special
// abilities start below the strengths, and the transport panel below the special abilities, so
// each top depends on the heights above it.
struct UnitReportLayout {
    uint32_t unit = 4000;
    int32_t buttonCount = 0;
    int32_t specialTop = 0;
    int32_t specialHeight = 0;
    int32_t transportTop = 0;
    int32_t transportHeight = 0;  // grows only while the report is open
    TransportOptions transport;
} L;

int32_t X0() { return UnitReportX0; }
int32_t Y0() { return UnitReportY0; }

int32_t EighthImage() { return AppMode != ModeGame ? 15 : 18; }

// The first slot without an item (23 when all hold one): the list's end for the scroll help.
int32_t FirstEmptySlot(uint32_t unit) {
    // With items in slots 0 to 19 and none in slot 20, this gives 20. Items after a gap are not
    // counted.
    for (int32_t i = 0; i < UnitSlotCount; ++i)
        if (UnitTable[unit].EQUIPMENT[i].ItemId == 0) return i;
    return 23;
}

void DrawPanelLines(const char* title, const UnitReportPanelText& text, int32_t top) {
    const int32_t centre = X0() + SidePanelCentre;
    gfx::DrawFramedBox({centre - SidePanelWidth / 2, top, SidePanelWidth, text.height}, 1);
    // The texts fitted inside the frame (4 wide) with 4 to spare on each side.
    const int32_t inside = SidePanelWidth - 16;
    gfx::DrawTextInBox(title, gfx::CentredLineBox(centre, top + 6, inside, 20), FontMedium, 0, gfx::TextAlign::Centre);
    int32_t y = top + 26;
    for (const std::string& line : text.lines) {
        const ScreenRect box = gfx::CentredLineBox(centre, y, inside, 10);
        // Lines that would run into the lower frame are dropped, and all after them. In a panel 60
        // high the lines start at 26, 36 and 46; one at 56 would reach 64, so the loop stops.
        if (y + 8 > top + text.height || box.y + box.height > top + text.height - 4) break;
        gfx::DrawTextInBox(line.c_str(), box, FontSmall, 0, gfx::TextAlign::Centre);
        y += 10;
    }
}

class CUnitReportScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    bool OnClick(ReportPanel& panel) override;
    void OnHover(ReportPanel& panel) override;
    void OnWheel(ReportPanel&, int32_t step) override { ScrollUnitEquipmentList(step); }
};

// The report's buttons by their place in the row.
enum RowButtonIndex : int32_t {
    PreviousUnitButton = 0,
    NextUnitButton = 1,
    NextInGroupButton = 2,
    ScrollUpButton = 3,
    ScrollDownButton = 4,
    ExitButton = 5,
    FormationButton = 6,
    EighthButton = 7,  // divide / recombine, in the editors the veteran mark
};

// Drawing, hover and click all pass L.buttonCount, so a row with fewer buttons is placed and
// tested alike.
ScreenRect RowButtonOf(int32_t index) { return RowButton(L.buttonCount, index); }
int32_t RowButtonUnderCursor() { return ButtonUnderCursor(ButtonRowX(L.buttonCount), ButtonRowY(), L.buttonCount); }

void RepeatEquipmentScroll(int32_t step) {
    // The sign of the step picks the arrow shown as pressed, so the button and the direction can't
    // disagree.
    const ScreenRect arrow = RowButtonOf(step < 0 ? ScrollUpButton : ScrollDownButton);
    RepeatScroll(arrow.x, arrow.y, 200, 5, [step] { return ScrollUnitEquipmentList(step); });
}

// Runs through the report's areas one after another; a hit in one does not skip the rest. The
// result tells the loop whether any area took the click.
bool CUnitReportScreen::OnClick(ReportPanel& panel) {
    const uint32_t unit = L.unit;
    bool hit = false;
    // 1. The deployment box.
    if (PressBox(DeploymentBox())) {
        hit = true;
        // Only a true answer leads to a redraw. The summary lines are refreshed along with the
        // box, as the order may change what they say.
        if (ClickDeploymentBox(unit)) {
            DrawDeploymentBox(unit, false);
            RedrawUnitSummaryLines(unit);
        }
    }
    // 2. The emphasis box.
    if (PressBox(EmphasisBox())) {
        hit = true;
        CycleLossEmphasis(unit);
    }
    // 3. The equipment rows: the weapon-system sheet.
    for (int32_t row = 0; row < ListRows; ++row) {
        const ScreenRect r = EquipmentRow(row);
        if (!InBox(r)) continue;
        const uint32_t item = UnitEquipmentRowItem(unit, row);
        // A row without a valid item gives a number outside the equipment table and is passed
        // over, so the sheet is never opened for an empty row.
        if (item >= EquipmentCount) continue;
        hit = true;
        PressWideButton(r.x, r.y);
        RunWeaponSystemInfo(item);
    }
    // 4. The scroll arrows.
    for (int32_t position = ScrollUpButton; position <= ScrollDownButton; ++position) {
        if (!InBox(RowButtonOf(position))) continue;
        hit = true;
        // The arrows have their own step because holding one repeats the scroll; step 6 leaves
        // them out so that one press is not handled twice.
        RepeatEquipmentScroll(position == ScrollUpButton ? -1 : 1);
    }
    // 5. The transport buttons.
    for (int32_t i = 0; i < L.transport.count; ++i) {
        if (!PressBox(TransportButton(L.transportTop, i))) continue;
        hit = true;
        // 2 is the result that makes RunUnitReportScreen open the report again for the current
        // unit. It takes effect once the loop ends.
        if (CarryOutTransportAction(unit, L.transport.actions[i])) panel.result = 2;
        // The whole side area is cleared because the panels' heights can change. The strengths
        // must be drawn before the transport options, which are placed below them from the heights
        // just stored.
        gfx::ClearRectToBackground(SidePanels());
        DrawUnitStrengthPanels(unit, false);
        DrawTransportOptions(unit, false);
        DrawDeploymentBox(unit, false);
        // Drawing has rebuilt L.transport, so going on would test the same click against the new
        // list of buttons.
        break;
    }
    // 6. The other buttons of the row.
    const int32_t button = RowButtonUnderCursor();
    // A negative index means the cursor is on no button of the row.
    if (button >= 0 && button != ScrollUpButton && button != ScrollDownButton) {
        hit = true;
        const ScreenRect pressed = RowButtonOf(button);
        PressImageButton(pressed.x, pressed.y);
        switch (button) {
            case PreviousUnitButton: StepUnitSelection(-1); break;
            case NextUnitButton: StepUnitSelection(1); break;
            case NextInGroupButton:
                // A unit that is its own successor stands alone in its stack, so there is nothing
                // to select.
                if (NextUnitInStack(unit) != unit) SelectNextGroupedUnit();
                break;
            case ExitButton: UnitReportResult = 0; EndReportLoop(panel, 0); break;
            // 1 makes RunUnitReportScreen go on to the formation report once this panel is closed.
            case FormationButton: UnitReportResult = 1; EndReportLoop(panel, 1); break;
            case EighthButton: {
                const int answer = PressUnitReportEighthButton(unit);
                // Only answer 1 calls for new summary lines; any other answer needs no drawing
                // here.
                if (answer == 1) RedrawUnitSummaryLines(unit);
                break;
            }
            default: break;
        }
    }
    // Copied only when set: a zero must not wipe out the 2 that a transport action may have stored
    // in the panel.
    if (UnitReportResult != 0) panel.result = UnitReportResult;
    return hit;
}

// Collects two help texts and a cursor shape, then shows them once at the end. Later areas
// overwrite earlier ones, and a cursor over nothing leaves both texts empty, which clears the old
// help.
void CUnitReportScreen::OnHover(ReportPanel& panel) {
    const uint32_t unit = L.unit;
    std::string upper, lower;
    bool hand = false;
    if (InBox(DeploymentBox())) {
        upper = DeploymentBoxDescription(unit);
        lower = DeploymentBoxAction(unit);
        // The box explains itself even when it can't be used; only the hand cursor is withheld.
        hand = IsDeploymentBoxEnabled(unit);
    } else if (InBox(EmphasisBox())) {
        upper = EmphasisBoxDescription(unit);
        lower = Text(TextId::ClickHereToSetUnitOrdersEmphasis);
        hand = true;
    }
    for (int32_t row = 0; row < ListRows; ++row) {
        if (!InBox(EquipmentRow(row))) continue;
        const uint32_t item = UnitEquipmentRowItem(unit, row);
        if (item >= EquipmentCount) continue;
        upper = EquipmentName(item);
        lower = Text(TextId::ClickHereForWeaponSystemInformation);
        hand = true;
    }
    const char* const Actions[7] = {
        Text(TextId::ClickHereToExamineThePreviousUnit), Text(TextId::ClickHereToExamineTheNextUnit),
        Text(TextId::ClickHereToExamineTheNextGroupedUnit), Text(TextId::ClickHereToScrollToPreviousEquipment),
        Text(TextId::ClickHereToScrollToNextEquipment), Text(TextId::ClickHereToExitTheUnitReport),
        Text(TextId::ClickHereToDisplayCurrentFormation)};
    const char* const Descriptions[7] = {
        Text(TextId::ThisIsThePreviousUnitButton), Text(TextId::ThisIsTheNextUnitButton), Text(TextId::ThisIsTheNextInGroupButton),
        Text(TextId::ThisIsThePreviousEquipmentButton), Text(TextId::ThisIsTheNextEquipmentButton), Text(TextId::ThisIsTheExitButton),
        Text(TextId::ThisIsTheFormationDisplayButton)};
    const int32_t button = RowButtonUnderCursor();
    // The two tables hold places 0 to 6, so the eighth button must stay out of this branch. Its
    // texts come from functions, as they depend on the unit and the mode.
    if (button >= 0 && button < EighthButton) {
        upper = Descriptions[button];
        lower = Actions[button];
        hand = true;
        const UnitRecord& u = UnitTable[unit];
        // With no other unit in the stack the description stays, but the action and the hand
        // cursor go.
        if (button == NextInGroupButton && StackHeight(u.X, u.Y, UnitForce(unit)) <= 1) {
            lower.clear();
            hand = false;
        } else if (button == ScrollUpButton && UnitEquipmentScroll < 1) {
            lower = Text(TextId::ThereIsNoMoreEquipmentAbove);
            hand = false;
        } else if (button == ScrollDownButton && UnitEquipmentScroll >= FirstEmptySlot(unit) - 13) {
            lower = Text(TextId::ThereIsNoMoreEquipmentBelow);
            hand = false;
        }
    } else if (button == EighthButton) {
        upper = UnitReportEighthButtonDescription();
        lower = UnitReportEighthButtonAction(unit);
        // An empty action text means that a press would do nothing, so the hand is not shown.
        hand = !lower.empty();
    }
    // Indexed by the transport action, 1 to 5. Entry 0 is a filler, and the range test below keeps
    // other values out of the table.
    const char* const TransportHelp[6] = {"",
                                                 Text(TextId::ClickHereToDisembark),
                                                 Text(TextId::ClickHereToOrderYourUnitToBoard),
                                                 Text(TextId::BoardAircraftAction),
                                                 Text(TextId::BoardHelicoptersAction),
                                                 Text(TextId::BoardShipsAction)};
    for (int32_t i = 0; i < L.transport.count; ++i) {
        if (!InBox(TransportButton(L.transportTop, i))) continue;
        const int32_t action = L.transport.actions[i];
        // Transport buttons have no description, so a text left by an earlier area is removed.
        upper.clear();
        lower = action >= 1 && action <= 5 ? TransportHelp[action] : "";
        hand = true;
    }
    ShowReportHelp(panel, upper, lower, hand ? ReportCursor::Hand : ReportCursor::Default);
}

ReportPanel Panel;

// Draws the complete report, from shared state to finished panel. The steps depend on each other:
// the button count and the panel's origin must be known before anything is placed.
void DrawUnitReport(uint32_t unit, bool moveCursor) {
    // Starting from a fresh record also resets the transport panel's height, so that of the last
    // unit does not carry over.
    L = UnitReportLayout{};
    L.unit = unit;
    // A new report starts at the top of its equipment list, whatever the last one was scrolled to.
    UnitEquipmentScroll = 0;
    L.buttonCount = UnitReportButtonCount(unit);
    OpenReportPanel(Panel, UnitReportTitle(unit).c_str(), PanelWidth, PanelHeight, moveCursor);
    // The side panels are placed from this origin, so it has to be stored before they are drawn.
    UnitReportX0 = Panel.rect.x;
    UnitReportY0 = Panel.rect.y;
    // The deployment and emphasis boxes with their headings.
    gfx::DrawFramedBox(DeploymentFrame(), 1);
    gfx::DrawFramedBox(EmphasisFrame(), 1);
    // Air units and attack helicopters have a mission where other units have a deployment, which
    // decides the heading.
    const bool flies = IsAirUnit(unit) || IsAttackHelicopter(unit);
    const ScreenPoint deployment = DeploymentHeadingAt(), emphasis = EmphasisHeadingAt();
    // Each heading fitted to its frame's inside, above the box it names.
    auto heading = [](const char* text, ScreenPoint at, ScreenRect frame, ScreenRect box) {
        const ScreenRect line = gfx::CentredLineBox(at.x, at.y, frame.width - 8, 15);
        // The height is cut where the box begins: a line at 100 with height 15 over a box at 110
        // keeps only 10 rows, so the heading does not run into it.
        gfx::DrawTextInBox(text, ScreenRect{line.x, line.y, line.width, std::min(line.height, box.y - line.y)}, FontMedium,
                           0, gfx::TextAlign::Centre);
    };
    heading(flies ? Text(TextId::Mission) : Text(TextId::Deployment), deployment, DeploymentFrame(), DeploymentBox());
    DrawDeploymentBox(unit, true);
    heading(Text(TextId::OrdersEmphasis), emphasis, EmphasisFrame(), EmphasisBox());
    DrawLossEmphasisButton(unit, 0);
    // The frame around the list and the side panels.
    gfx::DrawFramedBox(ContentsFrame(), 0);
    for (int32_t i = 0; i < L.buttonCount; ++i) {
        const ScreenRect b = RowButtonOf(i);
        gfx::DrawButton(b.x, b.y, i == EighthButton ? EighthImage() : ButtonImages[i], true, false);
    }
    DrawUnitEquipmentList(unit, false);
    DrawUnitSummaryLines(unit, FontMedium);
    DrawUnitStrengthPanels(unit, true);
    // Comes after the strength panels, which set the top and height that this panel is stacked
    // under.
    DrawTransportOptions(unit, true);
    FinishReportPanel(Panel);
}

}  // namespace

void DrawUnitSummaryLines(uint32_t unit, int fontKind) {
    // Three lines 10 apart, each fitted to its tenth of the area they are cleared in, below a blank
    // row: clear of the frame above the first and of the line above the others.
    const ScreenRect r = SummaryLines();
    const std::string lines[3] = {UnitSummaryText(unit).c_str(), UnitCapabilitiesText(unit).c_str(),
                                  UnitCharacteristicsText(unit).c_str()};
    for (int32_t i = 0; i < 3; ++i)
        gfx::DrawTextInBox(lines[i].c_str(), ScreenRect{r.x, r.y + 10 * i + 1, r.width, 9}, fontKind, 0,
                           gfx::TextAlign::Centre);
}

// The area is cleared first because the new text would otherwise be drawn over the old, and only
// this strip is presented.
void RedrawUnitSummaryLines(uint32_t unit) {
    const ScreenRect r = SummaryLines();
    gfx::ClearRectToBackground(r);
    DrawUnitSummaryLines(unit, FontSmall);
    gfx::PresentRect(r);
}

// With fullDraw the box is part of a fresh panel and needs neither clearing nor its own present.
// Without it, the old text is wiped first and the box alone is brought to the display.
void DrawDeploymentBox(uint32_t unit, bool fullDraw) {
    const ScreenRect r = DeploymentBox();
    if (!fullDraw) gfx::ClearRectToBackground(r);
    gfx::DrawTextButton(r.x, r.y, UnitStatusText(unit).c_str(), IsDeploymentBoxEnabled(unit) ? 0 : 2);
    if (!fullDraw) gfx::PresentRect(r);
}

void DrawUnitStrengthPanels(uint32_t unit, bool fullDraw) {
    const UnitReportPanelText strengths = UnitStrengthsPanel(unit);
    const UnitReportPanelText special = UnitSpecialAbilitiesPanel(unit);
    const int32_t left = X0() + SidePanelCentre - SidePanelWidth / 2;
    const int32_t top = Y0() + StrengthsTop;
    DrawPanelLines(Text(TextId::Strengths), strengths, top);
    // With strengths 80 high the special abilities start at 70 + 80 + 10 = 160 from the panel's
    // top. If those are 60 high, the transport panel follows at 160 + 60 + 10 = 230.
    L.specialTop = top + strengths.height + 10;
    L.specialHeight = special.height;
    DrawPanelLines(Text(TextId::SpecialAbilities), special, L.specialTop);
    if (!fullDraw) {
        gfx::PresentRect({left, top, SidePanelWidth, strengths.height});
        gfx::PresentRect({left, L.specialTop, SidePanelWidth, special.height});
    }
}

void DrawTransportOptions(uint32_t unit, bool fullDraw) {
    // Stored before the early return, so that a unit with no options also leaves hover and click
    // with an empty list to walk through.
    L.transport = BuildTransportOptions(unit);
    if (L.transport.count == 0) return;
    const int32_t centre = X0() + SidePanelCentre;
    L.transportTop = L.specialTop + L.specialHeight + 10;
    const int32_t height = L.transport.count * TransportRowStep + 20;
    // The panel never shrinks while the report is open: a shorter list leaves no old rows showing.
    L.transportHeight = fullDraw || height > L.transportHeight ? height : L.transportHeight;
    const ScreenRect r{centre - SidePanelWidth / 2, L.transportTop, SidePanelWidth, L.transportHeight};
    gfx::DrawFramedBox(r, 1);
    gfx::DrawCentredText(TransportOptionsTitle(unit), centre, r.y + 6, FontMedium);
    for (int32_t i = 0; i < L.transport.count; ++i) {
        const ScreenRect b = TransportButton(L.transportTop, i);
        gfx::DrawTextButton(b.x, b.y, TransportActionLabel(L.transport.actions[i]), 0);
    }
    if (!fullDraw) gfx::PresentRect(r);
}

// Each round shows one unit. Going to another unit is a new round and not a nested call, so paging
// through many units does not pile up open panels.
void RunUnitReportScreen(uint32_t unit, bool moveCursor) {
    for (;;) {
        // Remembered before the report runs, and selected again afterwards, so that paging through
        // units leaves the formation selection as it was.
        const uint32_t formation = SelectedFormation;
        UnitReportResult = 0;
        DrawUnitReport(unit, moveCursor);
        CUnitReportScreen screen(gfx::ModalButtons::Left);
        RunReportLoop(Panel, screen);
        // UnitReportResult wins when it is set; otherwise the panel's own result counts, which is
        // how the 2 of a transport action gets here.
        const int32_t result = UnitReportResult != 0 ? UnitReportResult : Panel.result;
        CloseReportPanel(Panel);
        SelectUnit(CurrentUnit, true);
        SelectFormation(CurrentForce, formation);
        // The position is read after the loop, so this is the hex where the unit now stands. The
        // index is checked because the table is read directly.
        if (IsUnitIndexValid(unit)) RedrawHex(UnitTable[unit].X, UnitTable[unit].Y, false, false);
        if (result == 1) {
            // Runs only after the unit report is closed and the formation is selected again, so it
            // opens on that formation. Its end also ends this report.
            RunFormationReportScreen(CurrentForce, SelectedFormation);
            return;
        }
        if (result != 2) return;
        SelectUnit(CurrentUnit, false);
        unit = CurrentUnit;
        // From the second round on the cursor stays where the player has it, so the same button
        // can be pressed again and again.
        moveCursor = false;
    }
}
