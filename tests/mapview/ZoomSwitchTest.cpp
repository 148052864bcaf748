// The map view's change of size through its provider and the recording toolkit: every size takes
// its cell metrics, layout and sheets, draws its cells in them and stays centred on the hex it
// looked at (or keeps the hex under the mouse there); and whether the mouse is over the map.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/MapViewScreen.h"
#include "mapview/ViewGeometry.h"
#include "mapview/ZoomSwitch.h"
#include "state/MapGrid.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

namespace screen = gfx::screen;

class ZoomSwitchTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        AppMode = ModeGame;
        LoadRandomMap(11, 300, 300);
    }
    void TearDown() override {
        screen::BackBufferValid = 0;
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
    // The view laid out at 800 x 600 in one size, centred on hex (150, 150).
    void StartIn(int32_t mode) {
        mapviewtest::LayOutWorkArea(800, 600, mode);
        ZoomMode = mode;
        mapview::CenterViewOnHex(150, 150);
        toolkit_.calls.clear();
    }
    // The open-ground cells the redraw painted: (x, y, width, height) of each.
    std::vector<std::vector<int32_t>> GroundCells() const {
        std::vector<std::vector<int32_t>> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
            if (c.args[4] == gfx::SheetTileSet0) out.push_back({c.args[2], c.args[3], c.args[0], c.args[1]});
        return out;
    }
};

// The map area at 800 x 600 is 596 x 524 from (22, 22). Centred on hex (150, 150) of a 300 x 300
// map, its cell stands where the origin (150 less half the columns and rows the area holds) puts
// it: in the small view 28 columns of 21 and 21 rows of 24 give the origin (136, 140), and hex
// (150, 150), 14 columns on, at x 21 x 14 - 6 + 22 = 310 and y (10 - 1) x 24 + 22 + 12 = 250.
TEST_F(ZoomSwitchTest, EachSizeDrawsItsCellsCentredOnTheSameHex) {
    struct Case {
        int32_t mode, width, height, columnStep, rowStep, columns, rows, originX, originY, cellX, cellY;
    };
    const Case cases[] = {
        {0, 51, 44, 40, 44, 14, 11, 143, 145, 291, 198},  {1, 27, 24, 21, 24, 28, 21, 136, 140, 310, 250},
        {2, 101, 42, 78, 42, 7, 12, 147, 144, 233, 232},  {3, 51, 22, 41, 22, 14, 23, 143, 139, 299, 242},
        {4, 14, 13, 10, 12, 59, 43, 121, 129, 308, 262},  {5, 102, 88, 80, 88, 7, 5, 147, 148, 240, 110},
        {6, 7, 6, 5, 6, 119, 87, 91, 107, 315, 274},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode);
        StartIn(c.mode == 1 ? 0 : 1);
        ZoomMode = c.mode;
        provider_->ApplyZoomMode(true, false);

        EXPECT_EQ(screen::HexTileWidth, c.width);
        EXPECT_EQ(screen::HexTileHeight, c.height);
        EXPECT_EQ(screen::HexColumnStep, c.columnStep);
        EXPECT_EQ(screen::HexRowStep, c.rowStep);
        EXPECT_EQ(screen::VisibleHexColumns, c.columns);
        EXPECT_EQ(screen::VisibleHexRows, c.rows);
        EXPECT_EQ(mapview::ViewOriginX, c.originX);
        EXPECT_EQ(mapview::ViewOriginY, c.originY);
        const MapHex centre = mapview::ViewCentreHex();
        EXPECT_EQ(centre.x, 150);
        EXPECT_EQ(centre.y, 150);

        // The new size's sheets: the tile sets always, the counter bases in the 3-D views.
        EXPECT_EQ(toolkit_.Count("LoadTileSets"), 1);
        EXPECT_EQ(toolkit_.Count("LoadCounterBaseSheet"), c.mode == 2 || c.mode == 3 ? 1 : 0);

        // Every cell in the new size; the centre hex's where worked out above, and its neighbours
        // a column step to either side.
        const auto cells = GroundCells();
        ASSERT_FALSE(cells.empty());
        std::set<int32_t> lefts;
        for (const auto& cell : cells) {
            EXPECT_EQ(cell[2], c.width);
            EXPECT_EQ(cell[3], c.height);
            lefts.insert(cell[0]);
        }
        const std::vector<int32_t> centreCell{c.cellX, c.cellY, c.width, c.height};
        EXPECT_NE(std::find(cells.begin(), cells.end(), centreCell), cells.end());
        EXPECT_TRUE(lefts.count(c.cellX - c.columnStep) && lefts.count(c.cellX + c.columnStep));
        for (auto it = std::next(lefts.begin()); it != lefts.end(); ++it) EXPECT_EQ(*it - *std::prev(it), c.columnStep);

        // The whole screen again, shown whole: nothing of the wait banner is left over the map.
        EXPECT_EQ(toolkit_.Count("PresentAll"), 1);
        EXPECT_GE(toolkit_.Count("DrawFramedBox"), 4);
        EXPECT_EQ(screen::BackBufferValid, 1);
    }
}

// The same switch asked from the control panel's size button (ZoomModeChanged): centred as well.
TEST_F(ZoomSwitchTest, TheSizeButtonsChangeIsCentredToo) {
    StartIn(0);
    ZoomMode = 1;
    provider_->ZoomModeChanged();
    EXPECT_EQ(screen::HexColumnStep, 21);
    EXPECT_EQ(mapview::ViewOriginX, 136);
    EXPECT_EQ(mapview::ViewOriginY, 140);
    EXPECT_EQ(toolkit_.Count("LoadTileSets"), 1);
    EXPECT_EQ(toolkit_.Count("PresentAll"), 1);
}

// Without a redraw only the metrics, the layout and the sheets change: the origin and the screen
// are left to the caller.
TEST_F(ZoomSwitchTest, WithoutRedrawOnlyTheSizeChanges) {
    StartIn(0);
    ZoomMode = 3;
    provider_->ApplyZoomMode(false, false);
    EXPECT_EQ(screen::HexTileWidth, 51);
    EXPECT_EQ(screen::HexRowStep, 22);
    EXPECT_EQ(mapview::ViewOriginX, 143);
    EXPECT_EQ(mapview::ViewOriginY, 145);
    EXPECT_EQ(toolkit_.Count("LoadTileSets"), 1);
    EXPECT_EQ(toolkit_.Count("LoadCounterBaseSheet"), 1);
    EXPECT_EQ(toolkit_.Count("PresentAll"), 0);
    EXPECT_EQ(toolkit_.Count("DrawMaskedSprite"), 0);
}

// The wheel's zoom keeps the hex under the mouse under it. In the large view centred on (150,
// 150) the origin is (143, 145), and the mouse at (400, 300) lies over hex (152, 152). With the
// small view's steps the same point lies over (161, 158) of that origin, so the view moves 9
// columns left and 6 rows up, to (134, 139). An odd number of columns turns the half-row shift of
// the columns over and leaves (152, 151) under the mouse; one row more, (134, 140), puts (152, 152)
// back. From (200, 100) the view moves by an even number of columns, and no row more.
TEST_F(ZoomSwitchTest, TheWheelsZoomKeepsTheHexUnderTheMouse) {
    struct Case {
        int32_t x, y, hexX, hexY, originX, originY;
    };
    for (const Case& c : {Case{400, 300, 152, 152, 134, 140}, Case{200, 100, 147, 148, 139, 144}}) {
        SCOPED_TRACE(testing::Message() << "mouse at " << c.x << "," << c.y);
        StartIn(0);
        screen::CursorPoint = ScreenPoint{c.x, c.y};
        const MapHex before = mapview::ScreenToHex();
        EXPECT_EQ(before.x, c.hexX);
        EXPECT_EQ(before.y, c.hexY);
        ZoomMode = 1;
        provider_->ApplyZoomMode(true, true);
        EXPECT_EQ(mapview::ViewOriginX, c.originX);
        EXPECT_EQ(mapview::ViewOriginY, c.originY);
        const MapHex after = mapview::ScreenToHex();
        EXPECT_EQ(after.x, c.hexX);
        EXPECT_EQ(after.y, c.hexY);
        EXPECT_EQ(toolkit_.Count("PresentAll"), 1);
    }
}

// Inside the map area with its edges, and never on the entry screen.
TEST_F(ZoomSwitchTest, TheMouseIsInTheMapViewInsideTheMapAreaWithItsEdges) {
    mapviewtest::LayOutWorkArea(800, 600, 0);  // the area spans 22..618 across and 22..546 down
    struct Case {
        int32_t x, y;
        bool inside;
    };
    const Case cases[] = {{22, 22, true},   {618, 546, true}, {300, 300, true}, {21, 300, false},
                          {619, 300, false}, {300, 21, false}, {300, 547, false}, {700, 300, false}};
    for (const Case& c : cases) {
        screen::CursorPoint = ScreenPoint{c.x, c.y};
        EXPECT_EQ(provider_->IsMouseInMapView(), c.inside) << c.x << "," << c.y;
    }
    screen::CursorPoint = ScreenPoint{300, 300};
    AppMode = ModeEntryScreen;
    EXPECT_FALSE(provider_->IsMouseInMapView());
}

}  // namespace
