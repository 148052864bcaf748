// Stepping through the formations and units of a force for the "next unit" and "next formation"
// commands, the unit-stepping ring, the first unit of a formation, and the small map-view actions
// that follow a new selection.
#pragma once
#include <cstdint>

// First formation of CurrentForce with a unit with equipment (standing on the map, with onMap);
// 400 when none.
uint32_t FirstFormationWithUnits(bool onMap);
// From the selected formation plus step (+1 or -1) onwards, wrapping round the force, the first
// formation with such a unit; the selected formation when there is none.
uint32_t StepFormationWithUnits(int force, int step, bool onMap);
// The next unit of the force on the map; when there is none, the "End Scenario" notice and the
// end-of-scenario request to the main window, and 4000.
uint32_t NextFriendlyUnitOrEnd();
// Links the on-map units with equipment of CurrentForce's formations (formation order, then list
// order) that are in no ring yet into one ring through NextInCycle.
void BuildUnitCycleRing();
// The first listed unit with equipment (on the map, with onMap); 4000 when none and exitCode is
// 0. With an exit code a formation without units is fatal: the "-ERROR-" notice, a debug save
// named "nvu_debug" and the end of the program with that code.
uint32_t FirstValidUnitOfFormation(int force, uint32_t formation, bool onMap, int32_t exitCode);
// In the game and the deployment editor: makes the formation the selected one and, when that
// changed it, redraws the formation highlight (and in the deployment editor the objectives and
// the microview).
void SelectFormation(int force, uint32_t formation);
// Centres the view on CurrentUnit when it stands on the map out of sight; true when it did.
bool CenterOnCurrentUnit();
// Moves the map's highlight to CurrentUnit's hex.
void HighlightCurrentUnitHex();
