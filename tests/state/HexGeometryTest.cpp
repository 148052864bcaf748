// Neighbours, adjacency and hex distance on the offset-column grid.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <queue>
#include <set>
#include <utility>
#include <vector>

#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "tests/kit/GameKit.h"

namespace {

class HexGeometryTest : public GameTest {};

TEST_F(HexGeometryTest, NeighboursFollowTheColumnParity) {
    struct Case {
        int32_t x, y;
        std::vector<std::pair<int32_t, int32_t>> expected;  // N, NE, SE, S, SW, NW
    };
    const Case cases[] = {
        {3, 5, {{3, 4}, {4, 4}, {4, 5}, {3, 6}, {2, 5}, {2, 4}}},  // odd column: up half a hex
        {4, 5, {{4, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 6}, {3, 5}}},  // even column
    };
    for (const Case& c : cases)
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(c.x, c.y, side, nx, ny);
            EXPECT_EQ(std::make_pair(nx, ny), c.expected[side]) << c.x << "," << c.y << " side " << side;
            EXPECT_TRUE(AreHexesAdjacent(c.x, c.y, nx, ny));
            EXPECT_TRUE(AreHexesAdjacent(nx, ny, c.x, c.y));
            EXPECT_EQ(HexDistance(c.x, c.y, nx, ny), 1);
        }
    EXPECT_TRUE(AreHexesAdjacent(3, 5, 4, 4));
    EXPECT_FALSE(AreHexesAdjacent(3, 5, 4, 6));
    EXPECT_TRUE(AreHexesAdjacent(4, 5, 5, 6));
    EXPECT_FALSE(AreHexesAdjacent(4, 5, 4, 5));
    EXPECT_FALSE(AreHexesAdjacent(4, 5, 6, 5));
}

TEST_F(HexGeometryTest, NeighboursOnTheMapSkipTheEdgesAndCorners) {
    LoadMapArt({"....", "....", "...."});  // columns 0..3, rows 0..2
    int32_t nx[6], ny[6];
    EXPECT_EQ(HexNeighboursOnMap(0, 0, nx, ny), 3);  // even corner: NE, SE and S
    EXPECT_EQ(std::make_pair(nx[0], ny[0]), std::make_pair(1, 0));
    EXPECT_EQ(std::make_pair(nx[1], ny[1]), std::make_pair(1, 1));
    EXPECT_EQ(std::make_pair(nx[2], ny[2]), std::make_pair(0, 1));
    EXPECT_EQ(HexNeighboursOnMap(3, 0, nx, ny), 2);  // odd column in the top corner: S and SW
    EXPECT_EQ(HexNeighboursOnMap(3, 2, nx, ny), 3);  // bottom corner: N, SW and NW
    EXPECT_EQ(HexNeighboursOnMap(1, 1, nx, ny), 6);
    EXPECT_EQ(HexNeighboursOnMap(0, 2, nx, ny), 2);  // even column at the bottom: N and NE
    EXPECT_EQ(HexNeighboursOnMap(-1, 0, nx, ny), 1);  // only (0, 0) of the off-map hex's neighbours
}

TEST_F(HexGeometryTest, DistanceMatchesTheWorkedExamples) {
    EXPECT_EQ(HexDistance(3, 5, 4, 4), 1);
    EXPECT_EQ(HexDistance(4, 5, 5, 4), 2);
    EXPECT_EQ(HexDistance(0, 0, 0, 7), 7);
    EXPECT_EQ(HexDistance(0, 0, 6, 0), 6);
    EXPECT_EQ(HexDistance(0, 0, 6, 5), 8);
    EXPECT_EQ(HexDistance(7, 7, 7, 7), 0);
    // No bounds test: the sentinel 999 and negative columns give plain numbers.
    EXPECT_EQ(HexDistance(0, 0, 999, 999), HexDistance(999, 999, 0, 0));
    EXPECT_GT(HexDistance(INT32_MIN, 0, INT32_MAX, 0), 0);
}

// Breadth-first steps of the neighbour rule from one hex to every hex of a 21 x 21 window.
TEST_F(HexGeometryTest, DistanceEqualsNeighbourStepsFromBothParities) {
    for (int32_t ox : {10, 11}) {
        const int32_t oy = 10, size = 21;
        std::vector<int> steps(size * size, -1);
        std::queue<std::pair<int32_t, int32_t>> open;
        steps[ox * size + oy] = 0;
        open.push({ox, oy});
        while (!open.empty()) {
            auto [x, y] = open.front();
            open.pop();
            for (int side = 0; side < HexSideCount; ++side) {
                int32_t nx, ny;
                HexNeighbour(x, y, side, nx, ny);
                if (nx < 0 || ny < 0 || nx >= size || ny >= size || steps[nx * size + ny] >= 0) continue;
                steps[nx * size + ny] = steps[x * size + y] + 1;
                open.push({nx, ny});
            }
        }
        for (int32_t x = 0; x < size; ++x)
            for (int32_t y = 0; y < size; ++y) {
                // Hexes near the window's edge may need a detour outside it; compare the inner ones.
                if (std::abs(x - ox) > 7 || std::abs(y - oy) > 5) continue;
                ASSERT_EQ(HexDistance(ox, oy, x, y), steps[x * size + y]) << ox << "," << oy << " to " << x << "," << y;
                ASSERT_EQ(HexDistance(x, y, ox, oy), steps[x * size + y]) << "symmetry " << x << "," << y;
            }
    }
}

// The rule's own case analysis by column parity, as the reference the fast form must match.
int64_t RuleDistance(int64_t x1, int64_t y1, int64_t x2, int64_t y2) {
    int64_t dx = x1 > x2 ? x1 - x2 : x2 - x1;
    int64_t dy = y1 > y2 ? y1 - y2 : y2 - y1;
    if (dx == 0) return dy;
    if (dx % 2 == 0) return dy <= dx / 2 ? dx : dx / 2 + dy;
    bool towardShift = (x1 & 1) ? y2 < y1 : y2 > y1;
    if (dy < (dx + 1) / 2) return dx;
    return towardShift ? (dx - 1) / 2 + dy : (dx + 1) / 2 + dy;
}

TEST_F(HexGeometryTest, DistanceEqualsTheRuleOverTheWholeMapAndTheSentinels) {
    std::vector<int32_t> coords;
    for (int32_t v = -4; v <= 303; ++v) coords.push_back(v);
    coords.push_back(999);
    // All pairs would be too many: one end walks the whole set, the other every seventh value.
    for (int32_t x1 : coords)
        for (int32_t y1 : {-2, 0, 1, 150, 299, 999})
            for (size_t j = 0; j < coords.size(); j += 7)
                for (int32_t y2 : {-3, 0, 2, 151, 298, 999}) {
                    int32_t x2 = coords[j];
                    ASSERT_EQ(HexDistance(x1, y1, x2, y2), RuleDistance(x1, y1, x2, y2))
                        << x1 << "," << y1 << " to " << x2 << "," << y2;
                }
}

TEST_F(HexGeometryTest, EndCostsAddTheExtraDistanceOfEndsOnTheMap) {
    LoadMapArt({".....", ".....", "....."});
    Hex(0, 0).ExtraDistance = 3;
    Hex(4, 2).ExtraDistance = 5;
    EXPECT_EQ(HexDistanceWithEndCosts(0, 0, 0, 0), 0);  // the same hex
    EXPECT_EQ(HexDistanceWithEndCosts(0, 0, 4, 2), HexDistance(0, 0, 4, 2) + 8);
    EXPECT_EQ(HexDistanceWithEndCosts(0, 0, 9, 9), HexDistance(0, 0, 9, 9) + 3);  // (9, 9) is off the map
    // A hex beyond MapMaxX has a record but is not on the map.
    Hex(6, 0).ExtraDistance = 7;
    EXPECT_FALSE(IsHexOnMap(6, 0));
    EXPECT_EQ(HexDistanceWithEndCosts(6, 0, 0, 0), 6 + 3);
}

TEST_F(HexGeometryTest, OppositeSideBits) {
    const std::pair<uint8_t, uint8_t> pairs[] = {{1, 8}, {2, 16}, {4, 32}, {16, 2}, {32, 4}, {8, 1}, {0, 1}, {64, 1}, {3, 1}};
    for (auto [bit, opposite] : pairs) EXPECT_EQ(OppositeHexSideBit(bit), opposite) << int(bit);
    // The opposite side of side k is side k + 3, and the neighbour across it comes back.
    for (int side = 0; side < HexSideCount; ++side) {
        int32_t nx, ny, bx, by;
        HexNeighbour(6, 6, side, nx, ny);
        HexNeighbour(nx, ny, (side + 3) % 6, bx, by);
        EXPECT_EQ(std::make_pair(bx, by), std::make_pair(6, 6));
        if (side != 3) {
            EXPECT_EQ(OppositeHexSideBit(1 << side), 1 << ((side + 3) % 6));
        }
    }
}

}  // namespace
