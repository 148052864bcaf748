// The new scenario with the map view following.
#include "files/ScenarioDefaults.h"

#include "services/MapView.h"
#include "state/MapGrid.h"
#include "state/NewScenario.h"

void ResetScenarioDefaults() {
    ResetScenarioTables();
    // The view follows the new tables before the defaults' resources come back.
    SetHighlightHex(NoHex, NoHex);
    UpdateScrollLimits();
    ReloadScenarioDefaults();
}
