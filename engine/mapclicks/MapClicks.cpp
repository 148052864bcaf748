// Map clicks of the game and the deployment editor, unit selection and the stepping ring.
#include "engine/mapclicks/MapClicks.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "engine/editing/UndoCommands.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "engine/movement/DrawnRoute.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/UnitRoutes.h"
#include "engine/moves/AttackOrders.h"
#include "engine/moves/MoveOnRoute.h"
#include "engine/moves/OverrunBombard.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "services/Shell.h"
#include "state/AirmobileLift.h"
#include "state/Deployment.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitSelection.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// NextInCycle holds two things: the top bit is the done mark, the low 31 bits are the index of the
// next unit in the force's ring. A link to unit 12 from a unit marked done reads 0x8000000C and
// gives 12 again once masked, so the link must be masked before it is used as an index.
constexpr uint32_t DoneMark = 0x80000000u;
constexpr uint32_t RingLinkMask = 0x7FFFFFFFu;
// The whole-map redraw that the 3-D views need after a stack changed its order.
constexpr int32_t RedrawWholeMap = 8;
constexpr int32_t RedrawAfterLanding = 4;
constexpr int32_t LandingAttackCode = 31;  // single unit attack, ignoring losses

bool IsMapView3d() { return IsZoom3d(ZoomMode); }

// The index is checked first, so an invalid unit answers false without a read of the table.
bool StandsAt(uint32_t unit, int32_t x, int32_t y) {
    return IsUnitIndexValid(unit) && UnitTable[unit].X == x && UnitTable[unit].Y == y;
}

// The unit before this one in the force's ring: the force's record whose link names it.
uint32_t RingPredecessor(uint32_t unit) {
    const int force = UnitForce(unit);
    // The search below covers one force's block of UnitsPerForce records, and only forces 0 and 1
    // have such a block.
    if (force != 0 && force != 1) return NoUnit;
    const uint32_t base = static_cast<uint32_t>(force) * UnitsPerForce;
    // The ring is linked forwards only, so stepping backwards costs a scan of the whole block. The
    // first record found wins.
    for (uint32_t i = base; i < base + UnitsPerForce; ++i)
        if ((UnitTable[i].NextInCycle & RingLinkMask) == unit) return i;
    return NoUnit;
}

// A landing from the sea onto an enemy-held coast, or any other move along the route.
void MoveCurrentUnit(uint32_t unit, int32_t x, int32_t y) {
    const int force = UnitForce(unit);
    UnitRecord& u = UnitTable[unit];
    // Settled before the move, because the unit's status and the hex's holder are read as they
    // stand now and the move may change both.
    const bool landing = u.STATUS == StatusEmbarkedSea && !IsSideComputerPlayed(force) &&
                         IsHexHeldBySide(x, y, 1 - force);
    MoveUnitOnRoute(DrawnRoute, x, y);
    if (!landing) return;
    // From here on u.X, u.Y is where the unit stands after the move, while x, y is still the hex
    // clicked; the two differ when the unit did not get there. The attack below is ordered only if
    // the clicked hex can still be assaulted from the new position.
    if (IsLandHex(u.X, u.Y)) SetHexOwner(u.X, u.Y, force);
    if (CanUnitMoveTo(unit, x, y, 1)) OrderAttackOnLocation(unit, x, y, LandingAttackCode);
    if (IsHexOnMap(u.X, u.Y)) RedrawHexAndNeighbours(u.X, u.Y);
    RedrawMapAndPresent(RedrawAfterLanding);
}

// The right click of the game: the first rule that applies for the current unit.
void GameRightClick(int32_t x, int32_t y) {
    const uint32_t u = CurrentUnit;
    if (!IsUnitIndexValid(u)) return;
    // A unit that is not on the map can do nothing here but open its menu, and only when its
    // stored position is the hex clicked.
    if (!IsUnitOnMap(u)) {
        // A pending attack or bombardment comes before every other rule for a unit on the map, so
        // a right click on any hex, even a fresh target, goes to the cancel handler first.
        if (StandsAt(u, x, y)) UnitOrdersMenu(u, true);
    } else if (CanUnitMoveToTarget(u) || IsAssaultBlocked(u)) {
        HandleCancelAttackClick();
    } else if (CanUnitMoveTo(u, x, y, 1)) {
        ExecuteOverrunOrder(u, x, y);
    } else if (CanUnitAttackHex(u, x, y) || CanUnitBombardTransportHex(u, x, y) || CanUnitBombardHex(u, x, y)) {
        HandleAttackTargetClick(x, y);
    } else if (CanUnitReachHex(u, x, y, 0)) {
        MoveCurrentUnit(u, x, y);
    } else if (StandsAt(u, x, y)) {
        // Reached only when no order applies to the hex, so the unit's own hex opens the menu
        // rather than counting as a move.
        UnitOrdersMenu(u, true);
    }
}

}  // namespace

bool CanTakeOrders(uint32_t unit) { return CanUnitReceiveOrders(unit, true); }

bool MapViewClickAtHex(int32_t x, int32_t y, int side, bool rightButton) {
    // Left clicks change undoable state too (a stack cycled, a unit selected and settled).
    SaveUndoSnapshot();
    // The pair is shifted before the map test, so a click off the map is remembered too and
    // becomes the previous hex of the next click.
    EditorPreviousHex = EditorClickedHex;
    EditorClickedHex = {x, y};
    if (!IsHexOnMap(x, y)) return false;
    switch (AppMode) {
    case ModeGame:
    case ModeDeploymentEditor: return HandleMapClick(x, y, rightButton);
    case ModeScenarioEditor: return EditorMapClick(x, y, side, rightButton);
    default: return false;
    }
}

bool HandleMapClick(int32_t x, int32_t y, bool rightButton) {
    if (!rightButton) {
        // A left click on a hex without a usable top unit selects nothing; in the deployment
        // editor it steps to the next deployment mode instead.
        if (UnitHasEquipment(HexTopUnit(x, y), true)) {
            const bool selected = SelectUnitAtHex(x, y);
            RedrawMapAndPresent(0);
            return selected;
        }
        if (AppMode == ModeDeploymentEditor) StepDeploymentMode(false);
        return true;
    }
    if (AppMode == ModeDeploymentEditor)
        DeploymentRightClick(x, y);
    else
        GameRightClick(x, y);
    if (CropCirclesMode) RedrawMapAndPresent(0);
    UpdateHoverHelp();
    return true;
}

bool SelectUnitAtHex(int32_t x, int32_t y) {
    const uint32_t top = HexTopUnit(x, y);
    if (!UnitHasEquipment(top, true)) return false;
    // Three cases follow: a unit the player may not select, the unit that is current already, and
    // another selectable unit. CurrentUnit is left alone in the first.
    if (!IsSelectableUnit(top)) {
        // Another force's stack is only turned over for a look, when it is seen at all.
        if (IsVisibleMultiUnitStack(x, y) && SendTopUnitToBottom(x, y)) {
            RedrawHex(x, y, false, false);
            // The top unit is read again, because the stack has just been turned and the box must
            // show the unit now on top.
            RedrawUnitBox(static_cast<int32_t>(HexTopUnit(x, y)));
            if (IsMapView3d()) RedrawMapAndPresent(RedrawWholeMap);
        }
    } else if (top == CurrentUnit) {
        if (SendTopUnitToBottom(x, y)) RedrawHex(x, y, false, false);
        // Read after the stack was turned: with A on top of B and A current, B is selected. When
        // the stack could not be turned, the same unit is selected again.
        SelectUnit(HexTopUnit(x, y), true);
        if (IsMapView3d()) RedrawMapAndPresent(RedrawWholeMap);
        UpdateHoverHelp();
    } else {
        SelectUnit(top, true);
        UpdateHoverHelp();
    }
    if (CropCirclesMode) RedrawMapAndPresent(0);
    return true;
}

bool UnitRingFilter(int filter, uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return false;
    const UnitRecord& u = UnitTable[unit];
    switch (filter) {
    case RingUnmoved:
    case RingUnmovedNotDone:
        // A unit with an attack or bombardment pending counts as busy, so stepping passes over it
        // even if it has movement left.
        if (!IsUnitOnMap(unit) || CanUnitMoveToTarget(unit) || IsAssaultBlocked(unit) || IsAirUnit(unit) ||
            u.MovementLeft <= 0)
            return false;
        // The done mark matters to RingUnmovedNotDone only; RingUnmoved finds a marked unit as
        // well.
        return filter == RingUnmoved || !(u.NextInCycle & DoneMark);
    case RingDisembarkable: return CanUnitDisembark(unit);
    case RingAny: return true;
    default: return false;
    }
}

uint32_t NextUnitInRing(int direction, int filter) {
    const uint32_t start = CurrentUnit;
    // Without a valid current unit the walk below is skipped, and the search falls to the scan of
    // CurrentForce's block.
    const int force = IsUnitIndexValid(start) ? UnitForce(start) : CurrentForce;
    if (force != 0 && force != 1) return start;
    uint32_t at = start;
    // The step limit ends the walk even if the links form a loop that never comes back to the
    // start.
    for (int step = 0; step < UnitCount && IsUnitIndexValid(at); ++step) {
        const uint32_t next = direction > 0 ? UnitTable[at].NextInCycle & RingLinkMask : RingPredecessor(at);
        // Coming back to the start means the whole ring was tried. NoUnit, which RingPredecessor
        // also returns when no record links to the unit, ends the walk early.
        if (next >= NoUnit || next == start) break;
        if (UnitRingFilter(filter, next)) return next;
        at = next;
    }
    if (UnitRingFilter(filter, start)) return start;
    const uint32_t base = static_cast<uint32_t>(force) * UnitsPerForce;
    // The scan goes by index and not by link, so it also finds units that the ring did not lead
    // to.
    for (uint32_t i = base; i < base + UnitsPerForce; ++i)
        if (UnitRingFilter(filter, i)) return i;
    return start;
}

void SelectNextUnmovedUnit(int direction) {
    const uint32_t next = NextUnitInRing(direction, RingUnmovedNotDone);
    // NextUnitInRing can hand back the current unit when no other passes. Nothing is marked then,
    // so the last unmoved unit does not become done by stepping.
    if (!UnitHasEquipment(next, false) || next == CurrentUnit) return;
    // The mark goes on the unit being left, so it must be set before SelectUnit changes
    // CurrentUnit.
    if (IsUnitIndexValid(CurrentUnit)) UnitTable[CurrentUnit].NextInCycle |= DoneMark;
    SelectUnit(next, true);
}

void SelectNextAnyUnit(int direction) {
    const uint32_t next = NextUnitInRing(direction, RingAny);
    if (!IsUnitIndexValid(next) || next == CurrentUnit) return;
    // The mark is cleared on the unit being left, not on the one arrived at, which brings the
    // former back into the unmoved stepping.
    if (IsUnitIndexValid(CurrentUnit)) UnitTable[CurrentUnit].NextInCycle &= ~DoneMark;
    SelectUnit(next, true);
}

void SelectNextFilteredUnit() {
    const uint32_t next = NextUnitInRing(1, RingDisembarkable);
    if (IsUnitIndexValid(next) && next != CurrentUnit) SelectUnit(next, true);
}

void SelectAdjacentFormation(int direction, bool game) {
    const uint32_t formation = StepFormationWithUnits(CurrentForce, direction, game);
    // The step may return the selected formation itself or one without units; both leave the
    // selection as it is.
    if (formation == SelectedFormation || !FormationHasUnits(CurrentForce, formation, game)) return;
    const uint32_t unit = FirstValidUnitOfFormation(CurrentForce, formation, game);
    if (IsUnitIndexValid(unit)) SelectUnit(unit, true);
}
