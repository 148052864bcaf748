// The greedy route builder and its choice among scan orders.
#include "engine/movement/GreedyRoute.h"

#include <cstring>

#include "engine/movement/HexEntryCost.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "engine/movement/RouteCost.h"
#include "engine/movement/RouteTidying.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/HexQueries.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

// Grows a route hex by hex in the shared PathStepList, committing at each hex to the
// lowest-scoring neighbour and never backing up. A score is the entry cost scaled by route word
// and purpose, less 1 for a road, plus a look-ahead where the step gains no distance; the
// look-ahead also settles ties. A search that gets stuck still ends and tidies its partial route.
// For land units ChooseRouteMode runs the builder four times, and as each run overwrites the list,
// it copies each result and finally puts the cheapest back.
int32_t StepLookAhead(int32_t x, int32_t y, int32_t targetX, int32_t targetY, uint32_t unit, int32_t distance,
                      bool land, int32_t cls, int32_t reconnaissance, uint8_t moving) {
    int32_t best = 99;
    int seen = 0;
    for (int side = 0; side < HexSideCount && seen < 2; ++side) {
        int32_t nx, ny;
        HexNeighbour(x, y, side, nx, ny);
        if (!IsHexOnMap(nx, ny) || HexDistance(nx, ny, targetX, targetY) >= distance) continue;
        ++seen;
        // Doubled to match the scale of the step scores. A cost of 50 or more counts like no
        // neighbour at all: even by road 50 * 2 - 1 = 99 is not below the starting 99.
        int32_t c = HexEntryCost(x, y, nx, ny, unit, moving, cls, reconnaissance, 1) * 2;
        if (land && HexHasPassableAnyRoad(nx, ny)) c -= 1;
        if (c < best) best = c;
    }
    return best;
}

namespace {

// The column and row orders of a scan mode: first value, step.
struct ScanOrder {
    int32_t columnFirst, columnStep, rowFirst, rowStep;
};

// The order matters because a full tie keeps the candidate scanned first. In mode 0 a target at
// larger x and smaller y gives columns 1, 0, -1 and rows -1, 0, 1.
ScanOrder OrderOf(int32_t mode, bool columnsDown, bool rowsUp) {
    switch (mode) {
    case 1: return {-1, 1, -1, 1};
    case 2: return {-1, 1, 1, -1};
    case 3: return {1, -1, -1, 1};
    case 4: return {1, -1, 1, -1};
    default: return {columnsDown ? 1 : -1, columnsDown ? -1 : 1, rowsUp ? -1 : 1, rowsUp ? 1 : -1};
    }
}

// The step cost scaled by the route word and the route purpose, as the unit path finder scales it.
int64_t ScaledScore(int32_t x, int32_t y, int64_t c, uint32_t unit, int32_t routeWord) {
    const int force = UnitForce(unit);
    const bool occupied = HexTopUnit(x, y) < NoUnit;
    const bool own = HexOwner(x, y) == force;
    auto enemyNear = [&] { return IsSideUnitAdjacent(x, y, 1 - force); };
    // Answers whether the purpose claims the step, not whether it changed s: under purposes 3 and
    // 5 route word 3 is ignored even where the score stays as it was.
    auto purposeRule = [&](int64_t& s) {
        if (RoutePurpose == 3) {
            if (!own || (enemyNear() && !IsHexHeldBySide(x, y, force))) s = 4 * c;
            return true;
        }
        if (RoutePurpose == 5) {
            if (!own)
                s = 4 * c;
            else if (enemyNear())
                s = 8 * c;
            return true;
        }
        return false;
    };
    int64_t s;
    bool wordRule;
    // Tested before purpose 4, so with route word 0 an occupied hex costs 3 * c under that purpose
    // too. A cost of 3 scores 9 here, but 24 under purpose 5 on own ground with an enemy adjacent.
    if (occupied && routeWord == 0) {
        s = 3 * c;
        wordRule = !purposeRule(s);
    } else if (RoutePurpose == 4 && occupied) {
        s = own ? 4 * c : 2 * c;
        wordRule = true;
    } else {
        // Doubling lets the road discount of 1 weigh half a cost point: a road step of cost 2
        // scores 3, ahead of open ground at cost 2 (4) but behind cost 1 (2).
        s = 2 * c;
        wordRule = !purposeRule(s);
    }
    // Replaces the score rather than scaling it further, so the purpose 4 weighting is lost under
    // route word 3.
    if (wordRule && routeWord == 3) s = enemyNear() ? 4 * c : 2 * c;
    return s;
}

// Writes entry n + 1, so the list needs room for one entry beyond the last step.
void EndRoute(int n) { PathStepList[n + 1] = {NoHex, NoHex, 255}; }

}  // namespace

bool GreedyRoute(int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint32_t unit, int32_t routeWord,
                 uint8_t moving, int32_t mode, int32_t classOverride) {
    if (!IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY) || !IsUnitIndexValid(unit)) {
        PathStepList[1].x = NoHex;
        return false;
    }
    for (int i = 1; i < PathStepCount; ++i) PathStepList[i].x = NoHex;
    PathStepList[0] = {startX, startY, 0};
    const int32_t cls = classOverride != 0 ? classOverride : UnitMovementClass(unit, false);
    bool land = IsLandMovementClass(cls);
    // Clearing land drops only the road preference; the steps are still priced with the unit's
    // class.
    if (UnitTable[unit].STATUS == StatusRouted) {
        routeWord = 3;
        land = false;
    }
    const int32_t recon = UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1);
    int32_t dist = HexDistance(startX, startY, targetX, targetY);
    // Order 0 looks toward the target first, as seen from the origin.
    const ScanOrder order = OrderOf(mode, targetX >= startX, targetY < startY);

    int n = 0;
    int32_t cx = startX, cy = startY;
    for (;;) {
        if (n >= PathRouteMaxSteps) {  // the route list is full
            EndRoute(n);
            SimplifyRoute(unit, moving, cls);
            return false;
        }
        int64_t best = 999;
        int32_t bx = NoHex, by = NoHex, bcost = 0, blook = -1;
        bool done = false;
        for (int ci = 0; ci < 3 && !done; ++ci) {
            const int32_t nx = cx + order.columnFirst + ci * order.columnStep;
            for (int ri = 0; ri < 3; ++ri) {
                const int32_t ny = cy + order.rowFirst + ri * order.rowStep;
                if (!IsHexOnMap(nx, ny) || !AreHexesAdjacent(cx, cy, nx, ny)) continue;
                // Asked with moving 0, which leaves out zones of control and the seen-enemy test.
                // A hex that passes can still be priced 255 below: doubled to 510 it may be
                // chosen, at 4 * 255 = 1020 it cannot.
                if (HexEntryCost(cx, cy, nx, ny, unit, 0, cls, recon, 1) >= 255) continue;
                if (nx == targetX && ny == targetY) {
                    bx = nx;
                    by = ny;
                    bcost = HexEntryCost(cx, cy, nx, ny, unit, moving, cls, recon, 1);
                    // An enterable target next door is taken at once, whatever its moving cost.
                    best = 0;
                    done = true;
                    break;
                }
                const int32_t d = HexDistance(nx, ny, targetX, targetY);
                if (d > dist) continue;  // never a step away from the target
                const int32_t c = HexEntryCost(cx, cy, nx, ny, unit, moving, cls, recon, 1);
                int64_t score = ScaledScore(nx, ny, c, unit, routeWord);
                const bool road = land && HexHasPassableAnyRoad(nx, ny);
                if (road) score -= 1;
                int32_t look = -1;
                // A sideways step also pays for the step that must follow: cost 1 with a next step
                // of cost 1 scores 2 + 2 = 4, against 2 for a nearer hex of cost 1.
                if ((!road || routeWord == 2) && d == dist) {
                    look = StepLookAhead(nx, ny, targetX, targetY, unit, d, land, cls, recon, moving);
                    score += look;
                }
                // Sideways steps are allowed, so without this the route could circle; 1000 can
                // never beat the initial 999.
                for (int k = 0; k <= n; ++k)
                    if (PathStepList[k].x == nx && PathStepList[k].y == ny) score = 1000;
                bool take = score < best;
                // The test against 999 ensures that bx and by hold a real hex before the
                // look-ahead starts from them.
                if (!take && score == best && best < 999) {
                    // An equal score goes to the candidate that leads on more cheaply.
                    if (blook < 0)
                        blook = StepLookAhead(bx, by, targetX, targetY, unit, HexDistance(bx, by, targetX, targetY),
                                              land, cls, recon, moving);
                    if (look < 0) look = StepLookAhead(nx, ny, targetX, targetY, unit, d, land, cls, recon, moving);
                    take = look < blook;
                }
                if (take) {
                    best = score;
                    bx = nx;
                    by = ny;
                    bcost = c;
                    blook = look;
                }
            }
        }
        if (bx == NoHex) {
            EndRoute(n);
            SimplifyRoute(unit, moving, cls);
            return false;
        }
        ++n;
        PathStepList[n] = {bx, by, bcost};
        cx = bx;
        cy = by;
        // The limit follows the current hex, so distance given up is never allowed again.
        dist = HexDistance(cx, cy, targetX, targetY);
        if (cx == targetX && cy == targetY) {
            EndRoute(n);
            SimplifyRoute(unit, moving, cls);
            return true;
        }
    }
}

bool ChooseRouteMode(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                     int32_t routeWord, uint8_t moving, int32_t classOverride) {
    const int32_t cls = classOverride != 0 ? classOverride : UnitMovementClass(unit, false);
    if (!IsLandMovementClass(cls))
        return GreedyRoute(startX, startY, targetX, targetY, unit, routeWord, moving, 0, classOverride);
    static PathStep copies[4][PathStepCount];
    bool reached[4];
    int64_t cost[4];
    for (int m = 0; m < 4; ++m) {
        reached[m] = GreedyRoute(startX, startY, targetX, targetY, unit, routeWord, moving, m + 1, classOverride);
        std::memcpy(copies[m], PathStepList, sizeof PathStepList);
        // The penalty lets a route that missed win only when all missed or it is over 10,000
        // cheaper.
        cost[m] = RouteCost(unit, 0) + (reached[m] ? 0 : 10000);
    }
    int k;
    // Costs of 12, 10, 10 and 11 keep index 1, which is mode 2.
    if (cost[0] <= cost[1] && cost[0] <= cost[2] && cost[0] <= cost[3])
        k = 0;
    else if (cost[1] <= cost[2] && cost[1] <= cost[3])
        k = 1;
    else if (cost[2] <= cost[0] && cost[2] <= cost[1] && cost[2] <= cost[3])
        k = 2;
    else
        k = 3;
    // The list still holds the mode 4 route at this point.
    std::memcpy(PathStepList, copies[k], sizeof PathStepList);
    return reached[k];
}
