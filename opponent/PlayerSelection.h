// Which force the computer plays, chosen by the player (the computer takes over at once when the
// choice covers the phasing force), and the turn-start preparation of a computer force's units:
// loss emphasis of exposed units, tactical reserves behind the line, digging in.
#pragma once

void ChooseComputerPlayer();
void ChooseComputerPlayerIfRunning();
// Runs the preparation only in the game, for a computer-played phasing force, at intelligence
// level 1 or more.
void PrepareSideUnitsIfComputer();

namespace opponent {
void PrepareSideUnits();
}  // namespace opponent

// The thinking dial of the side panel: started, one step on, and stopped (its idle picture).
void ResetThinkingDial();
void StepThinkingDial();
void DrawIdleThinkingDial();
