// The best-first search over the hex grid that the path finders share: a path-finder object holds
// the working state of its last search (which it keeps, so that a repeated request is only a walk
// back along the parents), and its step-cost operation prices one step. The found route goes
// into the shared PathStepList.
#pragma once
#include <cstdint>

#include "state/MapGrid.h"

constexpr int32_t PathGridHexes = MapGridSize * MapGridSize;
// Steps a route in PathStepList holds: entry 0 is the origin, the scans stop before entry 425,
// so entries 1..423 are steps and entry 424 at the latest ends the route.
constexpr int32_t PathRouteMaxSteps = 423;
// A step-cost answer that forbids the step.
constexpr int32_t PathNoStep = 255;

struct PathParent {
    int16_t x;
    int16_t y;
};

class CVDPath {
public:
    virtual ~CVDPath() = default;

    // The price of stepping from (fromX, fromY) into (x, y): 255 forbids the step. The raw
    // entry cost of the step goes to stepCost; it is what the budget counts.
    virtual int32_t StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t unit, uint8_t moving,
                             int32_t classOverride, int32_t reconnaissance, int32_t mode, int32_t reserved,
                             int32_t& stepCost) = 0;
    // Told before a search prices its first step: what the operation kept from an earlier search
    // (the unit's facts) may have changed since.
    virtual void BeginSearch() {}
    // The least price StepCost can answer in the search about to start for the unit and class,
    // where pricing a step has no effect but its answer (it draws no dice): a neighbour already
    // open at no more than the current cost plus this floor keeps its entry whatever the step
    // costs, so the search does not price it. -1, the default: every step is priced.
    virtual int32_t StepCostFloor(uint32_t unit, int32_t classOverride) {
        (void)unit, (void)classOverride;
        return -1;
    }
    // Whether pricing a step reads the map's hex records, so that the search asks for them ahead.
    static constexpr bool StepsReadHexRecords = true;

    // Origin and target of the last search; startX = -1 marks the state unusable for reuse.
    int32_t startX = -1, startY = -1;
    int32_t targetX = -1, targetY = -1;

    // The working state of one hex, index x * 300 + y. A search with reset starts a new stamp
    // instead of clearing 90,000 hexes: a hex whose stamp is older reads as neither closed nor
    // open, with no step cost, as a cleared one would. Whether a hex is closed is kept apart, as
    // the stamp of the search that closed it: the search asks it of every neighbour it looks at,
    // and the dense array of stamps stays in the cache where the nodes do not. The accumulated cost is kept in 32 bits: a
    // long route of enemy-held steps passes what 16 bits hold, and must not wrap. Beside the
    // parent the search keeps the budget sum of the raw step costs back to the origin and the
    // number of steps, so that it never walks the parents to test the budget.
    struct Node {
        uint32_t stamp;
        uint8_t open;
        int16_t stepCost;
        PathParent parent;
        int32_t cost;
        int32_t budgetSum;
        int32_t depth;
    };
    Node nodes[PathGridHexes] = {};
    uint32_t closedIn[PathGridHexes] = {};
    uint32_t stamp = 1;

    bool Closed(int32_t h) const { return closedIn[h] == stamp; }
    bool Open(int32_t h) const { return nodes[h].stamp == stamp && nodes[h].open; }
    int16_t StepCostAt(int32_t h) const { return nodes[h].stamp == stamp ? nodes[h].stepCost : int16_t{0}; }
    int32_t CostAt(int32_t h) const { return nodes[h].cost; }
    PathParent ParentOf(int32_t h) const { return nodes[h].parent; }
    // The node of a hex, brought into the current search (cleared) if it is older.
    Node& Touch(int32_t h) {
        Node& n = nodes[h];
        if (n.stamp != stamp) {
            n.stamp = stamp;
            n.open = 0;
            n.stepCost = 0;
        }
        return n;
    }
    // Every hex cleared, as a search with reset starts.
    void NewStamp();

    // The hexes closed by the last search, in the order they were closed.
    int32_t closedHexes[PathGridHexes] = {};
    int32_t closedCount = 0;
    // Whether the kept budget sums and depths hold for the hexes reached (a search without
    // reset continues from an earlier one and must walk the parents as they are).
    bool sumsValid = false;

    bool IsClosed(int32_t x, int32_t y) const { return IsHexOnGrid(x, y) && Closed(x * MapGridSize + y); }
};

// Hexes expanded by every search since the program started: the work the searches did, for the
// benchmarks to print beside their times.
extern uint64_t PathHexesExplored;

// The step a budget counts for a raw step cost: 253, 254 and 0 count 1.
inline int32_t BudgetStep(int32_t raw) { return (raw == 253 || raw == 254 || raw == 0) ? 1 : raw; }

// One search from start toward target. With reset the working state starts afresh (every search
// of the game sets it). Entries are taken lowest priority (cost plus hex distance to the target)
// first; an entry whose route back to the start sums to more than budget raw step costs is
// dropped, except that the last entry is expanded when the list runs empty. Answers whether the
// target was reached. With nearest, the route to the target (or, when it was missed, to the
// closed hex nearest to it) is written into PathStepList. The step price is asked through the
// path's virtual StepCost: the unit finders go through SearchPathGridWith with their price
// inlined, the land finder through its own search (SearchSteps), and this form serves other path
// kinds.
bool SearchPathGrid(CVDPath& path, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, uint32_t unit,
                    int32_t mode, int32_t classOverride, int32_t reconnaissance, uint8_t moving, uint8_t reset,
                    uint8_t nearest, int32_t budget);

// Writes the route of the path's last search from start toward target into PathStepList, as a
// search with nearest writes it: to the target when it was reached, else to the closed hex
// nearest to it.
void WriteSearchRoute(CVDPath& path, int32_t startX, int32_t startY, int32_t targetX, int32_t targetY, bool reached);

// Writes the parent chain from start to end into PathStepList entries 1..n with each step's raw
// cost, and the end mark (999, 999, 0) after it. Entry 0 is the caller's. A chain longer than
// PathRouteMaxSteps keeps its first PathRouteMaxSteps steps from the start; a chain that does
// not lead back to the start (a state that was never searched) gives an empty route. True.
bool ExtractPath(CVDPath& path, int32_t endX, int32_t endY, int32_t startX, int32_t startY);
