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
