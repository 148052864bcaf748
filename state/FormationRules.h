// The formation rules of every new turn: orders brought up to date, each formation's roll to act
// this turn, and every unit's recovery from last turn's moving, attacking, retreat and rout.
// Also the small rolls that combat shares: electronic support, communication, a unit's
// effectiveness, and the loss tolerance of its loss emphasis.
#pragma once
#include <cstdint>

// The force's electronic support roll beats the other force's (the other force's drawn first).
bool ElectronicSupportRoll(int force);
// A roll 0..100 within the force's communication level.
bool CommunicationRoll(int force);
// 50..100 (1..100 for a unit whose action is spent) from the force's support and communication
// against the enemy's electronic support; 100 for an invalid or empty unit.
int32_t RollUnitEffectivenessPercent(uint32_t unit);
// 25, 50, 75 or 100 by the unit's loss emphasis in the game; 50 under the standard rules, outside
// the game and for an invalid or empty unit.
int32_t LossTolerancePercent(uint32_t unit);
// Sets or clears the formation-hold bit of every listed unit with equipment on the map.
void SetFormationUnitFlag(int force, uint32_t formation, bool set);
// A listed unit on the map has been in combat this turn; never for "Fixed" orders.
bool FormationIsEngaged(int force, uint32_t formation);
// Whether the formation acts this turn (the activation state is left at 2 unless an embarked or
// standard-rules formation answers at once).
bool FormationActivationRoll(int force, uint32_t formation);
// New orders and activation state of a formation with a unit on the map.
void UpdateFormationOrders(int force, uint32_t formation);
// A unit's new STATUS at the start of the turn.
void UnitStatusRecovery(uint32_t unit);
// The whole per-turn pass: both forces' formations, then every unit on the map.
void UpdateFormationsForTurn();
