// EXPECTED REINFORCEMENTS: what the phasing force will receive and lose, by turn, 16 rows at a time
// under the force's flag, scrolled by its two arrows, the wheel or a held arrow.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

void RunExpectedReinforcementsScreen();
// Where the open screen stands: the panel, the list area (its picture or cleared background), the
// left of its columns and the top of its first row, and its buttons.
ScreenRect ExpectedReinforcementsPanel();
ScreenRect ExpectedReinforcementsListArea();
ScreenPoint ExpectedReinforcementsListOrigin();
ScreenRect ExpectedReinforcementsButton(int which);  // 0 up, 1 down, 2 exit
