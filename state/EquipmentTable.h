// The equipment table: the 2,018 equipment types that units are built from, and the queries that
// turn an item's fields and flag bits into ranges, classes and combat numbers. Written raw into
// the files' checksum and replaced by the equipment database file.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int EquipmentCount = 2018;
constexpr uint32_t NoEquipment = 2018;  // any id of 2018 or more is no item
// An equipment line of any list shows an item's name, with its counts, to this many characters.
constexpr size_t EquipmentLineCharacters = 26;

#pragma pack(push, 1)
struct EquipmentRecord {
    // The record's two text pointers hold TextTable slot ids, so the layout keeps 4 bytes each
    // on every build.
    uint32_t NAME;
    uint32_t COUNTRY;
    int32_t EQUIP1;  // icon number in the equipment icon sheet
    int32_t EQUIP2;
    uint32_t Flags1;  // FLAG0..FLAG3
    uint32_t Flags2;  // FLAG4..FLAG7
    int32_t AT;
    int32_t AP;
    int32_t AA;
    int32_t DF;
    int32_t ARTY_RNG;
    int32_t EARLY_RNG;
    int32_t SAM_RNG;
    int32_t NUKE;
    int32_t VOL;
    int32_t WEIGHT;
    int32_t SHELL_W;
    int32_t ARMOR;
};
#pragma pack(pop)

static_assert(sizeof(EquipmentRecord) == 72);
static_assert(offsetof(EquipmentRecord, COUNTRY) == 4);
static_assert(offsetof(EquipmentRecord, EQUIP1) == 8);
static_assert(offsetof(EquipmentRecord, EQUIP2) == 12);
static_assert(offsetof(EquipmentRecord, Flags1) == 16);
static_assert(offsetof(EquipmentRecord, Flags2) == 20);
static_assert(offsetof(EquipmentRecord, AT) == 24);
static_assert(offsetof(EquipmentRecord, AP) == 28);
static_assert(offsetof(EquipmentRecord, AA) == 32);
static_assert(offsetof(EquipmentRecord, DF) == 36);
static_assert(offsetof(EquipmentRecord, ARTY_RNG) == 40);
static_assert(offsetof(EquipmentRecord, EARLY_RNG) == 44);
static_assert(offsetof(EquipmentRecord, SAM_RNG) == 48);
static_assert(offsetof(EquipmentRecord, NUKE) == 52);
static_assert(offsetof(EquipmentRecord, VOL) == 56);
static_assert(offsetof(EquipmentRecord, WEIGHT) == 60);
static_assert(offsetof(EquipmentRecord, SHELL_W) == 64);
static_assert(offsetof(EquipmentRecord, ARMOR) == 68);

extern EquipmentRecord EquipmentTable[EquipmentCount];

// Flag word 1 bits.
constexpr uint32_t EqCategory = 1u << 0;
constexpr uint32_t EqArmoured = 1u << 1;
constexpr uint32_t EqActiveDefender = 1u << 2;
constexpr uint32_t EqRecon = 1u << 3;
constexpr uint32_t EqNeedsTransport = 1u << 4;
constexpr uint32_t EqEngineering = 1u << 5;
constexpr uint32_t EqHorse = 1u << 6;
constexpr uint32_t EqImmobile = 1u << 7;
constexpr uint32_t EqTransport = 1u << 8;
constexpr uint32_t EqSlow = 1u << 9;
constexpr uint32_t EqMotorized = 1u << 10;
constexpr uint32_t EqHelicopter = 1u << 11;
constexpr uint32_t EqHighAltitudeAntiAir = 1u << 12;  // heavy flak; without it anti-air reaches low only
constexpr uint32_t EqRangedFire = 1u << 13;           // fires at a range in hexes (guns, ships, aircraft)
constexpr uint32_t EqSmallWarship = 1u << 14;
constexpr uint32_t EqMediumWarship = 1u << 15;
constexpr uint32_t EqLargeWarship = 1u << 16;
constexpr uint32_t EqCarrier = 1u << 17;
constexpr uint32_t EqWarships = EqSmallWarship | EqMediumWarship | EqLargeWarship | EqCarrier;
static_assert(EqWarships == 0xFu << 14);
constexpr uint32_t EqLowAircraft = 1u << 18;
constexpr uint32_t EqHighAircraft = 1u << 19;
// A transport that swims: with EqTransport it ferries across minor water.
constexpr uint32_t EqAmphibious = 1u << 20;
constexpr uint32_t EqAircraft = EqLowAircraft | EqHighAircraft;
constexpr uint32_t EqCarrierBased = 1u << 21;
constexpr uint32_t EqRiverine = 1u << 22;
constexpr uint32_t EqAnyAltitudeAntiAir = 1u << 23;
constexpr uint32_t EqAllWeather = 1u << 24;
constexpr uint32_t EqDerivedRange = 1u << 25;
constexpr uint32_t EqFastHorse = 1u << 26;
constexpr uint32_t EqMajorFording = 1u << 27;
constexpr uint32_t EqMotorizedSlow = 1u << 30;
constexpr uint32_t EqMotorizedFast = 1u << 31;
constexpr uint32_t EqAnyMotor = EqMotorized | EqMotorizedSlow | EqMotorizedFast;
// The items counted as vehicles where a hex is crowded.
constexpr uint32_t EqVehicle = EqTransport | EqAnyMotor;
static_assert(EqVehicle == 0xC0000500u);
// Flag word 2 bits.
constexpr uint32_t Eq2ArmourLayoutA = 1u << 0;
constexpr uint32_t Eq2ArmourLayoutB = 1u << 1;
constexpr uint32_t Eq2NbcProtection = 1u << 2;
constexpr uint32_t Eq2Nuclear = 1u << 3;
constexpr uint32_t Eq2Heat = 1u << 4;
constexpr uint32_t Eq2Guided = 1u << 5;
constexpr uint32_t Eq2Refuels = 1u << 6;
constexpr uint32_t Eq2LoadMode4Only = 1u << 7;
constexpr uint32_t Eq2Transport = 1u << 8;
constexpr uint32_t Eq2Targeting = 0xFu << 9;  // bits 9..12, the targeting grades
// A headquarters' supply vehicles: the headquarters supply strength counts them.
constexpr uint32_t Eq2HeadquartersSupply = 1u << 13;
constexpr uint32_t Eq2EnhancedArmour = 1u << 16;
constexpr uint32_t Eq2TrafficControl = 1u << 17;
// Airmobile lift grades, the heaviest first where more than one is set.
constexpr uint32_t Eq2LightLift = 1u << 18;
constexpr uint32_t Eq2MediumLift = 1u << 19;
constexpr uint32_t Eq2HeavyLift = 1u << 20;
constexpr uint32_t Eq2Agile = 1u << 21;
constexpr uint32_t Eq2Roadbound = 1u << 22;
constexpr uint32_t Eq2LongerFire = 1u << 23;
constexpr uint32_t Eq2RailRepair = 1u << 26;
constexpr uint32_t Eq2DerivedA = 1u << 30;
constexpr uint32_t Eq2DerivedB = 1u << 31;

// The record of a real item: nullptr for an id of 2018 or more.
inline const EquipmentRecord* Equipment(uint32_t item) {
    return item < static_cast<uint32_t>(EquipmentCount) ? &EquipmentTable[item] : nullptr;
}
// An item that units count: a valid id that is not a category row.
inline bool IsUsableItem(uint32_t item) {
    return item < static_cast<uint32_t>(EquipmentCount) && !(EquipmentTable[item].Flags1 & EqCategory);
}
// An item the table defines: a usable item with a name of its own. The records past the
// database's last entry are all zero, and their name is text 0 (the program's version line).
inline bool IsDefinedItem(uint32_t item) { return IsUsableItem(item) && EquipmentTable[item].NAME != 0; }
// A record the table defines, item or category row: one with a name of its own.
inline bool IsNamedEquipment(uint32_t item) {
    return item < static_cast<uint32_t>(EquipmentCount) && EquipmentTable[item].NAME != 0;
}
// One past the table's last named record: where the lists of the table's records end.
int32_t EquipmentListEnd();
inline uint32_t EquipmentFlags1(uint32_t item) { return item < static_cast<uint32_t>(EquipmentCount) ? EquipmentTable[item].Flags1 : 0; }
inline uint32_t EquipmentFlags2(uint32_t item) { return item < static_cast<uint32_t>(EquipmentCount) ? EquipmentTable[item].Flags2 : 0; }
// The item's name from the text table ("" for no item).
const char* EquipmentName(uint32_t item);

int EquipmentClassCode(uint32_t item);
int32_t EquipmentRangeInHexes(uint32_t item, int force, int fireMode);
int32_t EquipmentAntiAirRangeInHexes(uint32_t item);
int32_t EquipmentArmorDivisor(uint32_t item);
bool IsArmoredTransport(uint32_t item);
bool IsCarrierProtectedEquipment(uint32_t item);
// The icon's cell in the equipment icon sheet; 0, 0 for no item or a negative icon number.
void EquipmentIconCell(uint32_t item, int32_t& x, int32_t& y);
int32_t EquipmentDerivedRange(uint32_t item);
// The chance in percent (may pass 100) that the weapon penetrates the target's armour; with
// resolve set, draws the hit angle and the hit itself and answers 100 or 0.
int32_t PenetrationChance(uint32_t target, uint32_t weapon, bool resolve);
int32_t EquipmentBaseAccuracy(uint32_t weapon, int32_t x, int32_t y);
// Flag number 0..117 of the first country entry whose name occurs in the text; 118 when none.
int CountryFlagIndex(const char* country);
