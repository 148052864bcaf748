// The group composition screen.
#include "screens/GroupComposition.h"

#include <string>

#include "engine/actions/ReportUnitLists.h"
#include "engine/mapclicks/GroupComposition.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/HexPanes.h"
#include "screens/PanelControls.h"
#include "screens/ReportFrame.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/FogOfWar.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitTable.h"

namespace {

// Shows the units stacked on one hex in a small modal panel. The run function sets the hex and
// positions in G, draws the pane and exit button, and runs the loop; after it, the unit box,
// highlight and map are brought up to date. Drawing, clicking and hovering walk the same stack
// array with the same filter and cell positions, so a counter responds where it is drawn. A click
// that changes something collects the stack again and redraws the pane.
struct GroupState {
    int32_t x = 0, y = 0;
    uint32_t stack[StackLimit] = {};
    int32_t paneX = 0, paneY = 0;
    int32_t exitX = 0, exitY = 0;
} G;
// The exit button, drawn, hit and pressed there.
ScreenRect ExitButton() { return {G.exitX, G.exitY, ReportButtonSize, ReportButtonSize}; }
ReportPanel Panel;
constexpr int32_t ButtonRowAboveHelp = 27;

// The number is tested first, so an entry of 4000 or more is never looked up as a unit.
bool EntryShown(int i) { return G.stack[i] < 4000 && UnitHasEquipment(G.stack[i], true); }

void DrawGroupStack() {
    // Nothing of the stack is drawn on a hex the current side does not know; the pane then holds
    // just the hex's picture.
    if (!IsHexKnownToSide(G.x, G.y, CurrentForce)) return;
    for (int i = 0; i < StackLimit; ++i) {
        if (!EntryShown(i)) continue;
        const uint32_t unit = G.stack[i];
        // The cell comes from the stack index, not from a count of drawn units, so a skipped entry
        // leaves a gap and the others keep their places.
        const ScreenPoint at = HexPaneIconAt(G.paneX, G.paneY, i);
        if (UnitForce(unit) == CurrentForce) {
            DrawPaneCounter(unit, at, true, false);
            // The relation is measured against the first entry of the stack, so the markers can
            // change when the stack's order does.
            DrawCooperationMarker(at, SupportRelation(unit, G.stack[0]));
        } else {
            // Units of the other force show detail only while the hex is visible to the current
            // side, and have no cooperation marker.
            DrawPaneCounter(unit, at, IsHexVisibleToSide(G.x, G.y, CurrentForce), false);
        }
    }
}

void DrawGroupPane(bool noPresent) {
    if (!IsHexOnMap(G.x, G.y)) return;
    CollectHexStack(G.x, G.y, G.stack);
    DrawHexPaneBox(G.x, G.y, G.paneX, G.paneY);
    DrawGroupStack();
    if (!noPresent) gfx::PresentRect({G.paneX, G.paneY, HexPaneWidth, HexPaneHeight});
}

class CGroupScreen : public CReportScreen {
public:
    using CReportScreen::CReportScreen;
    bool OnClick(ReportPanel& panel) override {
        bool hit = false;
        // Only the left button leaves; a right click on the exit button falls through to the
        // counters.
        if (!panel.rightButton && PressBox(ExitButton())) {
            EndReportLoop(panel, 0);
            return true;
        }
        for (int i = 0; i < StackLimit; ++i) {
            if (!EntryShown(i)) continue;
            const ScreenPoint at = HexPaneIconAt(G.paneX, G.paneY, i);
            if (!InBox(PaneCounterBox(at))) continue;
            // A group that is not the player's own can be looked at but not clicked: there is no
            // sound, and the click counts as not handled.
            if (!IsOwnGroup(G.x, G.y)) break;
            PlayUiSound("click");
            WaitMouseButtonsUp();
            if (ClickGroupUnit(G.x, G.y, G.stack[i], panel.rightButton)) {
                hit = true;
                DrawGroupPane(false);
                // The unit under a resting cursor may now be another one, so the remembered help
                // is dropped and the hover run by hand.
                ForgetReportHelp(panel);
                OnHover(panel);
            }
            break;
        }
        return hit;
    }
    void OnHover(ReportPanel& panel) override {
        std::string upper, lower;
        bool hand = false;
        if (InBox(ExitButton())) {
            lower = Text(TextId::ClickHereToExit);
            hand = true;
        }
        for (int i = 0; i < StackLimit; ++i) {
            if (!EntryShown(i)) continue;
            const ScreenPoint at = HexPaneIconAt(G.paneX, G.paneY, i);
            if (!InBox(PaneCounterBox(at))) continue;
            upper = GroupUnitDescription(G.x, G.y, G.stack[i]);
            lower = GroupUnitAction(G.x, G.y);
            RedrawUnitBox(static_cast<int32_t>(G.stack[i]));
            hand = true;
        }
        ShowReportHelp(panel, upper, lower, hand ? ReportCursor::Hand : ReportCursor::Default);
    }
};

}  // namespace

void RunGroupCompositionScreen(int32_t x, int32_t y) {
    G = GroupState{};
    G.x = x;
    G.y = y;
    // The panel is a button row taller than the pane and its exit button need, so that the two
    // help rows in its bottom strip never cover the button.
    OpenReportPanel(Panel, Text(TextId::GroupComposition), HexPaneWidth + 48, HexPaneHeight + 90 + ButtonRowAboveHelp, false);
    const ScreenRect& r = Panel.rect;
    G.paneX = r.x + (r.width - HexPaneWidth) / 2;
    // The panel is 110 + 90 + 27 = 227 high, so the pane starts at 58 - 16 = 42 and ends at 152.
    // The exit button starts at 227 - 37 - 27 = 163, leaving 11 between them.
    G.paneY = r.y + (r.height - HexPaneHeight) / 2 - 16;
    // Drawn without being presented; PresentAll below shows the finished panel in one go.
    DrawGroupPane(true);
    G.exitX = CentredButtonX(r.x, r.width, 1, 0);
    G.exitY = r.y + r.height - 37 - ButtonRowAboveHelp;
    gfx::DrawButton(ExitButton().x, ExitButton().y, 0, false, false);
    Panel.savedCopy = gfx::CopySavedScreen();
    const std::string where = std::string(Text(TextId::GroupCompositionWhere)) + FormatLocation(x, y).c_str();
    WriteReportHelpRow(Panel, HelpLineUpper, where.c_str(), FontMedium);
    WriteReportHelpRow(Panel, HelpLineLower, Text(TextId::ClickHereToExit), FontSmall);
    gfx::PresentAll();
    CGroupScreen screen(gfx::ModalButtons::LeftAndRight);
    screen.OnHover(Panel);
    RunReportLoop(Panel, screen);
    CloseReportPanel(Panel);
    // The unit box, the highlight and the map as the clicks left them.
    if (CurrentUnit < 4000) {
        RedrawUnitBox(static_cast<int32_t>(CurrentUnit));
        // The old highlight must be read before the new one is set, because MoveHexHighlight needs
        // the hex it is leaving.
        const MapHex old = HighlightHex();
        SetHighlightHex(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
        MoveHexHighlight(old.x, old.y);
    }
    RedrawMapAndPresent(4);
}
