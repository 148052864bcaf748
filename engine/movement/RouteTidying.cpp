// Tidying a built route in PathStepList: back-and-forth steps and needless corners out, cheaper
// detours in. The route never grows past the list's 423 steps.
#include "engine/movement/RouteTidying.h"

#include "engine/movement/HexEntryCost.h"
#include "engine/movement/PathSearch.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "state/UnitStrength.h"

namespace {

// Steps of the route: the entries before the first x of 999, entry 0 not counted.
int RouteSteps() {
    int n = 0;
    while (n + 1 < PathStepScanLimit && PathStepList[n + 1].x < NoHex) ++n;
    return n;
}

bool SameHex(const PathStep& a, const PathStep& b) { return a.x == b.x && a.y == b.y; }

// Takes count entries out at index at; the route closes up behind them.
void RemoveEntries(int at, int count, int& n) {
    for (int i = at; i + count <= n + 1; ++i) PathStepList[i] = PathStepList[i + count];
    n -= count;
    PathStepList[n + 1].x = NoHex;
}

struct Pricer {
    uint32_t unit;
    uint8_t moving;
    int32_t cls;
    int32_t recon;
    int32_t operator()(const PathStep& a, int32_t x, int32_t y) const {
        return HexEntryCost(a.x, a.y, x, y, unit, moving, cls, recon, 1);
    }
    int32_t operator()(const PathStep& a, const PathStep& b) const { return (*this)(a, b.x, b.y); }
};

}  // namespace

void SimplifyRoute(uint32_t unit, uint8_t moving, int32_t cls) {
    const Pricer cost{unit, moving, cls, UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1)};
    int n = RouteSteps();
    bool changed;
    do {
        changed = false;
        // Back and forth: A, B, A becomes A.
        for (int i = 1; i + 1 <= n;) {
            if (SameHex(PathStepList[i - 1], PathStepList[i + 1])) {
                RemoveEntries(i, 2, n);
                if (i <= n) PathStepList[i].cost = cost(PathStepList[i - 1], PathStepList[i]);
                changed = true;
            } else {
                ++i;
            }
        }
        // A direct step that costs no more than the corner.
        for (int i = 1; i + 1 <= n;) {
            int32_t c = cost(PathStepList[i - 1], PathStepList[i + 1]);
            if (c < 99 && c <= PathStepList[i].cost + PathStepList[i + 1].cost) {
                RemoveEntries(i, 1, n);
                PathStepList[i].cost = c;
                changed = true;
            } else {
                ++i;
            }
        }
        // Two steps through a common neighbour in place of three.
        for (int k = 0; k + 3 <= n; ++k) {
            const PathStep a = PathStepList[k], b = PathStepList[k + 3];
            if (HexDistance(a.x, a.y, b.x, b.y) != 2) continue;
            int32_t hx = NoHex, hy = NoHex;
            for (int32_t x = a.x - 1; x <= a.x + 1; ++x)
                for (int32_t y = a.y - 1; y <= a.y + 1; ++y)
                    if (IsHexOnMap(x, y) && AreHexesAdjacent(a.x, a.y, x, y) && AreHexesAdjacent(x, y, b.x, b.y)) {
                        hx = x;
                        hy = y;
                    }
            if (hx == NoHex) continue;
            const int32_t c1 = cost(a, hx, hy);
            const int32_t c = c1 + cost({hx, hy, 0}, b);
            if (c < 99 && c <= PathStepList[k + 1].cost + PathStepList[k + 2].cost + PathStepList[k + 3].cost) {
                PathStepList[k + 1] = {hx, hy, c1};
                RemoveEntries(k + 2, 1, n);
                PathStepList[k + 2].cost = cost(PathStepList[k + 1], PathStepList[k + 2]);
                changed = true;
            }
        }
    } while (changed);
}

void RefineRouteDetours(uint32_t unit, uint8_t moving, int32_t cls) {
    const Pricer cost{unit, moving, cls, UnitStrength(unit, StrengthReconnaissance, ContextPlain, 1)};
    int n = RouteSteps();
    // Each detour makes the route cheaper, so the passes end; the weather the entry costs read
    // may differ from one question to the next, so a bound keeps that promise all the same.
    int budget = PathRouteMaxSteps * 4;
    bool inserted;
    do {
        inserted = false;
        for (int i = 0; i + 1 <= n && i + 1 < PathStepScanLimit && budget > 0; ++i) {
            const PathStep a = PathStepList[i], b = PathStepList[i + 1];
            const int32_t direct = cost(a, b);
            for (int side = 0; side < HexSideCount; ++side) {
                int32_t hx, hy;
                HexNeighbour(a.x, a.y, side, hx, hy);
                if (!IsHexOnMap(hx, hy) || !AreHexesAdjacent(hx, hy, b.x, b.y)) continue;
                const int32_t first = cost(a, hx, hy);
                const int32_t second = cost({hx, hy, 0}, b);
                if (direct <= first + second) continue;
                // The rest moves one place on; a full route loses its last step.
                const int last = n < PathRouteMaxSteps ? n + 1 : n;
                for (int k = last; k > i + 1; --k) PathStepList[k] = PathStepList[k - 1];
                n = last;
                PathStepList[i + 1] = {hx, hy, first};
                if (i + 2 <= n) PathStepList[i + 2].cost = second;
                PathStepList[n + 1] = {NoHex, NoHex, 255};
                inserted = true;
                --budget;
                break;
            }
        }
    } while (inserted && budget > 0);
}
