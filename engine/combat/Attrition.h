// Attrition, the one place where fire becomes losses: an attack value and a fire class turn into
// an attrition percentage, every item of the unit is rolled against it, fire resolution decides
// whether the enemy's weapons can hurt each item hit, destroyed and damaged items go to the
// replacement pool, and the unit may then evaporate, fail its morale and retreat or rout, and
// lose readiness.
#pragma once
#include <cstdint>

// Fire classes.
constexpr int FireAntiArmour = 0;
constexpr int FireAntiPersonnel = 1;
constexpr int FireAntiAirHigh = 2;
constexpr int FireAntiAirLow = 3;
constexpr int FireBombardment = 6;
constexpr int FireAirfield = 14;
constexpr int FireNuclear = 20;

// Readiness never drops below this through attrition or rout.
constexpr int32_t ReadinessFloor = 33;

// Set whenever a warship item is rolled for attrition; the computer opponent reads and clears it.
extern int32_t NavalCombatSeen;

// The "Smite" step: attrition of the unit by attack of the fire class; lossOrder goes to the
// morale check. Nothing for an invalid unit, one off the map or one without items.
void ApplyAttrition(uint32_t unit, int32_t attack, int fireClass, uint8_t lossOrder);
// Whether the unit is attacked from opposite or from two near hexsides, or stands too thin.
bool IsUnitFlanked(uint32_t unit);
// Mode 0: a hit carrier may take one of the troops it carries with it (true when it did); mode 1:
// a carrier may protect a troop item from fire (true when it does).
bool TransportedTroopsCheck(uint32_t unit, int mode);
