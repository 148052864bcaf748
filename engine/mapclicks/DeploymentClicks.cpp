// The deployment editor's modes, placing and removing units, objectives, hints and "Remove All
// Units".
#include "engine/mapclicks/DeploymentClicks.h"

#include <cstdio>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/editing/OwnershipCommands.h"
#include "engine/editing/UndoCommands.h"
#include "engine/mapclicks/ObjectiveQuestions.h"
#include "engine/mapclicks/UnitOrdersMenu.h"
#include "engine/moves/UnitOnMap.h"
#include "engine/turn/Supply.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/Deployment.h"
#include "state/ForceDeployment.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/MapLookups.h"
#include "state/ObjectiveTracks.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitPlacement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

enum ObjectiveMenuChoice : int { ObjectiveRemove = 1, ObjectiveInsert = 2, ObjectiveSequence = 3 };

bool StandsAt(uint32_t unit, int32_t x, int32_t y) {
    return IsUnitIndexValid(unit) && UnitTable[unit].X == x && UnitTable[unit].Y == y;
}

// Tests the position alone; a unit without equipment passes too if its coordinates are on the map.
bool OnMap(uint32_t unit) { return IsUnitIndexValid(unit) && IsHexOnMap(UnitTable[unit].X, UnitTable[unit].Y); }

// The unit's name as counters and hints show it.
FixedText<264> UnitShownName(uint32_t unit) {
    // One byte longer than NAME and zeroed, so that a name filling all its bytes is still
    // terminated.
    char name[UnitNameBytes + 1] = {};
    for (int k = 0; k < UnitNameBytes && UnitTable[unit].NAME[k]; ++k) name[k] = UnitTable[unit].NAME[k];
    return DisplayName(name);
}

std::string Joined(const char* words, const char* name) {
    char text[320];
    FormatClipped(text, sizeof text, "%s %s.", words, name);
    return text;
}

// After "&Remove this objective" the hex keeps its objective value while any formation's track
// in use still has a point there; the last point taken away takes the value with it.
void RemoveObjectivePoint(int force, uint32_t formation, int point, int32_t x, int32_t y) {
    ObjectiveTrack* track = TrackInUse(force, formation);
    if (!track) return;
    // The point must be emptied before the search below, or the search could find this very point
    // and the hex would keep its value. A force above 1 in the search result means that no track
    // has a point there.
    track->points[point].x = NoHex;
    track->points[point].value = 0;
    if (FindObjectivePointAnyForce(x, y).force > 1) Hex(x, y).VictoryPoints = 0;
}

}  // namespace

// The two arguments pick the overload that draws, so this does not call itself.
void DrawDeploymentPanel() { ::DrawDeploymentPanel(DeploymentModeName(DeploymentMode), ScreenPanelActive() != 0); }

void StepDeploymentMode(bool backward) {
    // Adding the count less 1 steps back without going negative: from mode 0 it gives the last
    // mode. A mode that was already negative can leave a negative remainder, which the next line
    // turns into 0.
    DeploymentMode = (DeploymentMode + (backward ? DeploymentModeCount - 1 : 1)) % DeploymentModeCount;
    if (DeploymentMode < 0) DeploymentMode = 0;
    if (CropCirclesMode) RedrawMapView(0);
    UpdateHoverHelp();
    DrawDeploymentPanel();
    PresentAll();
    char text[128];
    FormatClipped(text, sizeof text, "%s %s.", Text(TextId::CurrentDeploymentMode), DeploymentModeName(DeploymentMode));
    if (!IsComputerPlayerRunning()) ShowHelpLine(text, FontMedium, 0, HelpLineUpper);
}

// The mode numbers here must keep the meaning they have in DeploymentHint, which announces the
// same click before it is made.
void DeploymentRightClick(int32_t x, int32_t y) {
    switch (DeploymentMode) {
    case 0:
        // Placing is tried first. The orders menu opens only when nothing was placed and the
        // current unit already stands on the clicked hex.
        if (!PlaceCurrentUnitAt(x, y) && StandsAt(CurrentUnit, x, y)) UnitOrdersMenu(CurrentUnit, true);
        break;
    case 1: RemoveTopUnitAt(x, y); break;
    case 2: ToggleSupplyPoint(CurrentForce, x, y); break;
    case 3: PlaceObjectiveAt(x, y); break;
    case 4: PromptObjectiveValue(x, y); break;
    case 5:
        if (ToggleReentryPoint(x, y)) RedrawMapView(0);
        break;
    case 6: ToggleHexOwnership(x, y); break;
    default: break;
    }
}

// Places only a unit that has equipment and is off the map, so a click elsewhere does not move a
// unit already placed. On success the next unplaced unit becomes current, which lets repeated
// clicks deploy a force one unit after another.
bool PlaceCurrentUnitAt(int32_t x, int32_t y) {
    const uint32_t unit = CurrentUnit;
    if (!UnitHasEquipment(unit, false) || OnMap(unit)) return false;
    // Placed units are seen placed.
    if (UnitVisibilityView == 0) SetUnitVisibility(1);
    // A refusal ends here: GOINGTOX and the current unit stay as they were.
    if (!DeployUnitAtHex(unit, x, y)) return false;
    UnitTable[unit].GOINGTOX = NoHex;
    SelectNextUndeployedUnit(unit);
    UpdateHoverHelp();
    return true;
}

bool DeployUnitAtHex(uint32_t unit, int32_t x, int32_t y) {
    // Checked before the unit leaves its old hex, so that this refusal leaves its position and
    // stack untouched.
    if (!CanUnitDeployAt(x, y, unit, true)) {
        ModalMessageBox(Text(TextId::Deployment), Text(TextId::TheUnitCanNotDeployInThisLocation), {Text(TextId::Continue)});
        return false;
    }
    UnitRecord& u = UnitTable[unit];
    // A unit already on the map has to leave its old stack before it is pushed on the new one.
    if (OnMap(unit))
        RemoveUnitFromMap(unit);
    else
        u.X = NoHex;  // a position off the map is no place to leave a stack from
    if (!PushUnitOnHex(unit, x, y)) return false;
    // The hex passes to the force of the unit, which need not be CurrentForce.
    SetHexOwner(x, y, UnitForce(unit));
    u.STATUS = StatusMobile;
    // The force editor needs only the changed tables; the highlight and the drawing below are left
    // out for it.
    if (AppMode == ModeForceEditor) return true;
    // Read before the highlight is set, since the old hex is passed on to MoveHexHighlight
    // afterwards.
    const MapHex old = HighlightHex();
    SetHighlightHex(x, y);
    MoveHexHighlight(old.x, old.y);
    // View 2 shows borders, and a new owner changes those the hex shares with its neighbours.
    if (PossessionView == 2) RedrawHexAndNeighbours(x, y);
    DrawMicroview();
    return true;
}

void SelectNextUndeployedUnit(uint32_t unit) {
    const int force = UnitForce(unit);
    if (force != 0 && force != 1) return;
    const uint32_t base = static_cast<uint32_t>(force) * UnitsPerForce;
    const uint32_t from = unit - base;
    // Searches the force in a circle, starting after the given unit and leaving that unit out.
    // From the last unit, k = 1 gives (UnitsPerForce - 1 + 1) % UnitsPerForce = 0, the first unit
    // of the force.
    for (uint32_t k = 1; k < static_cast<uint32_t>(UnitsPerForce); ++k) {
        const uint32_t candidate = base + (from + k) % UnitsPerForce;
        if (!UnitHasEquipment(candidate, false) || OnMap(candidate)) continue;
        CurrentUnit = candidate;
        const uint32_t formation = FormationOfUnit(candidate);
        // A unit without a formation leaves the selected formation as it was.
        if (formation < NoFormation) SelectedFormation = formation;
        RedrawUnitBox(static_cast<int32_t>(candidate));
        return;
    }
    // Every unit is placed: the unit stays current and its box shows it placed, not the status
    // it was drawn with before it was placed.
    CurrentUnit = unit;
    RedrawUnitBox(static_cast<int32_t>(unit));
}

void RemoveTopUnitAt(int32_t x, int32_t y) {
    const uint32_t top = HexTopUnit(x, y);
    if (UnitHasEquipment(top, true)) {
        RemoveUnitFromMap(top);
        if (AppMode != ModeGame) UnitTable[top].STATUS = StatusArrivesOnTurn;
        // The unit taken off is selected again, ready to be placed elsewhere in mode 0.
        if (AppMode == ModeDeploymentEditor) SelectUnit(top, true);
    }
    RedrawHex(x, y, false, false);
    UpdateHoverHelp();
}

// A hex that already holds a point of the selected formation opens the menu for that point;
// another hex on the map gets the formation's first empty point. When the track is not in use or
// has no empty point, no point is added.
void PlaceObjectiveAt(int32_t x, int32_t y) {
    SaveUndoSnapshot();
    SetBusyCursor(true);
    const int force = CurrentForce;
    const uint32_t formation = SelectedFormation;
    // A result of ObjectivePointCount or more means that the formation has no point on this hex.
    const int point = FindObjectivePoint(force, x, y, formation);
    if (point < ObjectivePointCount) {
        const int choice = ObjectiveContextMenu(formation);
        if (choice == ObjectiveRemove) RemoveObjectivePoint(force, formation, point, x, y);
        if (choice == ObjectiveInsert) InsertObjectivePoint(force, formation, point);
        if (choice == ObjectiveSequence) CompactObjectiveTracks(formation, force);
        // Any other answer changed nothing, so the full redraw is skipped.
        if (choice >= ObjectiveRemove && choice <= ObjectiveSequence) RedrawMapAndPresent(0);
    } else if (IsHexOnMap(x, y)) {
        const int free = FirstEmptyObjectivePoint(force, formation);
        if (ObjectiveTrack* track = TrackInUse(force, formation); track && free < ObjectivePointCount) {
            // The new point takes over the objective value the hex already has, so placing it does
            // not alter that value.
            track->points[free] = {x, y, Hex(x, y).VictoryPoints};
            // Only the first point of a track directs the formation's units that are still off the
            // map.
            if (free == 0) SendOffMapUnitsToObjective(force, formation, x, y);
            RedrawMapAndPresent(0);
        }
    }
    if (IsHexOnMap(x, y)) RedrawHex(x, y, false, false);
    DrawMicroview();
    UpdateHoverHelp();
    SetBusyCursor(false);
}

// The text starts with what a left click does, and the right click's part for the current mode is
// added to it. A mode whose right click has nothing to offer here leaves the first part and its
// cursor alone.
void DeploymentHint(int32_t x, int32_t y, std::string& text, HintCursor& cursor) {
    const uint32_t top = HexTopUnit(x, y);
    if (UnitHasEquipment(top, true)) {
        // On the current unit a left click would cycle the stack to the unit under it.
        uint32_t shown = top;
        if (top == CurrentUnit && UnitHasEquipment(UnitTable[top].NextInStack, false)) shown = UnitTable[top].NextInStack;
        text = Joined(Text(TextId::LeftClickToSelect), UnitShownName(shown).c_str());
        cursor = HintCursor::Finger;
    } else {
        text = Text(TextId::LeftClickToChangeDeploymentMode);
        cursor = HintCursor::Null;
    }
    auto right = [&](const std::string& words, HintCursor c) {
        text += words;
        if (c != HintCursor::Unchanged) cursor = c;
    };
    switch (DeploymentMode) {
    case 0:
        // The same conditions as in PlaceCurrentUnitAt and DeployUnitAtHex, so that deployment is
        // offered only where the click would pass their checks.
        if (UnitHasEquipment(CurrentUnit, false) && !OnMap(CurrentUnit) && CanUnitDeployAt(x, y, CurrentUnit, true))
            right(Joined(Text(TextId::RightClickToDeploy), UnitShownName(CurrentUnit).c_str()), HintCursor::Crosshair);
        else if (StandsAt(CurrentUnit, x, y))
            right(Text(TextId::RightClickForOptions), HintCursor::Unchanged);
        break;
    case 1:
        if (UnitHasEquipment(top, true))
            right(Joined(Text(TextId::RightClickToUndeploy), UnitShownName(top).c_str()), HintCursor::Finger);
        break;
    case 2:
        if (IsForceSupplyPointHex(x, y, CurrentForce))
            right(Text(TextId::RightClickToRemoveSupplyPoint), HintCursor::Finger);
        else
            right(Text(TextId::RightClickToPlaceSupplyPoint), HintCursor::Crosshair);
        break;
    case 3: {
        const int point = FindObjectivePoint(CurrentForce, x, y, SelectedFormation);
        const int free = FirstEmptyObjectivePoint(CurrentForce, SelectedFormation);
        if (point < ObjectivePointCount) {
            right(Text(TextId::RightClickForOptions), HintCursor::Finger);
        } else if (free < ObjectivePointCount) {
            char words[96];
            // Points are counted from 0 but shown from 1: the empty point 0 is announced as
            // objective 1.
            FormatClipped(words, sizeof words, "%s %d.", Text(TextId::RightClickToPlaceObjective), free + 1);
            right(words, HintCursor::Crosshair);
        }
        break;
    }
    case 4:
        // A force of 0 or 1 means that some track has a point here; without one no value is
        // offered.
        if (FindObjectivePointAnyForce(x, y).force <= 1)
            right(Text(TextId::RightClickToSetObjectiveValue), HintCursor::Finger);
        break;
    case 5:
        if (IsHexPlayable(x, y)) right(Text(TextId::RightClickToPlaceReentryPoint), HintCursor::Crosshair);
        break;
    case 6: right(Text(TextId::RightClickToChangeLocationOwnership), HintCursor::Finger); break;
    default: break;
    }
}

void RemoveAllUnits() {
    SaveUndoSnapshot();
    const auto first = ForceName(0), second = ForceName(1);
    int answer = ModalMessageBox(Text(TextId::RemoveAllUnits), Text(TextId::RemoveUnitsOfWhichForce),
                                 {first.c_str(), second.c_str(), Text(TextId::BothForces), Text(TextId::Cancel)});
    // For example, 6 becomes 2, the second force. Cancel ends as 4, which neither test below
    // accepts.
    if (answer > 4) answer -= 4;  // the same button with Shift held
    auto undeploy = [](int force) {
        // The force's units leave from the last to the first: in the deployment editor the first
        // of them is the one left selected.
        uint32_t firstOnMap = NoUnit;
        // The search has to run before the removal, because afterwards no unit of the force would
        // be found on the map.
        for (uint32_t u = static_cast<uint32_t>(force) * UnitsPerForce;
             u < static_cast<uint32_t>(force + 1) * UnitsPerForce && firstOnMap == NoUnit; ++u)
            if (UnitHasEquipment(u, true)) firstOnMap = u;
        RemoveForceFromMap(force);
        if (AppMode == ModeDeploymentEditor && firstOnMap != NoUnit) SelectUnit(firstOnMap, true);
    };
    // With both forces chosen the second is handled last, so its first unit is the one left
    // selected if it had any on the map.
    if (answer == 1 || answer == 3) undeploy(0);
    if (answer == 2 || answer == 3) undeploy(1);
}

void RemoveForceFromMap(int force) {
    if (force != 0 && force != 1) return;
    const uint32_t first = static_cast<uint32_t>(force) * UnitsPerForce;
    // The test compares before it decrements, so the body runs from first + UnitsPerForce - 1 down
    // to first. For force 0 the unsigned index therefore never wraps inside the loop.
    for (uint32_t u = first + UnitsPerForce; u-- > first;) {
        if (!UnitHasEquipment(u, true)) continue;
        // Copied before the unit is undeployed, so that the redraw goes to the hex it left.
        const int32_t x = UnitTable[u].X, y = UnitTable[u].Y;
        UndeployUnit(u, 1);
        RedrawHex(x, y, false, false);
        UnitTable[u].GOINGTOX = NoHex;
    }
    // What is left names a unit of the force that was not on the map with equipment.
    for (int i = 0; i < MapGridSize * MapGridSize; ++i) {
        const int16_t top = UnitHexIndex[i];
        // Negative entries hold no unit and are skipped before the index is used.
        if (top < 0 || UnitForce(static_cast<uint32_t>(top)) != force) continue;
        char name[UnitNameBytes + 1] = {};
        for (int k = 0; k < UnitNameBytes && UnitTable[top].NAME[k]; ++k) name[k] = UnitTable[top].NAME[k];
        ModalMessageBox(Text(TextId::Warning), Text(TextId::InvalidUnitHasBeenRemoved), {name});
        UnitHexIndex[i] = static_cast<int16_t>(NoUnit);
        // The grid is stored column by column: the index is x * MapGridSize + y, so MapGridSize +
        // 5 is the hex x = 1, y = 5.
        RedrawHex(i / MapGridSize, i % MapGridSize, false, false);
    }
    // The force's objectives go together with its units.
    ClearForceObjectives(force);
}
