// The assault phase at the end of a movement phase.
#include "engine/moves/Assaults.h"

#include <algorithm>
#include <string>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/SitrepLog.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/combat/BattleList.h"
#include "engine/combat/CombatLog.h"
#include "engine/combat/CombatStatus.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/moves/Battle.h"
#include "engine/moves/SelectionOnMap.h"
#include "state/SavedGameValues.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Fights out the assaults of the phasing force and decides whether its turn goes on.
// ResolveAssaults fills BattleList from assaulting units and pending events, has CommitReserves
// send in the other side's reserves, resolves the battles and charges the time they took to
// movement. Time is counted in tenths of a turn: TimeAfterAssaults is seeded before the battles
// and read back after them. A return of 1 leaves TurnTimeUsed above zero for another round; 0
// comes with TurnTimeUsed reset to zero.
int32_t TimeAfterAssaults = 0;

namespace {

constexpr uint32_t PendingEventState = 7;
constexpr uint32_t ListedEventState = 5;
constexpr uint32_t NuclearAttackEffect = 67;

bool OnMapWithItems(uint32_t unit) { return UnitHasEquipment(unit, true); }

uint32_t FirstUnitOf(int force) { return static_cast<uint32_t>(std::clamp(force, 0, 1)) * UnitsPerForce; }

// Some unit of the force is on the map with items; the force's units after the selected one are
// looked at first, as the stepping order has it.
bool ForceHasUnitOnMap(int force, uint32_t selected) {
    const uint32_t first = FirstUnitOf(force), last = first + UnitsPerForce - 1;
    const uint32_t from = selected >= first && selected <= last ? selected + 1 : first;
    for (uint32_t unit = from; unit <= last; ++unit)
        if (OnMapWithItems(unit)) return true;
    for (uint32_t unit = first; unit <= last; ++unit)
        if (OnMapWithItems(unit)) return true;
    return false;
}

}  // namespace

// Also true for a missing entry, a hex off the map and a hex with no defender left. Otherwise a
// single enemy of the top unit, assaulting this hex and able to move to it, makes the battle
// contested.
bool IsBattleUncontested(int battle) {
    const BattleListEntry* e = BattleEntry(battle);
    if (!e) return true;
    const int32_t x = e->x, y = e->y;
    const uint32_t top = HexTopUnit(x, y);
    if (!IsHexOnMap(x, y) || !UnitHasEquipment(top, true)) return true;
    const uint32_t first = FirstUnitOf(1 - UnitForce(top));
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!OnMapWithItems(unit) || !IsUnitAssaulting(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (u.GOINGTOX == x && u.GOINGTOY == y && CanUnitMoveToTarget(unit)) return false;
    }
    return true;
}

bool CanReserveJoinBattle(uint32_t unit, int32_t x, int32_t y) {
    // Ground units only; helicopters count as ground types but fly.
    if (!IsGroundUnit(unit) || IsHelicopterUnit(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (u.STATUS == StatusTacticalReserve) {
        // These units are shut out in tactical reserve only; in local reserve they go on to the
        // reach test below. The move here is priced as a single step, without a route search.
        if (IsHeadquarters(unit) || IsBombardmentUnit(unit)) return false;
        return HexEntryCost(u.X, u.Y, x, y, unit, 1, 0, 0, 1) <= UnitMovementAllowance(unit, 2);
    }
    // The route search behind this may overwrite PathStepList. A unit already standing on the hex
    // gets false.
    if (u.STATUS == StatusLocalReserve) return CanUnitReachHex(unit, x, y, 0);
    return false;
}

// Works in three passes: old targets are wiped, each reserve picks its nearest battle, and
// statuses change last. CanReserveJoinBattle accepts only the two uncommitted statuses, so
// changing them in the middle pass would hide nearer battles from a unit.
void CommitReserves(int force) {
    if (force != 0 && force != 1) return;
    const uint32_t first = FirstUnitOf(force);
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        UnitRecord& u = UnitTable[unit];
        if (OnMapWithItems(unit) && (u.STATUS == StatusTacticalReserve || u.STATUS == StatusLocalReserve))
            u.GOINGTOX = NoHex;
    }
    for (int32_t i = BattleCount - 1; i >= 0; --i) {
        if (IsBattleUncontested(i)) continue;
        const int32_t x = BattleList[i].x, y = BattleList[i].y;
        for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
            if (!OnMapWithItems(unit) || !CanReserveJoinBattle(unit, x, y)) continue;
            UnitRecord& u = UnitTable[unit];
            // Strictly nearer: of two battles at the same distance the one met first keeps the unit.
            if (HexDistanceWithEndCosts(u.X, u.Y, x, y) < HexDistanceWithEndCosts(u.X, u.Y, u.GOINGTOX, u.GOINGTOY)) {
                u.GOINGTOX = x;
                u.GOINGTOY = y;
            }
        }
    }
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        UnitRecord& u = UnitTable[unit];
        if (!OnMapWithItems(unit) || !IsHexOnMap(u.GOINGTOX, u.GOINGTOY)) continue;
        if (u.STATUS == StatusTacticalReserve)
            u.STATUS = StatusTacticalCommitted;
        else if (u.STATUS == StatusLocalReserve)
            u.STATUS = StatusLocalCommitted;
    }
}

int32_t ResolveAssaults() {
    const int force = std::clamp(CurrentForce, 0, 1);
    const bool computer = IsSideComputerPlayed(force);
    UndoSnapshotValid = 0;
    BattleCount = 0;
    int32_t listedFromUnits = 0;

    const int32_t t0 = AssaultTimeUsedElsewhere(NoHex, NoHex);
    TimeAfterAssaults = std::max(t0, TurnTimeUsed);
    for (BattleListEntry& e : BattleList) e.priority = 0;

    const uint32_t first = FirstUnitOf(force);
    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        const UnitRecord& u = UnitTable[unit];
        if (!IsUnitAssaulting(unit)) continue;
        // A unit with an attack status but no target on the map (999 is also the mark of an
        // event battle) has nothing to fight.
        if (!IsHexOnMap(u.GOINGTOX, u.GOINGTOY)) continue;
        if (AddBattleForUnit(unit)) {
            ++BattleCount;
            ++listedFromUnits;
        }
    }
    for (int32_t ev = 0; ev < EventCount; ++ev) {
        EventRecord& e = EventTable[ev];
        if (e.state != PendingEventState || e.EFFECT != NuclearAttackEffect) continue;
        if (!IsHexOnMap(e.X, e.Y) || HexOwner(e.X, e.Y) != 1 - force) continue;
        // Only an event that found room is counted and marked as taken up.
        if (BattleCount >= BattleListSize) continue;
        // NoHex in place of a column marks an event battle, and the event's index takes the row's
        // place. IsBattleUncontested finds it off the map, so no reserves are drawn to it.
        BattleList[BattleCount] = BattleListEntry{NoHex, ev, 1};
        ++BattleCount;
        // The new state keeps a later round from listing the event again; one that found the list
        // full stays pending.
        e.state = ListedEventState;
    }

    // With nothing to fight, a computer side still gets more rounds: time used goes from 0 to 5,
    // then to 7, and the third call returns 0. A human side gets 0 at once below.
    if (computer && TurnTimeUsed < 10 && BattleCount == 0) {
        if (TurnTimeUsed < 5) {
            TurnTimeUsed = 5;
            return 1;
        }
        if (TurnTimeUsed < 7) {
            TurnTimeUsed = 7;
            return 1;
        }
        TurnTimeUsed = 0;
        return 0;
    }
    if (BattleCount == 0) {
        TurnTimeUsed = 0;
        return 0;
    }

    const int32_t savedHilight = FormationHilightView;
    FormationHilightView = 0;
    RedrawMapView(0);
    PresentAll();

    const std::string phrase = ForcePhrase(force);
    if (listedFromUnits > 0)
        ShowHelpLine(CombatText("%s %s.", phrase.c_str(), Text(TextId::AreAssaultingEnemyPositions)).c_str(), FontSmall,
                     0, HelpLineUpper);
    // Highest priority first; equal priorities keep their listing order, so that a game replays
    // the same on every library.
    if (BattleCount > 1)
        std::stable_sort(BattleList, BattleList + BattleCount, [](const BattleListEntry& a, const BattleListEntry& b) {
            return BattleListOrder(&a, &b) < 0;
        });

    CommitReserves(1 - force);

    BattlesInProgress = 1;
    if (UberdudeSwitch)
        AppendSitrepLog(
            CombatText("DEBUG:Starting battle %s Turn %d(%d)", phrase.c_str(), Calendar.currentTurn + 1, t0 + 1).c_str());
    // Resolved from the end of the list, so the battle sorted to the front is fought last.
    for (int32_t i = BattleCount - 1; i >= 0; --i) ResolveBattle(i);
    if (UberdudeSwitch)
        AppendSitrepLog(CombatText("DEBUG:Ending battle %s Turn %d(%d)", phrase.c_str(), Calendar.currentTurn + 1,
                                   TimeAfterAssaults - 1)
                            .c_str());
    BattlesInProgress = 0;
    ResetUnitsAfterAssaults();

    // A force of high shock fights faster: the time the battles took (from t0 on) shrinks.
    const int32_t shock = ForceShock[force];
    int32_t t = TimeAfterAssaults;
    // With t0 = 2, t = 6 and shock 120, (4 * 100 + 50) / 120 gives 3 and t becomes 5. An elapsed
    // time of 1 is left alone.
    if (shock > 100 && t - t0 > 1) t = t0 + static_cast<int32_t>((int64_t{t - t0} * 100 + 50) / shock);
    // Time must move forward even when high shock has cut the elapsed time to 0: with t0 and
    // TurnTimeUsed both 3, a result of 3 becomes 4.
    if (t <= t0 || t <= TurnTimeUsed) t = std::max(t0, TurnTimeUsed) + 1;
    t = std::clamp(t, 1, 10);
    TimeAfterAssaults = t;

    for (uint32_t unit = first; unit < first + UnitsPerForce; ++unit) {
        if (!OnMapWithItems(unit)) continue;
        UnitRecord& u = UnitTable[unit];
        // With MovementFull 25 and t = 4 the loss is 10, so at most 15 stays: a unit with 20 left
        // drops to 15, one with 8 keeps 8. A unit with no allowance ends at 0.
        const int32_t loss = std::max<int32_t>(1, static_cast<int32_t>(int64_t{u.MovementFull} * t / 10));
        const int64_t left = std::min<int64_t>(u.MovementLeft, int64_t{u.MovementFull} - loss);
        u.MovementLeft = static_cast<int32_t>(std::clamp<int64_t>(left, 0, std::max(u.MovementFull, 0)));
    }

    LogTimedMessage(CombatText("%d %s.", BattleCount, Text(TextId::AssaultsHaveBeenResolved)).c_str(), 0);
    ShowHelpLine("", FontSmall, 0, HelpLineUpper);
    FormationHilightView = savedHilight;

    // A round of event battles alone ends here too, with the movement loss above already charged.
    if (t >= 9 || listedFromUnits == 0) {
        TurnTimeUsed = 0;
        return 0;
    }

    // The more time is used, the smaller the range: at t = 4 a human side risks stopping on a 1
    // out of 6, a computer side on a 1 out of 8.
    const int32_t n = std::max(1, (computer ? 12 : 10) - t);
    if (RandomInRange(1, n) == 1) {
        const bool steady = ForceRecords[force].proficiency > RandomInRange(1, 100);
        if (!steady) {
            // Proficiency 60 is steady on rolls of 1 to 59. When it fails, a human side stops
            // whatever this second roll shows, while a computer side goes on with 81 or more.
            const int32_t roll = RandomInRange(1, 100);
            if (roll <= 80 || !computer) {
                TurnTimeUsed = 0;
                return 0;
            }
        }
        RedrawMapView(0);
    }
    RedrawMapView(0);
    PresentAll();

    for (uint32_t unit = 0; unit < NoUnit; ++unit)
        if (UnitHasEquipment(unit, false)) UnitTable[unit].NextInCycle = NoUnit;
    BuildUnitCycleRing();

    const uint32_t selected = CurrentUnit;
    if (UnitHasEquipment(selected, true)) {
        BringUnitToTopAndShow(selected);
    } else {
        // With no unit selected the phasing force is the one looked at.
        const int owner = IsUnitIndexValid(selected) ? UnitForce(selected) : force;
        if (!ForceHasUnitOnMap(owner, selected)) {
            ModalMessageBox(Text(TextId::EndScenario), Text(TextId::NoFriendlyUnitsAreOnTheMap),
                            {Text(TextId::Continue)});
            PostToMainWindow(MainWindowRequest::EndOfScenario);
        }
    }

    // Stored only now, because the check that time moved forward needed the previous value.
    TurnTimeUsed = t;
    if (computer) return 1;
    ModalMessageBox(
        Text(TextId::TimeRemaining),
        CombatText("%s%d%s.", Text(TextId::Approximately), (10 - t) * 10, Text(TextId::OfYourTurnRemains)).c_str(),
        {Text(TextId::Continue)});
    return 1;
}
