// The encoder's match search against its rule written out plainly: at every position the
// longest earlier match inside the dictionary (at most 516 bytes, the nearest among equals, a
// 2-byte match only within 256 bytes), then the one-step lazy choice. The plain search below
// tries every distance; the encoder's hash chains must pick exactly the same tokens, so the two
// streams agree byte for byte, across batch edges and at every window size.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>

#include "codec/CodeTables.h"
#include "tests/codec/CodecSamples.h"
#include "tests/codec/CodecTestSupport.h"

using namespace codec_test;

namespace {

struct PlainMatch {
    uint32_t length = 0;
    uint32_t distance = 0;
};

PlainMatch LongestEarlier(const std::string& in, size_t p, uint32_t dictionary) {
    const size_t limit = std::min<size_t>(516, in.size() - p);
    PlainMatch best;
    if (limit < 2) return best;
    const size_t farthest = std::min<size_t>(p, dictionary);
    for (size_t d = 1; d <= farthest && best.length < limit; ++d) {
        size_t n = 0;
        while (n < limit && in[p - d + n] == in[p + n]) ++n;
        if (n > best.length) best = {static_cast<uint32_t>(n), static_cast<uint32_t>(d)};
    }
    if (best.length < 2 || (best.length == 2 && best.distance > 256)) return {};
    return best;
}

// Bits least significant first, as the stream takes them.
struct BitWriter {
    std::string bytes;
    uint32_t partial = 0, count = 0;
    void Put(uint32_t value, uint32_t bits) {
        for (uint32_t i = 0; i < bits; ++i) {
            partial |= ((value >> i) & 1u) << count;
            if (++count == 8) {
                bytes += static_cast<char>(partial);
                partial = count = 0;
            }
        }
    }
    std::string Done() const { return count > 0 ? bytes + static_cast<char>(partial) : bytes; }
};

std::string PlainImplode(const std::string& in, uint32_t dictionary) {
    using namespace implode_tables;
    const uint32_t dictBits = dictionary == 1024 ? 4 : dictionary == 2048 ? 5 : 6;
    BitWriter out;
    out.bytes = {'\0', static_cast<char>(dictBits)};
    auto repetition = [&](const PlainMatch& m) {
        out.Put(kLengthFields[m.length].value, kLengthFields[m.length].bits);
        const uint32_t low = m.length == 2 ? 2 : dictBits;
        const uint32_t d = m.distance - 1;
        out.Put(kDistanceCodes[d >> low], kDistanceCodeBits[d >> low]);
        out.Put(d & ((1u << low) - 1), low);
    };
    size_t p = 0;
    bool carried = false;
    PlainMatch m;
    while (p < in.size()) {
        if (!carried) m = LongestEarlier(in, p, dictionary);
        carried = false;
        if (m.length >= 2 && m.length < 8 && p + 1 < in.size()) {
            const PlainMatch next = LongestEarlier(in, p + 1, dictionary);
            if (next.length >= m.length + 2 || (next.length == m.length + 1 && m.distance >= 130)) {
                out.Put(static_cast<uint8_t>(in[p]) << 1, 9);
                ++p;
                m = next;
                carried = true;
                continue;
            }
        }
        if (m.length >= 2) {
            repetition(m);
            p += m.length;
        } else {
            out.Put(static_cast<uint8_t>(in[p]) << 1, 9);
            ++p;
        }
    }
    out.Put(kLengthFields[kEndLength].value, kLengthFields[kEndLength].bits);
    return out.Done();
}

// Few letters give many ties and long, overlapping matches; words and table records the
// common pairs the chains skip over.
std::string FewLetters(size_t size, uint32_t seed, int letters) {
    std::mt19937 gen(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>('a' + gen() % letters);
    return out;
}

TEST(MatchSearch, ChainsChooseTheTokensOfThePlainSearch) {
    using namespace codec_samples;
    const std::vector<std::pair<std::string, std::string>> inputs = {
        {"two letters 9000", FewLetters(9000, 11, 2)},
        {"four letters 8800", FewLetters(8800, 12, 4)},
        {"sixteen letters 5000", FewLetters(5000, 13, 16)},
        {"text 9300", Text(9300, 14)},
        {"mixed 9100", Mixed(9100, 15)},
        {"mixed 4700", Mixed(4700, 16)},
        {"random 3000", Random(3000, 17)},
        {"runs and text", Repeat(700, '\0') + Text(3000, 18) + Repeat(600, 'x') + Text(2500, 19)},
    };
    for (uint32_t dictionary : {1024u, 2048u, 4096u}) {
        for (const auto& [name, data] : inputs) {
            SCOPED_TRACE(name + ", window " + std::to_string(dictionary));
            const Outcome packed = ImplodeString(data, kLiteralsBinary, dictionary, 1000);
            ASSERT_EQ(packed.result, kImplodeDone);
            EXPECT_TRUE(packed.Out() == PlainImplode(data, dictionary));
        }
    }
}

// Random bytes with 2-byte repeats planted 240 to 270 bytes back, so that 2-byte matches fall
// on both sides of the 256-byte reach, and the last start of a pair's hash is often another
// pair's.
std::string NearPairs(size_t size, uint32_t seed) {
    std::mt19937 gen(seed);
    std::string out = codec_samples::Random(size, seed);
    for (size_t at = 300; at + 2 <= size; at += 3 + gen() % 20) {
        const size_t from = at - 240 - gen() % 31;
        out[at] = out[from];
        out[at + 1] = out[from + 1];
    }
    return out;
}

// Many seeded inputs of every kind, cut at random lengths (so that inputs end in every way,
// across batch edges), each at a window and read size of its own.
TEST(MatchSearch, ChainsChooseTheTokensOfThePlainSearchOnSeededInputs) {
    using namespace codec_samples;
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        std::mt19937 gen(seed * 7919u);
        const size_t size = seed % 4 == 0 ? 4000 + gen() % 8000 : 1 + gen() % 700;
        std::string data;
        switch (seed % 6) {
            case 0: data = NearPairs(size, seed); break;
            case 1: data = FewLetters(size, seed, 2 + static_cast<int>(gen() % 40)); break;
            case 2: data = Random(size, seed); break;
            case 3: data = Text(size, seed); break;
            case 4: data = Mixed(size, seed); break;
            default: data = NearPairs(size / 2, seed) + FewLetters(size - size / 2, seed, 3); break;
        }
        const uint32_t dictionary = 1024u << (gen() % 3);
        const size_t piece = 1 + gen() % 5000;
        SCOPED_TRACE("seed " + std::to_string(seed) + ", " + std::to_string(size) +
                     " bytes, window " + std::to_string(dictionary));
        const Outcome packed = ImplodeString(data, kLiteralsBinary, dictionary, piece);
        ASSERT_EQ(packed.result, kImplodeDone);
        EXPECT_TRUE(packed.Out() == PlainImplode(data, dictionary));
    }
}

// The plain search itself, on a stream worked out by hand: "abcab" is three literals and a
// 2-byte copy at distance 3, the 1,024-byte window's header and the end code.
TEST(MatchSearch, ThePlainSearchOnAHandWorkedStream) {
    EXPECT_EQ(PlainImplode("abcab", 1024),
              StreamBuilder(0, 4).Literals("abc").Copy(2, 3).End().Stream());
}

}  // namespace
