// The strength calculator: a unit's counted equipment turned into a strength of a kind
// (anti-armour, anti-personnel, anti-air, defence, artillery, reconnaissance, engineering ...)
// in a context (plain, defending its hex, attacking out of it, head count, raw, air strikes).
#pragma once
#include <cstdint>

// Kinds: 0 anti armor, 1 anti personnel, 2 anti air (high), 3 anti air (low), 4 defense,
// 5 armoured defence, 6 artillery, 7 reconnaissance, 8 engineering, 9 rail repair, 10 intercept,
// 11 minor ferry, 12 major ferry, 15 airmobile lift, 16 headquarters supply, 17 traffic control,
// 18 shell-weight bombardment, 19 head count by class; others the attack rule.
// Contexts: 0 plain, 1 defending its hex, 2 attacking out of it, 3 head count, 4 raw,
// 5 air strike, 6..8 air strike in weather 0..2, 9..11 the same with derived artillery ranges.
// minimumRange is in hexes. 0 for an invalid or empty unit; never negative.
int32_t UnitStrength(uint32_t unit, int kind, int context, int32_t minimumRange);

// The name of a strength kind (text table); empty for the kinds without one.
const char* StrengthKindName(int kind);
// The strength shown on counters and panels. Kinds 21 and above ask for kind - 21 defending its
// hex; the rest are plain, kind 16 raw. Scaled by StrengthDisplayScale into 1..99 (1..999 for
// anti-armour) when positive; the capability kinds show their value within 1..99, airmobile lift
// unchanged. 0 for an invalid or empty unit.
int32_t DisplayedUnitStrength(uint32_t unit, int kind);
// The strength of a unit striking hex (x, y): ranged and air units at their distance to the hex,
// in the weather between them, with the bonus of a hex looking down on the target.
int32_t UnitStrengthAgainstHex(uint32_t unit, int32_t x, int32_t y, int kind);
// The largest plain anti-personnel or defence strength of any unit with items, naval units left
// out; and StrengthDisplayScale made that / 30, at least 1.
int32_t MaxUnitStrength();
void UpdateStrengthScale();
// Sum over the force's units with equipment (on the map unless mode is 4) of each unit's plain
// anti-personnel strength rounded to the nearest 200, divided by 200.
int32_t SideUnitStrength(int force, int mode = 0);
// An air unit able to strike (artillery strength in the derived-range context) whose target
// holds naval units or is no hex in play; with x = y = 999 only the first two tests.
bool IsAirUnitReady(uint32_t unit, int32_t x, int32_t y);
