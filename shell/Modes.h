// The program's modes and their menus: the switches into the game and the editors, with the menu
// swap each makes, and the menu item states computed from the option globals.
#pragma once
#include <cstdint>
#include <vector>

#include "shell/ShellWindow.h"

// Loads the menu by name from the language library and puts it on the window in place of the old
// one; with setStates the item states are set; the bar is drawn. A menu that fails to load leaves
// the window without one. True when the window has the new menu.
bool SwapMenu(const char* name, bool setStates);
// The mode switches; each records PreviousAppMode and clears ScreenPanelActive.
void EnterGameMode();
// The leave prompt first (unless coming from a mode other than the game into the editor); then
// the scenario editor with its menu: a blank scenario when coming from the game, the 2d large
// view, the tile sets and icon sheets, the screen frame, automatic contouring on. False when the
// player stayed.
bool EnterEditorMode();
// "&Forces": the force editor and its menu (this swap sets no states), then a redraw.
void EnterForceEditorFromMenu();
// "&Deployment": only when the order of battle passes its check with prompt; else "Can't Deploy".
void EnterDeploymentFromMenu();

// Every item state of the current mode, in the order of the rules' ten steps (step 10 is the
// redraw of the control panel's buttons, not an item).
std::vector<MenuItemState> ComputeMenuStates();
// Sets them on the window's menu (nothing without one) and, unless on the entry screen or in
// playback, redraws the control panel's buttons when asked.
void UpdateMenuStates(bool redrawPanelButtons, int32_t drawFlag);
