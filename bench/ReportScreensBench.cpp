// The report screens' speed goals (see report-screens.cmake) on "Long Frontier.sce" under SDL's
// drawing-nowhere driver, with the art the build made in the data folder. Each screen is opened,
// drawn, shown and closed by an Escape posted before it opens.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "engine/moves/CombatPlanning.h"
#include "files/ScenarioReader.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "screens/ReportScreens.h"
#include "services/headless/Headless.h"
#include "state/CombatReport.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace {

bool Started = false;

void Start() {
    if (Started) return;
    Started = true;
    benchwindow::StartScenarioScreen(VD_DATA_FOLDER, "Long Frontier.sce");
    static CReportScreens reports;
    InstallReportServices(&reports);
    UnitVisibilityView = 1;
    UnitIconMode = 1;
}

void CloseWhenDrawn(int wheelSteps = 0) { benchwindow::CloseScreenWhenDrawn(wheelSteps); }

// The order of battle of the force with the most units on the map: its list collected, drawn,
// shown and the panel closed.
void BM_OrderOfBattle(benchmark::State& state) {
    Start();
    CurrentForce = 0;
    for (auto _ : state) {
        CloseWhenDrawn();
        ReportServices().OpenAllUnitsReport();
    }
}
BENCHMARK(BM_OrderOfBattle)->Unit(benchmark::kMillisecond);

// The same with 100 wheel steps, each redrawing and showing the list: (this - the above) / 100 is
// one step.
void BM_OrderOfBattleHundredSteps(benchmark::State& state) {
    Start();
    CurrentForce = 0;
    for (auto _ : state) {
        CloseWhenDrawn(100);
        ReportServices().OpenAllUnitsReport();
    }
}
BENCHMARK(BM_OrderOfBattleHundredSteps)->Unit(benchmark::kMillisecond);

// The combat report at its 200 lines.
void BM_CombatReport200Lines(benchmark::State& state) {
    Start();
    ClearCombatReport();
    for (int i = 0; i < CombatReportMax; ++i)
        AddCombatReportLine("The attack goes in against the ridge and is held at the river line.", i % 5 == 0);
    for (auto _ : state) {
        CloseWhenDrawn();
        ShowNewsReport(150, 150, "Battle for the crossing");
    }
}
BENCHMARK(BM_CombatReport200Lines)->Unit(benchmark::kMillisecond);

// The planning panel on the most crowded hex of the map: its six neighbours, their stacks and the
// support list of the whole force drawn.
void BM_PlanningPanelCrowded(benchmark::State& state) {
    Start();
    int32_t bestX = 150, bestY = 150, best = -1;
    for (int32_t x = 1; x < 299; ++x)
        for (int32_t y = 1; y < 299; ++y) {
            const int h = StackHeight(x, y, 3);
            if (h > best) best = h, bestX = x, bestY = y;
        }
    const uint32_t top = HexTopUnit(bestX, bestY);
    CurrentForce = top < 4000 ? static_cast<int32_t>(UnitForce(top)) : 0;
    CombatPlanState.PlanX = bestX;
    CombatPlanState.PlanY = bestY;
    CombatPlanState.PlanUnit = top < 4000 ? top : 0;
    for (auto _ : state) {
        CloseWhenDrawn();
        ReportServices().RunCombatPlanningPanel(static_cast<int32_t>(CombatPlanState.PlanUnit), bestX, bestY, true);
    }
}
BENCHMARK(BM_PlanningPanelCrowded)->Unit(benchmark::kMillisecond);

}  // namespace
