// Assault concentration and optimisation of the computer opponent.
#include "opponent/AssaultConcentration.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/actions/UnitTargets.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "opponent/AssaultCancellation.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Adds idle units to assaults that are already under way, for the whole phasing force or for one
// formation. Both routes collect the target hexes from the units' orders, weigh them by strength
// or odds and sort them with some luck, so that list order becomes the order of preference when
// units are assigned. Assignments go straight into the units' orders, and the checks that follow
// read them there to keep a unit from being sent twice. Artillery left without an attack can then
// be put in reserve.
uint32_t FirstUnit() { return static_cast<uint32_t>(CurrentForceIndex() * UnitsPerForce); }
uint32_t EndUnit() { return FirstUnit() + UnitsPerForce; }

int32_t AssaultStrength(uint32_t unit) {
    return DisplayedUnitStrength(unit, StrengthDefense) + DisplayedUnitStrength(unit, StrengthAntiPersonnel);
}

// The formation's loss emphasis; none for a unit that no formation lists.
bool FormationMinimizesLosses(uint32_t unit, bool& listed) {
    const uint32_t f = FormationOfUnit(unit);
    // The result is false both for an unlisted unit and for a formation that accepts losses, so
    // the caller has to look at listed to tell them apart.
    listed = f < NoFormation;
    if (!listed) return false;
    const FormationRecord* r = Formation(UnitForce(unit), f);
    return r && r->lossEmphasis == 0;
}

void Assign(uint32_t unit, const POHex& t) {
    POUnitLog("PO adds %s to assault on location %d,%d.", POUnitName(unit).c_str(), t.x, t.y);
    AssignUnitToAttack(unit, t.x, t.y, static_cast<uint32_t>(POAssaultStatus));
}

// The join pass of the formation: idle members join the first target they can step into.
bool JoinFormationTargets(const uint32_t* members, std::vector<POHex>& targets, bool addStrength) {
    for (int m = 0; m < FormationUnitSlots; ++m) {
        const uint32_t unit = members[m];
        if (IsTakingPartUnit(unit)) {
            for (POHex& t : targets) {
                // Asked again before each target: it passes over units that already have a moving
                // assault and ends the search once Assign has given the unit one.
                if (CanUnitMoveToTarget(unit)) break;
                if (!IsHexOnMap(t.x, t.y) || !CanUnitMoveTo(unit, t.x, t.y, 0) || IsUnitTardy(unit)) continue;
                Assign(unit, t);
                // Keeps the sum in step with the new member, since OptimiseFormationAssaults
                // divides it into odds afterwards.
                if (addStrength) t.value += AssaultStrength(unit);
            }
        }
        if (POMessagePump()) return false;
    }
    return true;
}

}  // namespace

CTargetHexIndex::CTargetHexIndex() : slot_(MapGridSize * MapGridSize, -1) {}

void CTargetHexIndex::Build(const POHex* list, int count) {
    std::fill(slot_.begin(), slot_.end(), -1);
    // Runs backwards so that, if two entries name the same hex, the lower index is written last
    // and wins.
    for (int i = count - 1; i >= 0; --i)
        if (IsHexOnMap(list[i].x, list[i].y)) slot_[list[i].x * MapGridSize + list[i].y] = i;
}

int CTargetHexIndex::IndexAt(int32_t x, int32_t y) const {
    // Neighbours of a border hex can lie off the map, and without this test they would index
    // outside the grid.
    if (!IsHexOnMap(x, y)) return -1;
    return slot_[x * MapGridSize + y];
}

void SortTargetsByNoisyOdds(POHex* list, int count) {
    SortByDrawnKey(
        list, count,
        [](const POHex& h) {
            const int32_t odds = h.value;
            // Held in 64 bits because odds may be as large as INT32_MAX and the key can reach
            // three times that. Odds of 4 give keys from 6 to 12 and odds of 2 from 4 to 6, so a
            // weaker target can at best draw level here.
            int64_t key = odds;
            key += RandomInRange(1, odds);  // lo >= hi draws nothing: odds 0 keeps its key
            key += RandomInRange(1, odds);
            return key;
        },
        true);
}

void ConcentrateAssaults() {
    if (!ComputerPlayerRunning) return;
    POLog("Concentrate PO force assaults.");
    std::vector<POHex> targets;
    const uint32_t first = FirstUnit(), end = EndUnit();
    for (uint32_t unit = first; unit < end; ++unit) {
        if (!IsTakingPartUnit(unit) || !CanUnitMoveToTarget(unit)) continue;
        const int32_t x = UnitTable[unit].GOINGTOX, y = UnitTable[unit].GOINGTOY;
        auto it = std::find_if(targets.begin(), targets.end(), [&](const POHex& t) { return t.x == x && t.y == y; });
        if (it == targets.end())
            targets.push_back({x, y, AssaultStrength(unit)});
        else
            it->value += AssaultStrength(unit);
    }
    for (POHex& t : targets) {
        POUnitLog("PO analyzes assault on location %d,%d.", t.x, t.y);
        const int32_t defence = HexStackStrength(t.x, t.y, StackAllDefending);
        // Whole-number odds: 50 against 20 becomes 2. An undefended target keeps its full strength
        // and so tends to sort near the front.
        if (defence != 0) t.value /= defence;
    }
    const int count = static_cast<int>(targets.size());
    SortTargetsByNoisyOdds(targets.data(), count);

    CTargetHexIndex index;
    // Must follow the sort, because the index takes a low list position to mean a better target.
    index.Build(targets.data(), count);
    for (uint32_t unit = first; unit < end; ++unit) {
        if (!IsTakingPartUnit(unit) || IsAirUnit(unit) || CanUnitMoveToTarget(unit) || IsUnitTardy(unit)) continue;
        const int i = index.FirstAdjacent(UnitTable[unit].X, UnitTable[unit].Y, [&](int k) {
            return CanUnitMoveTo(unit, targets[k].x, targets[k].y, 0);
        });
        if (i >= 0) Assign(unit, targets[i]);
    }

    if (POIntelligenceLevel() < 2) return;
    for (uint32_t unit = first; unit < end; ++unit) {
        if (!IsTakingPartUnit(unit) || !IsBombardmentUnit(unit)) continue;
        bool listed = false;
        // Artillery bombards only for a formation that is listed and does not have its losses kept
        // low.
        if (FormationMinimizesLosses(unit, listed) || !listed) continue;
        for (const POHex& t : targets) {
            // Tested for each target, so that once a unit's assault counts as blocked it is given
            // no further one.
            if (IsAssaultBlocked(unit) || !IsHexOnMap(t.x, t.y) || IsUnitTardy(unit)) continue;
            if (!CanUnitCounterBombardHex(unit, t.x, t.y)) continue;
            AssignUnitToAttack(unit, t.x, t.y, static_cast<uint32_t>(POAssaultStatus));
            POUnitLog("PO unit %s added to secondary force artillery bombardment at %d,%d.", POUnitName(unit).c_str(), t.x, t.y);
        }
    }
}

void OptimiseFormationAssaults() {
    const int force = CurrentForceIndex();
    POUnitLog("    PO optimizing assaults for %s.", POFormationName(force, SelectedFormation).c_str());
    if (!Formation(force, SelectedFormation)) return;
    const auto members = SelectedFormationMembers();

    std::vector<POHex> targets;
    for (uint32_t unit : members) {
        if (IsTakingPartUnit(unit) && CanUnitMoveToTarget(unit)) {
            const int32_t x = UnitTable[unit].GOINGTOX, y = UnitTable[unit].GOINGTOY;
            int32_t add = AssaultStrength(unit);
            if (IsDeepWaterHex(UnitTable[unit].X, UnitTable[unit].Y)) add += 9999;
            auto it = std::find_if(targets.begin(), targets.end(), [&](const POHex& t) { return t.x == x && t.y == y; });
            if (it == targets.end())
                targets.push_back({x, y, add});
            else
                it->value += add;
        }
        if (POMessagePump()) return;
    }
    const int count = static_cast<int>(targets.size());
    const int level = POIntelligenceLevel();
    if (level >= 2) SortTargetsByNoisyOdds(targets.data(), count);
    // Joining comes before the odds are worked out, so idle members can lift a weak attack above
    // the limit and save it.
    if (!JoinFormationTargets(members.data(), targets, true)) return;

    for (POHex& t : targets) {
        if (IsHexOnMap(t.x, t.y)) {
            const int32_t d = HexStackStrength(t.x, t.y, StackAll);
            int64_t odds = t.value;
            // Strength 30 against 40 gives 0 and is dropped, but a concentric attack doubles it to
            // 60 and is kept at 1. The amphibious value replaces the sum, doubled or not.
            if (level >= 2 && IsConcentricAssault(t.x, t.y)) odds *= 2;
            if (IsAmphibiousAssault(t.x, t.y)) odds = 99999;
            if (d != 0) odds /= d;
            t.value = static_cast<int32_t>(std::min<int64_t>(odds, INT32_MAX));
            if (odds < 1) {
                POUnitLog("PO cancels assault on location %d,%d *(weak).", t.x, t.y);
                for (uint32_t unit : members)
                    if (IsTakingPartUnit(unit) && IsUnitMovingToHex(unit, t.x, t.y))
                        CancelUnitAttack(unit);
                // Taking the entry off the map keeps the second join pass away from it. The
                // members just released are idle again and may join another target there.
                t = {NoHex, NoHex, 0};
            }
        }
        if (POMessagePump()) return;
    }
    SortTargetsByNoisyOdds(targets.data(), count);
    JoinFormationTargets(members.data(), targets, false);
}

void SetArtilleryTacticalReserve() {
    // The standard rules give no unit orders of this kind in the game.
    if (AppMode == ModeGame && StandardRules) return;
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsTakingPartUnit(unit) || !IsBombardmentUnit(unit) || !IsGroundUnit(unit)) continue;
        if (IsUnitEmbarked(unit) || !CanUnitReceiveOrders(unit, false)) continue;
        // Units with a moving or blocked assault are passed over, since the new STATUS would
        // overwrite that order.
        if (CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit)) continue;
        UnitRecord& u = UnitTable[unit];
        u.STATUS = StatusTacticalReserve;
        POUnitLog("PO unit %s tactical reserve at location %d,%d.", POUnitName(unit).c_str(), u.X, u.Y);
    }
}
