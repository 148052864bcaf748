// The largest tables the game holds: a 300 x 300 map with 4,000 units. Auto ownership (goal:
// 50 ms for the whole command), the per-turn weather of every zone and every hex, and the
// strength sums of both forces.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

#include "BenchMap.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "engine/editing/OwnershipCommands.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "state/Ownership.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

namespace {

// A few items of our own: foot, guns, trucks, tanks.
void InstallItems() {
    InstallBenchItems({BenchRifles,
                       {0, 0, 2, 0, EqNeedsTransport | EqRangedFire, 0, 0, 30, 0, 2, 20, 2, 0, 0, 0, 0, 40, 0},
                       BenchTrucks, BenchTanks});
}

// The full map: mostly open ground with lakes, some hexes out of play, a few end costs, and 2,000
// units a force in stacks of up to 9, force 0 in the west, force 1 in the east.
void BuildLargestScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    InstallHeadlessServices();
    InstallItems();
    AppMode = ModeDeploymentEditor;
    StandardRules = 0;
    ClearMap();
    std::mt19937 rng(20260101);
    std::uniform_int_distribution<int> percent(0, 99), coord(0, 299), half(0, 149), slot(1, 4), count(1, 40);
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) {
            HexRecord& h = Hex(x, y);
            int p = percent(rng);
            if (p < 6) h.TerrainLayers[LayerDeepWater] = LayerWholeHex;
            else if (p < 10) h.TerrainLayers[LayerShallowWater] = LayerWholeHex;
            else if (p < 12) h.HexFlags |= HexNonPlayable;
            else if (p < 20) h.TerrainLayers[LayerArid] = LayerWholeHex;
            if (percent(rng) < 3) h.ExtraDistance = static_cast<uint8_t>(1 + percent(rng) % 3);
        }
    for (uint32_t u = 0; u < NoUnit; ++u) {
        ResetBenchUnit(u);
        UnitRecord& r = UnitTable[u];
        r.IconWord = 10;
        for (int s = 0; s < 6; ++s) {
            uint32_t n = static_cast<uint32_t>(count(rng));
            r.EQUIPMENT[s] = {static_cast<uint32_t>(slot(rng)), n, n + 5};
        }
        for (;;) {
            int32_t x = UnitForce(u) == 0 ? half(rng) : 150 + half(rng), y = coord(rng);
            if (PushUnitOnHex(u, x, y)) break;
        }
    }
}

void BM_AutoOwnershipRule(benchmark::State& state) {
    BuildLargestScenario();
    for (auto _ : state) {
        AssignOwnershipFromDeployments();
        benchmark::DoNotOptimize(MapGrid[0].GroundBits);
    }
}
BENCHMARK(BM_AutoOwnershipRule)->Unit(benchmark::kMillisecond);

// The whole command: the question, the undo snapshot, a help line for every hex evaluated
// (headless, it only records them) and the redraw.
void BM_AutoOwnershipCommand(benchmark::State& state) {
    BuildLargestScenario();
    for (auto _ : state) {
        state.PauseTiming();
        Headless().helpLines.clear();
        state.ResumeTiming();
        AutoAssignOwnership();
        benchmark::DoNotOptimize(MapGrid[0].GroundBits);
    }
}
BENCHMARK(BM_AutoOwnershipCommand)->Unit(benchmark::kMillisecond);

void SetUpGameWeather() {
    BuildLargestScenario();
    AppMode = ModeGame;  // every zone lookup draws in the game
    GameOptionFlags[OptionWeather] = 1;
    Calendar.currentTurn = 5;
    Environment.MapScale = 4;
    SetUpWeatherZones();
    ZoneFronts[0] = {4, 2};
    PreviousZoneFronts[1] = {0, 0};
}

void BM_WeatherAllZones(benchmark::State& state) {
    SetUpGameWeather();
    for (auto _ : state) {
        RollZoneWeather();
        benchmark::DoNotOptimize(ZoneWeather[0].precipitation);
    }
}
BENCHMARK(BM_WeatherAllZones)->Unit(benchmark::kMicrosecond);

// The zones and then every hex in play: its temperature class, precipitation and wet ground, as
// the per-turn weather pass writes them.
void BM_WeatherAllHexes(benchmark::State& state) {
    SetUpGameWeather();
    static const uint8_t groundBit[8] = {0x08, 0x08, 0x08, 0x10, 0x10, 0, 0x20, 0x40};
    for (auto _ : state) {
        RollZoneWeather();
        for (int32_t x = 0; x < 300; ++x)
            for (int32_t y = 0; y < 300; ++y) {
                if (!IsHexPlayable(x, y)) continue;
                HexRecord& h = Hex(x, y);
                h.GroundBits &= 1;
                h.GroundBits |= groundBit[HexTemperatureState(x, y)];
                h.GroundBits |= static_cast<uint8_t>(RollHexPrecipitation(x, y));
                h.GroundBits |= static_cast<uint8_t>(RollHexWetGround(x, y));
            }
        benchmark::DoNotOptimize(MapGrid[0].GroundBits);
    }
    state.SetItemsProcessed(state.iterations() * 300 * 300);
}
BENCHMARK(BM_WeatherAllHexes)->Unit(benchmark::kMillisecond);

void BM_StrengthSumsAllUnits(benchmark::State& state) {
    BuildLargestScenario();
    AppMode = ModeGame;
    Calendar.turnLengthCode = 4;
    for (auto _ : state) {
        int64_t sum = SideUnitStrength(0) + SideUnitStrength(1);
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 4000);
}
BENCHMARK(BM_StrengthSumsAllUnits)->Unit(benchmark::kMillisecond);

}  // namespace
