// The move and attack menu's choices and answers, the unit counts behind them, and the nuclear
// strike test.
#include "engine/moves/MoveAttackMenu.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/LongRangeFire.h"
#include "engine/combat/NuclearChemical.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveEligibility.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/AssaultStatus.h"
#include "state/HexGeometry.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Works out which choices an order may offer, shows the menu and turns the picked command into an
// answer code. ShowMoveAttackMenu first settles the cases that need no menu, then fills a
// MoveAttackMenu by kind from unit counts and hands it to TrackMoveAttackMenu. The counts come
// from two walks, one down a stack and one over a force's block of the unit table, each taking its
// test as a lambda. The nuclear test changes the unit's record for a moment and puts it back.
bool IsAttacking(uint32_t unit) {
    const uint32_t s = UnitTable[unit].STATUS;
    return s == StatusAttack || s == StatusLimitedAttack;
}

// The unit and the units under it, on the map with items, at most 9; stops at the first that is
// not (a link of 4000 or more ends it too).
int StackFrom(uint32_t start, uint32_t units[StackLimit]) {
    int n = 0;
    // The limit is tested first, so even a chain that links back to itself ends after StackLimit
    // units.
    for (uint32_t u = start; n < StackLimit && UnitHasEquipment(u, true); u = UnitTable[u].NextInStack) units[n++] = u;
    return n;
}

template <typename Test>
int32_t CountStack(uint32_t start, Test test) {
    uint32_t units[StackLimit];
    const int n = StackFrom(start, units);
    int32_t count = 0;
    for (int i = 0; i < n; ++i)
        if (test(units[i])) ++count;
    return count;
}

// The unit only names the force and need not have items itself. Each force owns one unbroken block
// of UnitsPerForce records, force 0 first.
template <typename Test>
int32_t CountForce(uint32_t unit, Test test) {
    const int force = UnitForce(unit);
    if (force != 0 && force != 1) return 0;
    int32_t count = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t u = first; u < first + UnitsPerForce; ++u)
        if (UnitHasEquipment(u, true) && test(u)) ++count;
    return count;
}

}  // namespace

int32_t CountStackMovers(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    if (UnitTable[unit].STATUS == StatusEmbarkedAirmobile || IsHelicopterUnit(unit)) return 0;
    // The route must already be in PathStepList, with at least two steps, when this is called.
    const PathStep& from = PathStepList[0];
    const PathStep& to = PathStepList[1];
    return CountStack(unit, [&](uint32_t u) {
        if (IsAttacking(u)) return false;
        // The cost is worked out anew for each unit, since units of one stack may pay differently
        // for the same step.
        const int32_t cost = HexEntryCost(from.x, from.y, to.x, to.y, u, 1, 0, 0, 0);
        return cost <= UnitMovementAllowance(u, 2);
    });
}

int32_t CountHexMovers(uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, true)) return 0;
    const UnitRecord& r = UnitTable[unit];
    // Starts at the top of the hex, so units above the given one count too, unlike in the stack
    // counts that start at the unit itself.
    return CountStack(HexTopUnit(r.X, r.Y),
                      [&](uint32_t u) { return !IsAttacking(u) && CanUnitMoveTo(u, x, y, 0); });
}

int32_t CountForceMovers(uint32_t unit, int32_t x, int32_t y) {
    return CountForce(unit, [&](uint32_t u) { return !IsAttacking(u) && CanUnitMoveTo(u, x, y, 0); });
}

int32_t CountStackAttackers(uint32_t unit, int32_t x, int32_t y) {
    return CountStack(unit, [&](uint32_t u) { return !IsAttacking(u) && CanUnitAttackHex(u, x, y); });
}

int32_t CountStackAssaulting(uint32_t unit) {
    return CountStack(unit, [](uint32_t u) { return IsUnitAssaulting(u); });
}

int32_t CountForceAssaultingAt(uint32_t unit, int32_t x, int32_t y) {
    return CountForce(unit, [&](uint32_t u) {
        return IsUnitAssaulting(u) && UnitTable[u].GOINGTOX == x && UnitTable[u].GOINGTOY == y;
    });
}

int32_t CountForceNuking(int force) {
    if (force != 0 && force != 1) return 0;
    // The first record of the block stands in for a unit, just to tell CountForce which force is
    // meant.
    return CountForce(static_cast<uint32_t>(force) * UnitsPerForce,
                      [](uint32_t u) { return UnitTable[u].STATUS == StatusNuclearAttack; });
}

int32_t NuclearStrikeStrength(uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasNuclearEquipment(unit)) return 0;
    const int force = UnitForce(unit);
    // The scenario's release value: 99 or more frees every nuclear-capable unit; below it only
    // aircraft and missile artillery in play may strike, within the turn's allowance.
    const int32_t release = NuclearCounter[force].perTurn;
    const int32_t limit = NuclearCounter[force].available;
    const int type = UnitType(unit);
    const bool delivery = (type >= TypeAir && type <= TypeNavalBomber) ||
                          (type >= TypeFighter2 && type <= TypeJetHeavyBomber) || type == TypeMissileArtillery;
    if (!(UnitHasEquipment(unit, true) && delivery) && release < 99) return 0;
    // With an allowance of 2 and two units already under nuclear orders the answer is 0. The unit
    // itself is among those counted if it already has such an order.
    if (limit <= CountForceNuking(force) && release < 99) return 0;

    // The strength is taken as if the order were given; the calculator may touch the words after
    // the movement left, so they are put back with the status.
    UnitRecord& u = UnitTable[unit];
    const uint32_t status = u.STATUS;
    const int32_t proficiency = u.PROFICIENCY, readiness = u.READINESS, supply = u.SUPPLY;
    u.STATUS = StatusNuclearAttack;
    const int32_t distance = HexDistanceWithEndCosts(u.X, u.Y, x, y);
    const int32_t strength = UnitStrength(unit, StrengthArtillery, ContextAirStrike, distance);
    u.STATUS = status;
    u.PROFICIENCY = proficiency;
    u.READINESS = readiness;
    u.SUPPLY = supply;
    return strength;
}

int32_t MoveAttackMenuResult(int32_t commandId) {
    switch (commandId) {
    case 1: return 0;
    case 2: return 1;
    case 3: return 2;
    case 4: return 6;
    case 5: return 7;
    case 6: return 8;
    case 8: return 5;
    default: break;
    }
    // Two-digit ids are their own answers: 23 splits into 2 and 3 and passes, while 36 fails on
    // its last digit. Ids 7 and 9 and negative ones fall through to 4.
    const int32_t tens = commandId / 10, last = commandId % 10;
    if (commandId >= 10 && tens <= 3 && last <= 5) return commandId;
    return 4;
}

int32_t ShowMoveAttackMenu(uint32_t unit, int32_t x, int32_t y, int32_t kind) {
    // An invalid number is refused before any record is read.
    if (!IsUnitIndexValid(unit)) return 4;
    if (kind == 4) {
        const int cls = UnitMovementClass(unit, false);
        if (cls == MoveClassNaval || cls == MoveClassAir || cls == MoveClassCarrierBased ||
            cls == MoveClassCarriedByAir)
            return 0;  // these move alone
    }
    // Tested before the items, so a computer-played unit without items answers 0 and not 4.
    if (AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == CurrentForce || StandardRules))
        return 0;
    if (!UnitHasEquipment(unit, false)) return 4;

    MoveAttackMenu menu;
    FixedText<96> yield;  // the menu points at it while it is shown
    // An attack click is shown as the overrun menu, but the local kind stays 2 so that the switch
    // below counts attackers instead of movers.
    menu.kind = kind == 2 ? 0 : kind;
    if (kind == 0 || kind == 2) {
        if (CanUnitBombardTransportHex(unit, x, y)) {
            const int32_t strength = UnitStrengthAgainstHex(unit, x, y, StrengthArtillery);
            menu.bridgePercent = strength > 0 ? RiverScaledPercent(x, y, strength) : 0;
        }
        menu.airfield = CanUnitBombardHex(unit, x, y);
        const int32_t nuclear = NuclearStrikeStrength(unit, x, y);
        if (nuclear > 0) {
            yield = NuclearYieldText(nuclear, 0);
            menu.nuclearYield = yield.c_str();
        }
    }
    const uint32_t status = UnitTable[unit].STATUS;
    switch (kind) {
    case 0:
    case 6: {
        const int32_t hexMovers = CountHexMovers(unit, x, y);
        const bool canMove = CanUnitMoveTo(unit, x, y, 0);
        menu.attack = true;
        // The count includes the unit itself when it can move, so a group needs at least two.
        menu.group = hexMovers > 1;
        // All units is offered only when someone outside the hex can join: 5 movers in the force
        // against 3 on the hex offer it, 3 against 3 do not.
        menu.all = CountForceMovers(unit, x, y) > hexMovers && canMove;
        menu.limited = status != StatusEmbarkedSea && !IsAirUnit(unit) && !IsNavalUnit(unit) && canMove;
        break;
    }
    case 1: {
        const int32_t hexMovers = CountHexMovers(unit, x, y);
        const int32_t stackAssaulting = CountStackAssaulting(unit);
        menu.attack = CountStackAttackers(unit, x, y) != 0 || hexMovers != 0;
        // Movers and assaulting units are tested separately: two of either kind make a group, one
        // of each does not.
        menu.group = hexMovers > 1 || stackAssaulting > 1;
        menu.all = (CountForceMovers(unit, x, y) > hexMovers && CanUnitMoveTo(unit, x, y, 0)) ||
                   CountForceAssaultingAt(unit, x, y) > stackAssaulting;
        break;
    }
    case 2: {
        const int32_t attackers = CountStackAttackers(unit, x, y);
        menu.attack = attackers != 0;
        menu.group = attackers > 1;
        break;
    }
    case 3: {
        const int32_t stackAssaulting = CountStackAssaulting(unit);
        menu.group = stackAssaulting > 1;
        // With 2 of the stack assaulting and 3 in the whole force on this target, one stands
        // elsewhere and all units is offered.
        menu.all = CountForceAssaultingAt(unit, x, y) > stackAssaulting;
        break;
    }
    case 4:
        if (CountStackMovers(unit) <= 1) return 0;  // a lone mover needs no menu
        menu.group = true;
        break;
    default:
        return 4;  // no such menu
    }
    const bool noPanel = ScreenPanelActive() == 0;
    // Planning is not offered while a screen panel is active. Kinds 0 and 2 also need an attack to
    // plan, which kind 1 does not ask for.
    if (kind == 0 || kind == 2) menu.plan = menu.attack && noPanel;
    if (kind == 1) menu.plan = noPanel;
    return MoveAttackMenuResult(TrackMoveAttackMenu(menu));
}
