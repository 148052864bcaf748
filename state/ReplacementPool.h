// The replacement pool: per force and equipment type, the items a force can draw on. Saved raw
// with the scenario; the replacement rules build on it.
#pragma once
#include <cstdint>

#include "state/EquipmentTable.h"

#pragma pack(push, 1)
struct ReplacementPoolEntry {
    uint32_t available;  // also receives returned items
    uint32_t rate;
    uint32_t firstTurn;
    uint32_t lastTurn;  // 999 = no end
    uint32_t losses;
};
#pragma pack(pop)
static_assert(sizeof(ReplacementPoolEntry) == 20);

// Entry force * 2018 + equipment id.
extern ReplacementPoolEntry ReplacementPool[2 * EquipmentCount];
static_assert(sizeof(ReplacementPool) == 80720);
