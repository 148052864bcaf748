// A scroll step against a whole redraw, in the window's toolkit with the art the build drew, on
// a seeded map of mixed terrain: after each step in each of the eight directions, from an even
// and an odd origin column, the map area holds exactly the pixels a whole redraw at the new
// origin paints (checked at every view size by hand once; three sizes here keep the test short).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapRedraw.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Window.h"
#include "state/MapGrid.h"
#include "tests/gfx/GfxTestSupport.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"
#include "tests/mapview/MapWindowKit.h"
#include "tests/platform/sdl/SdlTestSupport.h"

namespace {

namespace screen = gfx::screen;

class ScrollPixelsTest : public MapWindowTest {
protected:
    void SetUp() override {
        MapWindowTest::SetUp();
        gfx::InstallToolkit(&toolkit_);
        LoadRandomMap(7, 80, 60);
    }
    std::vector<platform::Pixel> MapAreaPixels() const {
        std::vector<platform::Pixel> out;
        for (int32_t y = screen::MapAreaTop; y < screen::MapAreaTop + screen::MapAreaHeight; ++y)
            for (int32_t x = screen::MapAreaLeft; x < screen::MapAreaLeft + screen::MapAreaWidth; ++x)
                out.push_back(screen::BackBufferBitmap.At(x, y));
        return out;
    }
    gfx::CWindowToolkit toolkit_;
};

TEST_F(ScrollPixelsTest, EachStepMatchesAWholeRedraw) {
    for (int32_t mode : {0, 2, 4}) {  // large 2d, large 3d, and the tiny view with its taller cells
        mapview::SetViewMode(mode, true);
        for (int32_t originX : {20, 21}) {
            for (int32_t direction = 0; direction < 8; ++direction) {
                SCOPED_TRACE(testing::Message() << "mode " << mode << " origin " << originX << " direction "
                                                << direction);
                mapview::ViewOriginX = originX;
                mapview::ViewOriginY = 15;
                mapview::RedrawMapView(0);
                mapview::ScrollMapView(direction);
                const std::vector<platform::Pixel> scrolled = MapAreaPixels();
                mapview::RedrawMapView(0);
                const std::vector<platform::Pixel> whole = MapAreaPixels();
                size_t differ = 0;
                for (size_t i = 0; i < whole.size(); ++i) differ += scrolled[i] != whole[i];
                EXPECT_EQ(differ, 0u);
            }
        }
    }
}

}  // namespace
