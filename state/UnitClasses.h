// Unit type classes and unit state predicates: rules never test a type number directly, they ask
// whether a unit is an air unit, artillery, a headquarters, embarked, defending. Also the unit's
// quality and the right to receive orders.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

constexpr int UnitTypeCount = 128;

// Text id of the name of a unit type 0..127; -1 outside.
int UnitTypeNameId(int type);
// The name of a type 0..126; empty for any other value (127 included).
FixedText<256> NameOfUnitType(int type);
// The name of a unit's type; empty for an invalid unit.
FixedText<256> TypeNameOfUnit(uint32_t unit);
// False when the text equals two or more of the 128 type names.
bool IsUnitTypeNameUnique(const char* text);

// Type classes; each requires a defined unit unless noted.
bool IsHeadquarters(uint32_t unit);
bool IsSupplyUnit(uint32_t unit);
bool IsFixedArtilleryUnit(uint32_t unit);
bool IsArtilleryUnit(uint32_t unit);
bool IsMissileArtilleryUnit(uint32_t unit);
bool IsAttackHelicopter(uint32_t unit);
bool IsReconHelicopter(uint32_t unit);
bool IsTransportHelicopter(uint32_t unit);
bool IsHelicopterUnit(uint32_t unit);
bool IsAirUnit(uint32_t unit);
// The air types (40..48, 66..72), for the rules that ask the type alone, defined or not.
bool IsAirUnitType(int type);
bool IsFighterTypeUnit(uint32_t unit);        // no defined test
bool IsSkiUnit(uint32_t unit);
bool IsArmorCavalryClassUnit(uint32_t unit);  // no defined test
bool IsGroundUnit(uint32_t unit);
bool IsRiverineUnit(uint32_t unit);
bool IsNavalUnit(uint32_t unit);
bool IsGliderUnit(uint32_t unit);
bool IsSpecialForcesUnit(uint32_t unit);
bool IsGuerrillaUnit(uint32_t unit);
bool IsEngineerUnit(uint32_t unit);
bool IsRailroadRepairUnit(uint32_t unit);
bool IsFerryEngineerUnit(uint32_t unit);
bool IsAmphibiousUnit(uint32_t unit);
bool IsMountainUnit(uint32_t unit);
bool IsBombardmentUnit(uint32_t unit);
bool IsNonAssaultUnit(uint32_t unit);     // no defined test for its own list
bool IsDefensiveUnitType(uint32_t unit);  // no defined test for its own list
bool IsAirborneCapableUnit(uint32_t unit);
bool IsAirmobileCapable(uint32_t unit);
bool IsAntiAircraftUnit(uint32_t unit);
bool IsPlainGroundUnit(uint32_t unit);

// Air missions: an air unit with a nonzero strength of the kind.
bool CanFlyIntercept(uint32_t unit);
bool CanFlyAirSuperiority(uint32_t unit);
bool CanFlyInterdiction(uint32_t unit);

// Equipment-based tests.
bool UnitHasNuclearEquipment(uint32_t unit);
bool IsAllWeatherAirUnit(uint32_t unit);
bool CanNavalUnitBaseAircraft(uint32_t unit);
bool IsUnitImmobile(uint32_t unit, bool countFixed);
bool CanCoastalArtilleryFireAt(int32_t x, int32_t y, uint32_t unit);

// Status and place predicates.
bool IsUnitEmbarkedByRail(uint32_t unit);
bool IsUnitEmbarkedByAir(uint32_t unit);
bool IsUnitEmbarkedBySea(uint32_t unit);
bool IsUnitEmbarkedAirmobile(uint32_t unit);
bool IsUnitEmbarked(uint32_t unit);
bool IsReinforcementInEditor(uint32_t unit);
bool IsUnitDefending(uint32_t unit);
bool IsBicycleUnitHampered(uint32_t unit);
bool IsHeadquartersAtHex(int32_t x, int32_t y);
bool IsBombardmentUnitAt(int32_t x, int32_t y);
int CountRailRepairUnitsAtHex(int32_t x, int32_t y);
int CountSubUnitsInStack(int32_t x, int32_t y, uint32_t parent);
bool IsAirUnitOfMovementClass9(uint32_t unit);
bool IsRailMover(uint32_t unit);

bool CanUnitReceiveOrders(uint32_t unit, bool flag);
// The unit's loss emphasis 0..2; 1 for an invalid or empty unit and under the standard rules.
uint32_t UnitEmphasis(uint32_t unit);
int32_t UnitQualityPercent(uint32_t unit);
// One draw 1..100 against the unit's quality, scaled by the computer opponent's settings.
bool RollUnitQualityCheck(uint32_t unit);
