// Shared combat sounds.
#include "engine/combat/CombatSounds.h"

#include "core/Random.h"
#include "services/MapView.h"
#include "state/ScenarioValues.h"

// Picks sound names for explosions and aircraft; an explosion draws one number from 0 to 3 and
// clamps it to stay within the four-name table.
const char* RandomExplosionSound() {
    static const char* const names[4] = {"explosion1", "explosion2", "explosion3", "explosion4"};
    const int32_t pick = RandomInRange(0, 3);
    return names[pick < 0 ? 0 : pick > 3 ? 3 : pick];
}

void AnimateRandomExplosion(int32_t x, int32_t y) { AnimateHexExplosion(x, y, RandomExplosionSound()); }

const char* AircraftSoundName() { return JetAircraftFlag ? "jet_fighter" : "airplanes2"; }
