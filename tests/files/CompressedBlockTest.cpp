// The compressed block: round trips, exact sizes, and the limits a hostile file meets.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "files/CompressedBlock.h"
#include "state/UndoSnapshot.h"

namespace {

// The shift term changes every 32 bytes, so the pattern repeats after 8192 bytes rather than 256.
// For i = 33 the byte is 231 ^ 1 = 230.
std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> v(n);
    for (size_t i = 0; i < n; ++i) v[i] = static_cast<uint8_t>((i * 7) ^ (i >> 5));
    return v;
}

// Uses EXPECT_EQ because gtest's ASSERT macros need a function that returns void.
std::vector<uint8_t> Block(const std::vector<uint8_t>& data) {
    MemorySink sink;
    EXPECT_EQ(WriteCompressedBlock(sink, data.data(), static_cast<uint32_t>(data.size()), nullptr), 1);
    return sink.bytes;
}

// Little-endian, so 0x10 0x27 0 0 gives 10000. The top byte is cast before the shift to keep a
// value of 0x80 or more out of the sign bit of int. The block must hold at least four bytes.
uint32_t LengthWord(const std::vector<uint8_t>& block) {
    return block[0] | block[1] << 8 | block[2] << 16 | static_cast<uint32_t>(block[3]) << 24;
}

TEST(CompressedBlockTest, RoundTripsTablesOfEverySize) {
    for (size_t n : {size_t{0}, size_t{1}, size_t{28}, size_t{4096}, size_t{180000}}) {
        const auto data = Pattern(n);
        uint32_t packed = 0;
        MemorySink sink;
        ASSERT_EQ(WriteCompressedBlock(sink, data.data(), static_cast<uint32_t>(n), &packed), 1) << n;
        // The reported size leaves out the four bytes of the length word.
        ASSERT_EQ(sink.bytes.size(), packed + 4u) << n;
        EXPECT_EQ(LengthWord(sink.bytes), packed);
        std::vector<uint8_t> back(n + 1, 0xEE);
        MemorySource source(sink.bytes.data(), sink.bytes.size());
        // A failed read also returns 0, so for n = 0 this check cannot tell success from failure.
        ASSERT_EQ(ReadCompressedBlock(source, back.data(), static_cast<uint32_t>(n)), n) << n;
        EXPECT_EQ(0, n ? std::memcmp(back.data(), data.data(), n) : 0);
        EXPECT_EQ(back[n], 0xEE) << "wrote past the expected size";
    }
}

TEST(CompressedBlockTest, ExpectedSizeOneOffEitherWayFails) {
    const auto data = Pattern(1000);
    const auto block = Block(data);
    for (uint32_t expected : {999u, 1001u}) {
        std::vector<uint8_t> back(1001, 0xEE);
        MemorySource source(block.data(), block.size());
        EXPECT_EQ(ReadCompressedBlock(source, back.data(), expected), 0u) << expected;
        // Only for 999 does index 999 lie past the expected size; a read of 1001 may fill it.
        if (expected == 999u) {
            EXPECT_EQ(back[999], 0xEE) << "stored past the expected size";
        }
    }
}

TEST(CompressedBlockTest, HostileBlocksFailCleanly) {
    const auto data = Pattern(5000);
    const auto good = Block(data);
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases;
    cases.push_back({"empty file", {}});
    cases.push_back({"short length word", {1, 2}});
    auto huge = good;
    // The length word becomes 0x7FFFFFFF, while the packed bytes behind it stay valid.
    huge[0] = 0xFF, huge[1] = 0xFF, huge[2] = 0xFF, huge[3] = 0x7F;
    cases.push_back({"length above the staging size", huge});
    auto shortData = good;
    // The length word still promises the ten bytes removed here.
    shortData.resize(good.size() - 10);
    cases.push_back({"packed bytes cut short", shortData});
    auto badHeader = good;
    // Index 4 is the first packed byte, right after the length word.
    badHeader[4] = 7;
    cases.push_back({"bad literal type", badHeader});
    auto garbage = good;
    // Starting at 6 keeps the length word and the first two packed bytes intact, so the failure
    // has to come from the stream behind them.
    for (size_t i = 6; i < garbage.size(); ++i) garbage[i] = static_cast<uint8_t>(i * 31);
    cases.push_back({"garbage stream", garbage});
    for (const Case& c : cases) {
        std::vector<uint8_t> back(5000);
        MemorySource source(c.bytes.data(), c.bytes.size());
        EXPECT_EQ(ReadCompressedBlock(source, back.data(), 5000), 0u) << c.what;
    }
}

TEST(CompressedBlockTest, ATableThatPacksLargerThanTheStagingBufferFails) {
    // Random bytes do not pack: 4,230,000 of them come out larger than the staging buffer.
    std::vector<uint8_t> noise(BlockStagingSize);
    uint32_t x = 12345;
    for (auto& b : noise) {
        x = x * 1103515245u + 12345u;
        // Takes bits 23 to 30, because the low bits of such a generator repeat after short
        // periods.
        b = static_cast<uint8_t>(x >> 23);
    }
    MemorySink sink;
    EXPECT_EQ(WriteCompressedBlock(sink, noise.data(), BlockStagingSize, nullptr), 0);
    EXPECT_TRUE(sink.bytes.empty()) << "a failed block wrote bytes";
}

TEST(CompressedBlockTest, EveryBlockSpendsTheUndoSnapshot) {
    const auto data = Pattern(100);
    UndoSnapshotValid = 1;
    const auto block = Block(data);
    EXPECT_EQ(UndoSnapshotValid, 0);
    UndoSnapshotValid = 1;
    std::vector<uint8_t> back(100);
    // Two bytes cannot fill the length word, so the read fails before any packed data.
    MemorySource bad(block.data(), 2);
    EXPECT_EQ(ReadCompressedBlock(bad, back.data(), 100), 0u);
    EXPECT_EQ(UndoSnapshotValid, 0) << "a failed read leaves the snapshot";
}

}  // namespace
