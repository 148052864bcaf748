// Globals that every part of the program reads: the program mode.
#pragma once
#include <cstdint>

// The program mode: what the window shows and which rules answer.
enum AppModeCode : int32_t {
    ModeGame = 0,
    ModeScenarioEditor = 1,
    ModeForceEditor = 2,
    ModeDeploymentEditor = 3,
    ModeEntryScreen = 4,
    ModePlayback = 5,
};
extern int32_t AppMode;
// The mode the program was in before the last switch: where leaving a mode returns to.
extern int32_t PreviousAppMode;
