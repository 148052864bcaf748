// A unit's facing: one of the six bits 13..18 of CHARACTERISTICS, set after a step or turned
// toward the enemy at the start of play and on arrival.
#pragma once
#include <cstdint>

// Facing codes as HexDirection gives them (0, 1, 3, 4, 5, 7), or 8: face the best enemy hex
// nearby (the whole map with wholeMap).
constexpr int32_t FaceTheEnemy = 8;
void SetUnitFacing(int32_t code, uint32_t unit, bool wholeMap);
// Every unit 0..3999 turned toward the enemy over the whole map, in index order, as play starts:
// the same facings and the same dice as SetUnitFacing(FaceTheEnemy, unit, true) for each.
void FaceEveryUnitTowardTheEnemy();
// The facing bits 13..18 of CHARACTERISTICS.
constexpr uint32_t FacingBits = 0x3Fu << 13;
