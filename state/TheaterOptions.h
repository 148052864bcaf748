// The theater options of both forces: 16 named choices per force, each firing an event. Saved
// with the scenario.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int TheaterOptionsPerForce = 16;

#pragma pack(push, 1)
struct TheaterOptionRecord {
    char name[132];   // empty = free record
    uint32_t event;   // 999 = none
    uint32_t enabled;
};
#pragma pack(pop)
static_assert(sizeof(TheaterOptionRecord) == 140);
static_assert(offsetof(TheaterOptionRecord, event) == 132);

extern TheaterOptionRecord TheaterOptionTable[2][TheaterOptionsPerForce];
static_assert(sizeof(TheaterOptionTable) == 4480);

// Every record of both forces: name empty, event 999, not enabled.
void ClearTheaterOptions();
