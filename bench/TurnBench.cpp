// Turn processing on the largest tables: a 300 x 300 map of mixed terrain with roads, rivers and
// railways, 4,000 units, 99 supply points a force and a supply radius of 8. Goals: both forces'
// supply flood within 50 ms, the fog of war recompute within 20 ms.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <random>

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
#include "state/HexJoints.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

void InstallItems() {
    std::memset(EquipmentTable, 0, sizeof EquipmentTable);
    EquipmentTable[0].Flags1 = EqCategory;
    EquipmentTable[1] = {0, 0, 1, 0, EqSlow | EqActiveDefender, 0, 2, 12, 0, 6, 0, 6, 0, 0, 0, 0, 0, 0};
    EquipmentTable[2] = {0, 0, 3, 0, EqTransport | EqMotorized, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
    EquipmentTable[3] = {0, 0, 4, 0, EqRecon | EqMotorized, 0, 10, 10, 0, 10, 0, 10, 0, 0, 0, 0, 0, 0};
}

void MakeUnit(uint32_t u, int32_t x, int32_t y, int type, uint32_t rifles, uint32_t trucks, uint32_t scouts) {
    UnitRecord& r = UnitTable[u];
    std::memset(&r, 0, sizeof r);
    r.X = r.Y = r.GOINGTOX = r.GOINGTOY = NoHex;
    r.NextInStack = r.NextInCycle = NoUnit;
    r.PARENT = u;
    r.PROFICIENCY = r.READINESS = r.SUPPLY = 100;
    r.IconWord = static_cast<uint32_t>(type);
    r.STATUS = 8;
    r.EQUIPMENT[0] = {1, rifles, rifles};
    r.EQUIPMENT[1] = {2, trucks, trucks};
    r.EQUIPMENT[2] = {3, scouts, scouts};
    for (int s = 3; s < UnitSlotCount; ++s) r.EQUIPMENT[s] = {NoEquipment, 0, 0};
    if (IsHexOnMap(x, y)) PushUnitOnHex(u, x, y);
}

void BuildScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    InstallHeadlessServices();
    InstallItems();
    AppMode = 0;
    StandardRules = 0;
    ComputerPlayerSetting = 2;
    GameOptionFlags[2] = 1;  // fog of war
    ClearMap();
    Calendar.turnLengthCode = 2;
    Calendar.currentTurn = 5;
    std::mt19937 rng(20261212);
    auto below = [&](int32_t n) { return static_cast<int32_t>(rng() % static_cast<uint32_t>(n)); };
    const int patchLayers[] = {LayerHills, LayerForest, LayerLightWoods, LayerMarsh, LayerMountains, LayerCropland,
                               LayerUrban, LayerShallowWater, LayerDeepWater, LayerRocky, LayerBadlands};
    for (int p = 0; p < 2400; ++p) {
        int layer = patchLayers[below(11)];
        int32_t x = below(300), y = below(300);
        for (int k = 0, size = 2 + below(10); k < size; ++k) {
            Hex(x, y).TerrainLayers[layer] = LayerWholeHex;
            int32_t nx, ny;
            HexNeighbour(x, y, below(6), nx, ny);
            if (IsHexOnMap(nx, ny)) x = nx, y = ny;
        }
    }
    auto walk = [&](int layer, int length) {
        int32_t x = below(300), y = below(300);
        int side = below(6);
        for (int k = 0; k < length; ++k) {
            HexRecord& h = Hex(x, y);
            if (!h.TerrainLayers[LayerDeepWater] && !h.TerrainLayers[LayerShallowWater]) h.TerrainLayers[layer] = LayerWholeHex;
            if (below(4) == 0) side = (side + (below(2) ? 1 : 5)) % 6;
            int32_t nx, ny;
            HexNeighbour(x, y, side, nx, ny);
            if (!IsHexOnMap(nx, ny)) {
                side = (side + 3) % 6;
                continue;
            }
            x = nx;
            y = ny;
        }
    };
    for (int i = 0; i < 12; ++i) walk(LayerRiver, 600);
    for (int i = 0; i < 20; ++i) walk(LayerRoad, 600);
    for (int i = 0; i < 4; ++i) walk(LayerImprovedRoad, 600);
    for (int i = 0; i < 6; ++i) walk(LayerRail, 900);
    for (int32_t x = 0; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y)
            for (int layer : {LayerRiver, LayerRoad, LayerImprovedRoad, LayerRail})
                if (Hex(x, y).TerrainLayers[layer]) Hex(x, y).TerrainLayers[layer] = LinearFeatureLinkCode(x, y, layer);
    // Force 1 holds the east half; each force has 2,000 units and 99 points on its own ground.
    for (int32_t x = 150; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) Hex(x, y).GroundBits |= 1;
    for (int force = 0; force < 2; ++force) {
        SupplyRadius[force] = 8;
        for (int slot = 0; slot < SupplyPointsPerForce; ++slot)
            SupplyPointList[force][slot] = {static_cast<uint32_t>(force * 150 + below(150)), static_cast<uint32_t>(below(300)), 0};
        for (uint32_t i = 0; i < 2000; ++i) {
            const int type = i % 50 == 0 ? 123 : i % 40 == 0 ? 0 : 10;
            MakeUnit(force * 2000 + i, force * 150 + below(150), below(300), type, 30, 5, i % 3 == 0 ? 2 : 0);
        }
    }
}

void BM_FloodBothForces(benchmark::State& state) {
    BuildScenario();
    for (auto _ : state) {
        FloodSupplyNetwork(0, 0, 0);
        FloodSupplyNetwork(1, 0, 0);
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
