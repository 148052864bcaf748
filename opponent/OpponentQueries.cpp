// The computer opponent's shared queries, measures and sort orders.
#include "opponent/OpponentQueries.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/StackDensity.h"
#include "engine/turn/Supply.h"
#include "state/SavedGameValues.h"
#include "opponent/OpponentLog.h"
#include "state/DigIn.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/Ownership.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitSelection.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/AirmobileLift.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/HexLines.h"

namespace {

// Answers the computer opponent's questions about hexes, units, formations, objective tracks and
// routes, and orders its lists. Nothing is cached: answers are worked out at each call from the
// map, the unit table and shared selections such as CurrentForce, CurrentUnit and
// SelectedFormation, so those must be set beforehand. Route queries read PathStepList, which
// TrackPathSimilarity overwrites, so a route has to be used before that call. Track searches
// return 39 for no point, which callers must rule out before indexing.
const FormationRecord* PhasingFormation(uint32_t formation) { return Formation(CurrentForceIndex(), formation); }

// Calls fn(unit) for each member of the formation on the map with equipment.
template <class Fn>
void ForEachMemberOnMap(uint32_t formation, Fn fn) {
    // An unknown formation gets no calls at all, so a caller that starts from true, such as
    // FormationAllAtSea, answers true for it, just as for a formation with nobody on the map.
    const FormationRecord* f = PhasingFormation(formation);
    if (!f) return;
    for (uint32_t unit : f->units)
        if (IsOnMapWithEquipment(unit)) fn(unit);
}

bool IsPlayableDeepWater(int32_t x, int32_t y) { return IsHexPlayable(x, y) && IsDeepWaterHex(x, y); }

// Sum of displayed defence and anti-personnel of the force's units on the map around (x, y).
int32_t AdjacentForceStrength(int32_t x, int32_t y, int force) {
    // Only the neighbours count, not the stack on (x, y) itself; at the map edge there are simply
    // fewer of them.
    int32_t sum = 0;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!IsHexOnMap(nx, ny)) continue;
        uint32_t stack[StackLimit];
        const int n = CollectStackUnits(nx, ny, stack);
        for (int i = 0; i < n; ++i)
            if (UnitForce(stack[i]) == force && IsUnitOnMap(stack[i]))
                sum += DisplayedUnitStrength(stack[i], StrengthDefense) +
                       DisplayedUnitStrength(stack[i], StrengthAntiPersonnel);
    }
    return sum;
}

int32_t StackSum(int32_t x, int32_t y, StackKind kind, bool defenceOnly) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t stack[StackLimit];
    const int n = CollectStackUnits(x, y, stack);
    int32_t sum = 0;
    // The kind packs two choices into one number: the remainder picks the unit filter, and values
    // from StackGroundDefending up switch to the defending strengths. The StackKind values must
    // therefore keep the same order in both groups of three.
    const int filter = kind % 3;
    const bool longRange = kind >= StackGroundDefending;
    for (int i = 0; i < n; ++i) {
        const uint32_t u = stack[i];
        if (filter == StackGround && !IsGroundUnit(u)) continue;
        if (filter == StackNaval && !IsNavalUnit(u)) continue;
        // For the plain kinds defenceOnly has no effect: both strengths are added, even when the
        // call comes through StackDefence.
        if (!longRange)
            sum += DisplayedUnitStrength(u, StrengthAntiPersonnel) + DisplayedUnitStrength(u, StrengthDefense);
        else if (defenceOnly)
            sum += DisplayedUnitStrength(u, DefendingStrength + StrengthDefense);
        else
            sum += DisplayedUnitStrength(u, DefendingStrength + StrengthAntiPersonnel) +
                   DisplayedUnitStrength(u, DefendingStrength + StrengthDefense);
    }
    return sum;
}

}  // namespace

bool IsOnMapWithEquipment(uint32_t unit) { return UnitHasEquipment(unit, true); }

FixedText<UnitNameBytes + 1> POUnitName(uint32_t unit) {
    FixedText<UnitNameBytes + 1> out;
    // The precision stops the read after 16 bytes, so a NAME that fills its field without a
    // terminator is not overrun. An invalid index leaves the text as constructed.
    if (IsUnitIndexValid(unit)) std::snprintf(out.text, sizeof out.text, "%.16s", UnitTable[unit].NAME);
    return out;
}

FixedText<FormationNameBytes + 1> POFormationName(int force, uint32_t formation) {
    FixedText<FormationNameBytes + 1> out;
    if (const FormationRecord* f = Formation(force, formation)) std::snprintf(out.text, sizeof out.text, "%.16s", f->name);
    return out;
}

bool IsEnemyHex(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    // The top unit speaks for the whole stack, and the comparison with NoUnit must come first so
    // that an empty hex is never looked up as a unit.
    const uint32_t top = HexTopUnit(x, y);
    return top < NoUnit && UnitForce(top) == POEnemyForce();
}

bool IsEnemyAdjacent(int32_t x, int32_t y) { return IsSideUnitAdjacent(x, y, POEnemyForce()); }

bool IsEnemyGround(int32_t x, int32_t y) {
    // Off the map the answer depends on who moves: true for force 1, false for force 0.
    // IsForeignOrOccupied answers true there for both.
    if (!IsHexOnMap(x, y)) return CurrentForce == 1;
    return IsEnemyAdjacent(x, y) || IsEnemyHex(x, y) || HexOwner(x, y) == POEnemyForce();
}

bool IsForeignOrOccupied(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return true;
    const uint32_t top = HexTopUnit(x, y);
    if (top < NoUnit && UnitForce(top) != CurrentForceIndex()) return true;
    return IsEnemyAdjacent(x, y) || IsEnemyHex(x, y) || HexOwner(x, y) == POEnemyForce();
}

bool IsOwnHex(int32_t x, int32_t y) { return IsHexOnMap(x, y) && HexOwner(x, y) == CurrentForceIndex(); }
// Not the negation of IsOwnHex: off the map both are false, and here any owner other than the
// current force counts.
bool IsEnemyOwnedHex(int32_t x, int32_t y) { return IsHexOnMap(x, y) && HexOwner(x, y) != CurrentForceIndex(); }

// The choice hangs on the table index alone (0, 3, 6 and so on), so it picks the same units each
// time, less the headquarters among them.
bool IsThirdUnit() { return IsUnitIndexValid(CurrentUnit) && CurrentUnit % 3 == 0 && !IsHeadquarters(CurrentUnit); }

int StackCountAt(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return 0;
    uint32_t stack[StackLimit];
    const int n = CollectStackUnits(x, y, stack);
    // Only the first unit is tested for equipment. If it has some, the whole stack is counted,
    // including units further down that have none.
    if (n == 0 || !UnitHasEquipment(stack[0], false)) return 0;
    return n;
}

// Looks through the whole stack, unlike IsEnemyHex, which trusts the top unit, and ignores units
// without equipment.
bool StackHasForce(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y)) return false;
    uint32_t stack[StackLimit];
    const int n = CollectStackUnits(x, y, stack);
    for (int i = 0; i < n; ++i)
        if (UnitForce(stack[i]) == force && UnitHasEquipment(stack[i], false)) return true;
    return false;
}

bool IsUnitTardy(uint32_t unit) {
    // Below intelligence level 2 no unit is ever late, so the pacing rules here apply to that
    // level alone.
    if (POIntelligenceLevel() != 2 || !UnitHasEquipment(unit, false)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int64_t allowance = u.MovementFull;
    if (allowance <= 0) return false;  // an immobile unit has no share of its move to be late with
    // Tenths of the full allowance already spent: with MovementFull 20 and MovementLeft 8, 10 * 12
    // / 20 gives 6. This is what makes it comparable with TurnTimeUsed.
    const int64_t used = 10 * (allowance - u.MovementLeft) / allowance;
    const int64_t t = TurnTimeUsed;
    // A setting outside 1 to 99 is taken as 99, which also keeps the divisions below from dividing
    // by zero.
    const int64_t rounds = MaxRoundsPerBattle >= 1 && MaxRoundsPerBattle <= 99 ? MaxRoundsPerBattle : 99;
    // Turn and unit must be in the same battle round. With rounds 3, t = 2 and used = 3 fall in
    // rounds 0 and 1, so the answer is true; a unit that has spent less than the turn can differ
    // just as well.
    if (t / rounds != used / rounds) return true;
    if (rounds > 3) {
        // Longer rounds also get a check within the round: at t = 4 a unit with used = 6 is late,
        // while at t = 5 it takes 8.
        if (t < 5 && used >= t + 2) return true;
        if (t >= 5 && t < 7 && used >= t + 3) return true;
    }
    return false;
}

bool IsUnitOutgunned(uint32_t unit) {
    if (!IsOnMapWithEquipment(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int32_t enemy = AdjacentForceStrength(u.X, u.Y, 1 - UnitForce(unit));
    const int32_t own = StackDefence(u.X, u.Y, StackAllDefending);
    // Odds of three to one, rounded down: against own defence 10, enemy strength 30 gives true and
    // 29 gives 9, so false. A stack with no defence is outgunned even with no enemy near, and the
    // test keeps 0 >= 0 from being the reason.
    return own == 0 || enemy / 3 >= own;
}

// The same three to one odds as IsUnitOutgunned, seen from the attacker: the current force's
// strength around the hex against the defence in it.
bool IsSureThingAssault(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y) || !StackHasForce(x, y, POEnemyForce())) return false;
    const int32_t defence = StackDefence(x, y, StackAllDefending);
    // Here a defence of zero means no, the opposite of IsUnitOutgunned. Without this line any such
    // stack would pass, since even 0 / 3 >= 0 holds.
    if (defence == 0) return false;
    return AdjacentForceStrength(x, y, CurrentForceIndex()) / 3 >= defence;
}

bool HasSureThingNeighbour(int32_t x, int32_t y) {
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        // Neighbours off the map need no test here, because IsSureThingAssault rejects them before
        // it reads the hex.
        if (IsSureThingAssault(nx, ny)) return true;
    }
    return false;
}

void SetUnitDeployment(uint32_t unit, uint32_t status) {
    // A unit that cannot take orders is left as it was, without any sign to the caller.
    if (!CanUnitReceiveOrders(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    // All three posture bits go first, so at most one is set afterwards and it agrees with STATUS.
    // A status such as StatusRest leaves none.
    u.CHARACTERISTICS &= ~(CharPostureInterdiction | CharPostureSuperiority | CharPostureSupport);
    u.STATUS = status;
    if (status == StatusInterdiction) u.CHARACTERISTICS |= CharPostureInterdiction;
    if (status == StatusAirSuperiority) u.CHARACTERISTICS |= CharPostureSuperiority;
    if (status == StatusCombatSupport) u.CHARACTERISTICS |= CharPostureSupport;
}

bool ShouldBecomeTacticalReserve(uint32_t unit) {
    if (!IsOnMapWithEquipment(unit) || !IsGroundUnit(unit) || IsDefensiveUnitType(unit)) return false;
    // A unit that can fire at range is refused, so only ground units without ranged fire get as
    // far as the map checks.
    if (UnitFireRange(unit) > 0 || !CanUnitReceiveOrders(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    const int force = CurrentForceIndex();
    // Some unit of the current force must stand beside it; an isolated unit does not become a
    // reserve.
    if (!IsSideUnitAdjacent(u.X, u.Y, force)) return false;
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny;
        HexNeighbour(u.X, u.Y, side, nx, ny);
        // One playable land neighbour not owned by the current force is enough to refuse. Water
        // and unplayable hexes are passed over, so a coast or map edge does not count as front.
        if (IsHexPlayable(nx, ny) && IsLandHex(nx, ny) && HexOwner(nx, ny) != force) return false;
    }
    return true;
}

bool IsAirfieldGuard() {
    if (!IsUnitIndexValid(CurrentUnit)) return false;
    const int type = UnitType(CurrentUnit);
    // Coastal artillery qualifies wherever it stands; the other types below must be on a playable
    // airfield hex.
    if (type == TypeCoastalArtillery) return true;
    const UnitRecord& u = UnitTable[CurrentUnit];
    return IsHexPlayable(u.X, u.Y) && HexHasAirfield(u.X, u.Y) &&
           (type == TypeAntiAircraft || type == TypeMotorAntiAir || type == TypeMilitaryPolice);
}

bool ExperimentalAssaultsApply() {
    // Each switch is tied to one force, so the two computer players can be set differently in the
    // same game.
    return (ExperimentalAip1Switch && CurrentForce == 0) || (ExperimentalAip2Switch && CurrentForce == 1);
}

std::array<uint32_t, FormationUnitSlots> SelectedFormationMembers() {
    std::array<uint32_t, FormationUnitSlots> out;
    // Slots keep their position and are not compacted, so gaps in the formation stay gaps. Without
    // a formation every slot reads NoUnit. Members off the map are included, unlike in
    // ForEachMemberOnMap.
    out.fill(NoUnit);
    if (const FormationRecord* f = PhasingFormation(SelectedFormation))
        for (int i = 0; i < FormationUnitSlots; ++i) out[i] = f->units[i];
    return out;
}

POHex FormationCentre(uint32_t formation) {
    int64_t sx = 0, sy = 0, sw = 0;
    ForEachMemberOnMap(formation, [&](uint32_t unit) {
        // The added 1 keeps units without anti-personnel strength in the average. Strength 9 at x
        // = 10 and strength 0 at x = 20 give (100 + 20) / 11, so the centre is x = 10.
        const int64_t w = DisplayedUnitStrength(unit, StrengthAntiPersonnel) + 1;
        sx += UnitTable[unit].X * w;
        sy += UnitTable[unit].Y * w;
        sw += w;
    });
    // With nobody on the map the result is {0, 0, 0}. Its coordinates alone look like a real hex;
    // the value, otherwise the total weight and at least 1 for ordinary strengths, tells the two
    // apart.
    if (sw == 0) return {0, 0, 0};
    return {static_cast<int32_t>(sx / sw), static_cast<int32_t>(sy / sw), static_cast<int32_t>(sw)};
}

bool FormationHQAtSea(uint32_t formation) {
    // Only the first valid unit of the formation is looked at, whatever its type; that unit stands
    // for the headquarters here and in FormationHasNavalHQ.
    const uint32_t first = FirstValidUnitOfFormation(CurrentForceIndex(), formation, false);
    return first < NoUnit && IsWaterHex(UnitTable[first].X, UnitTable[first].Y);
}

bool FormationHasNavalHQ(uint32_t formation) {
    const uint32_t first = FirstValidUnitOfFormation(CurrentForceIndex(), formation, false);
    return first < NoUnit && IsNavalUnit(first);
}

bool FormationHasAssaultUnit(uint32_t formation) {
    bool found = false;
    // What counts is airborne capability, and a headquarters that has it is not enough on its own.
    ForEachMemberOnMap(formation, [&](uint32_t u) { found |= !IsHeadquarters(u) && IsAirborneCapableUnit(u); });
    return found;
}

bool FormationHasType84Unit(uint32_t formation) {
    bool found = false;
    ForEachMemberOnMap(formation, [&](uint32_t u) { found |= UnitType(u) == TypeFerryEngineer; });
    return found;
}

bool FormationHasAntiAircraftUnit(uint32_t formation) {
    bool found = false;
    ForEachMemberOnMap(formation, [&](uint32_t u) { found |= IsAntiAircraftUnit(u); });
    return found;
}

bool FormationHasAirmobileUnit(uint32_t formation) {
    bool found = false;
    ForEachMemberOnMap(formation, [&](uint32_t u) { found |= !IsHeadquarters(u) && IsAirmobileCapable(u); });
    return found;
}

int FormationAdvanceRank(uint32_t formation) {
    int defensive = 0, others = 0;
    ForEachMemberOnMap(formation, [&](uint32_t u) { ++(IsDefensiveUnitType(u) ? defensive : others); });
    // Six defensive units against two others give rank 1, five against two give 0. A formation
    // with nobody on the map also gets 1, since 0 >= 0. SortPOFormations uses the rank to put such
    // formations later among equal keys.
    return defensive >= 3 * others ? 1 : 0;
}

int32_t FormationCondition(uint32_t formation) {
    const FormationRecord* f = PhasingFormation(formation);
    // A loss emphasis of 2 reports full condition whatever the state of the units, so a caller's
    // threshold never holds such a formation back.
    if (!f || f->lossEmphasis == 2) return 100;
    int64_t sum = 0, n = 0;
    ForEachMemberOnMap(formation, [&](uint32_t u) {
        // Each unit's half is dropped before averaging: readiness 70 and supply 45 count as 57.
        sum += (static_cast<int64_t>(UnitTable[u].READINESS) + UnitTable[u].SUPPLY) / 2;
        ++n;
    });
    return n ? static_cast<int32_t>(sum / n) : 100;
}

bool FormationWithoutLineUnits(uint32_t formation) {
    bool all = true;
    ForEachMemberOnMap(formation, [&](uint32_t u) {
        const UnitRecord& r = UnitTable[u];
        // Any one of these traits excuses a unit from being a line unit; a single member with none
        // of them makes the answer false. With no members on the map the answer stays true.
        const bool support = IsAirborneCapableUnit(u) || IsAirmobileCapable(u) || UnitType(u) == TypeSpecialForces ||
                             IsHeadquarters(u) || IsUnitEmbarked(u) || IsDeepWaterHex(r.X, r.Y);
        all &= support;
    });
    return all;
}

bool FormationOutOfSupply(uint32_t formation) {
    // Formations made up of such units are exempt from the supply test. This also catches an empty
    // formation, for which the check of n below is a second guard.
    if (FormationWithoutLineUnits(formation)) return false;
    int n = 0, out = 0;
    ForEachMemberOnMap(formation, [&](uint32_t u) {
        ++n;
        if (!(UnitTable[u].CHARACTERISTICS & CharInSupply)) ++out;
    });
    if (n == 0) return false;
    // The tolerated percentage out of supply, indexed by the general orders from 0 to 4. The clamp
    // keeps a value outside that range from reading past the table.
    static const int limits[5] = {50, 33, 0, 33, 100};
    // The limit itself is still allowed: one unit of three gives 33, which passes under orders 1
    // or 3 but is too much under orders 2, where the limit is 0. Under orders 4 nothing can exceed
    // 100, so the answer is always false.
    return 100 * out / n > limits[std::clamp(POGeneralOrders, 0, 4)];
}

bool FormationAllAtSea(uint32_t formation) {
    bool all = true;
    ForEachMemberOnMap(formation, [&](uint32_t u) { all &= IsPlayableDeepWater(UnitTable[u].X, UnitTable[u].Y); });
    return all;
}

int32_t SecurityRadius(uint32_t formation) {
    int32_t defensive = 0, others = 0;
    ForEachMemberOnMap(formation, [&](uint32_t u) { ++(IsDefensiveUnitType(u) ? defensive : others); });
    // Other units weigh half as much as defensive ones: 10 others and 11 defensive give (5 + 11) /
    // 4 = 4.
    const int32_t r = std::min((others / 2 + defensive) / 4, POSearchRadius / 2);
    // The floor is applied last and so beats the search radius: with POSearchRadius 4 the cap is
    // 2, yet the result is 3.
    return std::max(r, 3);
}

int32_t HexStackStrength(int32_t x, int32_t y, StackKind kind) { return StackSum(x, y, kind, false); }
int32_t StackDefence(int32_t x, int32_t y, StackKind kind) { return StackSum(x, y, kind, true); }

int32_t LocalStrength(int force, int32_t x, int32_t y, StackKind kind) {
    const int32_t r = POSearchRadius;
    int64_t sum = 0;
    for (int32_t hx = x - r; hx <= x + r; ++hx)
        for (int32_t hy = y - r; hy <= y + r; ++hy) {
            // The loops cover a square and the distance cuts it to a disc. Stacks are credited by
            // the owner of their hex, not by the force of the units in it.
            if (!IsHexPlayable(hx, hy) || POHexDistance(x, y, hx, hy) > r || HexOwner(hx, hy) != force) continue;
            sum += HexStackStrength(hx, hy, kind);
        }
    // Summed in 64 bits and capped, so a large total cannot wrap to a negative strength.
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

const ObjectiveTrack* POTrack(uint32_t formation) { return TrackInUse(CurrentForceIndex(), formation); }

bool IsTrackPointOnMap(uint32_t formation, int i) {
    const ObjectiveTrack* t = POTrack(formation);
    // The index is checked before the points are read, so callers may pass the 39 that means no
    // point.
    if (!t || i < 0 || i >= ObjectivePointCount) return false;
    return IsHexOnMap(t->points[i].x, t->points[i].y);
}

int LastOwnObjective(uint32_t formation) {
    const ObjectiveTrack* t = POTrack(formation);
    if (!t) return 39;
    // Scanning from the end finds the furthest point held; points before it may still be in other
    // hands.
    for (int i = ObjectivePointCount - 1; i >= 0; --i)
        if (IsHexOnMap(t->points[i].x, t->points[i].y) && HexOwner(t->points[i].x, t->points[i].y) == CurrentForceIndex())
            return i;
    return 39;
}

int FirstOpenObjective(uint32_t formation) {
    const ObjectiveTrack* t = POTrack(formation);
    const FormationRecord* f = PhasingFormation(formation);
    if (!t || !f) return 39;
    int start = 0;
    if (f->orders == OrdersAdvance) {
        // An advancing formation does not turn back for points behind its furthest holding. With
        // only points 0 and 2 held out of 0 to 4, it gets 3, while under other orders the answer
        // is 1.
        start = LastOwnObjective(formation);
        if (start >= ObjectivePointCount) start = 0;  // holding nothing yet: the whole track is open
    }
    for (int i = start; i < ObjectivePointCount; ++i)
        if (IsHexOnMap(t->points[i].x, t->points[i].y) && HexOwner(t->points[i].x, t->points[i].y) != CurrentForceIndex())
            return i;
    return 39;
}

int FirstUnheldObjective(uint32_t formation) {
    const ObjectiveTrack* t = POTrack(formation);
    if (!t) return 39;
    for (int i = 0; i < ObjectivePointCount; ++i) {
        const int32_t x = t->points[i].x, y = t->points[i].y;
        if (!IsHexOnMap(x, y)) continue;
        // A hex of our own still counts as unheld while bit 0 of its ChangeBits is set, which
        // makes this stricter than FirstOpenObjective. It also scans from point 0 whatever the
        // formation's orders.
        if (HexOwner(x, y) != CurrentForceIndex() || (Hex(x, y).ChangeBits & 1)) return i;
    }
    return 39;
}

bool FlankSecure(int kind, int32_t cx, int32_t cy, int32_t tx, int32_t ty, int32_t radius) {
    // The highest percentage of foreign hexes accepted. In the strict kinds a single occupied
    // foreign hex fails the test whatever the percentage; kinds 0 and 1 only weigh ownership. A
    // kind not listed is strict with threshold 0.
    int threshold = 0;
    bool strict = true;
    switch (kind) {
        case 0: threshold = 50; strict = false; break;
        case 1: threshold = 33; strict = false; break;
        case 3: threshold = 33; break;
        case 4: threshold = 100; break;
        default: break;
    }
    // The objective's side: hexes no farther from the objective than from its mirror point.
    const int32_t mx = 2 * cx - tx, my = 2 * cy - ty;
    int64_t enemy = 0, own = 0;
    const int force = CurrentForceIndex();
    for (int32_t x = cx - radius; x <= cx + radius; ++x)
        for (int32_t y = cy - radius; y <= cy + radius; ++y) {
            if (!IsHexPlayable(x, y) || IsWaterHex(x, y)) continue;
            if (POHexDistance(cx, cy, x, y) > radius) continue;
            // Ties are kept. When the objective is the centre itself, both distances are always
            // equal and the whole disc is examined, which IsTrackPointSecureOf relies on for point
            // 0.
            if (HexDistance(x, y, tx, ty) > HexDistance(x, y, mx, my)) continue;
            if (HexOwner(x, y) != force) {
                if (strict && HexTopUnit(x, y) < NoUnit) return false;
                ++enemy;
            } else {
                ++own;
            }
        }
    // Also covers the case of no counted hexes at all, which would otherwise divide by zero below.
    if (enemy == 0) return true;
    // Rounded down, so one foreign hex among 101 counts as 0 percent and meets even a threshold of
    // 0.
    const int64_t percent = 100 * enemy / (enemy + own);
    // Within three hexes of the objective the test is loosened: anything below 91 percent passes.
    // Thresholds 50 and 100 double to at least 100, so there the percentage can no longer fail.
    if (HexDistance(cx, cy, tx, ty) < 4) return percent < 91 || (2 * threshold > 90 && percent <= 2 * threshold);
    return percent <= threshold;
}

bool ForceFrontSecure() {
    const int force = CurrentForceIndex();
    for (uint32_t f = 0; f < NoFormation; ++f) {
        if (!FormationHasUnits(force, f, true)) continue;
        const int k = FirstOpenObjective(f);
        // A single formation without an open objective makes the whole front insecure, and the
        // remaining formations are not looked at.
        if (k >= 39) return false;
        if (k >= 1) {
            // No null test is needed: without a track FirstOpenObjective would have returned 39.
            const ObjectiveTrack* t = POTrack(f);
            const POHex c = FormationCentre(f);
            // The flank is judged backwards, from the formation's centre towards the point before
            // the open one. With point 0 still open there is no such point and the formation
            // passes unexamined.
            if (!FlankSecure(3, c.x, c.y, t->points[k - 1].x, t->points[k - 1].y, POSearchRadius)) return false;
        }
    }
    return true;
}

bool IsTrackPointSecure(int i) { return IsTrackPointSecureOf(SelectedFormation, i); }

bool IsTrackPointSecureOf(uint32_t formation, int i) {
    const ObjectiveTrack* t = POTrack(formation);
    // An empty point is off the map and so never secure, whatever its owner byte would read.
    if (!t || !IsTrackPointOnMap(formation, i)) return false;
    const ObjectivePoint& p = t->points[i];
    if (HexOwner(p.x, p.y) != CurrentForceIndex()) return false;
    // Later points are judged on the half facing the point before, over the full search radius.
    if (i > 0) return FlankSecure(3, p.x, p.y, t->points[i - 1].x, t->points[i - 1].y, POSearchRadius);
    // The first point has none before it. Passing the point as its own objective examines the
    // whole disc, at half the radius.
    return FlankSecure(3, p.x, p.y, p.x, p.y, POSearchRadius / 2);
}

int LastSecureTrackPoint() { return LastSecureTrackPointOf(SelectedFormation); }

int LastSecureTrackPointOf(uint32_t formation) {
    // The furthest secure point wins even if earlier ones are not secure.
    for (int i = ObjectivePointCount - 1; i >= 0; --i)
        if (IsTrackPointSecureOf(formation, i)) return i;
    return 39;
}

bool IsFormationShortOfFinalObjective() {
    const int last = LastObjectivePoint(CurrentForceIndex(), SelectedFormation);
    const ObjectiveTrack* t = POTrack(SelectedFormation);
    if (!t || last < 0 || last >= ObjectivePointCount) return false;  // no point: nothing to be short of
    const int32_t lx = t->points[last].x, ly = t->points[last].y;
    // An enemy within three hexes of the last point means short of it, even if every member has
    // already arrived.
    if (FindUnitNear(lx, ly, POEnemyForce(), 4, false, true) < 4) return true;
    bool far = false;
    // One straggler more than three hexes away is enough.
    ForEachMemberOnMap(SelectedFormation, [&](uint32_t u) { far |= HexDistance(UnitTable[u].X, UnitTable[u].Y, lx, ly) > 3; });
    return far;
}

bool IsAirborneFormationCutOff() {
    const FormationRecord* f = PhasingFormation(SelectedFormation);
    if (!f || f->lossEmphasis == 2) return false;
    int n = 0, airborne = 0, cut = 0;
    ForEachMemberOnMap(SelectedFormation, [&](uint32_t u) {
        ++n;
        if (IsAirborneCapableUnit(u)) ++airborne;
        // This tests the supply of the hex the unit stands in, not the unit's own CharInSupply
        // flag that FormationOutOfSupply reads.
        if (!IsHexInSupply(UnitTable[u].X, UnitTable[u].Y, CurrentForceIndex())) ++cut;
    });
    // Both shares must reach half: of nine members, five give 50 / 9 = 5 and pass, four give 4 and
    // fail. The airborne half and the cut-off half need not be the same units.
    return n > 0 && airborne * 10 / n >= 5 && cut * 10 / n >= 5;
}

void TakeRouteAttackHex() {
    for (int i = 0; i < PathStepScanLimit; ++i) {
        const PathStep& s = PathStepList[i];
        if (s.x == NoHex) return;
        // The first step with a cost of exactly 254 is taken. If the list ends before one turns
        // up, POChosenHex keeps its earlier value, so a caller must not read it as a fresh result.
        if (s.cost == 254) {
            POChosenHex = {s.x, s.y, 0};
            return;
        }
    }
}

POHex RouteReachPoint(int mode) {
    POHex result;
    if (!IsUnitIndexValid(CurrentUnit)) return result;
    // The unit's own hex is the answer when not even the first step can be used.
    result = {UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y, 0};
    for (int i = 1; i < 424; ++i) {
        const PathStep& s = PathStepList[i];
        // A cost of 254 is still part of the route; only a higher one or a hex off the map ends
        // it.
        if (!IsHexOnMap(s.x, s.y) || s.cost > 254) break;
        switch (mode) {
            case 1:
                // Modes 1 and 2 return the step that meets the condition, whereas modes 5 and 3
                // return the one before it. If the route is A then B and an enemy stands beside B
                // only, mode 1 gives B and mode 3 gives A.
                if (IsEnemyAdjacent(s.x, s.y)) return {s.x, s.y, 0};
                break;
            case 2:
                if (IsEnemyHex(s.x, s.y)) return {s.x, s.y, 0};
                break;
            case 5:
                if (IsEnemyGround(s.x, s.y)) return result;
                break;
            case 3:
                if (IsForeignOrOccupied(s.x, s.y)) return result;
                break;
            default:
                break;
        }
        result = {s.x, s.y, 0};
    }
    return result;
}

bool CanTakeFirstRouteStep(int mode) {
    if (!IsOnMapWithEquipment(CurrentUnit)) return false;
    const UnitRecord& u = UnitTable[CurrentUnit];
    const PathStep& s0 = PathStepList[0];
    const PathStep& s1 = PathStepList[1];
    // A list that does not start at the unit's hex belongs to another unit or an earlier position,
    // so it is refused.
    if (s0.x != u.X || s0.y != u.Y) return false;
    if (s1.cost >= 255 || !IsHexOnMap(s1.x, s1.y) || !AreHexesAdjacent(u.X, u.Y, s1.x, s1.y)) return false;
    // Here every listed mode refuses a first step that meets its condition. This differs from
    // RouteReachPoint, where modes 1 and 2 accept that step as the end of the route.
    switch (mode) {
        case 2: return !IsEnemyHex(s1.x, s1.y);
        case 1: return !IsEnemyAdjacent(s1.x, s1.y);
        case 5: return !IsEnemyGround(s1.x, s1.y);
        case 3: return !IsForeignOrOccupied(s1.x, s1.y);
        default: return true;
    }
}

bool RouteReachEndsAt(int mode, int32_t x, int32_t y) {
    const POHex end = RouteReachPoint(mode);
    return end.x == x && end.y == y;
}

int32_t POHexDistance(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
    // The map test must precede the two Hex reads. Ends with equal ExtraDistance use the plain
    // distance; all other pairs, including those off the map, go through the end costs.
    if (IsHexOnMap(x0, y0) && IsHexOnMap(x1, y1) && Hex(x0, y0).ExtraDistance == Hex(x1, y1).ExtraDistance)
        return HexDistance(x0, y0, x1, y1);
    return HexDistanceWithEndCosts(x0, y0, x1, y1);
}

int32_t NearestDryHexDistance(int32_t x, int32_t y, int32_t radius) {
    // Starting from radius caps the result, so an answer equal to radius can also mean that no dry
    // hex was found.
    int32_t best = radius;
    for (int32_t hx = x - radius; hx <= x + radius; ++hx)
        for (int32_t hy = y - radius; hy <= y + radius; ++hy)
            if (IsHexPlayable(hx, hy) && !IsDeepWaterHex(hx, hy))
                best = std::min(best, HexDistanceWithEndCosts(x, y, hx, hy));
    return best;
}

bool CompareByX(const POHex& a, const POHex& b) { return a.x < b.x; }
bool CompareByY(const POHex& a, const POHex& b) { return a.y < b.y; }

void SortByDrawnKey(POHex* list, int count, int64_t (*drawKey)(const POHex&), bool largestFirst) {
    if (!list || count <= 1) return;
    struct Keyed {
        int64_t key;
        POHex hex;
    };
    std::vector<Keyed> keyed;
    keyed.reserve(count);
    // Each key is drawn once, before the sort. Drawing inside the comparison would give a random
    // key a new value each time, and the sort needs a consistent order. Equal keys keep their list
    // order in either direction.
    for (int i = 0; i < count; ++i) keyed.push_back({drawKey(list[i]), list[i]});
    if (largestFirst)
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key > b.key; });
    else
        std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) { return a.key < b.key; });
    for (int i = 0; i < count; ++i) list[i] = keyed[i].hex;
}

void SortBattlesRandom(POHex* list, int count) {
    // The key is the value plus a draw from 1 to the value, smallest first. Values 10 and 15 give
    // 11 to 20 and 16 to 30, so they may swap; 10 and 30 cannot, as 30 gives at least 31.
    SortByDrawnKey(
        list, count,
        [](const POHex& h) { return static_cast<int64_t>(h.value) + RandomInRange(1, h.value); }, false);
}

void SortBattlesByTime(POHex* list, int count) {
    // Assaults that have used the least time come first, and those with equal times keep their
    // order.
    SortByDrawnKey(
        list, count, [](const POHex& h) { return static_cast<int64_t>(AssaultTimeUsedAt(h.x, h.y)); }, false);
}

// Works down a chain of criteria and stops at the first on which the units differ. Changing the
// order of the tests changes the move order, as a later criterion matters only when all earlier
// ones tie.
bool ComparePOUnits(uint32_t a, uint32_t b) {
    auto embarked = [](uint32_t u) {
        return UnitTable[u].STATUS == StatusEmbarkedAir || UnitTable[u].STATUS == StatusEmbarkedSea;
    };
    // Each criterion: the unit that answers true moves first.
    auto first = [](bool ta, bool tb, bool& decided) {
        decided = ta != tb;
        return ta && !tb;
    };
    bool decided = false;
    bool r = first(embarked(a), embarked(b), decided);
    if (decided) return r;
    // The units agree on being embarked by now, so testing one of them is enough. The preference
    // for defensive types turns round here: embarked they go first, otherwise last.
    if (embarked(a)) {
        r = first(!IsHeadquarters(a), !IsHeadquarters(b), decided);
        if (decided) return r;
        r = first(IsDefensiveUnitType(a), IsDefensiveUnitType(b), decided);
        if (decided) return r;
    } else {
        r = first(!IsDefensiveUnitType(a), !IsDefensiveUnitType(b), decided);
        if (decided) return r;
    }
    r = first(IsFerryEngineerUnit(a), IsFerryEngineerUnit(b), decided);
    if (decided) return r;
    r = first(IsAntiAircraftUnit(a), IsAntiAircraftUnit(b), decided);
    if (decided) return r;
    const int32_t reconA = UnitStrength(a, StrengthReconnaissance, ContextPlain, 0),
                  reconB = UnitStrength(b, StrengthReconnaissance, ContextPlain, 0);
    if (reconA != reconB) return reconA > reconB;
    const int32_t rangeA = UnitFireRange(a), rangeB = UnitFireRange(b);
    // The shorter range goes first, the reverse of the strength criteria around it, where the
    // larger value leads.
    if (rangeA != rangeB) return rangeA < rangeB;
    const int32_t apA = UnitStrength(a, StrengthAntiPersonnel, ContextPlain, 0),
                  apB = UnitStrength(b, StrengthAntiPersonnel, ContextPlain, 0);
    if (apA != apB) return apA > apB;
    // A complete tie gives false both ways round, as the sort requires; SortPOUnits then keeps
    // their order.
    return UnitStrength(a, StrengthAntiArmor, ContextPlain, 0) > UnitStrength(b, StrengthAntiArmor, ContextPlain, 0);
}

void SortPOUnits(int32_t* units, int count) {
    if (!units || count <= 1) return;
    std::stable_sort(units, units + count, [](int32_t a, int32_t b) {
        return ComparePOUnits(static_cast<uint32_t>(a), static_cast<uint32_t>(b));
    });
}

int32_t POFormationKey(uint32_t formation) {
    const FormationRecord* f = PhasingFormation(formation);
    if (!f) return 0;
    // The cap keeps a huge unsigned scope from turning negative in the cast and jumping to the
    // front.
    int32_t key = static_cast<int32_t>(std::min<uint32_t>(f->supportScope, 1000));
    if (f->orders == OrdersIndependent) key += 10;
    // Lower keys move earlier, and only the first match counts, so the order of these tests
    // matters. Scope 3 under independent orders with an anti-aircraft unit gives 3 + 10 - 10 = 3;
    // with a naval first unit as well, it gives 3 + 10 + 7 = 20.
    if (FormationHasNavalHQ(formation))
        key += 7;
    else if (FormationHasAssaultUnit(formation))
        key -= 7;
    else if (FormationHasAntiAircraftUnit(formation))
        key -= 10;
    else if (FormationHasType84Unit(formation))
        key -= 13;
    return key;
}

void SortPOFormations(int32_t* formations, int count) {
    if (!formations || count <= 1) return;
    struct Keyed {
        int32_t key, rank, index;
    };
    std::vector<Keyed> keyed;
    for (int i = 0; i < count; ++i) {
        const uint32_t f = static_cast<uint32_t>(formations[i]);
        // Key and rank each walk the formation's units, so they are taken once per formation
        // rather than at each comparison.
        keyed.push_back({POFormationKey(f), FormationAdvanceRank(f), formations[i]});
    }
    std::stable_sort(keyed.begin(), keyed.end(), [](const Keyed& a, const Keyed& b) {
        if (a.key != b.key) return a.key < b.key;
        if (a.rank != b.rank) return a.rank < b.rank;
        // The formation number settles the last ties, so the result does not depend on the order
        // of the incoming list.
        return a.index < b.index;
    });
    for (int i = 0; i < count; ++i) formations[i] = keyed[i].index;
}

void DigInPOUnits() {
    const int force = CurrentForceIndex();
    const bool strong = POIntelligenceLevel() == 2;
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit) {
        if (!IsOnMapWithEquipment(unit)) continue;
        const int type = UnitType(unit);
        // The naval test is a range, so it depends on the type values from TypeHeavyNaval to
        // TypeRiverine staying together.
        if (!IsArtilleryUnit(unit) && type != TypeArmoredArtillery &&
            !(type >= TypeHeavyNaval && type <= TypeRiverine) && type != TypeNavalTaskForce)
            continue;
        const uint32_t s = UnitTable[unit].STATUS;
        // A moving unit digs in at any intelligence level. Units already defending, entrenched or
        // in tactical reserve are told to dig in again only at level 2.
        if (s == StatusMoving ||
            (strong && (s == StatusDefending || s == StatusEntrenched || s == StatusTacticalReserve))) {
            DigInUnit(unit);
            POUnitLog("PO unit %s digs in at location %d,%d.", POUnitName(unit).c_str(), UnitTable[unit].X, UnitTable[unit].Y);
        }
    }
}

bool RestAirUnits(bool keep) {
    const int force = CurrentForceIndex();
    std::vector<uint32_t> air;
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit)
        if ((IsAirUnit(unit) || UnitType(unit) == TypeAttackHelicopter) && CanUnitReceiveOrders(unit, false))
            air.push_back(unit);
    if (air.empty()) return false;  // nothing to rest
    // At the start of the turn all of them are set to rest whatever their readiness, so units may
    // have been rested even when the function then returns false.
    if (TurnTimeUsed == 0 && !keep)
        for (uint32_t unit : air) SetUnitDeployment(unit, StatusRest);
    int64_t readiness = 0;
    for (uint32_t unit : air) readiness += UnitTable[unit].READINESS;
    // The mean is rounded down: a sum of 151 over three units gives 50 and still counts as tired.
    // The empty list has been ruled out above, so the division is defined.
    if (readiness / static_cast<int64_t>(air.size()) > 50) return false;
    // With keep set, no unit is changed and the function only answers whether the air units need
    // rest.
    if (!keep)
        for (uint32_t unit : air) SetUnitDeployment(unit, StatusRest);
    return true;
}

bool IsDefensibleHex(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return false;
    // An overcrowded hex is ruled out before its terrain is considered, but only when
    // StandardRules is off.
    if (!StandardRules && HexDensityPercent(x, y, NoUnit, 100, 0) > 100) return false;
    if (IsHexPlayable(x, y) && IsFortifiedHex(x, y)) return true;
    if (Hex(x, y).Entrenchment > 50) return true;
    return IsDenseUrbanHex(x, y) || IsUrbanHex(x, y) || IsDenseForestHex(x, y) || IsHillsHex(x, y) || IsWadiHex(x, y) ||
           IsBadlandsHex(x, y);
}

bool ShouldAdvanceIntoHex(uint32_t unit, int32_t x, int32_t y) {
    // Units of other than defensive types always get false, so a false here does not mean that the
    // hex is a bad one.
    if (!IsUnitIndexValid(unit) || !IsDefensiveUnitType(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (IsPlayableDeepWater(u.X, u.Y)) return false;
    if (IsFerryEngineerUnit(unit) && (HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y))) return false;
    // A supplied unit that passes these type tests may enter ground not owned by the current force
    // at once, without the enemy distance check further down.
    if (HexOwner(x, y) != CurrentForceIndex() && IsNonAssaultUnit(unit) && IsGroundUnit(unit) &&
        !IsRailroadRepairUnit(unit) && !IsEngineerUnit(unit) && !IsFerryEngineerUnit(unit) &&
        (u.CHARACTERISTICS & CharInSupply))
        return true;
    int32_t r = 1;
    // Bombardment units keep two hexes inside their base range: range 5 gives r = 3, while a range
    // of 3 or less leaves 1.
    if (IsBombardmentUnit(unit) && UnitFireRangeBase(unit) - 2 >= 1) r = UnitFireRangeBase(unit) - 2;
    if (!IsBombardmentUnit(unit) && !IsHeadquarters(unit) && !IsAntiAircraftUnit(unit)) {
        const uint32_t top = HexTopUnit(x, y);
        // Such units do not join a friendly stack; bombardment units, headquarters and
        // anti-aircraft units may.
        if (top < NoUnit && UnitForce(top) == UnitForce(unit)) return false;
    }
    const int enemy = 1 - UnitForce(unit);
    // Searching one hex beyond r lets an enemy just out of reach be told from one within it.
    const int32_t target = FindUnitNear(x, y, enemy, r + 1, false, true);
    if (target > r) return false;
    // The move must bring the unit strictly nearer to an enemy than it is now; an equal distance
    // is refused, so it does not shift sideways for nothing.
    return target < FindUnitNear(u.X, u.Y, enemy, r + 1, false, true);
}

int32_t TrackPathSimilarity(uint32_t formation) {
    const ObjectiveTrack* other = POTrack(formation);
    const ObjectiveTrack* own = POTrack(SelectedFormation);
    // The traced hexes of the other track, at most as many as the route buffer holds.
    std::vector<PathStep> traced;
    if (other)
        for (int i = 1; i < ObjectivePointCount; ++i) {
            const ObjectivePoint& a = other->points[i - 1];
            const ObjectivePoint& b = other->points[i];
            // The track ends at its first point off the map; later points are not joined across
            // the gap.
            if (!IsHexOnMap(a.x, a.y) || !IsHexOnMap(b.x, b.y)) break;
            // Each trace is written to PathStepList, so its steps have to be copied out before the
            // next leg is traced.
            TraceHexLine(a.x, a.y, b.x, b.y);
            for (int s = 0; s < PathStepScanLimit && PathStepList[s].x != NoHex; ++s)
                if (static_cast<int>(traced.size()) < PathStepScanLimit - 1) traced.push_back(PathStepList[s]);
        }
    // The joined line goes back into PathStepList, replacing any route held there, and this
    // happens even when the selected formation has no track. The size limit above leaves a slot
    // for the end marker.
    for (size_t i = 0; i < traced.size(); ++i) PathStepList[i] = traced[i];
    PathStepList[traced.size()] = {NoHex, NoHex, 255};
    if (!own) return 0;
    const bool advancing = POGeneralOrders == 3 || POGeneralOrders == 4;
    int64_t sum = 0;
    for (const ObjectivePoint& p : own->points) {
        if (!IsHexOnMap(p.x, p.y)) continue;
        // The result is a sum of distances, so lower means more alike. With nothing traced, each
        // own point examined adds 425; without an own track the result is 0.
        int32_t nearest = 425;
        for (const PathStep& s : traced) nearest = std::min(nearest, HexDistanceWithEndCosts(p.x, p.y, s.x, s.y));
        sum += nearest;
        if (advancing && HexOwner(p.x, p.y) != CurrentForceIndex()) break;  // up to the first point still to take
    }
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}

int32_t CountEnemyInReach(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit) || !IsHexOnMap(x, y)) return 0;
    const int force = UnitForce(unit);
    // The firing position must be passable land owned by the unit's force with no enemy beside it;
    // otherwise it scores 0 like a position with no targets.
    if (!IsHexLandPassable(x, y) || HexOwner(x, y) != force || IsSideUnitAdjacent(x, y, 1 - force)) return 0;
    const int32_t reach = std::max(UnitFireRange(unit), UnitAirmobileRange(unit));
    const UnitRecord& u = UnitTable[unit];
    // The flank between the unit and the position is checked only where ExtraDistance is 0, over
    // at most half the reach.
    if (Hex(x, y).ExtraDistance == 0 &&
        !FlankSecure(1, u.X, u.Y, x, y, std::min(POSearchRadius, reach / 2)))
        return 0;
    const int32_t nearest = StandardMoveInHexes(true);
    int32_t count = 0;
    for (int32_t hx = x - reach; hx <= x + reach; ++hx)
        for (int32_t hy = y - reach; hy <= y + reach; ++hy) {
            if (!IsHexOnMap(hx, hy)) continue;
            const int32_t d = HexDistance(x, y, hx, hy);
            // Enemies nearer than a standard move are left out, so with nearest 4 and reach 10
            // only distances 4 to 10 count.
            if (d > reach || d < nearest) continue;
            const uint32_t top = HexTopUnit(hx, hy);
            // Counts hexes by their top unit, so a tall stack adds no more than a single unit.
            if (top < NoUnit && UnitForce(top) == 1 - force) ++count;
        }
    return count;
}

POHex FindRailRepairObjective(int mode) {
    const POHex none{NoHex, NoHex, 999};
    const uint32_t unit = CurrentUnit;
    if (!IsOnMapWithEquipment(unit) || !IsRailroadRepairUnit(unit)) return none;
    const UnitRecord& u = UnitTable[unit];
    auto broken = [](int32_t x, int32_t y) { return Hex(x, y).TerrainLayers[LayerBrokenRail] != 0; };
    // A break under the unit wins before any search and even without a track.
    if (broken(u.X, u.Y)) return {u.X, u.Y, 0};
    const int force = UnitForce(unit);
    const ObjectiveTrack* track = TrackInUse(force, FormationOfUnit(unit));
    if (!track) return none;
    auto ownRailBeside = [force](int32_t x, int32_t y) {
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (IsHexOnMap(nx, ny) && Hex(nx, ny).TerrainLayers[LayerRail] && HexOwner(nx, ny) == force) return true;
        }
        return false;
    };
    POHex best = none;
    for (int i = 0; i < ObjectivePointCount; ++i) {
        const ObjectivePoint& p = track->points[i];
        if (!IsHexOnMap(p.x, p.y)) continue;
        // The spacing to the next point on the map, or to the one before for the last.
        int32_t spacing = 0;
        // The radius below grows with the distance between track points, so widely spaced points
        // still have their searches meet.
        if (i + 1 < ObjectivePointCount && IsHexOnMap(track->points[i + 1].x, track->points[i + 1].y))
            spacing = HexDistance(p.x, p.y, track->points[i + 1].x, track->points[i + 1].y);
        else if (i > 0 && IsHexOnMap(track->points[i - 1].x, track->points[i - 1].y))
            spacing = HexDistance(p.x, p.y, track->points[i - 1].x, track->points[i - 1].y);
        // One and a half times the spacing for each step of mode: spacing 6 gives 9 in mode 1 and
        // 18 in mode 2. The lower bounds of 1 keep it positive for lone points or mode 0, and 300
        // limits the scan.
        const int32_t radius = static_cast<int32_t>(std::min<int64_t>(3LL * std::max(spacing, 1) * std::max(mode, 1) / 2, 300));
        for (int32_t x = std::max(0, p.x - radius); x <= std::min(MapMaxX, p.x + radius); ++x)
            for (int32_t y = std::max(0, p.y - radius); y <= std::min(MapMaxY, p.y + radius); ++y) {
                if (HexDistance(p.x, p.y, x, y) > radius || !IsHexPlayable(x, y) || !broken(x, y)) continue;
                if (HexOwner(x, y) != force || IsSideUnitAdjacent(x, y, 1 - force)) continue;
                // A hex with a repair unit already on it is passed over, and the break must join
                // rail of our own, so repairs extend the existing line.
                if (CountRailRepairUnitsAtHex(x, y) > 0 || !ownRailBeside(x, y)) continue;
                const int32_t d = HexDistanceWithEndCosts(u.X, u.Y, x, y);
                // Overlapping searches may meet the same hex again; the strict comparison keeps
                // the earlier find on equal distance.
                if (best.x == NoHex || d < best.value) best = {x, y, d};
            }
    }
    return best;
}

POHex FindNavalSupportTarget() {
    POHex best;
    if (!IsUnitIndexValid(CurrentUnit)) return best;
    const UnitRecord& u = UnitTable[CurrentUnit];
    const int force = CurrentForceIndex();
    int32_t bestDistance = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            if (!IsHexPlayable(x, y) || !IsLandHex(x, y)) continue;
            if (!Hex(x, y).TerrainLayers[LayerRoad] && !Hex(x, y).TerrainLayers[LayerImprovedRoad]) continue;
            // Only hexes known to the current force are considered, so the choice does not draw on
            // hidden enemies.
            if (!IsHexKnownToSide(x, y, force)) continue;
            const uint32_t top = HexTopUnit(x, y);
            if (top >= NoUnit || UnitForce(top) != 1 - force || !IsGroundUnit(top)) continue;
            const int32_t value = HexStackStrength(x, y, StackGround);
            const int32_t distance = HexDistanceWithEndCosts(u.X, u.Y, x, y);
            // The first candidate wins outright, so the starting bestDistance is never compared.
            // After that the greater ground strength wins, then the shorter distance.
            bool wins = best.x == NoHex || value > best.value;
            if (!wins && value == best.value) {
                if (distance < bestDistance)
                    wins = true;
                else if (distance == bestDistance)
                    wins = RandomInRange(1, 100) <= 50;
            }
            if (wins) {
                // On a full tie a coin is tossed for each newcomer, so later hexes are favoured:
                // of three equal ones the last is chosen half the time and the first two a quarter
                // each.
                best = {x, y, value};
                bestDistance = distance;
            }
        }
    return best;
}
