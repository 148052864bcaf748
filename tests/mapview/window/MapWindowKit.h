// The map view tests' window: a game state (GameTest) with the main window opened offscreen, the
// build's art as every graphics folder, an 800 x 600 work area laid out for the map view and every
// view option off but the grid, in the deployment editor's mode, where every sheet is loaded and
// nothing is hidden. A test installs the toolkit it draws with; the kit takes it down again.
//
// The including test names the folder of the build's art in VD_ART_GRAPHICS_DIR.
#pragma once
#include <gtest/gtest.h>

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

class MapWindowTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        sdltest::UseOffscreenDrivers();
        ResetTextTable();
        ASSERT_TRUE(platform::InitPlatform());
        ASSERT_TRUE(platform::CreateMainWindow("test", 800, 600, false));
        GraphicsFolder = AltGraphicsFolder = GraphicsTitleFolder = AltGraphicsTitleFolder = GraphicsShortTitleFolder =
            AltGraphicsShortTitleFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        gfx::screen::SetWorkArea(gfx::screen::WorkAreaChoice{800, 600, 1, 500});
        ASSERT_TRUE(gfx::screen::RecreateBackBuffer(true));
        mapviewtest::LayOutWorkArea(800, 600, 0);
        mapviewtest::ClearViewOptions();
        GridView = 1;
        AppMode = ModeDeploymentEditor;
    }
    void TearDown() override {
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        gfx::InstallToolkit(nullptr);
        gfxtest::ResetToolkitState();  // every sheet, font and buffer of the toolkit let go
        platform::ShutdownPlatform();
        DataFolder = ".";
        SetGraphicsFolders("");
        GameTest::TearDown();
    }
};
