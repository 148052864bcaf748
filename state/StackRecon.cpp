// Stack reconnaissance strength.
#include "state/StackRecon.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "state/MapGrid.h"
#include "state/UnitClasses.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Walks the stack on a hex from its top unit, adds up reconnaissance strengths and applies the
// bonus for a computer player.
int32_t StackReconStrength(int32_t x, int32_t y, int force) {
    if (!IsHexOnMap(x, y) || (Hex(x, y).GroundBits & 1) != force) return 0;
    const uint32_t top = HexTopUnit(x, y);
    int64_t sum = 0;
    uint32_t u = top;
    // The StackLimit bound also ends the walk if the links form a loop.
    for (int i = 0; i < StackLimit && u < NoUnit; ++i) {
        if (!IsUnitEmbarkedByRail(u) && !IsUnitEmbarkedByAir(u) && !IsUnitEmbarkedBySea(u))
            sum += UnitStrength(u, StrengthReconnaissance, ContextPlain, 1);
        u = UnitTable[u].NextInStack;
    }
    // The top unit is checked before UnitForce reads it. The half is rounded down: 7 becomes 10.
    if (AppMode == ModeGame && top < NoUnit && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == UnitForce(top)))
        sum += sum / 2;
    // The sum is kept in 64 bits and capped here, so a huge total cannot turn negative.
    return static_cast<int32_t>(std::min<int64_t>(sum, INT32_MAX));
}
