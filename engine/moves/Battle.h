// One battle of the assault phase, fought to its end in one call: who takes part, the
// bombardment, anti-armour and anti-personnel fire in rounds, retreats and reserves, the decision
// to fight on, the outcome and the battle's report, news and log lines.
#pragma once
#include <cstdint>

#include "state/UnitStrength.h"

// Sums by strength kind of one side's air support (kinds 0..6 and 18 are filled).
struct AirSupportRecord {
    int32_t sum[22];
};
static_assert(sizeof(AirSupportRecord) == 88);

// The unit the battle's strength walk is counting (4000 none); DefendingAntiAirAgainstHex asks it.
extern uint32_t CurrentCombatUnit;

// Fights the battle of BattleList entry battle. The attacker is CurrentForce.
void ResolveBattle(int battle);
// The attacker side's strength of kind in round; adjacentOnly 1 counts adjacent units only.
int32_t AttackerCombatStrength(int battle, StrengthKind kind, int32_t round, int adjacentOnly);
// The defending stack's strength of kind in round; notDeepWater 0 counts every unit of the stack.
int32_t DefenderCombatStrength(int battle, StrengthKind kind, int32_t round, int notDeepWater, int airOnly);
// The strength of force's aircraft flying combat support to the battle; role 1 attacker, 0 defender.
AirSupportRecord AirSupportStrengths(int force, int battle, int role);
// The committed reserves of force take one step toward the battle hex.
void ReservesEnterBattle(int battle, int force);
// The current combat unit, announced, and its high anti-air strength against (x, y); 0 when no
// unit is being counted.
int32_t DefendingAntiAirAgainstHex(int32_t x, int32_t y);
