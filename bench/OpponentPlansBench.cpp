// The computer opponent's planning passes on the largest scenario the tables hold (300 x 300
// hexes, 4,000 units): the air missions of one force with every strike search, the concentration
// of its assaults, and its secondary-force assaults. Every iteration starts from the same tables.
#include <benchmark/benchmark.h>

#include "BenchScenario.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "opponent/AirMissionAllocation.h"
#include "opponent/AssaultConcentration.h"
#include "opponent/OpponentState.h"
#include "opponent/SecondaryAssaults.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitTable.h"

namespace {

Kept<decltype(UnitTable)> g_units;
Kept<decltype(UnitHexIndex)> g_stacks;
Kept<decltype(MapGrid)> g_map;
Kept<decltype(FormationTable)> g_formations;

void BuildMaximumScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    GenerateBenchMaximumScenario();
    ComputerPlayerSetting = 3;
    GameOptionFlags[OptionFogOfWar] = 0;  // no fog: every contact counts
    CurrentForce = 0;
    POIntelligence = 2;
    g_units.Keep(UnitTable);
    g_stacks.Keep(UnitHexIndex);
    g_map.Keep(MapGrid);
    g_formations.Keep(FormationTable);
}

void RestoreTables() {
    g_units.Restore();
    g_stacks.Restore();
    g_map.Restore();
    g_formations.Restore();
    ScenarioEnded = 0;
    CurrentForce = 0;
    ComputerPlayerRunning = 1;
    SeedRandom(1);
}

// Units of force 0 in an attack order after the pass, and its air units: what the pass had to do.
template <void (*Pass)()>
void RunPass(benchmark::State& state) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        RestoreTables();
        state.ResumeTiming();
        Pass();
    }
    int attacking = 0, air = 0;
    for (uint32_t unit = 0; unit < UnitsPerForce; ++unit) {
        const uint32_t s = UnitTable[unit].STATUS;
        attacking += s == 10 || s == 11 || s == 25 || s == 27 || s == 28;
        air += IsAirUnit(unit) && UnitHasEquipment(unit, true);
    }
    state.counters["attacking"] = attacking;
    state.counters["air_units"] = air;
    ComputerPlayerRunning = 0;
}

void BM_AllocateAirMissions(benchmark::State& state) { RunPass<AllocateAirMissions>(state); }
void BM_ConcentrateAssaults(benchmark::State& state) { RunPass<ConcentrateAssaults>(state); }
void BM_PlanSecondaryAssaults(benchmark::State& state) { RunPass<PlanSecondaryAssaults>(state); }
BENCHMARK(BM_AllocateAirMissions)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ConcentrateAssaults)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlanSecondaryAssaults)->Unit(benchmark::kMillisecond);

}  // namespace
