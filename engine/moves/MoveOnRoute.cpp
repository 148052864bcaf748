// The route mover.
#include "engine/moves/MoveOnRoute.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/ItemsLeftBehind.h"
#include "engine/movement/MoveAnimation.h"
#include "engine/moves/HexUnit.h"
#include "engine/moves/MoveAttackMenu.h"
#include "engine/moves/MoveStep.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMarkedHexes.h"
#include "state/UnitMovement.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// The answers of ShowMoveAttackMenu that are told apart here. With any other answer the top unit
// of the hex moves alone.
constexpr int32_t AnswerGroup = 1;
constexpr int32_t AnswerFormation = 2;
constexpr int32_t AnswerAbort = 4;

bool Is3dView() { return IsZoom3d(ZoomMode); }

// A unit without a formation record counts as inactive, and so does any activationState other than
// 1.
bool IsFormationActive(uint32_t unit) {
    const FormationRecord* f = Formation(UnitForce(unit), FormationOfUnit(unit));
    return f && f->activationState == 1;
}

// A helicopter that flies itself is carried by airmobile lift from its own hex. Only its own
// earlier bookings are dropped: other units in the air keep theirs.
bool KeepOthersBookings(uint32_t owner, uint32_t lifted) { return owner != lifted; }

// The type test needs the helicopter types to be consecutive values. An embarked or already
// airmobile unit is left alone, so a second call neither drops its bookings nor marks its hex
// again.
void StartHelicopterMove(uint32_t unit) {
    UnitRecord& u = UnitTable[unit];
    const int type = UnitType(unit);
    if (type < TypeAttackHelicopter || type > TypeTransportHelicopter || u.STATUS == StatusEmbarkedAirmobile ||
        IsUnitEmbarked(unit))
        return;
    DropAirmobileBookings(KeepOthersBookings, unit);
    SetUnitMarkedHex(unit, u.X, u.Y);
    u.STATUS = StatusEmbarkedAirmobile;
}

// Entry 0 the top of the hex, then (group move) the rest of its stack; followers that cannot
// come along are dropped.
void BuildGroup(uint32_t group[StackLimit], int32_t answer, int32_t x, int32_t y) {
    for (int i = 0; i < StackLimit; ++i) group[i] = NoUnit;
    uint32_t stack[StackLimit];
    const int n = CollectStackUnits(x, y, stack);
    if (n == 0) return;
    // The leader is the top of the stack, whichever unit CurrentUnit is.
    group[0] = stack[0];
    if (answer != AnswerGroup) return;
    const int routeClass = UnitRouteClass(group[0]);
    for (int i = 1; i < n; ++i) {
        const uint32_t v = stack[i];
        // Followers keep their stack index as slot number, and the slot is their distance behind
        // the leader. A dropped follower leaves a gap that nobody closes up.
        group[i] = v;
        if (!UnitHasEquipment(v, false)) continue;
        const uint32_t status = UnitTable[v].STATUS;
        // FixedUnitPrompt stands last so that it is reached only for followers that pass the other
        // tests.
        if (UnitRouteClass(v) != routeClass || !IsUnitOnMap(v) || status == StatusAttack ||
            status == StatusLimitedAttack || !IsFormationActive(v) || !FixedUnitPrompt(v))
            group[i] = NoUnit;
    }
}

void FinishMove(uint32_t unit) {
    RedrawMapView(0);
    PresentAll();
    if (UnitHasEquipment(unit, true)) HighlightCurrentUnitHex();
}

}  // namespace

// An abort or a refused prompt returns before the drawn route is erased. After that the steps are
// copied, the group is built, and MoveUnitOneHex is called for one member and one hex at a time.
void MoveUnitOnRoute(DrawnRouteRecord& route, int32_t x, int32_t y) {
    const uint32_t unit = CurrentUnit;
    if (!UnitHasEquipment(unit, true)) return;
    const int32_t answer = ShowMoveAttackMenu(unit, x, y, MenuKindMove);
    if (answer == AnswerAbort) return;
    if (!FixedUnitPrompt(unit)) return;
    EraseDrawnRoute(route);

    int32_t targetX = x, targetY = y;
    if (AppMode != ModeGame && answer != AnswerFormation) {
        const MapHex h = ScreenToHex();
        targetX = h.x;
        targetY = h.y;
    }
    // Must run before the movement class is read, because it can change the unit's status.
    StartHelicopterMove(unit);
    bool airLifted = UnitMovementClass(unit, false) == MoveClassCarriedByAir;
    // Kept because the unit's own X and Y change as it moves, while a failed air lift has to
    // return here.
    const int32_t startX = UnitTable[unit].X, startY = UnitTable[unit].Y;
    if (targetX == startX && targetY == startY) {
        FinishMove(unit);
        return;
    }
    // An x of 999 ends PathStepList. In the first entry it means that there is no route to walk.
    if (answer != AnswerFormation && PathStepList[0].x == 999) {
        RedrawHex(startX, startY, false, false);
        if (UnitHasEquipment(unit, false)) RedrawUnitBox(static_cast<int32_t>(unit));
        PathStepList[0].x = 999;
        FinishMove(unit);
        return;
    }

    uint32_t group[StackLimit];
    BuildGroup(group, answer, startX, startY);
    // The walk uses a local copy, so changes to PathStepList during the move cannot alter the
    // steps still to come.
    int32_t stepX[PathStepScanLimit], stepY[PathStepScanLimit];
    int n = 0;
    while (n < PathStepScanLimit && PathStepList[n].x < 999) {
        stepX[n] = PathStepList[n].x;
        stepY[n] = PathStepList[n].y;
        ++n;
    }
    route.SoundPlayed = 0;
    if (airLifted && IsUnitIndexValid(group[0])) AbandonFixedEquipment(group[0], 2);

    uint8_t last = 0;
    // In round r the member in slot k takes step r - k. With n = 4, the leader takes steps 1 to 3
    // in rounds 1 to 3 and slot 2 takes them in rounds 3 to 5. The extra rounds let the tail
    // finish; entry 0 is never entered.
    for (int r = 1; r <= n + 8; ++r) {
        for (int k = 0; k < StackLimit; ++k) {
            const int s = r - k;
            const uint32_t member = group[k];
            if (s <= 0 || s >= n || !UnitHasEquipment(member, false)) continue;
            // Decided by coordinates, not by index: a route that stops short of (x, y) has no
            // final step, and an air lift on it never lands.
            const bool final = stepX[s] == x && stepY[s] == y;
            last = MoveUnitOneHex(&route.SoundPlayed, member, stepX[s], stepY[s],
                                  k == 0 ? MoveStepMove : MoveStepFollow, 1, final ? 1 : 0, 1);
            if (!airLifted) continue;
            if (!UnitHasEquipment(member, false)) {
                RedrawHex(stepX[s], stepY[s], false, false);
                if (IsHexOnMap(stepX[s - 1], stepY[s - 1])) RedrawHex(stepX[s - 1], stepY[s - 1], false, false);
                if (Is3dView()) RedrawMapAndPresent(0);
            } else if (!final && UnitTable[member].STATUS != StatusEmbarkedAir) {
                // An air lift lands at the end of its route or not at all: back to the start.
                PutUnitOnHex(startX, startY, member);
                RedrawHex(stepX[s], stepY[s], false, false);
                RedrawHex(startX, startY, false, false);
                if (Is3dView()) RedrawMapView(0);
                // In game mode MoveUnitOneHex refuses a move without points, so the later rounds
                // cannot carry this unit off again.
                UnitTable[member].MovementLeft = 0;
                UnitTable[member].STATUS = StatusReorganizing;
                // Cleared for the whole group: the later steps of other members skip this handling
                // too.
                airLifted = false;
            }
        }
    }
    route.SoundPlayed = 0;

    if (UnitHasEquipment(unit, true) && ResolveHexUnit(unit) != unit) BringUnitToTopAndShow(unit);
    if (UnitHasEquipment(unit, false)) {
        RedrawUnitBox(static_cast<int32_t>(unit));
        PresentAll();
    }
    // A landing that became an assault keeps its route.
    if (last == 0) PathStepList[0].x = 999;
    FinishMove(unit);
}
