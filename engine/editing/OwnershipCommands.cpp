// The deployment editor's ownership commands.
#include "engine/editing/OwnershipCommands.h"

#include <cstdio>

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/UndoCommands.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"

namespace {

// The shell's setter marks the menu and redraws only when the view changes, so it is asked
// before the option is set here (which keeps the option right where no shell answers).
void ShowPossessionFlags() {
    SetPossessionView(1);
    PossessionView = 1;
}

// Where no help line can be seen, the line of each hex is not even made.
void ShowHexEvaluated(int32_t x, int32_t y) {
    if (!IsHelpLineSeen()) return;
    char line[64];
    FormatClipped(line, sizeof line, "%s %d,%d.", Text(TextId::EvaluatingLocation), x, y);
    ShowHelpLine(line, FontSmall, 0, HelpLineUpper);
}

}  // namespace

void ToggleHexOwnership(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    // The owners are shown before one is changed, so that the change is seen.
    if (PossessionView == 0) ShowPossessionFlags();
    ToggleHexOwner(x, y);
    RedrawHex(x, y, false, false);
}

void AutoAssignOwnership() {
    if (ModalMessageBox(Text(TextId::AutoOwnership), Text(TextId::DetermineOwnershipBasedOnDeployments), {Text(TextId::Yes), Text(TextId::Cancel)}) !=
        1)
        return;
    SaveUndoSnapshot();
    SetBusyCursor(true);
    AssignOwnershipFromDeployments(ShowHexEvaluated);
    SetBusyCursor(false);
    ShowPossessionFlags();
    RedrawMapView(0);
    ShowHelpLine(Text(TextId::AutomaticOwnershipCalculationIsComplete), FontSmall, 0, HelpLineUpper);
}
