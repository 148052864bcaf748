// Air combat and furballs.
#include "engine/combat/AirCombat.h"

#include <algorithm>
#include <vector>

#include "core/IntegerRange.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/Morale.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Furball sums are wide: a 16-bit sum could wrap and leave "defence + 1" at 0.
int64_t Ratio(int64_t attack, int64_t factor, int64_t divisor) { return attack * factor / std::max<int64_t>(divisor, 1); }

int32_t DistanceTo(uint32_t unit, int32_t x, int32_t y) {
    return HexDistanceWithEndCosts(UnitTable[unit].X, UnitTable[unit].Y, x, y);
}

}  // namespace

// The tests run from the broadest to the narrowest. With x at NoHex only ability and status count.
// A unit on air superiority then joins wherever CanUnitReact lets it. The remaining tests serve
// fighters at their own hex and fighters covering a hex that holds based aircraft or helicopters.
bool CanAirUnitReact(uint32_t unit, int32_t x, int32_t y, uint8_t forced) {
    if (!IsUnitDefined(unit) || !IsAirUnit(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (x == NoHex) return CanFlyAirSuperiority(unit) && u.STATUS == StatusAirSuperiority;
    if (CanFlyAirSuperiority(unit) && u.STATUS == StatusAirSuperiority &&
        CanUnitReact(unit, DistanceTo(unit, x, y), forced))
        return true;
    if (!CanFlyIntercept(unit) && !CanFlyAirSuperiority(unit)) return false;
    // A fighter takes part over its own hex whatever its status, with no reaction test.
    if (u.X == x && u.Y == y) return true;
    if (StackAirBaseLoad(x, y) == 0 && StackHelicopterCount(x, y, false) == 0) return false;
    if (u.STATUS != StatusAirSuperiority) return false;
    return CanUnitReact(unit, DistanceTo(unit, x, y), forced);
}

// A force other than 0 or 1 returns the zeros the struct starts with, before the force is used to
// find the first unit index.
AirReactionStrength AirReactionStrengthAt(int32_t x, int32_t y, int force, uint32_t excluded) {
    AirReactionStrength r;
    if (force != 0 && force != 1) return r;
    int64_t attack = 0, defence = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (unit == excluded || !CanAirUnitReact(unit, x, y, 0)) continue;
        // Announcing can turn a unit veteran or roll its proficiency, so it comes before the
        // strengths are read.
        AnnounceCombatant(unit, 1);
        attack += UnitStrengthAgainstHex(unit, x, y, StrengthAntiAirHigh);
        defence += UnitStrengthAgainstHex(unit, x, y, StrengthDefense);
    }
    r.attack = Saturate(attack);
    r.defence = Saturate(defence);
    return r;
}

namespace {

// Air units on a mission count, those on air superiority in full; with announce each counted
// unit is announced first, as a unit about to fight.
int32_t AirSuperiorityStrength(int force, bool announce) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true) || !IsAirUnit(unit)) continue;
        const uint32_t status = UnitTable[unit].STATUS;
        if (status != StatusInterdiction && status != StatusAirSuperiority && status != StatusCombatSupport) continue;
        if (announce) AnnounceCombatant(unit, 1);
        const int64_t s = UnitStrengthAgainstHex(unit, NoHex, NoHex, StrengthAntiAirHigh);
        // The quarter is taken per unit and rounds down: a strength of 103 on interdiction adds
        // 25.
        sum += status == StatusAirSuperiority ? s : s / 4;
    }
    return Saturate(sum);
}

}  // namespace

int32_t SideAirSuperiorityStrength(int force) { return AirSuperiorityStrength(force, true); }

// Working out strengths can change the jet mark that picks the sound, so the mark is saved before
// the sum and put back after it.
int32_t QuietSideAirSuperiorityStrength(int force) {
    const int32_t jet = JetAircraftFlag;
    const int32_t sum = AirSuperiorityStrength(force, false);
    JetAircraftFlag = jet;
    return sum;
}

// Both forces are summed completely before any attrition is applied, so each unit is hit by the
// strength the enemy brought and the order of the loops below gives no side an advantage. The
// arrays are indexed by force number, f for the striker's side and o for the other.
void AttemptPenetration(uint32_t striker, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(striker)) return;
    CombatLog("Attempt Penetration: %s.", UnitLabel(striker).c_str());
    const int f = UnitForce(striker), o = 1 - f;
    int64_t attack[2] = {0, 0}, defence[2] = {0, 0};
    std::vector<uint32_t> escorts, interceptors;
    const uint32_t firstF = static_cast<uint32_t>(f) * UnitsPerForce;
    for (uint32_t unit = firstF; unit < firstF + UnitsPerForce; ++unit) {
        // The striker is skipped here even if it could react, because it is added apart, at a
        // quarter of its attack.
        if (unit == striker || !CanAirUnitReact(unit, x, y, 0)) continue;
        AnnounceCombatant(unit, 1);
        attack[f] += UnitStrengthAgainstHex(unit, x, y, StrengthAntiAirHigh);
        defence[f] += UnitStrengthAgainstHex(unit, x, y, StrengthDefense);
        escorts.push_back(unit);
    }
    AnnounceCombatant(striker, 1);
    // Only the striker's attack joins the sums. Its defence stays out of defence[f], so it doesn't
    // shield the escorts, and is added to its own divisor further down.
    attack[f] += UnitStrengthAgainstHex(striker, x, y, StrengthAntiAirHigh) / 4;
    const uint32_t firstO = static_cast<uint32_t>(o) * UnitsPerForce;
    for (uint32_t unit = firstO; unit < firstO + UnitsPerForce; ++unit) {
        if (!CanAirUnitReact(unit, x, y, 0)) continue;
        AnnounceCombatant(unit, 1);
        attack[o] += UnitStrengthAgainstHex(unit, x, y, StrengthAntiAirHigh);
        defence[o] += UnitStrengthAgainstHex(unit, x, y, StrengthDefense);
        interceptors.push_back(unit);
    }
    for (uint32_t unit : escorts) {
        CombatLog("Committed to furball (escort): %s.", UnitLabel(unit).c_str());
        // With an enemy attack of 300 and a summed defence of 99, each escort takes 300 * 50 / 100
        // = 150. Without interceptors the figure is 0.
        ApplyAttrition(unit, Saturate(Ratio(attack[o], 50, defence[f] + 1)), FireAirfield, 1);
    }
    CombatLog("Committed to furball: %s.", UnitLabel(striker).c_str());
    const int64_t own = UnitStrengthAgainstHex(striker, x, y, StrengthDefense);
    // At an enemy attack of 400, an own defence of 99 and escorts worth 100, the divisor is 200:
    // most strikers take 200, an attack helicopter 50.
    const int64_t factor = UnitType(striker) == TypeAttackHelicopter ? 25 : 100;
    ApplyAttrition(striker, Saturate(Ratio(attack[o], factor, own + defence[f] + 1)), FireAirfield, 1);
    for (uint32_t unit : interceptors) {
        CombatLog("Committed to furball (intercept): %s.", UnitLabel(unit).c_str());
        ApplyAttrition(unit, Saturate(Ratio(attack[f], 50, defence[o] + 1)), FireAirfield, 1);
    }
    CombatLog("End penetration attempt.");
}
