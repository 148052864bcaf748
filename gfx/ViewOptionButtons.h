// The 25 x 25 framed buttons of the game's control panel that show the map's view options, one
// per option, each showing the option's current value. The map view's panel draws them all; the
// menu update draws them again after any option change, so that button and menu agree.
#pragma once
#include <cstdint>

namespace gfx::screen {

// The view options with a button, in the order of the panel's grid.
enum class ViewOption : int32_t {
    Grid, PlaceNames, Possession, Supply, UnitIcons, Weather, MapViewMode, Airfields, Ports, Objectives,
    UnitValueMode,
};
// The image a value of an option shows; -1 for a value that has none. The unit value mode's value
// is FigureBasesMode in the 3-D views and UnitIconMode elsewhere.
int32_t ViewOptionImage(ViewOption option, int32_t value);
// The option's button with the given value, where the grid puts it: in the game only (the unit
// value mode also in the deployment editor) and when the panel has the rows it needs. Nothing for
// a value without an image.
void DrawViewOptionButton(ViewOption option, int32_t value, bool noPresent);

// Each button with its option's current value.
void DrawGridButton(bool noPresent);
void DrawPlaceNamesButton(bool noPresent);
void DrawPossessionButton(bool noPresent);
void DrawSupplyViewButton(bool noPresent);
void DrawUnitIconsButton(bool noPresent);
void DrawWeatherButton(bool noPresent);
void DrawMapViewModeButton(bool noPresent);
void DrawAirfieldsButton(bool noPresent);
void DrawPortsButton(bool noPresent);
void DrawObjectivesButton(bool noPresent);
void DrawUnitValueModeButton(bool noPresent);

}  // namespace gfx::screen
