// The main screen's clicks outside the modal screens: the front that turns a click inside the map
// view into a hex for the engine's map clicks, the control panel's buttons of the game and the
// deployment editor (pressed and raised faces, the latch of the headquarters button, the commands
// posted to the main window), the deployment mode button, and the scenario editor's panel with its
// terrain palette.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace mapview {

// The game's control panel: 28 buttons of 25 x 25, four to a row 37 pixels apart; the index of
// the button under the mouse (column + 4 x row, within the rows shown), -1 on a gap or elsewhere.
int32_t ControlPanelButtonAtMouse();
// The button a press of the headquarters button (19) latched; any other button releases it.
extern int32_t LatchedControlButton;
// Runs button `index`'s action (after its press was drawn).
void RunControlPanelButton(int32_t index, bool rightButton);

// A click at CursorPoint inside the map view: the hex under it handed to the engine's map click
// of the mode (the hexside under the mouse with it). False outside the view, off the map and in
// modes without map clicks.
bool MapViewClick(bool rightButton);
// A click on the main screen in the game and the deployment editor: the map first, else the
// control panel's buttons, the deployment mode button, the unit box; then the hover help. When
// the map took the click and the mouse has since left the map view, CursorPoint.x becomes
// NoMousePointX so that the next hover pass recomputes its hint.
void HandleGameScreenClick(bool rightButton);
// Where the mouse is now, as against CursorPoint, where it was clicked: the window's pointer
// unless a source is set (nullptr puts the window's back).
using MousePointSource = ScreenPoint (*)();
void SetMousePointSource(MousePointSource source);
// The deployment mode button (136 x 17 at 13, 74 from the panel's origin): the left button steps
// the mode forward, the right one back. False when the mouse is not on it.
bool ClickDeploymentModeButton(bool rightButton);
// A click on the scenario editor's screen: the palette, else the map, else the editor's four
// buttons (undo, palette back and forward, next page).
void HandleEditorScreenClick(bool rightButton);

// Scrolls the palette one row (all rows shown with the right button) back (-1) or forward (+1),
// draws it and updates the hover help.
void ScrollTilePalette(int32_t direction, bool rightButton);
// The palette's tiles in their hex-shaped buttons, three columns with the odd one half a row
// lower, from the first tile shown; not presented.
void DrawTerrainPalette();
// The last palette position drawn, which the hit test stops at.
extern int32_t LastPaletteTileDrawn;
// The left and top of palette button (column, row).
int32_t PaletteButtonLeft(int32_t column);
int32_t PaletteButtonTop(int32_t column, int32_t row);

}  // namespace mapview
