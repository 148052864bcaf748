// The land path finder's own search. Every step costs 1 or is refused, so the search that the
// finders share reduces to one number per hex (cost, budget sum and depth are the same) and an
// answer asked once per search, kept in one word per hex beside the links of the listed hexes:
// the words of the whole grid stay in the cache, where the shared form's records do not. The
// order of everything (the neighbours, the buckets first in first out, the full list's refusals,
// the entries dropped beyond the budget and the last one expanded all the same) is the shared
// search's, step for step.
#include <algorithm>
#include <cstdint>

#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "engine/movement/PathSearchLoop.h"
#include "engine/movement/PriorityBuckets.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"

namespace {

constexpr int32_t NotListed = -2;  // the prev of a hex that is not in the list
// Costs that are no cost: the hex is closed, or the terrain refuses it.
constexpr int32_t CostClosed = -1;
constexpr int32_t CostRefused = -2;

}  // namespace

bool CVDLandPath::SearchSteps(int32_t sx, int32_t sy, int32_t tx, int32_t ty, int32_t budget) {
    if (!IsHexOnGrid(sx, sy)) return false;
    NewStamp();
    if (!stepWords_) {
        stepWords_.reset(new uint32_t[PathGridHexes]());
        stepLinks_.reset(new StepLinks[PathGridHexes]());
    }
    if (++stepStamp_ > (~uint32_t{0} >> StepStampShift)) {
        std::fill_n(stepWords_.get(), PathGridHexes, 0u);  // the stamps start over
        stepStamp_ = 1;
    }
    uint32_t* const words = stepWords_.get();
    StepLinks* const links = stepLinks_.get();
    const uint32_t now = stepStamp_ << StepStampShift;
    const auto word = [now](int32_t cost) { return now | static_cast<uint32_t>(cost + 2); };
    const auto costOf = [](uint32_t w) { return static_cast<int32_t>(w & StepCostMask) - 2; };
    closedCount = 0;
    sumsValid = true;

    // The open list: its chains run through the links of the listed hexes.
    struct Links {
        StepLinks* links;
        int32_t& Next(int32_t hex) const { return links[hex].next; }
        int32_t& Prev(int32_t hex) const { return links[hex].prev; }
        void Listed(int32_t, uint32_t) const {}
        void Unlisted(int32_t hex) const { links[hex].prev = NotListed; }
    };
    PriorityBuckets<Links> list{Links{links}};

    const HexDistanceTo toTarget(tx, ty);
    const int32_t start = sx * MapGridSize + sy;
    words[start] = word(0);
    links[start].prev = NotListed;
    bool reached = false;
    int32_t cx = sx, cy = sy;
    for (;;) {
        const int32_t cur = cx * MapGridSize + cy;
        const int32_t newCost = costOf(words[cur]) + 1;
        pathsearch::ForEachNeighbour(cx, cy, [&](int32_t nx, int32_t ny) {
            const int32_t n = nx * MapGridSize + ny;
            // Less now, a word of this search is the hex's value (refused 0, closed 1, a cost c + 2)
            // and an older word lies above them all: one test passes over the hexes this step
            // leaves as they are (closed, refused, or listed or dropped at no more than it costs).
            const uint32_t value = words[n] - now;
            if (value <= static_cast<uint32_t>(newCost + 2)) return;
            if (value <= StepCostMask) {
                const int32_t cost = static_cast<int32_t>(value) - 2;
                if (links[n].prev != NotListed) list.Remove(n, static_cast<uint32_t>(cost + toTarget(nx, ny)));
            } else if (!IsHexOnMap(nx, ny) || !AskOpen(n)) {
                words[n] = word(CostRefused);
                return;
            }
            words[n] = word(newCost);
            // A full list may refuse it: it stays open at its cost, listed nowhere.
            if (!list.Insert(n, static_cast<uint32_t>(newCost + toTarget(nx, ny)))) links[n].prev = NotListed;
        });
        words[cur] = word(CostClosed);
        closedIn[cur] = stamp;
        ++PathHexesExplored;
        if (closedCount < PathGridHexes) closedHexes[closedCount++] = cur;
        if (cx == tx && cy == ty) {
            reached = true;
            break;
        }
        if (list.Empty()) break;  // no route
        // The head within the budget becomes current; entries beyond it are dropped, and when
        // the list runs empty the last one dropped is expanded all the same.
        int32_t e;
        do {
            uint32_t priority;
            e = list.TakeHead(priority);
            const int32_t cost = costOf(words[e]);
            if (cost > budget + 1) startX = -1;  // a walk back would have given up
            if (cost <= budget) break;
        } while (!list.Empty());
        cx = e / MapGridSize;
        cy = e % MapGridSize;
    }
    return reached;
}
