// The move and attack eligibility tests.
#include "engine/movement/MoveEligibility.h"

#include "core/SettingsFile.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/ReachFlood.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Decides whether a unit may assault a neighbouring hex, strike at range or fly a mission at the
// moment of asking. The four ranged queries share CanFireAtRange, which turns away a unit that
// CanUnitMoveToTarget says can still assault its own target, so the ranged answers depend on the
// adjacent test. That test, CanUnitMoveTo, rests on two HexEntryCost queries. A ranged yes
// replaces the route in PathStepList, while the adjacent test does so only when writeRoute is set.
// Formation lookups are kept for the length of a reach scope.
bool IsAssaultStatus(uint32_t status) {
    return status == StatusAttack || status == StatusLimitedAttack || status == StatusNuclearAttack ||
           status == StatusBridgeAttack || status == StatusAirfieldAttack;
}

// Not deployed, arriving later, routed, withdrawn, exited, embarked by rail, air or sea.
bool IsBarredFromRangedFire(uint32_t status) {
    switch (status) {
    case StatusNotDeployed: case StatusArrivesOnTurn: case StatusArrivesOnEvent: case StatusRouted:
    case StatusWithdrawn: case StatusExited: case StatusEmbarkedRail: case StatusEmbarkedAir: case StatusEmbarkedSea:
        return true;
    default: return false;
    }
}

// Selects the conditions CanFireAtRange adds to its shared gates. Attack differs from the other
// three in two gates: it is open under StandardRules, and it needs the hex to be known to the
// unit's force.
enum class Ranged { TransportHex, Bombard, CounterBombard, Attack };

bool IsInterdictionAirOrAttackHelicopter(uint32_t unit) {
    return CanFlyInterdiction(unit) || UnitType(unit) == TypeAttackHelicopter;
}

// The ranged tests: the shared gates, the test's own conditions, the range, then the route.
bool CanFireAtRange(Ranged test, uint32_t unit, int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    if (test != Ranged::Attack && StandardRules) return false;
    if (ScenarioEnded || !IsUnitOnMap(unit)) return false;
    const int force = UnitForce(unit);
    // Forces are numbered 0 and 1, so this gives 1 for force 0 and 0 for force 1.
    const int other = 1 - force;
    if (test == Ranged::Attack && !IsHexKnownToSide(x, y, force)) return false;
    if (!IsUnitFormationActive(unit) || CeaseFireActive) return false;
    const UnitRecord& u = UnitTable[unit];
    if (IsBarredFromRangedFire(u.STATUS)) return false;
    // The query passes writeRoute as 0, so asking it here leaves PathStepList as it was.
    if (CanUnitMoveToTarget(unit)) return false;  // it can still assault its own target

    switch (test) {
    case Ranged::TransportHex:
        if (!IsInterdictionAirOrAttackHelicopter(unit)) return false;
        if (HexOwner(x, y) != other || !HexHasBridge(x, y, 0)) return false;
        break;
    case Ranged::Bombard:
        if (!IsInterdictionAirOrAttackHelicopter(unit) && !IsBombardmentUnit(unit)) return false;
        if (IsDeepWaterHex(x, y) || HexOwner(x, y) != other || StackAirBaseLoad(x, y) <= 0) return false;
        break;
    case Ranged::CounterBombard:
        if (!IsInterdictionAirOrAttackHelicopter(unit) && !IsBombardmentUnit(unit)) return false;
        if (IsDeepWaterHex(x, y) || HexOwner(x, y) != other) return false;
        // Either one is enough: a headquarters without guns, or guns without a headquarters.
        if (!IsHeadquartersAtHex(x, y) && !IsBombardmentUnitAt(x, y)) return false;
        break;
    case Ranged::Attack: {
        // These answers are used twice, first to admit the unit and then to exempt it from the
        // deep-water rule.
        const bool coastal = CanCoastalArtilleryFireAt(x, y, unit);
        const bool interdiction = CanFlyInterdiction(unit);
        const bool ready = IsAirUnitReady(unit, x, y);
        const bool helicopter = UnitType(unit) == TypeAttackHelicopter;
        if (!coastal && !interdiction && !ready && !helicopter && !IsBombardmentUnit(unit) && !IsHeadquarters(unit))
            return false;
        // A unit admitted merely as a bombardment unit or headquarters may not strike a deep-water
        // hex unless it is naval or stands next to it.
        if (!coastal && !interdiction && !ready && !helicopter && !IsNavalUnit(unit) &&
            !AreHexesAdjacent(u.X, u.Y, x, y) && IsDeepWaterHex(x, y))
            return false;
        // The top unit alone decides whether there is a target. The NoUnit test must come first,
        // because the calls after it take top as a unit number.
        const uint32_t top = HexTopUnit(x, y);
        if (top >= NoUnit || !UnitHasEquipment(top, false) || UnitForce(top) != other) return false;
        break;
    }
    }
    // A distance equal to the range passes: with a range of 4, a hex at 4 is accepted and one at 5
    // refused.
    if (HexDistanceWithEndCosts(u.X, u.Y, x, y) > UnitFireRange(unit)) return false;
    // The route is written after the last test, so a refusal leaves the earlier route in place.
    SetSingleStepRoute(unit, x, y);
    return true;
}

// The unit's formation. While a reach scope holds the units as they are, the computer asks it of
// the same units for every hex it weighs: each unit's answer is kept for the scope.
uint32_t FormationOfUnitInReachScope(uint32_t unit) {
    const uint32_t generation = ReachScopeGeneration();
    if (generation == 0 || unit >= NoUnit) return FormationOfUnit(unit);
    static uint32_t keptFormation[NoUnit];
    static uint32_t keptGeneration[NoUnit] = {};
    // A new scope outdates each kept answer without clearing the arrays: an entry stamped 5 no
    // longer matches in generation 6 and is asked again. Generation 0 means no scope and returned
    // above, so the zeroed stamps cannot match by accident.
    if (keptGeneration[unit] != generation) {
        keptGeneration[unit] = generation;
        keptFormation[unit] = FormationOfUnit(unit);
    }
    return keptFormation[unit];
}

}  // namespace

bool IsUnitFormationActive(uint32_t unit) {
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnitInReachScope(unit));
    return f && f->activationState == 1;
}

bool CanUnitMoveTo(uint32_t unit, int32_t x, int32_t y, uint8_t writeRoute) {
    if (ScenarioEnded || !IsUnitOnMap(unit)) return false;
    const int force = UnitForce(unit);
    if (!IsHexKnownToSide(x, y, force)) return false;
    if (!IsUnitFormationActive(unit) || CeaseFireActive) return false;
    const UnitRecord& u = UnitTable[unit];
    if (IsSideComputerPlayed(force)) {
        const int type = UnitType(unit);
        if (type == TypeTransportHelicopter || type == TypeFerryEngineer) {
            // This list applies to the computer's two types above and, unlike
            // IsBarredFromRangedFire, leaves out StatusEmbarkedSea; such a unit goes on to the
            // tests below.
            switch (u.STATUS) {
            case StatusNotDeployed: case StatusArrivesOnTurn: case StatusArrivesOnEvent: case StatusRouted:
            case StatusWithdrawn: case StatusExited: case StatusEmbarkedRail: case StatusEmbarkedAir: return false;
            default: break;
            }
        }
    }
    if (!AreHexesAdjacent(u.X, u.Y, x, y)) return false;
    // HexEntryCost is asked twice. With its sixth argument at 1 it must answer EntryEnemyHeld,
    // which proves there is an enemy to assault; with 0 it gives the cost that is weighed against
    // the points left.
    if (HexEntryCost(u.X, u.Y, x, y, unit, 1, 0, 0, 1) != EntryEnemyHeld) return false;
    const int32_t cost = HexEntryCost(u.X, u.Y, x, y, unit, 0, 0, 0, 1);
    if (cost == EntryImpassable) return false;
    const int32_t left = UnitMovementAllowance(unit, 2);
    if (left < 1) return false;
    // Too few points refuse the unit only if one of these characteristic bits is set. With 3
    // points left and a cost of 5, a unit with none of the bits passes and one with any of them
    // fails; at a cost of 3 the bits do not matter.
    if (cost > left && (u.CHARACTERISTICS & 0x7F4u)) return false;
    if (writeRoute) SetSingleStepRoute(unit, x, y);
    return true;
}

bool CanUnitMoveToTarget(uint32_t unit) {
    if (ScenarioEnded || !IsUnitIndexValid(unit) || !UnitHasEquipment(unit, false)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (!IsAssaultStatus(u.STATUS)) return false;
    return CanUnitMoveTo(unit, u.GOINGTOX, u.GOINGTOY, 0);
}

// Not the plain opposite of CanUnitMoveToTarget: a unit outside an assault status, or without
// equipment, gets false from both. After the repeated gates, true means that CanUnitMoveTo refused
// the target.
bool IsAssaultBlocked(uint32_t unit) {
    if (ScenarioEnded || !IsUnitIndexValid(unit) || !UnitHasEquipment(unit, false)) return false;
    if (!IsAssaultStatus(UnitTable[unit].STATUS)) return false;
    return !CanUnitMoveToTarget(unit);
}

bool CanUnitBombardTransportHex(uint32_t unit, int32_t x, int32_t y) {
    return CanFireAtRange(Ranged::TransportHex, unit, x, y);
}

bool CanUnitBombardHex(uint32_t unit, int32_t x, int32_t y) { return CanFireAtRange(Ranged::Bombard, unit, x, y); }

bool CanUnitCounterBombardHex(uint32_t unit, int32_t x, int32_t y) {
    return CanFireAtRange(Ranged::CounterBombard, unit, x, y);
}

bool CanUnitAttackHex(uint32_t unit, int32_t x, int32_t y) { return CanFireAtRange(Ranged::Attack, unit, x, y); }

bool CanFlyAnyMission(uint32_t unit) {
    if (!IsUnitDefined(unit)) return false;
    const int type = UnitType(unit);
    // Both ranges rely on the order of the type constants, so a type inserted between their ends
    // would count as an air type here.
    if (!((type >= TypeAir && type <= TypeNavalBomber) || (type >= TypeFighter2 && type <= TypeJetHeavyBomber)))
        return false;
    const UnitRecord& u = UnitTable[unit];
    return CanFlyAirSuperiority(unit) || CanFlyInterdiction(unit) || CanFlyIntercept(unit) ||
           IsAirUnitReady(unit, u.X, u.Y);
}
