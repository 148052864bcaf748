// Small questions about hexes, stacks and neighbours that the movers, the hex entry cost, the
// route search and the computer opponent ask. A stack is followed from its top for at most 9
// units; a unit "with items" has some slot with a NUMBER above 0; only neighbours on the map
// count unless said otherwise.
#pragma once
#include <cstdint>

// Set while the reachability test probes a route for a unit embarked on ships: route costing
// then leaves steps that were never costed uncosted.
extern uint32_t ReachProbeActive;
uint32_t ReachProbeActiveFlag();
// Keeps the low 8 bits of the value.
void SetReachProbeActive(uint32_t value);

// Whether the last step of PathStepList (the one before the first x of 999, looking at most 425
// entries; entry 0 itself when the route is empty) is (x, y) with a cost below 255.
bool RouteEndsAt(int32_t x, int32_t y);
// Whether the top unit of (x, y) has items and matches filter (0 force 0, 1 force 1, 3 either;
// any other value: false). When the top unit is exclude, the next unit of the stack with items
// stands in for it; false when there is none.
bool HexHasForceUnit(int32_t x, int32_t y, int filter, uint32_t exclude);
// The zone-of-control test: a neighbour of (x, y) whose top unit is of force, whose SideBits
// share a bit with seenMask, and whose stack holds a defined ground unit.
bool HasAdjacentGroundUnit(int32_t x, int32_t y, int force, uint8_t seenMask);
// The average full movement allowance of the top units (with items) of the neighbours of (x, y)
// that the force owns; 0 when there are none.
int32_t AdjacentOwnedMobility(int32_t x, int32_t y, int force);
// The force's reconnaissance strength summed over the neighbours of (x, y).
int32_t AdjacentReconStrength(int32_t x, int32_t y, int force);
// How well the terrain, the night and the weather of (x, y) let the force's reconnaissance there
// hold on to an enemy that breaks contact.
int32_t DisengagementTerrainFactor(int32_t x, int32_t y, int force);
// Kind 1: a playable land hex (no deep or shallow water) with a usable road (roadFlag 0) or
// without one (roadFlag 1). Kind 2: a water hex. Any other kind: false.
bool FloodHexClass(int kind, int32_t x, int32_t y, int roadFlag);
// The crossing class of a hex for the route flood fill: 1 river or canal, 2 water; see the
// definition for the flag's part.
int32_t RiverCrossingClass(int32_t x, int32_t y, int flag);
// 1 + the defence strength of the units booked on the airmobile lift, each weighted by how much
// of its booking its lift strength covers. With a mover named only the bookings made for it (and
// those whose maker a file did not keep) count; 4000 counts every booking.
int32_t AirmobileLiftScore(uint32_t mover = 4000);
// Whether lift booking i carries the mover: made for it, or its maker not kept by the file it came
// from (another lifted unit's lift is not over the mover's hex). 4000: every booking.
bool LiftBookingCarries(int booking, uint32_t mover);
