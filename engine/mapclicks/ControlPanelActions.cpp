// View toggles, unit display cycles, the map view size, the headquarters buttons, unit stepping and
// the end of the turn.
#include "engine/mapclicks/ControlPanelActions.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "engine/combat/AssaultQueries.h"
#include "engine/mapclicks/MapClicks.h"
#include "engine/moves/UnitOnMap.h"
#include "engine/turn/TurnSequence.h"
#include "services/MapView.h"
#include "services/Opponent.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

// The redraw kinds of the map view for the options that draw only their own marks.
constexpr int32_t RedrawAll = 0;
constexpr int32_t RedrawTopUnits = 1;
constexpr int32_t RedrawAirfields = 5;
constexpr int32_t RedrawPorts = 6;
constexpr int32_t RedrawObjectives = 7;

bool IsMapView3d() { return IsZoom3d(ZoomMode); }

int32_t NextOfThree(int32_t v) { return v >= 0 && v < 2 ? v + 1 : 0; }

// An option changed: the map redrawn for it under the busy cursor (the long redraws with the
// banner), and the menu's marks.
void ShowViewOption(int32_t redrawKind, bool banner) {
    SetBusyCursor(true);
    if (banner) DrawWaitBanner(true);
    RedrawMapAndPresent(redrawKind);
    UpdateMenuStates();
    SetBusyCursor(false);
}

// Brings every unit of the current force on the map that the test picks to the top of its stack.
void BringToTop(bool (*picked)(uint32_t)) {
    SetBusyCursor(true);
    if (CurrentForce == 0 || CurrentForce == 1) {
        const uint32_t base = static_cast<uint32_t>(CurrentForce) * UnitsPerForce;
        for (uint32_t u = base; u < base + UnitsPerForce; ++u)
            if (UnitHasEquipment(u, true) && IsUnitDefined(u) && picked(u)) BringUnitToTop(u);
    }
    if (UnitHasEquipment(CurrentUnit, true)) {
        const UnitRecord& c = UnitTable[CurrentUnit];
        const uint32_t top = HexTopUnit(c.X, c.Y);
        if (top != CurrentUnit && UnitHasEquipment(top, true)) SelectUnit(top, false);
    }
    RedrawMapAndPresent(RedrawTopUnits);
    UpdateMenuStates();
    SetBusyCursor(false);
}

bool IsHeadquartersType(uint32_t unit) {
    const int t = UnitType(unit);
    return t == TypeHeadquarters || t == TypeHeadquarters2;
}

bool IsGunOrShip(uint32_t unit) {
    const int t = UnitType(unit);
    return IsArtilleryUnit(unit) || t == TypeArmoredArtillery || t == TypeNavalTaskForce || t == TypeHeavyNaval ||
           t == TypeMediumNaval || t == TypeLightNaval || t == TypeRiverine;
}

}  // namespace

void ToggleSupplyView() {
    SupplyView = NextOfThree(SupplyView);
    ShowViewOption(RedrawAll, true);
}

void TogglePossessionView() {
    PossessionView = NextOfThree(PossessionView);
    ShowViewOption(RedrawAll, true);
}

void TogglePlaceNameView() {
    PlaceNameView = NextOfThree(PlaceNameView);
    ShowViewOption(RedrawAll, true);
}

void ToggleGridView() {
    GridView = GridView == 0 ? 1 : 0;
    ShowViewOption(RedrawAll, true);
}

void ToggleObjectiveView() {
    ObjectiveView = NextOfThree(ObjectiveView);
    ShowViewOption(RedrawObjectives, false);
}

void TogglePortView() {
    PortView = PortView == 1 ? 2 : 1;
    ShowViewOption(RedrawPorts, false);
}

void ToggleAirfieldView() {
    AirfieldView = AirfieldView == 1 ? 2 : 1;
    ShowViewOption(RedrawAirfields, false);
}

void ToggleWeatherView() {
    WeatherView = WeatherView == 0 ? 2 : 0;
    ShowViewOption(RedrawAll, false);
    DrawMicroview();
}

void CycleUnitVisibility(bool forward) {
    // The four states in their forward order: invisible, then visible with 0, 1 or 2 circles.
    int state = UnitVisibilityView == 0 ? 0 : 1 + (CropCirclesMode >= 0 && CropCirclesMode <= 2 ? CropCirclesMode : 0);
    state = (state + (forward ? 1 : 3)) % 4;
    UnitVisibilityView = state == 0 ? 0 : 1;
    CropCirclesMode = state == 0 ? 0 : state - 1;
    ShowViewOption(RedrawAll, false);
    DrawMicroview();
}

void CycleUnitIconMode() {
    int32_t& mode = IsMapView3d() ? FigureBasesMode : UnitIconMode;
    mode = mode == 1 ? 2 : 1;
    RedrawUnitBox(static_cast<int32_t>(CurrentUnit));
    RedrawMapAndPresent(RedrawAll);
    UpdateMenuStates();
}

int32_t NextMapViewSize(int32_t zoomMode) {
    switch (zoomMode) {
    case ZoomSmall2d: return ZoomLarge2d;
    case ZoomLarge3d: return ZoomSmall3d;
    case ZoomSmall3d: return ZoomLarge3d;
    // Large, huge and the two smallest 2-D views all go to the small view.
    default: return ZoomSmall2d;
    }
}

void CycleMapViewSize() {
    ZoomMode = NextMapViewSize(ZoomMode);
    ZoomModeChanged();
    UpdateMenuStates();
}

void RevealHqUnits() { BringToTop(IsHeadquartersType); }
void HideHqUnits() { BringToTop(IsGunOrShip); }

void StepToAdjacentUnit(int direction, bool anyUnit) {
    const int d = direction > 0 ? 1 : -1;
    if (AppMode == ModeDeploymentEditor)
        SelectUnit(StepUnitOfForce(CurrentUnit, d, false), false);
    else if (anyUnit)
        SelectNextAnyUnit(d);
    else if (NextUsesOobOrderSwitch)
        SelectUnit(StepUnitOfForce(CurrentUnit, d, true), true);
    else
        SelectNextUnmovedUnit(d);
    if (UnitHasEquipment(CurrentUnit, true)) CenterAndRedraw(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
}

void ShowSelectedFormationReport() { RunFormationReport(CurrentForce, SelectedFormation); }

bool ConfirmEndTurn() {
    if (AppMode != ModeGame) return true;
    const bool assaulting = AnyUnitAssaulting();
    const int answer = ModalMessageBox(assaulting ? Text(TextId::AttackResolution) : Text(TextId::EndYourTurn),
                                       assaulting ? Text(TextId::DoYouWishToResolveAllAttacks) : Text(TextId::DoYouWishToEndYourTurn),
                                       {Text(TextId::Yes), Text(TextId::No)});
    return answer != 2 && answer != 4;  // "No", also with Shift held
}

void EndTurnCommand() {
    if (!ConfirmEndTurn()) return;
    if (EndPlayerTurn(false, false)) return;
    while (!IsClosing() && RunComputerPlayer(true)) {
    }
}
