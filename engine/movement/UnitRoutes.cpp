// Route requests, reachability and the older flood-fill route search.
#include "engine/movement/UnitRoutes.h"

#include <algorithm>
#include <cstring>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/movement/GreedyRoute.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/MoveEligibility.h"
#include "engine/movement/MoveSupport.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/RouteTidying.h"
#include "state/AssaultStatus.h"
#include "state/Deployment.h"
#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

enum class Request { Refused, Flown, Search };

// The range, the start entry, the distance test and the class rules that every route request
// begins with. A flown route is written here whole.
Request RouteRequestRules(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY) {
    PathStepList[0] = {startX, startY, 0};
    PathStepList[1] = {NoHex, NoHex, 255};
    if (!IsUnitIndexValid(unit)) return Request::Refused;
    const int force = UnitForce(unit);
    int64_t range;
    if (AppMode == ModeGame && (ComputerPlayerSetting == 3 || ComputerPlayerSetting == force))
        range = 212;
    else
        range = UnitHasEquipment(unit, false) ? UnitMovementAllowance(unit, 2) : 0;
    if (HexDistance(startX, startY, targetX, targetY) > range) return Request::Refused;

    const int cls = UnitMovementClass(unit, false);
    switch (cls) {
    case MoveClassRail:
        return HexHasRail(targetX, targetY) ? Request::Search : Request::Refused;
    case MoveClassAirmobile:
        return (IsHelicopterUnit(unit) && HexOwner(targetX, targetY) != force) ? Request::Refused : Request::Search;
    case MoveClassAir:
    case MoveClassCarrierBased:
    case MoveClassCarriedByAir: {
        if (StackHeight(targetX, targetY, force) >= StackLimit) return Request::Refused;
        if (cls == MoveClassCarrierBased && !CanHelicopterBaseAt(unit, targetX, targetY)) return Request::Refused;
        if (cls == MoveClassAir && !CanAirUnitBaseAt(targetX, targetY, unit)) return Request::Refused;
        if (cls == MoveClassCarriedByAir && ((IsHeadquarters(unit) && HexOwner(targetX, targetY) != force) ||
                          !IsHexLandPassable(targetX, targetY)))
            return Request::Refused;
        TraceHexLine(startX, startY, targetX, targetY);
        PathStepList[0].cost = 0;
        int i = 1;
        for (; i < PathStepScanLimit && PathStepList[i].x < NoHex; ++i) PathStepList[i].cost = 1;
        PathStepList[i].cost = 255;
        // A line longer than the route list holds does not get there.
        return RouteEndsAt(targetX, targetY) ? Request::Flown : Request::Refused;
    }
    default:
        return Request::Search;
    }
}

// The hex within radius columns and rows of (cx, cy) that passes the test and lies nearest to it;
// among equals the first in column, then row order. x = 999 when there is none.
template <typename Test>
void NearestPoint(int32_t cx, int32_t cy, int32_t radius, Test test, int32_t& px, int32_t& py) {
    px = py = NoHex;
    int32_t best = INT32_MAX;
    for (int32_t x = cx - radius; x <= cx + radius; ++x)
        for (int32_t y = cy - radius; y <= cy + radius; ++y) {
            if (!IsHexOnMap(x, y) || !test(x, y)) continue;
            int32_t d = HexDistance(cx, cy, x, y);
            if (d < best) {
                best = d;
                px = x;
                py = y;
            }
        }
}

struct Leg {
    int32_t x, y;     // where the leg ends
    int32_t word;     // route word of the leg
    int32_t cls;      // class the leg is costed as (0 the unit's own)
};

// The kept route of the flood fill and its cost.
struct BestRoute {
    PathStep steps[PathStepCount];
    int64_t cost = 32767;
};

// Builds a route leg by leg from the start; kept when every leg arrives and the whole costs less
// than the best so far.
bool TryLegs(BestRoute& best, uint32_t unit, int32_t startX, int32_t startY, const Leg* legs, int count,
             uint8_t moving) {
    static PathStep joined[PathStepCount];
    int n = 0;
    joined[0] = {startX, startY, 0};
    int32_t fx = startX, fy = startY;
    for (int j = 0; j < count; ++j) {
        if (legs[j].x == NoHex) return false;
        if (legs[j].x == fx && legs[j].y == fy) continue;
        if (!ChooseRouteMode(unit, fx, fy, legs[j].x, legs[j].y, legs[j].word, moving, legs[j].cls)) return false;
        for (int i = 1; i < PathStepScanLimit && PathStepList[i].x < NoHex; ++i) {
            if (n >= PathRouteMaxSteps) return false;
            joined[++n] = PathStepList[i];
        }
        fx = legs[j].x;
        fy = legs[j].y;
    }
    joined[n + 1] = {NoHex, NoHex, 255};
    std::memcpy(PathStepList, joined, sizeof(PathStep) * static_cast<size_t>(n + 2));
    int64_t c = RouteCost(unit, 0);
    if (c >= best.cost) return false;
    best.cost = c;
    std::memcpy(best.steps, PathStepList, sizeof PathStepList);
    return true;
}

}  // namespace

bool FindUnitRoute(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint8_t moving) {
    switch (RouteRequestRules(unit, startX, startY, targetX, targetY)) {
    case Request::Refused: return false;
    case Request::Flown: return true;
    case Request::Search: break;
    }
    if (OldPathfindingSwitch) return FloodFillRoute(startX, startY, targetX, targetY, unit, moving);
    return FindPathCached(UnitPathFinderFor(RoutePurpose), unit, startX, startY, targetX, targetY, moving);
}

bool CanUnitReachHex(uint32_t unit, int32_t x, int32_t y, uint8_t answerIfThere) {
    if (ScenarioEnded || !IsUnitIndexValid(unit) || !UnitHasEquipment(unit, false) || IsUnitAssaulting(unit) ||
        !IsUnitFormationActive(unit))
        return false;
    const UnitRecord& u = UnitTable[unit];
    if (IsAirUnit(unit) && (IsHexExcluded(x, y) || IsHexExcluded(u.X, u.Y))) return false;
    if (u.X == x && u.Y == y) return answerIfThere != 0;
    const int32_t left = UnitMovementAllowance(unit, 2);
    if (u.STATUS != StatusEmbarkedSea) {
        FindUnitRoute(unit, u.X, u.Y, x, y, 1);
        if (RouteCost(unit, 0) > left) return false;
        return RouteEndsAt(x, y);
    }
    // A unit at sea is routed as a landing, and may not count on steps it has not priced.
    SetReachProbeActive(1);
    const int32_t purpose = RoutePurpose;
    RoutePurpose = 5;
    FindUnitRoute(unit, u.X, u.Y, x, y, 1);
    RoutePurpose = purpose;
    const bool reach = RouteCost(unit, 1) <= left && RouteEndsAt(x, y);
    SetReachProbeActive(0);
    return reach;
}

bool FloodFillRoute(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint32_t unit, uint8_t moving) {
    switch (RouteRequestRules(unit, startX, startY, targetX, targetY)) {
    case Request::Refused: return false;
    case Request::Flown: return true;
    case Request::Search: break;
    }
    static BestRoute best;
    best.cost = 32767;
    const int32_t cls = UnitMovementClass(unit, false);
    const bool land = IsLandMovementClass(cls);

    // The direct routes: route word 1, then 2; the cheaper one that arrives.
    static PathStep direct[PathStepCount];
    for (int32_t word : {1, 2}) {
        bool ok = ChooseRouteMode(unit, startX, startY, targetX, targetY, word, moving);
        if (word == 1) std::memcpy(direct, PathStepList, sizeof PathStepList);
        if (!ok) continue;
        int64_t c = RouteCost(unit, 0);
        if (c < best.cost) {
            best.cost = c;
            std::memcpy(best.steps, PathStepList, sizeof PathStepList);
        }
    }

    // Routes through via points, each leg a greedy route. The road and rail points are the
    // nearest to the start and to the target within a radius of 6 (or less on a short route);
    // the crossing point is the nearest hex to the first obstacle that suits its kind.
    const int32_t dist = HexDistance(startX, startY, targetX, targetY);
    const int32_t radius = std::min(6, dist / 2 - 1);
    auto roadPoint = [](int32_t x, int32_t y) { return HexHasPassableAnyRoad(x, y); };
    auto railPoint = [](int32_t x, int32_t y) { return HexHasRail(x, y) && !HexHasBridge(x, y, 1); };
    for (int round = 0; round < 2; ++round) {
        bool improved = false;
        if (land && radius >= 1) {
            int32_t ax, ay, bx, by;
            NearestPoint(startX, startY, radius, roadPoint, ax, ay);
            NearestPoint(targetX, targetY, radius, roadPoint, bx, by);
            const Leg road[3] = {{ax, ay, 2, 0}, {bx, by, 1, 0}, {targetX, targetY, 2, 0}};
            improved |= TryLegs(best, unit, startX, startY, road, 3, moving);
            NearestPoint(startX, startY, radius, railPoint, ax, ay);
            NearestPoint(targetX, targetY, radius, railPoint, bx, by);
            const Leg rail[3] = {{ax, ay, 2, 0}, {bx, by, 1, 11}, {targetX, targetY, 2, 0}};
            improved |= TryLegs(best, unit, startX, startY, rail, 3, moving);
        }
        // The obstacle: the first step of the best route dearer than 99; without a route, the
        // hex beyond the end of the direct route toward the target.
        int32_t ox = NoHex, oy = NoHex;
        if (best.cost < 32767) {
            for (int i = 1; i < PathStepScanLimit && best.steps[i].x < NoHex; ++i)
                if (best.steps[i].cost > 99) {
                    ox = best.steps[i].x;
                    oy = best.steps[i].y;
                    break;
                }
        } else {
            int last = 0;
            while (last + 1 < PathStepScanLimit && direct[last + 1].x < NoHex) ++last;
            int32_t ex = direct[last].x, ey = direct[last].y, d = HexDistance(ex, ey, targetX, targetY);
            for (int side = 0; side < HexSideCount && ox == NoHex; ++side) {
                int32_t nx, ny;
                HexNeighbour(ex, ey, side, nx, ny);
                if (IsHexOnMap(nx, ny) && HexDistance(nx, ny, targetX, targetY) < d) {
                    ox = nx;
                    oy = ny;
                }
            }
        }
        const int32_t kind = IsHexOnMap(ox, oy) ? RiverCrossingClass(ox, oy, 0) : 0;
        if (kind != 0) {
            auto crossing = [kind](int32_t x, int32_t y) {
                if (kind == 1) return HexHasRiverOrCanal(x, y) && HexHasPassableAnyRoad(x, y);
                if (!FloodHexClass(1, x, y, 0) && !FloodHexClass(1, x, y, 1)) return false;
                int32_t nx[HexSideCount], ny[HexSideCount];
                int n = HexNeighboursOnMap(x, y, nx, ny);
                for (int i = 0; i < n; ++i)
                    if (IsWaterHex(nx[i], ny[i])) return true;
                return false;
            };
            int32_t px, py;
            NearestPoint(ox, oy, 16, crossing, px, py);
            const Leg via[2] = {{px, py, 2, 0}, {targetX, targetY, 2, 0}};
            improved |= TryLegs(best, unit, startX, startY, via, 2, moving);
        }
        if (!improved) break;
    }

    if (best.cost >= 32767) {
        PathStepList[0] = {startX, startY, 0};
        PathStepList[1] = {NoHex, NoHex, 255};
        return false;
    }
    std::memcpy(PathStepList, best.steps, sizeof PathStepList);
    SimplifyRoute(unit, moving, cls);
    RefineRouteDetours(unit, moving, cls);
    SimplifyRoute(unit, moving, cls);
    return true;
}
