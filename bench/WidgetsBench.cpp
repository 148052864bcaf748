// The widgets' speed goals on SDL's drawing-nowhere driver, with the pictures the build drew: a
// message box, a number entry box and a 632 x 434 panel each drawn and presented within 2 ms; the
// interface bitmaps, the tile sets and the unit sheets of a sample scenario loaded within 300 ms.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/BenchFolder.h"
#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/BitmapFiles.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EntryBoxes.h"
#include "gfx/FramedPanel.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ModalMessageBox.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/TileSets.h"
#include "gfx/UnitSheets.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "tools/runner/RunnerCore.h"

namespace {

namespace screen = gfx::screen;

constexpr uint64_t Plenty = uint64_t{1} << 30;

const std::string& BenchFolder() {
    static const CBenchFolder folder("widgets");
    return folder.Path();
}

// A 640 x 480 window over the 800 x 600 work area with every interface picture, shown whole.
// The boxes ask the widget seam whether the computer is moving: the headless answers say it is not.
void StartWidgets() {
    InstallHeadlessServices();
    benchwindow::StartSmallScreen(BenchFolder(), VD_ART_GRAPHICS_DIR);
}

void StopWidgets() { benchwindow::StopSmallScreen(); }

// Two lines and three buttons, answered by the key '2' waiting in the queue: the box is drawn,
// presented, reads the key and puts the screen back.
void BM_MessageBoxDrawnAndPresented(benchmark::State& state) {
    StartWidgets();
    const char* labels[9] = {"Attack", "Hold", "Withdraw"};
    for (auto _ : state) {
        platform::PostMessage(platform::WM_CHAR, '2', 0);
        benchmark::DoNotOptimize(screen::ModalMessageBox("ORDERS", "The bridge is held.|What now?", labels));
    }
    StopWidgets();
}
BENCHMARK(BM_MessageBoxDrawnAndPresented)->Unit(benchmark::kMillisecond);

// A number typed into the entry box and confirmed.
void BM_NumberEntryBoxDrawnAndPresented(benchmark::State& state) {
    StartWidgets();
    for (auto _ : state) {
        platform::PostMessage(platform::WM_CHAR, '4', 0);
        platform::PostMessage(platform::WM_CHAR, '2', 0);
        platform::PostMessage(platform::WM_CHAR, 13, 0);
        benchmark::DoNotOptimize(screen::NumberEntryBox(7, "STRENGTH", "How many?", 1, 99));
    }
    StopWidgets();
}
BENCHMARK(BM_NumberEntryBoxDrawnAndPresented)->Unit(benchmark::kMillisecond);

// The largest panel screen, drawn and presented box by box.
void BM_Panel632x434DrawnAndPresented(benchmark::State& state) {
    StartWidgets();
    for (auto _ : state) {
        int32_t w = 632, h = 434, x = 0, y = 0;
        screen::OpenFramedPanel("REPORT", w, h, x, y, 0, 0, false, 0, 632, 434);
    }
    StopWidgets();
}
BENCHMARK(BM_Panel632x434DrawnAndPresented)->Unit(benchmark::kMillisecond);

// What a scenario's load reads: the interface bitmaps, the tile sets its map needs and the unit
// sheets its units use, with the counter bases and figure sheets.
void BM_LoadSheetsOfASampleScenario(benchmark::State& state) {
    PrepareRunnerProcess();
    std::string error;
    if (!LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Caddow Gap.sce", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    StartWidgets();
    AppMode = ModeGame;
    for (auto _ : state) {
        screen::ReleaseAllGdiObjects();
        benchmark::DoNotOptimize(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
        screen::LoadTileSets();
        screen::LoadUnitIconSheets(false);
        screen::LoadCounterBaseSheet();
    }
    StopWidgets();
}
BENCHMARK(BM_LoadSheetsOfASampleScenario)->Unit(benchmark::kMillisecond);

// The same sheets let go and loaded again inside one reload, as a scenario opened or a mode
// entered reloads them, with every file unchanged: nothing is read again (the figure above is
// what this reload cost before the reload kept them).
void BM_ReloadSheetsOfASampleScenario(benchmark::State& state) {
    PrepareRunnerProcess();
    std::string error;
    if (!LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Caddow Gap.sce", error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    StartWidgets();
    AppMode = ModeGame;
    auto loadAll = [] {
        screen::ReleaseAllGdiObjects();
        benchmark::DoNotOptimize(screen::LoadInterfaceBitmapsFor(800, 600, Plenty));
        screen::LoadTileSets();
        screen::LoadUnitIconSheets(false);
        screen::LoadCounterBaseSheet();
    };
    {
        screen::CSheetReuseScope first;
        loadAll();
    }
    for (auto _ : state) {
        CDataFileSearchScope search;
        screen::CSheetReuseScope reload;
        loadAll();
    }
    StopWidgets();
}
BENCHMARK(BM_ReloadSheetsOfASampleScenario)->Unit(benchmark::kMillisecond);

}  // namespace
