/*
 * Opens and closes the small benchmark window with its bitmaps and back buffer. The start sets
 * texts and folders before it loads pictures, then fills and presents the back buffer; the stop
 * releases the drawing objects before it shuts the platform down. The start keeps no "already
 * started" flag, so each start is meant to be followed by a stop.
 */
#include "bench/BenchWindow.h"

#include <cstdint>
#include <cstdlib>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"

namespace benchwindow {

namespace screen = gfx::screen;

void StartSmallScreen(const std::string& dataFolder, const char* artFolder) {
    constexpr uint64_t Plenty = uint64_t{1} << 30;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ResetTextTable();
    DataFolder = dataFolder;
    SetGraphicsFolders("");
    // Assigned after SetGraphicsFolders so that the art folder is the one in force when the
    // bitmaps load.
    GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
        AltGraphicsShortTitleFolder = std::string(artFolder) + "/";
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 640, 480, false)) std::abort();
    screen::LoadSystemCursors();
    if (!screen::LoadInterfaceBitmapsFor(800, 600, Plenty)) std::abort();
    if (!screen::RecreateBackBuffer(true)) std::abort();
    // Every message goes straight to the default handling.
    platform::SetWindowProcedure([](uint32_t m, platform::WParam w, platform::LParam l) -> platform::LResult {
        return platform::DefWindowProc(m, w, l);
    });
    platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), 0x181818);
    screen::BackBufferValid = 1;
    screen::ScreenActive = 1;
    screen::PresentAll();
}

void StopSmallScreen() {
    screen::ReleaseAllGdiObjects();
    screen::ReleasePair(screen::FrameSheet);
    screen::LastFrameSetting = 3;
    screen::DeleteCachedGdiObjects();
    screen::DeleteBackBufferBitmap();
    screen::BackBufferValid = 0;
    // The handler is detached while the platform is still up.
    platform::SetWindowProcedure(nullptr);
    platform::ShutdownPlatform();
}

}  // namespace benchwindow
