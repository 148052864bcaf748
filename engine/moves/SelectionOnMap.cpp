// The selection's map-view actions and the ends it may meet.
#include "engine/moves/SelectionOnMap.h"

#include <cstdio>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "services/Files.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

uint32_t NextFriendlyUnitOrEnd() {
    uint32_t unit = StepUnitOfForce(CurrentUnit, 1, true);
    if (unit == NoUnit) {
        // The notice comes first and the end of the scenario is merely requested, so this still
        // returns NoUnit and the caller has to test for it.
        ModalMessageBox(Text(TextId::EndScenario), Text(TextId::NoFriendlyUnitsAreOnTheMap), {Text(TextId::Continue)});
        PostToMainWindow(MainWindowRequest::EndOfScenario);
    }
    return unit;
}

uint32_t RequireValidUnitOfFormation(int force, uint32_t formation, bool onMap, int32_t exitCode) {
    const uint32_t unit = FirstValidUnitOfFormation(force, formation, onMap);
    if (unit != NoUnit || exitCode == 0) return unit;
    char button[64];
    FormatClipped(button, sizeof button, "%s %d", Text(TextId::ExitNumber), exitCode);
    ModalMessageBox(Text(TextId::Error), Text(TextId::SelectedFormationHasNoValidUnits), {button});
    // The debug save must come before ExitProgram; with a nonzero exitCode the failing path does
    // not get back to the caller.
    AutoSave("nvu_debug");
    ExitProgram(exitCode);
}

void SelectFormation(int force, uint32_t formation) {
    if (AppMode != ModeGame && AppMode != ModeDeploymentEditor) return;
    // An unchanged formation returns before any redraw, so a caller that assigns SelectedFormation
    // first would suppress the highlight update.
    if ((force != 0 && force != 1) || formation == SelectedFormation) return;
    SelectedFormation = formation;
    if (FormationHilightView || AppMode == ModeDeploymentEditor) RedrawMapView(0);
    if (AppMode == ModeDeploymentEditor) DrawMicroview();
}

// False also means that nothing was redrawn; SelectUnit relies on this to decide whether the
// formation highlight still needs drawing.
bool CenterOnCurrentUnit() {
    if (!UnitHasEquipment(CurrentUnit, true)) return false;
    const UnitRecord& u = UnitTable[CurrentUnit];
    if (IsHexOnScreen(u.X, u.Y)) return false;
    CenterAndRedraw(u.X, u.Y);
    return true;
}

void HighlightCurrentUnitHex() {
    if (!UnitHasEquipment(CurrentUnit, true)) return;
    const UnitRecord& u = UnitTable[CurrentUnit];
    // The old hex is read before SetHighlightHex replaces it, because MoveHexHighlight needs to
    // know where the highlight was.
    MapHex old = HighlightHex();
    SetHighlightHex(u.X, u.Y);
    MoveHexHighlight(old.x, old.y);
}

void BringUnitToTopAndShow(uint32_t unit) {
    // A negative position means the unit was not found in its stack, so neither the highlight nor
    // the stack order is touched.
    if (UnitStackPosition(unit) < 0) return;
    const UnitRecord& u = UnitTable[unit];
    const MapHex old = HighlightHex();
    SetHighlightHex(u.X, u.Y);
    MoveHexHighlight(old.x, old.y);
    BringUnitToTop(unit);
    RedrawHex(u.X, u.Y, false, false);
    if (IsZoom3d(ZoomMode)) RedrawMapView(0);
}
