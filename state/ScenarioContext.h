// Lends the loaded scenario's calendar and force names to the text and log services of core
// (news date lines, sitrep file names, year folders, force phrases).
#pragma once

// Installs the game state's answers into core's GameContext; the program calls it once at
// start-up, the test kit before every test.
void InstallScenarioContext();
