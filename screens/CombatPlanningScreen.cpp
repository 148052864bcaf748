// The combat planning screen.
#include "screens/CombatPlanningScreen.h"

#include <string>

#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanHelp.h"
#include "engine/moves/CombatPlanning.h"
#include "gfx/MapViewMode.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Toolkit.h"
#include "screens/HexPanes.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/AssaultStatus.h"
#include "state/FogOfWar.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitTable.h"

namespace {

// Draws the attack plan held in CombatPlanState as one panel and turns mouse and key input into
// changes to it. DrawCombatPlan opens the panel, LayOut derives the areas from its rectangle, and
// the drawing helpers, the click handler and the hover handler read those same areas from P, so
// what is drawn and what is hit stay together. A click on a unit goes to ClickPlanUnit and, when
// that reports a change, the affected areas and the help are redrawn. The loop's result tells the
// caller which attack to show next.
constexpr int32_t W = HexPaneWidth, H = HexPaneHeight;
constexpr uint32_t CrossOutColour = 0xFF0000;

// tw and th are the target cell's size and must be set before LayOut, which centres the target by
// them; the other members come from LayOut.
struct PlanLayout {
    int32_t x0 = 0, y0 = 0, pw = 0, ph = 0;
    int32_t tw = 0, th = 0;
    ScreenPoint slots[6];
    ScreenRect target, time, support, ours, enemy;
    int32_t buttonX = 0, buttonY = 0;
} P;
ReportPanel Panel;

CombatPlanRecord& S() { return CombatPlanState; }

void LayOut() {
    const ScreenRect& r = Panel.rect;
    P.x0 = r.x;
    P.y0 = r.y;
    P.pw = r.width;
    P.ph = r.height;
    const int32_t x0 = P.x0, y0 = P.y0;
    // The slots run clockwise from the hex above the target: 0 above, 1 and 2 on the right, 3
    // below, 4 and 5 on the left, the side columns shifted by half a pane.
    P.slots[0] = {x0 + W + 12, y0 + 20};
    P.slots[1] = {x0 + 2 * W + 12, y0 + H / 2 + 10};
    P.slots[2] = {x0 + 2 * W + 12, y0 + 3 * H / 2 + 10};
    P.slots[3] = {x0 + W + 12, y0 + 2 * H};
    P.slots[4] = {x0 + 12, y0 + 3 * H / 2 + 10};
    P.slots[5] = {x0 + 12, y0 + H / 2 + 10};
    P.target = {x0 + 16 + (3 * W - P.tw) / 2, y0 + 13 + (3 * H - P.th) / 2, P.tw, P.th};
    P.time = {x0 + 2 * W + 12, y0 + 20, W, P.slots[1].y - P.slots[0].y};
    // The width takes up what the panes leave: the right edge is 3 * W + 16 + 580 - 3 * W = 596
    // from x0 whatever W is.
    P.support = {x0 + 3 * W + 16, y0 + 20, 580 - 3 * W, 3 * H - 20};
    // On a panel 612 wide the left pane spans 25 to 217, the buttons start at 232 and the right
    // pane spans 395 to 587, so both panes keep 25 to the panel's edge.
    P.ours = {x0 - 32 + (P.pw / 2 - 192) / 2, y0 + P.ph - 70, 192, 30};
    P.enemy = {x0 + 32 + (3 * P.pw / 2 - 192) / 2, y0 + P.ph - 70, 192, 30};
    P.buttonX = x0 + (P.pw - 148) / 2;
    P.buttonY = y0 + P.ph - 68;
}

// Three icons a row, 31 apart: index 7 is column 1 of row 2, 35 right of the area's edge and 102
// below the panel's top.
ScreenPoint SupportIconAt(int i) { return {P.support.x + 4 + (i % 3) * 31, P.y0 + 40 + (i / 3) * 31}; }
// An x of 999 marks a slot without a hex; such slots are neither drawn nor hit.
bool SlotHasHex(int slot) { return S().NeighbourHexes[slot].x != 999; }
// The range test comes first, so a number of 4000 or more never reaches the lookup.
bool OnMapWithItems(uint32_t unit) { return unit < 4000 && UnitHasEquipment(unit, true); }
// Indexes UnitTable directly: the caller must have passed the unit through OnMapWithItems.
bool AssaultingPlanHex(uint32_t unit) {
    const UnitRecord& u = UnitTable[unit];
    return CanUnitMoveToTarget(unit) && u.GOINGTOX == S().PlanX && u.GOINGTOY == S().PlanY;
}
bool CanJoin(uint32_t unit) {
    return CanUnitMoveTo(unit, S().PlanX, S().PlanY, 0) || CanUnitAttackHex(unit, S().PlanX, S().PlanY);
}

void DrawNeighbourStack(int slot) {
    const PlanNeighbourHex& hex = S().NeighbourHexes[slot];
    // A hex the side does not know shows no counters at all; in a known one the enemy counters
    // still depend on whether the hex is visible.
    if (!IsHexKnownToSide(hex.x, hex.y, CurrentForce)) return;
    for (int i = 0; i < 9; ++i) {
        const uint32_t unit = S().NeighbourStacks[slot][i];
        if (!OnMapWithItems(unit)) continue;
        const ScreenPoint at = HexPaneIconAt(P.slots[slot].x, P.slots[slot].y, i);
        if (UnitForce(unit) != CurrentForce) {
            DrawPaneCounter(unit, at, IsHexVisibleToSide(hex.x, hex.y, CurrentForce), false);
        } else if (!CanJoin(unit)) {
            DrawPaneCounter(unit, at, true, false);
        } else {
            // Only own units that can move to or attack the target hex carry the assault state and
            // a cooperation marker against PlanUnit.
            DrawPaneCounter(unit, at, true, AssaultingPlanHex(unit));
            DrawCooperationMarker(at, SupportRelation(unit, S().PlanUnit));
        }
    }
}

void DrawNeighbourPane(int slot) {
    if (!SlotHasHex(slot)) return;
    CollectNeighbourStack(slot);
    DrawHexPaneBox(S().NeighbourHexes[slot].x, S().NeighbourHexes[slot].y, P.slots[slot].x, P.slots[slot].y);
    DrawNeighbourStack(slot);
}

// An area's label, centred at its place in the frame's inside, above the first row the area
// draws in: a longer translation steps its face down there, never crossing the frame into the next area.
void DrawAreaLabel(const ScreenRect& area, const char* label) {
    // The label's box ends 40 below the panel's top, where the support icons and the time boxes
    // begin.
    const int32_t top = P.y0 + 28 - gfx::TextInkAbove;
    gfx::DrawTextInBox(label, {area.x + 4, top, area.width - 8, P.y0 + 40 - top}, FontMedium, 0, gfx::TextAlign::Centre);
}

void DrawSupportIcons() {
    gfx::DrawFramedBox(P.support, 1);
    DrawAreaLabel(P.support, Text(TextId::Support));
    for (int i = 0; i < S().SupportCount && i < PlanSupportSlots; ++i) {
        const int32_t entry = S().SupportList[i];
        // The sign is only a mark: -215 is unit 215 drawn crossed out, 215 the same unit without
        // the cross.
        const uint32_t unit = static_cast<uint32_t>(entry < 0 ? -entry : entry);
        if (!OnMapWithItems(unit)) continue;
        const ScreenPoint at = SupportIconAt(i);
        DrawUnitCounter(static_cast<int32_t>(unit), at, 1, 0);
        if (entry < 0) {
            gfx::DrawLine(at.x + 1, at.y + 1, at.x + 30, at.y + 30, 2, CrossOutColour);
            gfx::DrawLine(at.x + 1, at.y + 32, at.x + 30, at.y - 1, 2, CrossOutColour);
        }
    }
}

void DrawTargetPane(bool noPresent) {
    const ScreenRect& t = P.target;
    // In the large flat view the pane gets the frame sheet's cell frame around the hex.
    if (ZoomMode == ZoomLarge2d) gfx::DrawMaskedSprite(t.width, t.height, t.x - 4, t.y - 3, gfx::SheetFrame, 0, 110, 0);
    DrawHexCell(S().PlanX, S().PlanY, {t.x, t.y});
    if (!noPresent) gfx::PresentRect({t.x - 4, t.y - 3, t.width, t.height});
}

// The pane's two lines share the inside of its frame, one half each, centred: a longer
// translation steps its face down to its half, never out past the frame onto the buttons.
void DrawEstimatePane(const ScreenRect& r, const std::string& first, const std::string& second) {
    gfx::DrawFramedBox(r, 1);
    const int32_t half = (r.height - 8) / 2;
    gfx::DrawTextInBox(first.c_str(), {r.x + 4, r.y + 4, r.width - 8, half}, FontMedium, 0, gfx::TextAlign::Centre);
    gfx::DrawTextInBox(second.c_str(), {r.x + 4, r.y + 4 + half, r.width - 8, half}, FontMedium, 0, gfx::TextAlign::Centre);
}

void DrawEstimatePanes() {
    const PlanFigureLines f = PlanFigures();
    DrawEstimatePane(P.ours, f.ourAttack, f.ourDefense);
    DrawEstimatePane(P.enemy, f.enemyAttack, f.enemyDefense);
}

void DrawTimeExpended() {
    UpdateTimeExpended();
    const int32_t centre = P.time.x + P.time.width / 2;
    const ScreenRect strip{centre - 65, P.y0 + 40, 130, 12};
    gfx::ClearRectToBackground(strip);
    const int32_t boxes = S().TimeBoxes;
    // Boxes are 12 wide with a gap of 1, so n of them take 13 * n - 1: ten take 129 and start 64
    // left of the centre, just inside the cleared strip of 130.
    const int32_t left = centre - (13 * boxes - 1) / 2;
    for (int32_t i = 0; i < boxes; ++i)
        gfx::DrawTransparent(gfx::SheetUnitView, 60, i < S().TimeUsedElsewhere ? 12 : 0, {left + 13 * i, P.y0 + 40, 12, 12});
}

void DrawButtons() {
    // The order is the one OnClick switches on: icon mode, previous attack, next attack, exit.
    const int32_t images[4] = {UnitIconMode == 2 ? 126 : 127, 10, 11, 0};
    for (int i = 0; i < 4; ++i) gfx::DrawButton(P.buttonX + ReportButtonStep * i, P.buttonY, images[i], true, false);
}

void DrawCombatPlan(bool moveCursor) {
    // An unknown zoom mode falls back to the large flat view, which keeps the metrics index in
    // range.
    const int32_t mode = ZoomMode >= 0 && ZoomMode < ZoomModeCount ? ZoomMode : ZoomLarge2d;
    P.tw = gfx::screen::MapViewModeMetrics[mode].tileWidth + 6;
    P.th = gfx::screen::MapViewModeMetrics[mode].tileHeight + 6;
    const std::string title = std::string(Text(TextId::PlansForAttackOnLocation)) + FormatLocation(S().PlanX, S().PlanY).c_str();
    if (!IsComputerPlayerRunning()) {
        ShowHelpLine("", FontSmall, 0, HelpLineUpper);
        ShowHelpLine("", FontSmall, 0, HelpLineLower);
    }
    // LayOut reads Panel.rect, so the panel must be opened first.
    OpenReportPanel(Panel, title.c_str(), 612, 412, moveCursor);
    LayOut();
    gfx::DrawFramedBox(P.time, 1);
    DrawAreaLabel(P.time, Text(TextId::TimeExpended));
    CollectNeighbourHexes();
    for (int slot = 0; slot < PlanNeighbourSlots; ++slot) DrawNeighbourPane(slot);
    BuildSupportList(true);
    DrawSupportIcons();
    DrawTargetPane(true);
    DrawButtons();
    DrawEstimatePanes();
    DrawTimeExpended();
    Panel.savedCopy = gfx::CopySavedScreen();
    WriteReportHelpRow(Panel, HelpLineUpper, Text(TextId::ShowingCombatPlanningDialog), FontMedium);
    WriteReportHelpRow(Panel, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    gfx::PresentAll();
}

// After a unit joined or left: the pieces a commitment touches, shown once.
void RedrawAfterCommitment() {
    for (int slot = 0; slot < PlanNeighbourSlots; ++slot) DrawNeighbourPane(slot);
    // The support list is rebuilt ahead of its icons; the target pane and the buttons are left
    // standing.
    BuildSupportList(true);
    DrawSupportIcons();
    DrawEstimatePanes();
    DrawTimeExpended();
    gfx::PresentRect(Panel.rect);
}

class CPlanningScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    // Enter gives the result of the next button, Escape that of a left click on exit.
    void OnEnter(ReportPanel& panel) override { panel.result = 1; }
    void OnEscape(ReportPanel& panel) override { panel.result = 0; }
    bool OnSpaceDown(ReportPanel&) override {
        // A look at the map under the panel: the copy becomes the saved screen again.
        ReleaseReportCopy(Panel);
        ReportFrameHost().ShowCursor(false);
        gfx::RestoreSavedScreen();
        MapViewServices().RedrawMainScreen();
        gfx::PresentAll();
        return true;
    }
    void OnSpaceUp(ReportPanel&) override {
        // The map is redrawn first so that reopening the panel keeps a fresh picture beneath it.
        MapViewServices().RedrawMainScreen();
        DrawCombatPlan(false);
        ReportFrameHost().ShowCursor(true);
    }
    bool OnClick(ReportPanel& panel) override;
    void OnHover(ReportPanel& panel) override;
};

bool CPlanningScreen::OnClick(ReportPanel& panel) {
    // The areas are tested one after another, and a hit in one does not skip the rest.
    bool hit = false;
    const ScreenRect& t = P.target;
    if (CursorInBox(t.x, t.y, t.width, t.height) && CycleTargetStack()) {
        hit = true;
        DrawTargetPane(false);
        OnHover(panel);
    }
    for (int slot = 0; slot < PlanNeighbourSlots; ++slot) {
        if (!SlotHasHex(slot)) continue;
        for (int i = 0; i < 9; ++i) {
            const uint32_t unit = S().NeighbourStacks[slot][i];
            if (!OnMapWithItems(unit) || UnitForce(unit) != CurrentForce) continue;
            const ScreenPoint at = HexPaneIconAt(P.slots[slot].x, P.slots[slot].y, i);
            if (!InBox(PaneCounterBox(at))) continue;
            hit = true;
            if (ClickPlanUnit(unit, panel.rightButton, false) != 2) {
                RedrawAfterCommitment();
                OnHover(panel);
            }
        }
    }
    for (int i = 0; i < S().SupportCount && i < PlanSupportSlots; ++i) {
        const int32_t entry = S().SupportList[i];
        const uint32_t unit = static_cast<uint32_t>(entry < 0 ? -entry : entry);
        if (!OnMapWithItems(unit)) continue;
        const ScreenPoint at = SupportIconAt(i);
        if (!InBox(PaneCounterBox(at))) continue;
        if (ClickPlanUnit(unit, panel.rightButton, true) != 0) {
            hit = true;
            RedrawAfterCommitment();
            OnHover(panel);
        }
        // One click acts on one icon: the redraw has rebuilt SupportList, and going on would test
        // the same click against its new entries.
        break;
    }
    const int button = ButtonUnderCursor(P.buttonX, P.buttonY, 4);
    if (button >= 0) {
        hit = true;
        PressImageButton(P.buttonX + ReportButtonStep * button, P.buttonY);
        switch (button) {
            case 0:
                // Any mode other than 1 becomes 1, so the button ends on 1 or 2; its image is
                // drawn again below to match.
                UnitIconMode = UnitIconMode == 1 ? 2 : 1;
                for (int slot = 0; slot < PlanNeighbourSlots; ++slot) DrawNeighbourPane(slot);
                DrawSupportIcons();
                DrawTargetPane(true);
                gfx::DrawButton(P.buttonX, P.buttonY, UnitIconMode == 2 ? 126 : 127, true, false);
                gfx::PresentRect(Panel.rect);
                ForgetReportHelp(panel);
                OnHover(panel);
                break;
            case 1: EndReportLoop(panel, -1); break;
            case 2: EndReportLoop(panel, 1); break;
            // A right click on exit gives 1, the same as the next button; a left click closes with
            // 0.
            default: EndReportLoop(panel, panel.rightButton ? 1 : 0); break;
        }
    }
    return hit;
}

void CPlanningScreen::OnHover(ReportPanel& panel) {
    // All sections run and work on the same help, so where areas overlap the later one has the
    // last say.
    PlanHelpText help = PlanHelpStart();
    // 1. Buttons.
    const int button = ButtonUnderCursor(P.buttonX, P.buttonY, 4);
    if (button >= 0) ApplyPlanButtonHelp(help, button);
    // 2. The target and its 40-pixel margin.
    const ScreenRect& t = P.target;
    // The margin adds 40 on each side; there the location help joins the target help, inside the
    // pane it does not.
    if (CursorInBox(t.x - 40, t.y - 40, t.width + 80, t.height + 80)) {
        const bool inside = CursorInBox(t.x, t.y, t.width, t.height);
        ApplyPlanTargetHelp(help, inside);
        if (!inside) ApplyPlanLocationHelp(help, S().PlanX, S().PlanY);
    }
    // 3 and 4. Cooperation markers and icons of the neighbour stacks; 5. the hexes themselves.
    for (int slot = 0; slot < PlanNeighbourSlots; ++slot) {
        if (!SlotHasHex(slot)) continue;
        const PlanNeighbourHex& hex = S().NeighbourHexes[slot];
        bool overUnit = false;
        // Units in a hex the side does not know are passed over, so the help reveals nothing the
        // pane hides; the location help below still applies.
        if (IsHexKnownToSide(hex.x, hex.y, CurrentForce)) {
            for (int i = 0; i < 9; ++i) {
                const uint32_t unit = S().NeighbourStacks[slot][i];
                if (!OnMapWithItems(unit)) continue;
                const ScreenPoint at = HexPaneIconAt(P.slots[slot].x, P.slots[slot].y, i);
                if (UnitForce(unit) == CurrentForce && InBox(CooperationMarkerBox(at))) {
                    ApplyPlanCooperationHelp(help, unit);
                    overUnit = true;
                }
                if (InBox(PaneCounterBox(at))) {
                    ApplyPlanNeighbourUnitHelp(help, unit);
                    overUnit = true;
                }
            }
        }
        // The hex itself is described only when no counter or marker in it was under the mouse.
        if (!overUnit && CursorInBox(P.slots[slot].x, P.slots[slot].y, W, H)) ApplyPlanLocationHelp(help, hex.x, hex.y);
    }
    // 6. Support icons.
    for (int i = 0; i < S().SupportCount && i < PlanSupportSlots; ++i) {
        const int32_t entry = S().SupportList[i];
        const uint32_t unit = static_cast<uint32_t>(entry < 0 ? -entry : entry);
        if (!OnMapWithItems(unit)) continue;
        const ScreenPoint at = SupportIconAt(i);
        if (InBox(PaneCounterBox(at))) ApplyPlanSupportUnitHelp(help, unit);
    }
    // 7. The time area.
    if (CursorInBox(P.time.x, P.time.y, P.time.width, P.time.height)) ApplyPlanTimeHelp(help);
    ShowReportHelp(panel, help.upper, help.lower, help.hand ? ReportCursor::Hand : ReportCursor::Default);
}

}  // namespace

int32_t RunCombatPlanningScreen(bool firstOpen) {
    (void)firstOpen;  // every opening keeps the screen under its panel
    // The caller gets the loop's result unchanged, after the panel is closed and the lower help
    // row emptied.
    DrawCombatPlan(false);
    CPlanningScreen screen(gfx::ModalButtons::LeftAndRight);
    const int32_t result = RunReportLoop(Panel, screen);
    CloseReportPanel(Panel);
    ShowHelpLine("", FontSmall, 0, HelpLineLower);
    return result;
}
