// The window's place as the settings file keeps it: the bytes written and read back, and the
// placements a start-up must not take.
#include <gtest/gtest.h>

#include <cstring>

#include "shell/WindowPlacement.h"

namespace {

TEST(WindowPlacementTest, WrittenBytesAreTheLayoutAndReadBack) {
    uint8_t b[44];
    // The top edge is negative on purpose, so the checks below also cover sign handling in both
    // directions.
    EncodeWindowPlacement(true, 100, -20, 900, 700, b);
    // Length 44, show state 3 (maximised), the normal frame in words 7..10, little-endian.
    const uint8_t head[12] = {44, 0, 0, 0, 0, 0, 0, 0, 3, 0, 0, 0};
    EXPECT_EQ(std::memcmp(b, head, 12), 0);
    // Words count from 0 and take four bytes each, so word 7 (left) starts at byte 28, top at 32
    // and right at 36.
    EXPECT_EQ(b[28], 100);
    EXPECT_EQ(b[32], 0xEC);  // -20
    EXPECT_EQ(b[35], 0xFF);
    EXPECT_EQ(b[36], 0x84);  // 900 = 0x384
    EXPECT_EQ(b[37], 0x03);
    const SavedWindowPlacement p = DecodeWindowPlacement(b);
    EXPECT_TRUE(p.valid);
    EXPECT_TRUE(p.maximised);
    EXPECT_EQ(p.left, 100);
    EXPECT_EQ(p.top, -20);
    EXPECT_EQ(p.right, 900);
    EXPECT_EQ(p.bottom, 700);
    // Exactly 632 by 434 still passes, while one pixel less either way is refused in the next
    // test. Reusing b also shows that the earlier maximised state is overwritten.
    EncodeWindowPlacement(false, 0, 0, 632, 434, b);
    EXPECT_TRUE(DecodeWindowPlacement(b).valid) << "the smallest frame";
    EXPECT_FALSE(DecodeWindowPlacement(b).maximised);
}

TEST(WindowPlacementTest, PlacementsAStartUpMustNotTakeAreRefused) {
    uint8_t zero[44] = {};
    EXPECT_FALSE(DecodeWindowPlacement(zero).valid) << "never saved";
    struct Case {
        const char* what;
        int32_t left, top, right, bottom;
        int lengthByte, show;
    };
    // Each frame is given as left, top, right, bottom. In the last row right minus left is
    // 4294967295, which does not fit in int32_t.
    const Case cases[] = {
        {"too narrow", 0, 0, 631, 434, 44, 1},
        {"too low", 0, 0, 632, 433, 44, 1},
        {"turned round", 900, 700, 100, 20, 44, 1},
        {"wrong length", 0, 0, 800, 600, 40, 1},
        {"unknown show state", 0, 0, 800, 600, 44, 7},
        {"overflowing width", INT32_MIN, 0, INT32_MAX, 600, 44, 1},
    };
    for (const Case& c : cases) {
        uint8_t b[44];
        EncodeWindowPlacement(false, c.left, c.top, c.right, c.bottom, b);
        // The encoder takes neither a length nor a show state, so both are patched in afterwards.
        // The low byte is enough for values below 256.
        b[0] = static_cast<uint8_t>(c.lengthByte);
        b[8] = static_cast<uint8_t>(c.show);
        EXPECT_FALSE(DecodeWindowPlacement(b).valid) << c.what;
    }
    uint8_t b[44];
    EncodeWindowPlacement(false, 0, 0, 800, 600, b);
    b[8] = 2;
    EXPECT_TRUE(DecodeWindowPlacement(b).valid) << "a minimised window comes back normal";
    EXPECT_FALSE(DecodeWindowPlacement(b).maximised);
}

}  // namespace
