// The shell's calls on the map view in the window's toolkit with the art the build drew: a change
// of size clears the wait banner the shell put over the map and shows the whole screen in the new
// size; the control panel's option buttons show an option's new value, presented or not as asked;
// and the main screen drawn again (the space bar) clears what was drawn over the map.
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/DrawingSurface.h"
#include "gfx/FramedPanel.h"
#include "gfx/MapViewMode.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Toolkit.h"
#include "gfx/WindowToolkit.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ScreenFrame.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/mapview/MapWindowKit.h"

namespace {

namespace screen = gfx::screen;
using Pixels = std::vector<platform::Pixel>;

class ZoomPixelsTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        gfx::InstallToolkit(&toolkit_);
        toolkit_.LoadInterfaceBitmaps();
        toolkit_.LoadUnitIconSheets(false);
        previous_ = &MapViewServices();
        InstallMapViewServices(&view_);
        LoadRandomMap(5, 120, 100);
        AppMode = ModeGame;
        GridView = 0;
        mapview::SetViewMode(0, true);
        mapview::CenterViewOnHex(60, 50);
    }
    void TearDown() override {
        InstallMapViewServices(previous_);
        screen::BackBufferValid = 0;
        MapWindowTest::TearDown();
    }
    static Pixels Back(ScreenRect r) {
        Pixels out;
        for (int32_t y = r.y; y < r.y + r.height; ++y)
            for (int32_t x = r.x; x < r.x + r.width; ++x) out.push_back(screen::BackBufferBitmap.At(x, y));
        return out;
    }
    static Pixels Shown(ScreenRect r) {
        Pixels out;
        const int32_t band = platform::MenuBandHeight();
        for (int32_t y = r.y; y < r.y + r.height; ++y)
            for (int32_t x = r.x; x < r.x + r.width; ++x) out.push_back(platform::WindowImage().At(x, y + band));
        return out;
    }
    // The whole screen drawn and shown as a repaint draws it.
    static void ShowScreen() {
        mapview::DrawScreenFrame();
        gfx::PresentAll();
    }

    gfx::CWindowToolkit toolkit_;
    CMapViewScreen view_;
    CMapViewServices* previous_ = nullptr;
};

// The English banner is 30 characters: 256 x 24 at (800 / 2 - 128, (600 - 24) / 2) = (272, 288),
// over the map. The change of size draws the whole screen again and shows it: where the banner
// stood the window shows what a repaint in the new size shows, and no longer the banner.
TEST_F(ZoomPixelsTest, AChangeOfSizeClearsTheWaitBanner) {
    const ScreenRect banner{272, 288, 256, 24};
    for (int32_t mode : {1, 4, 2, 5, 6, 3, 0}) {
        SCOPED_TRACE(testing::Message() << "mode " << mode);
        ShowScreen();
        screen::DrawWaitBanner(1);
        const Pixels withBanner = Shown(banner);
        ASSERT_EQ(Back(banner), withBanner);
        ZoomMode = mode;
        view_.ApplyZoomMode(true, false);
        EXPECT_EQ(screen::HexColumnStep, screen::MapViewModeMetrics[mode].columnStep);
        const Pixels after = Shown(banner);
        EXPECT_NE(after, withBanner);
        EXPECT_EQ(after, Back(banner)) << "presented";
        mapview::DrawScreenFrame();
        EXPECT_EQ(Back(banner), after) << "what a repaint of the new size draws";
    }
}

// The grid button (the first of the game's third row) shows the option's new value after the
// menu changed it: drawn into the back buffer and left unshown with a nonzero drawing flag, shown
// with 0, and the same as a whole repaint draws it.
TEST_F(ZoomPixelsTest, TheOptionButtonsShowTheNewValue) {
    ShowScreen();
    ASSERT_GE(screen::ControlPanelRows, 5);
    const ScreenRect grid{mapview::ControlButtonX(0), mapview::ControlButtonY(2), 25, 25};
    const ScreenRect size{mapview::ControlButtonX(2), mapview::ControlButtonY(3), 25, 25};
    const Pixels gridHidden = Shown(grid), largeView = Shown(size);
    GridView = 1;
    ZoomMode = 1;  // the size button's picture follows the mode: small, as against large
    view_.DrawControlPanelButtons(1);
    EXPECT_NE(Back(grid), gridHidden);
    EXPECT_NE(Back(size), largeView);
    EXPECT_EQ(Shown(grid), gridHidden) << "not presented";
    view_.DrawControlPanelButtons(0);
    const Pixels gridShown = Shown(grid), smallView = Shown(size);
    EXPECT_EQ(gridShown, Back(grid));
    EXPECT_EQ(smallView, Back(size));
    EXPECT_NE(gridShown, gridHidden);
    mapview::DrawScreenFrame();
    EXPECT_EQ(Back(grid), gridShown);
    EXPECT_EQ(Back(size), smallView);
}

// What was drawn over the map (the objective tracks of the "?" key, here a block) is gone once the
// main screen is drawn again, in the window too.
TEST_F(ZoomPixelsTest, TheMainScreenDrawnAgainClearsWhatOverlaysIt) {
    ShowScreen();
    const ScreenRect map = mapview::MapAreaRect();
    const Pixels clean = Shown(map);
    gfx::FillSolidRect(ScreenRect{map.x + 100, map.y + 80, 120, 60}, 0xFF00FF);
    gfx::PresentAll();
    ASSERT_NE(Shown(map), clean);
    view_.RedrawMainScreen();
    EXPECT_EQ(Shown(map), clean);
    EXPECT_EQ(Back(map), clean);
}

}  // namespace

namespace {

// The deployment editor writes the current formation's objective numbers in the map's pass: the
// cells drawn after one stay inside the map area, and the frame's rows around it are as they were.
// (The number was shown as it was written, which ended the pass's clip: the cells after it spilled
// over the map's top and bottom frame.)
TEST_F(ZoomPixelsTest, AnObjectiveNumberKeepsTheMapsCellsInsideTheMapArea) {
    AppMode = ModeDeploymentEditor;
    CurrentForce = 0;
    SelectedFormation = 0;
    ObjectiveTrackInUse[0] = 0;
    for (ObjectivePoint& p : FormationTable[0].tracks[0].points) p = ObjectivePoint{999, 999, 0};
    // The first point on a hex of the view's first column, inside the map area: written among the
    // first cells of the pass.
    FormationTable[0].tracks[0].points[0] = ObjectivePoint{mapview::ViewOriginX, mapview::ViewOriginY + 2, 0};
    ASSERT_TRUE(mapview::IsCellInView(mapview::HexToScreen(mapview::ViewOriginX, mapview::ViewOriginY + 2)));
    const ScreenRect area = mapview::MapAreaRect();
    const ScreenRect above{area.x, area.y - 4, area.width, 4}, below{area.x, area.y + area.height, area.width, 4};
    platform::FillRect(screen::BackBufferBitmap, platform::Rect{above.x, above.y, above.width, above.height}, 0x00C0C0);
    platform::FillRect(screen::BackBufferBitmap, platform::Rect{below.x, below.y, below.width, below.height}, 0x00C0C0);
    const Pixels aboveBefore = Back(above), belowBefore = Back(below);
    screen::BackBufferValid = 1;
    RedrawMapView(0);
    EXPECT_FALSE(screen::BackBufferBitmap.HasClip()) << "the pass ends with no clip";
    EXPECT_EQ(Back(above), aboveBefore) << "the map's top frame";
    EXPECT_EQ(Back(below), belowBefore) << "the map's bottom frame";
    FormationTable[0].tracks[0].points[0] = ObjectivePoint{999, 999, 0};
}

}  // namespace
