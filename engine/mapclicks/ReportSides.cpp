// The editors' list reports switch to the other force.
#include "engine/mapclicks/ReportSides.h"

#include "core/ProgramState.h"
#include "engine/turn/TurnSequence.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

void SwitchReportSides() {
    if (AppMode == ModeDeploymentEditor) {
        EndPlayerTurn(false, false);
        return;
    }
    SelectedFormation = 0;
    CurrentForce = CurrentForce == 0 ? 1 : 0;
    CurrentUnit = static_cast<uint32_t>(CurrentForce) * UnitsPerForce;
}
