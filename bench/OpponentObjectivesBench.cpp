// The computer opponent's objective choosers on the largest scenario the tables hold (300 x 300
// hexes, 4,000 units): for the first 100 ground units of force 0 on the map, the forward chooser
// (assault move path, specific positions, spreading out) and the consolidation chooser (defensive
// line, retreat and reserve searches), each asking a route per candidate hex.
#include <benchmark/benchmark.h>

#include <vector>

#include "BenchScenario.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/OpponentQueries.h"
#include "opponent/OpponentState.h"
#include "opponent/UnitObjectives.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

std::vector<uint32_t> g_movers;
Kept<decltype(UnitTable)> g_units;

void BuildMaximumScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    GenerateBenchMaximumScenario();
    ComputerPlayerSetting = 3;
    CurrentForce = 0;
    POIntelligence = 2;
    POSearchRadius = 9;
    for (uint32_t unit = 0; unit < 2000 && g_movers.size() < 100; ++unit)
        if (IsOnMapWithEquipment(unit) && IsGroundUnit(unit) && FormationOfUnit(unit) < NoFormation)
            g_movers.push_back(unit);
    g_units.Keep(UnitTable);
}

template <POHex (*Choose)(int32_t), int32_t Mode>
void RunChooser(benchmark::State& state) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        g_units.Restore();
        ComputerPlayerRunning = 1;
        SeedRandom(1);
        state.ResumeTiming();
        for (uint32_t unit : g_movers) {
            CurrentUnit = unit;
            SelectedFormation = FormationOfUnit(unit);
            POLocalPosture = Mode;
            benchmark::DoNotOptimize(Choose(Mode));
        }
    }
    ComputerPlayerRunning = 0;
    state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(g_movers.size()));
}

void BM_PushForwardObjectives(benchmark::State& state) { RunChooser<SetUnitObjectives, 14>(state); }
void BM_MopUpObjectives(benchmark::State& state) { RunChooser<ChooseConsolidationObjective, 13>(state); }
BENCHMARK(BM_PushForwardObjectives)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MopUpObjectives)->Unit(benchmark::kMillisecond);

}  // namespace
