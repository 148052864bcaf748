// Attack orders: a choice of the move and attack menu turned into unit orders. One unit, its
// stack or every unit of its force is put into an attack on a hex (STATUS 10 or 11 with the hex
// as target), optionally with a loss emphasis; nuclear, bridge and airfield attacks set their own
// statuses; and orders are taken back. The attacks are fought at the end of the movement phase.
#pragma once
#include <cstdint>

#include "state/UnitTable.h"

// An attack code read: the status the attackers get, the loss emphasis (-1 when the code sets
// none) and who attacks (0 the unit, 1 its stack, 2 the whole force). A special code (4 nothing,
// 5 planning, 6 nuclear, 7 bridge, 8 airfield) keeps its own value in special; valid is false for
// a code no menu gives (9, a last digit above 5, a tens digit above 3, negative).
struct AttackCode {
    bool valid = false;
    int32_t special = -1;   // 4..8 for the codes read as a whole, else -1
    uint32_t status = StatusAttack;   // 10 attack, 11 limited attack
    int32_t emphasis = -1;  // 0 minimize, 1 limit, 2 ignore losses; -1 unchanged
    int32_t scope = 0;      // 0 unit, 1 stack, 2 force
};
AttackCode DecodeAttackCode(int32_t code);

// Commits the unit, its stack (code scope 1, or always under the standard rules) or every unit of
// its force able to assault (x, y) to the attack the code gives; units already in STATUS 10 or 11
// are left as they are. Code 5 opens combat planning; 6, 7 and 8 order a nuclear, bridge or
// airfield attack of the unit; 4 does nothing.
void OrderAttackOnLocation(uint32_t unit, int32_t x, int32_t y, int32_t code);
// Takes attack orders back by the same codes: a code of 10 or more re-orders the unit with the new
// code, 2 releases every unit of the force attacking (x, y), 5 opens combat planning, otherwise the
// unit (or its stack) is released when it has an attack order; 4 does nothing.
void CancelAttackOnLocation(uint32_t unit, int32_t x, int32_t y, int32_t code);

// The map click on a target hex while a unit is selected: the attack menu's choice ordered.
void HandleAttackTargetClick(int32_t x, int32_t y);
// The map click that reopens the selected unit's attack: its cancel menu's choice carried out.
void HandleCancelAttackClick();
