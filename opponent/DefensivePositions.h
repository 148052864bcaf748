// Where the units of a holding or falling-back formation stand: a local retreat position, a
// defensive assembly position behind the formation's line point, a spot away from crowded hexes,
// and whether a reserve is strong enough to strike an enemy stack.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// mode 0 local retreat position, 1 defensive position, 2 the line point only.
POHex DefensivePositionForFormation(uint32_t formation, int mode);
bool HasDefensiveLine();
POHex LocalRetreatPosition(int32_t ex, int32_t ey, int32_t value, int32_t rings);
POHex DefensiveAssemblyPosition(int32_t ax, int32_t ay, int32_t value, int32_t rx, int32_t ry, int32_t rvalue);
bool DeployAgainstConcentration(POHex& hex);
POHex ReserveReactionLocation(int32_t cx, int32_t cy, int32_t value, int32_t rx, int32_t ry, int32_t rvalue, bool secondary);
bool IsReserveStrongEnough(int32_t x, int32_t y);
