// Stepping through the formations and units of a force for the "next unit" and "next formation"
// commands, the unit-stepping ring and the first unit of a formation.
#pragma once
#include <cstdint>

// First formation of CurrentForce with a unit with equipment (standing on the map, with onMap);
// 400 when none.
uint32_t FirstFormationWithUnits(bool onMap);
// From the selected formation plus step (+1 or -1) onwards, wrapping round the force, the first
// formation with such a unit; the selected formation when there is none.
uint32_t StepFormationWithUnits(int force, int step, bool onMap);
// Links the on-map units with equipment of CurrentForce's formations (formation order, then list
// order) that are in no ring yet into one ring through NextInCycle.
void BuildUnitCycleRing();
// The first listed unit with equipment (on the map, with onMap); 4000 when none.
uint32_t FirstValidUnitOfFormation(int force, uint32_t formation, bool onMap);
