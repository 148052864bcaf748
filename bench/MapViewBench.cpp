// The map view's speed goals (see mapview.cmake), with the art the build made in the data folder.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "BenchScenario.h"
#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "files/ScenarioReader.h"
#include "gfx/DrawingSurface.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "mapview/ScreenFrame.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "state/MapGrid.h"

namespace {

namespace screen = gfx::screen;

gfx::CWindowToolkit* Toolkit = nullptr;
CMapViewScreen* MapView = nullptr;

// SDL without a display, the 1152 x 864 screen laid out, the build's art and the map view in place.
void StartMapView() {
    if (Toolkit) return;
    Toolkit = &benchwindow::StartGameScreen(VD_DATA_FOLDER);
    MapView = &benchwindow::GameScreenMapView();
}

// The view options a player sees by default: units, grid and possession shown.
void ShowDefaultOptions() {
    UnitVisibilityView = 1;
    UnitIconMode = 1;
    GridView = 1;
    PossessionView = 1;
    PlaceNameView = 1;
    ObjectiveView = 1;
    PortView = AirfieldView = 1;
}

void LoadMaximumScenario(int32_t mode) {
    StartMapView();
    static bool generated = false;
    if (!generated) {
        GenerateBenchMaximumScenario();
        generated = true;
    }
    ShowDefaultOptions();
    benchwindow::ShowGameMapAt(mode, 150, 150);
}

void BM_RedrawMapView(benchmark::State& state) {
    const int32_t mode = static_cast<int32_t>(state.range(0));
    LoadMaximumScenario(mode);
    for (auto _ : state) mapview::RedrawMapView(0);
}
BENCHMARK(BM_RedrawMapView)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// East and west in turn, so the view stays where it is; each step shown.
void BM_ScrollStep(benchmark::State& state) {
    LoadMaximumScenario(static_cast<int32_t>(state.range(0)));
    mapview::RedrawMapView(0);
    int32_t direction = 2;
    for (auto _ : state) {
        mapview::ScrollMapView(direction);
        screen::PresentAll();
        platform::FlushFrame();
        direction = 8 - direction;
    }
}
BENCHMARK(BM_ScrollStep)->Arg(0)->Arg(1)->Arg(4)->Unit(benchmark::kMillisecond);

// Once: the main screen of each sample scenario at each view size, written as window images.
void BM_SampleScreenshots(benchmark::State& state) {
    StartMapView();
    const std::string folder = std::string(VD_DATA_FOLDER) + "/screens";
    std::filesystem::create_directories(folder);
    for (auto _ : state) {
        for (const char* name : {"Varn Crossing", "Caddow Gap", "Long Frontier"}) {
            const std::string path = std::string(VD_DATA_FOLDER) + "/" + name + ".sce";
            if (LoadScenarioFile(path.c_str(), 0) != 1) continue;
            ShowDefaultOptions();
            for (int32_t mode = 0; mode <= 6; ++mode) {
                // The game's screen at the map's middle, whichever benchmark ran before.
                benchwindow::ShowGameMapAt(mode, MapMaxX / 2, MapMaxY / 2);
                mapview::PrepareMainScreen();
                mapview::DrawScreenFrame();
                screen::PresentAll();
                platform::FlushFrame();
                std::string shot = folder + "/" + name + " mode " + std::to_string(mode) + ".bmp";
                setenv(platform::WindowImageEnvironment, shot.c_str(), 1);
                platform::WriteWindowImageFile();
            }
        }
    }
}
BENCHMARK(BM_SampleScreenshots)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
