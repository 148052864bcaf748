// Interdiction and frictional air attack on moving units.
#include "engine/moves/MoveReactions.h"

#include <algorithm>
#include <cstdio>

#include "core/TextHelpers.h"
#include "core/IntegerRange.h"
#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/TextTable.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/AirBases.h"
#include "engine/combat/AntiAircraft.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatSounds.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/Morale.h"
#include "engine/combat/FrictionalAirSupport.h"
#include "engine/combat/SupportStrength.h"
#include "engine/movement/MoveSupport.h"
#include "engine/movement/MovementPoints.h"
#include "engine/movement/PathFinders.h"
#include "engine/moves/ContactEvaporation.h"
#include "engine/moves/OverrunBombard.h"
#include "engine/moves/ReactingStrength.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/Calendar.h"
#include "state/CombatReport.h"
#include "state/Environment.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/Ownership.h"
#include "state/RemoteRecon.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// The format attribute lets the compiler check the arguments against the format, so strings have
// to be passed as C strings.
__attribute__((format(printf, 1, 2))) void LogFormatted(const char* format, ...) {
    va_list args;
    va_start(args, format);
    LogLine(FormatTextV(format, args).c_str());
    va_end(args);
}

// Gives 0 for a hex off the map, so callers need not check the coordinates first.
uint8_t LowSideBits(int32_t x, int32_t y) { return IsHexOnMap(x, y) ? Hex(x, y).SideBits & 0x0F : 0; }

// Rail units whose train was hit lose the rest of their move.
void StopTrain(UnitRecord& u) {
    if (u.STATUS == StatusEmbarkedRail) return;
    u.CHARACTERISTICS |= CharActionSpent;
    u.MovementLeft = 0;
    if (u.STATUS == StatusRetreated) u.STATUS = StatusMobile;
}

// Raised on the unit before the pursuers fire and read back afterwards, which is how
// ResolveDisengagement tells a split unit from one that merely took losses.
constexpr uint32_t CharDisengaging = 1u << 27;

// Setting 3 means that both forces are computer-played; otherwise the setting is compared with the
// force number.
bool IsComputerPlayed(int force) { return ComputerPlayerSetting == 3 || ComputerPlayerSetting == force; }

// Another unit of the force than the unit stands on (x, y).
bool HexHoldsOtherOfForce(int32_t x, int32_t y, int force, uint32_t unit) {
    // Units without equipment do not count, so an empty record in the stack never passes for a
    // friend who covers the withdrawal.
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i)
        if (units[i] != unit && UnitForce(units[i]) == force && UnitHasEquipment(units[i], false)) return true;
    return false;
}

// The unit's speed as a pursuer would see it: its base reach by class, scaled to one turn and one
// hex, times its air range factor.
int64_t DisengagementMobility(uint32_t unit, int movementClass) {
    // Works in whole numbers, cutting off at each division. A base of 4200 with turn code 3 and
    // map scale 2 gives 4200 / 2 / 10 = 210 before the air range factor.
    int64_t base = 0;
    if (movementClass == MoveClassVerySlow) {
        base = 1;
    } else if (movementClass >= MoveClassFoot && movementClass <= MoveClassMotorized) {
        base = UnitGroundMovementBase(unit);
        // A floor, not a fixed value: a hampered bicycle unit whose ground base is above 340 keeps
        // it.
        if (IsBicycleUnitHampered(unit)) base = std::max<int64_t>(base, 340);
    } else if ((movementClass >= MoveClassNaval && movementClass <= MoveClassCarriedByAir) ||
               movementClass == MoveClassCarriedBySea) {
        base = 4200;
    } else if (movementClass == MoveClassAirmobile) {
        static constexpr int32_t periods[] = {1, 2, 4, 14, 28};
        const int32_t code = Calendar.turnLengthCode;
        // Code 2 gives 4 * 1400 / 4 = 1400, and code 3 would give 4900 and is held at 4200. A code
        // outside the table counts as one period.
        base = std::min<int64_t>(4200, int64_t{code >= 0 && code <= 4 ? periods[code] : 1} * 1400 / 4);
    }
    // A class with no base gets 0, while a base that the divisions below wear down to nothing is
    // raised to 1 at the end.
    if (base <= 0) return 0;
    int64_t scaled = base;
    switch (Calendar.turnLengthCode) {
    case 0: scaled /= 28; break;
    case 1: scaled /= 14; break;
    case 2: scaled /= 7; break;
    case 3: scaled /= 2; break;
    default: break;
    }
    switch (Environment.MapScale) {
    // Division by 2.5 in whole numbers; multiplying first loses less to rounding.
    case 0: scaled = scaled * 2 / 5; break;
    case 1: scaled /= 5; break;
    case 2: scaled /= 10; break;
    case 3: scaled /= 15; break;
    case 4: scaled /= 20; break;
    case 5: scaled /= 25; break;
    case 6: scaled /= 50; break;
    default: break;
    }
    const int64_t m = static_cast<int64_t>(AirRangeFactor(unit) * static_cast<double>(scaled));
    return std::max<int64_t>(m, 1);
}

// attack / defence x factor, at most 100; defence at least 1.
int32_t RoundValue(int64_t attack, int64_t defence, int64_t factor) {
    // The quotient is cut to a whole number before the factor is applied: 250 / 100 x 100 gives
    // 200, held at 100, while 90 / 100 x 100 gives 0.
    return Saturate(std::min<int64_t>(attack / std::max<int64_t>(defence, 1) * factor, 100));
}

}  // namespace

// Starts from a base for the hex entered, doubles it for each of the two hexes known to the enemy,
// and halves it for units off the rails and for leaving a hex without a passable road. The result
// may exceed 100.
int32_t InterdictionChance(uint32_t unit, int movementClass, int32_t x0, int32_t y0, int32_t x, int32_t y) {
    const bool land = movementClass >= MoveClassVerySlow && movementClass <= MoveClassMotorized;
    if ((!land && movementClass != MoveClassRail) || !IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return 0;
    const int force = UnitForce(unit);
    const int enemy = 1 - force;
    const int owner = Hex(x, y).GroundBits & 1;
    // On the unit's own ground the hex's open layer is the base; on enemy ground it is twice the
    // owner's interdiction level, at least 10. Level 15 gives 30, 60 if the enemy knows only the
    // hex entered, 30 for a land unit, and 15 if it leaves no road.
    int64_t p = owner == force ? Hex(x, y).TerrainLayers[LayerOpen]
                               : std::max<int64_t>(2 * int64_t{TheaterInterdictionLevel[owner]}, 10);
    if (IsHexKnownToSide(x, y, enemy)) p *= 2;
    if (IsHexOnMap(x0, y0) && IsHexKnownToSide(x0, y0, enemy)) p *= 2;
    if (movementClass != MoveClassRail) p /= 2;
    // A start off the map counts as having no road; testing it first also keeps the road lookup on
    // the map.
    if (!IsHexOnMap(x0, y0) || !HexHasPassableAnyRoad(x0, y0)) p /= 2;
    return static_cast<int32_t>(std::min<int64_t>(p, INT32_MAX));
}

// The classes that cannot be interdicted return true at once, without a look at the unit's
// equipment. For the others false means that the unit is gone and the step must not go on.
bool InterdictionTrigger(uint32_t unit, int movementClass, int32_t x0, int32_t y0, int32_t x, int32_t y) {
    const bool land = movementClass >= MoveClassVerySlow && movementClass <= MoveClassMotorized;
    if (!land && movementClass != MoveClassRail) return true;
    const int32_t p = InterdictionChance(unit, movementClass, x0, y0, x, y);
    // The roll starts at 1, so a chance of 0 never strikes and one of 100 or more always does. The
    // number is drawn even then, which keeps the use of random numbers at one per check.
    if (RandomInRange(1, 100) <= p) ResolveInterdiction(unit, x0, y0, movementClass);
    return UnitHasEquipment(unit, false);
}

void ResolveInterdiction(uint32_t unit, int32_t x, int32_t y, int movementClass) {
    if (!IsUnitIndexValid(unit)) return;
    UnitRecord& u = UnitTable[unit];
    LogLine("");
    LogFormatted(movementClass == TargetOfOpportunityClass ? "Target of opportunity: %s." : "Interdict unit: %s.",
                 FullUnitName(unit).c_str());
    ClearCombatMarks();
    ClearCombatInventory();

    // Both defences are taken before any fire, so losses from the bombardment do not weaken the
    // unit against the anti-armour attack that follows.
    const int64_t db = AirDefenceValue(UnitStrength(unit, StrengthClassHeadCount, ContextPlain, 1),
                                       UnitStrength(unit, StrengthClassHeadCount, ContextAttacking, 1), 1);
    const int64_t da = UnitStrength(unit, StrengthDefense, ContextAttacking, 1);
    FrictionalSupportResult air;
    ResolveFrictionalAirSupport(air, 1 - UnitForce(unit), x, y, unit, StatusInterdiction);
    // Scaled by 100 before the whole-number division below: a strength of 12 against a defence of
    // 59 gives 1200 / 60 = 20.
    const int64_t b = int64_t{air.words[6]} * 100;
    const int64_t a = int64_t{air.words[0]} * 100;
    // Without aircraft that can hurt the unit there is no sound, explosion, notice or playback
    // event, though the opening log line has been written.
    if (b == 0 && a == 0) return;

    char line[128];
    LogFormatted("Interdiction attack (bombardment): %s.", FullUnitName(unit).c_str());
    std::snprintf(line, sizeof line, "bombard:%lld,defend:%lld", static_cast<long long>(b), static_cast<long long>(db));
    LogLine(line);
    ApplyAttrition(unit, static_cast<int32_t>(std::min<int64_t>(b / (db + 1), INT32_MAX)), FireBombardment, 0);
    LogFormatted("Interdiction attack (anti armor): %s.", FullUnitName(unit).c_str());
    std::snprintf(line, sizeof line, "anti_armor:%lld,defend:%lld", static_cast<long long>(a), static_cast<long long>(da));
    LogLine(line);
    ApplyAttrition(unit, static_cast<int32_t>(std::min<int64_t>(a / (da + 1), INT32_MAX)), FireAntiArmour, 0);

    RecordPlaybackEvent(8, unit, LowSideBits(x, y), x, y, 0, 999, 999, 0, NoUnit);
    PlayUiSound(AircraftSoundName());
    // Only a target of opportunity moves the view to the strike; interdiction during a step leaves
    // it where it is.
    if (movementClass == TargetOfOpportunityClass && !IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
    AnimateRandomExplosion(x, y);
    AirStrikeNotice(unit);

    if (!UnitHasEquipment(unit, false)) {
        DisasterNotice(unit);
        // The position is checked first so that a unit already off the map is not taken off it
        // again.
        if (IsHexOnMap(u.X, u.Y)) RemoveUnitFromMap(unit);
        return;
    }
    if (movementClass == MoveClassRail) StopTrain(u);
    // InterdictionTrigger never passes this class on, so this matters only to direct callers.
    if (movementClass == MoveClassCarriedBySea) u.STATUS = StatusEmbarkedSea;
}

// Works like the bombardment half of ResolveInterdiction, but does not look afterwards whether the
// unit survived. A caller that goes on using the unit has to check.
void FrictionalAirAttackOnMover(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return;
    FrictionalSupportResult air;
    ResolveFrictionalAirSupport(air, 1 - UnitForce(unit), x, y, unit, StatusAirSuperiority);
    const int64_t a = int64_t{air.words[2]} * 100;
    if (a == 0) return;
    const int64_t d = UnitStrength(unit, StrengthDefense, ContextHeadCount, 1);
    RecordPlaybackEvent(9, unit, LowSideBits(x, y), x, y, 0, 999, 999, 0, NoUnit);
    PlayUiSound(AircraftSoundName());
    AnimateRandomExplosion(x, y);
    ApplyAttrition(unit, static_cast<int32_t>(std::min<int64_t>(a / (d + 1), INT32_MAX)), FireBombardment, 0);
}

// First come the cases that leave contact freely, then a contest of reconnaissance, then one of
// speed. A unit that fails them pays extra points and takes bombardment, anti-armour and
// anti-personnel fire, and its status afterwards decides whether it may go on.
bool ResolveDisengagement(uint32_t unit, int movementClass, int32_t mode, int32_t fromX, int32_t fromY, int32_t x,
                          int32_t y, int32_t cost, int32_t left) {
    if (!IsUnitIndexValid(unit)) return false;
    UnitRecord& u = UnitTable[unit];
    if (CeaseFireActive || !GameOptionFlags[OptionActiveDisengagement]) return true;
    if (movementClass != MoveClassAirmobile) {
        if (movementClass == MoveClassRiverine) {
            // A riverine unit gets away unmolested in 90 cases of 100; the other 10 go through the
            // tests below.
            if (RandomInRange(1, 100) > 10) return true;
        } else if (movementClass > MoveClassMotorized && movementClass != MoveClassRail) {
            return true;
        }
    }
    if (IsSpecialForcesUnit(unit) || IsGuerrillaUnit(unit) || IsNavalUnit(unit) || IsAirUnit(unit) ||
        IsAttackHelicopter(unit) || u.STATUS == StatusAdvanced)
        return true;
    u.CHARACTERISTICS |= CharDisengaging;
    const int force = UnitForce(unit), enemy = 1 - force;
    // The unit itself still stands on the hex it leaves: only the others count.
    const bool friendsLeft = HexHoldsOtherOfForce(fromX, fromY, force, unit);
    // Headquarters and bombardment units slip away as long as others of their force stay behind to
    // cover them.
    if (friendsLeft && (IsHeadquarters(unit) || IsBombardmentUnit(unit))) return true;
    if (!IsSideUnitAdjacent(fromX, fromY, enemy)) return true;
    // Joining friends is free if no enemy is next to their hex, or if others also stay in the hex
    // left.
    if (HexHoldsOtherOfForce(x, y, force, unit) && (!IsSideUnitAdjacent(x, y, enemy) || friendsLeft)) return true;

    // n multiplies the unit's defence below, so a higher n means less pursuit and fewer losses. A
    // human player starts at 1; a computer player with POCheatLevel 3 starts at 3 / 2 + 1 = 2.
    int64_t n = IsComputerPlayed(force) ? int64_t{POCheatLevel} / 2 + 1 : 1;
    if (mode == 0) {
        // A proficiency of 70 adds the extra step in 70 cases of 100; defensive unit types do not
        // draw.
        if (!IsDefensiveUnitType(unit) && RandomInRange(1, 100) <= u.PROFICIENCY) ++n;
        // A retreated unit gains 1, and its emphasis adds more: 2 in total for emphasis 1, 3 for
        // emphasis 0.
        if (u.STATUS == StatusRetreated) {
            ++n;
            const uint32_t emphasis = UnitEmphasis(unit);
            if (emphasis == 1) n += 1;
            if (emphasis == 0) n += 2;
        }
    }
    const int64_t ownRecon = int64_t{DisengagementTerrainFactor(fromX, fromY, force)} +
                             SideRemoteReconStrength(fromX, fromY, force);
    const int64_t enemyRecon = int64_t{AdjacentReconStrength(fromX, fromY, enemy)} +
                               SideRemoteReconStrength(fromX, fromY, enemy);
    // The escaping side draws first.
    const int32_t escape = RandomInRange(0, Saturate(ownRecon));
    // A tie goes to the enemy, so a unit with no reconnaissance at all cannot escape here. The
    // first draw sits in a variable because C++ does not fix the order of two calls within one
    // comparison.
    if (escape > RandomInRange(0, Saturate(enemyRecon))) return true;
    // A unit faster than the enemies next to it gets an even chance; a slower one does not draw.
    if (DisengagementMobility(unit, movementClass) > AdjacentOwnedMobility(fromX, fromY, enemy) &&
        RandomInRange(0, 1) == 1)
        return true;

    LogLine("");
    LogFormatted("Disengage unit: %s.", FullUnitName(unit).c_str());
    // Reconnaissance raises the defence by its value in percent: 200 with reconnaissance 50
    // becomes 200 * 150 / 100 = 300.
    const int64_t d = int64_t{UnitStrength(unit, StrengthDefense, ContextDefending, 1)} *
                      (int64_t{UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1)} + 100) / 100;
    const int64_t pursuers = AdjacentReactingStrength(enemy, fromX, fromY, StrengthAntiPersonnel);
    const int64_t a = cost;
    // The extra cost, at most three times the step's own. With 60 pursuers, d = 300, n = 2 and a
    // step cost of 4 it is 6000 / 600 * 4 / 10 = 4; with 300 pursuers it would be 20 and is held
    // at 12.
    const int64_t c = std::min<int64_t>(pursuers * 100 / std::max<int64_t>(d * n, 1) * a / 10, 3 * a);
    // Always true when the extra cost does not exceed the full allowance; beyond that the odds
    // fall. It is drawn now but used only if the status checks at the end call for it.
    const bool pursuit = RandomInRange(0, Saturate(c)) <= u.MovementFull;
    // The move step has already charged its own cost, so this is taken from what was left.
    ChargeMovementPoints(unit, movementClass, Saturate(c), left, false);
    AnimateHexExplosion(fromX, fromY, "multifire hvy");

    AnnounceCombatant(unit, 1);
    ClearCombatMarks();
    ClearCombatInventory();
    AddToCombatInventory(unit, 0);
    FrictionalSupportResult own, theirs;
    ResolveFrictionalAirSupport(own, force, fromX, fromY, unit, StatusCombatSupport);
    ResolveFrictionalAirSupport(theirs, enemy, fromX, fromY, unit, StatusCombatSupport);
    const int64_t bombardAttack =
        (int64_t{ArtillerySupportStrength(enemy, fromX, fromY, 2, 1)} + theirs.words[6]) * 100;
    // Own artillery and aircraft help only against the bombardment; the two direct fires meet the
    // unit's own defence alone. The added 1 keeps the divisor above zero.
    const int64_t bombardDefence =
        (d + ArtillerySupportStrength(force, fromX, fromY, 2, 1) + own.words[6] + 1) * n;
    ApplyAttrition(unit, RoundValue(bombardAttack, bombardDefence, 100), FireBombardment, 0);
    const int64_t defence = (d + 1) * n;
    const int64_t armourAttack =
        (AdjacentReactingStrength(enemy, fromX, fromY, StrengthAntiArmor) + theirs.words[0]) * 100;
    // Anti-armour fire is weighted with 200, twice the factor of the other two, under the same
    // limit of 100.
    ApplyAttrition(unit, RoundValue(armourAttack, defence, 200), FireAntiArmour, 0);
    const int64_t personnelAttack =
        (AdjacentReactingStrength(enemy, fromX, fromY, StrengthAntiPersonnel) + theirs.words[1]) * 100;
    ApplyAttrition(unit, RoundValue(personnelAttack, defence, 100), FireAntiPersonnel, 0);

    if (!(u.CHARACTERISTICS & CharDisengaging)) {
        // Attrition split the unit instead of destroying it: the part split off is gone.
        WriteEvaporationLine(unit);
        return false;
    }
    if (!UnitHasEquipment(unit, false)) {
        u.CHARACTERISTICS &= ~CharDisengaging;
        DisasterNotice(unit);
        if (IsHexOnMap(u.X, u.Y)) RemoveUnitFromMap(unit);
        ForgetPathSearches();
        return false;
    }
    if (movementClass == MoveClassRail) StopTrain(u);
    // Fire can change the status. A unit still moving or on its train goes on if the pursuit draw
    // allowed it.
    if (u.STATUS == StatusMoving || u.STATUS == StatusEmbarkedRail) return pursuit;
    // In the other modes a retreated unit also follows the draw, and any other unit is held in its
    // hex.
    if (mode != 0) return u.STATUS == StatusRetreated ? pursuit : false;
    // In mode 0 a unit shaken out of its moving status still gets away, but a ground unit does so
    // routed.
    if (IsGroundUnit(unit)) u.STATUS = StatusRouted;
    return true;
}

// Tells three cases apart: water, ground the enemy owns, and own ground. Only an overrun returns
// true, and then the unit is not placed here, which is why the move step leaves out its own
// animation.
bool EnterHexDuringMove(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return false;
    const int force = UnitForce(unit), enemy = 1 - force;
    bool overrun = false;
    if (IsWaterHex(x, y)) {
        RevealAroundHex(4, x, y, enemy);
        // Still at sea: the unit sails on into the hex.
        PutUnitOnHex(x, y, unit);
    } else if ((Hex(x, y).GroundBits & 1) != force) {
        RevealAroundHex(5, x, y, enemy);
        // Friends standing on ground the enemy still holds are joined, not overrun.
        const uint32_t top = HexTopUnit(x, y);
        // The top unit speaks for the whole stack.
        if (UnitHasEquipment(top, false) && UnitForce(top) != force) {
            ExecuteOverrunOrder(unit, x, y);
            overrun = true;
        } else {
            SetHexOwner(x, y, force);
            PutUnitOnHex(x, y, unit);
            // The factor is 50 on ground just taken from the enemy and 75 on ground the force
            // already held.
            RescaleMovementPoints(unit, 50);
        }
    } else {
        PutUnitOnHex(x, y, unit);
        RescaleMovementPoints(unit, 75);
    }
    ForgetPathSearches();
    return overrun;
}
