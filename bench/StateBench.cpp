// Hex geometry speed on the largest map: path search and the computer opponent ask for
// distances and neighbours millions of times a turn.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "state/HexGeometry.h"
#include "state/MapGrid.h"

namespace {

struct HexPair {
    int32_t x1, y1, x2, y2;
};

// 10^6 pairs of hexes drawn at random over a 300 x 300 map (a fixed seed: the same pairs every run).
const std::vector<HexPair>& RandomPairs() {
    static const std::vector<HexPair> pairs = [] {
        std::mt19937 rng(20240601);
        std::uniform_int_distribution<int32_t> coord(0, 299);
        std::vector<HexPair> out(1000000);
        for (HexPair& p : out) p = {coord(rng), coord(rng), coord(rng), coord(rng)};
        return out;
    }();
    return pairs;
}

void BM_HexDistanceMillionPairs(benchmark::State& state) {
    MapMaxX = MapMaxY = 299;
    const std::vector<HexPair>& pairs = RandomPairs();
    for (auto _ : state) {
        int64_t sum = 0;
        for (const HexPair& p : pairs) sum += HexDistance(p.x1, p.y1, p.x2, p.y2);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(pairs.size()));
}
BENCHMARK(BM_HexDistanceMillionPairs)->Unit(benchmark::kMillisecond);

// Every hex of the map and its neighbours on the map, as a flood over the grid visits them.
void BM_NeighbourWalkWholeMap(benchmark::State& state) {
    MapMaxX = MapMaxY = 299;
    for (auto _ : state) {
        int64_t sum = 0;
        int32_t nx[HexSideCount], ny[HexSideCount];
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                int n = HexNeighboursOnMap(x, y, nx, ny);
                for (int i = 0; i < n; ++i) sum += nx[i] + ny[i];
            }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 300 * 300);
}
BENCHMARK(BM_NeighbourWalkWholeMap)->Unit(benchmark::kMillisecond);

// The raw neighbour step without the map test, as the path search's inner loop uses it.
void BM_NeighbourStepWholeMap(benchmark::State& state) {
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t x = 0; x < 300; ++x)
            for (int32_t y = 0; y < 300; ++y)
                for (int side = 0; side < HexSideCount; ++side) {
                    int32_t nx, ny;
                    HexNeighbour(x, y, side, nx, ny);
                    sum += nx ^ ny;
                }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 300 * 300 * HexSideCount);
}
BENCHMARK(BM_NeighbourStepWholeMap)->Unit(benchmark::kMillisecond);

}  // namespace
