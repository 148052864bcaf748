// Units coming back onto the map, their pickup hexes, and making a unit current.
#include "engine/moves/UnitOnMap.h"

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/combat/UnitPutBack.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveAnimation.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/PathFinders.h"
#include "engine/moves/MoveContact.h"
#include "engine/moves/SelectionOnMap.h"
#include "services/MapView.h"
#include "state/Deployment.h"
#include "state/FogOfWar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "state/UnitLoad.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

void ReturnUnitToMarkedHex(uint32_t unit, bool moveHighlight) {
    if (!IsUnitIndexValid(unit)) return;
    RefreshTargetMarkerHex(unit, moveHighlight);
    // The unit may now stand elsewhere, so path searches made from its former place are dropped.
    ForgetPathSearches();
}

void RefreshUnitOnMap(uint32_t unit, bool settle) {
    if (!UnitHasEquipment(unit, true)) return;
    UnitRecord& u = UnitTable[unit];
    const int force = UnitForce(unit);
    if (settle) ReleaseTransportCapacity(unit);
    // Remembered here because STATUS is overwritten below, while the landing rules further down
    // still depend on it.
    const bool airmobileLanding = u.STATUS == StatusEmbarkedAirmobile;
    int64_t share = 100;
    if (airmobileLanding) {
        // A landing ignores the points left: helicopters get none and other units half of the new
        // allowance.
        share = IsHelicopterUnit(unit) ? 0 : 50;
        RevealAroundHex(0, u.X, u.Y, force);
        RedrawHexAndNeighbours(u.X, u.Y);
    } else if (u.MovementFull > 0) {
        // The share is a whole percentage, rounded down, and the 64-bit product cannot overflow.
        // With 7 of 20 points left it is 35, and a new allowance of 10 gives 3. A MovementFull of
        // 0 skips the division and leaves the share at 100.
        share = int64_t{u.MovementLeft} * 100 / u.MovementFull;
    }
    u.STATUS = StatusMobile;
    u.MovementFull = UnitMovementAllowance(unit, 1);
    u.MovementLeft = static_cast<int32_t>(int64_t{u.MovementFull} * share / 100);

    // A headquarters does not fight for a hex it lands on; it goes back if the hex is not its own.
    const bool headquartersAbroad = airmobileLanding && IsHeadquarters(unit) && HexOwner(u.X, u.Y) != force;
    if (airmobileLanding && !headquartersAbroad) {
        // Contact is decided by the unit directly beneath, so the landing unit must already lie
        // above the enemy in the stack.
        const uint32_t below = u.NextInStack;
        if (IsUnitIndexValid(below) && UnitForce(below) != force)
            ResolveMoveContact(&DrawnRoute.SoundPlayed, unit, u.X, u.Y, MoveClassAirmobile);
    }
    // The contact may have cost the unit its equipment or place on the map, so it is tested again
    // and its position is read afresh.
    if (!UnitHasEquipment(unit, true)) return;
    const int32_t x = u.X, y = u.Y;
    if (!headquartersAbroad && CanUnitDeployAt(x, y, unit, true)) {
        SetHexOwner(x, y, force);
        RedrawHexAndNeighbours(x, y);
    } else {
        // x and y still hold the landing hex, so the redraws below show the hex the unit has left.
        ReturnUnitToMarkedHex(unit, true);
        RedrawHex(x, y, false, false);
        if (!IsHexOnScreen(x, y))
            CenterAndRedraw(x, y);
        else
            RedrawHex(x, y, false, false);
    }
    ForgetPathSearches();
}

void SelectUnit(uint32_t unit, bool full) {
    if (!UnitHasEquipment(unit, false)) return;
    const uint32_t previous = CurrentUnit;
    // The former unit settles before CurrentUnit and CurrentForce change. Selecting the same unit
    // again skips this, so a lift in progress is not brought down.
    if (previous != unit && UnitHasEquipment(previous, true)) {
        const UnitRecord& p = UnitTable[previous];
        if (UnitType(previous) == TypeGuerrilla) {
            SetHexOwner(p.X, p.Y, UnitForce(previous));
            RedrawHexAndNeighbours(p.X, p.Y);
        }
        if (p.STATUS == StatusEmbarkedAirmobile) RefreshUnitOnMap(previous, false);
    }
    CurrentUnit = unit;
    CurrentForce = UnitForce(unit);
    const uint32_t formation = FormationOfUnit(unit);
    // The short form sets the selection and the stack order and returns before the route,
    // highlight and view work.
    if (!full) {
        SelectedFormation = formation;
        BringUnitToTop(unit);
        return;
    }
    UnitRecord& u = UnitTable[unit];
    if (IsAssaultBlocked(unit) || CanUnitMoveToTarget(unit)) {
        // The old route is erased while DrawnRoute still describes it, before the single step
        // replaces it.
        if (IsRouteDrawn()) EraseDrawnRoute(DrawnRoute);
        SetSingleStepRoute(unit, u.GOINGTOX, u.GOINGTOY);
    }
    BringUnitToTopAndShow(unit);
    RedrawUnitBox(static_cast<int32_t>(unit));
    // For a computer-played side the view does not follow the unit; the formation is just
    // recorded.
    if (IsSideComputerPlayed(CurrentForce)) {
        SelectedFormation = formation;
        return;
    }
    // The formation becomes the selected one either way; its highlight is redrawn only when the
    // view was not redrawn whole by the centring.
    if (!CenterOnCurrentUnit()) {
        // SelectFormation must run before the assignment, since it compares against the old value
        // to decide on a redraw. The assignment covers the modes in which it returns without
        // storing anything.
        SelectFormation(CurrentForce, formation);
        SelectedFormation = formation;
    } else {
        SelectedFormation = formation;
        if (AppMode == ModeDeploymentEditor) DrawMicroview();
    }
}
