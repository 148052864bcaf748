// The move and attack menu's answers: which scope an order takes (the unit, its stack, every unit
// of the force) and which attacks are offered. The engine works out the choices and the map view
// only shows the menu; where no player is asked (the computer's side, the standard rules, an
// invalid unit) the answer comes from here alone. Also the per-force test of nuclear strikes.
#pragma once
#include <cstdint>

// Menu kinds: who asks.
constexpr int32_t MenuKindOverrun = 0;        // overrun and move-into-enemy orders
constexpr int32_t MenuKindPlanCommitted = 1;  // combat planning, a unit already committed
constexpr int32_t MenuKindAttackClick = 2;    // a click on an attack target
constexpr int32_t MenuKindCancelClick = 3;    // a click that takes an attack back
constexpr int32_t MenuKindMove = 4;           // a move along a route
constexpr int32_t MenuKindPlanJoin = 6;       // combat planning, a unit not yet committed

// The answer code: 0 single unit, 1 group, 2 all units, 4 nothing chosen, 5 plan an attack,
// 6 nuclear, 7 bridge, 8 airfield attack, 10..15, 20..25, 30..35 an attack with a loss tolerance.
// Answers 0 without a menu for the classes that move alone (kind 4), for a computer-played force
// and under the standard rules, and 4 for an invalid unit or one without items.
int32_t ShowMoveAttackMenu(uint32_t unit, int32_t x, int32_t y, int32_t kind);
// Maps a command id of the menu to its answer code (4 for "&Abort", a dismissed menu or any id the
// menu does not have).
int32_t MoveAttackMenuResult(int32_t commandId);

// Counts of units on the map with items. "Stack" is the unit and the units under it (at most 9,
// stopping at a unit without items).
// Stack units not attacking whose first route step (PathStepList 0 -> 1) fits their allowance;
// 0 for a unit on airmobile lift or a helicopter.
int32_t CountStackMovers(uint32_t unit);
// Units of the unit's hex, from its top, not attacking, that may assault (x, y).
int32_t CountHexMovers(uint32_t unit, int32_t x, int32_t y);
// Units of the unit's force not attacking that may assault (x, y).
int32_t CountForceMovers(uint32_t unit, int32_t x, int32_t y);
// Stack units not attacking that may attack (x, y).
int32_t CountStackAttackers(uint32_t unit, int32_t x, int32_t y);
// Stack units committed to an assault.
int32_t CountStackAssaulting(uint32_t unit);
// Units of the force committed to an assault on (x, y).
int32_t CountForceAssaultingAt(uint32_t unit, int32_t x, int32_t y);
// The force's units with a nuclear order (STATUS 25).
int32_t CountForceNuking(int force);

// 0 when the unit may not strike (x, y) with nuclear weapons now, else its artillery strength
// against the hex at that distance. The unit's record is left as it was.
int32_t NuclearStrikeStrength(uint32_t unit, int32_t x, int32_t y);
