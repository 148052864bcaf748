// The review of a computer-played formation before its units move: its standing orders against
// its objective track, the local balance of strength, the local orders bias, and from those its
// local posture for this move and the loss emphasis of its units, with the overrides for supply,
// flank, front, map edge and cut-off airborne troops.
#pragma once
#include <cstdint>

// The posture (10..19) for the formation's ORDERS and a local orders bias 0..4.
int32_t PostureForOrders(uint32_t orders, int bias);
// For SelectedFormation of CurrentForce: sets POLocalPosture, POFormationEmphasis,
// POFormationCentre and PORetreatHex, may change the formation's ORDERS and state, and logs.
void SetFormationOrders();
