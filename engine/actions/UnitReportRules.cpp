// The unit report's deployment gate and change, transport actions, stack stepping and the air
// staff switch.
#include "engine/actions/UnitReportRules.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/actions/UnitStatusChooser.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/moves/AirmobileBoarding.h"
#include "engine/moves/CombatPlanning.h"
#include "engine/moves/HexUnit.h"
#include "engine/moves/UnitOnMap.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "state/AirmobileLift.h"
#include "state/Deployment.h"
#include "state/HexPredicates.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// Decides what a player may change from the unit report and carries it out: deployment, transport,
// the next unit of a stack and the air staff option. CanChangeUnitDeployment is the gate for the
// deployment box, and ClickDeploymentBox asks it before ChangeUnitDeployment, which itself checks
// only for equipment. Transport actions are listed by BuildTransportOptions and checked against
// that list again when carried out. ShowReportAgain stores the report's result before it posts the
// request that acts on the change.
bool IsAttackOrder(uint32_t status) {
    return status == StatusAttack || status == StatusLimitedAttack || status == StatusNuclearAttack ||
           status == StatusBridgeAttack || status == StatusAirfieldAttack;
}

// The statuses a click may change: postures, missions, attack orders and an embarkation; the
// reinforcement statuses only while the deployment editor places them.
bool IsChangeableStatus(uint32_t status) {
    // This relies on the numeric order of the status values: everything from Defending to
    // LimitedAttack passes.
    if (status >= StatusDefending && status <= StatusLimitedAttack) return true;
    if (status == StatusEmbarked || IsAttackOrder(status)) return true;
    return status <= StatusArrivesOnEvent && AppMode == ModeDeploymentEditor;
}

void ShowReportAgain() {
    UnitReportResult = 2;
    PostToMainWindow(MainWindowRequest::UnitChanged);
}

}  // namespace

bool CanChangeUnitDeployment(uint32_t unit) {
    const bool game = AppMode == ModeGame;
    // The standard rules lock deployment in the game only; the editors are not held by them.
    if (game && StandardRules) return false;
    if (!UnitHasEquipment(unit, false)) return false;
    const UnitRecord& u = UnitTable[unit];
    // The tests for an inactive air formation and an excluded hex apply in the game only, while
    // the formation hold between them applies in every mode.
    if (game && IsAirUnit(unit) && !IsUnitFormationActive(unit)) return false;
    if (u.CHARACTERISTICS & CharFormationHold) return false;
    if (game && IsHexExcluded(u.X, u.Y)) return false;
    return IsChangeableStatus(u.STATUS);
}

bool CanChangeAirMission(uint32_t unit) { return CanChangeUnitDeployment(unit); }

bool IsDeploymentBoxEnabled(uint32_t unit) { return IsUnitOnMap(unit) && CanChangeUnitDeployment(unit); }

bool ChangeUnitDeployment(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return false;
    UnitRecord& u = UnitTable[unit];
    // Both values are saved first because u refers to the live record, which the calls below may
    // change.
    const uint32_t status = u.STATUS, entry = u.ENTRY;
    if (IsUnitOnMap(unit)) {
        // Postures open the chooser, attack orders are called off at once and an embarked unit is
        // refreshed on the map. A status that matches no branch leaves the record alone.
        if (status >= StatusDefending && status <= StatusMoving) {
            ChooseUnitStatus(unit);
        } else if (IsAttackOrder(status)) {
            if (IsGroundUnitAtSea(unit)) {
                // Still at sea: Mobile would leave it standing on open water.
                CancelUnitAttack(unit);
            } else {
                u.STATUS = StatusMobile;
                u.GOINGTOX = 999;
            }
        } else if (status == StatusEmbarked) {
            // The same call carries out the Disembark action in CarryOutTransportAction.
            RefreshUnitOnMap(unit, true);
        }
    } else if (AppMode == ModeDeploymentEditor) {
        // A unit off the map has its entry asked for, and only in the deployment editor; in other
        // modes nothing happens to it.
        AskUnitEntry(unit);
    }
    // ENTRY is compared too, so a new entry counts as a change even when the status stays the
    // same.
    return u.STATUS != status || u.ENTRY != entry;
}

bool ClickDeploymentBox(uint32_t unit) { return CanChangeUnitDeployment(unit) && ChangeUnitDeployment(unit); }

TransportOptions BuildTransportOptions(uint32_t unit) {
    TransportOptions t;
    if (!UnitHasEquipment(unit, false)) return t;
    auto add = [&t](int32_t action) {
        if (t.count < 4) t.actions[t.count++] = action;
    };
    // An embarked unit that can disembark is offered that alone. One that cannot goes on to the
    // boarding tests.
    if (IsUnitEmbarked(unit) && CanUnitDisembark(unit)) {
        add(1);
        return t;
    }
    // The calls set the order of the list, with ships before the helicopter: a unit that can board
    // everything gets 2, 3, 5, 4. An entry must be read by its action number, not by its position.
    if (CanBoardTrain(unit)) add(2);
    if (CanBoardAircraft(unit)) add(3);
    if (CanBoardShip(unit)) add(5);
    if (CanBoardAirmobileLift(unit)) add(4);
    return t;
}

const char* TransportOptionsTitle(uint32_t unit) {
    // An invalid unit is treated as not deployed and so gets the general title.
    const uint32_t status = IsUnitIndexValid(unit) ? UnitTable[unit].STATUS : StatusNotDeployed;
    if (status == StatusEmbarkedRail) return Text(TextId::RailTransport);
    if (status == StatusEmbarkedAir) return Text(TextId::AirTransport);
    return Text(TextId::TransportOptions);
}

const char* TransportActionLabel(int32_t action) {
    switch (action) {
    case 1: return Text(TextId::Disembark);
    case 2: return Text(TextId::BoardTrain);
    case 3: return Text(TextId::BoardAircraft);
    case 4: return Text(TextId::BoardHelicptr);
    case 5: return Text(TextId::BoardShips);
    default: return "";
    }
}

bool CarryOutTransportAction(uint32_t unit, int32_t action) {
    // The list is built afresh, so an action that was offered earlier but is no longer possible is
    // refused.
    const TransportOptions offered = BuildTransportOptions(unit);
    bool isOffered = false;
    for (int i = 0; i < offered.count; ++i) isOffered = isOffered || offered.actions[i] == action;
    if (!isOffered) return false;
    switch (action) {
    case 1: {
        // The status is read before the refresh, which may change it. Only coming down from
        // airmobile lift shows the report again and answers true; every other action answers
        // false.
        const bool lifted = UnitTable[unit].STATUS == StatusEmbarkedAirmobile;
        if (lifted) ShowReportAgain();
        RefreshUnitOnMap(unit, true);
        return lifted;
    }
    case 2: BoardTrain(unit); break;
    case 3: BoardAircraft(unit); break;
    case 4: BoardAirmobileLift(unit); break;
    case 5: BoardShip(unit); break;
    default: break;
    }
    return false;
}

uint32_t NextUnitInStack(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return unit;
    const uint32_t below = UnitTable[unit].NextInStack;
    // The unit below comes next; when the link names no unit with equipment, as at the bottom of a
    // stack, ResolveHexUnit picks the unit.
    if (UnitHasEquipment(below, false)) return below;
    return ResolveHexUnit(unit);
}

bool SelectNextGroupedUnit() {
    const uint32_t next = NextUnitInStack(CurrentUnit);
    // Getting the same unit back means there is no other to step to, so nothing is moved or
    // posted.
    if (next == CurrentUnit || !UnitHasEquipment(next, false)) return false;
    SendTopUnitToBottom(UnitTable[next].X, UnitTable[next].Y);
    // Set before the report is asked for again, so that it opens on the new unit.
    CurrentUnit = next;
    ShowReportAgain();
    return true;
}

bool ToggleAirStaffAssistant() {
    // A reference to the stored flag, so the assignments below switch the option itself.
    uint32_t& option = GameOptionFlags[OptionAirStaffAssistant];
    if (option) {
        option = 0;
        return false;
    }
    option = 1;
    // Planning runs once the option is on and only when it is switched on. The returned value is
    // the new state of the option.
    PlanAirMissions();
    return true;
}
