// A counter's slide against a whole redraw, in the window's toolkit with the art the build drew:
// after a unit slides from one hex to another (each of the six neighbours, and a long way as an
// air unit goes), in the playback viewer's small 2d view, the large 2d view and a 3d view, every
// pixel of the map area is the one a whole redraw paints, so nothing of the counter stays on the
// way (where it would also tell the viewer where a hidden unit came from).
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/DrawingSurface.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "mapview/CounterSlide.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ViewGeometry.h"
#include "services/MapView.h"
#include "services/headless/Headless.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/mapview/MapWindowKit.h"

namespace {

namespace screen = gfx::screen;

class SlidePixelsTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        gfx::InstallToolkit(&toolkit_);
        InstallMapViewServices(&mapView_);
        LoadRandomMap(11, 40, 30);
        for (HexRecord& h : MapGrid) h.SideBits |= 0x0F;  // every counter shown
        UnitVisibilityView = 1;
        AppMode = ModePlayback;
        Headless().skipDelays = false;  // the frames are drawn
        gfx::Toolkit().LoadUnitIconSheets(false);
    }
    void TearDown() override {
        InstallMapViewServices(nullptr);
        MapWindowTest::TearDown();
    }
    static std::vector<platform::Pixel> MapAreaPixels() {
        std::vector<platform::Pixel> out;
        for (int32_t y = screen::MapAreaTop; y < screen::MapAreaTop + screen::MapAreaHeight; ++y)
            for (int32_t x = screen::MapAreaLeft; x < screen::MapAreaLeft + screen::MapAreaWidth; ++x)
                out.push_back(screen::BackBufferBitmap.At(x, y));
        return out;
    }
    gfx::CWindowToolkit toolkit_;
    CMapViewScreen mapView_{MapViewServices()};
};

TEST_F(SlidePixelsTest, AfterASlideTheMapIsAsAWholeRedrawPaintsIt) {
    const uint32_t unit = AddUnit("force=0 type=10 size=3 at=12,10 rifles=30 trucks=10");
    // A neighbour in the way, whose counter the slide passes by.
    AddUnit("force=1 type=10 size=3 at=14,10 rifles=20");
    for (int32_t mode : {1, 0, 2}) {
        mapview::SetViewMode(mode, true);
        gfx::Toolkit().LoadUnitIconSheets(false);
        mapview::CenterViewOnHex(13, 11);
        int32_t nx[HexSideCount], ny[HexSideCount];
        const int n = HexNeighboursOnMap(12, 10, nx, ny);
        std::vector<std::pair<int32_t, int32_t>> targets;
        for (int i = 0; i < n; ++i) targets.emplace_back(nx[i], ny[i]);
        targets.emplace_back(16, 13);  // a long way, across other hexes
        for (const auto& [tx, ty] : targets) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " to " << tx << "," << ty);
            RemoveUnitFromMap(unit);
            ASSERT_TRUE(PushUnitOnHex(unit, 12, 10));
            mapview::RedrawMapView(0);
            // The tables first, as the engine moves the unit; then the view slides its counter.
            RemoveUnitFromMap(unit);
            ASSERT_TRUE(PushUnitOnHex(unit, tx, ty));
            SlideCounter(mapView_, unit, 12, 10, tx, ty);
            const std::vector<platform::Pixel> slid = MapAreaPixels();
            mapview::RedrawMapView(0);
            const std::vector<platform::Pixel> whole = MapAreaPixels();
            size_t differ = 0;
            for (size_t i = 0; i < whole.size(); ++i) differ += slid[i] != whole[i];
            EXPECT_EQ(differ, 0u);
        }
    }
}

}  // namespace
