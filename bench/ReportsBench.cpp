// The report screens' rule halves on the shipped maximum scenario, loaded once: what each screen
// works out before it draws. Goal: each within 10 ms.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "core/StartupSwitches.h"
#include "engine/actions/ReportUnitLists.h"
#include "engine/turn/Briefings.h"
#include "engine/turn/Inventory.h"
#include "engine/turn/WeatherBriefing.h"
#include "state/ScenarioValues.h"
#include "tools/runner/RunnerCore.h"

namespace {

// Google Benchmark calls a benchmark function several times while it settles the iteration count,
// so the static flag keeps the load to once per process. Each benchmark calls this before its
// timed loop, which keeps the load out of the figures. On false the state is already marked as
// skipped and the caller must return.
bool LoadMaximumScenario(benchmark::State& state) {
    static bool loaded = false;
    static std::string error;
    // A failure that left a message is not tried again: later benchmarks skip with the same kept
    // text.
    if (!loaded && error.empty()) {
        PrepareRunnerProcess();
        NoDelaySwitch = 1;
        PoLogSwitch = UnitPoLogSwitch = 0;
        if (LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Long Frontier.sce", error)) loaded = true;
    }
    if (!loaded) state.SkipWithError(error.c_str());
    return loaded;
}

// The force measured is whatever CurrentForce holds by then; no benchmark here sets it.
void BM_SituationBriefing(benchmark::State& state) {
    if (!LoadMaximumScenario(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(SituationBriefingBoxes(CurrentForce));
}

void BM_AirBriefing(benchmark::State& state) {
    if (!LoadMaximumScenario(state)) return;
    for (auto _ : state) benchmark::DoNotOptimize(AirBriefingBoxes(CurrentForce, 4));
}

void BM_OrderOfBattleList(benchmark::State& state) {
    if (!LoadMaximumScenario(state)) return;
    // Static, so the ReportListCapacity entries take no stack and every pass reuses them.
    static uint32_t units[ReportListCapacity];
    for (auto _ : state) benchmark::DoNotOptimize(CollectForceReportUnits(CurrentForce, units));
}

void BM_AirUnitList(benchmark::State& state) {
    if (!LoadMaximumScenario(state)) return;
    static uint32_t units[ReportListCapacity];
    for (auto _ : state) benchmark::DoNotOptimize(CollectAirReportUnits(CurrentForce, units));
}

void BM_InventoryCounts(benchmark::State& state) {
    if (!LoadMaximumScenario(state)) return;
    // Allocated once ahead of the loop, so the allocation is not timed; each pass gets the same
    // object, with the previous pass's results still in it.
    const auto counts = std::make_unique<InventoryCounts>();
    for (auto _ : state) {
        ComputeRequiredEquipment(*counts);
        benchmark::DoNotOptimize(counts->rowCount);
    }
}

void BM_WeatherBriefingLayout(benchmark::State& state) {
    if (!LoadMaximumScenario(state)) return;
    // The arguments come to 544 and 112.
    for (auto _ : state) benchmark::DoNotOptimize(LayOutWeatherBriefing(8 * 65 + 24, 8 * 14));
}

}  // namespace

BENCHMARK(BM_SituationBriefing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirBriefing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrderOfBattleList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AirUnitList)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_InventoryCounts)->Unit(benchmark::kMillisecond);
// Reported in microseconds, unlike the others, so the 10 ms goal reads as 10,000 here.
BENCHMARK(BM_WeatherBriefingLayout)->Unit(benchmark::kMicrosecond);
