// The editors' "Scenario Properties" screen: a framed box over the screen with the completeness
// verdict, one line per missing part of the scenario, and an exit button.
#pragma once

#include "services/ScreenTypes.h"
#include "state/ScenarioCompleteness.h"

// Where the box and its exit button lie once drawn.
extern ScreenRect ScenarioPropertiesBox;
ScreenRect ScenarioPropertiesExitButton();

// Draws the box for the flags (the scenario's own by default) over the saved screen, with its
// help lines; presented.
void DrawScenarioProperties(CompletenessFlags flags);
void DrawScenarioProperties();
// The hint and cursor for the mouse at CursorPoint; true over the exit button.
bool ScenarioPropertiesHover();
// Waits until the exit button, Enter or Escape, a command, the window's end or the program's.
void ScenarioPropertiesLoop();
// The screen under the box put back and shown; the panel flag cleared.
void RestoreScenarioPropertiesScreen();
// All three.
void RunScenarioProperties();
