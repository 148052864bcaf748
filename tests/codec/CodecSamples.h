// Sample inputs for the codec's tests, fuzz seeds and benchmarks: text, random bytes, runs,
// and a mixture shaped like our files' tables. Each is the same for the same seed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <random>
#include <string>

namespace codec_samples {

inline std::string Random(size_t size, uint32_t seed) {
    std::mt19937 gen(seed);
    std::string out(size, '\0');
    for (char& c : out) c = static_cast<char>(gen() & 0xFF);
    return out;
}

// English-like text: words from a small vocabulary, sentences, line ends.
inline std::string Text(size_t size, uint32_t seed) {
    static const char* const kWords[] = {
        "the",     "corps",   "advances", "across", "river",   "bridge",  "supply",
        "line",    "of",      "armoured", "infantry", "division", "holds", "ridge",
        "at",      "dawn",    "artillery", "fire",  "falls",   "on",      "town",
        "reserve", "moves",   "north",    "and",     "south",   "flank",   "is",
        "open",    "enemy",   "retreats", "behind", "a",       "forest",  "road"};
    constexpr size_t kCount = sizeof kWords / sizeof kWords[0];
    std::mt19937 gen(seed);
    std::string out;
    out.reserve(size + 16);
    bool capital = true;
    while (out.size() < size) {
        std::string word = kWords[gen() % kCount];
        if (capital) word[0] = static_cast<char>(word[0] - 'a' + 'A');
        out += word;
        const uint32_t r = gen() % 16;
        capital = r < 2;
        out += r == 0 ? ".\r\n" : r == 1 ? ". " : r == 2 ? ", " : " ";
    }
    out.resize(size);
    return out;
}

inline std::string Repeat(size_t size, char byte) { return std::string(size, byte); }

// Pieces of text, records of small little-endian numbers with many zeros, random bytes, long
// runs and repeats of earlier pieces near and far, in random order.
inline std::string Mixed(size_t size, uint32_t seed) {
    std::mt19937 gen(seed);
    std::string out;
    out.reserve(size + 4096);
    while (out.size() < size) {
        const uint32_t kind = gen() % 10;
        const size_t piece = 16 + gen() % 2048;
        if (kind < 3) {
            out += Text(piece, gen());
        } else if (kind < 6) {
            for (size_t i = 0; i < piece / 16; ++i) {  // 16-byte records
                const uint32_t id = gen() % 4000;
                const uint32_t x = gen() % 300;
                const uint32_t y = gen() % 300;
                const uint32_t strength = gen() % 5 == 0 ? gen() % 1000 : 0;
                const uint32_t fields[4] = {id, x | y << 16, strength, gen() % 7 == 0 ? 1u : 0u};
                for (uint32_t f : fields) {
                    for (int b = 0; b < 4; ++b) out += static_cast<char>((f >> (8 * b)) & 0xFF);
                }
            }
        } else if (kind < 7) {
            out += Random(piece / 4, gen());
        } else if (kind < 8) {
            const size_t length = piece + gen() % 1500;
            out += Repeat(length, static_cast<char>(gen() % 3 == 0 ? 0xFF : 0));
        } else if (out.size() > 64) {
            const size_t back = 1 + gen() % std::min<size_t>(out.size(), 20000);
            const size_t length = std::min<size_t>(back, piece);
            const std::string copy = out.substr(out.size() - back, length);
            out += copy;
        }
    }
    out.resize(size);
    return out;
}

}  // namespace codec_samples
