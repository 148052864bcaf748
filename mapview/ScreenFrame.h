// The main screen of the game, the editors and playback as one composition: the framed boxes,
// the map window with its eight scroll arrows, the control panel by mode and the map itself.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace mapview {

// What the entry screen shows inside the frame (the shell's title screen); nothing when unset.
extern void (*EntryScreenPainter)();

// Rebuilds the whole screen in the back buffer and marks it complete.
void DrawScreenFrame();
// The screen rebuilt and the whole back buffer shown (also the body of a repaint).
void RedrawAndPresent();
void PaintScreen();
// After a scenario was read: the game's mode, the sheets of the view size and of the units, and
// the view and the microview centred on the current unit (the map's middle without one).
void PrepareMainScreen();
// The unit box and the control panel of the game, the deployment editor and playback.
void DrawControlPanelButtons();
// The scenario editor's panel whole: the current terrain, the buttons with the tool's icon, the
// palette's title with its tiles and the microview (also beside the force editor opened from the
// scenario editor).
void DrawEditorPanel();
// The eleven buttons of the game's control panel that show a view option (grid, place names,
// possession, supply, unit value mode, unit icons, weather, map view size, airfields, ports,
// objectives), each with its option's value now; with noPresent they are not presented.
void DrawViewOptionButtons(bool noPresent);
// The icon of the scenario editor's current tool.
void DrawEditorToolIcon(int32_t tool);
// The columns and rows of the control panel's 25 x 25 buttons.
int32_t ControlButtonX(int32_t column);
int32_t ControlButtonY(int32_t row);
// The button in that column and row, drawn, hit and pressed there.
ScreenRect ControlButton(int32_t column, int32_t row);
// The deployment editor's mode button: a text button in the control panel's first column, on its
// third row of buttons; drawn, hit and helped there.
ScreenRect DeploymentModeButton();
// The rows of buttons the control panel shows: in the game those the work area holds (2 to 7),
// elsewhere 2.
int32_t ControlPanelRowsShown();

}  // namespace mapview
