// What happens to the units of a fought-over hex: beaten defenders fall back one hex or rout,
// support units go back with them, units that cannot get out evaporate, ships leave a hex that is
// taken, and the winners advance into the hex.
#pragma once
#include <cstdint>

// The score of a neighbour that a unit cannot retreat into; also "no retreat at all".
constexpr int32_t NoRetreatScore = 2997;

// Moves the unit one hex back, away from the enemy and toward its supply; true when it moved in a
// battle (inBattle 1). With inBattle 0 (the per-turn updates) the unit is placed on the chosen
// neighbour without movement and the answer is false. A unit with nowhere to go is routed in a
// battle (or, already routed, drops to the minimum readiness) unless it passes a quality check.
bool AttemptRetreat(uint32_t unit, int inBattle);
// Handles the retreated and routed units of the stack at (x, y): support units go back first,
// broken units may split up, the rest retreat, and those that cannot get out evaporate (not when
// code is 11). True when some unit retreated. A battle passes its round number as code, a move 10.
bool RetreatDefenders(int32_t x, int32_t y, int32_t code);
// Every naval unit of the stack at (x, y) attempts a battle retreat.
void NavalUnitsRetreat(int32_t x, int32_t y);
// Advances the eligible attackers of force into the hex of battle index; true when one moved in.
bool AdvanceAfterCombat(int battle, int force);
// The debug message "<force> <text> <place>." for a town hex (any urban layer) that has a place
// name: the town taken (text 727) or held (732).
void PlaceNameDebugMessage(int force, int text, int32_t x, int32_t y);
