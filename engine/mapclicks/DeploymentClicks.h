// The deployment editor's map: the deployment mode that decides what a right click does (place a
// unit, remove one, a supply point, an objective, an objective value, a reentry point, the owner
// of a hex), the placing rules the force editor shares, the hover hint of a hex, and "Remove All
// Units".
#pragma once
#include <cstdint>
#include <string>

#include "engine/mapclicks/MapClicks.h"

// Draws the deployment mode box of the control panel with the current mode's name.
void DrawDeploymentPanel();
// The next mode (backward false) or the previous one, wrapping round; the panel and the help line
// show it.
void StepDeploymentMode(bool backward);
// The right click on hex (x, y) by DeploymentMode (after the front's undo snapshot).
void DeploymentRightClick(int32_t x, int32_t y);

// Places CurrentUnit (with equipment, off the map) on the hex, making units visible first, and
// moves on to the next unit to deploy. False when nothing was placed.
bool PlaceCurrentUnitAt(int32_t x, int32_t y);
// Puts the unit on top of the hex's stack (STATUS 8 "Mobile", the hex its force's) when it may
// stand there; otherwise the "Deployment" box and false.
bool DeployUnitAtHex(uint32_t unit, int32_t x, int32_t y);
// The next unit of the unit's force, after it in index order and wrapping round, that has
// equipment and stands off the map becomes current; the unit stays current when there is none.
// Either way the unit box is drawn again for the unit that is current.
void SelectNextUndeployedUnit(uint32_t unit);
// The hex's top unit taken off the map (to STATUS 1 outside the game, and selected in the
// deployment editor).
void RemoveTopUnitAt(int32_t x, int32_t y);
// Deployment mode "Place Objective" for the selected formation's track in use: the objective menu
// on a point of the track, else a new point at the end of the track (the first point sends the
// formation's undeployed units towards it).
void PlaceObjectiveAt(int32_t x, int32_t y);

// The hover hint of a hex in the deployment editor: what a left and a right click would do, and
// the cursor for it.
void DeploymentHint(int32_t x, int32_t y, std::string& text, HintCursor& cursor);

// "Remove All Units": asks for which force (or both), then takes those units off the map and
// clears their objectives.
void RemoveAllUnits();
// Every unit of the force on the map is taken off (outside the game to STATUS 1) and its hex
// redrawn; hexes that still name a unit of the force are reported ("WARNING") and emptied; every
// objective point of the force is cleared. The deployment editor selects the units itself, as
// after UndeployUnit.
void RemoveForceFromMap(int force);
