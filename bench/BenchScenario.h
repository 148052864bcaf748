// Shared set-up for the benchmarks that run on the generated maximum scenario (300 x 300 hexes,
// 4,000 units, 999 events, 99 supply points a force).
#pragma once

#include <cstdint>
#include <cstring>
#include <vector>

// A copy of a table taken once, so that every iteration can start from the same bytes.
template <typename T>
struct Kept {
    std::vector<uint8_t> bytes;
    T* table = nullptr;
    void Keep(T& t) {
        table = &t;
        bytes.resize(sizeof t);
        std::memcpy(bytes.data(), &t, sizeof t);
    }
    void Restore() const { std::memcpy(static_cast<void*>(table), bytes.data(), sizeof *table); }
};

// Generates the maximum scenario from its fixed seed and sets it up as a game in play at its sixth
// turn, with the standard rules off.
void GenerateBenchMaximumScenario();
