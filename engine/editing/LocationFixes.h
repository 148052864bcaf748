// The repair pass over unit positions that the editors run whenever the help line changes: a hex
// whose top unit stands elsewhere gives up that unit, and a unit that its hex does not list is
// taken off the map. Editing an order of battle or a deployment can leave such ambiguities.
#pragma once
#include <cstdint>

// A hex whose top unit has been replaced this many times is emptied: units that stand elsewhere
// and link to each other in a ring would otherwise replace one another for ever.
constexpr int MaxTopReplacementsPerHex = 9;

// Looks at one unit standing on the map with equipment: taken off the map (X 999, no stack link,
// STATUS 0) and reported when its hex is empty or its chain of units above ends at a unit that
// tops no hex; reported without change when the chain is longer than 9; its hex's top unit and
// units reaching it report nothing.
bool FixUnitLocation(uint32_t unit);
// Both passes (in the force and deployment editors only): the hexes' tops first, then every unit;
// the count of units changed or reported. When some were, the map is redrawn and, with the
// "uberdude" switch, the count is told.
int ReportLocationFixes();
