// A unit's movement class (from its type, status and equipment), its movement allowance per turn,
// boarding ships, trains and aircraft, and its ranges in hexes.
#pragma once
#include <cstdint>

// 0 immobile, 1 very slow, 2 foot, 3 mixed, 4 motorized, 7 naval, 8 air, 9 carrier-based,
// 10 riverine, 11 rail, 12 carried by air, 13 airmobile, 14 carried by sea, 15 no unit.
int UnitMovementClass(uint32_t unit, bool ignoreStatus);
int UnitRouteClass(uint32_t unit);
int32_t StandardMoveInHexes(bool capped);
int32_t UnitGroundMovementBase(uint32_t unit);
int32_t UnitTransportPercent(uint32_t unit);
// Mode 2 the movement left, 3 the full allowance; any other mode (and every mode outside the
// game) computes the allowance.
int32_t UnitMovementAllowance(uint32_t unit, int mode);

bool CanBoardShip(uint32_t unit);
bool CanBoardTrain(uint32_t unit);
bool CanBoardAircraft(uint32_t unit);
void BoardShip(uint32_t unit);
void BoardAircraft(uint32_t unit);
void BoardTrain(uint32_t unit);

int32_t UnitFireRangeBase(uint32_t unit);
int32_t UnitFireRange(uint32_t unit);
int32_t UnitMaxRangeInHexes(uint32_t unit);
