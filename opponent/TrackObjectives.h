// Pulling a unit's objective back to where its route actually ends: the checks every position
// search of the computer opponent passes its candidate through.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// Route to the objective with the given route purpose; true when the walk in that mode ends on it
// or the route's first step can be taken (the objective then becomes the walk's end).
bool AdjustObjectiveToRoute(POHex& hex, int mode);
// The check of every position search: true with the objective moved to the route's usable end.
bool CheckObjectivePath(POHex& hex);
// The same stopping at the first enemy-held step.
bool AdjustObjectiveToEnemyContact(POHex& hex);
// The objective moved to the first enemy-held step of the route in the buffer; when the route's
// first step cannot be taken the route is asked again without the move flag. False when it still
// cannot.
bool PullObjectiveToEnemyContact(POHex& hex);

// A point farther up the track that the unit reaches (mode 0 or 1 as if on a train); none below
// intelligence level 1.
POHex TrackObjectiveWithPathCheck(int mode);
// Landing hexes near the first open objective for air-landed and helicopter-lifted units.
POHex AirLandingObjective(uint32_t unit);
POHex AirmobileObjective(uint32_t unit);
// Whether the unit, put aboard aircraft / on helicopter lift, would go somewhere.
bool WouldAirLandingMove(uint32_t unit);
bool WouldAirmobileMove(uint32_t unit);
// The nearest enemy-owned hex within POSearchRadius of (x, y) with no enemy next to it that the
// unit's route reaches; value its distance.
POHex NearestUndefendedEnemyHex(int32_t x, int32_t y);
POHex NearestBlockedEnemyHex(int32_t x, int32_t y);
// Attack, recon and transport helicopters: stay where targets are in reach and the ground is held,
// else the base within reach from which most enemies are in range.
POHex HelicopterObjective();
POHex FindHelicopterBase();
