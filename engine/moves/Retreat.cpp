// Retreat, rout, evaporation and advance after combat.
#include "engine/moves/Retreat.h"

#include <string>

#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AirBases.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatInventory.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/Evaporation.h"
#include "engine/combat/StackDensity.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/moves/DivideRecombine.h"
#include "engine/moves/MoveStep.h"
#include "state/SupplyPoints.h"
#include "services/MapView.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

constexpr uint32_t CharOverrunHeld = 1u << 12;  // stood against an overrun; a retreat ends it

// The types that go back with a retreating stack rather than fight their way out.
bool IsRetreatSupportUnit(uint32_t unit) {
    const int type = UnitType(unit);
    // The naval part is a range test on the type values, so any type numbered from TypeHeavyNaval
    // to TypeRiverine counts as support; a type inserted between them would join it.
    return IsArtilleryUnit(unit) || type == TypeHeadquarters || type == TypeHeadquarters2 ||
           type == TypeArmoredArtillery || type == TypeCoastalArtillery || type == TypeCoastalArtillery2 ||
           type == TypeNavalTaskForce || (type >= TypeHeavyNaval && type <= TypeRiverine);
}

// Placed on a hex of the map (whatever its status); a unit taken off has X = 999.
bool StandsOnMap(uint32_t unit) { return IsUnitIndexValid(unit) && IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y); }

// RetreatDefenders acts on these two statuses. It also gives unbroken support units
// StatusRetreated, which makes this test true for them in its later loop.
bool IsBroken(uint32_t unit) {
    const uint32_t s = UnitTable[unit].STATUS;
    return s == StatusRetreated || s == StatusRouted;
}

// The default values mean "rejected": AttemptRetreat withdraws a neighbour by assigning a fresh
// RetreatCandidate, and its later loops skip entries whose x is NoHex.
struct RetreatCandidate {
    int32_t x = NoHex, y = NoHex, score = NoRetreatScore;
};

// The unit's own hex plus the distance to the supporting headquarters and the supply point, for a
// neighbour the unit can enter (cost below EntryEnemyHeld).
int32_t ScoreCandidate(int32_t nx, int32_t ny, int32_t cost, int force, int supplySlot, int32_t hx, int32_t hy) {
    // The lowest score wins. Without a supply point the entry cost counts just when there is no
    // headquarters on the map either; otherwise distance replaces it. If the headquarters distance
    // comes out as 3, the score is 2 * 3 = 6, or 7 with an enemy adjacent to the neighbour.
    const int other = 1 - force;
    const bool hqOnMap = IsHexOnMap(hx, hy);
    int32_t score = cost;
    // A slot at or past SupplyPointsPerForce stands for no supply point and must not reach the
    // SupplyPointList lookup below.
    if (supplySlot >= SupplyPointsPerForce) {
        if (hqOnMap) score = 2 * HexDistanceWithEndCosts(nx, ny, hx, hy);
        if (IsSideUnitAdjacent(nx, ny, other)) score += 1;
    } else {
        const SupplyPoint& p = SupplyPointList[force][supplySlot];
        score = HexDistanceWithEndCosts(nx, ny, static_cast<int32_t>(p.x), static_cast<int32_t>(p.y));
        if (hqOnMap) score += HexDistanceWithEndCosts(nx, ny, hx, hy);
        if (IsSideUnitAdjacent(nx, ny, other)) score -= 1;
    }
    return score;
}

// The trapped unit evaporates: every item is lost for good.
void EvaporateTrappedUnit(uint32_t unit) {
    // Outside a battle (a move shattering the stack) the losses still belong to the force's tally.
    if (!BattlesInProgress) {
        const int force = UnitForce(unit);
        // The tally reads the item numbers, so it comes before the calls that evaporate and remove
        // the unit. Empty slots are passed over.
        for (const EquipmentSlot& s : UnitTable[unit].EQUIPMENT)
            if (s.NUMBER > 0) AddDisabledItems(force, s.ItemId, s.NUMBER);
    }
    EvaporateUnitInCombat(unit, true);
    RemoveUnitFromMap(unit);
}

// The units of the stack with items, top first; the ids are copied so that a walk survives the
// retreats, divisions and removals it causes.
int StackWithItems(int32_t x, int32_t y, uint32_t out[StackLimit]) {
    uint32_t all[StackLimit];
    const int n = CollectStackUnits(x, y, all);
    int count = 0;
    for (int i = 0; i < n; ++i)
        if (UnitHasEquipment(all[i], false)) out[count++] = all[i];
    return count;
}

bool StandsOn(uint32_t unit, int32_t x, int32_t y) { return UnitTable[unit].X == x && UnitTable[unit].Y == y; }

}  // namespace

// Collects the neighbours, scores those the unit can enter, and takes the lowest score. False
// covers several outcomes: no equipment, no way out, a move that ended elsewhere, and every call
// with inBattle 0, so such a caller cannot read success from it.
bool AttemptRetreat(uint32_t unit, int inBattle) {
    if (!UnitHasEquipment(unit, true)) return false;
    UnitRecord& u = UnitTable[unit];
    // Cleared before a way out is known, so it stays 0 even when the retreat fails.
    u.EMPHASIS = 0;
    const int force = UnitForce(unit);
    const int other = 1 - force;
    const int32_t x = u.X, y = u.Y;

    RetreatCandidate cand[HexSideCount];
    int count = 0;
    for (int32_t cx = x - 1; cx <= x + 1; ++cx) {
        for (int32_t cy = y - 1; cy <= y + 1; ++cy) {
            // The loops visit the 3 by 3 block around the unit; this test drops its own hex and
            // the corners that are not neighbours, which keeps count within HexSideCount.
            if (!AreHexesAdjacent(x, y, cx, cy)) continue;
            // The entry is claimed before the tests below, so a neighbour that fails one keeps the
            // default values and is skipped later.
            RetreatCandidate& c = cand[count++];
            // Off the map first: only a hex on the map has a record to read.
            if (!IsHexOnMap(cx, cy)) continue;
            if (Hex(cx, cy).ChangeBits & HexExclusionZones) continue;
            if (!IsHexPlayable(cx, cy) || StackHeight(cx, cy, other) != 0) continue;
            c.x = cx;
            c.y = cy;
            c.score = HexEntryCost(x, y, cx, cy, unit, 1, 0, 0, 1);
        }
    }

    // Looked up from the hex the unit stands on, so all the neighbours are measured against the
    // same supply point.
    const int supplySlot = NearestHeldSupplyPoint(x, y, force);
    int32_t hx = NoHex, hy = NoHex;
    // The headquarters is looked up at most once, and not at all when no neighbour can be entered;
    // the answer depends on the unit, not on the neighbour.
    bool hqAsked = false;
    for (int i = 0; i < count; ++i) {
        RetreatCandidate& c = cand[i];
        if (c.x == NoHex) continue;
        // An impassable or enemy-held neighbour is no way out, whatever its distance to safety.
        if (c.score >= EntryEnemyHeld) {
            c = RetreatCandidate{};
            continue;
        }
        if (!hqAsked) {
            NearestSupportingUnitHex(unit, hx, hy);
            hqAsked = true;
        }
        c.score = ScoreCandidate(c.x, c.y, c.score, force, supplySlot, hx, hy);
        if (c.score >= NoRetreatScore) c = RetreatCandidate{};
    }

    int best = -1;
    for (int i = 0; i < count; ++i) {
        if (cand[i].x == NoHex || cand[i].score >= NoRetreatScore) continue;
        if (best < 0 || cand[i].score < cand[best].score) {
            // A tie passes to the later neighbour on a roll of 1 to 49, so ties lean toward the
            // end of the scan. With three equal scores and even rolls the third is taken about 49
            // times in 100, the first about 26 and the second about 25.
            best = i;
        } else if (cand[i].score == cand[best].score && RandomInRange(1, 100) < 50) {
            best = i;
        }
    }

    if (best < 0) {
        if (inBattle == 0) return false;
        if (RollUnitQualityCheck(unit)) return false;
        // The first failure changes the status, and a unit already routed loses readiness instead.
        // Either way the answer is false, which RetreatDefenders takes as trapped.
        if (u.STATUS != StatusRouted)
            u.STATUS = StatusRouted;
        else
            u.READINESS = MinimumReadiness;
        return false;
    }

    const int32_t tx = cand[best].x, ty = cand[best].y;
    if (inBattle == 0) {
        if (!IsHexOnScreen(x, y)) CenterAndRedraw(x, y);
        if (!IsHexOnScreen(tx, ty)) CenterAndRedraw(tx, ty);
        // The unit is taken off its hex before it is pushed onto the new one, so the failure
        // branch below has to push it back or it would be left in no stack.
        UndeployUnit(unit, 1);
        if (!PushUnitOnHex(unit, tx, ty)) {
            // The chosen hex filled up meanwhile: the unit stays where it stood.
            PushUnitOnHex(unit, x, y);
            return false;
        }
        MarkAdjacentEnemies(tx, ty, other);
        return false;
    }

    MoveUnitOneHex(&DrawnRoute.SoundPlayed, unit, tx, ty, MoveStepRetreat, 1, 1, 0);
    // The outcome is read from the unit's position. Unless it stands on the chosen hex, the
    // overrun flag stays, nothing is logged and the caller hears false.
    if (!StandsOn(unit, tx, ty)) return false;
    u.CHARACTERISTICS &= ~CharOverrunHeld;
    LogTimedMessage(CombatText("%s %s.", UnitLabel(unit).c_str(), Text(TextId::Retreats)).c_str(), 0);
    return true;
}

// Works in phases: support units leave, broken units may divide, the broken rest retreats, and
// whoever is left is tested for evaporation. The stack is collected again before each phase that
// walks it, because the phase before may have changed it.
bool RetreatDefenders(int32_t x, int32_t y, int32_t code) {
    if (!UnitHasEquipment(HexTopUnit(x, y), false)) return false;
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units);
    bool anyBroken = false;
    for (int i = 0; i < n; ++i) anyBroken = anyBroken || IsBroken(units[i]);
    if (!anyBroken) return false;

    // Measured before anyone leaves, since the retreats below change the stack. Exactly 90 percent
    // does not count.
    const bool allEvaporate = StackPassiveDefenderPercent(x, y) > 90;
    bool retreated = false;

    // Support units go back first, broken or not.
    n = StackWithItems(x, y, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        if (!IsRetreatSupportUnit(unit)) continue;
        // A routed unit keeps its worse status. The others become Retreated, so one that fails to
        // leave is still found by the IsBroken test in the last walk.
        if (UnitTable[unit].STATUS != StatusRouted) UnitTable[unit].STATUS = StatusRetreated;
        if (AttemptRetreat(unit, 1)) retreated = true;
    }

    // A broken unit of poor proficiency may fall apart into sub-units.
    n = StackWithItems(x, y, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        if (!IsBroken(unit) || IsRetreatSupportUnit(unit)) continue;
        // With a proficiency of 60, rolls of 61 to 100 pass, so about 40 times in 100 the unit
        // divides if CanDivideUnit allows it.
        if (RandomInRange(1, 100) > UnitTable[unit].PROFICIENCY && CanDivideUnit(unit)) DivideUnit(unit, false, false);
    }

    uint32_t trapped[StackLimit];
    int trappedCount = 0;
    // Collected without the equipment filter: units without items fail AttemptRetreat, land among
    // the trapped and are taken off the map below. Sub-units in the stack take part if they are
    // broken.
    n = CollectStackUnits(x, y, units);
    for (int i = 0; i < n; ++i) {
        const uint32_t unit = units[i];
        if (!IsBroken(unit)) continue;
        // Support units had their attempt in the first walk; one still here is trapped without a
        // second try.
        if (IsRetreatSupportUnit(unit)) {
            trapped[trappedCount++] = unit;
        } else if (AttemptRetreat(unit, 1)) {
            retreated = true;
        } else {
            trapped[trappedCount++] = unit;
        }
    }

    // With code 11 the trapped units stay in the hex, including those without items that would
    // otherwise be removed.
    if (code != 11) {
        for (int i = 0; i < trappedCount; ++i) {
            const uint32_t unit = trapped[i];
            if (!StandsOnMap(unit)) continue;
            if (!UnitHasEquipment(unit, false)) {
                RemoveUnitFromMap(unit);
                continue;
            }
            // When allEvaporate is set no quality check is rolled. Otherwise a unit that passes
            // the check stays in the hex, still broken.
            if (allEvaporate || !RollUnitQualityCheck(unit)) EvaporateTrappedUnit(unit);
        }
    }
    return retreated;
}

// The answers of AttemptRetreat are ignored. Since these are battle retreats, a ship with no way
// out can end up routed or at minimum readiness.
void NavalUnitsRetreat(int32_t x, int32_t y) {
    uint32_t units[StackLimit];
    const int n = StackWithItems(x, y, units);
    for (int i = 0; i < n; ++i)
        if (IsNavalUnit(units[i])) AttemptRetreat(units[i], 1);
}

namespace {

// Pass 0 admits every candidate for counting, pass 1 armor and cavalry, pass 2 all but defensive
// types, and pass 3 lets those in too once another unit has advanced. Defensive units can follow
// an advance but not lead it.
bool IsAdvanceEligible(uint32_t unit, int pass, int advanced, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (pass == 1 && !IsArmorCavalryClassUnit(unit)) return false;
    if (pass == 2 && IsDefensiveUnitType(unit)) return false;
    if (pass == 3 && advanced == 0 && IsDefensiveUnitType(unit)) return false;
    const int type = UnitType(unit);
    if (IsNavalUnit(unit) && !IsDeepWaterHex(x, y)) return false;
    if (CanNavalUnitBaseAircraft(unit)) return false;
    if (IsAirUnit(unit)) return false;
    if (u.STATUS != StatusAttack && u.STATUS != StatusEmbarkedSea) return false;
    // This bars artillery and headquarters that attacked by land; those embarked at sea pass.
    if (u.STATUS == StatusAttack && (IsArtilleryUnit(unit) || type == TypeHeadquarters || type == TypeHeadquarters2))
        return false;
    // Besides matching the battle hex, this keeps a unit from being sent twice, because
    // AdvanceAfterCombat sets GOINGTOX to NoHex after its move.
    if (u.GOINGTOX != x || u.GOINGTOY != y) return false;
    if (type == TypeFerryEngineer && !HexHasMajorRiver(x, y) && !HexHasMajorCanal(x, y)) return false;
    return HexEntryCost(u.X, u.Y, x, y, unit, 1, 0, 0, 1) <= UnitMovementAllowance(unit, 2);
}

}  // namespace

bool AdvanceAfterCombat(int battle, int force) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e || force < 0 || force > 1) return false;
    const int32_t x = e->x, y = e->y;
    if (!IsHexOnMap(x, y)) return false;
    // The hex is cleared before any attacker is tested, and ships get their attempt to leave
    // before stranded units evaporate.
    RebaseAirUnitsAtHex(x, y);
    NavalUnitsRetreat(x, y);
    EvaporateStrandedUnits(x, y);
    RedrawHex(x, y, false, false);

    // The units of a force fill one block of UnitsPerForce numbers, with force 1 directly after
    // force 0.
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    int eligible = 0, advanced = 0;
    for (int pass = 0; pass < 4; ++pass) {
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!IsAdvanceEligible(unit, pass, advanced, x, y)) continue;
            if (pass == 0) {
                ++eligible;
                continue;
            }
            UnitRecord& u = UnitTable[unit];
            if (!IsWaterHex(u.X, u.Y)) {
                // The chance to follow shrinks as more units go in. With 3 eligible the roll is 0
                // to 3: the first unit is not held back, while after 2 have advanced a roll of 0
                // or 1 stops the next. A unit held back may be tried again in a later pass. Units
                // coming from a water hex skip this roll and the density limit.
                if (advanced > RandomInRange(0, eligible)) continue;
                if (StandardRules == 0 && HexDensityPercent(x, y, unit, 100, 0) > 100) continue;
            }
            // Set before the move and settled after it: a unit outside the hex that is still
            // Advanced goes back to Moving, and any other status the move left is kept.
            u.STATUS = StatusAdvanced;
            MoveUnitOneHex(&DrawnRoute.SoundPlayed, unit, x, y, MoveStepAdvance, 1, 1, 0);
            // A unit that made it into the hex is "Advanced" for the rest of the turn.
            if (StandsOn(unit, x, y) && (u.STATUS == StatusMoving || u.STATUS == StatusAdvanced))
                u.STATUS = StatusAdvanced;
            else if (u.STATUS == StatusAdvanced)
                u.STATUS = StatusMoving;
            // Counts units sent, whether or not they stand in the hex afterwards; the roll above,
            // pass 3 and the return value use this count.
            ++advanced;
            u.GOINGTOX = NoHex;
        }
    }
    if (advanced == 0) return false;

    LogTimedMessage(CombatText("%s %s %s.", ForcePhrase(force).c_str(), Text(TextId::AdvanceOnLocation),
                               FormatLocation(x, y).c_str())
                        .c_str(),
                    0);
    PlaceNameDebugMessage(force, 727, x, y);
    return true;
}

void PlaceNameDebugMessage(int force, int text, int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    const HexRecord& h = Hex(x, y);
    if (!h.TerrainLayers[LayerUrban] && !h.TerrainLayers[LayerDenseUrban] && !h.TerrainLayers[LayerUrbanRuin] &&
        !h.TerrainLayers[LayerDenseUrbanRuin])
        return;
    // A town hex without a usable name gives no message, and the range check keeps the index
    // inside PlaceNameTable.
    const int place = FindPlaceName(x, y);
    if (place < 0 || place >= PlaceNameCount) return;
    AddDebugMessage(
        CombatText("%s %s %.28s.", ForcePhrase(force).c_str(), Text(text), PlaceNameTable[place].name).c_str());
}
