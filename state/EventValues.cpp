/*
 * Decides what the single VALUE word of an event means and keeps the unit and formation numbers
 * held in it right when records move. The readers work from the trigger and effect kinds alone and
 * answer 4000 or 0 when the word means something else. The plain number is settled last, after the
 * radius, unit and formation readings have been ruled out. The renumbering functions write VALUE
 * back into the shared EventTable.
 */
#include "state/EventValues.h"

#include <initializer_list>

#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/UnitTable.h"

namespace {

bool ValidIndex(int32_t event) { return event >= 0 && event < EventCount; }

bool In(uint32_t kind, std::initializer_list<uint32_t> kinds) {
    for (uint32_t k : kinds)
        if (kind == k) return true;
    return false;
}

}  // namespace

int32_t EventUnitNumber(int32_t event) {
    if (!ValidIndex(event)) return 4000;
    const EventRecord& e = EventTable[event];
    // Trigger 15 names a unit whatever the effect is.
    return In(e.EFFECT, {12, 36, 64, 70}) || e.TRIGGER == 15 ? e.VALUE : 4000;
}

int32_t EventFormationNumber(int32_t event) {
    if (!ValidIndex(event)) return 4000;
    const EventRecord& e = EventTable[event];
    return In(e.EFFECT, {51, 62, 63}) ? e.VALUE : 4000;
}

int32_t EventTriggerRadius(int32_t event) {
    if (!ValidIndex(event)) return 0;
    const EventRecord& e = EventTable[event];
    // The added 1 keeps a stored 0 apart from the answer 0 for no radius: VALUE 0 gives 1.
    return In(e.TRIGGER, {1, 2, 12, 13}) ? e.VALUE + 1 : 0;
}

int32_t EventRefugeesValue(int32_t event) {
    if (!ValidIndex(event)) return 0;
    const EventRecord& e = EventTable[event];
    return In(e.EFFECT, {3, 4}) ? e.VALUE + 1 : 0;
}

int32_t EventRadiusValue(int32_t event) {
    if (!ValidIndex(event)) return 0;
    const EventRecord& e = EventTable[event];
    // Triggers 4, 5 and 15 use VALUE for a number or a unit, so it can't be a radius for the
    // effect as well.
    if (In(e.TRIGGER, {4, 5, 15}) || !In(e.EFFECT, {1, 2, 12, 36, 64})) return 0;
    int32_t r = EventTriggerRadius(event);
    return r ? r : EventRefugeesValue(event);
}

int32_t EventNumericValue(int32_t event) {
    if (!ValidIndex(event)) return 0;
    const EventRecord& e = EventTable[event];
    const uint32_t t = e.TRIGGER, f = e.EFFECT;
    const bool plain = In(t, {4, 5, 14}) || In(f, {1, 2, 58, 59, 62, 63, 67, 68, 69}) || (f >= 15 && f <= 22) ||
                       (f >= 26 && f <= 35) || (f >= 37 && f <= 46);
    if (!plain) return 0;
    // The same effect can go either way: effect 1 with VALUE 3 under trigger 1 is a radius of 4
    // and gives 0 here, but under trigger 3 it has no radius and gives 4.
    if (EventRadiusValue(event) != 0 || EventUnitNumber(event) != 4000 || EventFormationNumber(event) != 4000) return 0;
    return e.VALUE + 1;
}

void RenumberEventUnitRefs(int force, const uint32_t newNumber[]) {
    if (force != 0 && force != 1) return;
    const int32_t lo = force * UnitsPerForce;
    for (int32_t i = 0; i < EventCount; ++i) {
        const int32_t n = EventUnitNumber(i);
        // Each event is visited once, so a number just written is not mapped again. For force 1,
        // unit 2005 takes newNumber[5]; the array needs an entry for each record of the force.
        if (n >= lo && n < lo + UnitsPerForce) EventTable[i].VALUE = static_cast<int32_t>(newNumber[n - lo]);
    }
}

void ShiftEventUnitRefs(int32_t delta, int32_t from) {
    if (from < 0 || from >= UnitCount) return;
    uint32_t newNumber[UnitsPerForce];
    // The force follows from the record number: 2500 / 2000 is force 1. Only that force's
    // references are then rewritten.
    ShiftedUnitNumbers(from / UnitsPerForce, static_cast<uint32_t>(from), delta, newNumber);
    RenumberEventUnitRefs(from / UnitsPerForce, newNumber);
}

void ShiftEventFormationRefs(int32_t delta, int force, int32_t from, int32_t limit) {
    for (int32_t i = 0; i < EventCount; ++i) {
        EventRecord& e = EventTable[i];
        if (e.EFFECT != 51) continue;
        const int32_t n = e.VALUE;
        // The test for n >= 0 matters because division truncates toward zero: -5 / 400 is 0 and
        // would pass as force 0. Formation 410 is number 10 of force 1.
        if (n >= from && n >= 0 && n / FormationsPerForce == force && n % FormationsPerForce < limit) e.VALUE += delta;
    }
}
