// The named locations of the map: 800 place names, saved raw with the scenario.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int PlaceNameCount = 800;

#pragma pack(push, 1)
struct PlaceName {
    int32_t x;  // 999 = free slot
    int32_t y;
    char name[28];
};
#pragma pack(pop)
static_assert(sizeof(PlaceName) == 36);
static_assert(offsetof(PlaceName, name) == 8);

extern PlaceName PlaceNameTable[PlaceNameCount];
static_assert(sizeof(PlaceNameTable) == 28800);

// Index of the first record at the hex with a non-empty name; 800 when none.
int FindPlaceName(int32_t x, int32_t y);
