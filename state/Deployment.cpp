// Placement legality, deployment modes and reentry points.
#include "state/Deployment.h"

#include <cstdio>

#include "core/ProgramState.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/Environment.h"
#include "state/FogOfWar.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

// Decides where a unit may stand and serves the deployment editor's modes and reentry points.
// CanUnitDeployAt first refuses enemy hexes and full stacks, then picks a terrain or base test by
// the unit's movement class. The airfield test and the ferry exception depend on AppMode, so a hex
// refused in the game can be legal in the editor.
int32_t DeploymentMode = 0;

const char* DeploymentModeName(int32_t mode) {
    // The order gives each mode its number, so it must stay in step with the values DeploymentMode
    // takes.
    static const char* const names[DeploymentModeCount] = {Text(TextId::PlaceUnit),      Text(TextId::RemoveUnit),   Text(TextId::PlaceSupply),
                                                           Text(TextId::PlaceObjective), Text(TextId::ObjectiveValue), Text(TextId::ReentryPoint),
                                                           Text(TextId::ToggleOwnership)};
    return mode >= 0 && mode < DeploymentModeCount ? names[mode] : "";
}

bool IsHexNavigable(int32_t x, int32_t y) {
    if (!IsHexPlayable(x, y)) return false;
    return (IsShallowWaterHex(x, y) && !IsHexFrozenCrossable(x, y)) || IsDeepWaterHex(x, y);
}

bool IsHexLandPassable(int32_t x, int32_t y) {
    if (!IsHexPlayable(x, y)) return false;
    // Roads are tested before the terrain, so a passable road keeps a hex open across a major
    // river or alpine ground. Moved below those tests, it would no longer do so.
    if (HexHasPassableRoad(x, y)) return true;
    if (HexHasPassableImprovedRoad(x, y)) return true;
    if (IsAlpineHex(x, y) || IsFloodedMarshHex(x, y)) return false;
    if (IsShallowWaterHex(x, y) && !IsHexFrozenCrossable(x, y)) return false;
    if (IsDeepWaterHex(x, y) || HexHasMajorRiver(x, y)) return false;
    if (HexHasMajorCanal(x, y)) return false;
    return true;
}

bool IsHexRiverine(int32_t x, int32_t y) {
    return IsHexPlayable(x, y) && (HexHasRiver(x, y) || HexHasMajorRiver(x, y) || IsShallowWaterHex(x, y));
}

namespace {

bool StandsAt(uint32_t unit, int32_t x, int32_t y) {
    return IsUnitIndexValid(unit) && UnitTable[unit].X == x && UnitTable[unit].Y == y;
}

// An airfield in play that the unit's force may use: its own, or any in the deployment editor.
bool IsUsableAirfield(int32_t x, int32_t y, uint32_t unit) {
    return HexHasAirfield(x, y) && (AppMode == ModeDeploymentEditor || HexOwner(x, y) == UnitForce(unit));
}

}  // namespace

bool CanAirUnitBaseAt(int32_t x, int32_t y, uint32_t unit) {
    if (!IsHexPlayable(x, y) || !IsUnitIndexValid(unit) || !IsUsableAirfield(x, y, unit)) return false;
    // A unit already on the hex is part of the load it is tested against, so its limit is one
    // higher: a load of 3 turns a newcomer away but lets a unit standing there stay.
    return StackAirBaseLoad(x, y) < (StandsAt(unit, x, y) ? 4 : 3);
}

bool CanHelicopterBaseAt(uint32_t unit, int32_t x, int32_t y) {
    if (!IsHexPlayable(x, y) || !IsUnitIndexValid(unit)) return false;
    if (IsUsableAirfield(x, y, unit) && StackAirBaseLoad(x, y) < 3) return true;
    // Strictly more carrier places than helicopters, so one is still free: 2 places with 2
    // helicopters refuse another.
    return StackCarrierCount(x, y, UnitForce(unit)) > StackHelicopterCount(x, y, false);
}

bool CanUnitDeployAt(int32_t x, int32_t y, uint32_t unit, bool ignoreStatus) {
    if (!IsHexOnMap(x, y) || !UnitHasEquipment(unit, false)) return false;
    if (IsHexOccupiedByEnemy(x, y, unit)) return false;
    // A unit already in a full stack adds nothing to it and may be placed there again.
    if (StackHeight(x, y, 3) >= StackLimit && !StandsAt(unit, x, y)) return false;
    switch (UnitMovementClass(unit, ignoreStatus)) {
    case MoveClassNaval: return IsHexNavigable(x, y);
    case MoveClassAir: return CanAirUnitBaseAt(x, y, unit);
    case MoveClassCarrierBased: return CanHelicopterBaseAt(unit, x, y);
    case MoveClassRiverine: return IsHexRiverine(x, y);
    case MoveClassNone: return false;
    default:
        // IsHexLandPassable refuses major rivers and canals without a road; the editor alone lets
        // ferry engineers be set on them.
        return IsHexLandPassable(x, y) || (AppMode == ModeDeploymentEditor && IsFerryEngineerUnit(unit) &&
                                           (HexHasMajorRiver(x, y) || HexHasMajorCanal(x, y)));
    }
}

bool IsSelectableUnit(uint32_t unit) {
    if (!UnitHasEquipment(unit, true)) return false;
    return AppMode != ModeGame || ScenarioEnded || UnitForce(unit) == CurrentForce;
}

bool IsVisibleMultiUnitStack(int32_t x, int32_t y) {
    if (!IsHexKnownToSide(x, y, CurrentForce)) return false;
    uint32_t top = HexOccupant(x, y);
    // The order matters: the top unit must pass its own test before its number is used to index
    // UnitTable.
    return UnitHasEquipment(top, true) && UnitHasEquipment(UnitTable[top].NextInStack, false);
}

void DeploymentModeHint(std::string& hint, std::string& detail) {
    hint = Text(TextId::ClickHereToChangeTheDeploymentMode);
    char text[128];
    FormatClipped(text, sizeof text, "%s %s.", Text(TextId::CurrentDeploymentMode), DeploymentModeName(DeploymentMode));
    detail = text;
}

bool ToggleReentryPoint(int32_t x, int32_t y) {
    // The force indexes ReentryPoints below, so any other value has to stop here.
    if (CurrentForce != 0 && CurrentForce != 1) return false;
    ReentryPoint& p = ReentryPoints[CurrentForce];
    // 999, 999 stands for no reentry point, which makes a second choice of the same hex clear it.
    if (p.x == x && p.y == y)
        p.x = p.y = 999;
    else
        p = {x, y, p.unused};
    return true;
}
