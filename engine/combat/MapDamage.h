// Damage to the map and its repair as the players see and hear it: destroyed bridges, broken and
// repaired rail, and urban hexes reduced to ruins by battles and nuclear weapons. Each changes the
// hex record (state/HexDamage), repaints the hex and, where a player should hear it, plays the
// sound.
#pragma once
#include <cstdint>

// Destroys the bridge of a hex that has one (HexFlags bit 7) and plays "explosion1" in the
// editors and, in the game, unless the computer plays the phasing force or both forces.
void DamageHex(int32_t x, int32_t y);
// Clears the destroyed-bridge bit of a playable hex whose road, improved road or rail crosses a
// river or canal; with sound, "railrd repair" plays unless the computer plays the phasing force.
// Note the order: row first, then column.
void RepairRailHex(int32_t row, int32_t column, bool sound);
// On a hex of the map with broken rail: the rail takes the broken rail's shape, the broken rail is
// cleared and the bridge repaired (RepairRailHex without sound); with sound, "railrd repair" plays
// unless the computer plays the phasing force. Nothing on a hex without broken rail. Row first,
// then column.
void RepairRailAtHex(int32_t row, int32_t column, bool sound);
// Urban becomes urban ruin and dense urban dense urban ruin, each ruin taking the old layer's
// shape, and the combat log and news tell of it; nothing for a hex with neither urban kind.
void ReduceUrbanHexToRuins(int32_t x, int32_t y);
