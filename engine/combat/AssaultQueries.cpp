// Queries over the assaulting units of a battle.
#include "engine/combat/AssaultQueries.h"

#include <algorithm>
#include <cstdint>

#include "core/IntegerRange.h"
#include "engine/combat/BattleList.h"
#include "state/AssaultStatus.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Answers questions about a battle by scanning the unit table: who assaults the hex, from which
// sides, with which orders and how much of their time is spent. An attacker is a unit that is
// assaulting and whose GOINGTOX and GOINGTOY name the battle hex, so results follow the table as
// it is at the call. Most queries go through ForEachAttacker, which looks at the phasing force;
// the direction queries take the attacker from the hex's owner instead. ListBattleDefenders and
// AssaultStrengthAt also leave their units in the two global lists, which the next call
// overwrites.
uint32_t ParticipantList[9];
// AssaultStrengthAt fills this without a bounds test, so it must have room for all the units of
// one force.
uint32_t AssaultingUnitList[2000];

namespace {

// Any CurrentForce other than 1 reads as force 0, which keeps the unit ranges built from it inside
// the table.
int PhasingForce() { return CurrentForce == 1 ? 1 : 0; }

uint32_t FirstUnit(int force) { return static_cast<uint32_t>(force) * UnitsPerForce; }

// An air unit that can strike the ground (ground-attack strength in the raw context).
bool IsGroundAttackAirUnit(uint32_t unit) {
    return IsAirUnit(unit) && UnitStrength(unit, StrengthArtillery, ContextRaw, 0) != 0;
}

// Every unit of the phasing force that assaults the battle hex, in index order.
template <typename F>
void ForEachAttacker(int battle, F f) {
    int32_t x, y;
    // A battle without a hex yields no attackers, so the callers' results stay at their starting
    // values.
    if (!BattleHexOf(battle, x, y)) return;
    const uint32_t first = FirstUnit(PhasingForce());
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit)
        if (IsUnitAssaultingHex(unit, x, y)) f(unit);
}

// The scan runs to the end of the force, but f is no longer called once it has returned true.
template <typename F>
bool AnyAttacker(int battle, F f) {
    bool found = false;
    ForEachAttacker(battle, [&](uint32_t unit) {
        if (!found && f(unit)) found = true;
    });
    return found;
}

// 10 x (full - left) / full for one unit, 0..10; -1 for a unit with no allowance.
int64_t TimeShare(const UnitRecord& u) {
    if (u.MovementFull <= 0) return -1;
    // A unit with 40 in full and 10 left gives 30 * 10 / 40 = 7. The clamp covers an allowance
    // left that is negative or above the full one.
    return std::clamp<int64_t>((int64_t{u.MovementFull} - u.MovementLeft) * 10 / u.MovementFull, 0, 10);
}

}  // namespace

bool IsUnitAssaultingHex(uint32_t unit, int32_t x, int32_t y) {
    return IsUnitAssaulting(unit) && UnitTable[unit].GOINGTOX == x && UnitTable[unit].GOINGTOY == y;
}

bool AnyUnitAssaulting() {
    const uint32_t first = FirstUnit(PhasingForce());
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit)
        if (IsUnitAssaulting(unit)) return true;
    return false;
}

bool IsUnitBrokenFromAttack(uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    return u.GOINGTOX == x && u.GOINGTOY == y && (u.STATUS == StatusRetreated || u.STATUS == StatusRouted);
}

// Pools the time of all units assaulting other hexes, so a unit with a large allowance weighs
// more. Two units with 20 of 40 and 10 of 20 spent give 30 * 10 / 61 = 4. The 1 added to the
// divisor covers the case of no such unit.
int32_t AssaultTimeUsedElsewhere(int32_t x, int32_t y) {
    int64_t used = 0, full = 0;
    const uint32_t first = FirstUnit(PhasingForce());
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!IsUnitAssaulting(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (u.GOINGTOX == x && u.GOINGTOY == y) continue;
        used += int64_t{u.MovementFull} - u.MovementLeft;
        full += u.MovementFull;
    }
    if (full + 1 == 0) return 0;
    return Saturate(used * 10 / (full + 1));
}

// Unlike AssaultTimeUsedElsewhere this takes the unit that has spent the largest share, not an
// average. NoHex in both coordinates takes in every assaulting unit of the phasing force. Starting
// from 0 discards the -1 of units without an allowance.
int32_t AssaultTimeUsedAt(int32_t x, int32_t y) {
    int64_t most = 0;
    const bool every = x == NoHex && y == NoHex;
    const uint32_t first = FirstUnit(PhasingForce());
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!IsUnitAssaulting(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (!every && (u.GOINGTOX != x || u.GOINGTOY != y)) continue;
        // A unit with no allowance has spent no share of it (and would divide by 0).
        most = std::max(most, TimeShare(u));
    }
    return static_cast<int32_t>(most);
}

int32_t ListBattleDefenders(int battle) {
    // The list is cleared before the battle is looked up, so a failed lookup leaves no defenders
    // of an earlier battle in it.
    for (uint32_t& slot : ParticipantList) slot = NoUnit;
    int32_t x, y;
    if (!BattleHexOf(battle, x, y)) return 0;
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        // The list has nine entries, so StackLimit must not grow past that.
        ParticipantList[i] = units[i];
        sum += UnitEquipmentCount(units[i], 0);
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t AssaultStrengthAt(int battle) {
    // Entries past the last attacker stay NoUnit, which marks the end of the list for its readers.
    for (uint32_t& slot : AssaultingUnitList) slot = NoUnit;
    int n = 0;
    int64_t sum = 0;
    ForEachAttacker(battle, [&](uint32_t unit) {
        AssaultingUnitList[n++] = unit;
        sum += UnitEquipmentCount(unit, 0);
    });
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

bool HasNuclearOrderAt(int battle) {
    return AnyAttacker(battle, [](uint32_t unit) { return UnitTable[unit].STATUS == StatusNuclearAttack; });
}

void NearestAssaultingUnit(int battle, int32_t& x, int32_t& y) {
    // Both outputs are NoHex from the start and remain so when the battle has no hex or no
    // attacker.
    x = y = NoHex;
    int32_t bx, by;
    if (!BattleHexOf(battle, bx, by)) return;
    int32_t best = INT32_MAX;
    ForEachAttacker(battle, [&](uint32_t unit) {
        const UnitRecord& u = UnitTable[unit];
        const int32_t d = HexDistance(u.X, u.Y, bx, by);
        // The strict comparison keeps the unit with the lowest index when several are equally
        // near.
        if (d < best) {
            best = d;
            x = u.X;
            y = u.Y;
        }
    });
}

bool HasBombardmentSupport(int battle) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y)) return false;
    return AnyAttacker(battle,
                       [&](uint32_t unit) { return IsBombardmentUnit(unit) || CanCoastalArtilleryFireAt(x, y, unit); });
}

// Counts neighbouring hexes that hold an attacker, not attackers: three units on one neighbour and
// one on another make 2. Units assaulting from farther away add no direction. The result is at
// least 1, also for a bad battle, because AntiAircraftFireOnStriker uses it in a divisor.
int32_t AttackDirectionsAt(int battle) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y) || !IsHexOnMap(x, y)) return 1;
    const int attacker = 1 - HexOwner(x, y);
    int directions = 0;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!IsHexOnMap(nx, ny)) continue;
        const uint32_t first = FirstUnit(attacker);
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (UnitTable[unit].X == nx && UnitTable[unit].Y == ny && IsUnitAssaultingHex(unit, x, y)) {
                ++directions;
                // One attacker is enough for this side; going on would count the hex once per
                // unit.
                break;
            }
        }
    }
    return directions < 1 ? 1 : directions;
}

// Compares each pair of attackers once, since b starts after a, and keeps the highest value. A
// lone attacker has no partner, so the result is 0.
int32_t MaxAssaultSupportRelation(int battle) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y)) return 0;
    int32_t most = 0;
    for (uint32_t a = 0; a < NoUnit; ++a) {
        if (!IsUnitAssaultingHex(a, x, y)) continue;
        for (uint32_t b = a + 1; b < NoUnit; ++b)
            if (IsUnitAssaultingHex(b, x, y)) most = std::max(most, static_cast<int32_t>(SupportRelation(a, b)));
    }
    return most;
}

// Each attacker next to the battle hex gets the bit of the side it comes over, and every unit in
// the hex gets all the bits found. Side 2, for example, is 1 << 6. Attackers that aren't adjacent
// get no bit. Bits are only set here, so marks from before the call remain.
void MarkAttackDirections(int battle) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y) || !IsHexOnMap(x, y)) return;
    const int attacker = 1 - HexOwner(x, y);
    uint32_t found = 0;
    const uint32_t first = FirstUnit(attacker);
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!IsUnitAssaultingHex(unit, x, y)) continue;
        UnitRecord& u = UnitTable[unit];
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (nx == u.X && ny == u.Y) {
                // The hexside of the battle hex the attack comes over: bits 4..9 in side order.
                const uint32_t bit = 1u << (4 + side);
                u.CHARACTERISTICS |= bit;
                found |= bit;
            }
        }
    }
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) UnitTable[units[i]].CHARACTERISTICS |= found;
}

// The status alone isn't enough: the unit must also be able to hit a ground target from the air or
// by bombardment.
bool HasAirfieldAttackAt(int battle) {
    return AnyAttacker(battle, [](uint32_t unit) {
        return UnitTable[unit].STATUS == StatusAirfieldAttack &&
               (IsGroundAttackAirUnit(unit) || IsAttackHelicopter(unit) || IsBombardmentUnit(unit));
    });
}

// Bombardment units count for an airfield attack but not here; a bridge is left to aircraft and
// attack helicopters.
bool HasBridgeAttackAt(int battle) {
    return AnyAttacker(battle, [](uint32_t unit) {
        return UnitTable[unit].STATUS == StatusBridgeAttack &&
               (IsGroundAttackAirUnit(unit) || IsAttackHelicopter(unit));
    });
}

bool HasAirStrikeAt(int battle) {
    // Readiness for a mission is an air unit's test; an attack helicopter strikes as it is.
    return AnyAttacker(battle, [](uint32_t unit) {
        return (IsGroundAttackAirUnit(unit) && IsAirUnitReady(unit, NoHex, NoHex)) || IsAttackHelicopter(unit);
    });
}

// Returns 1 to 3, the highest EMPHASIS plus 1: units with 0 and 2 give 3. No suitable unit, a bad
// battle or a bad force gives 1, the same as the lowest emphasis.
int32_t MaxEmphasisAt(int force, int battle) {
    int32_t x, y;
    if (!BattleHexOf(battle, x, y) || (force != 0 && force != 1)) return 1;
    uint32_t most = 0;
    const uint32_t first = FirstUnit(force);
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!IsUnitAssaultingHex(unit, x, y)) continue;
        // Only air, bombardment, headquarters and coastal artillery units have a say; the emphasis
        // of other assaulting units is ignored.
        if (!IsGroundAttackAirUnit(unit) && !IsAttackHelicopter(unit) && !IsBombardmentUnit(unit) &&
            !IsHeadquarters(unit) && !CanCoastalArtilleryFireAt(x, y, unit))
            continue;
        // An emphasis above 2 from a file reads as the last one.
        most = std::max(most, std::min<uint32_t>(UnitTable[unit].EMPHASIS, 2));
    }
    return static_cast<int32_t>(most) + 1;
}
