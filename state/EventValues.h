// What an event's one VALUE word stands for, by its trigger and effect kinds: a radius, a unit, a
// formation or a plain number. The event rules, the editor and the scenario dump all read it so.
#pragma once
#include <cstdint>

int32_t EventUnitNumber(int32_t event);       // 4000 when the value is no unit
int32_t EventFormationNumber(int32_t event);  // 4000 when the value is no formation
// VALUE + 1 for the occupies and attacks triggers (1, 2, 12, 13), else 0.
int32_t EventTriggerRadius(int32_t event);
// VALUE + 1 for the refugee effects (3, 4), else 0.
int32_t EventRefugeesValue(int32_t event);
// 0 for triggers 4, 5, 15 and for effects other than 1, 2, 12, 36, 64; else the trigger radius,
// or the refugee value when that is 0.
int32_t EventRadiusValue(int32_t event);
// VALUE + 1 when the value is a plain number (triggers 4, 5, 14; effects 1, 2, 15-22, 26-35,
// 37-46, 58, 59, 62, 63, 67-69) and no radius, unit or formation; else 0.
int32_t EventNumericValue(int32_t event);
