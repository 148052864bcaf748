// The defensive line point of a formation: where on the way back from its centre toward its last
// secure objective, or else toward a supply point, the flank holds and a land path leads on.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// mode 2: the line point only (none when no walk finds one); other modes fall back on track
// point 0. None (x 999) when the formation's track has no point 1 on the map.
POHex DefensiveLinePoint(uint32_t formation, int mode);
