// The overlays (arrows, circles, place-name labels, the view options' texts) and the microview
// (tile placement, scrolling limits, hints, the viewport frame) through the recording toolkit.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "mapview/MapOverlays.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapViewScreen.h"
#include "mapview/Microview.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Keys.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

namespace screen = gfx::screen;
using Args = std::vector<int32_t>;

class OverlaysTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"........", "........", "........", "........", "........"});
        SetMapExtent(99, 99);
        mapview::MicroviewFirstColumn = mapview::MicroviewFirstRow = 0;
    }
    void TearDown() override {
        for (auto& p : PlaceNameTable) p = PlaceName{NoHex, NoHex, {}};
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
};

TEST_F(OverlaysTest, TheViewOptionsTexts) {
    struct Case {
        int32_t* option;
        int32_t value;
        std::string (*text)();
        const char* expected;
    };
    const std::vector<Case> cases = {
        {&ObjectiveView, 0, mapview::ObjectivesStatusText, "Objectives are currently not floating."},
        {&ObjectiveView, 2, mapview::ObjectivesStatusText, "Objectives are currently floating."},
        {&PortView, 1, mapview::PortsStatusText, "Ports are currently not floating."},
        {&AirfieldView, 2, mapview::AirfieldsStatusText, "Airfields are currently floating."},
        {&WeatherView, 0, mapview::WeatherStatusText, "Weather is currently invisible."},
        {&WeatherView, 2, mapview::WeatherStatusText, "Weather is currently visible."},
        {&UnitVisibilityView, 1, mapview::UnitIconsStatusText, "Unit icons are currently visible."},
        {&SupplyView, 1, mapview::SupplyStatusText, "Current supply view option: sources."},
        {&SupplyView, 2, mapview::SupplyStatusText, "Current supply view option: trace."},
        {&PossessionView, 2, mapview::PossessionStatusText, "Current possession view option: borders."},
        {&PlaceNameView, 2, mapview::PlaceNamesStatusText, "Place names are floating."},
        {&GridView, 0, mapview::GridStatusText, "Grid overlay is invisible."},
    };
    for (const Case& c : cases) {
        *c.option = c.value;
        EXPECT_EQ(std::string(c.text()), c.expected);
    }
    // A value without a text gives again the text the option gave last.
    WeatherView = 1;
    EXPECT_EQ(std::string(mapview::WeatherStatusText()), "Weather is currently visible.");
    GridView = 7;
    EXPECT_EQ(std::string(mapview::GridStatusText()), "Grid overlay is invisible.");
}

// From (2, 2) at (91, 88) to (4, 2) at (171, 88): middles at (115, 110) and (195, 110); the head's
// base 12 / tan(pi / 4) = 12 pixels back from the tip, its wings 6 pixels either side.
TEST_F(OverlaysTest, ArrowsRunFromMiddleToMiddle) {
    mapview::DrawArrowBetweenHexes(2, 2, 2, 2, 0xFF0000);
    mapview::DrawArrowBetweenHexes(2, 2, 999, 2, 0xFF0000);
    EXPECT_TRUE(toolkit_.calls.empty());
    mapview::DrawArrowBetweenHexes(2, 2, 4, 2, 0x00FFFF);
    ASSERT_EQ(toolkit_.Count("DrawLine"), 1);
    const Args line = toolkit_.Named("DrawLine")[0].args;
    EXPECT_EQ(line[0], 115);
    EXPECT_EQ(line[1], 110);
    EXPECT_NEAR(line[2], 183, 1);  // cut toward zero from a product of doubles
    EXPECT_EQ(line[3], 110);
    const Args head = toolkit_.Named("FillTriangle")[0].args;
    EXPECT_EQ(head[0], 195);
    EXPECT_EQ(head[1], 110);
    EXPECT_NEAR(head[2], 183, 1);
    EXPECT_NEAR(head[3], 116, 1);
    EXPECT_NEAR(head[4], 183, 1);
    EXPECT_NEAR(head[5], 104, 1);
    EXPECT_EQ(head[6], 0x00FFFF);
    EXPECT_EQ(toolkit_.Named("ClipToRect")[0].args, (Args{22, 22, 948, 788}));
}

// Three hexes around (2, 2) at (91, 88): left 91 - 120 + 4, top 88 - 132, right 91 + 120 + 4 + 40,
// bottom 88 + 132 + 44; white, 2 pixels.
TEST_F(OverlaysTest, TheHexCircleSpansThreeHexes) {
    mapview::DrawHexCircle(2, 2);
    EXPECT_EQ(toolkit_.Named("DrawEllipse")[0].args, (Args{-25, -44, 280, 308, 2, 0xFFFFFF}));
}

// A label reaching into a cell is drawn again, clipped to the cell, when the cell is drawn; shown
// unclipped it is drawn whole in the large font.
TEST_F(OverlaysTest, PlaceNameLabelsAreClippedToTheCell) {
    std::memset(PlaceNameTable, 0, sizeof PlaceNameTable);
    for (auto& p : PlaceNameTable) p.x = NoHex;
    PlaceNameTable[0] = PlaceName{3, 3, "Orlenburg"};
    const ScreenRect r = mapview::PlaceNameLabelRect(0);
    ASSERT_NE(r.x, 9999);
    EXPECT_EQ(r.width, 9 * 8);  // the recording toolkit's 8 pixels a character
    const ScreenPoint neighbour = mapview::HexToScreen(4, 3);
    PlaceNameView = 1;
    mapview::DrawPlaceNameLabels(neighbour.x, neighbour.y);
    ASSERT_EQ(toolkit_.Count("DrawTextAt"), 1);
    EXPECT_EQ(toolkit_.Named("DrawTextAt")[0].text, "Orlenburg");
    EXPECT_EQ(toolkit_.Named("ClipToRect")[0].args, (Args{neighbour.x - 1, neighbour.y - 1, 51, 44}));
    PlaceNameView = 3;
    toolkit_.calls.clear();
    mapview::DrawPlaceNameLabels(neighbour.x, neighbour.y);
    EXPECT_EQ(toolkit_.Count("ClipToRect"), 0);
    EXPECT_EQ(toolkit_.Named("DrawTextAt")[0].args[2], FontLarge);
    // Far away, nothing.
    toolkit_.calls.clear();
    const ScreenPoint far = mapview::HexToScreen(15, 12);
    mapview::DrawPlaceNameLabels(far.x, far.y);
    EXPECT_EQ(toolkit_.Count("DrawTextAt"), 0);
}

// A town that is an objective: in the game's larger views its hex prints the value (large font,
// its top 6 above the middle of the row) and the name goes on the line under it instead of over
// it; where no value is printed the name stays centred on the hex.
TEST_F(OverlaysTest, APlaceNameGoesUnderTheObjectiveValueOfItsHex) {
    PlaceNameTable[0] = PlaceName{3, 3, "Varholt"};
    Hex(3, 3).VictoryPoints = 20;
    const uint32_t fog = GameOptionFlags[OptionFogOfWar];
    GameOptionFlags[OptionFogOfWar] = 0;
    AppMode = ModeGame;
    const ScreenPoint s = mapview::HexToScreen(3, 3);
    // 51 x 44 cells: the value's text from s.y + 16, its line 14 high; the name 10 high.
    struct Case {
        int32_t objectiveView, appMode;
        bool printed;
        int32_t nameTop;
    } cases[] = {
        {1, ModeGame, true, s.y + 16 + 14},
        {2, ModeGame, true, s.y + 16 + 14},
        {0, ModeGame, false, s.y + 22 - 5},
        {1, ModeDeploymentEditor, false, s.y + 22 - 5},
    };
    for (const Case& c : cases) {
        ObjectiveView = c.objectiveView;
        AppMode = c.appMode;
        EXPECT_EQ(mapview::IsObjectiveValuePrinted(3, 3), c.printed) << c.objectiveView << " " << c.appMode;
        const ScreenRect r = mapview::PlaceNameLabelRect(0);
        EXPECT_EQ(r.x, s.x + 51 / 2 - 7 * 8 / 2);
        EXPECT_EQ(r.y, c.nameTop) << c.objectiveView << " " << c.appMode;
    }
    // On water the hex painter draws no marker, so no value: the name stays centred.
    ObjectiveView = 1;
    AppMode = ModeGame;
    Hex(3, 3).TerrainLayers[LayerShallowWater] = 63;
    EXPECT_FALSE(mapview::IsObjectiveValuePrinted(3, 3));
    EXPECT_EQ(mapview::PlaceNameLabelRect(0).y, s.y + 22 - 5);
    Hex(3, 3).TerrainLayers[LayerShallowWater] = 0;
    // The value as the marker prints it, fitted to its 14-row line across the cell (its ink from 2
    // above the place it is written at), and the name drawn below that line: their inks never
    // overlap, whatever the large font's height.
    toolkit_.calls.clear();
    mapview::DrawObjectiveMarker(3, 3, s.x, s.y);
    ASSERT_EQ(toolkit_.Count("DrawTextInBox"), 1);
    const auto value = toolkit_.Named("DrawTextInBox")[0];
    EXPECT_EQ(value.text, "20");
    EXPECT_EQ(value.args, (Args{s.x, s.y + 16 - 2, 51, 14, FontLarge, 0, static_cast<int32_t>(gfx::TextAlign::Centre)}));
    PlaceNameView = 1;
    toolkit_.calls.clear();
    mapview::DrawPlaceNameLabels(s.x, s.y);
    ASSERT_EQ(toolkit_.Count("DrawTextAt"), 1);
    EXPECT_GE(toolkit_.Named("DrawTextAt")[0].args[1], value.args[1] + 14);
    ASSERT_EQ(toolkit_.inks.size(), 2u);
    EXPECT_TRUE(toolkit_.touching.empty()) << "the value and the name overlap";
    GameOptionFlags[OptionFogOfWar] = fog;
    Hex(3, 3).VictoryPoints = 0;
}

// The deployment editor writes the selected formation's objective number ("Obj 1", small font, its
// top 5 above the middle of the row, held to the hex's column) on its hex: a place name there goes on the line under it;
// where the formation has no point the name stays centred.
TEST_F(OverlaysTest, InTheDeploymentEditorAPlaceNameGoesUnderTheObjectiveNumber) {
    PlaceNameTable[0] = PlaceName{3, 3, "Varholt"};
    AppMode = ModeDeploymentEditor;
    CurrentForce = 0;
    SelectedFormation = 0;
    ObjectiveTrackInUse[0] = 0;
    for (ObjectivePoint& p : FormationTable[0].tracks[0].points) p = ObjectivePoint{999, 999, 0};
    const ScreenPoint s = mapview::HexToScreen(3, 3);
    // 51 x 44 cells: centred, the name's top at 22 - 10 / 2.
    EXPECT_EQ(mapview::PlaceNameLabelRect(0).y, s.y + 22 - 5);
    FormationTable[0].tracks[0].points[0] = ObjectivePoint{3, 3, 0};
    toolkit_.calls.clear();
    mapview::DrawObjectiveNumber(3, 3, s.x + 25, s.y + 22);
    // Fitted to its hex's 40-pixel column, on the line whose top is 5 above the row's middle.
    ASSERT_EQ(toolkit_.Count("DrawTextInBox"), 1);
    const auto number = toolkit_.Named("DrawTextInBox")[0];
    EXPECT_EQ(number.text, "Obj 1");
    EXPECT_EQ(number.args, (Args{s.x + 25 - 20, s.y + 22 - 5 - gfx::TextInkAbove, 40, 10 + gfx::TextInkAbove, FontSmall, 0,
                                 static_cast<int32_t>(gfx::TextAlign::Centre)}));
    // The name's ink begins where the number's 10-pixel line ends: it is written 2 rows lower,
    // which its accents reach above.
    EXPECT_EQ(mapview::PlaceNameLabelRect(0).y, s.y + 22 - 5 + 10 + 2);
    AppMode = ModeGame;
    EXPECT_EQ(mapview::PlaceNameLabelRect(0).y, s.y + 22 - 5) << "the game writes no objective number";
    FormationTable[0].tracks[0].points[0] = ObjectivePoint{999, 999, 0};
}

// Within a redraw pass the labels are picked out per view column; every cell of the view still
// draws the labels, clipped, in the order the plain scan of the whole table draws them (seeded
// names of every length, many overlapping, some off the view).
TEST_F(OverlaysTest, ALabelsPassDrawsWhatTheWholeTableScanDraws) {
    std::mt19937 rng(5);
    for (int i = 0; i < 80; ++i) {
        PlaceName& p = PlaceNameTable[i];
        p = PlaceName{static_cast<int32_t>(rng() % 30), static_cast<int32_t>(rng() % 24), {}};
        const std::string name(1 + rng() % 20, static_cast<char>('A' + i % 26));
        std::memcpy(p.name, name.data(), name.size());
    }
    PlaceNameTable[7].x = NoHex;
    auto draw = [&] {
        toolkit_.calls.clear();
        mapview::ForEachViewCell([](int32_t, int32_t, int32_t sx, int32_t sy) { mapview::DrawPlaceNameLabels(sx, sy); });
        std::vector<std::string> out;
        for (const auto& c : toolkit_.calls) {
            std::string line = c.name + " " + c.text;
            for (int32_t a : c.args) line += " " + std::to_string(a);
            out.push_back(line);
        }
        return out;
    };
    for (int32_t view : {1, 3}) {
        PlaceNameView = view;
        const std::vector<std::string> plain = draw();
        mapview::KeepPlaceLabelsForPass();
        const std::vector<std::string> kept = draw();
        mapview::DropPlaceLabels();
        EXPECT_GT(plain.size(), 100u);
        EXPECT_EQ(kept, plain) << "place name view " << view;
    }
    // A view that shows none of the names keeps none for its pass, and draws none.
    const int32_t originX = mapview::ViewOriginX, originY = mapview::ViewOriginY;
    mapview::ViewOriginX = mapview::ViewOriginY = 200;
    for (int32_t view : {1, 3}) {
        PlaceNameView = view;
        mapview::KeepPlaceLabelsForPass();
        EXPECT_TRUE(draw().empty()) << "place name view " << view;
        mapview::DropPlaceLabels();
        EXPECT_TRUE(draw().empty()) << "place name view " << view;
    }
    // Once a pass is over its view's labels are looked up afresh.
    mapview::KeepPlaceLabelsForPass();
    mapview::DropPlaceLabels();
    mapview::ViewOriginX = originX;
    mapview::ViewOriginY = originY;
    EXPECT_GT(draw().size(), 100u);
}

// Tiles: 2 pixels a column, even columns a pixel lower; an odd first column lifts all by 2.
TEST_F(OverlaysTest, MicroviewTilesAlternateByColumn) {
    const ScreenRect g = mapview::MicroviewGrid();
    EXPECT_EQ(mapview::MicroviewTileOrigin(0, 0).x, g.x);
    EXPECT_EQ(mapview::MicroviewTileOrigin(0, 0).y, g.y - 1);
    EXPECT_EQ(mapview::MicroviewTileOrigin(1, 0).y, g.y - 2);
    EXPECT_EQ(mapview::MicroviewTileOrigin(1, 3).y, g.y + 4);
    EXPECT_EQ(mapview::MicroviewTileOrigin(5, 0).x, g.x + 10);
    mapview::MicroviewFirstColumn = 1;
    EXPECT_EQ(mapview::MicroviewTileOrigin(1, 0).y, g.y - 4);
    EXPECT_EQ(mapview::MicroviewTileOrigin(2, 0).y, g.y - 3);
}

// At the first column the west key and the left band do nothing, and the hint says so.
TEST_F(OverlaysTest, TheMicroviewCannotScrollPastItsEdges) {
    EXPECT_EQ(mapview::ScrollDirectionForKey(platform::VK_LEFT), 8);
    EXPECT_EQ(mapview::ScrollDirectionForKey(platform::VK_UP), 8);
    EXPECT_EQ(mapview::ScrollDirectionForKey(platform::VK_RIGHT), 2);
    EXPECT_EQ(mapview::ScrollDirectionForKey(platform::VK_DOWN), 4);
    const ScreenRect p = mapview::MicroviewPanel(), g = mapview::MicroviewGrid();
    screen::CursorPoint = ScreenPoint{p.x + 3, g.y + 20};
    EXPECT_EQ(mapview::ScrollDirectionForKey(0), 8);
    char first[128] = "", second[128] = "";
    mapview::MicroviewHint(first, second, sizeof first);
    EXPECT_STREQ(first, "The microview can not scroll in this direction.");
    screen::CursorPoint = ScreenPoint{g.x + g.width + 3, g.y + 20};
    EXPECT_EQ(mapview::ScrollDirectionForKey(0), 2);
    mapview::MicroviewHint(first, second, sizeof first);
    EXPECT_STREQ(first, "Scroll microview east.");
    screen::CursorPoint = ScreenPoint{g.x + 7, g.y + 9};
    EXPECT_EQ(mapview::ScrollDirectionForKey(0), 8);
    mapview::MicroviewHint(first, second, sizeof first);
    EXPECT_STREQ(first, "Click to center on this location.");
    EXPECT_STREQ(second, "Location 3,5, ");  // open ground: nothing to describe
    // A scroll east moves the first column by 2 and the grid's pixels 4 to the left.
    mapview::ScrollMicroview(2);
    EXPECT_EQ(mapview::MicroviewFirstColumn, 2);
    EXPECT_EQ(toolkit_.Named("ScrollBackBufferArea")[0].args, (Args{g.x, g.y, g.width, g.height, -4, 0}));
}

// The viewport frame keeps the pixels under it, and erasing puts them back; a second erase does
// nothing.
TEST_F(OverlaysTest, TheViewportFrameIsErasedFromItsSavedPixels) {
    AppMode = ModeGame;
    mapview::ViewOriginX = 10;
    mapview::ViewOriginY = 6;
    mapview::DrawMicroviewViewport();
    ASSERT_EQ(toolkit_.Count("SaveViewportPixels"), 1);
    const ScreenPoint o = mapview::MicroviewTileOrigin(10, 6);
    const Args saved = toolkit_.Named("SaveViewportPixels")[0].args;
    EXPECT_EQ(saved[0], o.x);
    EXPECT_EQ(saved[1], o.y);
    EXPECT_EQ(toolkit_.Count("DrawLine"), 4);
    mapview::EraseMicroviewViewport();
    mapview::EraseMicroviewViewport();
    EXPECT_EQ(toolkit_.Count("RestoreViewportPixels"), 1);
}

// Seeded random owners, water and hexes out of play over the whole grid.
void ScatterOwners(std::mt19937& rng) {
    for (int32_t x = 0; x < MapGridSize; ++x)
        for (int32_t y = 0; y < MapGridSize; ++y) {
            HexRecord& h = Hex(x, y);
            h.GroundBits = static_cast<uint8_t>(rng());
            h.HexFlags = rng() % 6 == 0 ? HexNonPlayable : 0;
            h.TerrainLayers[LayerShallowWater] = rng() % 7 == 0 ? 63 : 0;
            h.TerrainLayers[LayerDeepWater] = rng() % 9 == 0 ? 63 : 0;
        }
}

// The sides of a hex across which a neighbour in play and on land is held by the other force,
// against the rule written out apart in the map view's test kit (each neighbour found and tested for the map): on
// seeded random owners, water and hexes out of play, on maps of several extents, for every hex of
// the map, of its edges and of the rows and columns beyond them.
TEST_F(OverlaysTest, OwnershipBorderSidesFollowEveryNeighbour) {
    const auto literal = mapviewtest::LiteralOwnershipBorderSides;
    std::mt19937 rng(77);
    struct Extent {
        int32_t maxX, maxY;
    };
    for (const Extent e : {Extent{19, 19}, Extent{40, 25}, Extent{23, 60}, Extent{299, 299}}) {
        SetMapExtent(e.maxX, e.maxY);
        ScatterOwners(rng);
        int64_t mismatches = 0, bordered = 0;
        for (int32_t x = -2; x <= std::min(e.maxX + 2, MapGridSize + 1); ++x)
            for (int32_t y = -2; y <= std::min(e.maxY + 2, MapGridSize + 1); ++y) {
                const int expected = literal(x, y);
                mismatches += mapview::OwnershipBorderSides(x, y) != expected;
                bordered += expected != 0;
            }
        EXPECT_EQ(mismatches, 0) << e.maxX << " x " << e.maxY;
        EXPECT_GT(bordered, 0);
    }
}

// A whole redraw keeps the owners of the view once: every hex in and around the kept hexes answers
// as the rule written out, on seeded random maps of several extents and kept rectangles that reach
// past the map and the grid. The kept answers are the pass's own (owners changed meanwhile do not
// show) until the pass drops them; a view that draws flags, not borders, keeps nothing.
TEST_F(OverlaysTest, OwnershipBordersKeptForAPassAnswerAsTheRule) {
    struct Case {
        int32_t maxX, maxY;
        int32_t left, top, right, bottom;
    };
    const std::vector<Case> cases = {
        {19, 19, -1, -2, 25, 22},       {40, 25, 3, 4, 30, 20},        {23, 60, -5, -5, 40, 80},
        {299, 299, 150, 140, 310, 305}, {299, 299, -1, -1, 300, 300}, {299, 299, 0, 0, 2, 2},
    };
    std::mt19937 rng(78);
    PossessionView = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.left) + "," + std::to_string(c.top) + " .. " + std::to_string(c.right) + "," +
                     std::to_string(c.bottom) + " on " + std::to_string(c.maxX) + " x " + std::to_string(c.maxY));
        SetMapExtent(c.maxX, c.maxY);
        ScatterOwners(rng);
        const auto mismatches = [&] {
            int64_t n = 0;
            for (int32_t x = c.left - 2; x <= c.right + 2; ++x)
                for (int32_t y = c.top - 2; y <= c.bottom + 2; ++y)
                    n += mapview::OwnershipBorderSides(x, y) != mapviewtest::LiteralOwnershipBorderSides(x, y);
            return n;
        };
        mapview::KeepOwnershipBordersForPass(c.left, c.top, c.right, c.bottom);
        EXPECT_EQ(mismatches(), 0);
        // Within the pass the hexes whose neighbours are all kept answer as kept: with the owners
        // of every other column turned, theirs stay as they were, though many a side now differs.
        const int32_t left = std::max(c.left, -1) + 1, right = std::min(c.right, MapGridSize) - 1;
        const int32_t top = std::max(c.top, -1) + 1, bottom = std::min(c.bottom, MapGridSize) - 1;
        std::vector<int> before;
        for (int32_t x = left; x <= right; ++x)
            for (int32_t y = top; y <= bottom; ++y) before.push_back(mapview::OwnershipBorderSides(x, y));
        for (int32_t i = 0; i < MapGridSize; i += 2)
            for (int32_t j = 0; j < MapGridSize; ++j) Hex(i, j).GroundBits ^= 1;
        int64_t changed = 0, unkept = 0;
        size_t k = 0;
        for (int32_t x = left; x <= right; ++x)
            for (int32_t y = top; y <= bottom; ++y, ++k) {
                unkept += mapview::OwnershipBorderSides(x, y) != before[k];
                changed += mapviewtest::LiteralOwnershipBorderSides(x, y) != before[k];
            }
        EXPECT_EQ(unkept, 0);
        EXPECT_GT(changed, 0);
        mapview::DropOwnershipBorders();
        EXPECT_EQ(mismatches(), 0);
    }
    // Flags drawn (columns as wide as a flag): nothing kept, the owners are read as they stand.
    PossessionView = 1;
    SetMapExtent(40, 40);
    ScatterOwners(rng);
    mapview::KeepOwnershipBordersForPass(0, 0, 40, 40);
    for (int32_t i = 0; i < MapGridSize; ++i)
        for (int32_t j = 0; j < MapGridSize; ++j) Hex(i, j).GroundBits ^= 1;
    int64_t mismatches = 0;
    for (int32_t x = 0; x <= 40; ++x)
        for (int32_t y = 0; y <= 40; ++y) mismatches += mapview::OwnershipBorderSides(x, y) != mapviewtest::LiteralOwnershipBorderSides(x, y);
    EXPECT_EQ(mismatches, 0);
    mapview::DropOwnershipBorders();
}

// Any rectangle a pass may keep, on the map, across its edges or wholly off it on any side (past
// the grid as well), or of no size: kept without fault, every hex in and around it answers as the
// rule written out, on seeded random maps and rectangles.
TEST_F(OverlaysTest, OwnershipBordersKeptForAnyRectangleAnswerAsTheRule) {
    std::mt19937 rng(79);
    const auto pick = [&](int32_t low, int32_t high) {
        return low + static_cast<int32_t>(rng() % static_cast<uint32_t>(high - low + 1));
    };
    PossessionView = 2;
    int64_t kept = 0;
    for (int32_t round = 0; round < 120; ++round) {
        const int32_t maxX = pick(19, 299), maxY = pick(19, 299);
        if (round % 10 == 0) {
            SetMapExtent(maxX, maxY);
            ScatterOwners(rng);
        }
        const int32_t width = pick(-3, 40), height = pick(-3, 40);
        int32_t left = pick(-10, MapMaxX + 5), top = pick(-10, MapMaxY + 5);
        switch (round % 5) {
            case 1: top = pick(-400, -3 - height); break;                     // above the map
            case 2: top = pick(MapMaxY + 2, MapGridSize + 400); break;        // below it
            case 3: left = pick(-400, -3 - width); break;                     // left of it
            case 4: left = pick(MapMaxX + 2, MapGridSize + 400); break;       // right of it
            default: break;
        }
        const int32_t right = left + width, bottom = top + height;
        SCOPED_TRACE(testing::Message() << left << "," << top << " .. " << right << "," << bottom << " on " << MapMaxX
                                        << " x " << MapMaxY);
        mapview::KeepOwnershipBordersForPass(left, top, right, bottom);
        kept += mapview::KeptSidesColumns * mapview::KeptSidesRows;
        int64_t mismatches = 0;
        for (int32_t x = std::min(left, right) - 2; x <= std::max(left, right) + 2; ++x)
            for (int32_t y = std::min(top, bottom) - 2; y <= std::max(top, bottom) + 2; ++y)
                mismatches += mapview::OwnershipBorderSides(x, y) != mapviewtest::LiteralOwnershipBorderSides(x, y);
        EXPECT_EQ(mismatches, 0);
        mapview::DropOwnershipBorders();
    }
    EXPECT_GT(kept, 0);
}

}  // namespace
