// The new scenario as the program starts it: every table at its new-scenario value, the map view
// following, and the defaults' resources reloaded. The reader starts each load from here and
// comes back here after a load that failed.
#pragma once

// ResetScenarioTables, the map view's highlight cleared and its scroll limits set for the full
// grid, then ReloadScenarioDefaults.
void ResetScenarioDefaults();
