// The combat report of a battle (the lines the battle wrote, paged, with the defender's and the
// attacker's losses a click away) and the loss report of one force (each equipment type that took
// part: engaged, disabled, and whether replacements are available).
#pragma once
#include <cstdint>

void RunCombatReportScreen(int32_t x, int32_t y, const char* title);
void RunLossReportScreen(int force, int32_t x, int32_t y, const char* title);
