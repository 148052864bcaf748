// The per-turn recompute of what each force sees, and the two passes that change the control of
// empty hexes: the random take-over of quiet land and the spreading of control from occupied
// hexes. The visibility bits and their questions are in state/FogOfWar.h.
#pragma once
#include <cstdint>

#include "state/FogOfWar.h"

// Rebuilds SideBits bits 0..3 of every hex: what the units, the owned ground, remote
// observation and electronic support reveal, keeping units seen last turn on hexes still
// observed. Every hex is shown to both forces without fog.
void RecomputeFogOfWar();
// Quiet land far from the enemy may change hands at the force's control chance; then the
// control spreads. Nothing during a cease fire.
void RandomHexControl();
// Occupied hexes (and dense cities) pass their owner to empty neighbours that no other force
// stands next to. Nothing during a cease fire.
void SpreadHexControl();
