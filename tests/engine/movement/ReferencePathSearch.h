// The path search written out step by step as the rules give it: a sorted open list of 1,275
// entries that shifts on every insert and removal, the parent chain walked for every budget test,
// the whole grid scanned for the nearest hex. Slow, and kept only to check the game's search
// against: both must give the same routes, the same hexes explored and the same step-cost
// questions in the same order.
#pragma once
#include <cstdint>
#include <vector>

#include "engine/movement/PathSearch.h"

struct ReferenceOpenEntry {
    int32_t x;
    int32_t y;
    uint32_t priority;  // 0 = free
};

// The open list as the rules keep it: used entries are a prefix, sorted by ascending priority.
struct ReferenceOpenList {
    ReferenceOpenEntry entries[1275] = {};
    int used = 0;  // entries held, kept for the test's statistics
    void Clear();
    void Insert(int32_t x, int32_t y, uint32_t priority);
    void Remove(int32_t x, int32_t y);
    // Removes the head, shifting the rest down and freeing the last entry.
    ReferenceOpenEntry TakeHead();
    int Count() const;
};

struct ReferencePathState {
    int32_t startX = -1, startY = -1;
    std::vector<uint8_t> closed = std::vector<uint8_t>(PathGridHexes);
    std::vector<uint8_t> open = std::vector<uint8_t>(PathGridHexes);
    std::vector<int32_t> cost = std::vector<int32_t>(PathGridHexes);
    std::vector<int16_t> stepCost = std::vector<int16_t>(PathGridHexes);
    std::vector<PathParent> parent = std::vector<PathParent>(PathGridHexes);
    ReferenceOpenList list;
    // What the test looks at besides the outcome: the most entries the list held, how many
    // insertions found it full, and how many taken entries were over the budget.
    int maxCount = 0;
    int fullInserts = 0;
    int budgetDrops = 0;
};

// The search of the rules, pricing steps with op's step-cost operation (op's own search state is
// not touched). With nearest the route goes into PathStepList as ReferenceExtractPath writes it.
bool ReferenceSearchPathGrid(ReferencePathState& s, CVDPath& op, int32_t startX, int32_t startY, int32_t targetX,
                             int32_t targetY, uint32_t unit, int32_t mode, int32_t classOverride,
                             int32_t reconnaissance, uint8_t moving, uint8_t reset, uint8_t nearest, int32_t budget);
// The rules' extraction with the route cut at 423 steps.
void ReferenceExtractPath(const ReferencePathState& s, int32_t endX, int32_t endY, int32_t startX, int32_t startY);
