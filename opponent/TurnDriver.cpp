// The computer opponent's turn driver.
#include "opponent/TurnDriver.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/combat/MapDamage.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/ReachFlood.h"
#include "engine/moves/DivideRecombine.h"
#include "engine/moves/UnitOnMap.h"
#include "engine/turn/TurnSequence.h"
#include "state/SavedGameValues.h"
#include "opponent/AssaultCancellation.h"
#include "opponent/AssaultConcentration.h"
#include "opponent/Regrouping.h"
#include "opponent/RiverCrossings.h"
#include "opponent/SeaborneObjectives.h"
#include "opponent/AirRebasing.h"
#include "opponent/DefensivePositions.h"
#include "opponent/TrackObjectives.h"
#include "opponent/UnitMoveOrder.h"
#include "opponent/UnitMoveExecution.h"
#include "opponent/UnitObjectives.h"
#include "engine/movement/UnitRoutes.h"
#include "state/FogOfWar.h"
#include "state/UnitStacks.h"
#include "opponent/SecondaryAssaults.h"
#include "opponent/FormationOrders.h"
#include "opponent/GeneralOrders.h"
#include "opponent/InterruptPump.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/PlayerSelection.h"
#include "services/MapView.h"
#include "services/MessageQueue.h"
#include "services/Opponent.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/Deployment.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ObjectiveTracks.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

namespace {

// Plays the moves of a computer-controlled force. RunComputerPlayer loops over PlayComputerMove,
// which sets general orders, lists the formations, runs them through RunPOFormationPass and then
// asks EndComputerMove who moves next. Each formation goes through MovePOFormation, which prepares
// its units and sends them one by one through MovePOUnit: choose an objective, then execute it.
// The steps talk through shared globals (SelectedFormation, CurrentUnit, POLocalPosture,
// POChosenHex, the two PO lists), so a step must follow the one that fills what it reads.
// ComputerPlayerRunning is tested between stages, and a cleared flag ends the move early.
constexpr uint32_t CharContinuedAttack = 1u << 30;
// Raised once a call of RunComputerPlayer finds a move due and lowered just before that call
// returns. A nested call therefore sees 2 or more, its moves do not count as outermost, and
// reposting the deferred messages is left to the outer call.
int Depth = 0;

// Leaves one move: the messages set aside are posted again once the outermost move is done.
bool Leave(bool answer, bool outermost) {
    // The flag goes down before the messages are posted again, so they are not queued while a move
    // still counts as running.
    ComputerPlayerRunning = 0;
    if (outermost) RepostDeferredMessages();
    return answer;
}

// Setting 3 matches whichever force is moving; another setting must equal CurrentForce.
// RunComputerPlayer asks again on each round of its loop, because the end of a move can pass the
// turn on or end the scenario.
bool IsComputerMoveDue() {
    return AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == CurrentForce) &&
           !ScenarioEnded;
}

// Holds the game after a formation's moves, but only with the visible AI switch on and the control
// key held. The formation's objective is brought into view and its order drawn, then a modal box
// waits for the player.
void PauseAfterFormation() {
    if (!VisibleAiSwitch || AppMode != ModeGame || !IsSideComputerPlayed(CurrentForce)) return;
    if (!MessageQueueServices().IsControlHeldInMainWindow()) return;
    const uint32_t shown = FollowedFormation();
    // A result of 39 means no open point, so the map is not centred. The same value still goes to
    // ShowUnitMoveOrder, which then falls back to the last track point on the map.
    const int k = FirstOpenObjective(shown);
    if (k < 39) {
        const ObjectivePoint& p = TrackInUse(CurrentForceIndex(), shown)->points[k];
        CenterAndRedraw(p.x, p.y);
    }
    // The map has to be drawn before the move order, because the arrows go on top of it; the
    // redraw after the message box takes them away again.
    RedrawMapAndPresent(0);
    ShowUnitMoveOrder(k);
    PresentAll();
    ModalMessageBox(Text(TextId::Brannoc), Text(TextId::Pausing), {Text(TextId::Continue)});
    RedrawMapAndPresent(0);
}

}  // namespace

int ComputerPlayerDepth() { return Depth; }

// Gets embarked units of the moving force settled before orders are given; PlayComputerMove calls
// it for first moves only. A unit that has not spent its action is refreshed at once. One that has
// is refreshed only when it is airmobile, has equipment and may deploy on the hex where it is.
void SettlePOEmbarkedUnits() {
    const int force = CurrentForceIndex();
    // A force owns one contiguous block of unit indices: force 0 starts at 0 and force 1 at
    // UnitsPerForce, and the end of the block is excluded.
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit) {
        if (!IsUnitEmbarked(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (!(u.CHARACTERISTICS & CharActionSpent))
            RefreshUnitOnMap(unit, true);
        else if (UnitHasEquipment(unit, false) && u.STATUS == StatusEmbarkedAirmobile &&
                 CanUnitDeployAt(u.X, u.Y, unit, true))
            RefreshUnitOnMap(unit, true);
    }
}

// Last step of MovePOFormation, for units still aboard that have used no movement. One with 10 of
// 12 points left has travelled and stays embarked.
void SettlePOFormationUnits() {
    for (uint32_t unit : SelectedFormationMembers()) {
        if (!IsOnMapWithEquipment(unit)) continue;
        const UnitRecord& u = UnitTable[unit];
        if (u.MovementLeft != u.MovementFull || !IsUnitEmbarked(unit)) continue;
        // A spent action keeps a unit aboard, except an airmobile one, which is refreshed either
        // way.
        if (!(u.CHARACTERISTICS & CharActionSpent) || u.STATUS == StatusEmbarkedAirmobile) RefreshUnitOnMap(unit, true);
    }
}

// Posture 17 runs this twice: before BuildPOUnitList, so that the list is made from the divided
// formation, and again after the moves for units that can be divided only then.
void DividePOFormationUnits() {
    for (uint32_t unit : SelectedFormationMembers())
        if (IsOnMapWithEquipment(unit) && CanDivideUnit(unit)) DivideUnit(unit, true, false);
}

// Divides special forces that have no enemy next to them; those in contact stay whole.
// MovePOFormation calls it before the unit list is built, and only at level 2 in postures 14 and
// 16.
void DivideExposedPOUnits() {
    for (uint32_t unit : SelectedFormationMembers()) {
        if (!IsOnMapWithEquipment(unit) || UnitType(unit) != TypeSpecialForces) continue;
        const UnitRecord& u = UnitTable[unit];
        if (u.STATUS == StatusDivided || u.STATUS == StatusEliminated || !CanDivideUnit(unit) ||
            IsEnemyAdjacent(u.X, u.Y))
            continue;
        DivideUnit(unit, true, false);
    }
}

// Counterpart of the dividing steps, run before and after the moves in postures other than 17.
// Special forces are passed over, so the ones split by DivideExposedPOUnits are not joined again
// straight away.
void RecombinePOFormationUnits() {
    for (uint32_t unit : SelectedFormationMembers()) {
        if (!IsOnMapWithEquipment(unit) || UnitType(unit) == TypeSpecialForces || !CanRecombineUnit(unit)) continue;
        // The log names the unit that RecombineUnit returns, since the whole need not have the
        // index of the part that was asked.
        const uint32_t whole = RecombineUnit(unit, true);
        POLog("Integrating unit %s.", POUnitName(whole).c_str());
    }
}

// Must run after the formations have moved: it damages the hex where each unit now stands, and the
// land areas kept during the formation pass count on an unchanged map.
void BlowBridgesInRetreat() {
    const int force = CurrentForceIndex();
    for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit) {
        if (!IsOnMapWithEquipment(unit)) continue;
        const int32_t x = UnitTable[unit].X, y = UnitTable[unit].Y;
        if (!IsHexPlayable(x, y) || !HexHasBridge(x, y, 0)) continue;
        // 1 - force is the other side (0 gives 1, 1 gives 0). The search result has to be below 5,
        // so 4 lets the unit act and 5 leaves the bridge standing.
        if (FindUnitNear(x, y, 1 - force, 5, false, true) < 5 && CanDestroyBridges(unit)) DamageHex(x, y);
    }
}

// Fills POFormationList from scratch with the formations that have at least one equipped unit on
// the map, then sorts it. The sorted order is the order in which RunPOFormationPass moves them,
// and so which formation gets to act on the map first.
void BuildPOFormationList() {
    const int force = CurrentForceIndex();
    POFormationCount = 0;
    for (uint32_t f = 0; f < NoFormation; ++f) {
        const FormationRecord* r = Formation(force, f);
        bool present = false;
        for (uint32_t unit : r->units) present |= IsOnMapWithEquipment(unit);
        if (present) POFormationList[POFormationCount++] = static_cast<int32_t>(f);
    }
    SortPOFormations(POFormationList, POFormationCount);
    for (int i = 0; i < POFormationCount; ++i) {
        const FormationRecord* r = Formation(force, POFormationList[i]);
        const std::string title =
            FormatText("%s %s", ForceName(force).c_str(),
                       DisplayName(POFormationName(force, static_cast<uint32_t>(POFormationList[i])).c_str()).c_str());
        POLog("  Formation : %s-%s", title.c_str(), FormationOrderName(r->orders));
    }
}

// Rebuilt for each formation, after its units were divided or recombined, because either step
// changes which units stand on the map. Below level 2 the list keeps the formation's own member
// order.
void BuildPOUnitList() {
    POUnitCount = 0;
    for (uint32_t unit : SelectedFormationMembers())
        if (IsOnMapWithEquipment(unit)) POUnitList[POUnitCount++] = static_cast<int32_t>(unit);
    if (POIntelligenceLevel() == 2) SortPOUnits(POUnitList, POUnitCount);
}

// Works in three stages: the local posture picks an objective, level 2 may swap it for an
// enemy-held prize by chance, and the result is then cut down to something the unit can reach. The
// unit's own hex is the fallback throughout.
POHex ChooseObjectiveByMode() {
    const uint32_t unit = CurrentUnit;
    const UnitRecord& u = UnitTable[unit];
    const POHex own{u.X, u.Y, 0};
    POHex objective = own;
    const int level = POIntelligenceLevel();
    switch (POLocalPosture) {
        case 10: objective = DefensivePositionForFormation(SelectedFormation, 1); break;
        case 11: objective = DefensivePositionForFormation(SelectedFormation, 0); break;
        case 12: case 13: case 18: objective = ChooseConsolidationObjective(POLocalPosture); break;
        case 14: case 15: case 16: objective = SetUnitObjectives(POLocalPosture); break;
        case 17: objective = ChooseExpansionObjective(); break;
        case 19:
            // Posture 19 means staying put, except that level 2 may shift the unit to face an
            // enemy concentration.
            if (level == 2) {
                POHex spot = own;
                if (DeployAgainstConcentration(spot)) {
                    objective = spot;
                    POUnitLog("      PO unit %s new do nothing objective is set to:%d,%d.", POUnitName(unit).c_str(), spot.x, spot.y);
                }
            }
            break;
        default: break;
    }
    if (!IsHexOnMap(objective.x, objective.y)) objective = own;  // a chooser that found nothing

    // Defensive postures 10 and 11 and posture 16 keep their objective. The others pass a chain of
    // tests in which one failure is enough to keep the posture's choice.
    if (level == 2 && POLocalPosture != 10 && POLocalPosture != 11 && POLocalPosture != 16) {
        // A unit out of contact passes without a roll; one next to an enemy breaks off only on a
        // roll below 10.
        bool go = !IsEnemyAdjacent(u.X, u.Y) || RandomInRange(1, 100) < 10;
        // A chooser that already named a hex to assault in POChosenHex must not have its unit sent
        // elsewhere, because ExecutePOMove would still act on that hex.
        if (go) go = POChosenHex.x == NoHex && !IsDefensiveUnitType(unit);
        // Two chances: the reconnaissance roll together with a roll below 90, or else a fresh roll
        // below 25.
        if (go) go = (PassesReconRoll(unit) && RandomInRange(1, 100) < 90) || RandomInRange(1, 100) < 25;
        // A hex worth victory points is not left empty: with a stack height of 1 the unit stays,
        // with 2 it may go.
        if (go && Hex(u.X, u.Y).VictoryPoints > 0 && StackHeight(u.X, u.Y, CurrentForceIndex()) < 2) go = false;
        if (go) {
            const POHex victory = NearestBlockedEnemyHex(u.X, u.Y);
            if (IsHexOnMap(victory.x, victory.y)) {
                objective = victory;
                POUnitLog("PO unit %s hitting Victory Hex at :%d,%d.", POUnitName(unit).c_str(), victory.x, victory.y);
            } else if (RandomInRange(1, 100) < 25) {
                const POHex enemy = NearestUndefendedEnemyHex(u.X, u.Y);
                if (IsHexOnMap(enemy.x, enemy.y)) {
                    objective = enemy;
                    POUnitLog("PO unit %s Checking enemy hex at :%d,%d.", POUnitName(unit).c_str(), enemy.x, enemy.y);
                }
            }
        }
    }
    // When the pump reports an interruption the objective goes back unchecked and no route search
    // is started.
    if (POMessagePump()) return objective;
    // The cheaper answers come first: a route that already ends there, then a direct move. Only
    // when both fail is another spot or a new route looked for.
    if (RouteReachEndsAt(0, objective.x, objective.y)) return objective;
    if (CanUnitMoveTo(unit, objective.x, objective.y, 1)) return objective;
    if (!IsEnemyAdjacent(objective.x, objective.y)) {
        POHex spread = objective;
        if (DeployAgainstConcentration(spread)) return spread;
    }
    // For an objective out of reach the unit gets the point where its route's reach ends, so a
    // distant goal turns into a stop along the way.
    FindUnitRoute(unit, u.X, u.Y, objective.x, objective.y, 0);
    return RouteReachPoint(0);
}

// Picks the chooser by unit kind first and by embarked status second, so air, helicopter and naval
// units do not reach the embarked branches. Ground units that are not aboard aircraft or ships go
// by the local posture.
POHex ChooseUnitObjective() {
    // Cleared for each unit; otherwise ExecutePOMove could send this unit against the hex chosen
    // for the one before it.
    POChosenHex = {};
    const uint32_t unit = CurrentUnit;
    if (!IsUnitIndexValid(unit)) return {};
    UnitRecord& u = UnitTable[unit];
    const POHex own = IsOnMapWithEquipment(unit) ? POHex{u.X, u.Y, 0} : POHex{};
    POHex objective = own;
    const int type = UnitType(unit);
    if (IsAirUnit(unit)) {
        if (!IsWaterHex(u.X, u.Y)) objective = RebaseAirUnitForMissions();
    } else if (type == TypeAttackHelicopter || type == TypeTransportHelicopter || IsReconHelicopter(unit)) {
        objective = HelicopterObjective();
    } else if (IsNavalUnit(unit)) {
        objective = NavalSupportObjective();
    } else if (u.STATUS == StatusEmbarkedAir) {
        objective = AirLandingObjective(unit);
    } else if (u.STATUS == StatusEmbarkedAirmobile) {
        objective = AirmobileObjective(unit);
    } else if (u.STATUS == StatusEmbarkedSea) {
        objective = SeaborneObjective(unit, false);
    } else {
        // Choosing only looks at the map and the units (a unit taken off a train is put on the
        // map, which forgets what the scope kept): one scope, asked about no area, keeps the
        // unit's searches for all the questions its choice asks.
        const ReachFloodScope keep(u.X, u.Y, -1);
        objective = ChooseObjectiveByMode();
    }
    if (!IsHexOnMap(objective.x, objective.y)) objective = own;
    if (objective.x == own.x && objective.y == own.y) {
        // Holding in posture 10 overrides the formation's emphasis that MovePOUnit has just
        // written, which is why that write comes before the choice.
        if (POLocalPosture == 10) u.EMPHASIS = 2;
        POUnitLog("      PO unit %s objective is set to current location.", POUnitName(unit).c_str());
    }
    return objective;
}

// Returns true only when the unit ended on another hex, which MovePOFormationUnits uses to decide
// on a further pass. Selecting the unit comes first because the chooser and ExecutePOMove both
// work on CurrentUnit.
bool MovePOUnit(uint32_t unit) {
    if (POMessagePump() || IsUnitImmobile(unit, false)) return false;
    SelectUnit(unit, true);
    UnitRecord& u = UnitTable[unit];
    if (u.MovementLeft <= 0 || !IsUnitOnMap(unit)) return false;
    if (!IsAirUnit(unit)) u.EMPHASIS = static_cast<uint32_t>(POFormationEmphasis);
    const POHex objective = ChooseUnitObjective();
    // An objective equal to the unit's own hex means staying, so nothing is executed.
    if (!IsHexOnMap(objective.x, objective.y) || (objective.x == u.X && objective.y == u.Y)) return false;
    return ExecutePOMove(objective.x, objective.y, objective.value);
}

// Moves the listed units in up to three passes. Another pass follows only in postures 14 to 16, at
// level 1 or above, when a non-naval unit has moved and now stands next to an enemy. In posture
// 14, for example, contact made in the first pass brings a second; if nobody moves into contact
// there, the third is dropped.
void MovePOFormationUnits() {
    const FormationRecord* f = Formation(CurrentForceIndex(), SelectedFormation);
    if (!f || f->activationState != 1) return;
    const bool forward = POLocalPosture >= 14 && POLocalPosture <= 16;
    const int level = POIntelligenceLevel();
    for (int pass = 0; pass < 3; ++pass) {
        bool unsettled = false;
        for (int i = 0; i < POUnitCount; ++i) {
            const uint32_t unit = static_cast<uint32_t>(POUnitList[i]);
            // The list was made before the moves, and a unit on it may have left the map since, so
            // each is checked again.
            if (!IsOnMapWithEquipment(unit)) continue;
            StepThinkingDial();
            if (!IsUnitOnMap(unit) || CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit)) continue;
            if (MovePOUnit(unit) && level >= 1 && !IsNavalUnit(unit) &&
                IsEnemyAdjacent(UnitTable[unit].X, UnitTable[unit].Y))
                unsettled = true;
        }
        if (!forward || !unsettled) break;
    }
}

// Takes one formation through its whole move in a fixed order: orders, transport, dividing or
// recombining, unit list, moves, then tidying up. SelectedFormation is set first because the
// helpers work on it.
void MovePOFormation(uint32_t formation) {
    SelectedFormation = formation;
    if (POMessagePump()) return;
    SetFormationOrders();
    // Read only after SetFormationOrders, and kept in a local so that the steps before and after
    // the moves agree on one posture.
    const int32_t posture = POLocalPosture;
    if (posture == 14 || posture == 16) {
        BoardAircraftForFormation();
        if (POIntelligenceLevel() == 2) DivideExposedPOUnits();
    }
    if (posture == 14 || posture == 16 || posture == 15 || posture == 10) AirmobileAndRegroupFormation();
    if (posture == 14 || posture == 16 || posture == 15 || posture == 10 || posture == 12) BoardShipsForFormation();
    if (posture == 14 || posture == 16 || posture == 15) RailMoveFarFormationUnits();
    if (posture == 17)
        DividePOFormationUnits();
    else
        RecombinePOFormationUnits();
    BuildPOUnitList();
    MovePOFormationUnits();
    PauseAfterFormation();
    // Repeated because the moves may have brought parts together or left units where they can now
    // be divided.
    if (posture == 17)
        DividePOFormationUnits();
    else
        RecombinePOFormationUnits();
    SettlePOFormationUnits();
}

// Moves the formations in list order and improves each one's assaults as soon as it has moved.
// Force-wide assault planning waits until all have had their turn.
void RunPOFormationPass() {
    const int level = POIntelligenceLevel();
    ResetThinkingDial();
    for (int i = 0; i < POFormationCount; ++i) {
        if (ExperimentalAssaultsApply()) SetArtilleryTacticalReserve();
        MovePOFormation(static_cast<uint32_t>(POFormationList[i]));
        OptimiseFormationAssaults();
        if (level == 2) CancelLateAssaults();
    }
    // Concentration runs again after secondary assaults are added and after some are cancelled,
    // since both change the set of assaults it works on.
    ConcentrateAssaults();
    if (level >= 1) PlanSecondaryAssaults();
    ConcentrateAssaults();
    if (level == 2) {
        CancelWeakAssaults();
        ConcentrateAssaults();
        CancelLateAssaults();
        CancelBombardments();
    }
    // Digging in is left out only when experimental assaults apply and less than 7 of the turn is
    // used: at 6 the units hold off, at 7 they dig in.
    if (!(ExperimentalAssaultsApply() && TurnTimeUsed < 7)) DigInPOUnits();
    POMessagePump();
    // The mode is tested after the pump, so a change made while messages were handled still
    // counts.
    if (AppMode == ModeGame) DrawIdleThinkingDial();
}

namespace {

// What one move came to: the follow-up moves it waits for, or its answer to the loop that started it.
struct MoveOutcome {
    // When this is set, answer carries no meaning yet; FinishAfterFollowUps supplies it later.
    bool followUpsDue = false;
    bool answer = false;
};

// One move of the phasing force, repeated while the same force moves on, up to the end of turn.
MoveOutcome PlayComputerMove(bool firstMove, bool outermost) {
    // Read once for all rounds: the loop below repeats only while the same force moves on.
    const int force = CurrentForceIndex();
    ShowHelpLine(Text(TextId::ClickAnywhereInTheGameWindowToInterrupt), FontSmall, 0, HelpLineLower);
    char designation[160];
    std::snprintf(designation, sizeof designation, "%s %s", Text(TextId::ForcePhrasePrefix), ForceName(force).c_str());
    char announcement[400];
    std::snprintf(announcement, sizeof announcement, "%s %s", designation, Text(TextId::AreMovingUnderComputerControl));
    ShowHelpLine(announcement, FontSmall, 0, HelpLineUpper);

    // Limits how far from the formation's centre a unit may be before consolidation treats it as
    // far off. At level 2 a roll of 0 gives 9 and a roll of 4 gives 13; at level 0 the same rolls
    // give 5 and 9.
    POSearchRadius = RandomInRange(0, 4) + 2 * POIntelligenceLevel() + 5;
    POFirstMove = firstMove ? 1 : 0;
    ComputerPlayerRunning = 1;
    ResetPumpClock();

    for (;;) {
        OpenPOLog();
        if (firstMove)
            POLog("Begin PO turn %d first move: %s", Calendar.currentTurn + 1, designation);
        else
            POLog("Begin PO follow up move %d: %s", Calendar.currentTurn + 1, designation);
        // Marks from an earlier round must go, because ExecutePOMove does not dig in a unit that
        // carries one.
        for (uint32_t unit = force * UnitsPerForce; unit < static_cast<uint32_t>((force + 1) * UnitsPerForce); ++unit)
            UnitTable[unit].CHARACTERISTICS &= ~CharContinuedAttack;
        if (firstMove) SettlePOEmbarkedUnits();
        SetGeneralOrders();
        // Bridges are repaired with general orders above 1 and blown with 1 or less, so one value
        // of the orders does not lead to both.
        if (POGeneralOrders > 1) RepairPOBridges();
        {
            // The formations' moves edit no map: the land areas answer their hopeless route
            // questions. (Bridges are repaired before them and blown after them.)
            const LandAreaScope areas;
            BuildPOFormationList();
            RunPOFormationPass();
        }
        if (POIntelligenceLevel() >= 1 && ComputerPlayerRunning && POGeneralOrders <= 1) BlowBridgesInRetreat();
        if (!StandardRules) PlanAirMissions();
        CancelBlockedAirStrikes();
        POLog("End PO move.");
        ClosePOLog();
        // An interrupted move skips EndComputerMove, so the turn is not handed over; the assaults
        // are cleared below instead.
        if (!ComputerPlayerRunning) break;
        const ComputerMoveEnd end = EndComputerMove();
        // Returns without Leave on purpose: the running flag stays set and the deferred messages
        // stay aside until FinishAfterFollowUps closes this move.
        if (end == ComputerMoveEnd::FollowUpsDue) return {true, false};
        const bool sameForceMovesOn = end == ComputerMoveEnd::SameForceMovesOn;
        if (sameForceMovesOn && !ScenarioEnded) {
            if (ComputerPlayerRunning) continue;
            break;
        }
        if (ComputerPlayerRunning) {
            // The turn went to the other force (or the game ended): a first move asks its caller
            // to call again, which plays the other force when the computer plays it; a follow-up
            // ends its caller's loop.
            const bool again = firstMove && !ScenarioEnded && !sameForceMovesOn;
            return {false, Leave(again, outermost)};
        }
        break;
    }
    // Reached when the running flag was cleared during the move or by its end processing; a move
    // that hands over normally has returned above and keeps its assaults.
    ClearAssaultsForExit();
    return {false, Leave(!ScenarioEnded, outermost)};
}

// The end of a move that waited for its follow-up moves, once their loop is over: the end of turn
// has answered that the same force moved on. Every move leaves the running flag clear, so it is
// still set only when the first follow-up could not start because the game had ended; the move
// then leaves at once, as a move handed over does.
bool FinishAfterFollowUps(bool outermost) {
    if (ComputerPlayerRunning && ScenarioEnded) return Leave(false, outermost);
    ClearAssaultsForExit();
    return Leave(!ScenarioEnded, outermost);
}

}  // namespace

bool opponent::RunComputerPlayer(bool firstMove) {
    // Returns before Depth is raised, so a call with nothing to do leaves the count alone.
    if (!IsComputerMoveDue()) return false;
    ++Depth;
    // The follow-up moves are played in this loop, not inside the move that called for them:
    // waiting counts the moves that wait for their follow-ups' loop to end. A move that answers
    // true to its follow-up loop is followed by another follow-up; one that answers false ends
    // that loop, and the move that waited for it finishes.
    int waiting = 0;
    for (;;) {
        bool answer = false;
        if (IsComputerMoveDue()) {
            // Only the first round can be a first move, and it is outermost only when no other
            // call is under way. While a move waits, the rounds are follow-ups.
            const MoveOutcome move = PlayComputerMove(waiting == 0 && firstMove, waiting == 0 && Depth == 1);
            if (move.followUpsDue) {
                ++waiting;
                continue;
            }
            answer = move.answer;
        }
        // With one move waiting, a follow-up that answers false drops waiting to 0, and the
        // finished move's answer is returned whatever it is. With two waiting, a true answer from
        // the inner one stops here with waiting at 1, and another follow-up is played.
        while (!answer && waiting > 0) {
            --waiting;
            answer = FinishAfterFollowUps(waiting == 0 && Depth == 1);
        }
        if (waiting == 0) {
            --Depth;
            return answer;
        }
    }
}
