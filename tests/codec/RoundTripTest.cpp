// Every stream our encoder writes must unpack, with an independent decoder and with ours, to
// exactly the bytes that went in, for every window size and literal coding.
#include <gtest/gtest.h>

#include <cstring>

#include "tests/codec/CodecSamples.h"
#include "tests/codec/CodecTestSupport.h"

extern "C" {
#include <libdynamite.h>
}

using namespace codec_test;

namespace {

// Packs sample inputs with ImplodeString, unpacks them with libdynamite and with ExplodeString,
// and compares both results with the input. libdynamite pulls packed bytes and pushes unpacked
// ones through two callbacks, which share one DynamiteRun as their cookie; DynamiteExplode sets
// that up for a whole stream. Later tests pin what a comparison of bytes cannot show: the sizes of
// reads and writes, how far data shrinks, and the results for empty input and bad arguments.
struct DynamiteRun {
    // Borrowed, not owned: the packed string must outlive the run.
    const std::string* in;
    size_t position = 0;
    std::string out;
};

size_t DynamiteRead(void* buffer, size_t size, void* cookie) {
    auto& r = *static_cast<DynamiteRun*>(cookie);
    // position never passes the size, so the subtraction cannot wrap; once all is read, n is 0 and
    // that ends the input.
    const size_t n = std::min(size, r.in->size() - r.position);
    std::memcpy(buffer, r.in->data() + r.position, n);
    r.position += n;
    return n;
}

size_t DynamiteWrite(void* buffer, size_t size, void* cookie) {
    static_cast<DynamiteRun*>(cookie)->out.append(static_cast<const char*>(buffer), size);
    return size;
}

// The outside decoder. Only ever given whole streams: it does not stop on truncated ones.
bool DynamiteExplode(const std::string& packed, std::string& out) {
    DynamiteRun run{&packed, 0, {}};
    const bool ok = dynamite_explode(DynamiteRead, DynamiteWrite, &run) == DYNAMITE_SUCCESS;
    // Filled in on failure too, so the return value has to be checked apart from the output.
    out = run.out;
    return ok;
}

struct Input {
    const char* name;
    std::string data;
};

std::vector<Input> Inputs() {
    using namespace codec_samples;
    // The sizes used as names sit around multiples of the encoder's 4,096-byte batch. The runs of
    // 517 and 518 sit just past its longest copy of 516: 517 equal bytes are a literal and one
    // full copy, 518 leave one byte over for another literal.
    return {
        {"one byte", "Z"},
        {"two bytes", "ZZ"},
        {"short text", "The corps advances across the river at dawn; the corps holds."},
        {"text 100 KB", Text(100000, 1)},
        {"random 64 KB", Random(65536, 2)},
        {"long runs",
         Repeat(5000, 'A') + Repeat(3000, '\0') + "x" + Repeat(517, 'B') + Repeat(518, 'C')},
        {"4095", Mixed(4095, 3)},
        {"4096", Mixed(4096, 4)},
        {"4097", Mixed(4097, 5)},
        {"8191", Mixed(8191, 6)},
        {"8192", Mixed(8192, 7)},
        {"8193", Mixed(8193, 8)},
        {"12289 text", Text(12289, 9)},
        {"1 MB mixed", Mixed(1 << 20, 10)},
    };
}

TEST(RoundTrip, OutsideDecoderAndOursGiveBackTheInput) {
    for (unsigned int dictionary : {1024u, 2048u, 4096u}) {
        for (const Input& in : Inputs()) {
            SCOPED_TRACE(std::string(in.name) + ", window " + std::to_string(dictionary));
            const Outcome packed = ImplodeString(in.data, kLiteralsBinary, dictionary);
            ASSERT_EQ(packed.result, kImplodeDone);
            // Explode refuses fewer than 5 bytes. The smallest input, one byte, gives a 2-byte
            // header and 9 + 16 bits in 4 bytes, so 6 in all.
            ASSERT_GE(packed.Out().size(), 5u);
            EXPECT_EQ(packed.Out()[0], 0);
            // The window is 64 shifted left by this byte: 64 << 4 is 1,024 and 64 << 6 is 4,096.
            EXPECT_EQ(packed.Out()[1], dictionary == 1024 ? 4 : dictionary == 2048 ? 5 : 6);

            std::string theirs;
            EXPECT_TRUE(DynamiteExplode(packed.Out(), theirs));
            // Compared inside EXPECT_TRUE, so a mismatch does not print up to a megabyte of binary
            // data.
            EXPECT_TRUE(theirs == in.data) << "outside decoder differs";

            const Outcome ours = ExplodeString(packed.Out());
            EXPECT_EQ(ours.result, kExplodeDone);
            EXPECT_TRUE(ours.Out() == in.data) << "our decoder differs";
        }
    }
}

TEST(RoundTrip, EmptyInputIsTheFourByteStreamThatExplodeRefuses) {
    for (unsigned int dictionary : {1024u, 2048u, 4096u}) {
        const Outcome packed = ImplodeString("", kLiteralsBinary, dictionary);
        EXPECT_EQ(packed.Out().size(), 4u);
        // Starts non-empty, so the check below proves that the decoder's empty output was stored.
        std::string theirs = "x";
        EXPECT_TRUE(DynamiteExplode(packed.Out(), theirs));
        EXPECT_EQ(theirs, "");
        const Outcome ours = ExplodeString(packed.Out());
        EXPECT_EQ(ours.result, kExplodeTooShort);
        // The refusal must come before any write.
        EXPECT_TRUE(ours.pipe.sink.chunks.empty());
    }
}

TEST(RoundTrip, AsciiCodedLiteralsThroughOurPair) {
    std::string every;
    for (int b = 0; b < 256; ++b) every += static_cast<char>(b);  // codes of 4 to 13 bits
    // The first 256 bytes hold no repeat, so each byte value goes out as a literal; the second 256
    // are one copy at distance 256.
    const std::vector<Input> inputs = {{"every byte", every + every},
                                       {"text", codec_samples::Text(50000, 11)},
                                       {"mixed", codec_samples::Mixed(300000, 12)}};
    for (unsigned int dictionary : {1024u, 2048u, 4096u}) {
        for (const Input& in : inputs) {
            SCOPED_TRACE(std::string(in.name) + ", window " + std::to_string(dictionary));
            const Outcome packed = ImplodeString(in.data, kLiteralsAscii, dictionary);
            ASSERT_EQ(packed.result, kImplodeDone);
            EXPECT_EQ(packed.Out()[0], 1);
            const Outcome back = ExplodeString(packed.Out());
            EXPECT_EQ(back.result, kExplodeDone);
            EXPECT_TRUE(back.Out() == in.data);
        }
    }
    // ASCII coding pays on text: its literals are shorter than 8 bits.
    const std::string text = codec_samples::Text(50000, 11);
    EXPECT_LT(ImplodeString(text, kLiteralsAscii, 4096).Out().size(),
              ImplodeString(text, kLiteralsBinary, 4096).Out().size());
}

TEST(RoundTrip, EncoderCompresses) {
    const std::string text = codec_samples::Text(200000, 13);
    const std::string mixed = codec_samples::Mixed(1 << 20, 14);
    const std::string random = codec_samples::Random(100000, 15);
    for (unsigned int dictionary : {1024u, 2048u, 4096u}) {
        SCOPED_TRACE(dictionary);
        EXPECT_LT(ImplodeString(text, kLiteralsBinary, dictionary).Out().size(), text.size() / 2);
        // Multiplied before dividing, as 7 / 10 alone would be 0 in whole numbers.
        EXPECT_LT(ImplodeString(mixed, kLiteralsBinary, dictionary).Out().size(),
                  mixed.size() * 7 / 10);
        // Incompressible bytes cost their flag bit and little more.
        EXPECT_LT(ImplodeString(random, kLiteralsBinary, dictionary).Out().size(),
                  random.size() * 9 / 8 + 1000);
    }
    // A larger window finds more.
    EXPECT_LT(ImplodeString(text, kLiteralsBinary, 4096).Out().size(),
              ImplodeString(text, kLiteralsBinary, 1024).Out().size());
}

TEST(RoundTrip, ChunksAndBatchesAreTheFormatsSizes) {
    const std::string input = codec_samples::Random(20000, 16);  // packs to about 22,500
    const Outcome packed = ImplodeString(input, kLiteralsBinary, 4096);
    const auto& written = packed.pipe.sink.chunks;
    ASSERT_GE(written.size(), 2u);
    for (size_t i = 0; i + 1 < written.size(); ++i) EXPECT_EQ(written[i], 2048u);
    EXPECT_LE(written.back(), 2048u);
    // Batches of 4,096; the last one comes short (20,000 = 4 x 4,096 + 3,616), so the reader is
    // asked once more for the 480 missing and says 0.
    EXPECT_EQ(packed.pipe.source.asked,
              (std::vector<unsigned int>{4096, 4096, 4096, 4096, 4096, 480}));

    const Outcome back = ExplodeString(packed.Out());
    const auto& out = back.pipe.sink.chunks;
    ASSERT_EQ(out.size(), 5u);  // 20,000 = 4 x 4,096 + 3,616
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(out[i], 4096u);
    EXPECT_EQ(out[4], 20000u - 4 * 4096);
    // The request stays at 2,048 however little is left.
    for (unsigned int asked : back.pipe.source.asked) EXPECT_EQ(asked, 2048u);
}

TEST(RoundTrip, ResultDoesNotDependOnHowTheReaderDelivers) {
    const std::string input = codec_samples::Mixed(70000, 17);
    const Outcome whole = ImplodeString(input, kLiteralsBinary, 2048);
    // With 4,095 a full batch of 4,096 needs a second read for its last byte; with 1 it needs
    // 4,096 reads.
    for (size_t piece : {1u, 7u, 1000u, 4095u}) {
        SCOPED_TRACE(piece);
        EXPECT_TRUE(ImplodeString(input, kLiteralsBinary, 2048, piece).Out() == whole.Out());
        // Explode needs 5 bytes from its first read, so it is fed at least that many.
        const Outcome back = ExplodeString(whole.Out(), std::max<size_t>(piece, 5));
        EXPECT_EQ(back.result, kExplodeDone);
        EXPECT_TRUE(back.Out() == input);
    }
}

TEST(RoundTrip, BadArgumentsToImplode) {
    struct Case { unsigned int type, dictionary, result; };
    // The last case is wrong in both arguments and pins which error wins: the dictionary's.
    const Case cases[] = {{0, 1000, kImplodeBadDictionary}, {0, 8192, kImplodeBadDictionary},
                          {2, 4096, kImplodeBadType},       {2, 512, kImplodeBadDictionary}};
    for (const Case& c : cases) {
        const Outcome run = ImplodeString("abc", c.type, c.dictionary);
        EXPECT_EQ(run.result, c.result);
        // Not even the 2-byte header may go out when the arguments are refused.
        EXPECT_TRUE(run.Out().empty());
    }
}

}  // namespace
