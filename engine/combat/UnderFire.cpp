// Fire on stacks and on assaulting units.
#include "engine/combat/UnderFire.h"

#include <algorithm>
#include <string>

#include "core/IntegerRange.h"
#include "core/Random.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/Attrition.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/Evaporation.h"
#include "state/EscarpmentCrossing.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// A unit that broke under fire gives up its attack: routed units reorganise, retreated ones stop.
void BreakOffAttack(uint32_t unit) {
    UnitRecord& u = UnitTable[unit];
    bool broke = false;
    // The callers come here straight after the attrition, so the status read is the one the unit
    // has once the fire has struck. A unit with any other status keeps its attack.
    if (u.STATUS == StatusRouted) {
        u.STATUS = StatusReorganizing;
        broke = true;
    } else if (u.STATUS == StatusRetreated) {
        u.STATUS = StatusMoving;
        // Clearing the goal takes the attacked hex away, so the unit no longer heads for it.
        u.GOINGTOX = NoHex;
        broke = true;
    }
    if (broke) LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(TextId::BreaksOffAttack)).c_str(), 0);
}

}  // namespace

int32_t SpreadAttack(int32_t count, int32_t attack) {
    // The wide product is capped at the 32-bit limit, so a huge attack cannot overflow.
    const int64_t scaled = std::min<int64_t>(int64_t{attack} * 100, INT32_MAX);
    // The attack is shared among count + 1: an attack of 5 with count 9 gives 500 / 10 = 50. The
    // lower bound keeps the divisor positive for a negative count.
    const int64_t divisor = std::max<int64_t>(int64_t{count} + 1, 1);
    int64_t value = scaled / divisor;
    if (value == 0) {
        // No order is stated for the two draws: the left operand is drawn first.
        const int32_t roll = RandomInRange(0, Saturate(scaled));
        // A share below 1 becomes a chance of 1 instead of vanishing: attack 1 with count 150
        // scores when a draw from 0 to 100 beats one from 0 to 150. An attack of 0 draws 0 and
        // cannot win.
        value = roll > RandomInRange(0, count) ? 1 : 0;
    }
    return Saturate(value);
}

void ApplyCounterBatteryFire(int32_t count, int32_t attack, int32_t x, int32_t y) {
    const int32_t value = SpreadAttack(count, attack);
    uint32_t units[StackLimit];
    // The units are collected before any fire falls, so the loop does not depend on how the stack
    // changes under it.
    const int n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) {
        CombatLog("Attacking unit under counter battery fire: %s (attrit: %d)", UnitShortName(units[i]).c_str(), value);
        ApplyAttrition(units[i], value, FireBombardment, 1);
        BreakOffAttack(units[i]);
    }
    // This waits until the whole stack has been hit, so the carriers counted are those that
    // survived.
    LoseHelicoptersBeyondCarriers(x, y);
}

void FireOnAttackingUnits(int32_t count, int battle, int32_t attack, int fireClass) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e || !IsHexOnMap(e->x, e->y)) return;
    const int32_t bx = e->x, by = e->y;
    const int32_t value = SpreadAttack(count, attack);
    // The attacker is taken to be the force that does not own the battle hex.
    const int attacker = 1 - HexOwner(bx, by);
    const uint32_t first = static_cast<uint32_t>(attacker) * UnitsPerForce;
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        // Units already broken from this attack are still hit, not just those still assaulting.
        if (!IsUnitAssaultingHex(unit, bx, by) && !IsUnitBrokenFromAttack(unit, bx, by)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (!AreHexesAdjacent(u.X, u.Y, bx, by)) continue;
        int64_t v = value;
        const int type = UnitType(unit);
        if (!IsBombardmentUnit(unit) && !IsHeadquarters(unit) && type != TypeCoastalArtillery &&
            type != TypeCoastalArtillery2) {
            // The two tests are separate, so a hex side that passes both multiplies the value by
            // 6. Bombardment units, headquarters and coastal artillery are spared this.
            if (IsMajorEscarpmentBetween(u.X, u.Y, bx, by)) v *= 3;
            if (IsEscarpmentBetween(u.X, u.Y, bx, by)) v *= 2;
        }
        // Halving after the multipliers loses less to rounding: 5 across an ordinary escarpment is
        // 10, then 5.
        if (u.STATUS == StatusLimitedAttack) v /= 2;
        CombatLog("Attacking unit under fire: %s (attrit: %d)", UnitShortName(unit).c_str(), value);
        ApplyAttrition(unit, Saturate(v), fireClass, 1);
        BreakOffAttack(unit);
    }
}

void FireOnDefendingStack(int32_t count, int32_t x, int32_t y, int32_t attack, int fireClass, bool airOnly) {
    const int32_t value = SpreadAttack(count, attack);
    uint32_t units[StackLimit];
    const int n = CollectStackUnits(x, y, units);
    const uint32_t top = HexOccupant(x, y);
    // An empty hex has no top unit to ask, so force 0 stands in.
    const int force = top < NoUnit ? UnitForce(top) : 0;
    // Carriers have to be counted before the fire, since the loss is found by comparing the two
    // counts.
    const int64_t carriersBefore = StackCarrierCount(x, y, force);
    for (int i = 0; i < n; ++i) {
        if (airOnly && !IsAirUnit(units[i])) continue;
        CombatLog("Defending unit under fire: %s (attrit: %d)", UnitShortName(units[i]).c_str(), attack);
        ApplyAttrition(units[i], value, fireClass, 1);
    }
    // The stack's own force keeps counting its carriers even when its old top unit is gone.
    int64_t lost = carriersBefore - StackCarrierCount(x, y, force);
    // Each lost carrier costs one helicopter while the stack still has some: 5 carriers before and
    // 3 after take at most 2.
    for (; lost > 0 && StackHelicopterCount(x, y, false) > 0; --lost) LoseUncarriedHelicopter(x, y);
}
