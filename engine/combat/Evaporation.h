// Units that cease to exist in combat: the evaporation that attrition ends in (the unit is
// eliminated and its items go to the replacement pool), and the three ways it is applied outright
// by the move and battle code: to one unit, to the air and naval units stranded on a hex that is
// lost, and to carrier-based helicopters left without a carrier.
#pragma once
#include <cstdint>

// The unit evaporates: playback event, the "evaporates" timed message, STATUS 18 "Eliminated",
// every item counted as disabled and sent to the pool (destroyed for a ground unit out of supply
// or with allDestroyed, else damaged). The unit stays on its hex; the caller takes it off.
void EvaporateUnitInCombat(uint32_t unit, bool allDestroyed);
// A unit with items (any unit with evenWhenEmpty) evaporates as above.
void EvaporateUnitOutright(uint32_t unit, bool toDestroyed, bool evenWhenEmpty);
// The air and naval units of the stack evaporate (all items destroyed) and are taken off the map;
// those without items are only taken off.
void EvaporateStrandedUnits(int32_t x, int32_t y);
// One carrier-based unit (movement class 9) of the stack, chosen at random, is lost: it
// evaporates with all items destroyed and is taken off the map.
void LoseUncarriedHelicopter(int32_t x, int32_t y);
// LoseUncarriedHelicopter while the stack's carrier-based units outnumber its carrier items.
void LoseHelicoptersBeyondCarriers(int32_t x, int32_t y);
