// Shared set-up of the toolkit's tests: SDL on its drawing-nowhere drivers with a 640 x 480 main
// window, an 800 x 600 work area, the data folder in a scratch folder (so the fonts and colours file
// is made there), the back buffer made and laid out; every toolkit global put back afterwards.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "gfx/BitmapFiles.h"
#include "gfx/Blitting.h"
#include "gfx/DrawingSurface.h"
#include "gfx/HelpLine.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/WindowWidgets.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/MessageBox.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace gfxtest {

namespace screen = gfx::screen;
using platform::Pixel;
using platform::Rect;

// Every sheet, font, flag and layout input of the toolkit back at its start value.
inline void ResetToolkitState() {
    screen::ForgetHelpRows();
    // The commands a loop ended on and kept for a main loop that never ran.
    for (platform::Message kept; screen::TakeCommandKeptForTheWindow(kept);) {
    }
    screen::ReleaseAllGdiObjects();
    screen::ReleasePair(screen::FrameSheet);
    screen::ScreenPicture = screen::Bitmap();
    screen::DeleteBackBufferBitmap();
    screen::DeleteCachedGdiObjects();
    screen::CurrentPalette.reset();
    screen::BackBufferValid = 0;
    screen::ScreenActive = 0;
    screen::ProgramClosing = 0;
    screen::ScreenPanelActive = 0;
    screen::CursorPoint = ScreenPoint{9999, 0};
    screen::CursorShown = 1;
    screen::BusyCursorOn = 0;
    screen::CurrentCursor = screen::SavedCursor = screen::WaitCursor = screen::ArrowCursor = screen::FingerCursor =
        screen::NullCursor = nullptr;
    screen::ControlPanelY = 0;
    screen::HexTileWidth = 51;
    screen::HexTileHeight = 44;
    screen::HexColumnStep = 40;
    screen::HexRowStep = 44;
    screen::SetTextOutHook(nullptr);
    screen::LastFrameSetting = 3;
    screen::ScreenPictureName[0] = '\0';
    screen::ScreenPictureWidth = screen::ScreenPictureHeight = 0;
    screen::CounterBaseWidth = 56;
    screen::CounterBaseHeight = 32;
    screen::FigureSheetHeight = 900;
    screen::DialCentreX = screen::DialCentreY = screen::DialDiameter = 0;
    TextContrast = 0;
    ZoomMode = 0;
    NoDelaySwitch = 0;
    AppMode = 4;
}

// A pixel of the back buffer, and of what the window shows (client coordinates).
inline Pixel Back(int32_t x, int32_t y) { return screen::BackBufferBitmap.At(x, y); }
inline Pixel Shown(int32_t x, int32_t y) { return platform::WindowImage().At(x, y + platform::MenuBandHeight()); }

// Takes what window creation or a size change left in SDL's queue and forgets it.
inline void DrainWindowEvents() {
    platform::Message m;
    platform::PeekMessage(m, 0, 0, platform::PM_NOREMOVE);
    platform::ResetMessageQueue();
}

class ToolkitTest : public testing::Test {
protected:
    void SetUp() override {
        sdltest::UseOffscreenDrivers();
        ResetTextTable();
        ResetToolkitState();
        DataFolder = scratch.Path();
        SetGraphicsFolders("");
        ASSERT_TRUE(platform::InitPlatform());
        ASSERT_TRUE(platform::CreateMainWindow("test", 640, 480, false));
        DrainWindowEvents();
        screen::SetWorkArea(screen::WorkAreaChoice{800, 600, 1, 500});
        ASSERT_TRUE(screen::RecreateBackBuffer(true));
    }
    void TearDown() override {
        ResetToolkitState();
        platform::SetWindowProcedure(nullptr);
        platform::SetMessageBoxLog(nullptr);
        platform::ShutdownPlatform();
        DataFolder = ".";
        SetGraphicsFolders("");
    }

    // The back buffer filled, marked whole and shown, so that the window image starts equal to it.
    static void ShowFilledScreen(platform::ColorRef colour) {
        platform::FillRect(screen::BackBufferBitmap, screen::BackBufferBitmap.Bounds(), colour);
        screen::BackBufferValid = 1;
        screen::PresentAll();
    }

    ScratchFolder scratch;
};

// Pixels of area that are p.
inline int CountOf(const platform::CSurface& s, Pixel p, Rect area) {
    int n = 0;
    for (int32_t y = area.y; y < area.Bottom(); ++y)
        for (int32_t x = area.x; x < area.Right(); ++x) n += s.At(x, y) == p;
    return n;
}

constexpr Pixel Px(platform::ColorRef c) { return platform::PixelFromColorRef(c); }

// The window's widgets as the toolkit's tests install them. The file dialog is the shell's screen,
// which the toolkit does not reach: here each one asked is counted and cancelled.
class CWindowWidgetsNoDialog : public gfx::CWindowWidgets {
public:
    bool FileDialog(const FileDialogRequest&, char*, size_t, char*, size_t) override {
        ++fileDialogs;
        return false;
    }
    int fileDialogs = 0;
};

}  // namespace gfxtest
