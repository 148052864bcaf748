// The scenario editor's map edits on the largest map. Goals: the fill flood over an empty
// 300 x 300 map within 20 ms; the shift of the map for a margin at the top or left edge within
// 10 ms, on the generated maximum scenario (4,000 units, every table full).
#include <benchmark/benchmark.h>

#include <cstring>

#include "BenchScenario.h"
#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "engine/editing/MapEdits.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"

namespace {

Kept<decltype(UnitTable)> g_units;
Kept<decltype(UnitHexIndex)> g_stacks;
Kept<decltype(MapGrid)> g_map;
Kept<decltype(FormationTable)> g_formations;
Kept<decltype(PlaceNameTable)> g_places;
Kept<decltype(SupplyPointList)> g_supply;

void BuildMaximumScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    GenerateBenchMaximumScenario();
    InstallHeadlessServices();
    g_units.Keep(UnitTable);
    g_stacks.Keep(UnitHexIndex);
    g_map.Keep(MapGrid);
    g_formations.Keep(FormationTable);
    g_places.Keep(PlaceNameTable);
    g_supply.Keep(SupplyPointList);
}

void RestoreTables() {
    g_units.Restore();
    g_stacks.Restore();
    g_map.Restore();
    g_formations.Restore();
    g_places.Restore();
    g_supply.Restore();
    SetMapExtent(MapGridSize - 1, MapGridSize - 1);
}

// An empty map: the flood reaches all 90,000 hexes from the middle.
void BM_FillToBorderEmptyMap(benchmark::State& state) {
    InstallHeadlessServices();
    std::memset(MapGrid, 0, sizeof MapGrid);
    SetMapExtent(MapGridSize - 1, MapGridSize - 1);
    SelectedTerrainTile = LayerForest;
    for (auto _ : state) {
        FillToBorder(150, 150);
        benchmark::DoNotOptimize(MapGrid[0].RouteMark);
    }
    state.SetItemsProcessed(state.iterations() * MapGridSize * MapGridSize);
}
BENCHMARK(BM_FillToBorderEmptyMap)->Unit(benchmark::kMillisecond);

// The painted maximum map: the region of hexes without forest around the middle, however it winds.
void BM_FillToBorderMaximumMap(benchmark::State& state) {
    BuildMaximumScenario();
    RestoreTables();
    SelectedTerrainTile = LayerForest;
    for (auto _ : state) {
        FillToBorder(150, 150);
        benchmark::DoNotOptimize(MapGrid[0].RouteMark);
    }
}
BENCHMARK(BM_FillToBorderMaximumMap)->Unit(benchmark::kMillisecond);

// Inserting (or clipping) two columns and three rows at the top left of the maximum scenario: the
// grid, the stacks and every unit, objective, place name and supply point moved.
void BM_ShiftMapContents(benchmark::State& state) {
    BuildMaximumScenario();
    const int32_t d = static_cast<int32_t>(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        RestoreTables();
        state.ResumeTiming();
        ShiftMapContents(2 * d, 3 * d);
        benchmark::DoNotOptimize(MapGrid[0].TerrainLayers[0]);
    }
}
BENCHMARK(BM_ShiftMapContents)->Arg(1)->Arg(-1)->Unit(benchmark::kMillisecond);

// The engine's part of a blob click: eight hexes painted, the joints of the 5 x 5 block around it
// recomputed and the redraws asked (the headless map view only counts them).
void BM_EditorBlobClick(benchmark::State& state) {
    BuildMaximumScenario();
    RestoreTables();
    AppMode = ModeScenarioEditor;
    AutoContouring = 1;
    EditorTool = ToolBlob;
    SelectedTerrainTile = LayerRoad;
    int32_t x = 10;
    for (auto _ : state) {
        EditorMapClick(x, 150, SideNorth, false);
        x = x < 280 ? x + 7 : 10;
    }
    AppMode = ModeGame;
}
BENCHMARK(BM_EditorBlobClick)->Unit(benchmark::kMicrosecond);

}  // namespace
