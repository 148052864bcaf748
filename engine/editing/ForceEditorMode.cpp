// Entering the force editor and switching its force.
#include "engine/editing/ForceEditorMode.h"

#include <cstdint>

#include "core/CommandIds.h"
#include "core/ProgramState.h"
#include "services/Editors.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ForceEditor.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

void EnterForceEditorMode() {
    AppMode = ModeForceEditor;
    ListTop = 0;
    CurrentUnit = 0;
    SelectedFormation = 0;
    CurrentForce = 0;
    SetScreenPanelActive(1);
}

void SwitchEditedForce() {
    if (FormationRecord* f = Formation(CurrentForce, PendingFormation))
        for (uint32_t& entry : f->units) entry = NoUnit;
    PendingFormation = NoFormation;
    CurrentForce = CurrentForce == 0 ? 1 : 0;
    CurrentUnit = static_cast<uint32_t>(CurrentForce) * UnitsPerForce;
    // The force panel lists the new force from its first unit; the systems panel's list is the
    // equipment's, the same for both forces.
    if (ForceEditorPanelKind == PanelForce) ListTop = static_cast<int32_t>(CurrentUnit);
    SelectedFormation = 0;
    CutFormationSlot = NoFormation;
    CutFormationUnitCount = 0;
    SetMenuItemEnabled(Command::PasteFormation, false);
}

void EndForceEditorCommand() {
    UpdateStrengthScale();
    RefreshForceEditorScreen();
}
