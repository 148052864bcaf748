// A unit's movement class (from its type, status and equipment), its movement allowance per turn,
// boarding ships, trains and aircraft, and its ranges in hexes.
#pragma once
#include <cstdint>

// Movement classes; 0..4 are named by the strength kinds 18..22, 5 and 6 are never given.
enum MovementClass : int {
    MoveClassImmobile = 0,
    MoveClassVerySlow = 1,  // items that need transport and nothing to carry them
    MoveClassFoot = 2,
    MoveClassMixed = 3,
    MoveClassMotorized = 4,
    MoveClassNaval = 7,
    MoveClassAir = 8,
    MoveClassCarrierBased = 9,  // aircraft that travel with the ships carrying them
    MoveClassRiverine = 10,
    MoveClassRail = 11,
    MoveClassCarriedByAir = 12,
    MoveClassAirmobile = 13,
    MoveClassCarriedBySea = 14,
    MoveClassNone = 15,  // an invalid unit or one without items
};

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
