// The land and unit path finders, their step costs and their reuse of the last search.
#include "engine/movement/PathFinders.h"

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/ReachFlood.h"
#include "state/Deployment.h"
#include "state/HexGeometry.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/WaterLineCrossing.h"

CVDLandPath LandPathFinder;
CVDLandUnitPath UnitPathFinders[4];
int32_t RoutePurpose = 0;

CVDLandUnitPath& UnitPathFinderFor(int32_t purpose) {
    switch (purpose) {
    case 3: return UnitPathFinders[0];
    case 4: return UnitPathFinders[1];
    case 5: return UnitPathFinders[2];
    default: return UnitPathFinders[3];
    }
}

int32_t LandPathStepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t& stepCost) {
    // The map and the neighbour tests come first: they cost nothing and draw nothing, while the
    // crossing test may ask the weather.
    int32_t c = 255;
    if (IsHexOnMap(x, y) && AreHexesAdjacent(fromX, fromY, x, y) && !(Hex(x, y).ChangeBits & 0x18) &&
        (IsHexLandPassable(x, y) || HexPassableInMode(x, y, 6, CurrentForce)))
        c = 1;
    stepCost = c;
    return c;
}

int32_t CVDLandPath::StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t, uint8_t, int32_t,
                              int32_t, int32_t, int32_t, int32_t& stepCost) {
    return LandPathStepCost(fromX, fromY, x, y, stepCost);
}

int32_t UnitPathStepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                         int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t& stepCost) {
    CEntryCostUnit mover(unit);
    return UnitPathStepCostFor(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance, mode, stepCost);
}

int32_t UnitRawStepCost(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint8_t moving,
                        int32_t classOverride, int32_t reconnaissance) {
    if (x < 0 || x > MapMaxX || y < 0 || y > MapMaxY || !IsHexOnGrid(x, y) || !AreNeighbourHexes(fromX, fromY, x, y))
        return 255;
    return HexEntryCostFor(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance, 0);
}

int32_t UnitPathStepCostFor(CEntryCostUnit& mover, int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint8_t moving,
                            int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t& stepCost) {
    const int64_t c = UnitRawStepCost(mover, fromX, fromY, x, y, moving, classOverride, reconnaissance);
    stepCost = static_cast<int32_t>(c);
    if (c >= EntryRefused) return static_cast<int32_t>(c);
    const uint32_t unit = mover.Unit();

    // (x, y) is on the map: its top and owner are read from the tables directly.
    const int force = UnitForce(unit);
    const int16_t raw = UnitHexIndex[x * MapGridSize + y];
    const bool occupied = raw >= 0 && raw < static_cast<int16_t>(NoUnit);
    const bool own = (Hex(x, y).GroundBits & 1) == force;
    // Asked only where a rule needs it, in the order the rules read.
    auto enemyNear = [&] { return IsSideUnitAdjacent(x, y, 1 - force); };
    // The purpose rules of 3 and 5; false when the purpose is neither.
    auto purposeRule = [&](int64_t& r) {
        if (RoutePurpose == 3) {
            if (!own || (enemyNear() && !IsHexHeldBySide(x, y, force))) r = 4 * c;
            return true;
        }
        if (RoutePurpose == 5) {
            if (!own)
                r = 4 * c;
            else if (enemyNear())
                r = 8 * c;
            return true;
        }
        return false;
    };

    int64_t r;
    bool modeRule;
    if (mode == 0 && occupied) {
        r = 3 * c;
        modeRule = !purposeRule(r);
    } else if (RoutePurpose == 4 && occupied) {
        r = own ? 4 * c : 2 * c;
        modeRule = true;
    } else {
        r = 2 * c;
        modeRule = !purposeRule(r);
    }
    if (modeRule && (mode == 3 || RoutePurpose == 1)) r = enemyNear() ? 4 * c : 2 * c;
    return static_cast<int32_t>(r);
}

int32_t CVDLandUnitPath::StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                                  int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t,
                                  int32_t& stepCost) {
    // The unit stands still while it is searched for: its facts are gathered once.
    if (!moverReady_ || mover_.Unit() != unit) {
        mover_.Reset(unit);
        moverReady_ = true;
    }
    return UnitPathStepCostFor(mover_, fromX, fromY, x, y, moving, classOverride, reconnaissance, mode, stepCost);
}

bool FindLandPath(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
    if (!IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY)) return false;
    // The steps depend on the current force (its ferries and its ground), so a search made for
    // the other force is not reused.
    CVDLandPath& p = LandPathFinder;
    if (p.IsClosed(targetX, targetY) && p.startX == startX && p.startY == startY && p.force == CurrentForce)
        return true;
    p.startX = startX;
    p.startY = startY;
    p.targetX = targetX;
    p.targetY = targetY;
    p.force = CurrentForce;
    return SearchPathGrid(p, startX, startY, targetX, targetY, 0, 0, 0, 0, 0, 1, 0, 260);
}

bool FindPathCached(CVDLandUnitPath& path, uint32_t unit, int32_t startX, int32_t startY, int32_t targetX,
                    int32_t targetY, uint8_t moving) {
    if (!IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY) || !IsUnitIndexValid(unit)) {
        PathStepList[1].x = NoHex;
        return false;
    }
    const int32_t cls = UnitMovementClass(unit, false);
    const int32_t mode = UnitTable[unit].STATUS == StatusRouted ? 3 : 1;
    const int32_t reconnaissance = UnitStrength(unit, 7, 0, 1);
    const int force = UnitForce(unit);

    bool reached;
    if (path.IsClosed(targetX, targetY) && path.startX == startX && path.startY == startY && path.unit == unit &&
        path.mode == mode && path.moving == moving && path.movementClass == cls && path.purpose == RoutePurpose) {
        ExtractPath(path, targetX, targetY, startX, startY);
        reached = true;
    } else {
        int32_t budget = UnitMovementAllowance(unit, 2);
        if (AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force) && budget < 106)
            budget = 106;
        // The computer keeps no partial route (below), so a search that cannot arrive within the
        // budget would give it only the answer: it is not run, and the object keeps no search to
        // reuse. (In modes 1 and 3 a step's price is the raw code or an even multiple of the raw
        // cost, so the search refuses a step, 255, exactly where the raw cost the flood reads is 255.)
        if (IsSideComputerPlayed(force) &&
            RouteCannotArriveWithinBudget(unit, startX, startY, targetX, targetY, moving, cls, reconnaissance, budget)) {
            // The computer's rule below writes "no route".
            path.startX = -1;
            PathStepList[1].y = NoHex;
            reached = false;
        } else {
            reached = SearchPathGrid(path, startX, startY, targetX, targetY, unit, mode, cls, reconnaissance, moving, 1,
                                     1, budget);
            path.startX = startX;
            path.startY = startY;
            path.unit = unit;
            path.mode = mode;
            path.moving = moving;
            path.movementClass = cls;
            path.purpose = RoutePurpose;
        }
    }
    path.targetX = targetX;
    path.targetY = targetY;

    if (!reached && IsSideComputerPlayed(force)) PathStepList[1] = {NoHex, PathStepList[1].y, 255};
    // A route ends before its first refused step.
    for (int i = 1; i < PathStepScanLimit; ++i) {
        if (PathStepList[i].x == NoHex) break;
        if (PathStepList[i].cost == 253) {
            PathStepList[i].x = NoHex;
            break;
        }
    }
    return reached;
}

void ForgetPathSearches() {
    ForgetReachFloods();
    LandPathFinder.startX = -1;
    for (CVDLandUnitPath& p : UnitPathFinders) p.startX = -1;
}
