// Unit marks and statuses that combat sets and clears: the engaged mark of a battle, retreated and
// routed units going back to "Mobile", and the pass that puts every unit back into an ordinary
// status once the assault phase is over.
#pragma once
#include <cstdint>

#include "state/UnitTable.h"

// CHARACTERISTICS bits of combat.
constexpr uint32_t CharEngagedThisBattle = 1u << 21;  // items counted as engaged in this battle
constexpr uint32_t CharInCombat = 1u << 23;           // fought this turn
constexpr uint32_t CharDivisible = 1u << 27;          // may still split off when destroyed
constexpr uint32_t CharContinuesAttack = 1u << 30;

// Bit 21 of all 4,000 units cleared.
void ClearCombatMarks();
// Every unit of the stack (at most 9) in STATUS 12 or 13 becomes 8.
void ClearBrokenStatus(int32_t x, int32_t y);
// Every unit of the stack (at most 9) in STATUS 12 becomes 8.
void ClearRetreatedStatus(int32_t x, int32_t y);
// After the assaults: ground units left on water embark, committed reserves stand again, air
// units take back their posture, assaulting units stop, and no unit keeps a target.
void ResetUnitsAfterAssaults();
