// The two forces and their formations: the records above the units, their reset values, and the
// lookups over them that every part of the game asks (the formation of a unit, formation and
// force counts, free slots, names and titles). Both tables are written raw into the scenario and
// saved-game files, so their layout is a file format.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/FixedText.h"

constexpr int FormationsPerForce = 400;
constexpr uint32_t NoFormation = 400;
constexpr int FormationUnitSlots = 32;
constexpr int ObjectiveTrackCount = 3;
constexpr int ObjectivePointCount = 39;
constexpr int FormationNameBytes = 20;
constexpr int ForceNameBytes = 52;

// A formation's orders; formations are given 0..11, the last four only name a unit's task.
enum FormationOrders : uint32_t {
    OrdersDefend = 0,
    OrdersAttack = 1,
    OrdersSecure = 2,
    OrdersScreen = 3,
    OrdersStatic = 4,
    OrdersWait = 5,
    OrdersHold = 6,
    OrdersDelay = 7,
    OrdersIndependent = 8,
    OrdersFixed = 9,
    OrdersAdvance = 10,
    OrdersGarrison = 11,
    OrdersRetreat = 12,
    OrdersNone = 13,
    OrdersPlaceSupply = 14,
    OrdersRemoveSupply = 15,
};

#pragma pack(push, 1)
struct ForceRecord {
    char name[ForceNameBytes];  // a second copy of the reset name starts at byte 17
    int32_t proficiency;
    int32_t supplyLevel;
    uint32_t flagIndex;
};

struct ObjectivePoint {
    int32_t x;  // 999 = empty point
    int32_t y;
    int32_t value;
};

struct ObjectiveTrack {
    ObjectivePoint points[ObjectivePointCount];
};

struct FormationRecord {
    char name[FormationNameBytes];
    uint32_t units[FormationUnitSlots];  // 4000 = empty entry
    int32_t proficiency;
    int32_t supply;
    uint32_t supportScope;     // 0 internal, 1 army, 2 force, 3 free support
    uint32_t activationState;  // 1 active this turn, 2 not active, 3 held by its orders
    uint32_t orders;           // 0 "Defend" .. 15 "Remove Supply"; formations use 0..11
    uint32_t lossEmphasis;     // 0 minimize, 1 limit, 2 ignore losses
    int32_t releaseTurn;       // from this turn the holding orders lapse
    ObjectiveTrack tracks[ObjectiveTrackCount];
    uint32_t reserved[6];
};
#pragma pack(pop)

static_assert(sizeof(ForceRecord) == 64);
static_assert(offsetof(ForceRecord, proficiency) == 52);
static_assert(offsetof(ForceRecord, supplyLevel) == 56);
static_assert(offsetof(ForceRecord, flagIndex) == 60);
static_assert(sizeof(ObjectivePoint) == 12);
static_assert(sizeof(ObjectiveTrack) == 468);
static_assert(sizeof(FormationRecord) == 1604);
static_assert(offsetof(FormationRecord, units) == 20);
static_assert(offsetof(FormationRecord, proficiency) == 148);
static_assert(offsetof(FormationRecord, supply) == 152);
static_assert(offsetof(FormationRecord, supportScope) == 156);
static_assert(offsetof(FormationRecord, activationState) == 160);
static_assert(offsetof(FormationRecord, orders) == 164);
static_assert(offsetof(FormationRecord, lossEmphasis) == 168);
static_assert(offsetof(FormationRecord, releaseTurn) == 172);
static_assert(offsetof(FormationRecord, tracks) == 176);
static_assert(offsetof(FormationRecord, reserved) == 1580);

// Force 0's 400 formations first: record index force * 400 + formation.
extern FormationRecord FormationTable[2 * FormationsPerForce];
static_assert(sizeof(FormationTable) == 1283200);
extern ForceRecord ForceRecords[2];
static_assert(sizeof(ForceRecords) == 128);
// The objective track (0..2) each force follows; any other value reads as no track.
extern int32_t ObjectiveTrackInUse[2];

// Set by ResetOrderOfBattle; the new-scenario code reads it.
extern int32_t OrderOfBattleResetDone;
// The force editor's newly built unit (4000 none) and formation (400 none), both of CurrentForce.
extern uint32_t PendingUnit;
extern uint32_t PendingFormation;

// The record of a formation of a force; nullptr for a force outside 0..1 or a formation above 399.
FormationRecord* Formation(int force, uint32_t formation);
// The formation (0..399) of the unit's own force that lists it, the lowest when two do; 400 when
// none does or the index is invalid.
uint32_t FormationOfUnit(uint32_t unit);
// Formation 0..399 lists a unit with equipment (that also stands on the map, with onMap).
bool FormationHasUnits(int force, uint32_t formation, bool onMap);
// For a formation of CurrentForce: false without units; else true unless a listed, defined unit
// is divided (STATUS 24).
bool FormationHasNoPendingUnits(uint32_t formation);
// Leading formations (from 0) whose first entry names a defined unit; at most 400.
int ForceFormationCount(int force);
// Leading entries of the formation that name defined units; at most 32.
int FormationUnitCount(int force, uint32_t formation);
// Entries of the formation's 32 that hold a unit (anything but 4000).
int FormationOccupiedSlotCount(int force, uint32_t formation);
// Every member entry above 3999 or naming a unit that is not defined becomes 4000.
void PurgeFormationUnitLists();
// Reorders each force's 400 formations by their first member (empty formations last), keeping
// the order of equal keys, and renumbers what names a formation: the selected, the pending and
// the cut formation of CurrentForce and the formations named by events of effect 51.
void SortFormations();
// First formation of the force with a unit with equipment whose name equals name; 400 none.
uint32_t FindFormationByName(int force, const char* name);
// First unit with equipment whose name equals name; 4000 none.
uint32_t FindUnitByName(const char* name);
// Number of defined units among the force's 2,000; 0 for a force outside 0..1.
int ForceUnitCount(int force);
// Highest unit index of the force that is not defined; 4000 when none (or no such force).
uint32_t FindFreeUnitSlot(int force);
// Highest unit index of the force with equipment; force x 2000 when none (4000 for no force).
uint32_t LastUsedUnitOfForce(int force);

// A formation's reset values: name "<n>th Formation", no members, proficiency and supply 100,
// internal support, orders "Attack", "Limit Losses", empty tracks. The release turn is kept.
void ResetFormation(int force, uint32_t formation);
// Both forces, their formations and all 4,000 units as in a new scenario.
void ResetOrderOfBattle();
// Resets a unit record to an empty cadre named "<n>th Cadre"; with flag it gets the infantry icon
// in its force's colour.
void MakeCadreName(uint32_t unit, bool flag);
// Marks a pasted copy: "+" after a name shorter than 16 characters that lacks one; off the map,
// its own parent, STATUS 0, no stack link.
void PrepareUnitCopy(uint32_t unit);

// Texts returned by value.
// "Force #<n> - <name>." for CurrentForce.
FixedText<128> ForceTitle();
// "%s %s, %s" of force, formation and unit name, "%s, %s" without a formation, "Invalid Unit" for
// an index above 3999.
FixedText<256> FullUnitName(uint32_t unit);
// "%s %s" of force and formation name; empty for formation 400 or above.
FixedText<128> FormationTitle(int force, uint32_t formation);
// "<n>th Cadre" for the unit's number within its force.
FixedText<64> CadreName(uint32_t unit);
// The force's name, read within its 52 bytes.
FixedText<ForceNameBytes + 1> ForceName(int force);

// The formation's proficiency, halved in the game as soon as, in list order, a headquarters
// member has lost its equipment or its headquarters item.
int32_t FormationProficiency(int force, uint32_t formation);
// The formation's supply: that of its headquarters members (the last one listed decides), an
// emptied headquarters counting half the formation's SUPPLY; the formation's SUPPLY when that
// gives 0. 0 for no formation (400).
int32_t FormationSupply(int force, uint32_t formation);
// For a formation of CurrentForce: its first headquarters member with equipment gets supply items
// for the value, and SUPPLY becomes the value. Nothing for no formation (400).
void SetFormationSupply(uint32_t formation, int32_t value);
