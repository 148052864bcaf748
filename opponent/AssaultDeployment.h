// Where a unit sent toward an objective ends its move: the hex it attacks an enemy stack from, the
// first enemy contact along its route, a less crowded spot near the objective, or, for a unit that
// cannot walk to its formation's objective, a friendly port or airfield to be carried on from.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// The best hex next to the enemy stack at hex from which CurrentUnit attacks it; sets
// POChosenHex and moves hex there. The value, 0 when none.
int32_t SpecificAssaultPosition(POHex& hex);
bool CanSurroundAssaultHex(int32_t x, int32_t y);
bool DeployForAssault(POHex& hex);
bool AssaultMovePath(POHex& hex);
bool SupportForwardObjective(POHex& hex, int32_t x, int32_t y);
// The nearest own airfield / anchorage the unit reaches this turn, value its distance; x 999 none.
POHex NearestOwnAirfield();
POHex NearestOwnAnchorage();
