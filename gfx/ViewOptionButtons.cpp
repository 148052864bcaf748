// The view-option buttons.
#include "gfx/ViewOptionButtons.h"

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/ZoomModes.h"
#include "gfx/Buttons.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"

namespace gfx::screen {

namespace {

// A button's cell in the control panel's grid, counted from 0, and the least ControlPanelRows at
// which it is drawn. For the grid options rowsNeeded is row + 1, so the two must change together.
struct Place {
    int32_t column, row, rowsNeeded;
};

Place PlaceOf(ViewOption option) {
    switch (option) {
        case ViewOption::Grid: return {0, 2, 3};
        case ViewOption::PlaceNames: return {1, 2, 3};
        case ViewOption::Possession: return {2, 2, 3};
        case ViewOption::Supply: return {3, 2, 3};
        case ViewOption::UnitIcons: return {0, 3, 4};
        case ViewOption::Weather: return {1, 3, 4};
        case ViewOption::MapViewMode: return {2, 3, 4};
        case ViewOption::Airfields: return {0, 4, 5};
        case ViewOption::Ports: return {1, 4, 5};
        case ViewOption::Objectives: return {2, 4, 5};
        // Only the column counts here: DrawViewOptionButton works out this button's top separately
        // and skips the row check for it.
        case ViewOption::UnitValueMode: return {2, 0, 0};
    }
    // Reached only by a value outside the enum. ViewOptionImage answers -1 for the same value, so
    // nothing is drawn at this cell.
    return {0, 0, 0};
}

bool Is3dView() { return IsZoom3d(ZoomMode); }

}  // namespace

// Depends on its arguments alone, except for UnitValueMode, which also reads ZoomMode through
// Is3dView.
int32_t ViewOptionImage(ViewOption option, int32_t value) {
    using namespace sheet;
    switch (option) {
        case ViewOption::Grid: return value == 0 ? ButtonGridHidden : value == 1 ? ButtonGridShown : -1;
        case ViewOption::PlaceNames:
            return value == 0 ? ButtonPlaceNamesHidden : value == 1 ? ButtonPlaceNamesShown
                   : value == 2 ? ButtonPlaceNamesFloating : -1;
        case ViewOption::Possession:
            return value == 0 ? ButtonPossessionHidden : value == 1 ? ButtonPossessionFlags
                   : value == 2 ? ButtonPossessionBorders : -1;
        case ViewOption::Supply:
            return value == 0 ? ButtonSupplyHidden : value == 1 ? ButtonSupplySources
                   : value == 2 ? ButtonSupplyTrace : -1;
        case ViewOption::UnitIcons: return value == 0 ? ButtonUnitsHidden : value == 1 ? ButtonUnitsShown : -1;
        // Shown is 2 here, not 1 as for the grid and the unit icons; a 1 gives -1 and no button.
        case ViewOption::Weather: return value == 0 ? ButtonWeatherHidden : value == 2 ? ButtonWeatherShown : -1;
        case ViewOption::MapViewMode:
            // The value is a zoom mode, and the seven modes 0 to 6 share two pictures.
            if (value == 0 || value == 2 || value == 5) return ButtonLargeMapView;
            if (value == 1 || value == 3 || value == 4 || value == 6) return ButtonSmallMapView;
            return -1;
        case ViewOption::Airfields:
            return value == 1 ? ButtonAirfieldsWithHex : value == 2 ? ButtonAirfieldsFloating : -1;
        case ViewOption::Ports: return value == 1 ? ButtonPortsWithHex : value == 2 ? ButtonPortsFloating : -1;
        case ViewOption::Objectives:
            // Unlike airfields and ports, 0 has a picture here, the same one as 1.
            return value == 0 || value == 1 ? ButtonObjectivesWithHex : value == 2 ? ButtonObjectivesFloating : -1;
        case ViewOption::UnitValueMode:
            // The same 1 or 2 picks a different picture in each kind of view, so the caller must
            // pass the setting that belongs to the current ZoomMode.
            if (Is3dView()) return value == 1 ? ButtonFiguresOnBases : value == 2 ? ButtonFiguresWithoutBases : -1;
            return value == 1 ? ButtonCountersShowStrength : value == 2 ? ButtonCountersShowMovement : -1;
    }
    return -1;
}

void DrawViewOptionButton(ViewOption option, int32_t value, bool noPresent) {
    const Place place = PlaceOf(option);
    // Rows are 37 apart: Supply in row 2 starts at ControlPanelY + 74, Ports in row 4 at
    // ControlPanelY + 148.
    int32_t top = ControlPanelY + 37 * place.row;
    if (option == ViewOption::UnitValueMode) {
        if (AppMode != ModeGame && AppMode != ModeDeploymentEditor) return;
        // Its row is the game panel's first, wherever the panel stands now.
        top = SidePanelTop + 155;
    } else if (AppMode != ModeGame || ControlPanelRows < place.rowsNeeded) {
        // With ControlPanelRows at 4, Weather (needs 4) is drawn and Airfields (needs 5) is left
        // out.
        return;
    }
    const int32_t image = ViewOptionImage(option, value);
    // Returning here leaves whatever is already on the screen at that place; nothing is erased.
    if (image < 0) return;
    DrawButton(ControlPanelButtonX(place.column), top, image, true, noPresent);
}

// This and the wrappers below read their setting at the moment of the call, so a changed option
// must be stored before its button is drawn.
void DrawGridButton(bool noPresent) { DrawViewOptionButton(ViewOption::Grid, GridView, noPresent); }
void DrawPlaceNamesButton(bool noPresent) { DrawViewOptionButton(ViewOption::PlaceNames, PlaceNameView, noPresent); }
void DrawPossessionButton(bool noPresent) {
    DrawViewOptionButton(ViewOption::Possession, PossessionView, noPresent);
}
void DrawSupplyViewButton(bool noPresent) { DrawViewOptionButton(ViewOption::Supply, SupplyView, noPresent); }
void DrawUnitIconsButton(bool noPresent) {
    DrawViewOptionButton(ViewOption::UnitIcons, UnitVisibilityView, noPresent);
}
void DrawWeatherButton(bool noPresent) { DrawViewOptionButton(ViewOption::Weather, WeatherView, noPresent); }
void DrawMapViewModeButton(bool noPresent) { DrawViewOptionButton(ViewOption::MapViewMode, ZoomMode, noPresent); }
void DrawAirfieldsButton(bool noPresent) { DrawViewOptionButton(ViewOption::Airfields, AirfieldView, noPresent); }
void DrawPortsButton(bool noPresent) { DrawViewOptionButton(ViewOption::Ports, PortView, noPresent); }
void DrawObjectivesButton(bool noPresent) {
    DrawViewOptionButton(ViewOption::Objectives, ObjectiveView, noPresent);
}
void DrawUnitValueModeButton(bool noPresent) {
    // Is3dView chooses the setting here and the pictures in ViewOptionImage, which keeps the two
    // in step.
    DrawViewOptionButton(ViewOption::UnitValueMode, Is3dView() ? FigureBasesMode : UnitIconMode, noPresent);
}

}  // namespace gfx::screen
