// Frictional air support: when a unit moves or disengages under the enemy's air umbrella, the
// enemy's air units on the right posture react against its hex, meeting local anti-aircraft fire,
// and the sum of their strengths against the hex goes to the reaction that uses it. Also the air
// strike on a moving unit and on the units that lift it.
#pragma once
#include <cstdint>

struct FrictionalSupportResult {
    // Words 0..6: summed strengths of kinds 0..6 against the hex; 7..21 stay 0.
    uint32_t words[22];
};
static_assert(sizeof(FrictionalSupportResult) == 88);

// The force's air units in the posture mode (3 interdiction, 4 air superiority, 5 combat support)
// that react against (x, y); the target unit is the one they strike.
void ResolveFrictionalAirSupport(FrictionalSupportResult& result, int force, int32_t x, int32_t y, uint32_t target,
                                 int mode);
// Local anti-aircraft fire from the target's force on the striking air unit.
void ResolveFrictionalAntiAircraft(int32_t x, int32_t y, uint32_t target, uint32_t airUnit);
// Enemy aircraft strike the unit moving from (fromX, fromY) over (x, y), and the units whose
// airmobile lift carries it.
void ResolveAirStrikeOnMover(uint32_t unit, int32_t fromX, int32_t fromY, int32_t x, int32_t y);
