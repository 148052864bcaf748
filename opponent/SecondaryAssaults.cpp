// Secondary-force assaults of the computer opponent.
#include "opponent/SecondaryAssaults.h"

#include <algorithm>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "engine/actions/UnitTargets.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/MoveStep.h"
#include "opponent/AirMissionAllocation.h"
#include "opponent/AssaultCancellation.h"
#include "opponent/AssaultConcentration.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/UnitMoveExecution.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Plans one force's opportunistic attacks: units in range are committed to bombard, then unengaged
// units beside the enemy try an overrun or open a battle, and each battle hex becomes one list
// entry to be weighed, cut for lateness and reinforced. The steps share the unit table: Attack
// gives a unit its target there, and later steps find a battle's attackers by scanning the force
// for that target. A dropped entry stays in the list with off-map coordinates, so code after the
// weighing tests the hex first.
uint32_t FirstUnit() { return static_cast<uint32_t>(CurrentForceIndex() * UnitsPerForce); }
uint32_t EndUnit() { return FirstUnit() + UnitsPerForce; }

bool IsCommittedTo(uint32_t unit, int32_t x, int32_t y) {
    return IsOnMapWithEquipment(unit) && IsUnitMovingToHex(unit, x, y);
}

// The planner asks this twice about one unit: before the strike to pass over a unit already busy,
// and after it to tell an attack order from a finished overrun.
bool IsEngaged(uint32_t unit) { return CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit); }

// The status given here is the same POAssaultStatus that sets the odds the planner demands, so
// orders and odds test stay in step.
void Attack(uint32_t unit, int32_t x, int32_t y) {
    AssignUnitToAttack(unit, x, y, static_cast<uint32_t>(POAssaultStatus));
}

// Ranged units fire at every enemy-held hex they see and reach; each later hit replaces the
// earlier one, so a unit ends on the last hex of its square.
template <class Pick>
void BombardmentPass(Pick picks) {
    const int force = CurrentForceIndex();
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsOnMapWithEquipment(unit) || !picks(unit)) continue;
        // Tested again for each unit, and it ends the whole pass; orders already given stand.
        if (AppMode != ModeGame || ScenarioEnded) return;
        const int32_t range = UnitFireRange(unit);
        if (range < 1) continue;
        const int32_t ux = UnitTable[unit].X, uy = UnitTable[unit].Y;
        // The square is cut to the map, so a unit in column 3 with range 5 starts at column 0, not
        // -2.
        for (int32_t x = std::max<int32_t>(0, ux - range); x <= std::min<int32_t>(MapMaxX, ux + range); ++x)
            for (int32_t y = std::max<int32_t>(0, uy - range); y <= std::min<int32_t>(MapMaxY, uy + range); ++y) {
                if (!IsHexVisibleToSide(x, y, force)) continue;
                const uint32_t top = HexTopUnit(x, y);
                // The NoUnit test comes first so that UnitForce is not asked about an empty hex.
                if (top >= NoUnit || UnitForce(top) != 1 - force) continue;
                // The square is only a first cut: hexes inside it can still lie beyond the range
                // by this distance.
                if (HexDistanceWithEndCosts(ux, uy, x, y) > range) continue;
                if (!CanUnitAttackHex(unit, x, y) || IsUnitTardy(unit)) continue;
                Attack(unit, x, y);
            }
    }
}

// The neighbours of the unit's hex in the order the tries visit them.
int Neighbours(uint32_t unit, int32_t nx[8], int32_t ny[8]) {
    const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
    int n = 0;
    for (int32_t cx = x - 1; cx <= x + 1; ++cx)
        for (int32_t cy = y - 1; cy <= y + 1; ++cy) {
            // At most 8 hexes pass, which is the size of the arrays; a unit in a map corner gets
            // 3. Callers must stop at the returned count, since the remaining slots are not set.
            if ((cx == x && cy == y) || !IsHexOnMap(cx, cy)) continue;
            nx[n] = cx;
            ny[n] = cy;
            ++n;
        }
    return n;
}

// The first two tests ignore the hex, so a unit failing either one fails for all its neighbours.
bool MayStrikeInto(uint32_t unit, int32_t x, int32_t y) {
    return !IsUnitTardy(unit) && !CanUnitMoveToTarget(unit) && CanUnitMoveTo(unit, x, y, 0);
}

int32_t CommittedStrength(int32_t x, int32_t y) {
    int64_t sum = 0;
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
        if (IsCommittedTo(unit, x, y))
            sum += DisplayedUnitStrength(unit, StrengthDefense) + DisplayedUnitStrength(unit, StrengthAntiPersonnel);
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

// Works by target hex alone, so units sent to bombard the location are called off together with
// those assaulting it.
void WithdrawCommitted(int32_t x, int32_t y) {
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit)
        if (IsCommittedTo(unit, x, y)) CancelUnitAttack(unit);
}

// The odds test of one location: keep it when the odds are good enough, else withdraw the attackers
// (a strong opponent lets a fit unit and those after it carry on when no ground assault is aimed
// at the location, or by chance when it advances).
void WeighLocation(POHex& e, int32_t oddsNeeded) {
    const int level = POIntelligenceLevel();
    // Odds are kept in tenths to survive integer division: strength 60 against defence 20 gives
    // 600 / 20 = 30, or 3 to 1, which passes a need of 2 (20) and fails a need of 4 (40).
    int64_t odds = static_cast<int64_t>(CommittedStrength(e.x, e.y)) * 10;
    if (level == 2 && IsConcentricAssault(e.x, e.y)) odds *= 2;
    // Replaces the computed odds but is still divided below: defence 50 leaves 1999, far above
    // either threshold.
    if (IsAmphibiousAssault(e.x, e.y)) odds = 99999;
    const int32_t defence = StackDefence(e.x, e.y, StackAllDefending);
    // With no defence the undivided figure stands, so strength 2 counts as 20.
    if (defence != 0) odds /= defence;
    e.value = static_cast<int32_t>(std::min<int64_t>(odds, INT32_MAX));
    if (odds >= 10 * oddsNeeded) return;
    // Asked before the loop because the cancellations in it could change the answer.
    const bool c = HasNoGroundAssaultOn(e.x, e.y);
    bool stayed = false;
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsCommittedTo(unit, e.x, e.y)) continue;
        UnitRecord& u = UnitTable[unit];
        if (level < 2) {
            CancelUnitAttack(unit);
            continue;
        }
        // Readiness 40 with supply 27 makes 67 and qualifies. Once one unit stays, those after it
        // skip this test and the dice, while those already cancelled remain cancelled.
        if (!stayed && static_cast<int64_t>(u.READINESS) + u.SUPPLY > 66) {
            // The die is rolled before c is looked at, so swapping the two would change the
            // sequence of random numbers.
            if (RandomInRange(1, 100) <= 90 && c)
                stayed = true;
            else if (RandomInRange(1, 100) <= 10 && POGeneralOrders >= 3)
                stayed = true;
        }
        if (stayed)
            u.EMPHASIS = 0;
        else
            CancelUnitAttack(unit);
    }
    if (stayed && c) {
        POLog("PO secondary force bombarding at %d,%d.", e.x, e.y);
    } else {
        POLog("PO secondary force assault cancelled at %d,%d.", e.x, e.y);
        e = {NoHex, NoHex, 0};
    }
}

}  // namespace

// Makes three rounds over the neighbours, from overrun to sure assault to gamble, so a sure target
// on the last neighbour wins over a gamble on the first. True covers both a completed overrun and
// a new attack order; the caller has to tell them apart.
bool SecondaryUnitStrike(uint32_t unit) {
    if (!IsOnMapWithEquipment(unit)) return false;
    int32_t nx[8], ny[8];
    const int n = Neighbours(unit, nx, ny);
    for (int i = 0; i < n; ++i) {
        if (!MayStrikeInto(unit, nx[i], ny[i])) continue;
        uint32_t sound = 0;
        if (!ResolveOverrun(&sound, unit, nx[i], ny[i], 0)) continue;
        MoveUnitOneHex(&sound, unit, nx[i], ny[i], MoveStepAdvance, 1, 1, 0);
        if (UnitTable[unit].STATUS == StatusAdvanced) UnitTable[unit].STATUS = StatusMobile;
        // The overrun wrote its own line to the situation log.
        POUnitLog("PO unit %s overruns location %d,%d during secondary assaults.", POUnitName(unit).c_str(), nx[i],
                  ny[i]);
        return true;
    }
    for (int i = 0; i < n; ++i) {
        if (!MayStrikeInto(unit, nx[i], ny[i]) || !IsSureThingAssault(nx[i], ny[i])) continue;
        POUnitLog("PO orders %s to launch 'sure thing' assault location %d,%d during secondary assaults.",
                  POUnitName(unit).c_str(), nx[i], ny[i]);
        Attack(unit, nx[i], ny[i]);
        return true;
    }
    for (int i = 0; i < n; ++i) {
        if (!MayStrikeInto(unit, nx[i], ny[i])) continue;
        const UnitRecord& u = UnitTable[unit];
        // Integer halving puts the limit at a sum of 66: 65 / 2 = 32 faces this extra die, 66 / 2
        // = 33 does not.
        if ((static_cast<int64_t>(u.READINESS) + u.SUPPLY) / 2 < 33 && RandomInRange(1, 100) < 50) return false;
        // A lost roll returns rather than trying the next neighbour, so a unit gambles once per
        // call, on the first hex it may strike into.
        if (RandomInRange(1, 100) >= 51) return false;
        POUnitLog("PO orders %s to launch new assault location %d,%d during secondary assaults.", POUnitName(unit).c_str(),
                  nx[i], ny[i]);
        Attack(unit, nx[i], ny[i]);
        return true;
    }
    return false;
}

void CancelLateSecondaryAssaults(POHex* list, int count) {
    int32_t t0 = INT32_MAX;
    int onMap = 0;
    for (int i = 0; i < count; ++i) {
        if (!IsHexOnMap(list[i].x, list[i].y)) continue;
        ++onMap;
        t0 = std::min(t0, AssaultTimeUsedAt(list[i].x, list[i].y));
    }
    // Lateness is relative to the earliest battle, so a single one has nothing to be late against.
    if (onMap < 2) return;
    for (int i = 0; i < count; ++i) {
        POHex& e = list[i];
        if (!IsHexOnMap(e.x, e.y)) continue;
        const int32_t late = AssaultTimeUsedAt(e.x, e.y) - t0;
        // With times 3, 5 and 6 the earliest is 3: the battle at 5 is 2 late and stays, the one at
        // 6 is 3 late and goes.
        if (late <= 2) continue;
        POLog("PO secondary force assault cancelled for time at %d,%d (%d Rounds late.)", e.x, e.y, late);
        WithdrawCommitted(e.x, e.y);
        e = {NoHex, NoHex, 0};
    }
}

void PlanSecondaryAssaults() {
    if (!ComputerPlayerRunning) return;
    const int level = POIntelligenceLevel();
    if (level < 1) return;
    POLog("PO checks for secondary force assaults.");
    // A limited attack must reach 4 to 1, any other status 2 to 1.
    const int32_t oddsNeeded = POAssaultStatus == StatusLimitedAttack ? 4 : 2;

    BombardmentPass([](uint32_t unit) { return !IsNavalUnit(unit); });
    AssignCoastalArtilleryFire();
    BombardmentPass([](uint32_t unit) { return IsBombardmentUnit(unit); });

    std::vector<POHex> list;
    const int force = CurrentForceIndex();
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsOnMapWithEquipment(unit) || IsEngaged(unit)) continue;
        const uint32_t f = FormationOfUnit(unit);
        if (f >= NoFormation) continue;  // listed in no formation: no emphasis to read
        const FormationRecord* r = Formation(force, f);
        if (!r || r->lossEmphasis < 1) continue;
        if (!SecondaryUnitStrike(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (!IsEngaged(unit) || !IsHexOnMap(u.GOINGTOX, u.GOINGTOY)) continue;  // an overrun: no battle left
        const int32_t x = u.GOINGTOX, y = u.GOINGTOY;
        // One entry per location: a second attacker joins the battle already listed.
        if (std::none_of(list.begin(), list.end(), [&](const POHex& e) { return e.x == x && e.y == y; }))
            list.push_back({x, y, 0});
        POLog("PO secondary force assault set up at %d,%d.", x, y);
    }
    // Ends the assault planning only; bombardment orders given above remain.
    if (list.empty()) return;
    // The count holds to the end because entries are blanked, not erased.
    const int count = static_cast<int>(list.size());
    POLog("PO analyzes formation assaults.");
    for (const POHex& e : list) POLog("PO analyzes assault on location %d,%d.", e.x, e.y);
    POLog("    PO optimizing assaults for %s.", POFormationName(force, SelectedFormation).c_str());
    SortBattlesRandom(list.data(), count);

    // Runs before the weighing so that the added units count in the odds, and before any entry can
    // be blanked, hence no map test here.
    if (level == 2) {
        for (const POHex& e : list)
            for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
                if (!IsOnMapWithEquipment(unit) || IsEngaged(unit) || IsUnitTardy(unit)) continue;
                if (!CanUnitAttackHex(unit, e.x, e.y)) continue;
                Attack(unit, e.x, e.y);
                POLog("PO unit %s added to secondary force bombardment at %d,%d.", POUnitName(unit).c_str(), e.x, e.y);
            }
    }
    for (POHex& e : list)
        if (IsHexOnMap(e.x, e.y)) WeighLocation(e, oddsNeeded);

    SortBattlesByTime(list.data(), count);
    if (level == 2) CancelLateSecondaryAssaults(list.data(), count);

    SortBattlesRandom(list.data(), count);
    // Built after the last sort, since the index hands back positions in the list; reordering it
    // afterwards would point units at the wrong battle.
    CTargetHexIndex index;
    index.Build(list.data(), count);
    for (uint32_t unit = FirstUnit(); unit < EndUnit(); ++unit) {
        if (!IsOnMapWithEquipment(unit) || IsAirUnit(unit)) continue;
        if (CanUnitMoveToTarget(unit) || IsUnitTardy(unit)) continue;
        // Only amphibious assaults take these late joiners, and the odds are not weighed again
        // after them.
        const int i = index.FirstAdjacent(UnitTable[unit].X, UnitTable[unit].Y, [&](int k) {
            return CanUnitMoveTo(unit, list[k].x, list[k].y, 0) && IsAmphibiousAssault(list[k].x, list[k].y);
        });
        if (i < 0) continue;
        Attack(unit, list[i].x, list[i].y);
        POLog("PO unit %s added to secondary force assault at %d,%d.", POUnitName(unit).c_str(), list[i].x, list[i].y);
    }
}
