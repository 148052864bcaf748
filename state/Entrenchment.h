// Entrenchment of hexes: the level shown and used for a hex, its growth by digging units and its
// decay.
#pragma once
#include <cstdint>

// The hex's entrenchment plus its terrain's bonus, at most 100; 100 on a fortified hex.
int32_t HexEntrenchmentLevel(int32_t x, int32_t y);
// In the game: the unit's active defenders dig the hex in (result within 1..100).
void AddHexEntrenchment(uint32_t unit, int32_t x, int32_t y);
// Raises the hex's entrenchment from the entrenched (weight 1) and fortified (weight 2) units of
// its stack, within 1..100.
void UpdateHexEntrenchmentFromStack(int32_t x, int32_t y);
// Three quarters of itself.
void DecayHexEntrenchment(int32_t x, int32_t y);
