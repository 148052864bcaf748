// The force editor's full redraw (see forceeditor-screen.cmake), with the art the build made in the
// data folder, at the middle of the first force so that every row of each list holds a unit.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "BenchScenario.h"
#include "bench/BenchWindow.h"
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
#include "mapview/UnitBox.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorMode.h"
#include "engine/editing/ForceEditorPanels.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"

namespace {

namespace screen = gfx::screen;

void StartForceEditor() {
    static bool started = false;
    if (started) return;
    started = true;
    gfx::CWindowToolkit& toolkit = benchwindow::StartGameScreen(VD_DATA_FOLDER);
    screen::BackBufferValid = 0;  // the drawing alone is measured: nothing presented
    static CEditorScreens editors(mapview::DrawUnitBox);
    InstallEditorServices(&editors);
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
