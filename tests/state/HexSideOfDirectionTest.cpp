// The hexside a compass code points through, against the neighbour steps of every hexside.
#include <gtest/gtest.h>

#include <cstdint>

#include "state/HexGeometry.h"
#include "state/HexLines.h"

namespace {

TEST(HexSideOfDirectionTest, EachNeighboursCodeNamesTheSideItLiesThrough) {
    // From an even and an odd column: the neighbour through side k has the code whose side is k.
    for (const int32_t x : {10, 11}) {
        const int32_t y = 10;
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx = 0, ny = 0;
            HexNeighbour(x, y, side, nx, ny);
            EXPECT_EQ(HexSideOfDirection(HexDirection(x, y, nx, ny)), side) << "column " << x << " side " << side;
        }
    }
}

TEST(HexSideOfDirectionTest, CodesThatNameNoSide) {
    for (const int32_t code : {-1, 2, 6, 8, 999}) EXPECT_EQ(HexSideOfDirection(code), -1) << code;
}

}  // namespace
