// The assault phase at the end of a movement phase: every ordered attack of the phasing force and
// every pending nuclear event is listed as a battle, the defender commits its reserves, the
// battles are fought lowest priority first, and the time they took is charged to the turn.
#pragma once
#include <cstdint>

// Tenths of the turn used once the current assault phase is over; each battle raises it.
extern int32_t TimeAfterAssaults;

// 1 when time remains and the phasing force moves again, 0 when its turn is over.
int32_t ResolveAssaults();
// Sends the reserves of force (the defender) to the nearest listed battle they can join.
void CommitReserves(int force);
// Whether a reserve unit can join the battle at (x, y) this turn.
bool CanReserveJoinBattle(uint32_t unit, int32_t x, int32_t y);
// Whether a listed battle has nobody to fight: no defender, or no attacker that can go in.
bool IsBattleUncontested(int battle);
