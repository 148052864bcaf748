// The two forces and their formations: the records above the units, and the small lookups over
// them that the unit rules need (the formation of a unit, force unit counts, full unit names).
// Both tables are written raw into the scenario and saved-game files.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int FormationsPerForce = 400;
constexpr uint32_t NoFormation = 400;
constexpr int FormationUnitSlots = 32;
constexpr int ObjectiveTrackCount = 3;
constexpr int ObjectivePointCount = 39;

#pragma pack(push, 1)
struct ForceRecord {
    char name[52];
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
    char name[20];
    uint32_t units[FormationUnitSlots];  // 4000 = empty entry
    int32_t proficiency;
    int32_t supply;
    uint32_t supportScope;
    uint32_t activationState;  // 1 active this turn, 2 not active, 3 held by its orders
    uint32_t orders;
    uint32_t lossEmphasis;
    int32_t releaseTurn;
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

// The record of a formation of a force; nullptr for a force outside 0..1 or a formation above 399.
FormationRecord* Formation(int force, uint32_t formation);
// The formation (0..399) of the unit's own force that lists it, the lowest when two do; 400 when
// none does or the index is invalid.
uint32_t FormationOfUnit(uint32_t unit);
// Number of defined units among the force's 2,000; 0 for a force outside 0..1.
int ForceUnitCount(int force);
// Entries of the formation's 32 that hold a unit (anything but 4000).
int FormationOccupiedSlotCount(int force, uint32_t formation);
// "%s %s, %s" of force, formation and unit name, "%s, %s" without a formation, "Invalid Unit" for an
// index above 3999. Fixed buffer, overwritten by the next call.
const char* FullUnitName(uint32_t unit);
