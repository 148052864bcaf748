// What a moving unit leaves behind: the immobile items it cannot take along, what an air lift
// cannot carry, the question put to the player before a unit with fixed weapons moves, and the
// helicopter units that follow the ship carrying them.
#pragma once
#include <cstdint>

// Immobile items go to the "lost" word of the force's replacement pool.
void LeaveImmobileItems(uint32_t unit);
// Before an air lift: armour returns to the pool (mode 2 or more; in mode 3 also armour that is
// itself a transport), and the transports keep only what the items needing transport require,
// counted from the first slots. Mode 2 is the route mover's.
void AbandonFixedEquipment(uint32_t unit, int mode);
// True when the unit may move: nothing fixed, or the player agreed to abandon its fixed weapons.
bool FixedUnitPrompt(uint32_t unit);
// Up to n carrier-based units of the stack at (oldX, oldY) follow to (x, y).
void MoveCarriedHelicopters(int32_t x, int32_t y, int32_t oldX, int32_t oldY, int64_t n);
