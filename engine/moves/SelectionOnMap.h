// What a new selection shows: the next friendly unit or the end of the scenario when none is left,
// a formation that must have a unit (fatal when it has none), the formation highlight, and the
// view and highlight brought to the current unit, and a unit brought to the top of its stack.
#pragma once
#include <cstdint>

// The next unit of the force on the map; when there is none, the "End Scenario" notice and the
// end-of-scenario request to the main window, and 4000.
uint32_t NextFriendlyUnitOrEnd();
// The first listed unit with equipment (on the map, with onMap); 4000 when none and exitCode is
// 0. With an exit code a formation without units is fatal: the "-ERROR-" notice, a debug save
// named "nvu_debug" and the end of the program with that code.
uint32_t RequireValidUnitOfFormation(int force, uint32_t formation, bool onMap, int32_t exitCode);
// In the game and the deployment editor: makes the formation the selected one and, when that
// changed it, redraws the formation highlight (and in the deployment editor the objectives and
// the microview).
void SelectFormation(int force, uint32_t formation);
// Centres the view on CurrentUnit when it stands on the map out of sight; true when it did.
bool CenterOnCurrentUnit();
// Moves the map's highlight to CurrentUnit's hex.
void HighlightCurrentUnitHex();
// Brings the unit to the top of its stack as the player sees it: the map highlight moves to the
// unit's hex first, then the hex (in the 3-D views the whole map) is redrawn; also for a unit on
// top already. Nothing for a unit its hex's stack does not reach.
void BringUnitToTopAndShow(uint32_t unit);
