// Combat planning rules: commitments to an attack, support candidates, the sums and estimates the
// planning screen shows, and the stepping between the force's planned attacks.
#include "engine/moves/CombatPlanning.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/CombatLog.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveAnimation.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/AttackOrders.h"
#include "engine/moves/MoveAttackMenu.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/MoveStep.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Widgets.h"
#include "state/AirmobileLift.h"
#include "state/AttackSupport.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// No target, no neighbours, empty stacks and list (0 would name unit 0).
CombatPlanRecord EmptyPlan() {
    // Zeroes everything first, then overwrites the fields in which 0 would be a real hex or unit.
    // 999 lies off the map, so a slot holding it gets an empty stack.
    CombatPlanRecord s{};
    s.PlanX = s.PlanY = 999;
    s.PlanUnit = NoUnit;
    for (PlanNeighbourHex& h : s.NeighbourHexes) h = {999, 999, 0};
    for (auto& stack : s.NeighbourStacks) std::fill(std::begin(stack), std::end(stack), NoUnit);
    std::fill(std::begin(s.SupportList), std::end(s.SupportList), static_cast<int32_t>(NoUnit));
    s.TimeBoxes = 1;
    return s;
}

}  // namespace

// The hexes, stacks, support list and time boxes are a snapshot: they go stale when a commitment
// changes, until they are collected again. RunCombatPlanning does not reset the record on leaving,
// so the last plan's values stay.
CombatPlanRecord CombatPlanState = EmptyPlan();

namespace {

// These units share one cycle: they wait on combat support, get their own pass in the support
// list, and return to combat support when released.
bool IsAirOrAttackHelicopter(uint32_t unit) { return IsAirUnit(unit) || IsAttackHelicopter(unit); }

bool TargetsHex(uint32_t unit, int32_t x, int32_t y) {
    return UnitTable[unit].GOINGTOX == x && UnitTable[unit].GOINGTOY == y;
}

// A blocked assault counts as planned too, so stepping still reaches its hex.
bool HasPlannedAttack(uint32_t unit) { return CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit); }

// Which planned attack comes next (direction 1) or before (-1) the one of the unit, by target
// column, then target row.
int32_t StepAttackUnit(uint32_t unit, int direction) {
    // Must precede UnitForce and the table reads, which need a valid index.
    if (!IsUnitIndexValid(unit)) return -1;
    const int force = UnitForce(unit);
    const int32_t cx = UnitTable[unit].GOINGTOX;
    const int32_t cy = UnitTable[unit].GOINGTOY;
    // Each force owns one unbroken block of UnitsPerForce entries, so force 1 starts at
    // UnitsPerForce.
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    const uint32_t last = first + UnitsPerForce;
    // "Beyond" in the stepping direction: larger for next, smaller for previous.
    auto beyond = [direction](int32_t a, int32_t b) { return direction > 0 ? a > b : a < b; };

    // The first pass picks the column. With targets (2,7), (5,3), (5,8) and (9,2), next from (5,3)
    // stays in column 5 because row 8 lies beyond; from (5,8) it goes to column 9; from (9,2)
    // nothing lies beyond, so it wraps to column 2.
    bool any = false;
    bool stayInColumn = false;
    int32_t wantedColumn = 0;
    bool haveBeyondColumn = false;
    int32_t beyondColumn = 0;
    int32_t wrapColumn = 0;
    for (uint32_t u = first; u < last; ++u) {
        if (!UnitHasEquipment(u, true) || !HasPlannedAttack(u)) continue;
        const int32_t gx = UnitTable[u].GOINGTOX;
        const int32_t gy = UnitTable[u].GOINGTOY;
        if (!any || beyond(wrapColumn, gx)) wrapColumn = gx;  // the smallest (greatest) of all
        any = true;
        if (gx == cx && beyond(gy, cy)) stayInColumn = true;
        // Of the columns ahead, the nearest is kept: a new one replaces it only when the kept one
        // lies beyond it.
        if (beyond(gx, cx) && (!haveBeyondColumn || beyond(beyondColumn, gx))) {
            beyondColumn = gx;
            haveBeyondColumn = true;
        }
    }
    if (!any) return -1;
    if (stayInColumn)
        wantedColumn = cx;
    else
        wantedColumn = haveBeyondColumn ? beyondColumn : wrapColumn;

    // The second pass picks the row in that column: beyond the present row when staying, otherwise
    // the first row in the stepping direction. If the force has a single target, this comes back
    // to that same hex.
    int32_t found = -1;
    int32_t foundRow = 0;
    for (uint32_t u = first; u < last; ++u) {
        if (!UnitHasEquipment(u, true) || !HasPlannedAttack(u)) continue;
        const int32_t gx = UnitTable[u].GOINGTOX;
        const int32_t gy = UnitTable[u].GOINGTOY;
        if (gx != wantedColumn) continue;
        if (stayInColumn && !beyond(gy, cy)) continue;
        // The nearest row in the stepping direction; among equal rows the first unit when staying
        // in the column, else the last.
        if (found < 0 || beyond(foundRow, gy) || (gy == foundRow && !stayInColumn)) {
            found = static_cast<int32_t>(u);
            foundRow = gy;
        }
    }
    return found;
}

}  // namespace

// The target is stored before any case is chosen, then the present STATUS decides. Each special
// case returns early, so their order matters and kind counts only for units that reach the test
// for 11.
void AssignUnitToAttack(uint32_t unit, int32_t x, int32_t y, uint32_t kind) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    u.GOINGTOX = x;
    u.GOINGTOY = y;
    if (u.STATUS == StatusEmbarkedRail || u.STATUS == StatusEmbarkedAir)
        return;  // on a train or aircraft: the target only
    // Done while STATUS still reads embarked; the attack status follows further down.
    if (u.STATUS == StatusEmbarkedAirmobile && CanUnitDisembark(unit)) RefreshUnitOnMap(unit, false);
    if (IsGuerrillaUnit(unit)) {
        // A guerrilla band holds the ground it attacks from.
        SetHexOwner(u.X, u.Y, UnitForce(unit));
        RedrawHexAndNeighbours(u.X, u.Y);
    }
    if (u.STATUS == StatusEmbarkedSea) {
        // Landing from ships: a fresh allowance for the land, half of it left.
        u.STATUS = StatusMobile;
        const int32_t allowance = UnitMovementAllowance(unit, 1);
        u.MovementFull = allowance;
        u.MovementLeft = allowance / 2;
        u.STATUS = StatusAttack;
        return;
    }
    // Kind 11 has no effect here: aircraft, attack helicopters and ships get the full attack
    // status.
    if (IsAirOrAttackHelicopter(unit) || IsNavalUnit(unit)) {
        u.STATUS = StatusAttack;
        return;
    }
    if (kind == 11) {
        u.STATUS = StatusLimitedAttack;
        return;
    }
    u.STATUS = StatusAttack;
    // For a computer-played side an ordered attack becomes a limited one when the unit's own hex
    // is blocked or its type is defensive. The side asked about is CurrentForce, not the unit's
    // own force.
    if (IsSideComputerPlayed(CurrentForce) && (IsHexBlocked(u.X, u.Y) || IsDefensiveUnitType(unit)))
        u.STATUS = StatusLimitedAttack;
}

void CancelUnitAttack(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    // The column alone is enough to void the target, since a match needs both coordinates;
    // GOINGTOY keeps its old row.
    u.GOINGTOX = 999;
    if (IsAirOrAttackHelicopter(unit)) {
        u.STATUS = StatusCombatSupport;
    } else if (IsGroundUnitAtSea(unit)) {
        // Still at sea: back aboard its ships.
        u.STATUS = StatusEmbarkedSea;
        // Releasing gives no movement back: a unit that landed with 7 of 15 left ends with 0. The
        // full allowance is asked for after STATUS is back to embarked.
        u.MovementLeft = 0;
        u.MovementFull = UnitMovementAllowance(unit, 1);
    } else {
        // MovementLeft is not touched, so the unit goes on with what it had.
        u.STATUS = StatusMobile;
    }
}

// Judged by position because STATUS no longer tells: AssignUnitToAttack has replaced the embarked
// status with an attack by the time CancelUnitAttack asks.
bool IsGroundUnitAtSea(uint32_t unit) {
    if (!IsGroundUnit(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    return IsDeepWaterHex(u.X, u.Y) && !HexHasPassableRoad(u.X, u.Y);
}

bool IsCommittedElsewhere(uint32_t unit, int32_t x, int32_t y) {
    // A unit already assaulting (x, y) itself is not elsewhere, which keeps committed supporters
    // in the support list.
    return UnitHasEquipment(unit, true) && IsUnitAssaulting(unit) && !TargetsHex(unit, x, y);
}

// Each pass plans one attack. The next and previous buttons replace unit and target and go round
// again, so the air and overrun cases are also tested for every attack stepped to.
int32_t RunCombatPlanning(uint32_t unit, int32_t x, int32_t y, int32_t firstOpen) {
    for (;;) {
        // Set before anything is collected, because the collecting functions take the target from
        // the record and not as arguments.
        CombatPlanState.PlanX = x;
        CombatPlanState.PlanY = y;
        CombatPlanState.PlanUnit = unit;
        if (IsAirOrAttackHelicopter(unit)) {
            UnitTable[unit].STATUS = StatusCombatSupport;  // air units join an attack as combat support
        } else if (IsUnitIndexValid(unit) && !IsBombardmentUnit(unit)) {
            if (ResolveOverrun(&DrawnRoute.SoundPlayed, unit, x, y, 0)) {
                // The hex was overrun: no planning, the unit moves in.
                DrawnRoute.SoundPlayed = 0;
                UnitTable[unit].STATUS = StatusAdvanced;
                const int32_t result = MoveUnitOneHex(&DrawnRoute.SoundPlayed, unit, x, y, MoveStepAdvance, 1, 1, 0);
                // Only a status the step left alone is turned to mobile; if the move set another
                // one, that stands.
                if (UnitTable[unit].STATUS == StatusAdvanced) UnitTable[unit].STATUS = StatusMobile;
                return result;
            }
        }
        EraseDrawnRoute(DrawnRoute);
        CollectNeighbourHexes();
        BuildSupportList(true);
        UpdateTimeExpended();
        // The panel runs with its own display modes. They are put back right after it, before any
        // return or further pass, so the next pass again saves the outer values and not the
        // panel's.
        const int32_t keptBases = FigureBasesMode;
        const int32_t keptIcons = UnitIconMode;
        FigureBasesMode = 1;
        UnitIconMode = 1;
        const int32_t result = RunCombatPlanningPanel(static_cast<int32_t>(unit), x, y, firstOpen != 0);
        FigureBasesMode = keptBases;
        UnitIconMode = keptIcons;
        // 1 asks for the next attack and -1 for the previous; any other answer closes planning.
        if (result != 1 && result != -1) return 0;
        // Steps from the unit this pass opened with, not from a plan unit clicked since. If that
        // unit was released, its target column is 999: next finds nothing beyond and wraps to the
        // first column, while previous takes the last one.
        const int32_t other = result == 1 ? NextAttackUnit(unit) : PreviousAttackUnit(unit);
        if (other < 0) return 0;
        unit = static_cast<uint32_t>(other);
        x = UnitTable[unit].GOINGTOX;
        y = UnitTable[unit].GOINGTOY;
        firstOpen = 0;
    }
}

void CollectNeighbourHexes() {
    CombatPlanRecord& s = CombatPlanState;
    // Cleared first, so a side that falls off the map still reads 999 and not the hex of an
    // earlier plan.
    for (PlanNeighbourHex& h : s.NeighbourHexes) h = {999, 999, 0};
    // The block of nine holds the plan hex, its six neighbours and, as columns are staggered, two
    // corners that do not touch it; the adjacency test drops what is no neighbour.
    for (int32_t nx = s.PlanX - 1; nx <= s.PlanX + 1; ++nx) {
        for (int32_t ny = s.PlanY - 1; ny <= s.PlanY + 1; ++ny) {
            if (!IsHexOnMap(nx, ny) || !AreHexesAdjacent(s.PlanX, s.PlanY, nx, ny)) continue;
            // The slot comes from the side on which the hex lies, not from the order of the
            // search, so a missing neighbour leaves a gap and the others keep their places.
            const int slot = HexSideOfDirection(HexDirection(s.PlanX, s.PlanY, nx, ny));
            if (slot >= 0) s.NeighbourHexes[slot] = {nx, ny, 0};
        }
    }
    for (int slot = 0; slot < PlanNeighbourSlots; ++slot) CollectNeighbourStack(slot);
}

void CollectNeighbourStack(int slot) {
    if (slot < 0 || slot >= PlanNeighbourSlots) return;
    uint32_t* stack = CombatPlanState.NeighbourStacks[slot];
    // Emptied before the tests below, so every early return after this leaves an empty stack.
    std::fill(stack, stack + StackLimit, NoUnit);
    const PlanNeighbourHex& h = CombatPlanState.NeighbourHexes[slot];
    if (!IsHexOnMap(h.x, h.y)) return;
    uint32_t u = HexTopUnit(h.x, h.y);
    if (u >= NoUnit || !UnitHasEquipment(u, true)) return;
    // A link of 4000 or more ends the stack: it names no unit.
    for (int i = 0; i < StackLimit && u < NoUnit; ++i) {
        stack[i] = u;
        u = UnitTable[u].NextInStack;
    }
}

void BuildSupportList(bool rebuild) {
    if (!rebuild) return;
    CombatPlanRecord& s = CombatPlanState;
    std::fill(std::begin(s.SupportList), std::end(s.SupportList), static_cast<int32_t>(NoUnit));
    s.SupportCount = 0;
    // Entries past the 27th are dropped without notice. As the air units are appended last, they
    // are the first to lose their place in a full list.
    auto append = [&](int32_t entry) {
        if (s.SupportCount < PlanSupportSlots) s.SupportList[s.SupportCount++] = entry;
    };
    // Any other force value would give a range outside the two forces' blocks; the list then stays
    // empty.
    if (CurrentForce != 0 && CurrentForce != 1) return;
    const uint32_t first = static_cast<uint32_t>(CurrentForce) * UnitsPerForce;
    const uint32_t last = first + UnitsPerForce;
    auto adjacent = [&](uint32_t u) { return AreHexesAdjacent(UnitTable[u].X, UnitTable[u].Y, s.PlanX, s.PlanY); };

    // Units that could attack the hex but may not support it: shown crossed out.
    for (uint32_t u = first; u < last; ++u) {
        // Units next to the hex are left out here and in the next pass, since the neighbour stacks
        // already show them.
        if (CanSupportAttackOnHex(u, s.PlanX, s.PlanY) || !CanUnitAttackHex(u, s.PlanX, s.PlanY)) continue;
        if (IsAirOrAttackHelicopter(u) || !IsUnitFormationActive(u) || adjacent(u)) continue;
        append(-static_cast<int32_t>(u));
    }
    // Ground and naval fire support.
    for (uint32_t u = first; u < last; ++u) {
        if (!CanSupportAttackOnHex(u, s.PlanX, s.PlanY) || IsCommittedElsewhere(u, s.PlanX, s.PlanY) || adjacent(u))
            continue;
        append(static_cast<int32_t>(u));
    }
    // Air support: flying combat support or assaulting, and in range.
    for (uint32_t u = first; u < last; ++u) {
        if (!UnitHasEquipment(u, true) || !IsAirOrAttackHelicopter(u)) continue;
        // RunCombatPlanning and CancelUnitAttack put air units on combat support, so those come up
        // here; an air unit in another status that is not assaulting is passed over.
        if (UnitTable[u].STATUS != StatusCombatSupport && !IsUnitAssaulting(u)) continue;
        if (IsCommittedElsewhere(u, s.PlanX, s.PlanY)) continue;
        // A unit exactly at its limit stays: range 10 reaches a distance of 10.
        if (HexDistanceWithEndCosts(UnitTable[u].X, UnitTable[u].Y, s.PlanX, s.PlanY) > UnitFireRange(u)) continue;
        append(static_cast<int32_t>(u));
    }
}

int32_t AttackerStrengthSum(bool withSupport, int kind) {
    const CombatPlanRecord& s = CombatPlanState;
    int32_t sum = 0;
    for (const auto& stack : s.NeighbourStacks) {
        for (uint32_t u : stack) {
            if (!UnitHasEquipment(u, true) || !CanUnitMoveToTarget(u) || !TargetsHex(u, s.PlanX, s.PlanY)) continue;
            int32_t v = DisplayedUnitStrength(u, kind);
            // Halved per unit and rounded down, so two limited attackers of 7 add 3 each, 6 in
            // all.
            if (UnitTable[u].STATUS == StatusLimitedAttack) v /= 2;
            sum += v;
        }
    }
    if (withSupport && kind == 1) {
        for (int32_t entry : s.SupportList) {
            // Removes the mark of a crossed-out entry to get its index. Empty slots hold 4000 and
            // are left to the equipment test to skip.
            const uint32_t u = static_cast<uint32_t>(std::abs(entry));
            if (!UnitHasEquipment(u, true)) continue;
            const int32_t v = DisplayedUnitStrength(u, StrengthAntiPersonnel);
            sum += IsAssaultBlocked(u) && TargetsHex(u, s.PlanX, s.PlanY) ? v : v / 2;
        }
    }
    return sum;
}

int32_t TargetStrengthSum(int kind) {
    const CombatPlanRecord& s = CombatPlanState;
    // A hidden hex sums to 0, which both estimates take as impossible to predict, so the wording
    // does not give away what stands there.
    if (!IsHexVisibleToSide(s.PlanX, s.PlanY, CurrentForce)) return 0;
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(s.PlanX, s.PlanY, units);
    int32_t sum = 0;
    for (int i = 0; i < n; ++i) {
        // The first unit that fails this ends the sum; units below it in the stack are not
        // counted.
        if (!UnitHasEquipment(units[i], false)) break;
        sum += DisplayedUnitStrength(units[i], kind);
    }
    return sum;
}

int32_t TargetDefenseSum() { return TargetStrengthSum(4); }

const char* SuccessEstimateFor(int32_t committed, int32_t attackWithSupport, int32_t defense) {
    // Tested before the defence, so a plan without committed strength shows no line at all, even
    // over a hidden hex.
    if (committed == 0) return "";
    if (defense == 0) return Text(TextId::TheProbabilityOfSuccessIsImpossibleToPredict);
    // One is added to the defence and the rest is cut off, so an exact multiple falls short: 60
    // against 20 gives 60 / 21 = 2, poor, and fair needs 63.
    const int32_t r = attackWithSupport / (defense + 1);
    if (r < 2) return Text(TextId::TheProbabilityOfSuccessIsVeryPoor);
    if (r == 2) return Text(TextId::TheProbabilityOfSuccessIsPoor);
    if (r == 3) return Text(TextId::TheProbabilityOfSuccessIsFair);
    if (r == 4) return Text(TextId::TheProbabilityOfSuccessIsGood);
    return Text(TextId::TheProbabilityOfSuccessIsExcellent);
}

const char* LossesEstimateFor(int32_t ourDefense, int32_t enemyAttack) {
    if (ourDefense == 0) return "";
    if (enemyAttack == 0) return Text(TextId::OurLossesAreImpossibleToPredict);
    // The same rounding with our defence on top: 40 against 19 gives 40 / 20 = 2, moderate losses,
    // while 40 against 20 gives 1, heavy.
    const int32_t r = ourDefense / (enemyAttack + 1);
    if (r < 1) return Text(TextId::OurLossesWillProbablyBeVeryHeavy);
    if (r == 1) return Text(TextId::OurLossesWillProbablyBeHeavy);
    if (r == 2) return Text(TextId::OurLossesWillProbablyBeModerate);
    if (r == 3) return Text(TextId::OurLossesWillProbablyBeLight);
    return Text(TextId::OurLossesWillProbablyBeVeryLight);
}

// The sums are taken in this order: each may draw, and a call's arguments come in no set order.
const char* SuccessEstimateText() {
    // Serves only to tell whether anyone is committed; supporters alone therefore produce no
    // estimate.
    const int32_t alone = AttackerStrengthSum(false, 1);
    const int32_t supported = AttackerStrengthSum(true, 1);
    return SuccessEstimateFor(alone, supported, TargetDefenseSum());
}

const char* LossesEstimateText() {
    const int32_t attackers = AttackerStrengthSum(false, 4);
    return LossesEstimateFor(attackers, TargetStrengthSum(1));
}

void UpdateTimeExpended() {
    CombatPlanRecord& s = CombatPlanState;
    s.TimeUsedElsewhere = AssaultTimeUsedElsewhere(s.PlanX, s.PlanY);
    // An attack that has used no time yet still shows 1 box, and 12 would show 10.
    s.TimeBoxes = std::clamp(AssaultTimeUsedAt(s.PlanX, s.PlanY), 1, 10);
}

int32_t NextAttackUnit(uint32_t unit) { return StepAttackUnit(unit, 1); }
int32_t PreviousAttackUnit(uint32_t unit) { return StepAttackUnit(unit, -1); }

int32_t ClickPlanUnit(uint32_t unit, bool rightClick, bool fromSupportList) {
    const CombatPlanRecord& s = CombatPlanState;
    if (!UnitHasEquipment(unit, true)) return 0;
    // Support list units need no such test: BuildSupportList takes them from the current force's
    // block only.
    if (!fromSupportList && UnitForce(unit) != CurrentForce) return 0;
    // Tested before joining, since a committed unit may also pass the tests below and could then
    // never be released. The answer names the branch taken: a menu left with choice 4 changes
    // nothing and still gives -1.
    if (IsUnitAssaulting(unit) && TargetsHex(unit, s.PlanX, s.PlanY)) {
        LeaveAttackFromPlan(unit, rightClick);
        return -1;
    }
    if (CanUnitMoveTo(unit, s.PlanX, s.PlanY, 0) || CanUnitAttackHex(unit, s.PlanX, s.PlanY)) {
        JoinAttackFromPlan(unit, rightClick);
        return 1;
    }
    // From the support list the refusal is silent; only a neighbour unit brings up the box.
    if (fromSupportList) return 0;
    ShowCannotAttack(unit);
    return 2;
}

namespace {

// What the panes show after a commitment changed.
void RefreshPlan() {
    // The neighbour hexes stay as they are because the target has not moved. Stacks, support list
    // and time all depend on where units stand and what they are committed to, so they are read
    // again.
    for (int slot = 0; slot < PlanNeighbourSlots; ++slot) CollectNeighbourStack(slot);
    BuildSupportList(true);
    UpdateTimeExpended();
}

}  // namespace

void JoinAttackFromPlan(uint32_t unit, bool rightClick) {
    CombatPlanRecord& s = CombatPlanState;
    if (rightClick) {
        const int32_t choice = ShowMoveAttackMenu(unit, s.PlanX, s.PlanY, MenuKindPlanJoin);
        // Choice 4 leaves before the refresh, as nothing has been ordered.
        if (choice == 4) return;
        OrderAttackOnLocation(unit, s.PlanX, s.PlanY, choice);
    } else {
        // Only a left click changes the plan unit, and with it the unit that cooperation is
        // measured against; an order from the menu leaves it alone.
        s.PlanUnit = unit;
        AssignUnitToAttack(unit, s.PlanX, s.PlanY, 10);
    }
    RefreshPlan();
}

void LeaveAttackFromPlan(uint32_t unit, bool rightClick) {
    CombatPlanRecord& s = CombatPlanState;
    if (rightClick) {
        const int32_t choice = ShowMoveAttackMenu(unit, s.PlanX, s.PlanY, MenuKindPlanCommitted);
        // As when joining, choice 4 keeps the commitment and skips the refresh.
        if (choice == 4) return;
        CancelAttackOnLocation(unit, s.PlanX, s.PlanY, choice);
    } else {
        s.PlanUnit = unit;
        CancelUnitAttack(unit);
    }
    RefreshPlan();
}

void ShowCannotAttack(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    const std::string text =
        FormatText("%s|%s.", DisplayName(UnitShortName(unit).c_str()).c_str(), Text(TextId::CanNotAttack));
    ModalMessageBox(Text(TextId::NoAttack), text.c_str(), {Text(TextId::Continue)});
}

bool CycleTargetStack() {
    const CombatPlanRecord& s = CombatPlanState;
    const uint32_t top = HexTopUnit(s.PlanX, s.PlanY);
    // Both tests come before UnitTable[top] is read, since an index of 4000 or more names no unit.
    if (top >= NoUnit || !IsHexOnMap(s.PlanX, s.PlanY)) return false;
    if (!UnitHasEquipment(UnitTable[top].NextInStack, true)) return false;
    // ApplyPlanTargetHelp asks for the top unit anew each time, so after a successful cycle it
    // names the defender that has come up.
    return SendTopUnitToBottom(s.PlanX, s.PlanY) != 0;
}
