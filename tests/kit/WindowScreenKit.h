// The screen kit's windowed half: the shell's screens drawn in the real main window on SDL's
// offscreen drivers (ScreenKit.h draws screens through the recording toolkit instead).
//
//   class TitleScreenTest : public WindowScreenTest {};
//   TEST_F(TitleScreenTest, Something) {
//       DrawTitleScreen();                           // drawn into the window's back buffer
//       auto image = platform::WindowImage();        // and read back where the test works it out
//   }
//
// The including test names the folder of the build's art in VD_ART_GRAPHICS_DIR.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/Input.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"
#include "shell/MainWindow.h"
#include "shell/WindowShell.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/platform/sdl/SdlTestSupport.h"

// Before each test: the headless services, the English texts, every toolkit global at its start,
// a scratch data folder with the build's art, an 800 x 600 work area, the window toolkit and the
// main window opened in the title's mode. After it, all of that undone, the cursors the platform
// let go forgotten so that the next window loads them afresh.
class WindowScreenTest : public testing::Test {
protected:
    void SetUp() override {
        sdltest::UseOffscreenDrivers();
        // The shell's close and settings reach the seams; their windowed providers are not tested here.
        InstallHeadlessServices();
        AppMode = ModeEntryScreen;
        ResetTextTable();
        gfxtest::ResetToolkitState();
        DataFolder = scratch.Path();
        SetGraphicsFolders("");
        GraphicsFolder = AltGraphicsFolder = std::string(VD_ART_GRAPHICS_DIR) + "/";
        ASSERT_TRUE(platform::InitPlatform());
        gfx::screen::SetWorkArea(gfx::screen::WorkAreaChoice{800, 600, 1, 500});
        gfx::InstallToolkit(&toolkit);
        ASSERT_TRUE(OpenMainWindow());
        AppMode = ModeEntryScreen;
    }
    void TearDown() override {
        gfxtest::ResetToolkitState();
        gfx::InstallToolkit(nullptr);
        platform::SetWindowProcedure(nullptr);
        WindowShell().SetMenu(nullptr);
        platform::ShutdownPlatform();
        for (auto& c : gfx::screen::ScrollCursors) c = nullptr;
        gfx::screen::CrosshairCursor = gfx::screen::CirclesCursor = gfx::screen::BoxCursor = nullptr;
        DataFolder = ".";
        SetGraphicsFolders("");
    }

    ScratchFolder scratch;
    gfx::CWindowToolkit toolkit;
};
