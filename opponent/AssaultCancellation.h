// The revision of the assaults the computer opponent has planned: bombardments by units that
// would close in, assaults that would start too late in the turn or are too weak, blocked air
// strikes, and every planned assault when the run is stopped from outside.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

constexpr int AssaultTargetSlots = 2000;

// A unit of the phasing force that takes part: on the map with equipment.
bool IsTakingPartUnit(uint32_t unit);
void ClearAssaultsForExit();
void CancelBlockedAirStrikes();
// Targets of the phasing force's moving or standing assaults, each with the least assault time
// already used at it (99 at most); the empty entries hold x 999 and value 99.
void BuildAssaultTargetList(POHex list[AssaultTargetSlots], int32_t& minTime, int32_t& count);
bool IsAmphibiousAssault(int32_t x, int32_t y);
bool IsConcentricAssault(int32_t x, int32_t y);
bool HasNoGroundAssaultOn(int32_t x, int32_t y);
bool HasBlockedAssaultOn(int force, int32_t x, int32_t y);
void CancelBombardments();
void CancelLateAssaults();
void CancelWeakAssaults();
