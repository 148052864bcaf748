// Water-line crossings.
#include "state/WaterLineCrossing.h"

#include "state/Environment.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Deployment.h"
#include "state/UnitActions.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Tries the ways across in order, so land in mode 6, bridges and ice count whoever owns the hex,
// and ownership matters once ferries must decide.
bool HexPassableInMode(int32_t x, int32_t y, int mode, int force) {
    if (!IsHexPlayable(x, y)) return false;
    if (mode == 6 && IsHexLandPassable(x, y)) return true;
    if (HexHasBridge(x, y, 0)) return true;
    if (!HexHasRiverOrCanal(x, y)) return false;
    const bool major = HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y);
    // Frozen ground is enough on a minor river or canal; a major one must pass
    // IsHexFrozenCrossable.
    if (mode == 6 && ((!major && IsHexFrozenGround(x, y)) || IsHexFrozenCrossable(x, y))) return true;
    if (HexOwner(x, y) != force) return false;
    const int64_t threshold = mode == 3 ? 66 : mode == 4 ? 33 : 0;
    if (major) return StackFerryStrength(x, y, StrengthMajorFerry, force) > threshold;
    int64_t sum = 0;
    uint32_t u = HexTopUnit(x, y);
    if (u < NoUnit && UnitHasEquipment(u, false) && UnitForce(u) == force) {
        // The walk ends at the first unit without equipment, so units after it add nothing.
        for (int i = 0; i < StackLimit && u < NoUnit && UnitHasEquipment(u, false); ++i) {
            sum += UnitStrength(u, StrengthMinorFerry, ContextPlain, 0);
            u = UnitTable[u].NextInStack;
        }
    }
    // Strictly more: in mode 4 a sum of 33 fails and 34 passes.
    return sum > threshold;
}
