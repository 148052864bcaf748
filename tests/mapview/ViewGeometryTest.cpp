// The view's geometry on the 1152 x 864 work area (map area 948 x 788 at (22, 22)), at every view
// size: where hexes land, which hex the mouse is on, centring, the hex side under the mouse and
// the viewing force.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WorkArea.h"
#include "mapview/MapRedrawWalk.h"
#include "mapview/ViewGeometry.h"
#include "state/MapGrid.h"
#include "state/MapLookups.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

namespace screen = gfx::screen;
using mapview::ViewOriginX;
using mapview::ViewOriginY;

// The metrics of each view size, written out again: cell width and height, column and row step.
struct ModeRow {
    int32_t w, h, cs, rs;
};
constexpr ModeRow Modes[7] = {{51, 44, 40, 44}, {27, 24, 21, 24}, {101, 42, 78, 42}, {51, 22, 41, 22},
                              {14, 13, 10, 12}, {102, 88, 80, 88}, {7, 6, 5, 6}};

std::pair<int32_t, int32_t> P(ScreenPoint p) { return {p.x, p.y}; }
std::pair<int32_t, int32_t> P(int32_t x, int32_t y) { return {x, y}; }

class ViewGeometryTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
    }
    void TearDown() override {
        mapviewtest::ResetView();
        GameTest::TearDown();
    }
};

TEST_F(ViewGeometryTest, EachModeSetsItsMetricsTheSymbolCellAndTheMapArea) {
    for (int32_t mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(mode);
        mapview::SetViewMode(mode, false);
        EXPECT_EQ(screen::HexTileWidth, Modes[mode].w);
        EXPECT_EQ(screen::HexTileHeight, Modes[mode].h);
        EXPECT_EQ(screen::HexColumnStep, Modes[mode].cs);
        EXPECT_EQ(screen::HexRowStep, Modes[mode].rs);
        EXPECT_EQ(screen::HexOverlap, Modes[mode].w - Modes[mode].cs);
        EXPECT_EQ(SymbolSheetCellWidth, Modes[mode].w);
        EXPECT_EQ(SymbolSheetCellHeight, Modes[mode].h);
        EXPECT_EQ(screen::MapAreaLeft, 22);
        EXPECT_EQ(screen::MapAreaTop, 22);
        EXPECT_EQ(screen::MapAreaWidth, 948);
        EXPECT_EQ(screen::MapAreaHeight, 788);
        EXPECT_EQ(mapview::ScrollLimitX, MapMaxX - 948 / Modes[mode].cs);
        EXPECT_EQ(mapview::ScrollLimitY, MapMaxY - 788 / Modes[mode].rs);
    }
    mapview::SetViewMode(9, false);
    EXPECT_EQ(ZoomMode, 0);
    EXPECT_EQ(screen::HexTileWidth, 51);
}

// The origin hex of an even origin column starts the overlap left of the map area and half a row
// above it; the next column (odd) stands half a row higher; one column to the left likewise.
TEST_F(ViewGeometryTest, HexToScreenPlacesTheOriginAndItsNeighbours) {
    for (int32_t mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(mode);
        mapview::SetViewMode(mode, false);
        const ModeRow m = Modes[mode];
        ViewOriginX = 10;
        ViewOriginY = 5;
        EXPECT_EQ(P(mapview::HexToScreen(10, 5)), P(22 - (m.w - m.cs), 22 - m.rs / 2));
        EXPECT_EQ(P(mapview::HexToScreen(11, 5)), P(22 - (m.w - m.cs) + m.cs, 22 - m.rs));
        EXPECT_EQ(P(mapview::HexToScreen(10, 6)), P(22 - (m.w - m.cs), 22 - m.rs / 2 + m.rs));
        // An odd origin column: that column stands a row and a half above the area, the even
        // column beside it a row above.
        ViewOriginX = 11;
        EXPECT_EQ(P(mapview::HexToScreen(11, 5)), P(22 - (m.w - m.cs), 22 - 2 * m.rs + m.rs / 2));
        EXPECT_EQ(P(mapview::HexToScreen(12, 5)), P(22 - (m.w - m.cs) + m.cs, 22 - m.rs));
    }
}

// The redraw's walk hands each cell the place HexToScreen gives its hex, in every view size, from
// origins in even and odd columns, left of and above the map and within it; and it walks exactly
// the cells of the view, in the order of the plain scan (written here apart): every column from
// the origin's, its rows from the origin's (a row higher in an odd column beside an odd origin's),
// each cell in view taken.
TEST_F(ViewGeometryTest, TheRedrawWalkPlacesEachCellAsHexToScreen) {
    struct Origin {
        int32_t x, y;
    };
    struct Cell {
        int32_t x, y, sx, sy;
        bool operator==(const Cell&) const = default;
    };
    struct Area {
        int32_t width, height;
    };
    for (const Area area : {Area{1152, 864}, Area{800, 600}, Area{1023, 767}}) {
        for (int32_t mode = 0; mode <= 6; ++mode) {
            mapviewtest::LayOutWorkArea(area.width, area.height, mode);
            for (const Origin o : {Origin{0, 0}, Origin{1, 0}, Origin{3, 5}, Origin{-3, -2}, Origin{-4, 7}, Origin{150, 151}}) {
                mapview::ViewOriginX = o.x;
                mapview::ViewOriginY = o.y;
                int64_t misplaced = 0;
                std::vector<Cell> walked;
                mapview::ForEachViewCell([&](int32_t x, int32_t y, int32_t sx, int32_t sy) {
                    const ScreenPoint s = mapview::HexToScreen(x, y);
                    walked.push_back(Cell{x, y, sx, sy});
                    misplaced += s.x != sx || s.y != sy;
                });
                std::vector<Cell> plain;
                const int32_t columns = screen::MapAreaWidth / screen::HexColumnStep + 1;
                const int32_t rows = screen::MapAreaHeight / screen::HexRowStep + 2;
                for (int32_t c = 0; c <= columns; ++c)
                    for (int32_t r = 0; r <= rows; ++r) {
                        const int32_t x = o.x + c, y = o.y + r - ((c & 1) && (o.x & 1) ? 1 : 0);
                        const ScreenPoint s = mapview::HexToScreen(x, y);
                        if (mapview::IsCellInView(s)) plain.push_back(Cell{x, y, s.x, s.y});
                    }
                SCOPED_TRACE(testing::Message() << area.width << " x " << area.height << " mode " << mode << " origin "
                                                << o.x << ", " << o.y);
                EXPECT_GT(walked.size(), 40u);
                EXPECT_EQ(misplaced, 0);
                EXPECT_TRUE(walked == plain) << walked.size() << " cells walked, " << plain.size() << " in view";
            }
        }
    }
}

// Columns left of the origin keep the half-row pattern: a column an even distance to the left
// lies on the rows of the origin column, an odd distance on those of its neighbours.
TEST_F(ViewGeometryTest, ColumnsLeftOfTheOriginKeepTheHalfRowPattern) {
    for (int32_t mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(mode);
        mapview::SetViewMode(mode, false);
        for (int32_t originX : {10, 11, -3, -4}) {
            ViewOriginX = originX;
            ViewOriginY = 4;
            const int32_t origin = mapview::HexToScreen(originX, 7).y;
            const int32_t next = mapview::HexToScreen(originX + 1, 7).y;
            for (int32_t d = 1; d <= 6; ++d) {
                SCOPED_TRACE(d);
                const int32_t x = originX - d;
                // The odd-column rule of the grid: x odd stands half a row above x even.
                EXPECT_EQ(mapview::HexToScreen(x, 7).y, d % 2 == 0 ? origin : next);
                EXPECT_EQ(mapview::HexToScreen(x, 7).x, mapview::HexToScreen(originX, 7).x - d * Modes[mode].cs);
                EXPECT_EQ(mapview::HexToScreen(originX + d, 7).y, d % 2 == 0 ? origin : next);
            }
        }
    }
}

// Every cell the view walks, at both origin parities and with a negative origin: the middle of the
// hex's cell is found again by ScreenToHex.
TEST_F(ViewGeometryTest, ScreenToHexFindsEveryDrawnHexAgain) {
    for (int32_t mode = 0; mode < 7; ++mode) {
        SCOPED_TRACE(mode);
        mapview::SetViewMode(mode, false);
        const ModeRow m = Modes[mode];
        for (auto [ox, oy] : {std::pair{0, 0}, {1, 0}, {6, 3}, {7, 3}, {-3, -1}, {-4, -2}}) {
            ViewOriginX = ox;
            ViewOriginY = oy;
            const int32_t columns = 948 / m.cs + 1, rows = 788 / m.rs + 1;
            for (int32_t x = ox; x <= ox + columns; ++x)
                for (int32_t y = oy - 1; y <= oy + rows; ++y) {
                    const ScreenPoint s = mapview::HexToScreen(x, y);
                    if (s.y < 22 - m.rs) continue;  // above the cells the walk looks at
                    screen::CursorPoint = ScreenPoint{s.x + m.w / 2, s.y + m.h / 2};
                    const MapHex h = mapview::ScreenToHex();
                    ASSERT_EQ(h.x, x) << ox << "," << oy << " hex " << x << "," << y;
                    ASSERT_EQ(h.y, y) << ox << "," << oy << " hex " << x << "," << y;
                }
        }
    }
    screen::CursorPoint = ScreenPoint{5000, 5000};
    EXPECT_EQ(mapview::ScreenToHex().x, 300);
    EXPECT_EQ(mapview::ScreenToHex().y, 300);
}

// Mode 0: the test rectangles of two columns overlap by 12 pixels (both edges count); a point there
// goes to the left column.
TEST_F(ViewGeometryTest, AClickInTheOverlapOfTwoColumnsGoesLeft) {
    mapview::SetViewMode(0, false);
    ViewOriginX = 0;
    ViewOriginY = 0;
    // Column 1's rectangle starts at 40 - 5 - 11 + 22 = 46; column 0's ends at -16 + 51 + 22 = 57.
    for (int32_t px : {46, 50, 57}) {
        screen::CursorPoint = ScreenPoint{px, 22 + 30};
        EXPECT_EQ(mapview::ScreenToHex().x, 0) << px;
    }
    screen::CursorPoint = ScreenPoint{58, 22 + 30};
    EXPECT_EQ(mapview::ScreenToHex().x, 1);
}

TEST_F(ViewGeometryTest, IsHexOnScreenWantsTheWholeCell) {
    mapview::SetViewMode(0, false);
    ViewOriginX = 0;
    ViewOriginY = 0;
    EXPECT_FALSE(mapview::IsHexOnScreen(0, 0));   // cut on the left and the top
    EXPECT_FALSE(mapview::IsHexOnScreen(1, 0));   // a row above the area
    EXPECT_TRUE(mapview::IsHexOnScreen(1, 1));    // (51, 22)
    EXPECT_TRUE(mapview::IsHexOnScreen(2, 1));    // (91, 44)
    // The last whole column: sx <= 22 + 948 - 51 = 919, sx = 40 x - 11 + 22.
    EXPECT_TRUE(mapview::IsHexOnScreen(22, 1));   // 891
    EXPECT_FALSE(mapview::IsHexOnScreen(23, 1));  // 931
    // The last whole row of an odd column: sy <= 22 + 788 - 44 = 766, sy = 44 (y - 1) + 22.
    EXPECT_TRUE(mapview::IsHexOnScreen(1, 17));   // 726
    EXPECT_FALSE(mapview::IsHexOnScreen(1, 18));  // 770
}

TEST_F(ViewGeometryTest, CentringFillsTheViewOrCentresASmallMap) {
    mapview::SetViewMode(0, false);  // 23 columns, 17 rows
    SetMapExtent(299, 299);
    mapview::CenterViewOnHex(150, 150);
    EXPECT_EQ(ViewOriginX, 150 - 11);
    EXPECT_EQ(ViewOriginY, 150 - 8);
    mapview::CenterViewOnHex(0, 0);
    EXPECT_EQ(ViewOriginX, -1);
    EXPECT_EQ(ViewOriginY, -1);
    mapview::CenterViewOnHex(299, 299);
    EXPECT_EQ(ViewOriginX, 299 - 23 + 1);
    EXPECT_EQ(ViewOriginY, 299 - 17 + 1);
    // A 20-column map in a view cut to 40 columns sits at -(40 - 19) / 2 whatever hex is asked.
    mapview::SetViewMode(1, false);
    screen::MapAreaWidth = 40 * 21;
    SetMapExtent(19, 19);
    for (int32_t x : {0, 10, 19, 250}) {
        mapview::CenterViewOnHex(x, 5);
        EXPECT_EQ(ViewOriginX, -10) << x;
    }
}

TEST_F(ViewGeometryTest, SetMapExtentHoldsTheSizeAndMovesTheScrollLimits) {
    mapview::SetViewMode(0, false);
    SetMapExtent(5, 400);
    EXPECT_EQ(MapMaxX, 19);
    EXPECT_EQ(MapMaxY, 299);
    mapview::UpdateScrollLimits();
    EXPECT_EQ(mapview::ScrollLimitX, 19 - 23);
    EXPECT_EQ(mapview::ScrollLimitY, 299 - 17);
}

// Zooming keeps the hex under the mouse: the origin moves by the difference of the hexes.
TEST_F(ViewGeometryTest, RecenteringAfterAZoomKeepsTheHexUnderTheMouse) {
    SetMapExtent(299, 299);
    mapview::SetViewMode(0, false);
    mapview::CenterViewOnHex(150, 150);
    screen::CursorPoint = ScreenPoint{400, 300};
    const MapHex before = mapview::ScreenToHex();
    for (int32_t mode : {1, 4, 5, 0}) {
        SCOPED_TRACE(mode);
        mapview::SetViewMode(mode, false);
        mapview::RecenterViewAfterZoom(before.x, before.y);
        const MapHex after = mapview::ScreenToHex();
        EXPECT_EQ(after.x, before.x);
        EXPECT_EQ(after.y, before.y);  // an odd shift of columns too, which turns the half rows over
    }
    mapview::RecenterViewAfterZoom(999, 999);
    mapview::CenterViewOnHex(149, 149);
    const int32_t ox = ViewOriginX, oy = ViewOriginY;
    ViewOriginX = ViewOriginY = 0;
    mapview::RecenterViewAfterZoom(999, 999);
    EXPECT_EQ(ViewOriginX, ox);
    EXPECT_EQ(ViewOriginY, oy);
}

TEST_F(ViewGeometryTest, HexSideAtCursorCutsTheCellInSixths) {
    mapview::SetViewMode(0, false);  // thirds of 17 pixels, halves of 22 rows
    ViewOriginX = 0;
    ViewOriginY = 0;
    const ScreenPoint s = mapview::HexToScreen(2, 2);
    struct Case {
        int32_t dx, dy, side;
    };
    for (Case c : {Case{0, 0, 32}, {17, 0, 32}, {18, 5, 1}, {34, 22, 1}, {35, 1, 2}, {51, 22, 2}, {0, 23, 16},
                   {20, 30, 8}, {40, 44, 4}, {52, 10, 1}, {10, 45, 1}}) {
        screen::CursorPoint = ScreenPoint{s.x + c.dx, s.y + c.dy};
        EXPECT_EQ(mapview::HexSideAtCursor(2, 2), c.side) << c.dx << "," << c.dy;
    }
}

TEST_F(ViewGeometryTest, TheViewerIsTheOtherForceOnlyWhenTheComputerPlaysTheCurrentOne) {
    struct Case {
        int32_t mode, computer, current, viewer;
    };
    for (Case c : {Case{ModeGame, 0, 0, 1}, {ModeGame, 1, 1, 0}, {ModeGame, 1, 0, 0}, {ModeGame, 3, 0, 0},
                   {ModeGame, 3, 1, 1}, {ModeGame, 2, 1, 1}, {ModeDeploymentEditor, 0, 0, 0}}) {
        AppMode = c.mode;
        ComputerPlayerSetting = c.computer;
        CurrentForce = c.current;
        EXPECT_EQ(mapview::ViewingForce(), c.viewer) << c.mode << " " << c.computer << " " << c.current;
    }
}

TEST_F(ViewGeometryTest, ModeTextsAndThePlaceNameCount) {
    const char* expected[7] = {"The current mapview is large 2d mode.", "The current mapview is small 2d mode.",
                               "The current mapview is large 3d mode.", "The current mapview is small 3d mode.",
                               nullptr, "The current mapview is huge 2d mode.", nullptr};
    std::string last;
    for (int32_t mode = 0; mode < 7; ++mode) {
        ZoomMode = mode;
        const std::string text = mapview::ZoomModeText();
        EXPECT_EQ(text, expected[mode] ? expected[mode] : last) << mode;
        last = text;
        EXPECT_EQ(IsZoomLarge(ZoomMode), mode == 0 || mode == 2);
    }
    for (auto& p : PlaceNameTable) p = PlaceName{NoHex, NoHex, {}};
    EXPECT_EQ(mapview::UsedPlaceNameCount(), 0);
    PlaceNameTable[0] = PlaceName{3, 4, "Orlen"};
    PlaceNameTable[1] = PlaceName{5, 6, "Tarsk"};
    PlaceNameTable[3] = PlaceName{5, 7, "Vell"};
    EXPECT_EQ(mapview::UsedPlaceNameCount(), 2);
    for (auto& p : PlaceNameTable) p = PlaceName{1, 1, "A"};
    EXPECT_EQ(mapview::UsedPlaceNameCount(), 800);
}

}  // namespace
