// The strength the enemy brings against a unit on the move: the units next to a hex that react to
// it, and a stack's strength as an overrun meets it. Both register the units for the combat that
// follows (combat inventory, attack directions, announcements).
#pragma once
#include <cstdint>

#include "state/UnitStrength.h"

// Over the force's units on the map with items, in a reacting status (3..11, 14, 19, 20), adjacent
// to (x, y) and outside the exclusion zones: each is announced and adds its kind strength scaled by
// its reconnaissance percent; for kind 0 each also joins the combat inventory as an attacker.
int64_t AdjacentReactingStrength(int force, int32_t x, int32_t y, StrengthKind kind);
// The summed kind strength of the ground units of the stack at (x, y); kind 4 adds them to the
// combat inventory as defenders, flag 1 marks their attack directions. 0 for an empty hex.
int64_t AddStackToCombatInventory(int32_t x, int32_t y, StrengthKind kind, int flag);
