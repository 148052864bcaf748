// The program's peak memory with the largest sample scenario, "Long Frontier", in play (goal
// <= 300 MB): the window's toolkit on a 1280 x 1024 work area of the drawing-nowhere video driver,
// the scenario read as the picker opens it with the graphics it loads, play begun (its first turn
// processed) and the main screen drawn. The peak resident size of this process (VmHWM) is the
// figure, given as the counter peak_MB; the X server's drawing libraries that a windowed run maps
// as well are not in it. Run alone: the process's peak is the whole point.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "engine/turn/TurnSequence.h"
#include "files/ScenarioFileServices.h"
#include "files/ScenarioReader.h"
#include "gfx/DrawingSurface.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WindowWidgets.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ScreenFrame.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"

namespace {

namespace screen = gfx::screen;

// The window's widgets, with the questions of the begin-turn prompt answered by their first
// button at once, as a player pressing "Begin"; no file is asked for.
class CAnsweringWidgets : public gfx::CWindowWidgets {
public:
    int ModalMessageBox(const char*, const char*, const char* const[9]) override { return 1; }
    bool FileDialog(const FileDialogRequest&, char*, size_t, char*, size_t) override { return false; }
};

// The kilobytes of a "Vm...:" line of /proc/self/status, 0 when it cannot be read.
long StatusKilobytes(const char* field) {
    std::FILE* f = std::fopen("/proc/self/status", "r");
    if (!f) return 0;
    char line[256];
    long kb = 0;
    const size_t n = std::strlen(field);
    while (std::fgets(line, sizeof line, f))
        if (std::strncmp(line, field, n) == 0) kb = std::strtol(line + n, nullptr, 10);
    std::fclose(f);
    return kb;
}

void BM_PeakMemoryWithTheLargestScenarioInPlay(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallHeadlessServices();
    Headless().exitThrows = false;
    ResetTextTable();
    DataFolder = VD_DATA_FOLDER;
    SetGraphicsFolders("");
    InstallFileServices(&ScenarioFileServicesProvider());
    static gfx::CWindowToolkit toolkit;
    static CAnsweringWidgets widgets;
    static CMapViewScreen mapView;
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 1280, 1004, false)) std::abort();
    screen::SetWorkArea(screen::WorkAreaChoice{1280, 1024, 1, 500});
    gfx::InstallToolkit(&toolkit);
    InstallWidgetServices(&widgets);
    InstallMapViewServices(&mapView);
    if (!screen::LoadInterfaceBitmaps()) std::abort();
    screen::ClientWidth = 1280;
    screen::ClientHeight = 1004;
    if (!screen::RecreateBackBuffer(true)) std::abort();
    screen::BackBufferValid = 1;
    const std::string path = std::string(VD_DATA_FOLDER) + "/Long Frontier.sce";
    for (auto _ : state) {
        AppMode = ModeGame;
        GameTypeLetter = 'x';  // both forces played by people: the computer's turn is a speed goal of its own
        if (LoadScenarioFile(path.c_str(), 0) != 1) {
            state.SkipWithError("Long Frontier could not be read");
            break;
        }
        BeginGamePlay();
        mapview::PrepareMainScreen();
        mapview::DrawScreenFrame();
        screen::PresentAll();
        platform::FlushFrame();
    }
    state.counters["peak_MB"] = static_cast<double>(StatusKilobytes("VmHWM:")) / 1024.0;
    state.counters["resident_MB"] = static_cast<double>(StatusKilobytes("VmRSS:")) / 1024.0;
}
BENCHMARK(BM_PeakMemoryWithTheLargestScenarioInPlay)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
