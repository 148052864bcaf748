// The new-turn air phase: the forces' air losses are counted afresh, furballs are fought over a few
// front-line hexes that both forces' fighters reach, and the air units on interdiction raise the
// interdiction level of the enemy's hexes within their reach.
#pragma once
#include <cstdint>

// Per hex (index x * 300 + y) and force, the plain "Anti air (high)" strength of the force's air
// units on "Air Superiority" whose fire range reaches the hex; built by PrepareAirMissions.
extern int32_t AirCoverTable[2][300 * 300];

void PrepareAirMissions();
// Builds AirCoverTable for both forces.
void BuildAirCoverTable();
// What an interdicting unit achieves against a hex: its ground-attack strength, lessened by the
// enemy's air cover there against its own defence and its force's cover, within 0..that strength.
int32_t InterdictionValue(uint32_t unit, int32_t x, int32_t y);
