// The hover hint of a hex in the game: what a left and a right click on it would do for the
// current unit, the target line of an order it would give, the cursor, and the route the map
// view draws to the hex. The deployment editor's twin is DeploymentHint (DeploymentClicks.h).
#pragma once
#include <cstdint>
#include <string>

#include "engine/mapclicks/MapClicks.h"

// The route drawn to the hovered hex.
enum class HintRoute : int32_t { None, Move, Attack };

struct GameHoverHint {
    std::string clicks;  // the first help line: what the clicks would do (the caller's start kept)
    std::string target;  // what follows the location on the second line for an order; empty for none
    HintCursor cursor = HintCursor::Unchanged;
    HintRoute route = HintRoute::None;  // drawn from the current unit's hex
};

// The hint of hex (x, y) for the current unit, starting from the clicks text given: the hex's
// top unit to select or its stack to reorder, then the right click's order by the first rule
// that holds (the pending attack or bombardment, an assault, a bombardment, a move, the unit's
// own options).
void GameHint(int32_t x, int32_t y, GameHoverHint& hint);
