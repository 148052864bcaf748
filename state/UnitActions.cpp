// Divide, recombine, repair and stack capability rules.
#include "state/UnitActions.h"

#include "core/IntegerRange.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {
// Looks at the status value alone, where IsUnitEmbarked also wants equipment and a hex on the map;
// callers here have already run IsUnitOnMap.
bool EmbarkedStatus(uint32_t status) {
    return status == StatusEmbarkedRail || status == StatusEmbarkedAir || status == StatusEmbarkedSea ||
           status == StatusEmbarkedAirmobile;
}
}  // namespace

bool CanDivideUnit(uint32_t unit) {
    if (ScenarioEnded || (AppMode != ModeGame && AppMode != ModeDeploymentEditor)) return false;
    if (!IsUnitOnMap(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    // A unit that is its own parent is undivided; a sub-unit names another unit and cannot be
    // divided again.
    if (u.PARENT != unit || EmbarkedStatus(u.STATUS)) return false;
    int force = UnitForce(unit);
    if (FormationOccupiedSlotCount(force, FormationOfUnit(unit)) >= 30) return false;
    // The limits are inclusive: a stack of 6 passes and one of 7 fails, just as a force of 1,997
    // units passes and one of 1,998 fails.
    if (StackHeight(u.X, u.Y, force) > 6) return false;
    if (ForceUnitCount(force) > 1997) return false;
    if (LargestItemCount(unit) < 3 || u.SIZE < 1) return false;
    return IsPlainGroundUnit(unit);
}

bool CanRecombineUnit(uint32_t unit) {
    if (ScenarioEnded || (AppMode != ModeGame && AppMode != ModeDeploymentEditor)) return false;
    if (!IsUnitOnMap(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    if (u.STATUS == StatusRetreated || EmbarkedStatus(u.STATUS) || u.PARENT == unit) return false;
    // CountSubUnitsInStack leaves out retreated and embarked parts, so one such part, or one in
    // another hex, makes the two counts differ and blocks the recombination.
    int inStack = CountSubUnitsInStack(u.X, u.Y, u.PARENT);
    return inStack >= 2 && inStack == CountSubUnits(u.PARENT);
}

// At most one of the two can hold, since dividing needs PARENT to be the unit itself and
// recombining needs it to be another.
bool CanDivideOrRecombineUnit(uint32_t unit) { return CanRecombineUnit(unit) || CanDivideUnit(unit); }

HexCoord FindRecombineHex() {
    HexCoord none;
    uint32_t unit = CurrentUnit;
    if (!IsSubUnit(unit)) return none;
    uint32_t parent = UnitTable[unit].PARENT;
    // Integer division rounds down to the first index of the unit's force: with 2,000 units per
    // force, unit 2345 gives 2000.
    uint32_t base = unit / UnitsPerForce * UnitsPerForce;
    uint32_t parts[3];
    int n = 0;
    for (uint32_t i = base; i < base + UnitsPerForce; ++i) {
        if (!IsSubUnit(i) || UnitTable[i].PARENT != parent) continue;
        // One part off the map rules out the whole group, even when the others share a hex.
        if (!IsUnitOnMap(i)) return none;
        // A fourth sub-unit has no place among the three: no hex.
        if (n == 3) return none;
        parts[n++] = i;
    }
    if (n < 2) return none;
    for (int k = 1; k < n; ++k)
        if (UnitTable[parts[k]].X != UnitTable[parts[0]].X || UnitTable[parts[k]].Y != UnitTable[parts[0]].Y) return none;
    return {UnitTable[parts[0]].X, UnitTable[parts[0]].Y};
}

bool CanDestroyBridges(uint32_t unit) {
    if (ScenarioEnded || StandardRules || !IsUnitOnMap(unit) || IsUnitEmbarked(unit)) return false;
    const UnitRecord& u = UnitTable[unit];
    return HexHasBridge(u.X, u.Y, 0) && !IsDeepWaterHex(u.X, u.Y) && !IsShallowWaterHex(u.X, u.Y);
}

bool RollEngineering(uint32_t unit) {
    int32_t strength = UnitStrength(unit, StrengthEngineering, ContextPlain, 0);
    // The comparison is strict: strength 40 succeeds on rolls 1 to 39, strength 1 on none, and 101
    // or more on every roll.
    return strength > RandomInRange(1, 100);
}

bool TryRepairRail(uint32_t unit, bool probe) {
    if (ScenarioEnded || StandardRules || !IsUnitOnMap(unit)) return false;
    UnitRecord& u = UnitTable[unit];
    const HexRecord* h = PlayableHex(u.X, u.Y);
    if (!h || !h->TerrainLayers[LayerBrokenRail] || u.MovementLeft <= 0) return false;
    int32_t strength = UnitStrength(unit, StrengthRailRepair, ContextPlain, 0);
    if (strength <= 0) return false;
    // Nothing has been changed up to here, so a probe can be repeated freely and uses no random
    // draw.
    if (probe) return true;
    // The attempt spends the unit's whole move, whether or not it succeeds.
    u.CHARACTERISTICS |= CharActionSpent;
    u.MovementLeft = 0;
    return strength > RandomInRange(1, 100);
}

bool TryRepairBridge(uint32_t unit, bool probe) {
    if (ScenarioEnded || StandardRules || !IsUnitOnMap(unit) || IsUnitEmbarked(unit)) return false;
    UnitRecord& u = UnitTable[unit];
    if (!HexHasBridge(u.X, u.Y, 1) || u.MovementLeft <= 0) return false;
    if (UnitStrength(unit, StrengthEngineering, ContextPlain, 0) == 0) return false;
    if (probe) return true;
    u.CHARACTERISTICS |= CharActionSpent;
    // The cost is paid before the roll, so a failed attempt cannot be tried again with the same
    // movement.
    u.MovementLeft = 0;
    return RollEngineering(unit);
}

namespace {
// Adds in 64 bits so that a stack of large 32-bit strengths cannot overflow; callers narrow the
// result with Saturate.
int64_t StackSum(int32_t x, int32_t y, StrengthKind kind) {
    uint32_t units[StackLimit];
    int n = CollectStackUnits(x, y, units);
    int64_t sum = 0;
    for (int i = 0; i < n; ++i) sum += UnitStrength(units[i], kind, ContextPlain, 0);
    return sum;
}
}  // namespace

int32_t StackFerryStrength(int32_t x, int32_t y, StrengthKind kind, int force) {
    if (kind != StrengthMinorFerry && kind != StrengthMajorFerry) return 0;
    uint32_t top = HexTopUnit(x, y);
    // The top unit alone decides whose stack it is; an empty hex or another force's stack gives 0.
    if (top >= NoUnit || UnitForce(top) != force) return 0;
    return Saturate(StackSum(x, y, kind));
}

int32_t StackEngineeringStrength(int32_t x, int32_t y) {
    int64_t sum = StackSum(x, y, StrengthEngineering);
    if (AppMode == ModeGame) {
        uint32_t top = HexTopUnit(x, y);
        // Force 2 stands for an empty hex, and the test below keeps it from matching a setting of
        // 2. The bonus is half the sum rounded down: 41 becomes 61.
        int force = top < NoUnit ? UnitForce(top) : 2;
        if (ComputerPlayerSetting == 3 || (force != 2 && ComputerPlayerSetting == force)) sum += sum / 2;
    }
    return Saturate(sum);
}

int32_t StackTrafficControlStrength(int32_t x, int32_t y) {
    if (StandardRules) return 0;
    int64_t sum = StackSum(x, y, StrengthTrafficControl);
    uint32_t top = HexTopUnit(x, y);
    // The same half bonus as for engineering, but here IsSideComputerPlayed decides and the
    // program mode is not tested.
    if (top < NoUnit && IsSideComputerPlayed(UnitForce(top))) sum += sum / 2;
    return Saturate(sum);
}

// Overwrites the first three entries of the shared PathStepList, so an earlier route there is
// lost. The target is stored as given, without a test that it adjoins the unit's hex.
void SetSingleStepRoute(uint32_t unit, int32_t x, int32_t y) {
    if (!UnitHasEquipment(unit, false)) return;
    const UnitRecord& u = UnitTable[unit];
    PathStepList[0] = {u.X, u.Y, 0};
    PathStepList[1] = {x, y, 254};
    PathStepList[2] = {NoHex, NoHex, 255};
}
