/*
 * Brings up the game screen once per process for the benchmarks and puts it into a known state.
 * The basic start builds the platform, toolkit, map view and bitmaps; the scenario start runs that
 * first and then loads a file on top. Toolkit and view live in statics, so later calls reuse them.
 * A failed platform, bitmap, back buffer or scenario step aborts the program.
 */
#include <cstdlib>
#include <string>

#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WorkArea.h"
#include "files/ScenarioReader.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"

namespace benchwindow {

namespace screen = gfx::screen;

namespace {
CMapViewScreen* View = nullptr;
gfx::CWindowToolkit& Toolkit() {
    static gfx::CWindowToolkit toolkit;
    return toolkit;
}
}  // namespace

gfx::CWindowToolkit& StartGameScreen(const char* dataFolder) {
    gfx::CWindowToolkit& toolkit = Toolkit();
    // View doubles as the started flag, so a later call with another data folder changes nothing.
    if (View) return toolkit;
    // The last argument 0 keeps a driver that the environment already names.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    InstallHeadlessServices();
    Headless().exitThrows = false;
    ResetTextTable();
    DataFolder = dataFolder;
    SetGraphicsFolders("");
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 1152, 864, false)) std::abort();
    screen::SetWorkArea(screen::WorkAreaChoice{1152, 864, 1, 500});
    gfx::InstallToolkit(&toolkit);
    static CMapViewScreen view;
    View = &view;
    InstallMapViewServices(View);
    if (!screen::LoadInterfaceBitmaps()) std::abort();
    screen::ClientWidth = 1152;
    screen::ClientHeight = 864;
    if (!screen::RecreateBackBuffer(true)) std::abort();
    screen::BackBufferValid = 1;
    return toolkit;
}

gfx::CWindowToolkit& StartScenarioScreen(const char* dataFolder, const char* scenario) {
    static bool loaded = false;
    gfx::CWindowToolkit& toolkit = StartGameScreen(dataFolder);
    // The flag ignores the name, so a second call with another scenario keeps the first one in
    // play.
    if (loaded) return toolkit;
    loaded = true;
    const std::string path = std::string(dataFolder) + "/" + scenario;
    if (LoadScenarioFile(path.c_str(), 0) != 1) std::abort();
    AppMode = ModeGame;
    toolkit.LoadUnitIconSheets(false);
    toolkit.LoadTileSets();
    return toolkit;
}

void ShowGameMapAt(int32_t viewMode, int32_t x, int32_t y) {
    AppMode = ModeGame;
    mapview::SetViewMode(viewMode, true);
    Toolkit().LoadUnitIconSheets(false);
    Toolkit().LoadCounterBaseSheet();
    mapview::CenterViewOnHex(x, y);
    mapview::CenterMicroviewOn(x, y);
}

// With wheelSteps 2 the queue gets two wheel messages and then character 27; with 0 it gets the 27
// alone.
void CloseScreenWhenDrawn(int wheelSteps) {
    for (int i = 0; i < wheelSteps; ++i) platform::PostMessage(screen::MessageWheelStepDown, 0, 0);
    platform::PostMessage(platform::WM_CHAR, 27, 0);
    screen::ScreenActive = 1;
}

CMapViewScreen& GameScreenMapView() {
    // View is null until StartGameScreen has run.
    if (!View) std::abort();
    return *View;
}

}  // namespace benchwindow
