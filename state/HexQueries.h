// Questions the rules, the computer opponent and the map view ask of one hex and its
// neighbourhood: who holds it, whether it is worth keeping, whether it lies on the front line,
// and its objective value.
#pragma once
#include <cstdint>

// On the map and its top unit belongs to the force; an empty hex belongs to no force.
bool IsHexHeldBySide(int32_t x, int32_t y, int force);
// On the map and holding victory points, a supply point of either force, an airfield or an
// anchorage: a hex the computer opponent does not give up.
bool IsHexBlocked(int32_t x, int32_t y);
// A playable land hex with a playable land neighbour on the map that the other force owns.
bool IsFrontLineHex(int32_t x, int32_t y);
// The victory points of a playable land hex; 0 for water, a hex not in play or off the map.
int32_t HexObjectiveValue(int32_t x, int32_t y);
