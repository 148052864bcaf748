// Movement on the largest map: a 300 x 300 scenario of mixed terrain with roads, rivers, lakes,
// the other force's ground and enemy units in the east. Goals: a unit's route from corner to
// corner within 20 ms, a 30-hex route within 1 ms, a computer-played unit's route to a hex it can
// never reach within 0.1 ms; the reachability of every hex in a mechanized unit's full allowance
// is reported. Each prints the hexes its searches explored.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "BenchMap.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/HexEntryCost.h"
#include "engine/movement/LandAreas.h"
#include "engine/movement/PathSearch.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/UnitRoutes.h"
#include "services/headless/Headless.h"
#include "state/Environment.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/MapReset.h"
#include "state/PathSteps.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"

namespace {

// Our own items: rifles, trucks, tanks.
void InstallItems() {
    InstallBenchItems({BenchRifles, BenchTrucks, BenchTanks});
}

void MakeUnit(uint32_t u, int32_t x, int32_t y, uint32_t rifles, uint32_t trucks, uint32_t tanks) {
    MakeBenchUnit(u, x, y, tanks ? 21 : 10, rifles, trucks, tanks);
}

// The moving unit: a mechanized unit (tanks and lorries for its riflemen) at its full allowance.
uint32_t g_mover = 0;

void BuildScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    InstallHeadlessServices();
    InstallItems();
    AppMode = ModeGame;
    StandardRules = 0;
    ComputerPlayerSetting = 2;
    ClearMap();
    BenchDice dice(20260214);
    auto below = [&](int32_t n) { return dice.Below(n); };

    // Patches of relief, woods, marsh, crops, towns and lakes on open ground; rivers, one major
    // river, roads and a railway as long wandering lines, then joined.
    PaintRandomTerrain(dice,
                       {LayerHills, LayerForest, LayerLightWoods, LayerMarsh, LayerMountains, LayerCropland, LayerUrban,
                        LayerShallowWater, LayerDeepWater, LayerRocky, LayerBocage},
                       {{LayerRiver, 12, 600},
                        {LayerSuperRiver, 1, 600},
                        {LayerRoad, 20, 600},
                        {LayerImprovedRoad, 4, 600},
                        {LayerRail, 1, 600}});

    // The east third is the other force's, with 1,500 of its units, most of them seen; the west
    // holds 1,500 of ours.
    for (int32_t x = 200; x < 300; ++x)
        for (int32_t y = 0; y < 300; ++y) Hex(x, y).GroundBits |= 1;
    for (uint32_t i = 0; i < 1500; ++i) {
        int32_t x = 200 + below(100), y = below(300);
        MakeUnit(2000 + i, x, y, 30, 5, below(3) == 0 ? 10 : 0);
        if (below(4)) Hex(x, y).SideBits |= 0x05;
        const int32_t ox = below(180), oy = below(300);
        MakeUnit(1 + i, ox, oy, 30, 5, 0);
    }
    // The mover, the only unit of an active formation.
    MakeUnit(0, NoHex, NoHex, 40, 20, 30);
    g_mover = 0;
    FormationRecord& f = FormationTable[0];
    for (uint32_t& m : f.units) m = NoUnit;
    f.units[0] = g_mover;
    f.activationState = 1;
    UnitTable[0].MovementFull = UnitMovementAllowance(0, 1);
    UnitTable[0].MovementLeft = UnitTable[0].MovementFull;
}

// Moves the mover to a hex, cleared to open ground of its own force, and gives it the movement
// points.
void PlaceMover(int32_t x, int32_t y, int32_t left) {
    RemoveUnitFromMap(g_mover);
    Hex(x, y) = HexRecord{};
    UnitTable[g_mover].Y = NoHex;
    PushUnitOnHex(g_mover, x, y);
    UnitTable[g_mover].MovementLeft = left;
}

// A unit's route across the whole map, corner to corner, with movement enough for it (the route
// list keeps the first 423 of its steps).
void BM_FindPathCached_CornerToCorner(benchmark::State& state) {
    BuildScenario();
    PlaceMover(1, 1, 5000);
    Hex(298, 298) = HexRecord{};
    bool reached = false;
    for (auto _ : state) {
        ForgetPathSearches();
        PathStepList[0] = {1, 1, 0};
        reached = FindPathCached(UnitPathFinderFor(0), g_mover, 1, 1, 298, 298, 1);
        benchmark::DoNotOptimize(PathStepList[1]);
    }
    state.counters["reached"] = reached;
    state.counters["explored"] = UnitPathFinderFor(0).closedCount;
}
BENCHMARK(BM_FindPathCached_CornerToCorner)->Unit(benchmark::kMillisecond);

// A 30-hex route for the mechanized unit, as a move order asks it: to the first hex 30 away (in
// column order) that it can get to.
void BM_FindPathCached_30Hexes(benchmark::State& state) {
    BuildScenario();
    PlaceMover(120, 150, 400);
    int32_t tx = NoHex, ty = NoHex;
    for (int32_t x = 90; x <= 150 && tx == NoHex; ++x)
        for (int32_t y = 120; y <= 180 && tx == NoHex; ++y) {
            if (HexDistance(120, 150, x, y) != 30) continue;
            ForgetPathSearches();
            PathStepList[0] = {120, 150, 0};
            if (FindPathCached(UnitPathFinderFor(0), g_mover, 120, 150, x, y, 1)) tx = x, ty = y;
        }
    bool reached = false;
    for (auto _ : state) {
        ForgetPathSearches();
        PathStepList[0] = {120, 150, 0};
        reached = FindPathCached(UnitPathFinderFor(0), g_mover, 120, 150, tx, ty, 1);
        benchmark::DoNotOptimize(PathStepList[1]);
    }
    state.counters["distance"] = HexDistance(120, 150, tx, ty);
    state.counters["reached"] = reached;
    state.counters["explored"] = UnitPathFinderFor(0).closedCount;
}
BENCHMARK(BM_FindPathCached_30Hexes)->Unit(benchmark::kMicrosecond);

// Every hex the mechanized unit can reach this turn with its full allowance: each hex within
// that many hexes asked in turn, as a reach overlay would ask them.
void BM_CanUnitReachHex_FullAllowance(benchmark::State& state) {
    BuildScenario();
    const int32_t full = UnitTable[g_mover].MovementFull;
    PlaceMover(100, 150, full);
    int64_t reachable = 0, asked = 0;
    const uint64_t explored = PathHexesExplored;
    for (auto _ : state) {
        ForgetPathSearches();
        reachable = asked = 0;
        for (int32_t x = 0; x < 300; ++x)
            for (int32_t y = 0; y < 300; ++y) {
                if (HexDistance(100, 150, x, y) > full) continue;
                ++asked;
                reachable += CanUnitReachHex(g_mover, x, y, 1);
            }
    }
    state.counters["allowance"] = full;
    state.counters["asked"] = static_cast<double>(asked);
    state.counters["reachable"] = static_cast<double>(reachable);
    state.counters["hexes_explored"] =
        benchmark::Counter(static_cast<double>(PathHexesExplored - explored), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_CanUnitReachHex_FullAllowance)->Unit(benchmark::kMillisecond);

// A computer-played unit's route to a lake hex a few hexes off, as the computer asks it during
// its move (the land areas labelled once for the move, timed apart). Goal: 0.1 ms. Without the
// areas the search explores all the unit's budget can reach: the figure beside it.
void RouteIntoTheLake(benchmark::State& state, bool areas) {
    BuildScenario();
    int32_t lakeX = NoHex, lakeY = NoHex, sx = NoHex, sy = NoHex;
    for (int32_t x = 60; x < 180 && lakeX == NoHex; ++x)
        for (int32_t y = 60; y < 240 && lakeX == NoHex; ++y) {
            const HexRecord& h = Hex(x, y);
            if (!h.TerrainLayers[LayerDeepWater] || h.TerrainLayers[LayerRoad] || h.TerrainLayers[LayerImprovedRoad] ||
                h.TerrainLayers[LayerRiver] || h.TerrainLayers[LayerSuperRiver])
                continue;
            for (int side = 0; side < 6 && lakeX == NoHex; ++side) {
                int32_t ax, ay, bx, by;
                HexNeighbour(x, y, side, ax, ay);
                HexNeighbour(ax, ay, side, bx, by);  // two hexes off
                if (!IsHexOnMap(bx, by) || Hex(bx, by).TerrainLayers[LayerDeepWater] ||
                    Hex(bx, by).TerrainLayers[LayerShallowWater] || HexTopUnit(bx, by) != NoUnit)
                    continue;
                lakeX = x, lakeY = y, sx = bx, sy = by;
            }
        }
    if (lakeX == NoHex) {
        state.SkipWithError("no lake on the map");
        return;
    }
    PlaceMover(sx, sy, 40);
    ComputerPlayerSetting = 0;  // the mover's force
    auto scope = areas ? std::make_unique<LandAreaScope>() : nullptr;
    PathStepList[0] = {sx, sy, 0};
    bool reached = FindUnitRoute(g_mover, sx, sy, lakeX, lakeY, 1);  // the first labels the areas
    const uint64_t before = PathHexesExplored;
    for (auto _ : state) {
        ForgetPathSearches();  // every request anew: none reads the one before
        PathStepList[0] = {sx, sy, 0};
        reached = FindUnitRoute(g_mover, sx, sy, lakeX, lakeY, 1);
        benchmark::DoNotOptimize(PathStepList[1]);
    }
    if (reached) state.SkipWithError("the lake was reached");
    state.counters["distance"] = HexDistance(sx, sy, lakeX, lakeY);
    state.counters["hexes_explored_per_request"] =
        benchmark::Counter(static_cast<double>(PathHexesExplored - before), benchmark::Counter::kAvgIterations);
    scope.reset();
    ComputerPlayerSetting = 2;
    ForgetPathSearches();
}
void BM_FindUnitRoute_Unreachable(benchmark::State& state) { RouteIntoTheLake(state, true); }
void BM_FindUnitRoute_UnreachableSearched(benchmark::State& state) { RouteIntoTheLake(state, false); }
BENCHMARK(BM_FindUnitRoute_Unreachable)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindUnitRoute_UnreachableSearched)->Unit(benchmark::kMicrosecond);

// Whether two hexes far apart are joined by land (the supply and reconstitution question).
void BM_FindLandPath_AcrossTheMap(benchmark::State& state) {
    BuildScenario();
    bool joined = false;
    for (auto _ : state) {
        ForgetPathSearches();
        joined = FindLandPath(1, 150, 250, 150);
    }
    state.counters["joined"] = joined;
    state.counters["explored"] = LandPathFinder.closedCount;
}
BENCHMARK(BM_FindLandPath_AcrossTheMap)->Unit(benchmark::kMillisecond);

// Whether hexes farther than the land search's budget are joined by land to a corner, asked as the
// computer asks its far supply points: with the terrain held still, each a target not asked
// before, so that each request explores all land within the budget.
void BM_FindLandPath_BeyondTheBudget(benchmark::State& state) {
    BuildScenario();
    const LandAreaScope areas;
    // Hexes of the corner's land more than the budget's steps away.
    std::vector<std::pair<int32_t, int32_t>> far;
    for (int32_t x = 299; x >= 0 && far.size() < 200; --x)
        for (int32_t y = 299; y >= 0 && far.size() < 200; y -= 7) {
            if (!IsHexOnMap(x, y) || HexDistance(1, 1, x, y) <= LandSearchBudget + 2) continue;
            const AreaVerdict v = LandPathAreaVerdict(1, 1, x, y);
            if (v.known && !v.unreachable) far.push_back({x, y});
        }
    if (far.empty()) {
        state.SkipWithError("no land lies beyond the budget");
        return;
    }
    size_t asked = 0;
    int32_t joined = 0;
    const uint64_t before = PathHexesExplored;
    for (auto _ : state) {
        ForgetPathSearches();
        const auto [x, y] = far[asked++ % far.size()];
        joined += FindLandPath(1, 1, x, y);
    }
    state.counters["targets"] = static_cast<double>(far.size());
    state.counters["joined"] = joined;
    state.counters["explored"] =
        benchmark::Counter(static_cast<double>(PathHexesExplored - before), benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_FindLandPath_BeyondTheBudget)->Unit(benchmark::kMillisecond)->Iterations(200);

// The entry cost of every step out of a 100 x 100 block of the map.
void BM_HexEntryCost_Block(benchmark::State& state) {
    BuildScenario();
    PlaceMover(100, 100, 400);
    const int32_t recon = UnitStrength(g_mover, StrengthReconnaissance, ContextPlain, 1);
    for (auto _ : state) {
        int64_t sum = 0;
        for (int32_t x = 100; x < 200; ++x)
            for (int32_t y = 100; y < 200; ++y)
                for (int side = 0; side < 6; ++side) {
                    int32_t nx, ny;
                    HexNeighbour(x, y, side, nx, ny);
                    sum += HexEntryCost(x, y, nx, ny, g_mover, 1, 4, recon, 0);
                }
        benchmark::DoNotOptimize(sum);
    }
    state.SetItemsProcessed(state.iterations() * 60000);
}
BENCHMARK(BM_HexEntryCost_Block)->Unit(benchmark::kMillisecond);

}  // namespace
