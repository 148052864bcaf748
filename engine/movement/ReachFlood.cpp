// The reach flood and the tests that spare a computer-played unit's hopeless route searches.
#include "engine/movement/ReachFlood.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

#include "core/Random.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

namespace {

struct Flood {
    // Keys.
    uint32_t generation = 0;
    uint32_t unit = 4000;
    int32_t startX = -1, startY = -1;
    uint8_t moving = 0;
    int32_t movementClass = -1, reconnaissance = -1, budget = -1;
    int32_t focusX = -1, focusY = -1, radius = -1;
    UnitRecord record{};
    // Set when pricing drew dice after all: the generator is put back and the flood rules out
    // nothing.
    bool drewDice = false;
    // The least budget sums; an entry is valid when its stamp is the flood's.
    uint32_t stamp = 0;
    uint32_t stamps[PathGridHexes] = {};
    int32_t sums[PathGridHexes] = {};

    bool Reached(int32_t h) const { return stamps[h] == stamp; }
    bool RulesOut(int32_t h) const { return !drewDice && !Reached(h); }
};

// Two floods: a unit's searches alternate between moving and costing requests at most.
Flood Floods[2];
int NextFlood = 0;
int ScopeDepth = 0;
// The area the open scope asks about.
int32_t FocusX = -1, FocusY = -1, FocusRadius = -1;
// Floods of an older generation are dropped.
uint32_t Generation = 1;

using Entry = std::pair<int32_t, int32_t>;  // budget sum, hex

// Least budget sums from the start by the search's own steps: the 3 x 3 square around each hex,
// priced as the search prices it, 255 no step, each step counting as the budget counts it. Every
// step counts at least 1, so a hex from which the focus area lies farther than the budget left
// is on no route into it that the budget allows, and is not flooded.
void Fill(Flood& f) {
    if (++f.stamp == 0) {
        std::memset(f.stamps, 0, sizeof f.stamps);
        f.stamp = 1;
    }
    // A heap of (sum, hex), least sum on top; kept between floods for its room.
    static std::vector<Entry> open;
    open.clear();
    const auto push = [](int32_t sum, int32_t h) {
        open.push_back({sum, h});
        std::push_heap(open.begin(), open.end(), std::greater<Entry>{});
    };
    CEntryCostUnit mover(f.unit);
    f.drewDice = false;
    const uint32_t dice = RandomState;
    auto hopeless = [&f](int32_t x, int32_t y, int32_t sum) {
        return sum + HexDistance(x, y, f.focusX, f.focusY) - f.radius > f.budget;
    };
    if (hopeless(f.startX, f.startY, 0)) return;
    const int32_t start = f.startX * MapGridSize + f.startY;
    f.stamps[start] = f.stamp;
    f.sums[start] = 0;
    push(0, start);
    while (!open.empty()) {
        std::pop_heap(open.begin(), open.end(), std::greater<Entry>{});
        const auto [sum, h] = open.back();
        open.pop_back();
        if (sum != f.sums[h]) continue;  // a dearer copy left behind
        const int32_t cx = h / MapGridSize, cy = h % MapGridSize;
        for (int32_t nx = cx - 1; nx <= cx + 1; ++nx) {
            for (int32_t ny = cy - 1; ny <= cy + 1; ++ny) {
                if (!IsHexOnGrid(nx, ny) || (nx == cx && ny == cy)) continue;
                const int32_t raw = UnitRawStepCost(mover, cx, cy, nx, ny, f.moving, f.movementClass, f.reconnaissance);
                if (raw == PathNoStep) continue;
                const int32_t next = sum + BudgetStep(raw);
                if (next > f.budget || hopeless(nx, ny, next)) continue;
                const int32_t n = nx * MapGridSize + ny;
                if (f.Reached(n) && f.sums[n] <= next) continue;
                f.stamps[n] = f.stamp;
                f.sums[n] = next;
                push(next, n);
            }
        }
    }
    if (RandomState != dice) {
        RandomState = dice;
        f.drewDice = true;
    }
}

Flood& FloodFor(uint32_t unit, int32_t startX, int32_t startY, uint8_t moving, int32_t movementClass,
                int32_t reconnaissance, int32_t budget) {
    const UnitRecord& record = UnitTable[unit];
    for (Flood& f : Floods) {
        if (f.generation == Generation && f.unit == unit && f.startX == startX && f.startY == startY &&
            f.moving == moving && f.movementClass == movementClass && f.reconnaissance == reconnaissance &&
            f.budget == budget && f.focusX == FocusX && f.focusY == FocusY && f.radius == FocusRadius &&
            std::memcmp(&f.record, &record, sizeof record) == 0)
            return f;
    }
    Flood& f = Floods[NextFlood];
    NextFlood = (NextFlood + 1) % 2;
    f.generation = Generation;
    f.unit = unit;
    f.startX = startX;
    f.startY = startY;
    f.moving = moving;
    f.movementClass = movementClass;
    f.reconnaissance = reconnaissance;
    f.budget = budget;
    f.focusX = FocusX;
    f.focusY = FocusY;
    f.radius = FocusRadius;
    std::memcpy(&f.record, &record, sizeof record);
    Fill(f);
    return f;
}

}  // namespace

ReachFloodScope::ReachFloodScope(int32_t focusX, int32_t focusY, int32_t radius)
    : savedX_(FocusX), savedY_(FocusY), savedRadius_(FocusRadius) {
    // An area within the open one keeps the open one's floods.
    const bool inside = ScopeDepth > 0 && FocusRadius >= 0 && radius >= 0 &&
                        int64_t{HexDistance(focusX, focusY, FocusX, FocusY)} + radius <= FocusRadius;
    ++ScopeDepth;
    if (inside) return;
    FocusX = focusX;
    FocusY = focusY;
    FocusRadius = radius;
}

ReachFloodScope::~ReachFloodScope() {
    FocusX = savedX_;
    FocusY = savedY_;
    FocusRadius = savedRadius_;
    // The searches spared in the scope are made while what it promised still holds, if no scope of
    // the areas makes them later: a request after it could read what they would have left.
    if (ScopeDepth == 1 && !LandAreasOpen()) SettleSparedSearches();
    if (--ScopeDepth == 0) ForgetReachFloods();
}

void ForgetReachFloods() {
    if (++Generation == 0) Generation = 1;
}

uint32_t ReachScopeGeneration() { return ScopeDepth > 0 ? Generation : 0; }

bool ReachScopeNamesArea() { return ScopeDepth > 0 && FocusRadius >= 0; }

bool RouteCannotArriveWithinBudget(uint32_t unit, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY,
                                   uint8_t moving, int32_t movementClass, int32_t reconnaissance, int32_t budget,
                                   bool drawsNothing) {
    if (!IsHexOnMap(startX, startY) || !IsHexOnMap(targetX, targetY) || !IsUnitIndexValid(unit)) return false;
    // A search that may draw dice is always run: skipping it would change the rolls after it.
    if (!drawsNothing && EntryCostsMayDrawDice(movementClass)) return false;
    if (HexDistance(startX, startY, targetX, targetY) > budget) return true;
    if (ScopeDepth == 0 || FocusRadius < 0 || HexDistance(targetX, targetY, FocusX, FocusY) > FocusRadius) return false;
    const Flood& f = FloodFor(unit, startX, startY, moving, movementClass, reconnaissance, budget);
    return f.RulesOut(targetX * MapGridSize + targetY);
}
