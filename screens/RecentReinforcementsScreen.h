// RECENT REINFORCEMENTS AND WITHDRAWALS: the current force's units that have just arrived or
// left, one row each; a click on a name centres the map on the unit or opens its report.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

void RunReinforcementsReport();
// What the open report lists and where.
int32_t RecentReinforcementCount();
int32_t RecentReinforcementTop();
uint32_t RecentReinforcementEntry(int32_t index);
ScreenRect RecentReinforcementsPanel();
ScreenRect RecentReinforcementNameButton(int row);
ScreenRect RecentReinforcementsButton(int which);  // 0 up, 1 down, 2 exit
