// The map clicks' screen goals (see mapclicks.cmake), with the art the build made in the data
// folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <cmath>
#include <string>

#include "BenchScenario.h"
#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapClickFront.h"
#include "mapview/MapHints.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/HexJoints.h"
#include "engine/editing/MapEdits.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

namespace screen = gfx::screen;

gfx::CWindowToolkit* Toolkit = nullptr;

// SDL without a display, the 1152 x 864 screen laid out, the build's art and the map view in place,
// and the maximum scenario in play.
void StartMapView(int32_t mode) {
    if (!Toolkit) {
        Toolkit = &benchwindow::StartGameScreen(VD_DATA_FOLDER);
        GenerateBenchMaximumScenario();
    }
    UnitVisibilityView = 1;
    UnitIconMode = 1;
    GridView = 1;
    PossessionView = 1;
    MovementPathView = 0;  // the hover pass without its route
    benchwindow::ShowGameMapAt(mode, 150, 150);
}

// A left click of the blob tool on the map in the scenario editor: eight hexes painted, the joints
// of the 5 x 5 block recomputed, the block redrawn and the screen presented.
void BM_EditorBlobClickOnScreen(benchmark::State& state) {
    StartMapView(0);
    AppMode = ModeScenarioEditor;
    AutoContouring = 1;
    EditorTool = ToolBlob;
    SelectedTerrainTile = LayerRoad;
    screen::PaletteRows = 0;
    int32_t k = 0, painted = 0;
    for (auto _ : state) {
        // Hexes in the middle of the view, a different one each time.
        const ScreenPoint at = mapview::HexToScreen(mapview::ViewOriginX + 3 + k % 8, mapview::ViewOriginY + 3 + k / 8 % 6);
        screen::CursorPoint = ScreenPoint{at.x + screen::HexTileWidth / 2, at.y + screen::HexRowStep / 2};
        const uint8_t before = Hex(mapview::ScreenToHex().x, mapview::ScreenToHex().y).TerrainLayers[LayerRoad];
        mapview::HandleEditorScreenClick(false);
        painted += before != Hex(mapview::ScreenToHex().x, mapview::ScreenToHex().y).TerrainLayers[LayerRoad] || before;
        platform::FlushFrame();
        ++k;
    }
    // Every click painted its hex (the share must be 1).
    state.counters["painted"] = benchmark::Counter(painted, benchmark::Counter::kAvgIterations);
    AppMode = ModeGame;
}
BENCHMARK(BM_EditorBlobClickOnScreen)->Unit(benchmark::kMillisecond);

// The mouse moving from hex to hex over the map in the game: each pass works out the two lines and
// the cursor for a new hex (the current unit asked whether it can move or attack there) and
// shows the unit box of the hex's top unit when that changed.
void BM_HoverPass(benchmark::State& state) {
    StartMapView(0);
    // The current unit: the phasing force's unit nearest the middle, with the view on it, so that
    // each pass asks whether it could move to or attack the hex.
    uint32_t best = NoUnit;
    int32_t bestDistance = 1 << 30;
    for (uint32_t u = 0; u < NoUnit; ++u) {
        if (!UnitHasEquipment(u, true) || UnitForce(u) != CurrentForce) continue;
        const int32_t d = std::abs(UnitTable[u].X - 150) + std::abs(UnitTable[u].Y - 150);
        if (d < bestDistance) bestDistance = d, best = u;
    }
    if (best == NoUnit) std::abort();
    CurrentUnit = best;
    mapview::CenterViewOnHex(UnitTable[best].X, UnitTable[best].Y);
    int32_t k = 0, located = 0;
    for (auto _ : state) {
        const ScreenPoint at = mapview::HexToScreen(mapview::ViewOriginX + 1 + k % 12, mapview::ViewOriginY + 1 + k / 12 % 9);
        screen::CursorPoint = ScreenPoint{at.x + screen::HexTileWidth / 2, at.y + screen::HexRowStep / 2};
        std::string first, second;
        platform::CursorHandle cursor = nullptr;
        mapview::MouseHint(first, second, cursor);
        located += second.rfind("Location", 0) == 0;
        ++k;
    }
    // Every pass spoke of a hex of the map (the share must be 1).
    state.counters["located"] = benchmark::Counter(located, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_HoverPass)->Unit(benchmark::kMillisecond);

}  // namespace
