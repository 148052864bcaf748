// The opportunistic attacks of a computer-played force once its formations have moved: ranged
// units bombard what they reach, units next to the enemy overrun weak stacks or open sure and
// chance assaults, and the resulting battles are weighed, thinned out by time and reinforced.
#pragma once
#include <cstdint>

#include "opponent/OpponentState.h"

// For CurrentForce; nothing while the computer is not running.
void PlanSecondaryAssaults();
// The overrun, sure-thing and new-assault tries of one unit; true when it got one.
bool SecondaryUnitStrike(uint32_t unit);
// The time cut over the battle list (count entries, dropped ones at 999): the earliest time
// and the number of battles are taken from the entries on the map only.
void CancelLateSecondaryAssaults(POHex* list, int count);
