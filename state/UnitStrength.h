// The strength calculator: a unit's counted equipment turned into a strength of a kind
// (anti-armour, anti-personnel, anti-air, defence, artillery, reconnaissance, engineering ...)
// in a context (plain, defending its hex, attacking out of it, head count, raw, air strikes).
#pragma once
#include <cstdint>

// The kinds of strength. The values are the ones the rules and the texts number them by.
enum StrengthKind : int32_t {
    StrengthAntiArmor = 0,
    StrengthAntiPersonnel = 1,
    StrengthAntiAirHigh = 2,
    StrengthAntiAirLow = 3,
    StrengthDefense = 4,
    StrengthArmoredDefense = 5,  // defence of the armoured items only
    StrengthArtillery = 6,
    StrengthReconnaissance = 7,
    StrengthEngineering = 8,
    StrengthRailRepair = 9,
    StrengthIntercept = 10,
    StrengthMinorFerry = 11,
    StrengthMajorFerry = 12,
    StrengthAttack = 13,
    StrengthUnnamedAttack = 14,  // the attack rule under no name of its own
    StrengthAirmobileLift = 15,
    StrengthHeadquartersSupply = 16,
    StrengthTrafficControl = 17,
    StrengthShellWeight = 18,     // bombardment by shell weight
    StrengthClassHeadCount = 19,  // head count with the defence class multipliers
};
// Where and how the strength is reckoned.
enum StrengthContext : int32_t {
    ContextPlain = 0,      // no terrain multipliers
    ContextDefending = 1,  // in its own hex, with terrain and posture
    ContextAttacking = 2,  // out of its hex, with crossing and mobility penalties
    ContextHeadCount = 3,  // 10 for every usable item, whatever the kind
    ContextRaw = 4,        // the raw item sum: no terrain, night blend or quality
    ContextAirStrike = 5,  // from the air; a unit that does not fly counts as plain
    // Air strikes in strike weather 0, 1, 2 (clear, light, heavy precipitation).
    ContextAirStrikeClear = 6,
    ContextAirStrikeLight = 7,
    ContextAirStrikeHeavy = 8,
    // The same, the first usable slot firing at its derived range.
    ContextDerivedRangeClear = 9,
    ContextDerivedRangeLight = 10,
    ContextDerivedRangeHeavy = 11,
};
// minimumRange is in hexes. 0 for an invalid or empty unit; never negative.
int32_t UnitStrength(uint32_t unit, StrengthKind kind, StrengthContext context, int32_t minimumRange);

// The name of a strength kind (text table); empty for the kinds without one.
const char* StrengthKindName(int kind);
// The strength shown on counters and panels. DefendingStrength + kind asks for the kind defending
// its hex; a plain kind is plain, the headquarters supply raw. Scaled by StrengthDisplayScale into
// 1..99 (1..999 for anti-armour) when positive; the capability kinds show their value within 1..99,
// airmobile lift unchanged. 0 for an invalid or empty unit.
constexpr int DefendingStrength = 21;
int32_t DisplayedUnitStrength(uint32_t unit, int asked);
// The strength of a unit striking hex (x, y): ranged and air units at their distance to the hex,
// in the weather between them, with the bonus of a hex looking down on the target.
int32_t UnitStrengthAgainstHex(uint32_t unit, int32_t x, int32_t y, StrengthKind kind);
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
