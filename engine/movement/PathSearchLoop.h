// The search loop of SearchPathGrid, written once for every path finder: a finder whose step price
// is known where the search is made passes it in directly, so that the millions of steps a computer
// move prices are not each a call through the finder's table. Only the path finders include this.
#pragma once
#include <cstdint>
#include <cstdio>

#include "core/ProgramLog.h"
#include "engine/movement/PathOpenList.h"
#include "engine/movement/PathSearch.h"
#include "state/HexGeometry.h"
#include "state/PathSteps.h"

namespace pathsearch {

// The budget sum of an entry by walking its parents back to the start, for a search that
// continues an earlier one (its kept sums belong to another start). A walk that leaves the map
// or runs longer than the budget allows marks the state unusable for reuse.
inline int64_t WalkBudgetSum(CVDPath& path, int32_t x, int32_t y, int32_t startX, int32_t startY, int32_t budget) {
    int64_t sum = 0, steps = 0;
    while (x != startX || y != startY) {
        int32_t h = x * MapGridSize + y;
        sum += BudgetStep(path.StepCostAt(h));
        x = path.ParentOf(h).x;
        y = path.ParentOf(h).y;
        ++steps;
        if (!IsHexOnMap(x, y)) {
            char line[96];
            std::snprintf(line, sizeof line, "Unexpected problem in pathfinding (OFFMAP) %d,%d", x, y);
            LogLine(line);
            path.startX = -1;
            break;
        }
        if (steps > int64_t{budget} + 1) {
            path.startX = -1;
            break;
        }
    }
    return sum;
}

// The sides of a hex in the order the 3 x 3 square around it is scanned (columns ascending, rows
// ascending within a column), on either column parity; the two corners of the square are no
// neighbours.
constexpr int ScanSides[HexSideCount] = {SideNorthWest, SideSouthWest, SideNorth,
                                         SideSouth,     SideNorthEast, SideSouthEast};

// Calls step(nx, ny) for each neighbour of (cx, cy) on the 300 x 300 grid, in that order.
template <class Step>
inline void ForEachNeighbour(int32_t cx, int32_t cy, Step&& step) {
    const bool inside = cx > 0 && cx < MapGridSize - 1 && cy > 0 && cy < MapGridSize - 1;
    for (const int side : ScanSides) {
        int32_t nx, ny;
        HexNeighbour(cx, cy, side, nx, ny);
        if (inside || IsHexOnGrid(nx, ny)) step(nx, ny);
    }
}

}  // namespace pathsearch

// SearchPathGrid with the step price given: stepPrice(fromX, fromY, x, y, raw) answers as the
// path's StepCost with the search's unit, moving flag, class override, reconnaissance and mode
// (the unit and the class override also ask the least step price).
template <class Path, class StepPrice>
bool SearchPathGridWith(Path& path, StepPrice&& stepPrice, int32_t startX, int32_t startY, int32_t targetX,
                        int32_t targetY, uint32_t unit, int32_t classOverride, uint8_t reset, uint8_t nearest,
                        int32_t budget) {
    if (!IsHexOnGrid(startX, startY)) {
        if (nearest) PathStepList[1] = {NoHex, NoHex, 0};
        return false;
    }
    const int32_t start = startX * MapGridSize + startY;
    path.BeginSearch();
    if (reset) {
        path.NewStamp();
        CVDPath::Node& s = path.Touch(start);
        s.cost = 0;
        s.budgetSum = 0;
        s.depth = 0;
        path.closedCount = 0;
        path.sumsValid = true;
        PathOpenListClear();
    } else {
        path.sumsValid = false;
    }

    const int32_t floor = path.StepCostFloor(unit, classOverride);
    const HexDistanceTo toTarget(targetX, targetY);
    bool reached = false;
    int32_t cx = startX, cy = startY;
    for (;;) {
        const int32_t cur = cx * MapGridSize + cy;
        CVDPath::Node& current = path.Touch(cur);
        const int32_t curCost = current.cost;
        if constexpr (requires { path.PrefetchKeptSteps(cur); }) path.PrefetchKeptSteps(cur);
        const int32_t x0 = cx > 0 ? cx - 1 : 0, x1 = cx < MapGridSize - 1 ? cx + 1 : MapGridSize - 1;
        const int32_t y0 = cy > 0 ? cy - 1 : 0, y1 = cy < MapGridSize - 1 ? cy + 1 : MapGridSize - 1;
        // The square's hex records and nodes lie in three columns far apart in memory: ask for all
        // of them at once rather than wait for each in turn.
        for (int32_t nx = x0; nx <= x1; ++nx) {
            if constexpr (Path::StepsReadHexRecords) {
                const char* first = reinterpret_cast<const char*>(&Hex(nx, y0));
                const char* last = reinterpret_cast<const char*>(&Hex(nx, y1)) + sizeof(HexRecord) - 1;
                for (const char* p = first; p <= last; p += 64) __builtin_prefetch(p);
                __builtin_prefetch(last);
            }
            const char* nodes = reinterpret_cast<const char*>(&path.nodes[nx * MapGridSize]);
            __builtin_prefetch(nodes + y0 * sizeof(CVDPath::Node));
            __builtin_prefetch(nodes + (y1 + 1) * sizeof(CVDPath::Node) - 1);
            // Whether each is closed is asked first of all.
            __builtin_prefetch(&path.closedIn[nx * MapGridSize + y0]);
            __builtin_prefetch(&path.closedIn[nx * MapGridSize + y1]);
        }
        // Columns ascending, rows ascending within a column. The two corners of the square that
        // are no neighbours are not asked: both step-cost operations refuse them before they
        // look at anything, so asking would change nothing.
        pathsearch::ForEachNeighbour(cx, cy, [&](int32_t nx, int32_t ny) {
            const int32_t n = nx * MapGridSize + ny;
            if (path.Closed(n)) return;
            // An open neighbour that no step from here can improve keeps its entry, and a
            // forbidden step would leave it as well: pricing the step would change nothing.
            if (floor >= 0 && path.Open(n) && path.nodes[n].cost <= curCost + floor) return;
            int32_t raw = PathNoStep;
            int32_t c = stepPrice(cx, cy, nx, ny, raw);
            if (c == PathNoStep) return;
            const int32_t newCost = curCost + c;
            CVDPath::Node& node = path.Touch(n);
            if (node.open) {
                if (node.cost <= newCost) return;
                PathOpenListRemove(nx, ny);
            }
            node.open = 1;
            node.parent = {static_cast<int16_t>(cx), static_cast<int16_t>(cy)};
            node.stepCost = static_cast<int16_t>(raw);
            node.cost = newCost;
            node.budgetSum = current.budgetSum + BudgetStep(raw);
            node.depth = current.depth + 1;
            PathOpenListInsert(nx, ny, static_cast<uint32_t>(newCost + toTarget(nx, ny)));
        });
        path.closedIn[cur] = path.stamp;
        current.open = 0;
        ++PathHexesExplored;
        if (path.closedCount < PathGridHexes) path.closedHexes[path.closedCount++] = cur;
        if (cx == targetX && cy == targetY) {
            reached = true;
            break;
        }
        if (PathOpenListCount() == 0) break;  // no route
        // The head within the budget becomes current; entries beyond it are dropped, and when
        // the list runs empty the last one dropped is expanded all the same.
        PathOpenEntry e{};
        while (PathOpenListTake(e)) {
            const int32_t h = e.x * MapGridSize + e.y;
            int64_t sum;
            if (path.sumsValid) {
                sum = path.nodes[h].budgetSum;
                if (path.nodes[h].depth > int64_t{budget} + 1) path.startX = -1;  // the walk would have given up
            } else {
                sum = pathsearch::WalkBudgetSum(path, e.x, e.y, startX, startY, budget);
            }
            if (sum <= budget) break;
        }
        cx = e.x;
        cy = e.y;
    }

    if (nearest) WriteSearchRoute(path, startX, startY, targetX, targetY, reached);
    return reached;
}

