// Explode: unpacks one implode stream. Every read of the packed bytes is checked against
// what the input holds and every copy against the output window, so corrupt or hostile
// streams end with a result code and never reach outside the work area.
#include <bit>
#include <cstddef>
#include <cstring>
#include <new>

#include "codec/CodeTables.h"
#include "codec/Implode.h"

namespace {

using namespace implode_tables;

constexpr uint32_t kInputChunk = 2048;
constexpr uint32_t kHistory = 4096;     // the largest dictionary
constexpr uint32_t kFlushAt = 8192;     // output leaves in chunks of kHistory bytes
// A token starts at position 8,191 at the latest and copies at most 518 bytes: 8,709 bytes.
constexpr uint32_t kWindowSize = kFlushAt - 1 + kMaxLength;
static_assert(kWindowSize == 8709);
constexpr uint32_t kCopySlack = 8;      // eight-byte copies may write past a copy's end

struct ExplodeState {
    CodecReadCallback read;
    CodecWriteCallback write;
    void* param;
    uint64_t bits;        // buffered stream bits, next bit lowest; bits above bitCount are 0
    uint32_t bitCount;
    uint32_t inPos;
    uint32_t inEnd;
    bool inputEnded;
    bool ascii;
    uint32_t dictBits;
    uint32_t outPos;      // next output position in window
    uint32_t validStart;  // first window position that holds output
    uint8_t input[kInputChunk];
    uint8_t window[kWindowSize + kCopySlack];
};

static_assert(sizeof(ExplodeState) + alignof(ExplodeState) - 1 <= kExplodeWorkAreaSize,
              "the explode state must fit the caller's work area");

template <class T>
T* StateIn(char* workArea) {
    auto address = reinterpret_cast<uintptr_t>(workArea);
    address = (address + alignof(T) - 1) & ~uintptr_t{alignof(T) - 1};
    return new (reinterpret_cast<void*>(address)) T;
}

inline uint64_t LowMask(uint32_t n) { return n >= 64 ? ~uint64_t{0} : (uint64_t{1} << n) - 1; }

// Asks the reader for the next chunk of packed bytes; false at the end of the input.
bool ReadInput(ExplodeState& s) {
    if (s.inputEnded) return false;
    unsigned int want = kInputChunk;
    unsigned int got = s.read(reinterpret_cast<char*>(s.input), &want, s.param);
    if (got > kInputChunk) got = kInputChunk;  // a reader cannot have delivered more
    if (got == 0) {
        s.inputEnded = true;
        return false;
    }
    s.inPos = 0;
    s.inEnd = got;
    return true;
}

// Moves bytes of the input chunk into the bit buffer, without asking for more input.
inline void TopUp(ExplodeState& s) {
    if (s.inEnd - s.inPos >= 8 && s.bitCount <= 56) {
        uint64_t v;
        std::memcpy(&v, s.input + s.inPos, 8);
        if constexpr (std::endian::native == std::endian::big) v = __builtin_bswap64(v);
        const uint32_t take = (63 - s.bitCount) >> 3;
        s.bits |= v << s.bitCount;
        s.inPos += take;
        s.bitCount += take * 8;
        s.bits &= LowMask(s.bitCount);
        return;
    }
    while (s.bitCount <= 56 && s.inPos < s.inEnd) {
        s.bits |= uint64_t{s.input[s.inPos++]} << s.bitCount;
        s.bitCount += 8;
    }
}

// True when at least n bits are buffered; reads more input only when they are needed.
inline bool Need(ExplodeState& s, uint32_t n) {
    while (s.bitCount < n) {
        if (s.inPos == s.inEnd && !ReadInput(s)) return false;
        TopUp(s);
    }
    return true;
}

inline void Drop(ExplodeState& s, uint32_t n) {
    s.bits >>= n;
    s.bitCount -= n;
}

// Decodes one code through its table; false when the input ends inside the code.
template <uint32_t PeekBits>
inline bool DecodeSymbol(ExplodeState& s,
                         const std::array<uint16_t, (size_t{1} << PeekBits)>& table,
                         uint32_t& symbol) {
    Need(s, PeekBits);  // near the end fewer bits may be left; the code may still fit
    const uint16_t entry = table[static_cast<uint32_t>(s.bits) & ((1u << PeekBits) - 1)];
    const uint32_t codeBits = entry >> 8;
    if (codeBits > s.bitCount) return false;
    symbol = entry & 0xFF;
    Drop(s, codeBits);
    return true;
}

void HandOut(ExplodeState& s, uint32_t from, uint32_t count) {
    if (count == 0) return;
    unsigned int size = count;
    s.write(reinterpret_cast<char*>(s.window + from), &size, s.param);
}

inline void CopyMatch(uint8_t* dst, uint32_t distance, uint32_t length) {
    const uint8_t* src = dst - distance;
    if (distance >= 8) {
        // Eight bytes at a time: each block reads only bytes already final.
        for (uint32_t i = 0; i < length; i += 8) std::memcpy(dst + i, src + i, 8);
    } else if (distance == 1) {
        std::memset(dst, src[0], length);
    } else {
        for (uint32_t i = 0; i < length; ++i) dst[i] = src[i];
    }
}

enum class TokenResult { More, End, Broken };

TokenResult DecodeTokens(ExplodeState& s) {
    for (;;) {
        if (!Need(s, 1)) return TokenResult::Broken;
        const bool repetition = s.bits & 1;
        Drop(s, 1);
        if (!repetition) {
            uint32_t literal;
            if (!s.ascii) {
                if (!Need(s, 8)) return TokenResult::Broken;
                literal = s.bits & 0xFF;
                Drop(s, 8);
            } else if (!DecodeSymbol<kAsciiPeekBits>(s, kAsciiDecode, literal)) {
                return TokenResult::Broken;
            }
            s.window[s.outPos++] = static_cast<uint8_t>(literal);
        } else {
            uint32_t lengthSym;
            if (!DecodeSymbol<kLengthPeekBits>(s, kLengthDecode, lengthSym)) {
                return TokenResult::Broken;
            }
            const uint32_t extraBits = kLengthExtraBits[lengthSym];
            uint32_t extra = 0;
            if (extraBits != 0) {
                if (!Need(s, extraBits)) {
                    // A stream whose last byte stops inside the end code's extra bits still
                    // ends: what is there (at least one bit) must agree with the end code.
                    if (lengthSym == 15 && s.bitCount > 0 && s.bits == LowMask(s.bitCount)) {
                        return TokenResult::End;
                    }
                    return TokenResult::Broken;
                }
                extra = s.bits & LowMask(extraBits);
                Drop(s, extraBits);
            }
            const uint32_t length = kLengthBase[lengthSym] + extra;
            if (length == kEndLength) return TokenResult::End;

            uint32_t distanceSym;
            if (!DecodeSymbol<kDistancePeekBits>(s, kDistanceDecode, distanceSym)) {
                return TokenResult::Broken;
            }
            const uint32_t lowBits = length == 2 ? 2 : s.dictBits;
            if (!Need(s, lowBits)) return TokenResult::Broken;
            const uint32_t distance =
                ((distanceSym << lowBits) | static_cast<uint32_t>(s.bits & LowMask(lowBits))) + 1;
            Drop(s, lowBits);
            if (distance > s.outPos - s.validStart) return TokenResult::Broken;
            CopyMatch(s.window + s.outPos, distance, length);
            s.outPos += length;
        }
        if (s.outPos >= kFlushAt) {
            HandOut(s, kHistory, kHistory);
            std::memmove(s.window, s.window + kHistory, s.outPos - kHistory);
            s.outPos -= kHistory;
            s.validStart = 0;
        }
    }
}

}  // namespace

unsigned int Explode(CodecReadCallback read, CodecWriteCallback write, char* workArea,
                     void* param) {
    ExplodeState& s = *StateIn<ExplodeState>(workArea);
    s.read = read;
    s.write = write;
    s.param = param;
    s.bits = 0;
    s.bitCount = 0;
    s.inPos = 0;
    s.inEnd = 0;
    s.inputEnded = false;

    if (!ReadInput(s) || s.inEnd < 5) return kExplodeTooShort;
    const uint32_t type = s.input[0];
    const uint32_t dictBits = s.input[1];
    if (dictBits < 4 || dictBits > 6) return kExplodeBadDictionary;
    if (type > 1) return kExplodeBadType;
    s.ascii = type == kLiteralsAscii;
    s.dictBits = dictBits;
    s.inPos = 2;

    // The history starts cleared, so that nothing left in the work area can show through.
    std::memset(s.window, 0, sizeof s.window);
    s.outPos = kHistory;
    s.validStart = kHistory;

    const TokenResult result = DecodeTokens(s);
    HandOut(s, kHistory, s.outPos - kHistory);
    return result == TokenResult::End ? kExplodeDone : kExplodeBroken;
}
