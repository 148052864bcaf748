// The new-turn driver on the largest scenario the tables hold: the generated maximum scenario
// (300 x 300 hexes, 4,000 units, 999 events, 99 supply points a force) with fog of war and weather
// on. Goal: ProcessNewTurn within 200 ms. Every iteration starts from the same tables, the sixth
// turn of the scenario, so events due by then fire and units due by then arrive each time.
#include <benchmark/benchmark.h>

#include "BenchScenario.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/TurnSequence.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ReplacementPool.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"

namespace {

Kept<decltype(UnitTable)> g_units;
Kept<decltype(UnitHexIndex)> g_stacks;
Kept<decltype(MapGrid)> g_map;
Kept<decltype(EventTable)> g_events;
Kept<decltype(FormationTable)> g_formations;
Kept<decltype(ReplacementPool)> g_pool;
Kept<decltype(NewsItems)> g_news;
Kept<CalendarRecord> g_calendar;

void BuildMaximumScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    GenerateBenchMaximumScenario();
    ComputerPlayerSetting = 2;
    GameTypeLetter = 'x';
    GameOptionFlags[OptionFogOfWar] = 1;  // fog of war
    GameOptionFlags[OptionWeather] = 1;  // weather
    SeedRandom(1);
    ClearNewsItems();
    g_units.Keep(UnitTable);
    g_stacks.Keep(UnitHexIndex);
    g_map.Keep(MapGrid);
    g_events.Keep(EventTable);
    g_formations.Keep(FormationTable);
    g_pool.Keep(ReplacementPool);
    g_news.Keep(NewsItems);
    g_calendar.Keep(Calendar);
}

void RestoreTables() {
    g_units.Restore();
    g_stacks.Restore();
    g_map.Restore();
    g_events.Restore();
    g_formations.Restore();
    g_pool.Restore();
    g_news.Restore();
    g_calendar.Restore();
    NewsItemCount = 0;
    ScenarioEnded = 0;
    EventVariable = 0;
    SeedRandom(1);
}

void BM_ProcessNewTurn(benchmark::State& state) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        RestoreTables();
        state.ResumeTiming();
        ProcessNewTurn();
    }
    if (ScenarioEnded) state.SkipWithError("the scenario ended: the new turn stopped early");
    // What the last new turn did: the news lines its events wrote.
    state.counters["news"] = NewsItemCount;
}
BENCHMARK(BM_ProcessNewTurn)->Unit(benchmark::kMillisecond);

}  // namespace
