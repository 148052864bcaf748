// The unit table: every unit of both forces in one fixed array of 4,000 records, and the index of
// the unit on top of each hex. Both are written byte for byte into scenario, saved-game and unit
// files and into the undo snapshot, so their layout is a file format.
#pragma once
#include <bit>
#include <cstddef>
#include <cstdint>

#include "state/MapGrid.h"

constexpr int UnitCount = 4000;
constexpr int UnitsPerForce = 2000;
constexpr uint32_t NoUnit = 4000;      // "no unit" in every field that stores a unit index
constexpr int UnitSlotCount = 24;      // equipment slots per unit
constexpr int StackLimit = 9;          // units a hex holds; every stack walk follows at most 9
constexpr int UnitNameBytes = 20;

// The files carry these records byte for byte, little-endian.
static_assert(std::endian::native == std::endian::little);

#pragma pack(push, 1)
struct EquipmentSlot {
    uint32_t ItemId;  // EquipmentTable index; 2018 or more = no item; 0 (a category row) = empty
    uint32_t NUMBER;  // items the unit has now
    uint32_t MAX;     // items the unit is authorised
};

struct UnitRecord {
    char NAME[UnitNameBytes];
    EquipmentSlot EQUIPMENT[UnitSlotCount];
    uint32_t CHARACTERISTICS;
    uint32_t IconWord;  // bits 0..6 the unit type (ICONID), the rest / 128 the counter colour
    uint32_t SIZE;      // 0 "Section" .. 8 "Army"
    int32_t MovementLeft;
    int32_t PROFICIENCY;
    int32_t READINESS;
    int32_t SUPPLY;
    uint32_t NextInCycle;  // bits 0..30 next unit of the stepping ring, bit 31 done mark
    uint32_t NextInStack;  // unit below this one on its hex; 4000 ends the stack
    int32_t X;             // 999 = not on the map
    int32_t Y;
    uint32_t STATUS;
    uint32_t ENTRY;
    int32_t GOINGTOX;
    int32_t GOINGTOY;
    uint32_t EMPHASIS;
    int32_t MovementFull;
    uint32_t PARENT;  // the unit this one was divided from; itself for a whole unit
    int32_t AirmobileLiftUsed;
    int32_t TransportPercent;
    uint32_t REPLACEMENTPRIORITY;
};
#pragma pack(pop)

static_assert(sizeof(EquipmentSlot) == 12);
static_assert(sizeof(UnitRecord) == 392);
static_assert(offsetof(UnitRecord, EQUIPMENT) == 20);
static_assert(offsetof(UnitRecord, CHARACTERISTICS) == 308);
static_assert(offsetof(UnitRecord, IconWord) == 312);
static_assert(offsetof(UnitRecord, SIZE) == 316);
static_assert(offsetof(UnitRecord, MovementLeft) == 320);
static_assert(offsetof(UnitRecord, PROFICIENCY) == 324);
static_assert(offsetof(UnitRecord, READINESS) == 328);
static_assert(offsetof(UnitRecord, SUPPLY) == 332);
static_assert(offsetof(UnitRecord, NextInCycle) == 336);
static_assert(offsetof(UnitRecord, NextInStack) == 340);
static_assert(offsetof(UnitRecord, X) == 344);
static_assert(offsetof(UnitRecord, Y) == 348);
static_assert(offsetof(UnitRecord, STATUS) == 352);
static_assert(offsetof(UnitRecord, ENTRY) == 356);
static_assert(offsetof(UnitRecord, GOINGTOX) == 360);
static_assert(offsetof(UnitRecord, GOINGTOY) == 364);
static_assert(offsetof(UnitRecord, EMPHASIS) == 368);
static_assert(offsetof(UnitRecord, MovementFull) == 372);
static_assert(offsetof(UnitRecord, PARENT) == 376);
static_assert(offsetof(UnitRecord, AirmobileLiftUsed) == 380);
static_assert(offsetof(UnitRecord, TransportPercent) == 384);
static_assert(offsetof(UnitRecord, REPLACEMENTPRIORITY) == 388);

// STATUS codes of a unit. An air unit's 3, 4, 5 and 8 are its mission and rest, named apart.
enum UnitStatus : uint32_t {
    StatusNotDeployed = 0,
    StatusArrivesOnTurn = 1,   // a reinforcement due on turn ENTRY
    StatusArrivesOnEvent = 2,  // a reinforcement due on event ENTRY
    StatusDefending = 3,
    StatusEntrenched = 4,
    StatusFortified = 5,
    StatusTacticalReserve = 6,
    StatusLocalReserve = 7,
    StatusMobile = 8,
    StatusMoving = 9,
    StatusAttack = 10,         // attacking GOINGTOX, GOINGTOY
    StatusLimitedAttack = 11,  // a limited attack on GOINGTOX, GOINGTOY
    StatusRetreated = 12,
    StatusRouted = 13,
    StatusAdvanced = 14,
    StatusWithdrawn = 15,
    StatusExited = 16,          // left the map
    StatusEmbarked = 17,
    StatusEliminated = 18,      // the record stays defined
    StatusTacticalCommitted = 19,  // a tactical reserve committed to a battle
    StatusLocalCommitted = 20,     // a local reserve committed to a battle
    StatusEmbarkedRail = 21,
    StatusEmbarkedAir = 22,
    StatusEmbarkedSea = 23,
    StatusDivided = 24,         // a parent whose parts are on the map; the record stays defined
    StatusNuclearAttack = 25,
    StatusEmbarkedAirmobile = 26,
    StatusBridgeAttack = 27,
    StatusAirfieldAttack = 28,
    StatusReorganizing = 29,
    // The same codes as an air unit's missions.
    StatusInterdiction = StatusDefending,
    StatusAirSuperiority = StatusEntrenched,
    StatusCombatSupport = StatusFortified,
    StatusRest = StatusMobile,
};

// Readiness never falls below this (through movement, landings, retreats or supply), and
// out-of-supply losses change their formula at it.
constexpr int32_t MinimumReadiness = 33;

extern UnitRecord UnitTable[UnitCount];
static_assert(sizeof(UnitTable) == 1568000);

// The top unit of each hex, index x * 300 + y; 4000 (or any negative value) = empty hex.
extern int16_t UnitHexIndex[300 * 300];
static_assert(sizeof(UnitHexIndex) == 180000);

// CHARACTERISTICS bits that several rules share.
constexpr uint32_t CharVeteran = 1u << 0;
constexpr uint32_t CharActionSpent = 1u << 2;
constexpr uint32_t CharInSupply = 1u << 3;
constexpr uint32_t CharAttackDirections = 0x3F0u;
constexpr uint32_t CharMovementUsed = 1u << 10;
constexpr uint32_t CharFormationHold = 1u << 11;
// Withdrawn by an event and due back, or arrived as a reinforcement; both are cleared each turn.
constexpr uint32_t CharMayReturn = 1u << 19;
constexpr uint32_t CharArrivedThisTurn = 1u << 20;
constexpr uint32_t CharDemoralised = 1u << 22;
// The mission an air unit keeps while it is not flying it.
constexpr uint32_t CharPostureInterdiction = 1u << 24;
constexpr uint32_t CharPostureSuperiority = 1u << 25;
constexpr uint32_t CharPostureSupport = 1u << 26;
constexpr uint32_t CharNoAirDrop = 1u << 28;
// How an eliminated unit comes back: at its objective, or never.
constexpr uint32_t CharReturnAtObjective = 1u << 29;
constexpr uint32_t CharNeverReconstitute = 1u << 31;

// Where each record of the force goes when its records from first (force x 2000 .. force x 2000
// + 2000) to its last number move by delta: newNumber[i] for the record force x 2000 + i. With
// delta below 0 the records first + delta .. first - 1 are deleted (4000); a record pushed out of
// the force is 4000 too.
void ShiftedUnitNumbers(int force, uint32_t first, int32_t delta, uint32_t newNumber[UnitsPerForce]);

// Index 0..3999 of a unit, or 4000 and above for none.
inline bool IsUnitIndexValid(uint32_t unit) { return unit < static_cast<uint32_t>(UnitCount); }
// The force of a unit: index / 2000; 2 for an index outside 0..3999.
inline int UnitForce(uint32_t unit) { return IsUnitIndexValid(unit) ? static_cast<int>(unit / UnitsPerForce) : 2; }
// The unit type 0..127 (the low 7 bits of the icon word); -1 for an invalid index.
int UnitType(uint32_t unit);
bool IsUnitDefined(uint32_t unit);
// The STATUS of an air unit's kept mission (4 air superiority, 3 interdiction, 5 combat support),
// status unchanged when it keeps none.
uint32_t AirPostureStatus(uint32_t characteristics, uint32_t status);
// Whether a unit record counts any item (the record form of UnitHasEquipment without the hex).
bool RecordHasEquipment(const UnitRecord& u);
bool UnitHasEquipment(uint32_t unit, bool needHex);
bool IsUnitOnMap(uint32_t unit);
bool IsSubUnit(uint32_t unit);
bool IsWholeUnit(uint32_t unit);
int CountSubUnits(uint32_t unit);
int LargestItemCount(uint32_t unit);
void SetUnitVeteran(uint32_t unit, bool on);
void RemoveUnitFromFormationList(int force, uint32_t unit, uint32_t formation);
// Moves the unit into the formation's list. Refused (false, nothing changed) for a unit not of the
// force, a formation outside 0..399 or a full list, so a unit is never left in no formation by a
// move that could not be made.
bool AssignUnitToFormation(int force, uint32_t unit, uint32_t formation);

// The stack of a hex from its top: at most 9 units, ending at the first link of 4000 or more.
// Returns the count and fills units[0..count-1]; 0 for a hex off the grid or an empty one.
int CollectStackUnits(int32_t x, int32_t y, uint32_t units[StackLimit]);
// The raw top of a hex (UnitHexIndex), 4000 for an empty hex or one off the 300 x 300 grid.
// Inline: the route searches read it of most hexes they price.
inline uint32_t HexTopUnit(int32_t x, int32_t y) {
    if (!IsHexOnGrid(x, y)) return NoUnit;
    const int16_t top = UnitHexIndex[x * MapGridSize + y];
    return top < 0 || top >= static_cast<int16_t>(NoUnit) ? NoUnit : static_cast<uint32_t>(top);
}
// Puts a unit that stands on no hex on top of a hex's stack (NextInStack takes the old top, the
// index takes the unit, X and Y take the hex). Refused (false) for an invalid unit, a hex off the
// grid, a unit still standing somewhere (X not 999) or a hex that already holds 9 units.
bool PushUnitOnHex(uint32_t unit, int32_t x, int32_t y);
