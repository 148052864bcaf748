// Which mark a unit's counter carries for its readiness to act, decided from its status, its
// formation's orders and the game rules; the map view draws the mark of the answer.
#pragma once
#include <cstdint>

// 0: no mark (the unit is moving or embarked by air or sea, or its formation attacks and it is on
// the map); 1: standard rules in force, or the unit is routed; 3: the unit is held by its
// formation (CHARACTERISTICS bit 11); 2 otherwise. 0 for an index outside 0..3999.
int32_t UnitCounterMarkState(uint32_t unit);
// The same with the unit's formation (FormationOfUnit) already known, for callers that draw many
// counters at once.
int32_t UnitCounterMarkStateWith(uint32_t unit, uint32_t formation);
