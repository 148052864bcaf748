// UTF-16 surrogate pairs: told apart and joined into their character. Kept on the ground floor so
// that core's UTF-8 library and the window's text layer (which may not reach core) join them alike.
#pragma once
#include <cstdint>

namespace platform {

constexpr bool IsHighSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
constexpr bool IsLowSurrogate(uint32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }
constexpr bool IsSurrogate(uint32_t unit) { return unit >= 0xD800 && unit <= 0xDFFF; }
// The character of a high and a low surrogate.
constexpr uint32_t JoinSurrogates(uint32_t high, uint32_t low) {
    return 0x10000 + ((high - 0xD800) << 10) + (low - 0xDC00);
}
// The high and the low surrogate of a character beyond the basic plane (0x10000 and above).
struct SurrogatePair {
    uint32_t high, low;
};
constexpr SurrogatePair SplitSurrogates(uint32_t character) {
    return {0xD800 + ((character - 0x10000) >> 10), 0xDC00 + ((character - 0x10000) & 0x3FF)};
}

}  // namespace platform
