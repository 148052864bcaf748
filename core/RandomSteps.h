// Where the game's dice stand after draws not made: for callers that stand a kept answer in for
// one that drew, and check that it drew nothing but what they count.
#pragma once
#include <cstdint>

// The generator's state after that many draws from state (defined beside the generator).
uint32_t RandomStateAfter(uint32_t state, uint64_t draws);
