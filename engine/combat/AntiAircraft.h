// Anti-aircraft fire and air defence: the ground units' anti-aircraft strength around a hex, the
// fire a striking air unit meets over its target, and the air defence value of a stack, which
// grows with the stack's own anti-air and with the sides it is attacked from.
#pragma once
#include <cstdint>

// Anti-aircraft strength (kind 3) of the force's ground units within radius of (x, y); a unit on
// another hex counts when its force wins the electronic-support and communication rolls, else
// only within its own range and on a coin flip.
int32_t AntiAircraftStrengthAround(int force, int32_t x, int32_t y, int32_t radius);
// The anti-aircraft fire and the furball a striking air unit meets over the battle hex; flag set
// for a strike on its own (not shared by the attack directions), water for a target at sea.
void AntiAircraftFireOnStriker(uint32_t unit, int battle, int32_t flag, int32_t water);
// a, b: summed kind-19 strength of a stack in its plain and defending contexts; c: attack
// directions (1 for interdiction).
int32_t AirDefenceValue(int32_t a, int32_t b, int32_t c);
// AirDefenceValue(a, b, 1) of the stack at (x, y); 0 for an empty hex.
int32_t StackAirDefenceValue(int32_t x, int32_t y);
