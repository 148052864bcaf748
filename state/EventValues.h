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

// Renumbering after unit records of a force were moved, inserted or deleted. newNumber[i] is the
// new number of the force's record force x 2000 + i, 4000 when that record is gone; an event that
// names a unit of the force follows it, one that named a record now gone names 4000.
void RenumberEventUnitRefs(int force, const uint32_t newNumber[]);
// The records of from's force at from and above moved by delta: the unit numbers from `from` to
// the end of the force move by delta; with delta below 0 the records from + delta .. from - 1 are
// the ones deleted, and events that named them name 4000. A number pushed past the force's end
// becomes 4000 too.
void ShiftEventUnitRefs(int32_t delta, int32_t from);
// Formation numbers n of the force with n >= from and n mod 400 < limit move by delta. Only
// effect 51 ("Form'n orders") holds a formation; effects 62 and 63 hold track numbers.
void ShiftEventFormationRefs(int32_t delta, int force, int32_t from, int32_t limit);
