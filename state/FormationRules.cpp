// Formation rules per turn, effectiveness and loss tolerance.
#include "state/FormationRules.h"

#include <algorithm>

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

// Brings formations and units into a new turn and supplies the dice rolls behind that. The turn
// pass settles each formation's orders first, then its activation state, and afterwards lets the
// units recover. Both the activation roll and the recovery multiply a freshly drawn effectiveness
// by unit quality, so asking twice for the same unit can give two answers. The computer player's
// level then shifts the result for or against a side.
bool IsForce(int force) { return force == 0 || force == 1; }

// CHARACTERISTICS bits of combat this turn: attacked from a hexside (4..9), overrun (12),
// equipment in combat (23).
constexpr uint32_t CharEngaged = 0x3F0u | (1u << 12) | (1u << 23);
// The posture an air unit was ordered to: interdiction, air superiority, combat support.

bool IsHoldingOrders(uint32_t orders) {
    // Static, Wait, Hold, Delay and Fixed: a formation still under one of these once its orders
    // are updated gets state 3 without a roll.
    return orders == 4 || orders == 5 || orders == 6 || orders == 7 || orders == 9;
}

}  // namespace

bool ElectronicSupportRoll(int force) {
    if (!IsForce(force)) return false;
    int32_t other = RandomInRange(0, ForceElectronicSupport[1 - force]);
    int32_t own = RandomInRange(0, ForceElectronicSupport[force]);
    // A tie counts as failure.
    return own > other;
}

bool CommunicationRoll(int force) {
    if (!IsForce(force)) return false;
    // Level 0 still succeeds on a roll of 0.
    return RandomInRange(0, 100) <= ForceCommunicationLevel[force];
}

int32_t RollUnitEffectivenessPercent(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return 100;
    int f = UnitForce(unit);
    int64_t s = int64_t{ForceElectronicSupport[f]} + ForceCommunicationLevel[f];
    int32_t e = ForceElectronicSupport[1 - f];
    bool spent = UnitTable[unit].CHARACTERISTICS & CharActionSpent;
    // With support 40 and communication 60, s is 100. A fresh unit draws from 0..200, so 130 less
    // an enemy draw of 30 gives 100; a spent one draws from 0..100, and 20 less 30 is raised to 1.
    int64_t hi = spent ? s : 2 * s;
    // Left operand first.
    int64_t v = RandomInRange(0, Saturate(hi));
    v -= RandomInRange(0, e);
    return static_cast<int32_t>(spent ? std::clamp<int64_t>(v, 1, 100) : std::clamp<int64_t>(v, 50, 100));
}

int32_t LossTolerancePercent(uint32_t unit) {
    if (StandardRules || AppMode != ModeGame || !UnitHasEquipment(unit, false)) return 50;
    switch (UnitTable[unit].EMPHASIS) {
    case 0: return 25;
    case 1: return 50;
    case 2: return 75;
    default: return 100;
    }
}

void SetFormationUnitFlag(int force, uint32_t formation, bool set) {
    const FormationRecord* f = Formation(force, formation);
    if (!f) return;
    for (uint32_t entry : f->units) {
        if (!UnitHasEquipment(entry, true)) continue;
        if (set)
            UnitTable[entry].CHARACTERISTICS |= CharFormationHold;
        else
            UnitTable[entry].CHARACTERISTICS &= ~CharFormationHold;
    }
}

bool FormationIsEngaged(int force, uint32_t formation) {
    const FormationRecord* f = Formation(force, formation);
    // Because Fixed never reports contact, a computer-played formation with these orders is
    // released by its release turn alone.
    if (!f || f->orders == OrdersFixed) return false;
    for (uint32_t entry : f->units)
        if (UnitHasEquipment(entry, true) && (UnitTable[entry].CHARACTERISTICS & CharEngaged)) return true;
    return false;
}

bool FormationActivationRoll(int force, uint32_t formation) {
    FormationRecord* f = Formation(force, formation);
    if (!f) return false;
    int64_t sum = 0, n = 0, d = 0;
    bool embarked = false;
    // Every entry: a list may have gaps of 4000 before its units.
    for (uint32_t entry : f->units) {
        if (!UnitHasEquipment(entry, true)) continue;
        UnitRecord& u = UnitTable[entry];
        // Effectiveness 80 and quality 90 add 72.
        sum += int64_t{RollUnitEffectivenessPercent(entry)} * UnitQualityPercent(entry) / 100;
        n += u.PARENT != entry ? 2 : 1;  // a divided part counts twice
        // The bit is used up as it is counted, even when an early return below ignores d, so a
        // second call would no longer find it.
        if (u.CHARACTERISTICS & CharDemoralised) {
            ++d;
            u.CHARACTERISTICS &= ~CharDemoralised;
        }
        if (u.STATUS == StatusEmbarkedSea) embarked = true;
    }
    if (embarked) return true;
    if (n > 0 && StandardRules) return true;
    int64_t a = 0;
    if (n > 0) {
        // A unit average of 72 and a proficiency of 80 give 76.
        a = (sum / n + FormationProficiency(force, formation)) / 2;
        if (AppMode == ModeGame && ComputerPlayerSetting != 2) {
            int64_t cheat = POCheatLevel;
            // At level 3, 76 becomes 91 for a computer-played side and 60 for the other; level 1
            // leaves both unchanged.
            a = IsSideComputerPlayed(force) ? (cheat + 9) * a / 10 : (11 - cheat) * a / 10;
        }
    }
    f->activationState = 2;
    // The shock die is drawn even for a formation with no unit to count.
    if (RandomInRange(1, 100) > ForceShock[force] || n == 0) return false;
    // With n 10 and d 3, a roll of 3 to 10 activates the formation at once, and 1 or 2 leaves it
    // to the last roll against a. On turn 0 this die is not drawn.
    if (Calendar.currentTurn == 0 || RandomInRange(1, static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX))) >= d)
        return true;
    return RandomInRange(1, 100) <= a;
}

void UpdateFormationOrders(int force, uint32_t formation) {
    // Also rejects a bad force or formation number, so f below cannot be null.
    if (!FormationHasUnits(force, formation, true)) return;
    FormationRecord* f = Formation(force, formation);
    const int32_t T = Calendar.currentTurn, R = f->releaseTurn;
    // A side not played by the computer drops Wait, Hold and Fixed at once; its Static and Delay
    // orders still wait for the release turn or contact.
    if (!IsSideComputerPlayed(force) &&
        (f->orders == OrdersWait || f->orders == OrdersHold || f->orders == OrdersFixed))
        f->orders = OrdersAttack;
    if ((f->orders == OrdersWait || f->orders == OrdersDelay) && (T >= R || FormationIsEngaged(force, formation)))
        f->orders = OrdersAttack;
    if ((f->orders == OrdersStatic || f->orders == OrdersHold || f->orders == OrdersFixed) &&
        (T >= R || FormationIsEngaged(force, formation)))
        f->orders = OrdersDefend;
    // The orders become Defend here, so the hold bit is set once and not again every turn.
    if (f->orders == OrdersGarrison) {
        SetFormationUnitFlag(force, formation, true);
        f->orders = OrdersDefend;
    }
    if (IsHoldingOrders(f->orders))
        f->activationState = 3;
    else
        f->activationState = FormationActivationRoll(force, formation) ? 1 : 2;
}

void UnitStatusRecovery(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    switch (u.STATUS) {
    case StatusMoving: case StatusAttack: case StatusLimitedAttack: case StatusRetreated: case StatusAdvanced:
    case StatusTacticalCommitted: case StatusLocalCommitted: u.STATUS = StatusMobile; break;
    case StatusRouted: u.STATUS = StatusReorganizing; break;
    default: break;
    }
    // A routed unit has just become Reorganizing and goes on, so it can be Mobile again within the
    // same call.
    if (u.STATUS != StatusReorganizing) return;

    int force = UnitForce(unit);
    int64_t c = int64_t{RollUnitEffectivenessPercent(unit)} * UnitQualityPercent(unit) / 100;
    // Only values below 100 are shifted: at level 2, 80 becomes 96 for the computer's unit and 64
    // for its opponent's.
    if (c < 100) {
        int64_t cheat = POCheatLevel;
        if (IsSideComputerPlayed(force))
            c = (cheat + 10) * c / 10;
        else if (IsSideComputerPlayed(1 - force))
            c = (10 - cheat) * c / 10;
    }
    // Each bonus a quarter of the running value.
    if (!(u.CHARACTERISTICS & CharActionSpent)) c += c * 25 / 100;
    // Starting from 60, all three bonuses give 75, 93 and then 116.
    if (u.CHARACTERISTICS & CharInSupply) c += c * 25 / 100;
    if (IsUnitNextToOwnHQ(unit, 0)) c += c * 25 / 100;
    // c must beat the die, so 100 still fails on a roll of 100 and 101 is certain. Without the
    // option, or under the standard rules, no die is drawn and the unit recovers.
    if (!StandardRules && GameOptionFlags[OptionCommandAndControl] != 0 && c <= RandomInRange(1, 100)) return;
    u.STATUS = StatusMobile;
    // Passes on the Mobile status just stored, so it has to follow that assignment.
    if (IsAirUnit(unit) || IsAttackHelicopter(unit)) u.STATUS = AirPostureStatus(u.CHARACTERISTICS, u.STATUS);
}

void UpdateFormationsForTurn() {
    for (int force = 0; force < 2; ++force)
        for (uint32_t f = 0; f < NoFormation; ++f) UpdateFormationOrders(force, f);
    for (uint32_t u = 0; u < NoUnit; ++u)
        if (UnitHasEquipment(u, true)) UnitStatusRecovery(u);
}
