// The scenario editor's clicks on the map: the current tool applied to the clicked hex (point,
// blob, line, fill, erase, place name, border, river, major river), the right-click menu that
// picks a tool for one click or acts on the hex, the palette's page step, and the start of a new
// scenario in the editor. The map view finds the hex and the hexside under the mouse and passes
// them in; it builds and tracks the menu from the description given here.
#pragma once
#include <cstdint>

#include "services/MapView.h"
#include "state/EditorTools.h"

// The last clicked hex and the one clicked before it (the line tool draws from it); 999 none.
extern MapHex EditorClickedHex;
extern MapHex EditorPreviousHex;

// The right-click menu of the hex: the tools, the hex's distance, border, entrenchment (only where
// ground units may stand), exclusion zones and bridges.
PopupMenu EditorMenu(int32_t x, int32_t y);
// Carries out a command id of that menu for the hex (side: the hexside under the mouse) and
// answers the tool it chose for this click, or EditorClickDone.
int32_t EditorMenuCommand(int32_t x, int32_t y, int side, int32_t commandId);
// The menu shown and its choice carried out.
int32_t EditorPopupMenu(int32_t x, int32_t y, int side);

// A click on hex (x, y) of the map: the left button applies EditorTool, the right button the
// tool the menu picks (nothing after "&Abort"). Always true.
bool EditorMapClick(int32_t x, int32_t y, int side, bool rightButton);

// The scenario editor made ready for a blank scenario: the palette at its first tile with nothing
// chosen, the point tool and no undo. The caller then starts the new scenario itself (the files'
// ResetScenarioDefaults, which the engine cannot reach), with the editor's mode already set.
void StartNewScenarioEditing();
