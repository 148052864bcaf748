// The new scenario: its header, its head record, and every table of the game state at its
// new-scenario value, and the defaults' resources. ResetScenarioDefaults (files/ScenarioDefaults)
// puts them together with the map view, and the reader starts each load from there.
#pragma once

// Signature "QENR H scenario", title "New Scenario" (text 1073), version 110, incomplete, the
// four texts empty, force 0 first, side names from the force names.
void InitScenarioHeader();
// The head record's words cleared and its four random fields drawn afresh (130 bytes each,
// A, B, C, D in turn for each byte position: 520 draws).
void RandomizeHeadTables();
// Every table and value of the game state as in a new scenario (the map view's highlight and
// scroll limits are the caller's to follow).
void ResetScenarioTables();
// The window title, the graphics folders, and the language library, equipment database and
// graphics of the defaults reloaded.
void ReloadScenarioDefaults();
