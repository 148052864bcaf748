// Movement sounds.
#include "engine/movement/MoveSound.h"


#include "core/Random.h"
#include "core/Utf8.h"
#include "services/Shell.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"

namespace {

// Picks a sound name by movement class and plays it once per move. The name is copied into this
// one buffer, and PlayMoveSound returns the buffer itself, so a pointer from an earlier call shows
// the newest name. ResetMoveSound restores the starting name.
char MoveSoundName[32] = "troops_truck";

void Keep(const char* name) {
    CopyUtf8Clipped(MoveSoundName, sizeof MoveSoundName, name);
}

}  // namespace

const char* PlayMoveSound(int movementClass) {
    switch (movementClass) {
    case MoveClassFoot: Keep(RandomInRange(0, 1) == 0 ? "foot1" : "foot2"); break;
    case MoveClassMixed: Keep("troops_truck"); break;
    case MoveClassMotorized: Keep(RandomInRange(0, 1) == 0 ? "truck1" : "truck2"); break;
    case MoveClassNaval:
    case MoveClassRiverine:
    case MoveClassCarriedBySea: Keep("navalmv5"); break;
    case MoveClassAir:
    case MoveClassCarrierBased:
    case MoveClassCarriedByAir: Keep(JetAircraftFlag ? "jet_med" : "airplane med"); break;
    case MoveClassRail: Keep("railmv1"); break;
    case MoveClassAirmobile: Keep("Helicopter"); break;
    default: break;  // very slow and the rest replay the last name
    }
    return MoveSoundName;
}

void PlayMoveSoundOnce(uint32_t* soundFlag, int movementClass) {
    // The flag is tested before a name is picked, so later steps draw no random number and leave
    // the kept name alone.
    if (!soundFlag || *soundFlag != 0) return;
    PlayUiSound(PlayMoveSound(movementClass));
    *soundFlag = 1;
}

void ResetMoveSound() { Keep("troops_truck"); }
