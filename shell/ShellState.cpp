/*
 * Holds the shell's shared variables; ResetShellState repeats their start-up values by hand, so a
 * new variable needs its value in both places.
 */
#include "shell/ShellState.h"

#include "core/StartupSwitches.h"

uint8_t PbemTurnSaved = 0;
int32_t ClosingFlag = 0;
uint32_t AutosaveClock = 0;
int32_t LastKeyDown = 0;
int32_t RightClick = 0;
std::string HelpLineText1, HelpLineText2;

bool IsPbemGame() { return GameTypeLetter == 'y'; }

void ResetShellState() {
    PbemTurnSaved = 0;
    ClosingFlag = 0;
    AutosaveClock = 0;
    LastKeyDown = 0;
    RightClick = 0;
    HelpLineText1.clear();
    HelpLineText2.clear();
}
