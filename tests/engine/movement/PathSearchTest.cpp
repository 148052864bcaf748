// The game's path search against the literal one: the open list operation by operation, and
// whole searches over seeded random cost grids, compared route, explored hexes and the order of
// the step-cost questions, ties included.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "engine/movement/HexEntryCost.h"
#include "engine/movement/PathOpenList.h"
#include "engine/movement/PathSearch.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "tests/engine/movement/ReferencePathSearch.h"
#include "tests/kit/GameKit.h"

namespace {

// A step-cost operation over a grid of our own: each hex has a raw entry cost (255 a wall, some
// 253 and 254 markers) and a multiplier, as the unit path finder scales raw costs by purpose.
// It records every step asked, so that two searches can be compared question by question.
class GridCostPath : public CVDPath {
public:
    std::vector<int32_t> raw = std::vector<int32_t>(PathGridHexes, 1);
    std::vector<int32_t> factor = std::vector<int32_t>(PathGridHexes, 1);
    std::vector<int64_t> asked;
    // The least price a step answers (every raw cost and factor is 1 or more), told to the search
    // when set: -1 prices every step.
    int32_t floor = -1;
    int32_t StepCostFloor(uint32_t, int32_t) override { return floor; }

    int32_t StepCost(int32_t fromX, int32_t fromY, int32_t x, int32_t y, uint32_t, uint8_t, int32_t, int32_t, int32_t,
                     int32_t, int32_t& stepCost) override {
        if (!IsHexOnMap(x, y) || !AreHexesAdjacent(fromX, fromY, x, y)) {
            stepCost = 255;
            return 255;
        }
        asked.push_back((int64_t{fromX} * 300 + fromY) * 100000 + x * 300 + y);
        int32_t r = raw[x * 300 + y];
        stepCost = r;
        return r >= 253 ? r : r * factor[x * 300 + y];
    }
};

std::string Where(int32_t x, int32_t y) { return std::to_string(x) + "," + std::to_string(y); }

class PathSearchTest : public GameTest {};

TEST_F(PathSearchTest, OpenListFollowsTheSortedListOperationByOperation) {
    // Random inserts of hexes not listed, removals (listed or not) and takes, with priorities
    // drawn from a narrow range so that ties are the rule, past the capacity again and again.
    for (uint32_t seed : {1u, 2u, 3u, 4u}) {
        std::mt19937 rng(seed);
        ReferenceOpenList ref;
        ref.Clear();
        PathOpenListClear();
        std::uniform_int_distribution<int32_t> coord(0, 59), op(0, 99), prio(1, seed * 8);
        int fullSeen = 0;
        for (int step = 0; step < 6000; ++step) {
            int32_t x = coord(rng);
            int32_t y = coord(rng);
            int o = op(rng);
            if (o < 70) {
                if (PathOpenListContains(x, y)) continue;  // the search never lists a hex twice
                if (PathOpenListCount() == PathOpenListCapacity) ++fullSeen;
                uint32_t p = static_cast<uint32_t>(prio(rng));
                ref.Insert(x, y, p);
                PathOpenListInsert(x, y, p);
            } else if (o < 85) {
                ref.Remove(x, y);
                PathOpenListRemove(x, y);
            } else {
                PathOpenEntry head{};
                bool any = PathOpenListTake(head);
                ASSERT_EQ(any, ref.Count() > 0);
                if (any) {
                    ReferenceOpenEntry r = ref.TakeHead();
                    ASSERT_EQ(Where(head.x, head.y), Where(r.x, r.y)) << "seed " << seed << " step " << step;
                    ASSERT_EQ(head.priority, r.priority);
                }
            }
            std::vector<PathOpenEntry> fast = PathOpenListEntries();
            ASSERT_EQ(static_cast<int>(fast.size()), ref.Count()) << "seed " << seed << " step " << step;
            size_t differs = fast.size();
            for (size_t i = 0; i < fast.size() && differs == fast.size(); ++i)
                if (fast[i].x != ref.entries[i].x || fast[i].y != ref.entries[i].y ||
                    fast[i].priority != ref.entries[i].priority)
                    differs = i;
            ASSERT_EQ(differs, fast.size()) << "seed " << seed << " step " << step << ": entry differs";
        }
        // 60 x 60 hexes and 70 % inserts: the list is full most of the time.
        EXPECT_GT(fullSeen, 100) << "seed " << seed;
    }
}

TEST_F(PathSearchTest, FullListDropsItsNewestWorstEntryAndRefusesOneRankingLast) {
    PathOpenListClear();
    for (int i = 0; i < PathOpenListCapacity; ++i) PathOpenListInsert(i / 200, i % 200, i < 1000 ? 5 : 9);
    ASSERT_EQ(PathOpenListCount(), PathOpenListCapacity);
    PathOpenListInsert(250, 0, 9);  // ranks after every entry: not taken
    EXPECT_FALSE(PathOpenListContains(250, 0));
    PathOpenListInsert(250, 1, 7);  // taken; the newest 9, hex 1274 = (6, 74), falls off
    EXPECT_TRUE(PathOpenListContains(250, 1));
    EXPECT_FALSE(PathOpenListContains(6, 74));
    EXPECT_TRUE(PathOpenListContains(6, 73));
    std::vector<PathOpenEntry> all = PathOpenListEntries();
    EXPECT_EQ(Where(all[1000].x, all[1000].y), "250,1");
}

struct SearchCase {
    uint32_t seed;
    int32_t width, height;
    int wallPercent;  // share of walls
    int markerPercent;  // share of 253 / 254 raw costs
    int32_t maxRaw;
    int32_t budget;
    bool nearest;
};

void FillGrid(GridCostPath& op, const SearchCase& c, std::mt19937& rng) {
    std::uniform_int_distribution<int32_t> pct(0, 99), raw(1, c.maxRaw), factor(0, 4);
    const int32_t factors[5] = {1, 2, 3, 4, 8};
    for (int32_t h = 0; h < PathGridHexes; ++h) {
        int p = pct(rng);
        op.raw[h] = p < c.wallPercent ? 255 : p < c.wallPercent + c.markerPercent ? (p & 1 ? 253 : 254) : raw(rng);
        op.factor[h] = factors[factor(rng)];
    }
}

TEST_F(PathSearchTest, SearchMatchesTheLiteralSearchOnSeededGrids) {
    // Small grids with many ties (raw 1..2), walls that wall targets off, markers, budgets that
    // drop entries, and large grids that fill the open list.
    std::vector<SearchCase> cases;
    for (uint32_t seed = 1; seed <= 24; ++seed)
        cases.push_back({seed, 20 + static_cast<int32_t>(seed % 5) * 10, 20 + static_cast<int32_t>(seed % 3) * 15,
                         static_cast<int>(seed % 4) * 8, static_cast<int>(seed % 3), seed % 2 ? 2 : 6,
                         static_cast<int32_t>(seed % 6) * 25 + 5, seed % 4 != 0});
    cases.push_back({101, 300, 300, 10, 2, 9, 4000, true});
    cases.push_back({102, 300, 300, 0, 0, 1, 500, true});
    cases.push_back({103, 200, 120, 25, 5, 4, 60, true});
    cases.push_back({104, 300, 300, 30, 0, 9, 100000, false});

    auto fast = std::make_unique<GridCostPath>();
    auto ref = std::make_unique<ReferencePathState>();
    int filled = 0, dropped = 0, missed = 0, reached = 0;
    int64_t spared = 0;  // steps left unpriced with the floor told
    for (const SearchCase& c : cases) {
        SCOPED_TRACE("seed " + std::to_string(c.seed));
        MapMaxX = c.width - 1;
        MapMaxY = c.height - 1;
        std::mt19937 rng(c.seed);
        FillGrid(*fast, c, rng);
        std::uniform_int_distribution<int32_t> cx(0, c.width - 1), cy(0, c.height - 1);
        for (int run = 0; run < 3; ++run) {
            int32_t sx = cx(rng);
            int32_t sy = cy(rng);
            int32_t tx = cx(rng);
            int32_t ty = cy(rng);
            if (run == 2) tx = ty = 0;  // a corner
            SCOPED_TRACE("from " + Where(sx, sy) + " to " + Where(tx, ty));

            for (PathStep& s : PathStepList) s = {-7, -7, -7};
            fast->asked.clear();
            fast->startX = sx;
            bool a = SearchPathGrid(*fast, sx, sy, tx, ty, 0, 1, 0, 0, 1, 1, c.nearest, c.budget);
            std::vector<PathStep> fastRoute(PathStepList, PathStepList + PathStepCount);
            std::vector<int64_t> fastAsked = fast->asked;

            for (PathStep& s : PathStepList) s = {-7, -7, -7};
            fast->asked.clear();
            *ref = ReferencePathState{};
            ref->startX = sx;
            bool b = ReferenceSearchPathGrid(*ref, *fast, sx, sy, tx, ty, 0, 1, 0, 0, 1, 1, c.nearest, c.budget);
            std::vector<PathStep> refRoute(PathStepList, PathStepList + PathStepCount);

            ASSERT_EQ(a, b);
            ASSERT_EQ(fastAsked, fast->asked) << "the step-cost questions differ";
            for (int i = 0; i < PathStepCount; ++i) {
                ASSERT_EQ(Where(fastRoute[i].x, fastRoute[i].y), Where(refRoute[i].x, refRoute[i].y)) << "step " << i;
                ASSERT_EQ(fastRoute[i].cost, refRoute[i].cost) << "step " << i;
            }
            for (int32_t h = 0; h < PathGridHexes; ++h) {
                ASSERT_EQ(fast->Closed(h), ref->closed[h] != 0) << "hex " << Where(h / 300, h % 300);
                if (ref->closed[h]) {
                    ASSERT_EQ(fast->CostAt(h), ref->cost[h]);
                }
            }
            EXPECT_EQ(fast->startX == -1, ref->startX == -1) << "the reuse mark differs";

            // Told the least price of a step, the search leaves out the steps that cannot improve
            // an open neighbour and finds all the same: its questions are the literal search's
            // less some, in their order.
            std::vector<int64_t> literalAsked = fast->asked;
            for (PathStep& s : PathStepList) s = {-7, -7, -7};
            fast->asked.clear();
            fast->startX = sx;
            fast->floor = 1;
            bool d = SearchPathGrid(*fast, sx, sy, tx, ty, 0, 1, 0, 0, 1, 1, c.nearest, c.budget);
            fast->floor = -1;
            ASSERT_EQ(d, b);
            size_t k = 0;
            for (size_t i = 0; i < literalAsked.size() && k < fast->asked.size(); ++i) k += literalAsked[i] == fast->asked[k];
            ASSERT_EQ(k, fast->asked.size()) << "a question the literal search does not ask, or out of order";
            spared += static_cast<int64_t>(literalAsked.size() - fast->asked.size());
            for (int i = 0; i < PathStepCount; ++i) {
                ASSERT_EQ(Where(PathStepList[i].x, PathStepList[i].y), Where(refRoute[i].x, refRoute[i].y)) << "step " << i;
                ASSERT_EQ(PathStepList[i].cost, refRoute[i].cost) << "step " << i;
            }
            for (int32_t h = 0; h < PathGridHexes; ++h) {
                ASSERT_EQ(fast->Closed(h), ref->closed[h] != 0) << "hex " << Where(h / 300, h % 300);
                if (ref->closed[h]) {
                    ASSERT_EQ(fast->CostAt(h), ref->cost[h]);
                }
            }
            EXPECT_EQ(fast->startX == -1, ref->startX == -1) << "the reuse mark differs";
            filled += ref->fullInserts > 0;
            dropped += ref->budgetDrops > 0;
            (b ? reached : missed) += 1;
        }
    }
    // The table must reach every branch that decides the order.
    EXPECT_GT(filled, 0) << "no search filled the open list";
    EXPECT_GT(dropped, 10) << "too few searches dropped entries over the budget";
    EXPECT_GT(reached, 10);
    EXPECT_GT(missed, 10);
    EXPECT_GT(spared, 0);
}

TEST_F(PathSearchTest, LongChainIsCutAtTheRouteLimit) {
    // Corner to corner is 448 steps: the route keeps its first 423 steps and ends there, inside
    // the list.
    auto op = std::make_unique<GridCostPath>();
    MapMaxX = MapMaxY = 299;
    ASSERT_EQ(HexDistance(0, 0, 299, 299), 448);
    bool ok = SearchPathGrid(*op, 0, 0, 299, 299, 0, 1, 0, 0, 1, 1, 1, 100000);
    ASSERT_TRUE(ok);
    int n = 1;
    while (n < PathStepCount && PathStepList[n].x != 999) ++n;
    EXPECT_EQ(n, PathRouteMaxSteps + 1);
    EXPECT_TRUE(AreHexesAdjacent(0, 0, PathStepList[1].x, PathStepList[1].y));
    for (int i = 2; i <= PathRouteMaxSteps; ++i)
        ASSERT_TRUE(AreHexesAdjacent(PathStepList[i - 1].x, PathStepList[i - 1].y, PathStepList[i].x,
                                     PathStepList[i].y));
}

TEST_F(PathSearchTest, InlineNeighbourRuleIsTheGrids) {
    for (int32_t x1 = -2; x1 < 8; ++x1)
        for (int32_t y1 = -2; y1 < 8; ++y1)
            for (int32_t x2 = -2; x2 < 8; ++x2)
                for (int32_t y2 = -2; y2 < 8; ++y2) {
                    bool side = false;
                    for (int s = 0; s < HexSideCount; ++s) {
                        int32_t nx, ny;
                        HexNeighbour(x1, y1, s, nx, ny);
                        side = side || (nx == x2 && ny == y2);
                    }
                    ASSERT_EQ(AreHexesAdjacent(x1, y1, x2, y2), side) << x1 << "," << y1 << " " << x2 << "," << y2;
                }
    EXPECT_FALSE(AreHexesAdjacent(999, 999, 998, 999 + 1));
}

TEST_F(PathSearchTest, StartEqualToTargetIsAnEmptyRoute) {
    auto op = std::make_unique<GridCostPath>();
    MapMaxX = MapMaxY = 29;
    PathStepList[1] = {5, 5, 5};
    EXPECT_TRUE(SearchPathGrid(*op, 4, 4, 4, 4, 0, 1, 0, 0, 1, 1, 1, 10));
    EXPECT_EQ(PathStepList[1].x, 999);
    EXPECT_TRUE(op->asked.size() == 6u);  // the start is expanded before it is recognised
}

}  // namespace
