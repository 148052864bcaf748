// The program's start to the drawn title screen, without the intro movies (goal <= 1 s): the
// window, its cursors and entry menu, the interface pictures, the back buffer and the title
// screen drawn and shown, on a 1152 x 864 window of the dummy video driver.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "platform/posix/Resources.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "shell/MainWindow.h"
#include "shell/WindowShell.h"

namespace {

void BM_StartUpToTheDrawnTitle(benchmark::State& state) {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallHeadlessServices();
    ResourceModule = ProgramInstance();
    GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    gfx::CWindowToolkit toolkit;
    for (auto _ : state) {
        if (!platform::InitPlatform()) std::abort();
        gfx::screen::SetWorkArea(gfx::screen::WorkAreaChoice{1152, 864, 1, 500});
        gfx::InstallToolkit(&toolkit);
        if (!OpenMainWindow(false)) std::abort();
        AppMode = ModeEntryScreen;
        RepaintScreen();
        platform::FlushFrame();
        state.PauseTiming();
        CloseGraphics();
        gfx::InstallToolkit(nullptr);
        platform::SetWindowProcedure(nullptr);
        WindowShell().SetMenu(nullptr);
        platform::ShutdownPlatform();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToTheDrawnTitle)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
