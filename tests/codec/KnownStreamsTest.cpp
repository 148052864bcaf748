// Streams worked out by hand from the format's tables and the encoder's rules: the encoder
// must write exactly these bytes, and the decoder must read them back.
#include <gtest/gtest.h>

#include "tests/codec/CodecTestSupport.h"

using namespace codec_test;

namespace {

// Bytes other than the given ones in which no byte pair repeats, so that nothing in them
// matches: steps through 251 of the allowed bytes (a prime count) with a stride that grows
// by one every 251 bytes, so each pair is told apart by its stride and its first byte.
std::string Filler(size_t count, std::string_view avoid) {
    std::string allowed;
    for (int b = 0; b < 256 && allowed.size() < 251; ++b) {
        const char c = static_cast<char>(b);
        if (avoid.find(c) == std::string_view::npos) allowed += c;
    }
    std::string out;
    size_t at = 0;
    for (size_t n = 0; n < count; ++n) {
        out += allowed[at];
        at = (at + 1 + n / 251) % 251;
    }
    return out;
}

TEST(KnownStreams, TheFormatsTestVectorBothWays) {
    const std::string stream = Bytes({0x00, 0x04, 0x82, 0x24, 0x25, 0x8f, 0x80, 0x7f});
    // Two literals, one overlapping copy of 11 at distance 2, the end code.
    EXPECT_EQ(Hex(StreamBuilder(0, 4).Literals("AI").Copy(11, 2).End().Stream()), Hex(stream));

    const Outcome packed = ImplodeString("AIAIAIAIAIAIA", kLiteralsBinary, 1024);
    EXPECT_EQ(packed.result, kImplodeDone);
    EXPECT_EQ(Hex(packed.Out()), Hex(stream));

    const Outcome unpacked = ExplodeString(stream);
    EXPECT_EQ(unpacked.result, kExplodeDone);
    EXPECT_EQ(unpacked.Out(), "AIAIAIAIAIAIA");
}

TEST(KnownStreams, EmptyAndOneByteInputs) {
    // Header, then the end code: flag 1, length code 0000000, eight 1 bits.
    const Outcome empty = ImplodeString("", kLiteralsBinary, 4096);
    EXPECT_EQ(empty.result, kImplodeDone);
    EXPECT_EQ(Hex(empty.Out()), "00 06 01 ff");
    // Flag 0, 'A' lowest bit first, then the end code: 25 bits in 4 bytes.
    const Outcome one = ImplodeString("A", kLiteralsBinary, 4096);
    EXPECT_EQ(Hex(one.Out()), "00 06 82 02 fe 01");
    const Outcome back = ExplodeString(one.Out());
    EXPECT_EQ(back.result, kExplodeDone);
    EXPECT_EQ(back.Out(), "A");
}

struct EncodeCase {
    const char* name;
    std::string input;
    unsigned int dictionary;
    std::string expected;  // built from the tokens worked out by hand
};

std::vector<EncodeCase> EncodeCases() {
    const std::string f126 = Filler(126, "abcdeXY");
    const std::string f125 = Filler(125, "abcdeXY");
    const std::string f254 = Filler(254, "ab");
    const std::string f255 = Filler(255, "ab");
    const std::string f300 = Filler(300, "abc");
    return {
        // At "abcdef": "abc" (3 at 4) loses to "bcdef" (5 at 11) one byte on: literal, copy.
        {"LazyLongerByTwo", "bcdefXabcYabcdef", 4096,
         StreamBuilder(0, 6).Literals("bcdefXa").Copy(2, 7).Literals("Ya").Copy(5, 11).End()
             .Stream()},
        // "abc" at distance 130 loses to "bcde", one byte longer, at the next byte.
        {"LazyLongerByOneWhenFar", "bcdeXabcY" + f126 + "abcde", 4096,
         StreamBuilder(0, 6).Literals("bcdeXa").Copy(2, 6).Literals("Y").Literals(f126)
             .Literals("a").Copy(4, 136).End().Stream()},
        // At distance 129 the first match stands; the rest is a 2-byte match at 135.
        {"LazyKeepsNearMatch", "bcdeXabcY" + f125 + "abcde", 4096,
         StreamBuilder(0, 6).Literals("bcdeXa").Copy(2, 6).Literals("Y").Literals(f125)
             .Copy(3, 129).Copy(2, 135).End().Stream()},
        // Equal lengths: the nearer match wins ("abc" at 4, not at 8).
        {"NearestOfEqualMatches", "abcXabcYabcZ", 4096,
         StreamBuilder(0, 6).Literals("abcX").Copy(3, 4).Literals("Y").Copy(3, 4).Literals("Z")
             .End().Stream()},
        // A 7-byte match still looks one byte on and gives way to 9 there...
        {"LazyTriesSevenBytes", "bcdefghijKabcdefgXabcdefghij", 4096,
         StreamBuilder(0, 6).Literals("bcdefghijKa").Copy(6, 11).Literals("Xa").Copy(9, 19).End()
             .Stream()},
        // ...but an 8-byte match stands although 10 would follow.
        {"LazyStopsAtEightBytes", "bcdefghijkLabcdefghXabcdefghijk", 4096,
         StreamBuilder(0, 6).Literals("bcdefghijkLa").Copy(7, 12).Literals("X").Copy(8, 9)
             .Copy(3, 21).End().Stream()},
        {"TwoByteMatchAt256", "ab" + f254 + "ab", 4096,
         StreamBuilder(0, 6).Literals("ab").Literals(f254).Copy(2, 256).End().Stream()},
        {"TwoByteMatchAt257IsLiterals", "ab" + f255 + "ab", 4096,
         StreamBuilder(0, 6).Literals("ab").Literals(f255).Literals("ab").End().Stream()},
        {"ThreeByteMatchFarAway", "abc" + f300 + "abc", 4096,
         StreamBuilder(0, 6).Literals("abc").Literals(f300).Copy(3, 303).End().Stream()},
        // Runs longer than 516 bytes are cut into 516-byte repetitions.
        {"LongRun", std::string(1000, 'A'), 4096,
         StreamBuilder(0, 6).Literals("A").Copy(516, 1).Copy(483, 1).End().Stream()},
        {"LongRunSmallWindow", std::string(1000, 'A'), 1024,
         StreamBuilder(0, 4).Literals("A").Copy(516, 1).Copy(483, 1).End().Stream()},
        // A match never reaches further back than the dictionary: 1,025 is too far at 1,024.
        {"DictionaryLimit", "xyz" + Filler(1022, "xyz") + "xyz", 1024,
         StreamBuilder(0, 4).Literals("xyz").Literals(Filler(1022, "xyz")).Literals("xyz").End()
             .Stream()},
        {"DictionaryEdge", "xyz" + Filler(1021, "xyz") + "xyz", 1024,
         StreamBuilder(0, 4).Literals("xyz").Literals(Filler(1021, "xyz")).Copy(3, 1024).End()
             .Stream()},
    };
}

TEST(KnownStreams, EncoderWritesTheHandWorkedTokens) {
    for (const EncodeCase& c : EncodeCases()) {
        SCOPED_TRACE(c.name);
        const Outcome packed = ImplodeString(c.input, kLiteralsBinary, c.dictionary);
        ASSERT_EQ(packed.result, kImplodeDone);
        EXPECT_EQ(Hex(packed.Out()), Hex(c.expected));
        const Outcome back = ExplodeString(c.expected);
        EXPECT_EQ(back.result, kExplodeDone);
        EXPECT_EQ(back.Out(), c.input);
    }
}

TEST(KnownStreams, AsciiCodedLiterals) {
    // "tea tea": t, e, a and space by their ASCII literal codes (5, 5, 5 and 4 bits), then a
    // copy of 3 at distance 4 and the end code, with a 1,024-byte window.
    const std::string stream = StreamBuilder(1, 4)
                                   .AsciiLiteral("10100")
                                   .AsciiLiteral("11011")
                                   .AsciiLiteral("11100")
                                   .AsciiLiteral("1111")
                                   .Copy(3, 4)
                                   .End()
                                   .Stream();
    const Outcome back = ExplodeString(stream);
    EXPECT_EQ(back.result, kExplodeDone);
    EXPECT_EQ(back.Out(), "tea tea");

    const Outcome packed = ImplodeString("tea tea", kLiteralsAscii, 1024);
    EXPECT_EQ(packed.result, kImplodeDone);
    EXPECT_EQ(Hex(packed.Out()), Hex(stream));
}

TEST(KnownStreams, CopiesAcrossTheOutputWindowsEdge) {
    // 4,095 bytes, then 518-byte copies: the first one starts at the last position before the
    // window is handed out and runs to its very end.
    std::string expected = "abcdefg";
    StreamBuilder b(0, 6);
    b.Literals(expected);
    while (expected.size() < 4095) {
        b.Copy(7, 7);
        for (int i = 0; i < 7; ++i) expected += expected[expected.size() - 7];
    }
    ASSERT_EQ(expected.size(), 4095u);
    for (int k = 0; k < 3; ++k) {
        b.Copy(518, 3);
        for (int i = 0; i < 518; ++i) expected += expected[expected.size() - 3];
    }
    b.End();
    const Outcome back = ExplodeString(b.Stream());
    EXPECT_EQ(back.result, kExplodeDone);
    EXPECT_EQ(back.Out(), expected);
}

}  // namespace
