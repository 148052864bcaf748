// The SITUATION BRIEFING: five framed boxes of where the current force stands (the turn, supply,
// special weapons, theater assets and victory), closed by its exit button, Enter or Escape. The
// begin-turn prompt runs the same three steps as the menu command.
#pragma once
#include "services/ScreenTypes.h"

void DrawSituationBriefingScreen();
void RunSituationBriefingScreenLoop();
void RestoreSituationBriefingScreen();
void RunSituationBriefing();
// Where the open briefing's panel and exit button are.
ScreenRect SituationBriefingPanel();
ScreenRect SituationBriefingExit();
