// The unit report.
#include "screens/UnitReport.h"

#include <cstdio>
#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "engine/actions/ReportHelpTexts.h"
#include "engine/actions/ReportSelection.h"
#include "engine/actions/UnitReportPanels.h"
#include "engine/actions/UnitReportRules.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/moves/UnitOnMap.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Toolkit.h"
#include "screens/FormationReport.h"
#include "screens/ReportFrame.h"
#include "screens/UnitReportPanel.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

constexpr int32_t PanelWidth = 612;
constexpr int32_t PanelHeight = 412;
constexpr int32_t ButtonRowY = 344;
constexpr int32_t BoxY = 355;
constexpr int32_t ListRows = 14;
constexpr int32_t RowStep = 19;
constexpr int32_t SidePanelWidth = PanelWidth / 2 - 72;        // 234
constexpr int32_t SidePanelCentre = PanelWidth * 3 / 4;        // 459
constexpr int32_t StrengthsTop = 70;
constexpr int32_t TransportButtonX = 391;

const int32_t ButtonImages[8] = {91, 90, 95, 10, 11, 0, 85, 18};

struct UnitReportLayout {
    uint32_t unit = 4000;
    int32_t buttonCount = 0;
    int32_t buttonX = 0;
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
    for (int32_t i = 0; i < UnitSlotCount; ++i)
        if (UnitTable[unit].EQUIPMENT[i].ItemId == 0) return i;
    return 23;
}

void DrawPanelLines(const char* title, const UnitReportPanelText& text, int32_t top) {
    const int32_t centre = X0() + SidePanelCentre;
    gfx::DrawFramedBox({centre - SidePanelWidth / 2, top, SidePanelWidth, text.height}, 1);
    gfx::DrawCentredText(title, centre, top + 6, FontMedium);
    int32_t y = top + 26;
    for (const std::string& line : text.lines) {
        if (y + 8 > top + text.height) break;
        gfx::DrawCentredText(line.c_str(), centre, y, FontSmall);
        y += 10;
    }
}

class CUnitReportScreen : public CReportScreen {
public:
    bool OnClick(ReportPanel& panel) override;
    void OnHover(ReportPanel& panel) override;
    void OnWheel(ReportPanel&, int32_t step) override { ScrollUnitEquipmentList(step); }
};

void RepeatEquipmentScroll(int32_t step) {
    const int32_t position = (step + 1) / 2 + 3;
    RepeatScroll(L.buttonX + ReportButtonStep * position, Y0() + ButtonRowY, 200, 5,
                 [step] { return ScrollUnitEquipmentList(step); });
}

bool CUnitReportScreen::OnClick(ReportPanel& panel) {
    const uint32_t unit = L.unit;
    bool hit = false;
    // 1. The deployment box.
    if (CursorInBox(X0() + 10, Y0() + BoxY, 136, 17)) {
        hit = true;
        PressTextButton(X0() + 10, Y0() + BoxY);
        if (ClickDeploymentBox(unit)) {
            DrawDeploymentBox(unit, false);
            RedrawUnitSummaryLines(unit);
        }
    }
    // 2. The emphasis box.
    if (CursorInBox(X0() + 466, Y0() + BoxY, 136, 17)) {
        hit = true;
        PressTextButton(X0() + 466, Y0() + BoxY);
        CycleLossEmphasis(unit);
    }
    // 3. The equipment rows: the weapon-system sheet.
    for (int32_t row = 0; row < ListRows; ++row) {
        if (!CursorInBox(X0() + 12, Y0() + 60 + RowStep * row, 55, 18)) continue;
        const uint32_t item = UnitEquipmentRowItem(unit, row);
        if (item >= EquipmentCount) continue;
        hit = true;
        PressWideButton(X0() + 12, Y0() + 60 + RowStep * row);
        RunWeaponSystemInfo(item);
    }
    // 4. The scroll arrows.
    for (int32_t position = 3; position <= 4; ++position) {
        if (!CursorInBox(L.buttonX + ReportButtonStep * position, Y0() + ButtonRowY, 25, 25)) continue;
        hit = true;
        RepeatEquipmentScroll(position == 3 ? -1 : 1);
    }
    // 5. The transport buttons.
    for (int32_t i = 0; i < L.transport.count; ++i) {
        const int32_t y = L.transportTop + 16 + 17 * i;
        if (!CursorInBox(X0() + TransportButtonX, y, 136, 17)) continue;
        hit = true;
        PressTextButton(X0() + TransportButtonX, y);
        if (CarryOutTransportAction(unit, L.transport.actions[i])) panel.result = 2;
        gfx::ClearRectToBackground({X0() + 342, Y0() + 60, 234, 266});
        DrawUnitStrengthPanels(unit, false);
        DrawTransportOptions(unit, false);
        DrawDeploymentBox(unit, false);
        break;
    }
    // 6. The other buttons of the row.
    const int32_t button = ButtonUnderCursor(L.buttonX, Y0() + ButtonRowY, L.buttonCount);
    if (button >= 0 && button != 3 && button != 4) {
        hit = true;
        PressImageButton(L.buttonX + ReportButtonStep * button, Y0() + ButtonRowY);
        switch (button) {
            case 0: StepUnitSelection(-1); break;
            case 1: StepUnitSelection(1); break;
            case 2:
                if (NextUnitInStack(unit) != unit) SelectNextGroupedUnit();
                break;
            case 5: UnitReportResult = 0; EndReportLoop(panel, 0); break;
            case 6: UnitReportResult = 1; EndReportLoop(panel, 1); break;
            case 7: {
                const int answer = PressUnitReportEighthButton(unit);
                if (answer == 1) RedrawUnitSummaryLines(unit);
                break;
            }
            default: break;
        }
    }
    if (UnitReportResult != 0) panel.result = UnitReportResult;
    return hit;
}

void CUnitReportScreen::OnHover(ReportPanel& panel) {
    const uint32_t unit = L.unit;
    std::string upper, lower;
    bool hand = false;
    if (CursorInBox(X0() + 10, Y0() + BoxY, 136, 17)) {
        upper = DeploymentBoxDescription(unit);
        lower = DeploymentBoxAction(unit);
        hand = IsDeploymentBoxEnabled(unit);
    } else if (CursorInBox(X0() + 466, Y0() + BoxY, 136, 17)) {
        upper = EmphasisBoxDescription(unit);
        lower = Text(TextId::ClickHereToSetUnitOrdersEmphasis);
        hand = true;
    }
    for (int32_t row = 0; row < ListRows; ++row) {
        if (!CursorInBox(X0() + 12, Y0() + 60 + RowStep * row, 55, 18)) continue;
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
    const int32_t button = ButtonUnderCursor(L.buttonX, Y0() + ButtonRowY, L.buttonCount);
    if (button >= 0 && button < 7) {
        upper = Descriptions[button];
        lower = Actions[button];
        hand = true;
        const UnitRecord& u = UnitTable[unit];
        if (button == 2 && StackHeight(u.X, u.Y, UnitForce(unit)) <= 1) {
            lower.clear();
            hand = false;
        } else if (button == 3 && UnitEquipmentScroll < 1) {
            lower = Text(TextId::ThereIsNoMoreEquipmentAbove);
            hand = false;
        } else if (button == 4 && UnitEquipmentScroll >= FirstEmptySlot(unit) - 13) {
            lower = Text(TextId::ThereIsNoMoreEquipmentBelow);
            hand = false;
        }
    } else if (button == 7) {
        upper = UnitReportEighthButtonDescription();
        lower = UnitReportEighthButtonAction(unit);
        hand = !lower.empty();
    }
    const char* const TransportHelp[6] = {"",
                                                 Text(TextId::ClickHereToDisembark),
                                                 Text(TextId::ClickHereToOrderYourUnitToBoard),
                                                 Text(TextId::BoardAircraftAction),
                                                 Text(TextId::BoardHelicoptersAction),
                                                 Text(TextId::BoardShipsAction)};
    for (int32_t i = 0; i < L.transport.count; ++i) {
        if (!CursorInBox(X0() + TransportButtonX, L.transportTop + 16 + 17 * i, 136, 17)) continue;
        const int32_t action = L.transport.actions[i];
        upper.clear();
        lower = action >= 1 && action <= 5 ? TransportHelp[action] : "";
        hand = true;
    }
    ShowReportHelp(panel, upper, lower, hand ? ReportCursor::Hand : ReportCursor::Default);
}

ReportPanel Panel;

void DrawUnitReport(uint32_t unit, bool moveCursor) {
    L = UnitReportLayout{};
    L.unit = unit;
    UnitEquipmentScroll = 0;
    L.buttonCount = UnitReportButtonCount(unit);
    OpenReportPanel(Panel, UnitReportTitle(unit).c_str(), PanelWidth, PanelHeight, moveCursor);
    UnitReportX0 = Panel.rect.x;
    UnitReportY0 = Panel.rect.y;
    L.buttonX = X0() + (PanelWidth - L.buttonCount * ReportButtonStep) / 2;
    // The deployment and emphasis boxes with their headings.
    gfx::DrawFramedBox({X0() + 6, Y0() + 337, 144, 38}, 1);
    gfx::DrawFramedBox({X0() + 462, Y0() + 337, 144, 38}, 1);
    const bool flies = IsAirUnit(unit) || IsAttackHelicopter(unit);
    gfx::DrawCentredText(flies ? Text(TextId::Mission) : Text(TextId::Deployment), X0() + 78, Y0() + ButtonRowY, FontMedium);
    DrawDeploymentBox(unit, true);
    gfx::DrawCentredText(Text(TextId::OrdersEmphasis), X0() + 534, Y0() + ButtonRowY, FontMedium);
    DrawLossEmphasisButton(unit, 0);
    // The frame around the list and the side panels.
    gfx::DrawFramedBox({X0() + 6, Y0() + 52, PanelWidth - 12, 282}, 0);
    for (int32_t i = 0; i < L.buttonCount; ++i)
        gfx::DrawButton(L.buttonX + ReportButtonStep * i, Y0() + ButtonRowY, i == 7 ? EighthImage() : ButtonImages[i],
                        true, false);
    DrawUnitEquipmentList(unit, false);
    DrawUnitSummaryLines(unit, FontMedium);
    DrawUnitStrengthPanels(unit, true);
    DrawTransportOptions(unit, true);
    FinishReportPanel(Panel);
}

}  // namespace

void DrawUnitSummaryLines(uint32_t unit, int fontKind) {
    const int32_t centre = X0() + PanelWidth / 2;
    gfx::DrawCentredText(UnitSummaryText(unit).c_str(), centre, Y0() + 20, fontKind);
    gfx::DrawCentredText(UnitCapabilitiesText(unit).c_str(), centre, Y0() + 30, fontKind);
    gfx::DrawCentredText(UnitCharacteristicsText(unit).c_str(), centre, Y0() + 40, fontKind);
}

void RedrawUnitSummaryLines(uint32_t unit) {
    const ScreenRect r{X0() + 12, Y0() + 20, PanelWidth - 24, 30};
    gfx::ClearRectToBackground(r);
    DrawUnitSummaryLines(unit, FontSmall);
    gfx::PresentRect(r);
}

void DrawDeploymentBox(uint32_t unit, bool fullDraw) {
    const ScreenRect r{X0() + 10, Y0() + BoxY, 136, 17};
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
    L.specialTop = top + strengths.height + 10;
    L.specialHeight = special.height;
    DrawPanelLines(Text(TextId::SpecialAbilities), special, L.specialTop);
    if (!fullDraw) {
        gfx::PresentRect({left, top, SidePanelWidth, strengths.height});
        gfx::PresentRect({left, L.specialTop, SidePanelWidth, special.height});
    }
}

void DrawTransportOptions(uint32_t unit, bool fullDraw) {
    L.transport = BuildTransportOptions(unit);
    if (L.transport.count == 0) return;
    const int32_t centre = X0() + SidePanelCentre;
    L.transportTop = L.specialTop + L.specialHeight + 10;
    const int32_t height = L.transport.count * 17 + 20;
    // The panel never shrinks while the report is open: a shorter list leaves no old rows showing.
    L.transportHeight = fullDraw || height > L.transportHeight ? height : L.transportHeight;
    const ScreenRect r{centre - SidePanelWidth / 2, L.transportTop, SidePanelWidth, L.transportHeight};
    gfx::DrawFramedBox(r, 1);
    gfx::DrawCentredText(TransportOptionsTitle(unit), centre, r.y + 6, FontMedium);
    for (int32_t i = 0; i < L.transport.count; ++i)
        gfx::DrawTextButton(X0() + TransportButtonX, r.y + 16 + 17 * i, TransportActionLabel(L.transport.actions[i]),
                            0);
    if (!fullDraw) gfx::PresentRect(r);
}

void RunUnitReportScreen(uint32_t unit, bool moveCursor) {
    for (;;) {
        const uint32_t formation = SelectedFormation;
        UnitReportResult = 0;
        DrawUnitReport(unit, moveCursor);
        CUnitReportScreen screen;
        RunReportLoop(Panel, screen);
        const int32_t result = UnitReportResult != 0 ? UnitReportResult : Panel.result;
        CloseReportPanel(Panel);
        SelectUnit(CurrentUnit, true);
        SelectFormation(CurrentForce, formation);
        if (IsUnitIndexValid(unit)) RedrawHex(UnitTable[unit].X, UnitTable[unit].Y, false, false);
        if (result == 1) {
            RunFormationReportScreen(CurrentForce, SelectedFormation);
            return;
        }
        if (result != 2) return;
        SelectUnit(CurrentUnit, false);
        unit = CurrentUnit;
        moveCursor = false;
    }
}
