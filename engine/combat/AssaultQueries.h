// Questions about the units that assault a hex: who is assaulting, who stands in the battle hex,
// how much of the turn the assaults have used, from how many sides a hex is attacked, and which
// kinds of attack (nuclear, bridge, airfield, air strike, bombardment) a battle holds. Battles
// are named by their BattleList index; the assaulting force is the phasing force.
#pragma once
#include <cstdint>

#include "state/AssaultStatus.h"  // IsUnitAssaulting

// The stack of the battle hex (ListBattleDefenders) and the assaulting units (AssaultStrengthAt);
// 4000 marks an empty slot.
extern uint32_t ParticipantList[9];
extern uint32_t AssaultingUnitList[2000];

// Some unit of the phasing force is assaulting.
bool AnyUnitAssaulting();
// On the map with items, targeting (x, y) and retreated or routed (STATUS 12, 13).
bool IsUnitBrokenFromAttack(uint32_t unit, int32_t x, int32_t y);
// Whether the unit assaults the hex (IsUnitAssaulting and its target is the hex).
bool IsUnitAssaultingHex(uint32_t unit, int32_t x, int32_t y);

// Tenths of the turn the phasing force's assaulting units whose target is not (x, y) have spent:
// sum(full - left) x 10 / (sum full + 1).
int32_t AssaultTimeUsedElsewhere(int32_t x, int32_t y);
// The largest 10 x (full - left) / full over the phasing force's units assaulting (x, y) (all of
// them with 999, 999), 0..10; a unit with no allowance is passed over.
int32_t AssaultTimeUsedAt(int32_t x, int32_t y);

// Fills ParticipantList with the battle hex's stack; the sum of their item counts.
int32_t ListBattleDefenders(int battle);
// Fills AssaultingUnitList with the phasing force's units assaulting the battle hex; the sum of
// their item counts.
int32_t AssaultStrengthAt(int battle);
bool HasNuclearOrderAt(int battle);
// The hex of the phasing force's assaulting unit nearest the battle hex; 999, 999 when none.
void NearestAssaultingUnit(int battle, int32_t& x, int32_t& y);
bool HasBombardmentSupport(int battle);
// Neighbours of the battle hex from which the force opposite its owner assaults it; at least 1.
int32_t AttackDirectionsAt(int battle);
// The largest SupportRelation between two units assaulting the battle hex; 0 with fewer than two.
int32_t MaxAssaultSupportRelation(int battle);
// Sets the attack-direction bit of the hexside each adjacent attacker comes from, on the attacker
// and (all of them) on every unit of the defending stack.
void MarkAttackDirections(int battle);
bool HasAirfieldAttackAt(int battle);
bool HasBridgeAttackAt(int battle);
bool HasAirStrikeAt(int battle);
// 1 + the highest loss emphasis of the force's fire-support units assaulting the battle hex.
int32_t MaxEmphasisAt(int force, int battle);
