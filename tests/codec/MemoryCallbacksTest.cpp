// The memory read and write callbacks, whole-block packing and unpacking, and the two small
// file operations.
#include <gtest/gtest.h>

#include <cstring>

#include "codec/CodecFiles.h"
#include "codec/Implode.h"
#include "codec/MemoryCallbacks.h"
#include "tests/codec/CodecSamples.h"
#include "tests/kit/ScratchFolder.h"

namespace {

// Calls the memory callbacks directly on records filled in by hand, then packs and unpacks whole
// blocks, and last reads and writes scratch files. A record holds the state between calls, so the
// expected positions and counts depend on the calls before them in the same test. Failing paths
// are covered too: a full destination, an empty block, a short file and one that was never opened.
TEST(MemoryCallbacks, ReadersDeliverWhatRemains) {
    const char source[] = "0123456789";
    // The values go in field order, which differs between the two records: the 10 remaining source
    // bytes are the fifth value here and the sixth in the next line.
    ExplodeMemoryRecord e{source, nullptr, 0, 0, 10, 0, 0};
    ImplodeMemoryRecord i{source, nullptr, 0, 0, 0, 10, 0};
    using Reader = unsigned int (*)(char*, unsigned int*, void*);
    const struct {
        Reader read;
        void* record;
        uint32_t* position;
        uint32_t* remaining;
    } readers[] = {
        {ExplodeReadFromMemory, &e, &e.sourcePosition, &e.sourceRemaining},
        {ImplodeReadFromMemory, &i, &i.sourcePosition, &i.sourceRemaining}};
    for (const auto& r : readers) {
        char buffer[16] = {};
        unsigned int want = 4;
        EXPECT_EQ(r.read(buffer, &want, r.record), 4u);
        EXPECT_EQ(std::string(buffer, 4), "0123");
        want = 16;  // more than is left: lowered to what is left
        EXPECT_EQ(r.read(buffer, &want, r.record), 6u);
        EXPECT_EQ(want, 6u);
        EXPECT_EQ(std::string(buffer, 6), "456789");
        EXPECT_EQ(*r.position, 10u);
        EXPECT_EQ(*r.remaining, 0u);
        want = 8;  // at the end: 0, and the wanted size is left alone
        EXPECT_EQ(r.read(buffer, &want, r.record), 0u);
        EXPECT_EQ(want, 8u);
    }
}

TEST(MemoryCallbacks, WritersStopAtCapacityButKeepCounting) {
    char dest[16];
    std::memset(dest, '.', sizeof dest);
    char chunk[] = "abcdef";
    // Capacity is 10: the first write stores 6 bytes, the second 4 and the third none, while the
    // count still grows by 6 each time, to 18.
    ExplodeMemoryRecord e{nullptr, dest, 0, 0, 0, 0, 10};
    unsigned int size = 6;
    ExplodeWriteToMemory(chunk, &size, &e);
    ExplodeWriteToMemory(chunk, &size, &e);
    ExplodeWriteToMemory(chunk, &size, &e);
    EXPECT_EQ(std::string(dest, 16), "abcdefabcd......");
    EXPECT_EQ(e.destinationPosition, 10u);
    // A count above the capacity is how an overflow shows; the position alone would look like an
    // exact fit.
    EXPECT_EQ(e.destinationCount, 18u);

    // Dots again, so that bytes left from the first half cannot pass for new ones.
    std::memset(dest, '.', sizeof dest);
    ImplodeMemoryRecord i{nullptr, dest, 0, 0, 0, 0, 8};
    ImplodeWriteToMemory(chunk, &size, &i);
    ImplodeWriteToMemory(chunk, &size, &i);
    EXPECT_EQ(std::string(dest, 16), "abcdefab........");
    EXPECT_EQ(i.destinationCount, 12u);
}

TEST(MemoryCallbacks, WholeBlocksRoundTrip) {
    const std::string input = codec_samples::Mixed(300000, 31);
    std::vector<char> packed(kCompressStagingSize);
    uint32_t packedLength = 0;
    ASSERT_TRUE(ImplodeToMemory(input.data(), static_cast<uint32_t>(input.size()), packed.data(),
                                kCompressStagingSize, &packedLength));
    EXPECT_EQ(packed[0], 0);  // the files' blocks: binary literals, 4,096-byte window
    EXPECT_EQ(packed[1], 6);
    std::string back(input.size(), '\0');
    unsigned int result = 99;
    // The destination is exactly as large as the input, so unpacking has no room to spare.
    EXPECT_TRUE(ExplodeToMemory(packed.data(), packedLength, back.data(),
                                static_cast<uint32_t>(back.size()), &result));
    EXPECT_EQ(result, kExplodeDone);
    EXPECT_TRUE(back == input);
}

TEST(MemoryCallbacks, PackingPastTheDestinationFails) {
    const std::string input = codec_samples::Random(10000, 32);
    // Random bytes cost about 9 bits each, so 10,000 need some 11,250 bytes and cannot fit in
    // 5,000. The 16 bytes after that are a guard that must keep its pattern.
    std::vector<char> dest(5000 + 16, '\x5a');
    uint32_t packedLength = 12345;
    EXPECT_FALSE(ImplodeToMemory(input.data(), static_cast<uint32_t>(input.size()), dest.data(),
                                 5000, &packedLength));
    // A failed call must leave the caller's length as it was.
    EXPECT_EQ(packedLength, 12345u);
    for (size_t i = 5000; i < dest.size(); ++i) ASSERT_EQ(dest[i], '\x5a');
}

TEST(MemoryCallbacks, EmptyBlockPacksButDoesNotUnpack) {
    // The empty input packs to 4 bytes, and Explode refuses streams under 5 bytes.
    char packed[16];
    uint32_t packedLength = 0;
    ASSERT_TRUE(ImplodeToMemory("", 0, packed, sizeof packed, &packedLength));
    EXPECT_EQ(packedLength, 4u);
    char dest[1];
    unsigned int result = 99;
    EXPECT_FALSE(ExplodeToMemory(packed, packedLength, dest, 0, &result));
    EXPECT_EQ(result, kExplodeTooShort);
}

TEST(CodecFiles, ReadFileExactNeedsEveryByte) {
    ScratchFolder folder;
    const std::string path = folder.Write("ten.bin", "0123456789");
    platform::File file = platform::Open(path, platform::OpenMode::Read);
    ASSERT_TRUE(file.Valid());
    char buffer[32] = {};
    EXPECT_TRUE(ReadFileExact(file, buffer, 6));
    EXPECT_EQ(std::string(buffer, 6), "012345");
    EXPECT_FALSE(ReadFileExact(file, buffer, 6));  // only 4 are left
    platform::File none;
    EXPECT_FALSE(ReadFileExact(none, buffer, 1));
}

TEST(CodecFiles, WriteTextToFileLeavesOutTheNul) {
    ScratchFolder folder;
    {
        // The inner block ends the file object's life before the text is read back.
        platform::File file = platform::Open(folder.File("text.txt"), platform::OpenMode::Write);
        ASSERT_TRUE(file.Valid());
        EXPECT_TRUE(WriteTextToFile(&file, "Castrelle"));
        EXPECT_TRUE(WriteTextToFile(&file, ""));
        EXPECT_TRUE(WriteTextToFile(&file, " 3\r\n"));
    }
    // 9 + 0 + 4 characters: a NUL after any of the three writes would make the strings differ.
    EXPECT_EQ(folder.Read("text.txt"), std::string("Castrelle 3\r\n"));
    platform::File none;
    EXPECT_FALSE(WriteTextToFile(&none, "x"));
}

}  // namespace
