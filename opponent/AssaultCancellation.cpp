// Assault cancellation of the computer opponent.
#include "opponent/AssaultCancellation.h"

#include <algorithm>
#include <vector>

#include "engine/actions/UnitTargets.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/Attrition.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "state/SavedGameValues.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/ScenarioValues.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Cancels orders of the phasing force's planned assaults. The passes judge a target by the time or
// strength behind it, then call CancelUnitAttack unit by unit. The orders live in UnitTable, so a
// later pass sees what an earlier one cancelled, while a target list is a snapshot that has to be
// rebuilt to show it. Passes that poll POMessagePump stop at once when it returns true and keep
// the cancellations already made.
uint32_t FirstUnit() { return static_cast<uint32_t>(CurrentForceIndex() * UnitsPerForce); }
uint32_t EndUnit() { return FirstUnit() + UnitsPerForce; }

// The entries a pass looks at: those filled, on the map and not cleared by an earlier step.
bool IsLiveEntry(const POHex& e) { return IsHexOnMap(e.x, e.y); }

// Cancels the phasing force's taking-part units whose moving assault aims at the hex.
void CancelMovingAssaultsOn(int32_t x, int32_t y) {
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
        if (IsTakingPartUnit(unit) && IsUnitMovingToHex(unit, x, y)) CancelUnitAttack(unit);
}

// A limit outside 1 to 99 counts as 99, so the divisions in CancelLateAssaults never meet a zero.
// With 99, times 0 to 98 share one battle.
int32_t RoundsPerBattle() { return MaxRoundsPerBattle >= 1 && MaxRoundsPerBattle <= 99 ? MaxRoundsPerBattle : 99; }

}  // namespace

bool IsTakingPartUnit(uint32_t unit) { return IsOnMapWithEquipment(unit); }

void ClearAssaultsForExit() {
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
        if (IsTakingPartUnit(unit) && (CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit))) CancelUnitAttack(unit);
    POLog("PO assaults have been cleared for external exit.");
}

void CancelBlockedAirStrikes() {
    // An air unit whose own hex has fallen to the other force has no base to fly the strike from.
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsTakingPartUnit(unit) || !IsAirUnit(unit) || !IsAssaultBlocked(unit)) continue;
        const uint32_t top = HexTopUnit(UnitTable[unit].X, UnitTable[unit].Y);
        // The index is tested against NoUnit before UnitForce uses it. Forces are 0 and 1, so 1 -
        // force is the other side.
        if (top < NoUnit && UnitForce(top) == 1 - UnitForce(unit)) {
            CancelUnitAttack(unit);
            POUnitLog("PO unit %s cancels air strike.", POUnitName(unit).c_str());
        }
    }
}

// Units with the same target share one slot, found by a linear search. Resetting the slots first
// lets CancelBombardments fill the same list twice.
void BuildAssaultTargetList(POHex list[AssaultTargetSlots], int32_t& minTime, int32_t& count) {
    for (int i = 0; i < AssaultTargetSlots; ++i) list[i] = {NoHex, NoHex, 99};
    minTime = 99;
    count = 0;
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsTakingPartUnit(unit)) continue;
        if (!CanUnitMoveToTarget(unit) && !IsAssaultBlocked(unit)) continue;
        const int32_t x = UnitTable[unit].GOINGTOX, y = UnitTable[unit].GOINGTOY;
        const int32_t t = AssaultTimeUsedAt(x, y);
        int found = -1;
        for (int i = 0; i < count; ++i)
            if (list[i].x == x && list[i].y == y) found = i;
        if (found >= 0) {
            list[found].value = std::min(list[found].value, t);
            minTime = std::min(minTime, list[found].value);
        } else if (count < AssaultTargetSlots) {
            // Once the slots are full, a new target enters neither the list nor minTime, while
            // units aiming at a listed hex still merge.
            list[count] = {x, y, std::min(99, t)};
            minTime = std::min(minTime, list[count].value);
            ++count;
        }
    }
}

// One ground unit starting in deep water marks the whole assault, even if others attack by land.
// The bombardment, late and weak passes spare such targets.
bool IsAmphibiousAssault(int32_t x, int32_t y) {
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
        if (IsTakingPartUnit(unit) && !IsAirUnit(unit) && IsUnitMovingToHex(unit, x, y) &&
            IsDeepWaterHex(UnitTable[unit].X, UnitTable[unit].Y))
            return true;
    return false;
}

bool HasNoGroundAssaultOn(int32_t x, int32_t y) {
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
        if (IsTakingPartUnit(unit) && !IsAirUnit(unit) && IsUnitMovingToHex(unit, x, y)) return false;
    return true;
}

bool HasBlockedAssaultOn(int force, int32_t x, int32_t y) {
    // The force is multiplied into a table index, so a number other than 0 or 1 would scan outside
    // the two forces' slots.
    if (force != 0 && force != 1) return false;
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit)
        if (IsUnitAttackingHex(unit, x, y)) return true;
    return false;
}

bool IsConcentricAssault(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    uint32_t stack[StackLimit];
    const int n = CollectStackUnits(x, y, stack);
    for (int i = 0; i < n; ++i)
        if (IsUnitFlanked(stack[i])) return true;
    POHex first, second;
    if (n > 0) {
        // Tries the sides one by one on the stack's first unit, setting a direction bit in its
        // live record and asking IsUnitFlanked. The first two neighbours that would complete a
        // flanking are kept.
        UnitRecord& top = UnitTable[stack[0]];
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            uint32_t bit = 64;
            switch (HexDirection(x, y, nx, ny)) {
                case 0: bit = 128; break;
                case 1: bit = 256; break;
                case 3: bit = 512; break;
                case 4: bit = 16; break;
                case 5: bit = 32; break;
                default: break;
            }
            const uint32_t saved = top.CHARACTERISTICS;
            top.CHARACTERISTICS |= bit;
            const bool flanked = IsUnitFlanked(stack[0]);
            // The trial bit must come off before the next side is tried; otherwise the bits would
            // pile up and stay in the unit's real record.
            top.CHARACTERISTICS = saved;
            if (!flanked) continue;
            if (first.x == NoHex)
                first = {nx, ny, 0};
            else if (second.x == NoHex)
                second = {nx, ny, 0};
        }
    }
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsTakingPartUnit(unit) || IsAirUnit(unit) || !IsUnitMovingToHex(unit, x, y)) continue;
        const int32_t ux = UnitTable[unit].X, uy = UnitTable[unit].Y;
        // Without a flanking side, the first attacker's hex becomes the reference, so attackers
        // from a single hex do not make the assault concentric.
        if (first.x == NoHex) {
            first = {ux, uy, 0};
            continue;
        }
        if (ux == first.x && uy == first.y) continue;
        // A further attacking hex counts if it does not touch first, or if second is known and the
        // attacker stands elsewhere. Two neighbouring hexes with no second recorded do not count.
        if (!AreHexesAdjacent(ux, uy, first.x, first.y)) return true;
        if (second.x != NoHex && (ux != second.x || uy != second.y)) return true;
    }
    return false;
}

void CancelBombardments() {
    std::vector<POHex> list(AssaultTargetSlots);
    int32_t minTime = 99, count = 0;
    BuildAssaultTargetList(list.data(), minTime, count);
    if (POMessagePump()) return;
    for (int i = 0; i < count; ++i) {
        const POHex& e = list[i];
        if (!IsLiveEntry(e) || IsAmphibiousAssault(e.x, e.y)) continue;
        // Units with a fire range that would move into the target hex are pulled out; the rest of
        // the assault stands.
        for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
            if (IsTakingPartUnit(unit) && IsUnitMovingToHex(unit, e.x, e.y) &&
                UnitFireRangeBase(unit) > 0) {
                CancelUnitAttack(unit);
                POUnitLog("PO cancels bombardment by adjacent on location %d,%d.", e.x, e.y);
            }
    }
    // Built afresh because the pass above may have cancelled the last unit aiming at a hex, which
    // then is no target any more.
    BuildAssaultTargetList(list.data(), minTime, count);
    if (POMessagePump()) return;
    if (TurnTimeUsed < 7) return;
    for (int i = 0; i < count; ++i) {
        POHex& e = list[i];
        if (IsLiveEntry(e) && !IsAmphibiousAssault(e.x, e.y)) {
            for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
                if (IsTakingPartUnit(unit) && IsUnitAttackingHex(unit, e.x, e.y)) {
                    CancelUnitAttack(unit);
                    POUnitLog("PO cancels bombardment after turn 7 on location %d,%d.", e.x, e.y);
                }
            e = {NoHex, NoHex, 0};
        }
        if (POMessagePump()) return;
    }
}

void CancelLateAssaults() {
    std::vector<POHex> list(AssaultTargetSlots);
    int32_t m = 99, count = 0;
    BuildAssaultTargetList(list.data(), m, count);
    if (POMessagePump()) return;
    const int32_t rounds = RoundsPerBattle();
    for (int i = 0; i < count; ++i) {
        POHex& e = list[i];
        if (IsLiveEntry(e) && !IsAmphibiousAssault(e.x, e.y)) {
            const int32_t t = e.value;
            // A target stays if it falls into the same battle as the earliest time m and, when
            // battles run over more than 3 rounds, not much later. With 99 rounds, m = 4 keeps t =
            // 5 and drops 6, and m = 5 keeps 7 and drops 8; from m = 7 on the battle alone
            // decides. With 4 rounds and m = 3, t = 4 goes, since 4 / 4 is 1 but 3 / 4 is 0.
            const bool stays = t / rounds == m / rounds &&
                               (rounds <= 3 || (m < 5 && t < m + 2) || m >= 7 || (m >= 5 && m < 7 && t < m + 3));
            if (!stays) {
                POUnitLog("PO cancels assault on location %d,%d.(term late)", e.x, e.y);
                CancelMovingAssaultsOn(e.x, e.y);
                e = {NoHex, NoHex, 0};
            }
        }
        if (POMessagePump()) return;
    }
}

// Adds up the strength sent against each target, turns it into odds and cancels targets below a
// bar that drops as the turn runs on. If no target clears the bar, nothing is cancelled, so this
// pass leaves at least one target standing.
void CancelWeakAssaults() {
    POUnitLog("    PO optimizing assaults for %s.", POFormationName(CurrentForceIndex(), SelectedFormation).c_str());
    struct Target {
        int32_t x, y;
        int64_t sum;
    };
    std::vector<Target> targets;
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (IsTakingPartUnit(unit)) {
            const bool moving = CanUnitMoveToTarget(unit);
            if (moving || IsAssaultBlocked(unit)) {
                const int32_t x = UnitTable[unit].GOINGTOX, y = UnitTable[unit].GOINGTOY;
                int64_t add = moving ? DisplayedUnitStrength(unit, StrengthDefense) +
                                           DisplayedUnitStrength(unit, StrengthAntiPersonnel)
                                     : DisplayedUnitStrength(unit, StrengthArtillery) +
                                           DisplayedUnitStrength(unit, StrengthDefense);
                if (IsDeepWaterHex(UnitTable[unit].X, UnitTable[unit].Y)) add += 9999;
                auto it = std::find_if(targets.begin(), targets.end(),
                                       [&](const Target& t) { return t.x == x && t.y == y; });
                if (it == targets.end())
                    targets.push_back({x, y, add});
                else
                    it->sum += add;
            }
        }
        if (POMessagePump()) return;
    }
    if (targets.empty()) return;
    const int64_t used = TurnTimeUsed;
    std::vector<bool> passes(targets.size());
    std::vector<bool> amphibious(targets.size());
    bool anyPasses = false;
    for (size_t i = 0; i < targets.size(); ++i) {
        Target& t = targets[i];
        amphibious[i] = IsAmphibiousAssault(t.x, t.y);
        if (IsConcentricAssault(t.x, t.y) && POIntelligenceLevel() >= 2) t.sum *= 2;
        if (amphibious[i]) t.sum = 99999;
        const int32_t defence = HexStackStrength(t.x, t.y, StackAllDefending);
        // An undefended hex would divide by zero, so its sum stands as the odds. Fractions are
        // dropped: 70 against 20 gives 3.
        const int64_t odds = defence ? t.sum / defence : t.sum;
        // The bar is 4 while TurnTimeUsed is below 5, 3 at 5 and 6, 2 from 7 to 98, and gone from
        // 99. Odds of 3 therefore fail at time 4 and pass at 5.
        passes[i] = (used >= 5 || odds >= 4) && (used >= 7 || odds >= 3) && (used >= 99 || odds >= 2);
        anyPasses |= passes[i];
    }
    if (!anyPasses) return;
    for (size_t i = 0; i < targets.size(); ++i) {
        // Amphibious targets need their own exemption, because 99999 divided by a very strong
        // defence could still miss the bar.
        if (!passes[i] && !amphibious[i] && IsHexOnMap(targets[i].x, targets[i].y)) {
            POUnitLog("PO cancels assault on location %d,%d.(term weak)", targets[i].x, targets[i].y);
            CancelMovingAssaultsOn(targets[i].x, targets[i].y);
        }
        if (POMessagePump()) return;
    }
}
