// The FORMATION REPORT: the units of one formation with their status, location and strength, the
// formation's state, support scope, proficiency and supply; steps to the previous and next
// formation, picks a unit, changes a unit's deployment or entry, and in the deployment editor
// edits the formation's orders, loss emphasis and activation turn.
#pragma once
#include <cstdint>

void RunFormationReportScreen(int force, uint32_t formation);
