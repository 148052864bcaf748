// Turn processing on the largest tables: a 300 x 300 map of mixed terrain with roads, rivers and
// railways, 4,000 units, 99 supply points a force and a supply radius of 8. Goals: both forces'
// supply flood within 50 ms, the fog of war recompute within 20 ms.
#include <benchmark/benchmark.h>

#include <cstdint>

#include "BenchMap.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/FogAndControl.h"
#include "engine/turn/Supply.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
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
            MakeBenchUnit(force * 2000 + i, force * 150 + below(150), below(300), type, 30, 5, i % 3 == 0 ? 2 : 0);
        }
    }
}

void BM_FloodBothForces(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) {
        FloodSupplyNetwork(0);
        FloodSupplyNetwork(1);
    }
}
BENCHMARK(BM_FloodBothForces)->Unit(benchmark::kMillisecond);

void BM_CheckSupplies(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) CheckSupplies();
}
BENCHMARK(BM_CheckSupplies)->Unit(benchmark::kMillisecond);

void BM_RecomputeFogOfWar(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) RecomputeFogOfWar();
}
BENCHMARK(BM_RecomputeFogOfWar)->Unit(benchmark::kMillisecond);

}  // namespace
