// The literal path search, for checking the game's search against.
#include "tests/engine/movement/ReferencePathSearch.h"

#include <algorithm>
#include <cstring>

#include "core/ProgramLog.h"
#include "state/HexGeometry.h"
#include "state/PathSteps.h"

// Runs a best-first search over the 300 x 300 grid and writes the route it finds into
// PathStepList. ReferenceSearchPathGrid prices the neighbours of the current hex, ranks them in
// the open list by cost so far plus distance to the target, then closes the hex and takes the
// list's head as the next one. WalkChain tests each head against the budget by following its
// parents back to the start. The parent and step cost arrays filled on the way are what
// ReferenceExtractPath reads afterwards.
void ReferenceOpenList::Clear() {
    std::memset(entries, 0, sizeof entries);
    used = 0;
}

// The list's entries are the first `used` places; every place after them is free (all zero), so a
// shift moves the entries only: the free places it would move are zero onto zero.
void ReferenceOpenList::Insert(int32_t x, int32_t y, uint32_t priority) {
    // Passing over equal priorities puts a new entry behind its ties, so hexes of equal rank are
    // taken in the order they were inserted.
    int at = 0;
    while (at < 1275 && entries[at].priority != 0 && entries[at].priority <= priority) ++at;
    if (at == 1275) return;  // a full list and nothing ranks after the new entry
    // Every entry from at moves one place back; in a full list the last one falls off.
    const int moved = std::min(used, 1274) - at;
    if (moved > 0) std::memmove(&entries[at + 1], &entries[at], static_cast<size_t>(moved) * sizeof entries[0]);
    if (used < 1275) ++used;
    entries[at] = {x, y, priority};
}

void ReferenceOpenList::Remove(int32_t x, int32_t y) {
    int at = 0;
    while (at < 1275 && !(entries[at].x == x && entries[at].y == y)) ++at;
    if (at >= used) return;  // not in the list (or a free place, which stays free)
    std::memmove(&entries[at], &entries[at + 1], static_cast<size_t>(used - 1 - at) * sizeof entries[0]);
    entries[--used] = {0, 0, 0};
}

ReferenceOpenEntry ReferenceOpenList::TakeHead() {
    const ReferenceOpenEntry head = entries[0];
    if (used == 0) return head;
    std::memmove(&entries[0], &entries[1], static_cast<size_t>(used - 1) * sizeof entries[0]);
    entries[--used] = {0, 0, 0};
    return head;
}

int ReferenceOpenList::Count() const {
    int n = 0;
    while (n < 1275 && entries[n].priority != 0) ++n;
    return n;
}

namespace {

// Columns lie one after another: hex 2,5 is at 605. Nothing is checked here, so both coordinates
// must already be within 0 to 299.
int Index(int32_t x, int32_t y) { return x * 300 + y; }

// The budget walk: sum the raw step costs back to the start (253, 254 and 0 count 1).
int64_t WalkChain(ReferencePathState& s, int32_t x, int32_t y, int32_t startX, int32_t startY, int32_t budget) {
    int64_t sum = 0, steps = 0;
    while (!(x == startX && y == startY)) {
        int32_t raw = s.stepCost[Index(x, y)];
        sum += (raw == 253 || raw == 254 || raw == 0) ? 1 : raw;
        PathParent p = s.parent[Index(x, y)];
        x = p.x;
        y = p.y;
        steps += 1;
        if (!IsHexOnMap(x, y)) {
            LogLine("Unexpected problem in pathfinding (OFFMAP)");
            s.startX = -1;
            break;
        }
        // Ends a chain that loops. With no negative step costs each step adds at least 1, so the
        // sum is already over the budget here and stopping early cannot change the verdict.
        if (steps > int64_t{budget} + 1) {
            s.startX = -1;
            break;
        }
    }
    return sum;
}

}  // namespace

bool ReferenceSearchPathGrid(ReferencePathState& s, CVDPath& op, int32_t startX, int32_t startY, int32_t targetX,
                             int32_t targetY, uint32_t unit, int32_t mode, int32_t classOverride,
                             int32_t reconnaissance, uint8_t moving, uint8_t reset, uint8_t nearest, int32_t budget) {
    op.BeginSearch();
    if (reset) {
        std::fill(s.closed.begin(), s.closed.end(), 0);
        std::fill(s.open.begin(), s.open.end(), 0);
        std::fill(s.stepCost.begin(), s.stepCost.end(), 0);
        s.cost[Index(startX, startY)] = 0;
        s.list.Clear();
    }
    bool reached = false;
    int32_t cx = startX, cy = startY;
    while (true) {
        // a. The 3 x 3 square, columns then rows ascending, clipped to the grid.
        for (int32_t nx = cx - 1; nx <= cx + 1; ++nx) {
            if (nx < 0 || nx > 299) continue;
            for (int32_t ny = cy - 1; ny <= cy + 1; ++ny) {
                if (ny < 0 || ny > 299) continue;
                if (s.closed[Index(nx, ny)] || (nx == cx && ny == cy)) continue;
                int32_t raw = 0;
                int32_t c = op.StepCost(cx, cy, nx, ny, unit, moving, classOverride, reconnaissance, mode, 0, raw);
                // 255 marks a step that cannot be taken; the neighbour stays untouched and may
                // still be opened from another hex.
                if (c == 255) continue;
                int32_t newCost = s.cost[Index(cx, cy)] + c;
                if (s.open[Index(nx, ny)]) {
                    // At equal cost the earlier parent stays, which settles which of two equally
                    // cheap routes is returned.
                    if (s.cost[Index(nx, ny)] <= newCost) continue;
                    // The old entry goes first so that a hex is listed once. It may be absent
                    // already, as neither falling off a full list nor being over budget clears the
                    // open flag.
                    s.list.Remove(nx, ny);
                }
                s.open[Index(nx, ny)] = 1;
                s.parent[Index(nx, ny)] = {static_cast<int16_t>(cx), static_cast<int16_t>(cy)};
                s.stepCost[Index(nx, ny)] = static_cast<int16_t>(raw);
                s.cost[Index(nx, ny)] = newCost;
                if (s.list.entries[1274].priority != 0) ++s.fullInserts;
                // A hex reached at cost 12 and 5 hexes from the target ranks at 17.
                s.list.Insert(nx, ny, static_cast<uint32_t>(newCost + HexDistance(nx, ny, targetX, targetY)));
                s.maxCount = std::max(s.maxCount, s.list.used);
            }
        }
        // b.
        s.closed[Index(cx, cy)] = 1;
        s.open[Index(cx, cy)] = 0;
        // The search ends when the target is taken from the list, not when it is first seen, so a
        // cheaper way in can still replace its parent.
        if (cx == targetX && cy == targetY) {
            reached = true;
            break;
        }
        // c.
        if (s.list.entries[0].priority == 0) break;
        // d.
        ReferenceOpenEntry e{};
        while (true) {
            e = s.list.TakeHead();
            // The budget is held against the raw step costs, while the ranking uses the cost
            // StepCost returns. If the list runs out here, the last entry taken is expanded next
            // even though it is over.
            if (WalkChain(s, e.x, e.y, startX, startY, budget) <= budget) break;
            ++s.budgetDrops;
            if (s.list.entries[0].priority == 0) break;
        }
        cx = e.x;
        cy = e.y;
    }
    if (nearest) {
        int32_t endX = targetX, endY = targetY;
        if (!reached) {
            int32_t best = 99999;
            // Scanning downwards with a strict comparison gives ties to the highest x, then the
            // highest y.
            for (int32_t x = 299; x >= 0; --x)
                for (int32_t y = 299; y >= 0; --y) {
                    if (!s.closed[Index(x, y)]) continue;
                    int32_t d = HexDistance(x, y, targetX, targetY);
                    if (d < best) {
                        best = d;
                        endX = x;
                        endY = y;
                    }
                }
        }
        ReferenceExtractPath(s, endX, endY, startX, startY);
    }
    return reached;
}

void ReferenceExtractPath(const ReferencePathState& s, int32_t endX, int32_t endY, int32_t startX, int32_t startY) {
    int32_t n = 0;
    for (int32_t x = endX, y = endY; !(x == startX && y == startY);) {
        PathParent p = s.parent[Index(x, y)];
        x = p.x;
        y = p.y;
        ++n;
    }
    // For a route of 430 steps, places 1 to 423 hold the steps nearest the start, the end marker
    // goes into 424 and the last 7 steps are left out.
    int32_t kept = std::min(n, 423);
    PathStepList[kept + 1] = {999, 999, 0};
    int32_t x = endX, y = endY;
    for (int32_t i = n; i >= 1; --i) {
        if (i <= kept) PathStepList[i] = {x, y, s.stepCost[Index(x, y)]};
        PathParent p = s.parent[Index(x, y)];
        x = p.x;
        y = p.y;
    }
}
