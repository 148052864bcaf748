// Airmobile lift: how much lift a unit needs, the free lift of the force's lifting units near a
// hex, the bookings a boarding unit makes on them, and whether a unit may board or leave it.
#pragma once
#include <cstdint>

// The lift a unit needs: its transport load without armour (ships make it 999,999,999).
int32_t AirliftNeed(uint32_t unit);
// The free lift of a lifting unit (its lift strength less what is booked on it). With amount of
// 1 or more the smaller of the two is booked (for the unit BookAirmobileLiftFor serves) and the
// lifting unit's movement is spent. 0 for a unit off the map, a recombined unit or one whose
// formation is not active.
int32_t BookAirmobileLift(uint32_t unit, int32_t amount);
// The lift radius in hexes for a unit with lift strength, else 0.
int32_t UnitAirmobileRange(uint32_t unit);
// The free lift of the force's lifting units within the lift radius of (x, y), nearest rings
// first, stopping once need is reached.
int32_t AirmobileLiftNear(int force, int32_t x, int32_t y, int32_t need);
// Books the unit's need on the lifting units nearest to it. Only the unit's own earlier bookings
// are given back first: another unit in the air keeps its lift.
void BookAirmobileLiftFor(uint32_t unit);
// The lift radius when enough lift stands near (x, y) for the unit, else 0.
int32_t AirmobileLiftRange(uint32_t unit, int32_t x, int32_t y);
bool CanBoardAirmobileLift(uint32_t unit);
// Embarked by rail, air or sea (or on airmobile lift) and free to leave: a recombined unit only
// from airmobile lift onto a hex where it may stand.
bool CanUnitDisembark(uint32_t unit);
// A unit that is embarked and may not disembark: the stack orders and reserve postures skip it.
bool IsUnitHeldEmbarked(uint32_t unit);
