// The objective hex of a ground unit of a computer-played formation by the formation's local
// posture: forward (push, move, lunge), consolidation (consolidate, mop up, local security) and
// expansion; special roles (sub-units, rail repair, bridging and other engineers) first.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// For CurrentUnit; mode = posture 14, 15 or 16.
POHex SetUnitObjectives(int32_t mode);
// mode = posture 12, 13 or 18.
POHex ChooseConsolidationObjective(int32_t mode);
POHex ChooseExpansionObjective();
