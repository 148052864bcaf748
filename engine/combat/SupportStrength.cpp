// Support strengths.
#include "engine/combat/SupportStrength.h"

#include <algorithm>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatStatus.h"
#include "engine/combat/Morale.h"
#include "engine/combat/StackDensity.h"
#include "state/AttackSupport.h"
#include "state/EscarpmentCrossing.h"
#include "state/FogOfWar.h"
#include "state/FormationRules.h"
#include "state/HexGeometry.h"
#include "state/SupportRelation.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Adds up what units of a force lend to a fight at a hex, and charges them for it. Each force-wide
// sum walks the force's block of UnitsPerForce slots, passes every equipped unit through
// MaySupport and announces those that get through. MaySupport draws afresh on each call, so two
// sums for the same hex can include different units. Spending supply never takes a unit below 1:
// with 3 left, a cost of 5 leaves 1.
void SpendSupply(UnitRecord& u, int32_t amount) {
    u.SUPPLY = static_cast<int32_t>(std::clamp<int64_t>(int64_t{u.SUPPLY} - amount, 1, 100));
}

// The common test of a supporting unit, in the order its draws and tests are made.
bool MaySupport(uint32_t unit, int level, int32_t x, int32_t y) {
    // No order is stated for the two draws: the left operand is drawn first.
    const int32_t roll = RandomInRange(1, 100);
    if (roll > RollUnitEffectivenessPercent(unit)) return false;
    // The relation test comes last because at level 1 it searches the whole force.
    if (!CanSupportAttackOnHex(unit, x, y)) return false;
    const UnitRecord& u = UnitTable[unit];
    // A unit standing on the target hex itself gives no support when its stack is at least 90
    // percent passive.
    if (u.X == x && u.Y == y && StackPassiveDefenderPercent(x, y) >= 90) return false;
    return IsSupportAllowed(level, unit, x, y);
}

}  // namespace

bool IsSupportAllowed(int level, uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, false)) return false;
    if (level == 2) return true;
    if (level == 0) {
        uint32_t units[StackLimit];
        const int n = CollectStackUnits(x, y, units);
        // One unit of the stack outside full support is enough to refuse; an empty hex has none,
        // so the answer is true.
        for (int i = 0; i < n; ++i)
            if (SupportRelation(unit, units[i]) != 0) return false;
        return true;
    }
    if (level == 1) {
        const int force = UnitForce(unit);
        const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
        for (uint32_t other = first; other < first + UnitsPerForce; ++other) {
            if (!UnitHasEquipment(other, true)) continue;
            const UnitRecord& o = UnitTable[other];
            // The attacker must have this hex as its goal as well as an attack status; an attack
            // on another hex does not count.
            if ((o.STATUS == StatusAttack || o.STATUS == StatusLimitedAttack) && o.GOINGTOX == x && o.GOINGTOY == y &&
                SupportRelation(other, unit) == 0)
                return true;
        }
    }
    return false;
}

int32_t SupportStrength(int force, int32_t x, int32_t y) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true) || !MaySupport(unit, 1, x, y)) continue;
        // Announcing comes before the strength is taken, because a unit's first combat re-rolls
        // its proficiency.
        AnnounceCombatant(unit, 1);
        const UnitRecord& u = UnitTable[unit];
        sum += UnitStrength(unit, StrengthShellWeight, ContextPlain, HexDistance(u.X, u.Y, x, y));
    }
    return Saturate(sum);
}

int32_t ArtillerySupportStrength(int force, int32_t x, int32_t y, int level, int32_t noMark) {
    if (force != 0 && force != 1) return 0;
    int64_t sum = 0;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!UnitHasEquipment(unit, true) || !MaySupport(unit, level, x, y)) continue;
        AnnounceCombatant(unit, 1);
        UnitRecord& u = UnitTable[unit];
        // Only level 1 with noMark 0 leaves this mark; supply is spent and the unit revealed at
        // every level.
        if (level == 1 && noMark == 0) u.CHARACTERISTICS |= CharMovementUsed;
        const int32_t d = HexDistance(u.X, u.Y, x, y);
        if (level == 1) {
            sum += UnitStrength(unit, StrengthArtillery, ContextPlain, d);
            // Fire up or down an escarpment adds half of what has been summed so far.
            if (IsAnyEscarpmentBetween(u.X, u.Y, x, y)) sum += sum / 2;
        } else {
            sum += UnitStrength(unit, StrengthArtillery, ContextDefending, d);
        }
        // The unit's own hex is revealed, not the target, and to the other force.
        RevealAroundHex(5, u.X, u.Y, 1 - force);
        SpendSupply(u, 5);
    }
    return Saturate(sum);
}

int32_t StackBombardmentStrength(int battle, int32_t x, int32_t y) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e) return 0;
    const uint32_t top = HexOccupant(e->x, e->y);
    // Only the top unit has to be a bombardment unit; the others then fire with whatever artillery
    // strength they have against the hex.
    if (!IsBombardmentUnit(top)) return 0;
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(e->x, e->y, units);
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) {
        const int32_t s = UnitStrengthAgainstHex(units[i], x, y, StrengthArtillery);
        // A unit that cannot reach or hurt the hex is not announced and pays no supply.
        if (s == 0) continue;
        AnnounceCombatant(units[i], 1);
        sum += s;
        UnitRecord& u = UnitTable[units[i]];
        // The strength was taken above, so a gain here and the supply spent below count only for
        // later fire.
        if (u.PROFICIENCY < 100) RaiseProficiency(units[i]);
        SpendSupply(u, 10);
    }
    return Saturate(sum);
}
