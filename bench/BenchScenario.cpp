/*
 * Drives the scenario builder, then adjusts the global game state for play.
 */
#include "BenchScenario.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "state/Calendar.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

void GenerateBenchMaximumScenario() {
    PrepareBuilderProcess();
    StartNewScenario();
    GenerateMaximumScenario(MaximumScenarioSeed);
    AppMode = ModeGame;
    StandardRules = 0;
    // Turns count from 0.
    Calendar.currentTurn = 5;
}
