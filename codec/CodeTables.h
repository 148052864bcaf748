// The implode format's fixed code tables, and the encode and decode tables derived from them
// when the program is compiled. Shared by both directions of the codec; not for other rooms.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>

namespace implode_tables {

// Repetition lengths: 16 symbols; length = base + the symbol's extra bits.
inline constexpr std::array<uint8_t, 16> kLengthCodeBits = {2, 3, 3, 3, 4, 4, 4, 5,
                                                            5, 5, 5, 6, 6, 6, 7, 7};
inline constexpr std::array<uint16_t, 16> kLengthBase = {3,  2,  4,  5,  6,  7,  8,   9,
                                                         10, 12, 16, 24, 40, 72, 136, 264};
inline constexpr std::array<uint8_t, 16> kLengthExtraBits = {0, 0, 0, 0, 0, 0, 0, 0,
                                                             1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr uint32_t kEndLength = 519;  // length symbol 15 with all extra bits set
inline constexpr uint32_t kMaxLength = 518;  // longest length a stream can name

// High bits of (distance - 1): 64 symbols.
inline constexpr std::array<uint8_t, 64> kDistanceCodeBits = {
    2, 4, 4, 5, 5, 5, 5, 6, 6, 6, 6, 6, 6, 6, 6, 6,  //
    6, 6, 6, 6, 6, 6, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7, 7,  //
    8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 8};

// Literals of ASCII-coded streams: code length of each byte value.
inline constexpr std::array<uint8_t, 256> kAsciiCodeBits = {
    11, 12, 12, 12, 12, 12, 12, 12, 12, 8,  7,  12, 12, 7,  12, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 13, 12, 12, 12, 12, 12,  //
    4,  10, 8,  12, 10, 12, 10, 8,  7,  7,  8,  9,  7,  6,  7,  8,   //
    7,  6,  7,  7,  7,  7,  8,  7,  7,  8,  8,  12, 11, 7,  9,  11,  //
    12, 6,  7,  6,  6,  5,  7,  8,  8,  6,  11, 9,  6,  7,  6,  6,   //
    7,  11, 6,  6,  6,  7,  9,  8,  9,  9,  11, 8,  11, 9,  12, 8,   //
    12, 5,  6,  6,  6,  5,  6,  6,  6,  5,  11, 7,  5,  6,  5,  5,   //
    6,  10, 5,  5,  5,  5,  8,  7,  8,  8,  10, 11, 11, 12, 12, 12,  //
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
    13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //
    12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12, 12,  //
    13, 12, 13, 13, 13, 12, 13, 13, 13, 12, 13, 13, 13, 13, 12, 13,  //
    13, 13, 12, 12, 12, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13, 13};

inline constexpr uint32_t kLengthPeekBits = 7;
inline constexpr uint32_t kDistancePeekBits = 8;
inline constexpr uint32_t kAsciiPeekBits = 13;

// True when the code lengths fill the code space exactly, so that every bit pattern decodes.
template <size_t N>
constexpr bool IsComplete(const std::array<uint8_t, N>& bits) {
    uint32_t space = 0;
    for (uint8_t b : bits) space += 1u << (16 - b);
    return space == 1u << 16;
}
static_assert(IsComplete(kLengthCodeBits));
static_assert(IsComplete(kDistanceCodeBits));
static_assert(IsComplete(kAsciiCodeBits));

// The codes as they go into the stream. Codes are assigned canonically (by length, then by
// symbol), then every bit is inverted and the code is sent top bit first. Our bit buffers
// take bits least significant first, so each code is stored inverted and bit-reversed.
template <size_t N>
constexpr std::array<uint16_t, N> StreamCodes(const std::array<uint8_t, N>& bits) {
    std::array<uint16_t, N> out{};
    uint32_t code = 0;
    uint32_t codeBits = 0;
    for (uint32_t len = 1; len <= 16; ++len) {
        for (size_t sym = 0; sym < N; ++sym) {
            if (bits[sym] != len) continue;
            if (codeBits == 0) {
                code = 0;
            } else {
                code = (code + 1) << (len - codeBits);
            }
            codeBits = len;
            const uint32_t inverted = ~code & ((1u << len) - 1);
            uint32_t reversed = 0;
            for (uint32_t i = 0; i < len; ++i) {
                if (inverted & (1u << i)) reversed |= 1u << (len - 1 - i);
            }
            out[sym] = static_cast<uint16_t>(reversed);
        }
    }
    return out;
}

inline constexpr auto kLengthCodes = StreamCodes(kLengthCodeBits);
inline constexpr auto kDistanceCodes = StreamCodes(kDistanceCodeBits);
inline constexpr auto kAsciiCodes = StreamCodes(kAsciiCodeBits);

// Decode tables indexed by the next peekBits bits of the stream (first bit lowest): each entry
// is the symbol in the low byte and its code length in the high byte.
template <uint32_t PeekBits, size_t N>
constexpr std::array<uint16_t, (size_t{1} << PeekBits)> DecodeTable(
    const std::array<uint8_t, N>& bits, const std::array<uint16_t, N>& codes) {
    std::array<uint16_t, (size_t{1} << PeekBits)> table{};
    for (size_t sym = 0; sym < N; ++sym) {
        const uint32_t step = 1u << bits[sym];
        for (uint32_t v = codes[sym]; v < (1u << PeekBits); v += step) {
            table[v] = static_cast<uint16_t>(sym | (uint32_t{bits[sym]} << 8));
        }
    }
    return table;
}

inline constexpr auto kLengthDecode = DecodeTable<kLengthPeekBits>(kLengthCodeBits, kLengthCodes);
inline constexpr auto kDistanceDecode =
    DecodeTable<kDistancePeekBits>(kDistanceCodeBits, kDistanceCodes);
inline constexpr auto kAsciiDecode = DecodeTable<kAsciiPeekBits>(kAsciiCodeBits, kAsciiCodes);

// A whole repetition-length field as the encoder writes it: the flag bit 1, the length code
// and its extra bits, for every length 2..519 (519 is the end code).
struct LengthField {
    uint32_t value;
    uint32_t bits;
};

constexpr std::array<LengthField, kEndLength + 1> LengthFields() {
    std::array<LengthField, kEndLength + 1> out{};
    for (uint32_t length = 2; length <= kEndLength; ++length) {
        for (uint32_t sym = 0; sym < 16; ++sym) {
            const uint32_t base = kLengthBase[sym];
            const uint32_t extraBits = kLengthExtraBits[sym];
            if (length < base || length >= base + (1u << extraBits)) continue;
            const uint32_t codeBits = kLengthCodeBits[sym];
            out[length].value = 1u | (uint32_t{kLengthCodes[sym]} << 1) |
                                ((length - base) << (1 + codeBits));
            out[length].bits = 1 + codeBits + extraBits;
        }
    }
    return out;
}

inline constexpr auto kLengthFields = LengthFields();

}  // namespace implode_tables
