// Load and save of the maximum scenario: every hex of the 300 x 300 map with mixed terrain,
// all 4,000 units with equipment, 800 formations, 999 events, 800 place names and full pools.
// The file is written to and read from memory, so the figures are the format's and the
// codec's, not the disk's.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <vector>

#include "core/ProgramState.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "files/ScenarioDefaults.h"
#include "state/PlaceNames.h"
#include "state/ReplacementPool.h"
#include "state/UnitTable.h"

namespace {

constexpr uint32_t MapSeed = 2024;
uint32_t g_seed = MapSeed;
// A linear congruential generator that relies on uint32_t wrapping around. The shift drops the low
// bits, which repeat after short periods, and leaves a value below 16,777,216. From the seed 2024
// the state becomes 87,935,527 and the first result is 343,498.
uint32_t Next() {
    g_seed = g_seed * 1664525u + 1013904223u;
    return g_seed >> 8;
}

// The same tables every time it is built: each repetition of a benchmark measures the same file.
void BuildMaximumScenario() {
    // Both benchmarks build the tables; without this the second build would carry on from where
    // the first left the generator.
    g_seed = MapSeed;
    InstallHeadlessServices();
    AppMode = ModeScenarioEditor;
    // Comes before the fills, which write over the defaults.
    ResetScenarioDefaults();
    for (int x = 0; x < MapGridSize; ++x)
        for (int y = 0; y < MapGridSize; ++y) {
            HexRecord& h = Hex(x, y);
            h.TerrainLayers[Next() % 30] = LayerWholeHex;
            // About one hex in four gets a road value from 0 to 63.
            if (Next() % 4 == 0) h.TerrainLayers[LayerRoad] = static_cast<uint8_t>(Next() % 64);
            h.GroundBits = static_cast<uint8_t>(x > 150);
            // The second draw happens only when the first hits, about one hex in 97, so the number
            // of draws varies from hex to hex.
            h.VictoryPoints = static_cast<uint8_t>(Next() % 97 == 0 ? Next() % 20 : 0);
        }
    // NoUnit is both the table's unit count and the "no unit" mark that ends a stack below.
    for (uint32_t u = 0; u < NoUnit; ++u) {
        UnitRecord& r = UnitTable[u];
        std::snprintf(r.NAME, sizeof r.NAME, "Unit %u", u);
        // Item numbers run from 1 to 2000, leaving out 0. Braces evaluate their values from left
        // to right, so the draws keep a fixed order.
        for (int s = 0; s < 8; ++s) r.EQUIPMENT[s] = {1 + Next() % 2000, Next() % 50, 50};
        // The position goes straight into the record; no hex's stack is linked to the unit here.
        r.X = static_cast<int32_t>(Next() % 300);
        r.Y = static_cast<int32_t>(Next() % 300);
        r.STATUS = StatusMobile;
        r.PROFICIENCY = static_cast<int32_t>(50 + Next() % 50);
        r.NextInStack = NoUnit;
        r.PARENT = u;
    }
    for (int f = 0; f < 2 * FormationsPerForce; ++f) {
        FormationRecord& r = FormationTable[f];
        // Five consecutive units for each formation, counted from the start of its force:
        // formation 3 of the first force gets units 15 to 19, and formation 3 of the second gets
        // UnitsPerForce + 15 to + 19.
        for (int k = 0; k < 5; ++k) r.units[k] = (f / FormationsPerForce) * UnitsPerForce + (f % FormationsPerForce) * 5 + k;
        for (ObjectiveTrack& t : r.tracks)
            for (int p = 0; p < 10; ++p) t.points[p] = {static_cast<int32_t>(Next() % 300), static_cast<int32_t>(Next() % 300), 5};
    }
    for (int e = 0; e < EventCount; ++e) {
        EventRecord& r = EventTable[e];
        r.TRIGGER = 3;
        r.EFFECT = 11;
        // Spreads the events over turns 0 to 39, so event 41 falls on turn 1.
        r.TURN = e % 40;
        std::snprintf(r.NEWS, sizeof r.NEWS, "Event %d: reinforcements arrive at the front.", e);
    }
    for (int p = 0; p < PlaceNameCount; ++p)
        PlaceNameTable[p] = {static_cast<int32_t>(Next() % 300), static_cast<int32_t>(Next() % 300), "Place"};
    for (ReplacementPoolEntry& e : ReplacementPool) e = {Next() % 100, Next() % 5, 0, 999, 0};
}

// Saves the tables as they stand, so BuildMaximumScenario has to run first.
std::vector<uint8_t> SaveMaximum() {
    MemorySink sink;
    WriteGameFile(sink, 1);
    return sink.bytes;
}

void BM_SaveMaximumScenario(benchmark::State& state) {
    BuildMaximumScenario();
    size_t bytes = 0;
    for (auto _ : state) {
        // A new sink each time, so that one file's bytes are not added to the last one's.
        MemorySink sink;
        if (WriteGameFile(sink, 1) != 1) state.SkipWithError("save failed");
        bytes = sink.bytes.size();
        benchmark::DoNotOptimize(sink.bytes.data());
    }
    state.counters["file_kb"] = static_cast<double>(bytes) / 1024.0;
    state.counters["units"] = NoUnit;
}
BENCHMARK(BM_SaveMaximumScenario)->Unit(benchmark::kMillisecond);

void BM_LoadMaximumScenario(benchmark::State& state) {
    BuildMaximumScenario();
    // Saved once outside the loop; the vector keeps the bytes alive for every source made from it.
    const std::vector<uint8_t> file = SaveMaximum();
    for (auto _ : state) {
        // A new source starts reading at the beginning of the file again.
        MemorySource source(file.data(), file.size());
        if (LoadScenarioFromSource(source, 1, "") != 1) state.SkipWithError("load failed");
    }
    state.counters["file_kb"] = static_cast<double>(file.size()) / 1024.0;
    state.counters["units"] = NoUnit;
}
BENCHMARK(BM_LoadMaximumScenario)->Unit(benchmark::kMillisecond);

}  // namespace
