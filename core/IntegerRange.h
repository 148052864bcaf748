// Integer helpers the rules share: a wide intermediate brought back into 32 bits or into a
// range, and counters that stop at their top instead of wrapping round to a small number.
#pragma once
#include <cstdint>

// v held to lo..hi as a 32-bit value; lo..hi lie within 32 bits and lo <= hi.
constexpr int32_t Clamp32(int64_t v, int64_t lo, int64_t hi) {
    return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v);
}

// A 64-bit intermediate as the nearest 32-bit value.
constexpr int32_t Saturate(int64_t v) { return Clamp32(v, INT32_MIN, INT32_MAX); }

// Adds count to a counter word that stays at its top when the sum would pass it.
constexpr void AddSaturating(uint32_t& word, uint64_t count) {
    word = count > uint64_t{UINT32_MAX} - word ? UINT32_MAX : static_cast<uint32_t>(word + count);
}
