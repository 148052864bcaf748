// The map view tests' window: the main window opened offscreen at a size, the build's art as every
// graphics folder, the work area laid out for the map view and every view option off. A test
// installs the toolkit it draws with; closing takes it down again. MapWindowTest adds a game state
// and an 800 x 600 window with the grid on, in the deployment editor's mode, where every sheet is
// loaded and nothing is hidden.
//
//   class ScrollTest : public MapWindowTest {};
//   mapviewtest::OpenMapWindow(1024, 768);             // the window alone, at another size
//
// The including test names the folder of the build's art in VD_ART_GRAPHICS_DIR.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace mapviewtest {

inline void OpenMapWindow(int32_t width, int32_t height) {
    sdltest::UseOffscreenDrivers();
    ResetTextTable();
    ASSERT_TRUE(platform::InitPlatform());
    ASSERT_TRUE(platform::CreateMainWindow("test", width, height, false));
    GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
        AltGraphicsShortTitleFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
    gfx::screen::SetWorkArea(gfx::screen::WorkAreaChoice{width, height, 1, 500});
    ASSERT_TRUE(gfx::screen::RecreateBackBuffer(true));
    LayOutWorkArea(width, height, 0);
    ClearViewOptions();
}

inline void CloseMapWindow() {
    RestoreViewOptions();
    ResetView();
    gfx::InstallToolkit(nullptr);
    gfxtest::ResetToolkitState();  // every sheet, font and buffer of the toolkit let go
    platform::ShutdownPlatform();
    DataFolder = ".";
    SetGraphicsFolders("");
}

}  // namespace mapviewtest

class MapWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mapviewtest::OpenMapWindow(800, 600);
        GridView = 1;
        AppMode = ModeDeploymentEditor;
    }
    void TearDown() override {
        mapviewtest::CloseMapWindow();
        GameTest::TearDown();
    }
};
