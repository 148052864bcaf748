// Attack orders from the move and attack menu's codes, and their cancellation.
#include "engine/moves/AttackOrders.h"

#include "core/SettingsFile.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveAnimation.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/moves/MoveAttackMenu.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

// Turns a menu choice into attack orders in the unit table, and takes such orders back. A numeric
// code is first split into status, emphasis and scope, and then one unit, its stack or the whole
// block of a force is walked and each fitting unit is committed or released. New orders pass over
// units that are already attacking, so an existing attack has to be cancelled before it can be
// given again. The two click handlers feed the selected unit and the menu's choice into this path
// and redraw the map afterwards.
bool IsAttacking(uint32_t unit) {
    const uint32_t s = UnitTable[unit].STATUS;
    return s == StatusAttack || s == StatusLimitedAttack;
}

// The units an order names: the unit alone, or the units of its hex from the top. Either list
// ends at the first unit without items and holds at most 9.
int OrderList(uint32_t unit, bool wholeStack, uint32_t units[StackLimit]) {
    if (!IsUnitIndexValid(unit)) return 0;
    uint32_t listed[StackLimit];
    int n = 0;
    if (wholeStack) {
        n = CollectStackUnits(UnitTable[unit].X, UnitTable[unit].Y, listed);
    } else {
        listed[0] = unit;
        n = 1;
    }
    int kept = 0;
    // The loop stops at the first unit without equipment instead of skipping it, so units listed
    // below such a unit get no order.
    for (int i = 0; i < n && UnitHasEquipment(listed[i], false); ++i) units[kept++] = listed[i];
    return kept;
}

// An emphasis of -1 leaves the unit's present EMPHASIS alone, which is what the plain codes 0 to 3
// rely on.
void CommitToAttack(uint32_t unit, int32_t x, int32_t y, const AttackCode& code) {
    AssignUnitToAttack(unit, x, y, code.status);
    if (code.emphasis >= 0 && IsUnitIndexValid(unit)) UnitTable[unit].EMPHASIS = static_cast<uint32_t>(code.emphasis);
}

// Nuclear (6), bridge (7) and airfield (8) attacks of one unit not already attacking.
void OrderSpecialAttack(uint32_t unit, int32_t x, int32_t y, int32_t code) {
    // Target and status are written only after the check for the given code has passed, so a
    // refused order leaves the unit's record unchanged.
    if (!UnitHasEquipment(unit, true) || IsAttacking(unit)) return;
    bool allowed = false;
    uint32_t status = StatusNotDeployed;
    switch (code) {
    case 6:
        allowed = CanUnitAttackHex(unit, x, y);
        status = StatusNuclearAttack;
        break;
    case 7:
        allowed = CanUnitBombardTransportHex(unit, x, y);
        status = StatusBridgeAttack;
        break;
    case 8:
        allowed = CanUnitBombardHex(unit, x, y);
        status = StatusAirfieldAttack;
        break;
    default: break;
    }
    if (!allowed) return;
    UnitRecord& u = UnitTable[unit];
    u.GOINGTOX = x;
    u.GOINGTOY = y;
    u.STATUS = status;
}

}  // namespace

// Codes 0 to 8 are read whole, with 3 meaning the same as 0. From 10 on, the tens digit less one
// is the emphasis and the last digit is the scope, where 3 to 5 repeat 0 to 2 as a limited attack.
// Code 24 gives emphasis 1, a limited attack and scope 4 - 3 = 1, the stack; code 36 is invalid
// because its last digit is above 5.
AttackCode DecodeAttackCode(int32_t code) {
    AttackCode c;
    if (code < 0 || code == 9) return c;
    if (code <= 3) {
        c.valid = true;
        c.scope = code == 3 ? 0 : code;
        return c;
    }
    if (code <= 8) {
        c.valid = true;
        c.special = code;
        return c;
    }
    const int32_t tens = code / 10;
    int32_t last = code % 10;
    if (tens > 3 || last > 5) return c;
    if (last > 2) {
        c.status = StatusLimitedAttack;
        last -= 3;
    }
    c.valid = true;
    c.emphasis = tens - 1;
    c.scope = last;
    return c;
}

void OrderAttackOnLocation(uint32_t unit, int32_t x, int32_t y, int32_t code) {
    const AttackCode c = DecodeAttackCode(code);
    if (!c.valid || c.special == 4) return;
    if (c.special == 5) {
        RunCombatPlanning(unit, x, y, 1);
        return;
    }
    if (c.special >= 6) {
        OrderSpecialAttack(unit, x, y, c.special);
        return;
    }
    if (c.scope == 2) {
        const int force = UnitForce(unit);
        if (force != 0 && force != 1) return;
        // Each force owns one unbroken block of UnitsPerForce slots, force 0 from slot 0 and force
        // 1 right after it, so the force number must be 0 or 1 before it is used here.
        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        for (uint32_t u = first; u < first + UnitsPerForce; ++u) {
            if (!UnitHasEquipment(u, true) || IsAttacking(u) || !CanUnitMoveTo(u, x, y, 1)) continue;
            CommitToAttack(u, x, y, c);
        }
        return;
    }
    uint32_t units[StackLimit];
    const int n = OrderList(unit, c.scope == 1 || StandardRules, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t u = units[i];
        if (IsAttacking(u)) continue;
        // A named unit or stack may also join through CanUnitAttackHex, without being able to move
        // in; the force-wide order above accepts only units that pass CanUnitMoveTo.
        if (CanUnitMoveTo(u, x, y, 1) || CanUnitAttackHex(u, x, y)) CommitToAttack(u, x, y, c);
    }
}

void CancelAttackOnLocation(uint32_t unit, int32_t x, int32_t y, int32_t code) {
    const AttackCode c = DecodeAttackCode(code);
    if (!c.valid || code == 4) return;
    if (code >= 10) {
        // The order is given anew with the new code.
        if (IsUnitAssaulting(unit)) CancelUnitAttack(unit);
        // The release has to come before this call, because OrderAttackOnLocation skips a unit
        // whose STATUS is still an attack and the new code would have no effect on it.
        OrderAttackOnLocation(unit, x, y, code);
        return;
    }
    if (code == 2) {
        const int force = UnitForce(unit);
        if (force != 0 && force != 1) return;
        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        // Only units assaulting this very hex are released; attacks of the same force on other
        // hexes stay ordered.
        for (uint32_t u = first; u < first + UnitsPerForce; ++u)
            if (UnitHasEquipment(u, true) && IsUnitAssaultingHex(u, x, y)) CancelUnitAttack(u);
        return;
    }
    if (code == 5) {
        RunCombatPlanning(unit, x, y, 1);
        return;
    }
    uint32_t units[StackLimit];
    const int n = OrderList(unit, code == 1 || StandardRules, units);
    for (int i = 0; i < n; ++i)
        if (CanUnitMoveToTarget(units[i]) || IsAssaultBlocked(units[i])) CancelUnitAttack(units[i]);
}

void HandleAttackTargetClick(int32_t x, int32_t y) {
    const int32_t choice = ShowMoveAttackMenu(CurrentUnit, x, y, MenuKindAttackClick);
    // Choice 4 leaves before anything is ordered or redrawn.
    if (choice == 4) return;
    if (choice >= 6 && choice <= 8)
        OrderSpecialAttack(CurrentUnit, x, y, choice);
    else
        OrderAttackOnLocation(CurrentUnit, x, y, choice);
    RedrawMapAndPresent(0);
}

void HandleCancelAttackClick() {
    const uint32_t unit = CurrentUnit;
    if (!IsUnitIndexValid(unit)) return;  // no unit selected: nothing to reopen
    // The target is copied before the menu opens and the order is cancelled, so the later steps
    // work on the hex the unit was attacking even if its record changes.
    const int32_t tx = UnitTable[unit].GOINGTOX;
    const int32_t ty = UnitTable[unit].GOINGTOY;
    const int32_t kind = CanUnitMoveToTarget(unit) ? MenuKindPlanCommitted : MenuKindCancelClick;
    const int32_t choice = ShowMoveAttackMenu(unit, tx, ty, kind);
    if (choice == 4) return;
    EraseDrawnRoute(DrawnRoute);
    PathStepList[1].x = 999;  // the route ends after its first step
    CancelAttackOnLocation(unit, tx, ty, choice);
    RedrawMapAndPresent(0);
    ShowSidePanelDial(SidePanelDial::TurnClock);
}
