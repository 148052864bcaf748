// The scenario's event table: 999 scripted events saved raw with the scenario. Only the record
// and the table live here for now; the trigger and effect rules build on them.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int EventCount = 999;

#pragma pack(push, 1)
struct EventRecord {
    uint32_t TRIGGER;
    int32_t X;
    int32_t Y;
    int32_t VALUE;
    uint32_t CONTINGENCY;  // linked event; 999 none
    int32_t TURN;
    int32_t CHANCE;
    int32_t VARIABLE;
    uint32_t state;
    uint32_t EFFECT;
    uint32_t savedTrigger;
    uint32_t savedTurn;  // 999 none
    char NEWS[132];
};
#pragma pack(pop)
static_assert(sizeof(EventRecord) == 180);
static_assert(offsetof(EventRecord, state) == 32);
static_assert(offsetof(EventRecord, NEWS) == 48);

extern EventRecord EventTable[EventCount];
static_assert(sizeof(EventTable) == 179820);

// An event in use: a trigger 1..15 and an effect 1..69; false for an index outside 0..998.
bool IsEventDefined(uint32_t event);
