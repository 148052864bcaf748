// Relative shock.
#include "state/ForceShock.h"

#include "core/ProgramState.h"
#include "state/ScenarioValues.h"

// Weighs the forces' shock against each other: 30 against 10 gives 20 and -20.
int RelativeShock(int force) {
    if (AppMode != ModeGame || (force != 0 && force != 1)) return 0;
    return ForceShock[force] - ForceShock[1 - force];
}
