// Support that units lend to a battle from other hexes: whether a unit may support a stack at a
// support level, the long-range fire weight of the supporting units, their artillery strength,
// and the bombardment strength a battle hex's own artillery fires back with.
#pragma once
#include <cstdint>

// Level 2: always; level 0: the unit is in full support of every unit of the stack at (x, y);
// level 1: of some unit of its force attacking (x, y). False for an invalid or empty unit and
// any other level.
bool IsSupportAllowed(int level, uint32_t unit, int32_t x, int32_t y);
// Shell-weight strength (kind 18) of the force's units able to support (x, y) this time.
int32_t SupportStrength(int force, int32_t x, int32_t y);
// Artillery strength (kind 6) of the force's units supporting (x, y) at the level; each one is
// seen by the enemy and spends supply, and with level 1 and noMark 0 is marked as having fired.
int32_t ArtillerySupportStrength(int force, int32_t x, int32_t y, int level, int32_t noMark);
// When the battle hex's top unit is a bombardment unit: the stack's artillery strength against
// (x, y), each firing unit announced, given a proficiency chance and spending 10 supply.
int32_t StackBombardmentStrength(int battle, int32_t x, int32_t y);
