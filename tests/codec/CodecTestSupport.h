// Helpers for the codec's tests: running Implode and Explode over strings with readers that
// deliver in chosen pieces and writers that record their chunks, and a builder that writes
// streams bit by bit from codes worked out by hand from the format's tables.
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "codec/Implode.h"

namespace codec_test {

inline std::string Bytes(std::initializer_list<int> bytes) {
    std::string out;
    for (int b : bytes) out += static_cast<char>(b);
    return out;
}

// Reader over a string; each call delivers at most `piece` bytes (and never more than asked).
struct Source {
    std::string data;
    size_t piece = SIZE_MAX;
    size_t position = 0;
    std::vector<unsigned int> asked;  // the wanted size of each call

    static unsigned int Read(char* buffer, unsigned int* size, void* param) {
        auto& s = *static_cast<Source*>(param);
        s.asked.push_back(*size);
        const size_t n = std::min({size_t{*size}, s.piece, s.data.size() - s.position});
        std::memcpy(buffer, s.data.data() + s.position, n);
        s.position += n;
        return static_cast<unsigned int>(n);
    }
};

// Writer into a string that records the size of every chunk.
struct Sink {
    std::string data;
    std::vector<unsigned int> chunks;

    static void Write(char* buffer, unsigned int* size, void* param) {
        auto& s = *static_cast<Sink*>(param);
        s.chunks.push_back(*size);
        s.data.append(buffer, *size);
    }
};

// Both directions share one reader and one writer record.
struct Pipe {
    Source source;
    Sink sink;
    static unsigned int Read(char* b, unsigned int* n, void* p) {
        return Source::Read(b, n, &static_cast<Pipe*>(p)->source);
    }
    static void Write(char* b, unsigned int* n, void* p) {
        Sink::Write(b, n, &static_cast<Pipe*>(p)->sink);
    }
};

struct Outcome {
    unsigned int result;
    Pipe pipe;
    const std::string& Out() const { return pipe.sink.data; }
};

inline Outcome ImplodeString(const std::string& input, unsigned int type, unsigned int dictionary,
                         size_t readPiece = SIZE_MAX) {
    Outcome run{};
    run.pipe.source.data = input;
    run.pipe.source.piece = readPiece;
    std::vector<char> work(kImplodeWorkAreaSize);
    run.result = Implode(Pipe::Read, Pipe::Write, work.data(), &run.pipe, &type, &dictionary);
    return run;
}

inline Outcome ExplodeString(const std::string& packed, size_t readPiece = SIZE_MAX) {
    Outcome run{};
    run.pipe.source.data = packed;
    run.pipe.source.piece = readPiece;
    // Exactly the size the program gives explode, so that any overrun shows under ASan.
    std::vector<char> work(kExplodeWorkAreaSize);
    run.result = Explode(Pipe::Read, Pipe::Write, work.data(), &run.pipe);
    return run;
}

// Writes a stream bit by bit. Codes are given as they appear in the stream, first bit first;
// the length and distance codes below were derived by hand from the format's code lengths
// (canonical codes, inverted, top bit first).
class StreamBuilder {
public:
    StreamBuilder(int type, int dictBits) : dictBits_(dictBits) {
        bytes_ += static_cast<char>(type);
        bytes_ += static_cast<char>(dictBits);
    }

    StreamBuilder& Bits(std::string_view bits) {
        for (char b : bits) PutBit(b == '1');
        return *this;
    }
    // n bits of value, lowest first.
    StreamBuilder& Value(uint32_t value, int n) {
        for (int i = 0; i < n; ++i) PutBit((value >> i) & 1);
        return *this;
    }
    StreamBuilder& Literal(uint8_t byte) { return Bits("0").Value(byte, 8); }
    StreamBuilder& Literals(std::string_view text) {
        for (char c : text) Literal(static_cast<uint8_t>(c));
        return *this;
    }
    StreamBuilder& AsciiLiteral(std::string_view code) { return Bits("0").Bits(code); }
    StreamBuilder& Copy(uint32_t length, uint32_t distance) {
        LengthBits(length);
        const int lowBits = length == 2 ? 2 : dictBits_;
        const uint32_t d = distance - 1;
        const auto code = kDistance.find(d >> lowBits);
        if (code == kDistance.end()) {
            ADD_FAILURE() << "no hand-made code for distance symbol " << (d >> lowBits);
            return *this;
        }
        return Bits(code->second).Value(d & ((1u << lowBits) - 1), lowBits);
    }
    StreamBuilder& End() {
        LengthBits(519);
        return *this;
    }
    std::string Stream() const {
        std::string out = bytes_;
        if (bitCount_ > 0) out += static_cast<char>(partial_);
        return out;
    }

private:
    void PutBit(bool bit) {
        if (bit) partial_ |= 1u << bitCount_;
        if (++bitCount_ == 8) {
            bytes_ += static_cast<char>(partial_);
            partial_ = 0;
            bitCount_ = 0;
        }
    }
    void LengthBits(uint32_t length) {
        // symbol: code in the stream, base length, extra bits
        struct Sym { const char* code; uint32_t base; int extra; };
        static const Sym kSyms[16] = {
            {"11", 3, 0},       {"101", 2, 0},      {"100", 4, 0},      {"011", 5, 0},
            {"0101", 6, 0},     {"0100", 7, 0},     {"0011", 8, 0},     {"00101", 9, 0},
            {"00100", 10, 1},   {"00011", 12, 2},   {"00010", 16, 3},   {"000011", 24, 4},
            {"000010", 40, 5},  {"000001", 72, 6},  {"0000001", 136, 7}, {"0000000", 264, 8}};
        Bits("1");
        for (const Sym& s : kSyms) {
            if (length >= s.base && length < s.base + (1u << s.extra)) {
                Bits(s.code).Value(length - s.base, s.extra);
                return;
            }
        }
        ADD_FAILURE() << "no length code for " << length;
    }

    inline static const std::map<uint32_t, std::string> kDistance = {
        {0, "11"}, {1, "1011"}, {2, "1010"}, {4, "10010"}, {33, "0010110"}, {63, "00000000"}};

    int dictBits_;
    std::string bytes_;
    uint32_t partial_ = 0;
    int bitCount_ = 0;
};

inline std::string Hex(const std::string& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (unsigned char c : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[c >> 4];
        out += digits[c & 15];
    }
    return out;
}

}  // namespace codec_test
