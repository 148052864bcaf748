// Damage to the map and its repair in the hex records: destroyed bridges, broken and repaired
// rail, and urban hexes reduced to ruins. Each answers whether the hex changed; repainting the hex
// and telling the players of it are the caller's (engine/combat/MapDamage).
#pragma once
#include <cstdint>

// Sets the destroyed-bridge bit (HexFlags bit 7) of a hex that has a bridge standing; false for a
// hex without one.
bool DestroyBridge(int32_t x, int32_t y);
// Clears the destroyed-bridge bit of a playable hex whose road, improved road or rail crosses a
// river or canal; whether the hex qualifies (the bit may have been clear already).
bool ClearBridgeDamage(int32_t x, int32_t y);
// On a hex of the map with broken rail: the rail takes the broken rail's shape, the broken rail is
// cleared and the bridge repaired (ClearBridgeDamage). False, and nothing changed, on a hex
// without broken rail.
bool RestoreBrokenRail(int32_t x, int32_t y);
// Urban becomes urban ruin and dense urban dense urban ruin, each ruin taking the old layer's
// shape; false for a hex with neither urban kind.
bool RuinUrbanHex(int32_t x, int32_t y);
