// A computer-moved unit carries out its move.
#include "opponent/UnitMoveExecution.h"

#include <algorithm>
#include <cstdio>

#include "core/SitrepLog.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/MapDamage.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/moves/AttackOrders.h"
#include "engine/moves/ContactEvaporation.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/MoveOnRoute.h"
#include "engine/moves/MoveStep.h"
#include "engine/moves/ReactingStrength.h"
#include "engine/moves/UnitOnMap.h"
#include "engine/combat/StackDensity.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "services/MapView.h"
#include "state/Calendar.h"
#include "state/DigIn.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitFacing.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Carries out the objective chosen for CurrentUnit. ExecutePOMove first takes one of four ways
// (bombard, land by air, step into a hex emptied by FindOverrunHex, or walk the drawn route) and
// afterwards deals with the hex in POChosenHex by overrun or assault. POChosenHex links the two
// stages: a chooser may have filled it beforehand, and a successful FindOverrunHex replaces it.
// The flag below marks a stack that stood its ground when asked to give way.
constexpr uint32_t CharHoldsItsGround = 1u << 12;  // a stack that would not give way
constexpr uint32_t CharContinuedAttack = 1u << 30;

// One step of the computer's own into the adjacent hex.
void StepInto(uint32_t unit, int32_t x, int32_t y) {
    // MoveUnitOneHex needs somewhere to put its sound; these steps discard it.
    uint32_t sound = 0;
    MoveUnitOneHex(&sound, unit, x, y, MoveStepAdvance, 1, 1, 0);
}

}  // namespace

void ReportOverrun(int32_t x, int32_t y) {
    char line[600];
    std::snprintf(line, sizeof line, TextFormat(TextId::OverrunNewsFormat), ForceNamePhrase(CurrentForceIndex()).c_str(),
                  Calendar.currentTurn + 1, FormatLocation(x, y).c_str());
    AppendSitrepLog(line);
}

// Looks around the unit for the stack with the least resistance that its strength clearly
// outweighs, without moving away from the goal. It does more than search: the hex found is marked
// contested and its stack is made to give way, even though the stack may refuse. Postures 10 and
// 11 do not overrun.
bool FindOverrunHex(int32_t x, int32_t y) {
    if (POLocalPosture == 10 || POLocalPosture == 11) return false;
    const uint32_t unit = CurrentUnit;
    if (!IsOnMapWithEquipment(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int64_t a = UnitStrength(unit, StrengthAntiArmor, ContextAttacking, 1);
    const int64_t p = UnitStrength(unit, StrengthAntiPersonnel, ContextAttacking, 1);
    // At least 1, because it divides the armoured share below.
    const int64_t d = std::max<int64_t>(UnitStrength(unit, StrengthDefense, ContextAttacking, 1), 1);
    // The armoured part of the defence in tenths: armoured defence 30 out of 60 gives 5. It
    // weights the two attack strengths of the other side.
    const int64_t r = 10 * UnitStrength(unit, StrengthArmoredDefense, ContextAttacking, 1) / d;
    const int32_t ownDistance = HexDistanceWithEndCosts(u.X, u.Y, x, y);
    POHex best;
    int64_t bestResistance = 0;
    for (int32_t hx = u.X - 1; hx <= u.X + 1; ++hx) {
        for (int32_t hy = u.Y - 1; hy <= u.Y + 1; ++hy) {
            // Hexes at the same distance from the goal as the unit still count; only those farther
            // away are dropped.
            if (!IsHexOnMap(hx, hy) || HexDistanceWithEndCosts(hx, hy, x, y) > ownDistance) continue;
            if (!CanUnitMoveTo(unit, hx, hy, 0)) continue;
            // A stack made up almost wholly of passive defenders is taken without comparing
            // strengths. Its resistance of 1 keeps ordinary stacks, whose defence alone counts at
            // least 1, from displacing it.
            if (StackPassiveDefenderPercent(hx, hy) >= 91) {
                best = {hx, hy, 1};
                bestResistance = 1;
                continue;
            }
            const int64_t t0 = AddStackToCombatInventory(hx, hy, StrengthAntiArmor, 0);
            const int64_t t1 = AddStackToCombatInventory(hx, hy, StrengthAntiPersonnel, 0);
            const int64_t td = std::max<int64_t>(AddStackToCombatInventory(hx, hy, StrengthDefense, 0), 1);
            const int64_t tr = 10 * AddStackToCombatInventory(hx, hy, StrengthArmoredDefense, 0) / td;
            // With r 5, anti-personnel 40, anti-armour 20 and defence 30, this is (5 * 40 + 20 *
            // 5) / 10 + 30 = 60.
            const int64_t resistance = ((10 - r) * t1 + t0 * r) / 10 + td;
            const int64_t punch = ((10 - tr) * p + tr * a) / 10;
            // The stack must be under a quarter of the unit's punch and defence together: 300 and
            // 100 make the limit 100, so 99 qualifies and 100 does not.
            if (resistance < (punch + d) / 4 && (best.x == NoHex || resistance < bestResistance)) {
                best = {hx, hy, 0};
                bestResistance = resistance;
            }
        }
    }
    if (best.x == NoHex) return false;
    MarkHexContested(best.x, best.y, CurrentForceIndex());
    // If the stack will not give way, its top unit is marked and the search fails; ExecutePOMove
    // then tries the ordinary route.
    if (!EvaporateUnit(best.x, best.y, 0)) {
        const uint32_t top = HexOccupant(best.x, best.y);
        if (top < NoUnit) UnitTable[top].CHARACTERISTICS |= CharHoldsItsGround;
        return false;
    }
    // Written only on success, so a failed search leaves a chooser's hex in place for the last
    // stage of ExecutePOMove.
    POChosenHex = best;
    SetSingleStepRoute(unit, best.x, best.y);
    return true;
}

bool ExecutePOMove(int32_t x, int32_t y, int32_t /*value*/) {
    const uint32_t unit = CurrentUnit;
    if (unit >= NoUnit) return false;
    UnitRecord& u = UnitTable[unit];
    // Copied now because u refers to the live record, whose position changes as the unit moves.
    const int32_t startX = u.X, startY = u.Y;
    const int force = CurrentForceIndex();
    if (CanUnitAttackHex(unit, x, y)) {
        // A tardy unit gets no bombardment order, and it does not fall through to the movement
        // branches either.
        if (!IsUnitTardy(unit)) {
            AssignUnitToAttack(unit, x, y, 10);
            POUnitLog("PO unit %s to bombard location %d,%d.", POUnitName(unit).c_str(), x, y);
        }
    } else if (u.STATUS == StatusEmbarkedAir || u.STATUS == StatusEmbarkedAirmobile) {
        u.EMPHASIS = 2;
        MoveUnitOnRoute(DrawnRoute, x, y);
        // Still airmobile after the flight means still aboard, so the unit is refreshed at its new
        // hex.
        if (UnitTable[unit].STATUS == StatusEmbarkedAirmobile) RefreshUnitOnMap(unit, true);
        if (CropCirclesMode) RedrawMapAndPresent(0);
    } else if (FindOverrunHex(x, y)) {
        const POHex target = POChosenHex;
        StepInto(unit, target.x, target.y);
        POUnitLog("     PO unit %s unconditionall overruns location %d,%d.", POUnitName(unit).c_str(), target.x, target.y);
        ReportOverrun(target.x, target.y);
    } else if (CanTakeFirstRouteStep(0)) {
        POUnitLog("      PO unit %s (%d MP) attempts move from %d,%d to %d,%d.", POUnitName(unit).c_str(), u.MovementLeft,
                  startX, startY, x, y);
        MoveUnitOnRoute(DrawnRoute, x, y);
        if (CropCirclesMode) RedrawMapAndPresent(0);
        const UnitRecord& now = UnitTable[unit];
        // Holding postures dig in on arrival, but not a unit marked as continuing an attack.
        if ((POLocalPosture == 10 || POLocalPosture == 11 || POLocalPosture == 12) && IsGroundUnit(unit) &&
            !(now.CHARACTERISTICS & CharContinuedAttack))
            DigInUnit(unit);
        // A seaborne unit still aboard in front of an enemy-held goal claims the land hex it is
        // on, if it is on one, and is ordered to attack the goal when it can enter it.
        if (now.STATUS == StatusEmbarkedSea && IsHexHeldBySide(x, y, POEnemyForce())) {
            if (IsLandHex(now.X, now.Y)) SetHexOwner(now.X, now.Y, force);
            if (CanUnitMoveTo(unit, x, y, 1)) OrderAttackOnLocation(unit, x, y, 30);
            RedrawHexAndNeighbours(now.X, now.Y);
        }
        POUnitLog("     PO unit %s is now located at %d,%d.", POUnitName(unit).c_str(), UnitTable[unit].X, UnitTable[unit].Y);
    }
    // Read after the first stage, because FindOverrunHex may have changed it.
    const POHex chosen = POChosenHex;
    if (IsHexOnMap(chosen.x, chosen.y) && CanUnitMoveTo(unit, chosen.x, chosen.y, 1)) {
        uint32_t sound = 0;
        if (ResolveOverrun(&sound, unit, chosen.x, chosen.y, 0)) {
            // The status holds for the step only. It is set back just when the step left it alone,
            // so a status given during the step survives.
            UnitTable[unit].STATUS = StatusAdvanced;
            StepInto(unit, chosen.x, chosen.y);
            if (UnitTable[unit].STATUS == StatusAdvanced) UnitTable[unit].STATUS = StatusMobile;
            // The overrun wrote its own line to the situation log.
            POUnitLog("     PO unit %s overruns location %d,%d.", POUnitName(unit).c_str(), chosen.x, chosen.y);
        } else if (IsUnitTardy(unit)) {
            POUnitLog("     PO unit %s is tardy for attack on location %d,%d.", POUnitName(unit).c_str(), chosen.x, chosen.y);
        } else {
            AssignUnitToAttack(unit, chosen.x, chosen.y, static_cast<uint32_t>(POAssaultStatus));
            POUnitLog("     PO unit %s to attack location %d,%d.", POUnitName(unit).c_str(), chosen.x, chosen.y);
        }
    }
    // If the selection changed during the move, the rest is skipped and the unit counts as not
    // moved.
    if (CurrentUnit != unit) return false;
    const UnitRecord& now = UnitTable[unit];
    if (UnitType(unit) == TypeRailroadRepair && TryRepairRail(unit, true) && TryRepairRail(unit, false)) {
        RepairRailAtHex(now.Y, now.X, false);
        POUnitLog("     PO unit %s repairs railroad at location:%d,%d.", POUnitName(unit).c_str(), now.X, now.Y);
    }
    // The answer compares hexes, not orders given: a unit that only bombarded or was assigned to
    // an assault returns false.
    if (now.X == startX && now.Y == startY) return false;
    SetUnitFacing(8, unit, false);
    return true;
}
