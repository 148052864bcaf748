// Moving units by sea: which of a formation's units board ships, where a unit carried by sea
// lands, and how many naval units on a hex have moved this turn.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// Where the unit, put aboard ship for the question, should sail; x 999 none.
POHex SeaborneObjective(uint32_t unit, bool lastChance);
bool HasSeaborneObjective(uint32_t unit);
// Moves hex to a landing hex near it the unit reaches this turn; false when none.
bool FindLandingHex(uint32_t unit, POHex& hex);
int32_t CountMovedNavalUnits(int32_t x, int32_t y);
// Where CurrentUnit, a naval unit, should stand to support the selected formation: near a
// contested point of its track, close to the enemy and to land; its own hex when none.
POHex NavalSupportObjective();
// For SelectedFormation of CurrentForce.
void BoardShipsForFormation();
