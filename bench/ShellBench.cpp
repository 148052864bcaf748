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
