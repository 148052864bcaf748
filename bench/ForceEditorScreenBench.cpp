// The force editor's full redraw (see forceeditor-screen.cmake), with the art the build made in the
// data folder, at the middle of the first force so that every row of each list holds a unit.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchScenario.h"
#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "editors/EditorScreens.h"
#include "editors/ForceEditorLayout.h"
#include "editors/ForceEditorScreen.h"
#include "files/EquipmentDatabase.h"
#include "gfx/DrawingSurface.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "state/ForceEditor.h"
#include "state/ForceEditorPanels.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"

namespace {

namespace screen = gfx::screen;

void StartForceEditor() {
    static bool started = false;
    if (started) return;
    started = true;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallHeadlessServices();
    Headless().exitThrows = false;
    ResetTextTable();
    DataFolder = VD_DATA_FOLDER;
    SetGraphicsFolders("");
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 1152, 864, false)) std::abort();
    screen::SetWorkArea(screen::WorkAreaChoice{1152, 864, 1, 500});
    static gfx::CWindowToolkit toolkit;
    gfx::InstallToolkit(&toolkit);
    static CMapViewScreen view(MapViewServices());
    InstallMapViewServices(&view);
    static CEditorScreens editors(EditorServices());
    InstallEditorServices(&editors);
    if (!screen::LoadInterfaceBitmaps()) std::abort();
    screen::ClientWidth = 1152;
    screen::ClientHeight = 864;
    if (!screen::RecreateBackBuffer(true)) std::abort();
    GenerateBenchMaximumScenario();
    LoadEquipmentDatabase("");
    toolkit.LoadUnitIconSheets(true);
    EnterForceEditorMode();
    CurrentUnit = 1000;
    SelectedFormation = FormationOfUnit(CurrentUnit);
}

// Argument: the left panel's kind (0 systems, 1 the force's units, 2 the formation).
void BM_ForceEditorRedraw(benchmark::State& state) {
    StartForceEditor();
    ForceEditorPanelKind = static_cast<int32_t>(state.range(0));
    if (ForceEditorPanelKind == PanelForce) ResetForceUnitList(forceeditor::ForceRows());
    ListTop = ForceEditorPanelKind == PanelSystems ? 0 : ListTop;
    for (auto _ : state) {
        forceeditor::DrawForceEditorTitle();
        gfx::PresentRect(forceeditor::Box());
    }
}
BENCHMARK(BM_ForceEditorRedraw)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

}  // namespace
