// The shell: the menu states of the game mode computed and set on the menu bar with the bar drawn
// and shown (goal <= 2 ms), on a 1152 x 864 window of the dummy video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>

#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "platform/posix/Resources.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "shell/Modes.h"
#include "shell/WindowShell.h"

namespace {

void BM_UpdateMenuStatesWithBarRedraw(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 1152, 864, false)) std::abort();
    InstallHeadlessServices();
    ResourceModule = ProgramInstance();
    InstallWindowShell();
    AppMode = ModeGame;
    if (!SwapMenu("GAME_MENU", true)) std::abort();
    for (auto _ : state) {
        UpdateMenuStates(true, 0);
        WindowShell().DrawMenuBar();
        platform::FlushFrame();
    }
    InstallShellWindow(nullptr);
    WindowShell().SetMenu(nullptr);
    platform::ShutdownPlatform();
}
BENCHMARK(BM_UpdateMenuStatesWithBarRedraw)->Unit(benchmark::kMicrosecond);

}  // namespace

// The scenario picker's listing of a folder of 999 scenario files, each probed (goal <= 300 ms).
// The files are the sample's first bytes, as many as the probe reads, so that the folder stays
// small.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bench/BenchFolder.h"
#include "files/ScenarioReader.h"
#include "shell/ScenarioList.h"

namespace {

void BM_ListNineHundredNinetyNineScenarios(benchmark::State& state) {
    InstallHeadlessServices();
    static CBenchFolder folder("picker");
    std::ifstream in(std::string(VD_SAMPLE_FOLDER) + "/Varn Crossing.sce", std::ios::binary);
    const std::vector<char> sample((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (sample.empty()) std::abort();
    // The shortest start of the sample the probe still takes.
    const std::string probe = folder.Path() + "/probe.bin";
    size_t lo = 1, hi = sample.size();
    while (lo < hi) {
        const size_t mid = (lo + hi) / 2;
        std::ofstream(probe, std::ios::binary).write(sample.data(), static_cast<std::streamsize>(mid));
        if (ProbeScenarioFile(probe.c_str())) hi = mid;
        else lo = mid + 1;
    }
    std::remove(probe.c_str());
    for (int i = 0; i < 999; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "/Scenario %03d.sce", 998 - i);
        std::ofstream(folder.Path() + name, std::ios::binary).write(sample.data(), static_cast<std::streamsize>(lo));
    }
    for (auto _ : state) {
        const std::vector<ScenarioListEntry> list = ListScenarioFiles(folder.Path());
        if (list.size() != 999) std::abort();
        benchmark::DoNotOptimize(list.data());
    }
}
BENCHMARK(BM_ListNineHundredNinetyNineScenarios)->Unit(benchmark::kMillisecond);

}  // namespace
