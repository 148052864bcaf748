// A force's reconnaissance strength in a hex it holds: what its units there can see of the enemy
// around them.
#pragma once
#include <cstdint>

// 0 unless the hex is on the map and owned by the force. Otherwise the reconnaissance strength of
// the first 9 units of the stack, leaving out units embarked on trains, aircraft or ships; raised
// by half in the game when the computer plays both forces or the force of the stack's top unit.
int32_t StackReconStrength(int32_t x, int32_t y, int force);
