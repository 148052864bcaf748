// Hex directions and straight hex lines, with values worked out by hand on both column parities.
#include <gtest/gtest.h>

#include <tuple>
#include <utility>
#include <vector>

#include "state/HexGeometry.h"
#include "state/HexLines.h"
#include "state/MapGrid.h"
#include "state/PathSteps.h"
#include "tests/kit/GameKit.h"

namespace {

class HexLinesTest : public GameTest {};

using Hexes = std::vector<std::pair<int32_t, int32_t>>;

// The steps of PathStepList up to its end mark (at most the whole list).
Hexes TracedLine() {
    Hexes out;
    for (int i = 0; i < PathStepCount && PathStepList[i].x != NoHex; ++i)
        out.push_back({PathStepList[i].x, PathStepList[i].y});
    return out;
}

TEST_F(HexLinesTest, DirectionOfEachNeighbourOnBothParities) {
    struct Case {
        int32_t fromX, fromY, toX, toY, code;
    };
    const Case cases[] = {
        // even column 4: its side neighbours share row 5 going up, row 6 going down
        {4, 5, 4, 4, DirectionNorth},
        {4, 5, 5, 5, DirectionNorthEast},
        {4, 5, 5, 6, DirectionSouthEast},
        {4, 5, 4, 6, DirectionSouth},
        {4, 5, 3, 6, DirectionSouthWest},
        {4, 5, 3, 5, DirectionNorthWest},
        // odd column 3: row 4 going up, row 5 going down
        {3, 5, 3, 4, DirectionNorth},
        {3, 5, 4, 4, DirectionNorthEast},
        {3, 5, 4, 5, DirectionSouthEast},
        {3, 5, 3, 6, DirectionSouth},
        {3, 5, 2, 5, DirectionSouthWest},
        {3, 5, 2, 4, DirectionNorthWest},
        {4, 5, 4, 5, 0},  // the same hex
    };
    for (const Case& c : cases) {
        EXPECT_EQ(HexDirection(c.fromX, c.fromY, c.toX, c.toY), c.code)
            << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY;
        // Every neighbour's direction names the side it lies across.
        if (c.fromX == c.toX && c.fromY == c.toY) continue;
        static const int sideOfCode[8] = {SideNorth,     SideNorthEast, -1, SideSouthEast,
                                          SideSouth,     SideSouthWest, -1, SideNorthWest};
        int32_t nx, ny;
        HexNeighbour(c.fromX, c.fromY, sideOfCode[c.code], nx, ny);
        EXPECT_EQ(std::make_pair(nx, ny), std::make_pair(c.toX, c.toY));
    }
}

TEST_F(HexLinesTest, DirectionOfDistantHexesFallsInSixtyDegreeSectors) {
    struct Case {
        int32_t fromX, fromY, toX, toY, code;
    };
    const Case cases[] = {
        {0, 0, 0, 7, DirectionSouth},
        {0, 7, 0, 0, DirectionNorth},
        {0, 0, 6, 0, DirectionNorthEast},  // due east lies in the north-east sector
        {6, 0, 0, 0, DirectionSouthWest},  // due west in the south-west one
        // The four diagonals sit exactly on sector edges and fall by the rule's own constants: the
        // turn added to a negative angle is a shade over 2 pi, which tips the north-east
        // diagonal into the north sector.
        {2, 2, 4, 0, DirectionNorth},
        {2, 2, 4, 4, DirectionSouthEast},
        {2, 2, 0, 4, DirectionSouthWest},
        {2, 2, 0, 0, DirectionNorthWest},
        {1, 3, 9, 2, DirectionNorthEast},  // odd to odd: the row difference alone counts
    };
    for (const Case& c : cases)
        EXPECT_EQ(HexDirection(c.fromX, c.fromY, c.toX, c.toY), c.code)
            << c.fromX << "," << c.fromY << " -> " << c.toX << "," << c.toY;
}

TEST_F(HexLinesTest, LinesWorkedOutByHand) {
    struct Case {
        int32_t x1, y1, x2, y2;
        Hexes line;
    };
    const Case cases[] = {
        {0, 0, 0, 4, {{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}},
        {2, 5, 2, 1, {{2, 5}, {2, 4}, {2, 3}, {2, 2}, {2, 1}}},  // walked upward, then turned round
        // Along a row the line zigzags back onto it: the cell whose slope is nearer wins.
        {0, 0, 4, 0, {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}},
        {1, 3, 5, 3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}}},
        // Slope 833: ties keep the first cell, nearer slopes replace it.
        {0, 0, 3, 5, {{0, 0}, {0, 1}, {1, 2}, {1, 3}, {2, 3}, {3, 4}, {3, 5}}},
        {3, 5, 0, 0, {{3, 5}, {3, 4}, {2, 3}, {1, 3}, {1, 2}, {0, 1}, {0, 0}}},
        {6, 6, 6, 6, {{6, 6}}},
    };
    for (const Case& c : cases) {
        for (PathStep& s : PathStepList) s.cost = 77;
        TraceHexLine(c.x1, c.y1, c.x2, c.y2);
        EXPECT_EQ(TracedLine(), c.line) << c.x1 << "," << c.y1 << " -> " << c.x2 << "," << c.y2;
        EXPECT_EQ(PathStepList[0].cost, 77);  // costs are the caller's
    }
}

TEST_F(HexLinesTest, EveryLineIsAChainOfNeighboursAsLongAsTheDistance) {
    LoadMapArt({"..........", "..........", "..........", "..........", "..........", "..........",
                "..........", "..........", "..........", ".........."});
    for (int32_t x1 = 0; x1 < 10; x1 += 3)
        for (int32_t y1 = 0; y1 < 10; y1 += 2)
            for (int32_t x2 = 0; x2 < 10; ++x2)
                for (int32_t y2 = 0; y2 < 10; ++y2) {
                    TraceHexLine(x1, y1, x2, y2);
                    Hexes line = TracedLine();
                    ASSERT_EQ(static_cast<int32_t>(line.size()), HexDistance(x1, y1, x2, y2) + 1);
                    EXPECT_EQ(line.front(), std::make_pair(x1, y1));
                    EXPECT_EQ(line.back(), std::make_pair(x2, y2));
                    for (size_t i = 1; i < line.size(); ++i) {
                        EXPECT_TRUE(AreHexesAdjacent(line[i - 1].first, line[i - 1].second, line[i].first, line[i].second))
                            << x1 << "," << y1 << " -> " << x2 << "," << y2 << " step " << i;
                        EXPECT_TRUE(IsHexOnMap(line[i].first, line[i].second));
                    }
                }
}

TEST_F(HexLinesTest, AnEndOffTheMapGivesTheFirstHexAlone) {
    LoadMapArt({"....", "....", "...."});
    const int32_t ends[][4] = {{1, 1, 7, 1}, {1, 1, 1, -1}, {-1, 2, 3, 2}, {999, 999, 2, 2}, {500, 500, 600, 600}};
    for (const auto& e : ends) {
        TraceHexLine(e[0], e[1], e[2], e[3]);
        EXPECT_EQ(PathStepList[0].x, e[0]);
        EXPECT_EQ(PathStepList[0].y, e[1]);
        EXPECT_EQ(PathStepList[1].x, NoHex);
    }
}

// Corner to corner of the largest map is 448 steps: more than the route list can hold.
TEST_F(HexLinesTest, ALineLongerThanARouteStopsAfter423Steps) {
    ASSERT_EQ(MapMaxX, 299);
    ASSERT_EQ(HexDistance(0, 0, 299, 299), 448);
    for (auto [x1, y1, x2, y2] : {std::tuple{0, 0, 299, 299}, std::tuple{299, 299, 0, 0}, std::tuple{299, 0, 0, 299}}) {
        for (PathStep& s : PathStepList) s = {-5, -5, -5};
        const int32_t n = HexDistance(x1, y1, x2, y2);
        ASSERT_GT(n, HexLineMaxSteps);
        TraceHexLine(x1, y1, x2, y2);
        EXPECT_EQ(PathStepList[0].x, x1);
        EXPECT_EQ(PathStepList[0].y, y1);
        for (int i = 1; i <= HexLineMaxSteps; ++i) {
            const PathStep &a = PathStepList[i - 1], &b = PathStepList[i];
            ASSERT_TRUE(AreHexesAdjacent(a.x, a.y, b.x, b.y)) << i;
            // Every step is one hex nearer the far end.
            EXPECT_EQ(HexDistance(PathStepList[i].x, PathStepList[i].y, x2, y2), n - i) << i;
        }
        EXPECT_EQ(PathStepList[HexLineMaxSteps + 1].x, NoHex);
        EXPECT_LT(HexLineMaxSteps + 1, PathStepScanLimit);
        for (int i = HexLineMaxSteps + 2; i < PathStepCount; ++i) EXPECT_EQ(PathStepList[i].x, -5) << i;
    }
}

}  // namespace
