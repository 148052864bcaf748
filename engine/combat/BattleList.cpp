// The battle list, battle priorities and the listing of a unit's target.
#include "engine/combat/BattleList.h"

#include <algorithm>
#include <cstdint>

#include "core/Random.h"
#include "engine/combat/AssaultQueries.h"
#include "state/FormationRules.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

// Holds the battles of the assault phase and rates how urgent each one is. AddBattleForUnit writes
// a unit's target at index BattleCount and has BattlePriority rate it, without raising the count
// itself. The rating draws random numbers, so rating the same battle twice can give different
// results. BattleListOrder then sorts by the stored value.
BattleListEntry BattleList[BattleListSize];
int32_t BattleCount = 0;
int32_t BattlesInProgress = 0;
int32_t BattleHexX = 999, BattleHexY = 999;

BattleListEntry* BattleEntry(int battle) {
    return battle >= 0 && battle < BattleListSize ? &BattleList[battle] : nullptr;
}

bool BattleHexOf(int battle, int32_t& x, int32_t& y) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e) return false;
    x = e->x;
    y = e->y;
    return true;
}

int BattleListOrder(const void* a, const void* b) {
    // Priorities of 0..100, as BattlePriority gives them, keep this subtraction from overflowing.
    return static_cast<const BattleListEntry*>(b)->priority - static_cast<const BattleListEntry*>(a)->priority;
}

int32_t BattlePriority(int battle) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e) return 0;
    const int32_t bx = e->x, by = e->y;
    int64_t s = 0, m = 0, used = 0;
    for (uint32_t unit = 0; unit < NoUnit; ++unit) {
        if (!IsUnitAssaultingHex(unit, bx, by)) continue;
        const UnitRecord& u = UnitTable[unit];
        s += UnitEmphasis(unit) + 1;
        // The battle hex's weather is asked only when the unit's own hex is not wet enough.
        int w = HexWeatherCode(u.X, u.Y);
        if (w == 2 || w == 4) {
            ++s;
        } else {
            w = HexWeatherCode(bx, by);
            if (w == 2 || w == 4) ++s;
        }
        if (IsHexChurned(u.X, u.Y) || IsHexChurned(bx, by)) ++s;
        // No order is stated for the two draws: the left operand is drawn first.
        int32_t roll = RandomInRange(1, 100);
        if (roll > RollUnitEffectivenessPercent(unit)) ++s;
        m += u.MovementFull;
        used += int64_t{u.MovementFull} - u.MovementLeft;
    }
    // Movement already spent scales the score from one up to about two times. With 2 directions, s
    // = 4, m = 10 and used = 5, p is 5 x 16 / 11 = 7; a support relation of 1 adds 4 x 7 / 5 = 5,
    // giving 12 before the final draw of 0..2.
    const int64_t p = (AttackDirectionsAt(battle) + s - 1) * (m + used + 1) / (m + 1 == 0 ? 1 : m + 1);
    int64_t priority = p + (MaxAssaultSupportRelation(battle) + 3) * p / 5;
    priority += RandomInRange(0, 2);
    return static_cast<int32_t>(std::clamp<int64_t>(priority, 0, 100));
}

bool AddBattleForUnit(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int32_t count = std::clamp<int32_t>(BattleCount, 0, BattleListSize);
    for (int32_t i = 0; i < count; ++i)
        if (BattleList[i].x == u.GOINGTOX && BattleList[i].y == u.GOINGTOY) return false;
    if (count >= BattleListSize) return false;
    BattleList[count].x = u.GOINGTOX;
    BattleList[count].y = u.GOINGTOY;
    // The hex must be written first, as BattlePriority reads it back through the index.
    BattleList[count].priority = BattlePriority(count);
    return true;
}
