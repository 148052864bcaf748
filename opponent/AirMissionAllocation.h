// The computer's air staff: once per player turn each air unit of the phasing force is given its
// mission (rest, air superiority, interdiction, combat support) or a strike on an enemy airbase,
// naval unit or bridge; and coastal guns are given targets.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// The whole air planning of CurrentForce (what the opponent seam's PlanAirMissions runs).
void AllocateAirMissions();

int32_t SideInterceptorStrength(int force);
int32_t SideFighterStrength(int force);
int32_t CountAirSuperiorityUnits(int force);

// Strike searches for one air unit; bogiesInterceptors 0 skips the air cover test.
bool StrikeEnemyAirbase(uint32_t unit, int32_t bogiesInterceptors);
bool StrikeEnemyNavalUnit(uint32_t unit, int32_t bogiesInterceptors);
bool StrikeEnemyBridge(uint32_t unit, int32_t bogiesInterceptors);

void AssignCoastalArtilleryFire();

// The figures of the last planning run (for the log and for tests).
struct AirBiasFigures {
    int32_t angelsInterceptors = 0, angelsFighters = 0;
    int32_t bogiesInterceptors = 0, bogiesFighters = 0;
    int32_t averageBogieFighter = 0;
    bool strikeBases = false, strikeBridges = false;
    int32_t superiorityTotal = 0;  // intercept strength put on air superiority
};
extern AirBiasFigures LastAirBias;
