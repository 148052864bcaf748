// Unit type classes and unit state predicates: rules never test a type number directly, they ask
// whether a unit is an air unit, artillery, a headquarters, embarked, defending. Also the unit's
// quality and the right to receive orders.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

constexpr int UnitTypeCount = 128;

// Unit types (ICONID), each named after its entry of the type names; a second type of the same
// name carries a 2.
enum UnitTypeCode : int {
    TypeHeadquarters = 0,
    TypeHeadquarters2 = 1,
    TypeKampfgruppe = 2,
    TypeTank = 3,
    TypeMechanized = 4,
    TypeArmoredCavalry = 5,
    TypeAssaultGun = 6,
    TypeArmoredArtillery = 7,
    TypeArmoredAntitank = 8,
    TypeArmoredRecon = 9,
    TypeInfantry = 10,
    TypeInfantryHvyWpns = 11,
    TypeMachineGun = 12,
    TypeCavalry = 13,
    TypeAntitank = 14,
    TypeAntitank2 = 15,
    TypeArtillery = 16,
    TypeHorseArtillery = 17,
    TypeInfArtillery = 18,
    TypeRocketArtillery = 19,
    TypeAntiAircraft = 20,
    TypeMotorInfantry = 21,
    TypeMotorHvyWpns = 22,
    TypeMotorCavalry = 23,
    TypeMotorcycle = 24,
    TypeMotorAntitank = 25,
    TypeMotorAntitank2 = 26,
    TypeMotorArtillery = 27,
    TypeMotorRocket = 28,
    TypeMotorAntiAir = 29,
    TypeMountainInfantry = 30,
    TypeMountainHvyWpns = 31,
    TypeMountainCav = 32,
    TypeMtnCavHvyWpns = 33,
    TypeParachute = 34,
    TypeParachuteAntitank = 35,
    TypeParachuteInfantry = 36,
    TypeParachuteHvyWpns = 37,
    TypeAirborneRecon = 38,
    TypeAirborneArtillery = 39,
    TypeAir = 40,
    TypeFighter = 41,
    TypeFighterBomber = 42,
    TypeLightBomber = 43,
    TypeMediumBomber = 44,
    TypeHeavyBomber = 45,
    TypeNavalFighter = 46,
    TypeNavalAttack = 47,
    TypeNavalBomber = 48,
    TypeGliderTank = 49,
    TypeGliderInfantry = 50,
    TypeGliderHvyWpns = 51,
    TypeGliderArtillery = 52,
    TypeGliderRecon = 53,
    TypeGliderAntitank = 54,
    TypeEngineer = 55,
    TypeAirborneEngineer = 56,
    TypeArmoredEngineer = 57,
    TypeAmphibiousArmor = 58,
    TypeSpecialForces = 59,
    TypeMarineInfantry = 60,
    TypeChemicalArtillery = 61,
    TypeCoastalArtillery = 62,
    TypeCoastalArtillery2 = 63,
    TypeAmphibious = 64,
    TypeNavalTaskForce = 65,
    TypeFighter2 = 66,
    TypeFighterBomber2 = 67,
    TypeLightBomber2 = 68,
    TypeHeavyBomber2 = 69,
    TypeJetFighter = 70,
    TypeJetBomber = 71,
    TypeJetHeavyBomber = 72,
    TypeHeavyNaval = 73,
    TypeMediumNaval = 74,
    TypeLightNaval = 75,
    TypeRiverine = 76,
    TypeCarrierNaval = 77,
    TypeArmoredTrain = 78,
    TypeFixedArtillery = 79,
    TypeRailArtillery = 80,
    TypeMilitaryPolice = 81,
    TypeTransport = 82,
    TypeIrregular = 83,
    TypeFerryEngineer = 84,
    TypeAmphibTransport = 85,
    TypeBicycle = 86,
    TypeSki = 87,
    TypeCombatCommandA = 88,
    TypeCombatCommandB = 89,
    TypeCombatCommandC = 90,
    TypeCombatCommandR = 91,
    TypeTaskForce = 92,
    TypeRailroadRepair = 93,
    TypeHvyAntitank = 94,
    TypeBorder = 95,
    TypeBattlegroup = 96,
    TypeSecurity = 97,
    TypeHvyArmor = 98,
    TypeReserve = 99,
    TypeTransport2 = 100,
    TypeGarrison = 101,
    TypeMotorMachinegun = 102,
    TypeArmoredHvyArty = 103,
    TypeMotorEngineer = 104,
    TypeHvyArtillery = 105,
    TypeMortar = 106,
    TypeHvyMortar = 107,
    TypeAttackHelicopter = 108,
    TypeReconHelicopter = 109,
    TypeTransportHelicopter = 110,
    TypeGuerrilla = 111,
    TypeAirmobile = 112,
    TypeAirmobileAntitank = 113,
    TypeAirmobileInfantry = 114,
    TypeAirmobileHvyWpn = 115,
    TypeAirmobileCavalry = 116,
    TypeAirmobileArty = 117,
    TypeAirmobileEngineer = 118,
    TypeAirmobileAntiAir = 119,
    TypeParachuteAntiAir = 120,
    TypeMissileArtillery = 121,
    TypeCivilian = 122,
    TypeSupply = 123,
    TypeEmbarkedHeli = 124,
    TypeEmbarkedNaval = 125,
    TypeEmbarkedRail = 126,
    TypeEmbarkedAir = 127,
};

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
