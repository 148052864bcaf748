// The Set Events screen's sort on the largest table: 999 events in use, a third of them waiting on
// another event, a sixth naming one in their effect, and 4,000 units arriving by event. Goal: a
// sort by either key within 1 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/turn/EventEditor.h"
#include "engine/turn/EventTriggers.h"
#include "services/headless/Headless.h"
#include "state/UnitTable.h"

namespace {

std::vector<EventRecord> Saved;
std::vector<UnitRecord> SavedUnits;

void BuildTable() {
    if (!Saved.empty()) return;
    InstallHeadlessServices();
    uint32_t seed = 20260611;
    auto below = [&](uint32_t n) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % n;
    };
    for (int32_t i = 0; i < EventCount; ++i) {
        ClearEvent(i);
        EventRecord& e = EventTable[i];
        const uint32_t kind = below(3);
        e.TRIGGER = kind == 0 ? 3 : kind == 1 ? 6 + below(2) : 8 + below(4);
        e.EFFECT = i % 6 == 0 ? 23 + below(3) : 5 + below(7);
        e.TURN = static_cast<int32_t>(below(60));
        e.CONTINGENCY = below(EventCount);
        e.VALUE = static_cast<int32_t>(below(EventCount));
    }
    for (uint32_t u = 0; u < NoUnit; ++u) {
        UnitTable[u].STATUS = StatusArrivesOnEvent;
        UnitTable[u].ENTRY = below(EventCount);
    }
    Saved.assign(EventTable, EventTable + EventCount);
    SavedUnits.assign(UnitTable, UnitTable + NoUnit);
}

void BM_SortEvents(benchmark::State& state) {
    BuildTable();
    const int key = static_cast<int>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        std::memcpy(EventTable, Saved.data(), sizeof EventTable);
        std::memcpy(UnitTable, SavedUnits.data(), sizeof UnitTable);
        state.ResumeTiming();
        SortEvents(key);
        benchmark::DoNotOptimize(EventTable[0].TRIGGER);
    }
}
BENCHMARK(BM_SortEvents)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
