// Fire on a group of units: one attack value spread over the units of a stack, or over the units
// that assault a battle hex, each taking attrition; units that break off their attack say so, and
// helicopters left without carriers are lost.
#pragma once
#include <cstdint>

// attack x 100 / (count + 1), and when that is 0, 1 if a draw 0..attack x 100 beats a draw
// 0..count (attack x 100 in 64 bits, held to the 32-bit maximum).
int32_t SpreadAttack(int32_t count, int32_t attack);
// Counter-battery fire (class 6) on the stack at (x, y).
void ApplyCounterBatteryFire(int32_t count, int32_t attack, int32_t x, int32_t y);
// Fire on the units assaulting the battle hex (or broken off from it) from an adjacent hex; more
// deadly up an escarpment, less for a limited attack.
void FireOnAttackingUnits(int32_t count, int battle, int32_t attack, int fireClass);
// Fire on the stack at (x, y) (its air units only with airOnly); a helicopter is lost for every
// carrier item the stack loses.
void FireOnDefendingStack(int32_t count, int32_t x, int32_t y, int32_t attack, int fireClass, bool airOnly);
