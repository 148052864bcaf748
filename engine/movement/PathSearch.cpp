// The best-first search of the path finders and the walk that writes its route.
#include "engine/movement/PathSearch.h"

#include <cstdio>
#include <cstring>

#include "core/ProgramLog.h"
#include "engine/movement/PathOpenList.h"
#include "engine/movement/PathSearchLoop.h"
#include "state/HexGeometry.h"
#include "state/PathSteps.h"

uint64_t PathHexesExplored = 0;

void CVDPath::NewStamp() {
    if (++stamp == 0) {
        // After four thousand million searches the stamps start over from a cleared grid.
        std::memset(nodes, 0, sizeof nodes);
        std::memset(closedIn, 0, sizeof closedIn);
        stamp = 1;
    }
}

bool SearchPathGrid(CVDPath& path, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint32_t unit,
                    int32_t mode, int32_t classOverride, int32_t reconnaissance, uint8_t moving, uint8_t reset,
                    uint8_t nearest, int32_t budget) {
    return SearchPathGridWith(
        path,
        [&](int32_t fromX, int32_t fromY, int32_t x, int32_t y, int32_t& raw) {
            return path.StepCost(fromX, fromY, x, y, unit, moving, classOverride, reconnaissance, mode, 0, raw);
        },
        startX, startY, targetX, targetY, unit, classOverride, reset, nearest, budget);
}

void WriteSearchRoute(CVDPath& path, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, bool reached) {
    int32_t endX = targetX, endY = targetY;
    if (!reached) {
        // The closed hex nearest the target; among equals the first in the order columns 299
        // down to 0, rows 299 down to 0, that is the highest column, then the highest row.
        int32_t best = 99999, bestHex = startX * MapGridSize + startY;
        const HexDistanceTo toTarget(targetX, targetY);
        if (path.sumsValid) {
            for (int32_t i = 0; i < path.closedCount; ++i) {
                const int32_t h = path.closedHexes[i];
                const int32_t d = toTarget(h / MapGridSize, h % MapGridSize);
                if (d < best || (d == best && h > bestHex)) {
                    best = d;
                    bestHex = h;
                }
            }
        } else {
            for (int32_t h = PathGridHexes - 1; h >= 0; --h) {
                if (!path.Closed(h)) continue;
                const int32_t d = toTarget(h / MapGridSize, h % MapGridSize);
                if (d < best) {
                    best = d;
                    bestHex = h;
                }
            }
        }
        endX = bestHex / MapGridSize;
        endY = bestHex % MapGridSize;
    }
    ExtractPath(path, endX, endY, startX, startY);
}

bool ExtractPath(CVDPath& path, int32_t endX, int32_t endY, int32_t startX, int32_t startY) {
    // Count the chain first; a chain that never comes back to the start is no route.
    int32_t n = 0, x = endX, y = endY;
    bool whole = IsHexOnGrid(endX, endY);
    while (whole && (x != startX || y != startY)) {
        if (n >= PathGridHexes) {
            whole = false;
            break;
        }
        const PathParent p = path.ParentOf(x * MapGridSize + y);
        x = p.x;
        y = p.y;
        ++n;
        if (!IsHexOnGrid(x, y)) whole = false;
    }
    if (!whole) {
        PathStepList[1] = {NoHex, NoHex, 0};
        return true;
    }
    // The route list holds PathRouteMaxSteps steps: a longer chain keeps the steps nearest the
    // start, so that a unit moves as far as the list can carry it.
    const int32_t kept = n > PathRouteMaxSteps ? PathRouteMaxSteps : n;
    PathStepList[kept + 1] = {NoHex, NoHex, 0};
    x = endX;
    y = endY;
    for (int32_t i = n; i >= 1; --i) {
        const int32_t h = x * MapGridSize + y;
        if (i <= kept) PathStepList[i] = {x, y, path.StepCostAt(h)};
        x = path.ParentOf(h).x;
        y = path.ParentOf(h).y;
    }
    return true;
}
