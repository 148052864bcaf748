// The play mode a scenario is opened with: the game-type letter ('u' the computer plays force 0,
// 'v' force 1, 'w' both, 'x' two players at one machine, 'y' play by e-mail) and which forces
// the computer plays, which the scenario selection sets together.
#pragma once
#include <cstdint>

// The play mode after the letter on the selection's play-mode button: 'u' after 'y'; a scenario
// that has not passed the completeness check offers only 'x' and 'y'. A letter outside 'u'..'y'
// counts as 'y'.
char NextGameTypeLetter(char letter, bool complete);
// 0 for 'u', 1 for 'v', 3 for 'w', 2 (neither) for 'x', 'y' and anything else.
int32_t ComputerPlayerSettingFor(char letter);
// GameTypeLetter and ComputerPlayerSetting as the play mode leaves them; a letter outside
// 'u'..'y' becomes 'x'.
void SetPlayMode(char letter);
