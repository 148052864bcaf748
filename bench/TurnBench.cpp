// Turn processing on the largest tables: a 300 x 300 map of mixed terrain with roads, rivers and
// railways, 4,000 units, 99 supply points a force and a supply radius of 8. Goals: both forces'
// supply flood within 50 ms, the fog of war recompute within 20 ms, "no land path" within 1 us.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "BenchMap.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/PathSearch.h"
#include "engine/turn/FogAndControl.h"
#include "engine/turn/Supply.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/Deployment.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

void InstallItems() {
    InstallBenchItems(
        {BenchRifles, BenchTrucks, {0, 0, 4, 0, EqRecon | EqMotorized, 0, 10, 10, 0, 10, 0, 10, 0, 0, 0, 0, 0, 0}});
}

void BuildScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    InstallHeadlessServices();
    InstallItems();
    AppMode = ModeGame;
    StandardRules = 0;
    ComputerPlayerSetting = 2;
    GameOptionFlags[OptionFogOfWar] = 1;  // fog of war
    ClearMap();
    Calendar.turnLengthCode = 2;
    Calendar.currentTurn = 5;
    BenchDice dice(20261212);
    auto below = [&](int32_t n) { return dice.Below(n); };
    PaintRandomTerrain(dice,
                       {LayerHills, LayerForest, LayerLightWoods, LayerMarsh, LayerMountains, LayerCropland, LayerUrban,
                        LayerShallowWater, LayerDeepWater, LayerRocky, LayerBadlands},
                       {{LayerRiver, 12, 600}, {LayerRoad, 20, 600}, {LayerImprovedRoad, 4, 600}, {LayerRail, 6, 900}});
    // Force 1 holds the east half; each force has 2,000 units and 99 points on its own ground.
    for (int32_t x = 150; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) Hex(x, y).GroundBits |= 1;
    for (int force = 0; force < 2; ++force) {
        SupplyRadius[force] = 8;
        for (int slot = 0; slot < SupplyPointsPerForce; ++slot)
            SupplyPointList[force][slot] = {static_cast<uint32_t>(force * 150 + below(150)), static_cast<uint32_t>(below(300)), 0};
        for (uint32_t i = 0; i < 2000; ++i) {
            const int type = i % 50 == 0 ? 123 : i % 40 == 0 ? 0 : 10;
            const int32_t x = force * 150 + below(150), y = below(300);
            MakeBenchUnit(force * 2000 + i, x, y, type, 30, 5, i % 3 == 0 ? 2 : 0);
        }
    }
}

// Hexes of the map in supply of either force: the work the flood did.
int64_t HexesInSupply() {
    int64_t n = 0;
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) n += (Hex(x, y).SupplyBits & (SupplyLevelMask(0) | SupplyLevelMask(1))) != 0;
    return n;
}

void BM_FloodBothForces(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) {
        FloodSupplyNetwork(0);
        FloodSupplyNetwork(1);
    }
    state.counters["hexes_in_supply"] = static_cast<double>(HexesInSupply());
}
BENCHMARK(BM_FloodBothForces)->Unit(benchmark::kMillisecond);

void BM_CheckSupplies(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) CheckSupplies();
    state.counters["hexes_in_supply"] = static_cast<double>(HexesInSupply());
}
BENCHMARK(BM_CheckSupplies)->Unit(benchmark::kMillisecond);

void BM_RecomputeFogOfWar(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) RecomputeFogOfWar();
}
BENCHMARK(BM_RecomputeFogOfWar)->Unit(benchmark::kMillisecond);

// A land hex on a lakeshore and the lake's deep water beside it: no land path joins them.
bool FindShoreAndLake(int32_t& landX, int32_t& landY, int32_t& lakeX, int32_t& lakeY) {
    for (int32_t x = 120; x < 300; ++x)
        for (int32_t y = 100; y < 300; ++y) {
            const HexRecord& h = Hex(x, y);
            if (!h.TerrainLayers[LayerDeepWater] || h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad] ||
                HexHasRiverOrCanal(x, y))
                continue;
            for (int side = 0; side < HexSideCount; ++side) {
                HexNeighbour(x, y, side, landX, landY);
                if (IsHexLandPassable(landX, landY)) {
                    lakeX = x, lakeY = y;
                    return true;
                }
            }
        }
    return false;
}

// "No land path" from a lakeshore into its lake, as the computer asks it during its move (the
// land areas labelled once for the move; the labelling is timed on its own below). Goal: 1 us.
// Without the areas the search explores all the land it can reach: the figure beside it.
void LacksLandPathIntoTheLake(benchmark::State& state, bool areas) {
    BuildScenario();
    int32_t sx, sy, tx, ty;
    if (!FindShoreAndLake(sx, sy, tx, ty)) {
        state.SkipWithError("no lake on the map");
        return;
    }
    const uint64_t explored = PathHexesExplored;
    auto scope = areas ? std::make_unique<LandAreaScope>() : nullptr;
    bool lacks = LacksLandPath(sx, sy, tx, ty);  // the first question labels the areas
    const uint64_t before = PathHexesExplored;
    for (auto _ : state) {
        lacks = LacksLandPath(sx, sy, tx, ty);
        benchmark::DoNotOptimize(lacks);
    }
    if (!lacks) state.SkipWithError("a land path into the lake");
    state.counters["hexes_explored_per_question"] =
        benchmark::Counter(static_cast<double>(PathHexesExplored - before), benchmark::Counter::kAvgIterations);
    state.counters["hexes_explored_first"] = static_cast<double>(before - explored);
}
void BM_LacksLandPath_No(benchmark::State& state) { LacksLandPathIntoTheLake(state, true); }
void BM_LacksLandPath_NoSearched(benchmark::State& state) { LacksLandPathIntoTheLake(state, false); }
BENCHMARK(BM_LacksLandPath_No)->Unit(benchmark::kMicrosecond);

// What the areas cost the move that keeps them: the land path finder's areas labelled once.
void BM_LandAreasLabelled(benchmark::State& state) {
    BuildScenario();
    int32_t sx, sy, tx, ty;
    if (!FindShoreAndLake(sx, sy, tx, ty)) {
        state.SkipWithError("no lake on the map");
        return;
    }
    for (auto _ : state) {
        const LandAreaScope scope;
        benchmark::DoNotOptimize(LacksLandPath(sx, sy, tx, ty));
    }
}
BENCHMARK(BM_LandAreasLabelled)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LacksLandPath_NoSearched)->Unit(benchmark::kMicrosecond);

}  // namespace
