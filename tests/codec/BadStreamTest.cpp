// Streams that are short, cut, corrupt or hostile: Explode answers with its result codes,
// keeps what it decoded before the fault, and never reads or writes outside its buffers
// (these tests run under the address and undefined-behaviour sanitizers).
#include <gtest/gtest.h>

#include <random>

#include "codec/MemoryCallbacks.h"
#include "tests/codec/CodecSamples.h"
#include "tests/codec/CodecTestSupport.h"

using namespace codec_test;

namespace {

// Runs the decoder over damaged input in two ways. Through ExplodeString the sink keeps the
// decoded bytes and chunk sizes, so a test can compare result code and partial output; through
// ExplodeToMemory the destination is longer than the size passed in, and its tail of 0x5a bytes
// shows a write past that size. The generators have fixed seeds, so a failing round can be
// repeated. This stream is the sound one that several table cases cut or alter: literals A and I,
// an 11-byte copy at distance 2, then the end code.
const std::string kKnown = Bytes({0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f});

struct BadCase {
    const char* name;
    std::string stream;
    unsigned int result;
    std::string output;
};

// The cuts of kKnown follow its bits. Five bytes stop before the copy's one extra length bit,
// leaving AI; six stop just after the flag that precedes the end code, with all 13 bytes already
// decoded. A last byte of 0x7e clears one extra bit, giving 253 instead of 255, so 264 + 253 = 517
// is an ordinary copy length with no distance behind it. With both header bytes bad, the
// dictionary's code is the one expected.
std::vector<BadCase> BadCases() {
    return {
        {"nothing", "", kExplodeTooShort, ""},
        {"four bytes", Bytes({0x00, 0x06, 0x01, 0xff}), kExplodeTooShort, ""},
        {"dictionary 3", Bytes({0x00, 0x03, 0x01, 0xff, 0x00}), kExplodeBadDictionary, ""},
        {"dictionary 7", Bytes({0x00, 0x07, 0x01, 0xff, 0x00}), kExplodeBadDictionary, ""},
        {"type 2", Bytes({0x02, 0x06, 0x01, 0xff, 0x00}), kExplodeBadType, ""},
        {"type and dictionary bad", Bytes({0x02, 0x07, 0x01, 0xff, 0x00}),
         kExplodeBadDictionary, ""},
        // The last byte holds 7 of the end code's 8 extra bits; what is there agrees with it.
        {"end code's extra bits cut short", kKnown.substr(0, 7), kExplodeDone, "AIAIAIAIAIAIA"},
        {"cut inside the end code", kKnown.substr(0, 6), kExplodeBroken, "AIAIAIAIAIAIA"},
        {"cut inside a length's extra bits", kKnown.substr(0, 5), kExplodeBroken, "AI"},
        {"extra bits that are not the end code", kKnown.substr(0, 7) + '\x7e', kExplodeBroken,
         "AIAIAIAIAIAIA"},
        {"distance before the first byte", StreamBuilder(0, 6).Literals("xy").Copy(3, 3).End()
                                               .Stream(),
         kExplodeBroken, "xy"},
        {"distance reaching the first byte", StreamBuilder(0, 6).Literals("xy").Copy(4, 2).End()
                                                 .Stream(),
         kExplodeDone, "xyxyxy"},
        {"no end code", StreamBuilder(0, 6).Literals("Hello").Stream(), kExplodeBroken, "Hello"},
        // Three spaces, then a flag and 8 bits of a code that needs 12 or 13.
        {"ASCII code cut short", StreamBuilder(1, 6).AsciiLiteral("1111").AsciiLiteral("1111")
                                     .AsciiLiteral("1111").Bits("0").Bits("00000000").Stream(),
         kExplodeBroken, "   "},
        // Eight literals and the end code's length code fill whole bytes: no extra bit left.
        {"end code with none of its extra bits", StreamBuilder(0, 6).Literals("ABCDEFGH")
                                                     .Bits("1").Bits("0000000").Stream(),
         kExplodeBroken, "ABCDEFGH"},
        {"end code with zero bits after it", StreamBuilder(0, 6).Literals("ABC").Bits("1")
                                                 .Bits("0000000").Stream(),
         kExplodeBroken, "ABC"},
    };
}

TEST(BadStreams, ResultCodesAndWhatWasWritten) {
    for (const BadCase& c : BadCases()) {
        SCOPED_TRACE(c.name);
        const Outcome run = ExplodeString(c.stream);
        EXPECT_EQ(run.result, c.result);
        EXPECT_EQ(run.Out(), c.output);
        if (c.result == kExplodeTooShort || c.result == kExplodeBadDictionary ||
            c.result == kExplodeBadType) {
            // Stricter than empty output: the sink records even a zero-length write, so a rejected
            // header must not reach the writer.
            EXPECT_TRUE(run.pipe.sink.chunks.empty());
        }
    }
}

TEST(BadStreams, EveryCutFailsAndKeepsAPrefix) {
    const std::string input = codec_samples::Mixed(30000, 21);
    for (unsigned int type : {kLiteralsBinary, kLiteralsAscii}) {
        const std::string packed = ImplodeString(input, type, 4096).Out();
        // The longest cut drops two bytes. With just the last byte gone, the lost bits may all
        // belong to the end code and the whole output could still appear, as with kKnown's first
        // seven bytes, which would fail the size check below.
        for (size_t cut = 0; cut + 1 < packed.size(); cut += cut < 64 ? 1 : 37) {
            SCOPED_TRACE(cut);
            const Outcome run = ExplodeString(packed.substr(0, cut));
            if (cut < 5) {
                EXPECT_EQ(run.result, kExplodeTooShort);
            } else if (run.result != kExplodeBroken) {
                // A cut inside the extra bits of a long repetition's length, where the bits
                // left are all ones, reads as a short end code; the output is then short.
                EXPECT_EQ(run.result, kExplodeDone);
            }
            ASSERT_LT(run.Out().size(), input.size());
            EXPECT_TRUE(input.compare(0, run.Out().size(), run.Out()) == 0);
        }
    }
}

TEST(BadStreams, CorruptStreamsStayInsideTheirBuffers) {
    std::mt19937 gen(22);
    const std::string input = codec_samples::Mixed(20000, 23);
    for (unsigned int type : {kLiteralsBinary, kLiteralsAscii}) {
        const std::string packed = ImplodeString(input, type, 2048).Out();
        for (int round = 0; round < 300; ++round) {
            std::string bad = packed;
            const int flips = 1 + static_cast<int>(gen() % 8);
            for (int i = 0; i < flips; ++i) {
                // Starting at 2 spares the type and dictionary bytes, so the damage lands in the
                // coded data. Flips may hit the same bit twice and cancel out, which is why
                // success is allowed below.
                const size_t at = 2 + gen() % (bad.size() - 2);
                bad[at] = static_cast<char>(bad[at] ^ (1 << (gen() % 8)));
            }
            // Every third round is also cut, to between 2 bytes and one less than full, so a
            // too-short result can occur here.
            if (round % 3 == 0) bad.resize(2 + gen() % (bad.size() - 2));
            // Into a destination of exactly the expected size with guards after it.
            std::vector<char> dest(input.size() + 64, '\x5a');
            // A start value that is no result code, so the bound below catches a call that leaves
            // it unset.
            unsigned int result = 99;
            const bool ok = ExplodeToMemory(bad.data(), static_cast<uint32_t>(bad.size()),
                                            dest.data(), static_cast<uint32_t>(input.size()),
                                            &result);
            EXPECT_LE(result, kExplodeBroken);
            if (ok) {
                EXPECT_EQ(result, kExplodeDone);
            }
            for (size_t i = input.size(); i < dest.size(); ++i) ASSERT_EQ(dest[i], '\x5a');
        }
    }
}

TEST(BadStreams, RandomBytesWithAValidHeader) {
    std::mt19937 gen(24);
    for (int round = 0; round < 200; ++round) {
        const size_t size = 5 + gen() % 3000;
        std::string bad = codec_samples::Random(size, gen());
        bad[0] = static_cast<char>(gen() % 2);
        // Type 0 or 1 and dictionary 4 to 6 pass the header checks, and at least 5 bytes rules out
        // the too-short result.
        bad[1] = static_cast<char>(4 + gen() % 3);
        const Outcome run = ExplodeString(bad);
        EXPECT_LE(run.result, kExplodeBroken);
        EXPECT_NE(run.result, kExplodeTooShort);
    }
}

TEST(BadStreams, OutputPastTheDestinationIsNotStored) {
    const std::string input = codec_samples::Text(10000, 25);
    std::vector<char> packed(20000);
    uint32_t packedLength = 0;
    ASSERT_TRUE(ImplodeToMemory(input.data(), static_cast<uint32_t>(input.size()), packed.data(),
                                static_cast<uint32_t>(packed.size()), &packedLength));
    // One byte too few and one too many must both fail: the unpacked length has to match exactly.
    // For 10001 all 10000 bytes are stored and the rest stays untouched; for 0 nothing may be
    // written.
    for (uint32_t expected : {9999u, 10001u, 100u, 0u}) {
        SCOPED_TRACE(expected);
        std::vector<char> dest(expected + 32, '\x5a');
        EXPECT_FALSE(ExplodeToMemory(packed.data(), packedLength, dest.data(), expected));
        const size_t stored = std::min<size_t>(expected, input.size());
        EXPECT_EQ(std::string(dest.data(), stored), input.substr(0, stored));
        for (size_t i = stored; i < dest.size(); ++i) ASSERT_EQ(dest[i], '\x5a');
    }
}

// A tiny stream that unpacks to a great deal: every copy 518 bytes at distance 1.
TEST(BadStreams, ExpandingStreamIsBoundedByTheDestination) {
    StreamBuilder b(0, 6);
    b.Literals("A");
    // 518 is the longest copy, as 519 marks the end. Each takes 24 bits (flag 1, length 7 + 8,
    // distance 2 + 6), so 3 bytes of stream become 518 of output, about 60 KB growing to
    // 10,360,001 bytes. The literal before the loop gives distance 1 a byte to repeat.
    for (int i = 0; i < 20000; ++i) b.Copy(518, 1);
    const std::string stream = b.End().Stream();
    const Outcome whole = ExplodeString(stream);
    ASSERT_EQ(whole.result, kExplodeDone);
    EXPECT_EQ(whole.Out().size(), 1u + 20000u * 518u);

    std::vector<char> dest(5000 + 16, '\x5a');
    EXPECT_FALSE(ExplodeToMemory(stream.data(), static_cast<uint32_t>(stream.size()), dest.data(),
                                 5000));
    for (size_t i = 5000; i < dest.size(); ++i) ASSERT_EQ(dest[i], '\x5a');
}

}  // namespace
