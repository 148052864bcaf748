// Air mission allocation and air strikes of the computer opponent.
#include "opponent/AirMissionAllocation.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/combat/AirCombat.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/moves/MoveAttackMenu.h"
#include "engine/turn/EventTriggers.h"
#include "state/SavedGameValues.h"
#include "opponent/AssaultCancellation.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/RiverCrossings.h"
#include "state/Calendar.h"
#include "state/FogOfWar.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Plans the air work of the force on turn. AllocateAirMissions first sums the strength of both
// forces into LastAirBias, then walks that force's shuffled unit order in up to six passes whose
// choices rest on those figures. A pass either sets a mission or calls a strike function; the
// three strike functions share FindStrikeHex for the target and hand the hex to
// AssignUnitToAttack. The unit's STATUS links the passes, because IsPassUnit turns away units that
// already fly air superiority or a strike. AssignCoastalArtilleryFire stands apart: it uses none
// of these figures and scans the hexes around each coastal gun itself.
AirBiasFigures LastAirBias;

namespace {

// The units of a force lie together in the table: force 0 starts at 0 and force 1 at
// UnitsPerForce, so a loop over one force runs UnitsPerForce entries from here.
uint32_t FirstOf(int force) { return static_cast<uint32_t>(force) * UnitsPerForce; }

// Air units on the map with equipment and in use.
bool IsCountedAirUnit(uint32_t unit) { return IsAirUnit(unit) && IsOnMapWithEquipment(unit) && IsUnitOnMap(unit); }

// The same measure SideInterceptorStrength adds up, so the strength put on air superiority can be
// compared with angelsInterceptors.
int32_t Intercept(uint32_t unit) { return UnitStrength(unit, StrengthIntercept, ContextPlain, 1); }

bool IsFighter(uint32_t unit) { return UnitType(unit) == TypeFighter || IsFighterTypeUnit(unit); }
// Either ability is enough. CountAirSuperiorityUnits and passes 1 to 3 share this test, so the
// enemy average and the choice of own cover units follow one rule.
bool FliesCover(uint32_t unit) { return CanFlyAirSuperiority(unit) || CanFlyIntercept(unit); }

// A random figure around the given strength: four rolls of 1 to faces, summed and halved, average
// faces + 1. For 100 the result runs from 2 to 200 with a mean near 101. Zero or less gives 0
// without rolling, and the 64-bit sum keeps four large rolls from overflowing.
int32_t FourDiceHalved(int32_t faces) {
    if (faces <= 0) return 0;
    int64_t sum = 0;
    for (int i = 0; i < 4; ++i) sum += RandomInRange(1, faces);
    return static_cast<int32_t>(sum / 2);
}

void SetMission(uint32_t unit, uint32_t status) { SetUnitDeployment(unit, status); }

// The unit a pass looks at.
bool IsPassUnit(uint32_t unit) {
    // The bounds test must come first, since the unit number is used as a table index further
    // down.
    if (unit >= NoUnit || !IsOnMapWithEquipment(unit)) return false;
    // Attack helicopters are let in beside the air units, so the passes cannot assume that
    // IsAirUnit holds.
    if (!IsAirUnit(unit) && UnitType(unit) != TypeAttackHelicopter) return false;
    if (!IsUnitOnMap(unit) || !CanUnitReceiveOrders(unit, false)) return false;
    // Asked afresh in every pass, this keeps a later pass from overwriting air superiority or a
    // strike given earlier. Rest, interdiction and combat support are not listed, so units with
    // those missions can still be changed by a later pass.
    switch (UnitTable[unit].STATUS) {
        case StatusAirSuperiority: case StatusAttack: case StatusNuclearAttack: case StatusBridgeAttack:
        case StatusAirfieldAttack: return false;
        default: return true;
    }
}

// Selects which hexes FindStrikeHex accepts and how it scores them; range, pending attacks, ties
// and the closing attack test are common to the three kinds.
enum class StrikeKind { Airbase, Naval, Bridge };

// The shared search: candidates within the unit's range (scanned from the far column and row
// down), outside pending attack events, under the force's air cover when the enemy can intercept.
// Only the square of the unit's range on the map can hold a candidate, since a hex step moves at
// most one column and one row.
bool FindStrikeHex(uint32_t unit, int32_t bogiesInterceptors, StrikeKind kind, int32_t& bx, int32_t& by) {
    // The outputs are reset before any early return, so a failed search does not leave an old
    // target in the caller's variables.
    bx = by = NoHex;
    if (unit >= NoUnit || !IsOnMapWithEquipment(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit), other = 1 - force;
    const int32_t range = UnitFireRange(unit);
    if (range < 0) return false;
    // The square is cut off at the map edges: a unit at X 3 with range 5 scans columns 8 down to
    // 0.
    const int32_t x0 = std::max<int32_t>(0, u.X - range), x1 = std::min<int32_t>(MapMaxX, u.X + range);
    const int32_t y0 = std::max<int32_t>(0, u.Y - range), y1 = std::min<int32_t>(MapMaxY, u.Y + range);
    int64_t best = 0;
    for (int32_t x = x1; x >= x0; --x) {
        for (int32_t y = y1; y >= y0; --y) {
            // The square also takes in hexes beyond the range, and the end costs may lengthen the
            // way, so each hex is measured again here.
            const int32_t distance = HexDistanceWithEndCosts(u.X, u.Y, x, y);
            if (distance > range) continue;
            int64_t score = 0;
            switch (kind) {
                case StrikeKind::Airbase: {
                    const int load = StackAirBaseLoad(x, y);
                    const int helicopters = StackHelicopterCount(x, y, false);
                    // Parked helicopters alone make a hex worth a strike, even with no air base
                    // load.
                    if (load == 0 && helicopters == 0) continue;
                    const uint32_t top = HexTopUnit(x, y);
                    // The top unit stands for the whole stack when deciding whose hex it is.
                    if (top >= NoUnit || UnitForce(top) != other) continue;
                    // An excluded hex scores nothing and so must not win a tie with nothing found.
                    if (IsHexExcluded(x, y)) continue;
                    if (!CanUnitAttackHex(unit, x, y)) continue;
                    // One point is taken off where an assault of this force is blocked: load 3
                    // with 2 helicopters scores 5, or 4 with a blocked assault.
                    score = load - (HasBlockedAssaultOn(force, x, y) ? 1 : 0) + helicopters;
                    break;
                }
                case StrikeKind::Naval: {
                    const int naval = StackNavalUnitCount(x, y);
                    if (naval == 0) continue;
                    const uint32_t top = HexTopUnit(x, y);
                    if (top >= NoUnit || UnitForce(top) != other) continue;
                    if (!CanUnitAttackHex(unit, x, y)) continue;
                    // A lone naval unit under a blocked assault scores 1 - 1 = 0, which only ties
                    // with the starting best of 0 and so is taken about half the time.
                    score = naval - (HasBlockedAssaultOn(force, x, y) ? 1 : 0);
                    break;
                }
                case StrikeKind::Bridge: {
                    if (!HexHasBridge(x, y, 0) || HexOwner(x, y) != other) continue;
                    if (!IsOnlyBridgeNearby(x, y)) continue;
                    // Without enemy interceptors this test is left out here, and the one at the
                    // end of the function is the only check that the bridge can be attacked.
                    if (bogiesInterceptors != 0 && !CanUnitAttackHex(unit, x, y)) continue;
                    // Turns nearness into a score where higher is better: a bridge 5 hexes away
                    // gets 420 and one 12 away gets 413, so the nearer wins.
                    score = 425 - distance;
                    break;
                }
            }
            // A hex that cannot beat or tie the best is no use: skip the costlier tests.
            if (score < best) continue;
            if (IsHexInAttackEventRadius(x, y, force)) continue;
            // Bridges need friendly air cover even when the enemy has no interceptors; for the
            // other two kinds a zero figure skips the test.
            if (bogiesInterceptors != 0 || kind == StrikeKind::Bridge) {
                if (AirReactionStrengthAt(x, y, force, NoUnit).attack < 1) continue;
            }
            // A tie replaces the current choice half the time, so hexes scanned later are
            // favoured: of three equal hexes the first two each end up chosen with a chance of 1/4
            // and the last with 1/2.
            if (score > best || RandomInRange(1, 10) <= 5) {
                best = score;
                bx = x;
                by = y;
            }
        }
    }
    // bx and by still hold NoHex when nothing qualified, so the result, not the coordinates, tells
    // the caller whether there is a target.
    return CanUnitAttackHex(unit, bx, by);
}

}  // namespace

// One is added when the force has any counted air unit, so a force whose aircraft have no
// intercept strength gives 1 instead of 0. FindStrikeHex then still asks for air cover. The sum is
// kept in 64 bits and held at INT32_MAX, and a force other than 0 or 1 gives 0.
int32_t SideInterceptorStrength(int force) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    bool any = false;
    for (uint32_t unit = FirstOf(force); unit < FirstOf(force) + UnitsPerForce; ++unit) {
        if (!IsCountedAirUnit(unit)) continue;
        any = true;
        if (UnitStrength(unit, StrengthIntercept, ContextRaw, 0) != 0) sum += Intercept(unit);
    }
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, sum + (any ? 1 : 0)));
}

// Unlike SideInterceptorStrength this adds no extra point, so 0 can also mean that aircraft are
// present but none contribute strength. AllocateAirMissions relies on that zero when it tests for
// enemy fighters.
int32_t SideFighterStrength(int force) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    for (uint32_t unit = FirstOf(force); unit < FirstOf(force) + UnitsPerForce; ++unit) {
        if (!IsCountedAirUnit(unit)) continue;
        if (UnitStrength(unit, StrengthAntiAirHigh, ContextRaw, 0) != 0 || CanFlyIntercept(unit))
            sum += UnitStrength(unit, StrengthAntiAirHigh, ContextPlain, 1);
    }
    return static_cast<int32_t>(std::min<int64_t>(INT32_MAX, sum));
}

// Counts units, not strength; it serves as the divisor for the average enemy fighter.
int32_t CountAirSuperiorityUnits(int force) {
    if (force != 0 && force != 1) return 0;
    int32_t n = 0;
    for (uint32_t unit = FirstOf(force); unit < FirstOf(force) + UnitsPerForce; ++unit)
        if (IsCountedAirUnit(unit) && FliesCover(unit)) ++n;
    return n;
}

bool StrikeEnemyAirbase(uint32_t unit, int32_t bogiesInterceptors) {
    int32_t x, y;
    if (!FindStrikeHex(unit, bogiesInterceptors, StrikeKind::Airbase, x, y)) {
        POUnitLog("PO unit %s did not find enemy airbase to strike.", POUnitName(unit).c_str());
        return false;
    }
    // Read before the assignment, while STATUS is written after it, so the special strike status
    // is the one that stands. A nuclear strike takes precedence over the airfield attack.
    const bool nuclear = NuclearStrikeStrength(unit, x, y) > 0;
    AssignUnitToAttack(unit, x, y, 10);
    if (nuclear)
        UnitTable[unit].STATUS = StatusNuclearAttack;
    else if (CanUnitBombardHex(unit, x, y))
        UnitTable[unit].STATUS = StatusAirfieldAttack;
    POUnitLog("PO unit %s to bombard enemy base at %d,%d.", POUnitName(unit).c_str(), x, y);
    return true;
}

bool StrikeEnemyNavalUnit(uint32_t unit, int32_t bogiesInterceptors) {
    int32_t x, y;
    if (!FindStrikeHex(unit, bogiesInterceptors, StrikeKind::Naval, x, y)) {
        POUnitLog("PO unit %s did not find enemy naval unit to strike.", POUnitName(unit).c_str());
        return false;
    }
    // As for air bases, but without an airfield status: a conventional strike keeps whatever
    // status the assignment gave.
    const bool nuclear = NuclearStrikeStrength(unit, x, y) > 0;
    AssignUnitToAttack(unit, x, y, 10);
    if (nuclear) UnitTable[unit].STATUS = StatusNuclearAttack;
    POUnitLog("PO unit %s to bombard enemy naval unit at %d,%d.", POUnitName(unit).c_str(), x, y);
    return true;
}

bool StrikeEnemyBridge(uint32_t unit, int32_t bogiesInterceptors) {
    int32_t x, y;
    if (!FindStrikeHex(unit, bogiesInterceptors, StrikeKind::Bridge, x, y)) {
        POUnitLog("PO unit %s did not find enemy bridge to strike.", POUnitName(unit).c_str());
        return false;
    }
    // Bridges get neither a nuclear nor an airfield status; the assignment alone sets up the
    // strike.
    AssignUnitToAttack(unit, x, y, 10);
    POUnitLog("PO unit %s to bombard enemy bridge at %d,%d.", POUnitName(unit).c_str(), x, y);
    return true;
}

void AllocateAirMissions() {
    const int force = CurrentForceIndex(), other = 1 - force;
    // Unless the game is running and the computer plays this force, or setting 3 covers either
    // force, fixed general orders and emphasis are put in place before planning.
    if (AppMode != ModeGame || (ComputerPlayerSetting != 3 && ComputerPlayerSetting != CurrentForce)) {
        POGeneralOrders = 2;
        POGeneralEmphasis = 1;
    }
    // Must come before the passes, which read ForceUnitOrder: the order decides who gets air
    // superiority before the cover target is met.
    ShuffleForceOrder(force);
    AirBiasFigures& f = LastAirBias;
    // Clears the figures of the last run, so both strike flags start false and are only ever
    // switched on below.
    f = AirBiasFigures{};
    f.bogiesInterceptors = SideInterceptorStrength(other);
    f.bogiesFighters = SideFighterStrength(other);
    f.angelsInterceptors = SideInterceptorStrength(force);
    f.angelsFighters = SideFighterStrength(force);
    // The extra one avoids a division by zero and pulls the figure below the true average:
    // strength 90 over 2 units gives 30, not 45.
    f.averageBogieFighter = f.bogiesFighters / (CountAirSuperiorityUnits(other) + 1);
    const int32_t BI = f.bogiesInterceptors, BF = f.bogiesFighters, A = f.averageBogieFighter;

    if (ForceAirShock[other] < 70 && BF != 0) {
        f.strikeBases = f.strikeBridges = true;
    } else {
        // Without the low-shock case, bridge strikes hang on a roll of enemy interceptors against
        // three times our fighters, and base strikes stay off. With no enemy interceptors b is 0
        // and the roll always succeeds; with interceptors but no fighters of ours, b is at least 2
        // against 0 and it always fails.
        const int32_t b = FourDiceHalved(BI);
        const int32_t a = FourDiceHalved(f.angelsFighters);
        f.strikeBridges = static_cast<int64_t>(b) <= 3 * static_cast<int64_t>(a);
    }
    POUnitLog("PO air biases : (%d) angels interceptors.", f.angelsInterceptors);
    POUnitLog("PO air biases : (%d) angels fighters.", f.angelsFighters);
    POUnitLog("PO air biases : (%d) bogies interceptors.", BI);
    POUnitLog("PO air biases : (%d) bogies fighters.", BF);
    POUnitLog("PO air biases : (%d) average bogie fighter.", A);
    if (f.strikeBases) POUnitLog("PO air biases : Strike Bases.");
    if (f.strikeBridges) POUnitLog("PO air biases : Strike Bridges.");

    int64_t G = 0;
    // Air superiority is filled until its intercept strength reaches twice the enemy's fighter
    // strength. G is tested before a unit is added, so the last one may overshoot: with cover 100
    // and G at 95, a unit of 20 still joins and makes 115.
    const int64_t cover = 2 * static_cast<int64_t>(BF);
    const bool night = Calendar.currentTurn != 0 && IsNightTurn(Calendar, Calendar.currentTurn);
    // When this returns true the passes are skipped and superiorityTotal stays 0.
    if (!RestAirUnits(false)) {
        const int32_t* order = ForceUnitOrder + force * UnitsPerForce;
        for (int pass = 0; pass <= 5; ++pass) {
            for (int i = 0; i < UnitsPerForce; ++i) {
                const uint32_t unit = static_cast<uint32_t>(order[i]);
                if (!IsPassUnit(unit)) continue;
                UnitRecord& u = UnitTable[unit];
                if (u.READINESS <= 33) {
                    SetMission(unit, StatusRest);
                    break;
                }
                if (pass >= 1 && pass <= 4 && night && !IsAllWeatherAirUnit(unit)) break;
                const int type = UnitType(unit);
                if (pass == 0) {
                    if (!night || IsAllWeatherAirUnit(unit)) continue;
                    if (IsFighter(unit) && CanFlyIntercept(unit)) {
                        SetMission(unit, StatusAirSuperiority);
                        G += Intercept(unit);
                    } else {
                        SetMission(unit, StatusRest);
                    }
                    POUnitLog("PO sets %s mission to %s.", POUnitName(unit).c_str(), UnitStatusText(unit).c_str());
                    break;
                }
                if (pass == 1) {
                    if (!IsFighter(unit) || !FliesCover(unit)) continue;
                    if (G < cover) {
                        SetMission(unit, StatusAirSuperiority);
                        G += Intercept(unit);
                    } else {
                        SetMission(unit, StatusRest);
                    }
                    POUnitLog("P1-PO resets fighter %s mission to %s.", POUnitName(unit).c_str(), UnitStatusText(unit).c_str());
                } else if (pass == 2) {
                    if ((type != TypeFighterBomber && type != TypeFighterBomber2 && type != TypeNavalAttack) ||
                        !FliesCover(unit))
                        continue;
                    if (G < cover) {
                        SetMission(unit, StatusAirSuperiority);
                        G += Intercept(unit);
                    } else {
                        SetMission(unit, StatusCombatSupport);
                        // Once cover is met, about half of the fighter bombers move on from combat
                        // support to interdiction.
                        if (RandomInRange(1, 100) < 51) SetMission(unit, StatusInterdiction);
                    }
                    POUnitLog("P2-PO resets fighter bomber %s mission to %s (%d/%d).", POUnitName(unit).c_str(),
                              UnitStatusText(unit).c_str(), static_cast<int>(G), static_cast<int>(cover));
                } else if (pass == 3) {
                    if (type != TypeAir) continue;
                    // Units weaker than the average enemy fighter are kept off air superiority
                    // even while cover is still short.
                    if (!FliesCover(unit) || UnitStrength(unit, StrengthAntiAirHigh, ContextPlain, 1) < A) {
                        SetMission(unit, StatusCombatSupport);
                        if (f.strikeBridges && RandomInRange(1, 100) <= 50) SetMission(unit, StatusInterdiction);
                    } else if (G < cover) {
                        SetMission(unit, StatusAirSuperiority);
                        G += Intercept(unit);
                    } else {
                        SetMission(unit, StatusInterdiction);
                    }
                    POUnitLog("P3-PO resets air %s mission to %s.", POUnitName(unit).c_str(), UnitStatusText(unit).c_str());
                } else if (pass == 4) {
                    if (!f.strikeBridges) continue;
                    // Either ability admits the unit to a support mission, but a strike further
                    // down needs IsAirUnitReady.
                    if (!CanFlyInterdiction(unit) && !IsAirUnitReady(unit, NoHex, NoHex)) continue;
                    SetMission(unit, StatusCombatSupport);
                    // The percent chance of interdiction instead of combat support, falling from
                    // light to heavy bombers; other types keep 0 and stay on combat support.
                    int32_t limit = 0;
                    switch (type) {
                        case TypeLightBomber: case TypeLightBomber2: case TypeNavalBomber: limit = 80; break;
                        case TypeMediumBomber: case TypeJetBomber: limit = 50; break;
                        case TypeHeavyBomber: case TypeHeavyBomber2: case TypeJetHeavyBomber: limit = 20; break;
                        default: break;
                    }
                    if (limit > 0 && RandomInRange(1, 100) <= limit) SetMission(unit, StatusInterdiction);
                    if (!IsAirUnitReady(unit, NoHex, NoHex)) continue;
                    if (!StrikeEnemyNavalUnit(unit, BI)) {
                        StrikeEnemyBridge(unit, BI);
                        continue;
                    }
                    if (BF != 0 && NuclearStrikeStrength(unit, u.X, u.Y) > 0) {
                        StrikeEnemyAirbase(unit, BI);
                    } else if (f.strikeBases && RandomInRange(1, 100) <= 50) {
                        StrikeEnemyAirbase(unit, BI);
                    } else if (RandomInRange(1, 100) <= 50) {
                        if (!StrikeEnemyNavalUnit(unit, BI)) StrikeEnemyBridge(unit, BI);
                    } else {
                        if (!StrikeEnemyBridge(unit, BI)) StrikeEnemyNavalUnit(unit, BI);
                    }
                } else {
                    // Readiness 81 and up gives 2, 61 to 80 gives 1, and lower gives 0.
                    u.EMPHASIS = u.READINESS > 80 ? 2u : u.READINESS > 60 ? 1u : 0u;
                }
            }
        }
    }
    // G is 64 bits wide and is held at the limit of the 32-bit field.
    f.superiorityTotal = static_cast<int32_t>(std::min<int64_t>(G, INT32_MAX));
    POUnitLog("PO air biases : (%d/%d) angels/bogies.", f.superiorityTotal, BF);
}

void AssignCoastalArtilleryFire() {
    const int force = CurrentForceIndex();
    for (uint32_t unit = FirstOf(force); unit < FirstOf(force) + UnitsPerForce; ++unit) {
        const int type = UnitType(unit);
        if ((type != TypeCoastalArtillery && type != TypeCoastalArtillery2) || !IsOnMapWithEquipment(unit)) continue;
        const int32_t range = UnitFireRange(unit);
        const int32_t ux = UnitTable[unit].X, uy = UnitTable[unit].Y;
        // The ends are clamped to the map, and a negative range makes the loop empty.
        for (int32_t x = std::max<int32_t>(0, ux - range); x <= std::min<int32_t>(MapMaxX, ux + range); ++x) {
            for (int32_t y = std::max<int32_t>(0, uy - range); y <= std::min<int32_t>(MapMaxY, uy + range); ++y) {
                // In the game the guns may only use hexes their own force knows of; in other modes
                // this limit does not apply.
                if (AppMode == ModeGame && !IsHexKnownToSide(x, y, force)) continue;
                const uint32_t top = HexTopUnit(x, y);
                if (top >= NoUnit || UnitForce(top) != 1 - force) continue;
                if (HexDistanceWithEndCosts(ux, uy, x, y) > range || !CanUnitAttackHex(unit, x, y)) continue;
                AssignUnitToAttack(unit, x, y, static_cast<uint32_t>(POAssaultStatus));
            }
        }
    }
}
