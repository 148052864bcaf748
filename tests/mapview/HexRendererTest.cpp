// The hex painter and the redraw family through the recording toolkit, in the large 2d view of
// the 1152 x 864 work area (map area at (22, 22), origin (0, 0)): which sheets and cells are drawn
// in which order for one hex, the counters of a stack, and what each redraw paints.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/WorkArea.h"
#include "mapview/HexRenderer.h"
#include "mapview/MapOverlays.h"
#include "mapview/MapRedraw.h"
#include "mapview/MapRedrawWalk.h"
#include "mapview/MapViewScreen.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/PathSteps.h"
#include "state/PlaceNames.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScreenKit.h"
#include "tests/mapview/MapViewKit.h"

namespace {

using Args = std::vector<int32_t>;

// The owner border sides the rule gives each hex of the view, as sheet cell and place, sorted.
std::vector<std::vector<int32_t>> BordersOfTheRule() {
    namespace ts = terrainsheet;
    std::vector<std::vector<int32_t>> out;
    mapview::ForEachViewCell([&](int32_t x, int32_t y, int32_t sx, int32_t sy) {
        if (!IsHexOnMap(x, y)) return;
        const HexRecord& h = Hex(x, y);
        if ((h.HexFlags & HexNonPlayable) || h.TerrainLayers[LayerShallowWater] || h.TerrainLayers[LayerDeepWater]) return;
        const int sides = mapviewtest::LiteralOwnershipBorderSides(x, y);
        for (int k = 0; k < HexSideCount; ++k)
            if (sides & (1 << k)) out.push_back({ts::BorderSideCell(k).column, ts::BorderSideCell(k).row, sx, sy});
    });
    std::sort(out.begin(), out.end());
    return out;
}

// A sprite as recorded: sheet and source cell (in cells of the mode's tile), and where.
struct Sprite {
    int32_t sheet, column, row, x, y;
};

class HexRendererTest : public ScreenTest<CMapViewScreen, CMapViewServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        mapviewtest::LayOutWorkArea(1152, 864, 0);
        mapviewtest::ClearViewOptions();
        LoadMapArt({"........", "........", "........", "........", "........"});
        SetMapExtent(19, 19);
    }
    void TearDown() override {
        mapviewtest::RestoreViewOptions();
        mapviewtest::ResetView();
        ScreenTest::TearDown();
    }
    // The tile sprites (cells of the mode's tile size) drawn so far.
    std::vector<Sprite> Tiles() const {
        std::vector<Sprite> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
            if (c.args[0] == gfx::screen::HexTileWidth && c.args[1] == gfx::screen::HexTileHeight)
                out.push_back({c.args[4], c.args[5] / c.args[0], c.args[6] / c.args[1], c.args[2], c.args[3]});
        return out;
    }
    // The counters drawn (large or small icon sheets): where each top-left went.
    std::vector<std::pair<int32_t, int32_t>> Counters() const {
        std::vector<std::pair<int32_t, int32_t>> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
            if (c.args[4] >= gfx::SheetUnitIcons0 && c.args[4] < gfx::SheetSmallUnitIcons0 + 110)
                out.push_back({c.args[2], c.args[3]});
        return out;
    }
    void DrawHex(int32_t x, int32_t y) {
        const ScreenPoint s = mapview::HexToScreen(x, y);
        mapview::DrawHexTerrain(x, y, s.x, s.y);
    }
};

// Objectives drawn with the hex in the game: the owner's flag and the value on a land hex with
// victory points; nothing on a hex without, nor on water whatever its points. Hex (2, 2) lies at
// (91, 88), so the large flag goes to (91 + 13, 88 + 14) and the value is centred on 91 + 25.
TEST_F(HexRendererTest, ObjectiveMarkersOnlyOnLandWithVictoryPoints) {
    const uint8_t fog = GameOptionFlags[OptionFogOfWar];
    GameOptionFlags[OptionFogOfWar] = 0;
    AppMode = ModeGame;
    ObjectiveView = 1;
    struct Case {
        const char* what;
        uint8_t points, shallow, deep;
        bool shown;
    };
    const Case cases[] = {{"land with points", 7, 0, 0, true},
                          {"land without", 0, 0, 0, false},
                          {"shallow water with points", 5, 63, 0, false},
                          {"deep water with points", 5, 0, 63, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Hex(2, 2).VictoryPoints = c.points;
        Hex(2, 2).TerrainLayers[LayerShallowWater] = c.shallow;
        Hex(2, 2).TerrainLayers[LayerDeepWater] = c.deep;
        toolkit_.calls.clear();
        DrawHex(2, 2);
        const std::vector<gfx::ToolkitCall> flags = toolkit_.Named("DrawForceFlag");
        ASSERT_EQ(flags.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        EXPECT_EQ(flags[0].args, (std::vector<int32_t>{static_cast<int32_t>(ForceRecords[0].flagIndex), 104, 102, 0}));
        // The value fitted to its line, centred on x 116.
        const std::vector<gfx::ToolkitCall> texts = toolkit_.Named("DrawTextInBox");
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, "7");
        EXPECT_EQ(texts[0].args[0] + texts[0].args[2] / 2, 116);
        EXPECT_EQ(texts[0].args[6], static_cast<int32_t>(gfx::TextAlign::Centre));
    }
    GameOptionFlags[OptionFogOfWar] = fog;
}

// The deployment editor shows what its right clicks placed: each force's supply points with the
// source symbol in the force's colour (column = force, row 0 of the supply sheet) and its reentry
// point (row 1), whoever holds the hex; a hex with neither gets no supply cell.
TEST_F(HexRendererTest, TheDeploymentEditorShowsSupplyAndReentryPoints) {
    AppMode = ModeDeploymentEditor;
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) p = {999, 999, 0};
    SupplyPointList[0][0] = {2, 2, 0};
    SupplyPointList[1][3] = {3, 3, 0};
    SetHexOwner(3, 3, 0);  // held by force 0: the point is force 1's all the same
    ReentryPoints[0] = {NoHex, NoHex, 0};
    ReentryPoints[1] = {2, 2, 0};
    struct Case {
        int32_t x, y;
        std::vector<std::pair<int32_t, int32_t>> cells;  // (column, row) of the supply sheet
    };
    const Case cases[] = {{2, 2, {{0, 0}, {1, 1}}}, {3, 3, {{1, 0}}}, {4, 4, {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        toolkit_.calls.clear();
        DrawHex(c.x, c.y);
        std::vector<std::pair<int32_t, int32_t>> cells;
        for (const Sprite& t : Tiles())
            if (t.sheet == gfx::SheetSupply) cells.emplace_back(t.column, t.row);
        EXPECT_EQ(cells, c.cells);
    }
    ReentryPoints[1] = {NoHex, NoHex, 0};
    for (auto& force : SupplyPointList)
        for (SupplyPoint& p : force) p = {999, 999, 0};
}

// Hex (2, 2) lies at (91, 88): 40 x 2 - 11 + 22, and a row less one plus half a row, 44 + 22 + 22.
// The layer bytes a hex has, found eight at a time, against each byte looked at alone: on seeded
// random records whose bytes are mostly zero, with the values whose low or high bits alone are set.
TEST(HexLayerBitsTest, EveryNonZeroLayerByteAndNoOther) {
    std::mt19937 rng(5);
    static const uint8_t values[] = {1, 2, 0x3F, 0x40, 0x7F, 0x80, 0x81, 0xFE, 0xFF};
    for (int round = 0; round < 20000; ++round) {
        HexRecord h{};
        for (uint8_t& b : h.TerrainLayers)
            if (rng() % 5 == 0) b = rng() % 2 ? values[rng() % std::size(values)] : static_cast<uint8_t>(rng());
        h.ShallowShore = static_cast<uint8_t>(rng());  // bytes past the layers count for nothing
        uint64_t expected = 0;
        for (int b = 0; b < TerrainLayerCount; ++b)
            if (h.TerrainLayers[b] != 0) expected |= uint64_t{1} << b;
        ASSERT_EQ(mapview::NonZeroLayerBits(h.TerrainLayers), expected) << "round " << round;
    }
}

TEST_F(HexRendererTest, OneHexIsPaintedFromTheGroundUp) {
    EXPECT_EQ(mapview::HexToScreen(2, 2).x, 91);
    EXPECT_EQ(mapview::HexToScreen(2, 2).y, 88);
    HexRecord& h = Hex(2, 2);
    h.TerrainLayers[LayerHills] = 5;          // sides north and south-east: cell (0, 4)
    h.TerrainLayers[LayerForest] = 64;        // isolated: cell (7, 7)
    h.TerrainLayers[LayerRiver] = 9;          // cell (1, 0)
    h.TerrainLayers[LayerShallowWater] = 63;  // whole hex: variant (2 % 4) * 4 + 2 = 10, cell (9, 2)
    h.TerrainLayers[LayerRoad] = 18;          // cell (2, 1)
    h.HexFlags |= HexAnchorage;
    GridView = 1;
    mapview::HighlightHexX = 2;
    mapview::HighlightHexY = 2;
    AppMode = ModeDeploymentEditor;
    DrawHex(2, 2);
    const std::vector<Sprite> tiles = Tiles();
    // The whole-hex water leaves out the open ground.
    const std::vector<std::vector<int32_t>> expected = {
        {1, 0, 4},                    // hills (tile set slot 1)
        {5, 7, 7},                    // forest (slot 5)
        {9, 1, 0},                    // river (slot 9)
        {2, 9, 2},                    // shallow water (slot 2)
        {15, 2, 1},                   // road (slot 15)
        {0, 0, 1},                    // the port symbol of the base sheet
        {gfx::SheetHexOutline, 7, 7}, // the grid
        {gfx::SheetBrassCursor, 7, 7} // the highlighted hex
    };
    ASSERT_EQ(tiles.size(), expected.size());
    for (size_t i = 0; i < tiles.size(); ++i) {
        EXPECT_EQ((std::vector<int32_t>{tiles[i].sheet, tiles[i].column, tiles[i].row}), expected[i]) << i;
        EXPECT_EQ(tiles[i].x, 91);
        EXPECT_EQ(tiles[i].y, 88);
    }
}

// Possession flags where the small flag (13 pixels) fits a column of the view; in the views whose
// columns are narrower (4 and 6) every flag would cover its neighbours, so the owners show as the
// borders of the other possession view.
TEST_F(HexRendererTest, PossessionFlagsOnlyWhereTheyFitAColumn) {
    AppMode = ModeDeploymentEditor;
    PossessionView = 1;
    Hex(3, 2).GroundBits |= 1;  // a neighbour of (2, 2) held by the other force
    for (int32_t mode = 0; mode <= 6; ++mode) {
        mapviewtest::LayOutWorkArea(1152, 864, mode);
        toolkit_.calls.clear();
        DrawHex(2, 2);
        const bool flags = mode != 4 && mode != 6;
        EXPECT_EQ(toolkit_.Count("DrawForceFlag"), flags ? 1 : 0) << mode;
        int borders = 0;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite")) borders += c.args[4] == gfx::SheetBorders;
        EXPECT_EQ(borders, flags ? 0 : 1) << mode;
    }
}

// Every whole redraw draws the ownership borders of the map as it stands: after each change that
// can move a border (hexes changing hands, water laid, hexes put out of play, another view size,
// another map) the borders drawn are those the rule gives each hex of the view on land in play.
TEST_F(HexRendererTest, EachWholeRedrawDrawsTheBordersOfTheMapAsItStands) {
    namespace ts = terrainsheet;
    AppMode = ModeDeploymentEditor;  // owners shown without fog
    PossessionView = 2;
    std::mt19937 rng(91);
    const auto scatter = [&](int32_t maxX, int32_t maxY) {
        SetMapExtent(maxX, maxY);
        for (int32_t x = 0; x <= maxX; ++x)
            for (int32_t y = 0; y <= maxY; ++y) Hex(x, y).GroundBits = static_cast<uint8_t>(rng() % 2);
    };
    // Sheet cell and place of each border side, sorted.
    using Border = std::vector<int32_t>;
    const auto expected = BordersOfTheRule;
    const auto drawn = [&] {
        toolkit_.calls.clear();
        mapview::RedrawMapView(mapview::RedrawAll);
        std::vector<Border> out;
        for (const Sprite& t : Tiles())
            if (t.sheet == gfx::SheetBorders) out.push_back({t.column, t.row, t.x, t.y});
        std::sort(out.begin(), out.end());
        return out;
    };
    struct Change {
        const char* name;
        std::function<void()> apply;
    };
    const std::vector<Change> changes = {
        {"the first map", [&] { scatter(19, 19); }},
        {"hexes changing hands", [&] { for (int32_t y = 0; y <= 19; y += 2) Hex(5, y).GroundBits ^= 1; }},
        {"water laid", [&] { for (int32_t x = 2; x <= 9; ++x) Hex(x, 6).TerrainLayers[LayerShallowWater] = LayerAllSides; }},
        {"hexes put out of play", [&] { for (int32_t y = 0; y <= 19; ++y) Hex(12, y).HexFlags |= HexNonPlayable; }},
        {"the smallest view", [&] { mapviewtest::LayOutWorkArea(1152, 864, 6); }},
        {"the view moved", [&] { mapview::ViewOriginX = 3, mapview::ViewOriginY = 2; }},
        {"another map", [&] { scatter(14, 11); }},
    };
    std::vector<Border> before;
    for (const Change& c : changes) {
        SCOPED_TRACE(c.name);
        c.apply();
        const std::vector<Border> want = expected();
        EXPECT_NE(want, before);
        EXPECT_EQ(drawn(), want);
        before = want;
    }
}

// Any view draws, on the map or off it: seeded random view sizes (from windows too small to show a
// hex to the largest), zooms, maps and origins, among them views wholly above, below, left and
// right of the map (past the grid as well). A whole redraw, then a scroll step, under the
// sanitizers; the borders the whole redraw draws are those the rule written out gives every land
// hex in play of the view, and a scroll's repaint draws no other.
TEST_F(HexRendererTest, AnyViewOnOrOffTheMapDrawsTheBordersOfTheRule) {
    namespace ts = terrainsheet;
    namespace screen = gfx::screen;
    AppMode = ModeDeploymentEditor;  // owners shown without fog
    PossessionView = 2;
    UnitVisibilityView = 1;
    const std::vector<PlaceName> savedNames(std::begin(PlaceNameTable), std::end(PlaceNameTable));
    for (PlaceName& p : PlaceNameTable) p.x = NoHex;
    std::mt19937 rng(1207);
    const auto pick = [&](int32_t low, int32_t high) {
        return low + static_cast<int32_t>(rng() % static_cast<uint32_t>(high - low + 1));
    };
    struct Extent {
        int32_t maxX, maxY;
    };
    const Extent extents[] = {{19, 19}, {47, 29}, {299, 299}};
    for (const Extent e : extents) {
        SetMapExtent(e.maxX, e.maxY);
        for (int32_t x = 0; x <= e.maxX; ++x)
            for (int32_t y = 0; y <= e.maxY; ++y) {
                HexRecord& h = Hex(x, y);
                h.GroundBits = static_cast<uint8_t>(rng() % 2);
                h.HexFlags = rng() % 9 == 0 ? HexNonPlayable : 0;
                h.TerrainLayers[LayerShallowWater] = rng() % 11 == 0 ? 63 : 0;
            }
    }
    for (int32_t i = 0; i < 6; ++i) AddUnit("force=0 type=10 at=" + std::to_string(i * 3) + "," + std::to_string(i * 2 + 1) + " rifles=10");
    PlaceNameTable[0] = PlaceName{4, 4, "Orlenburg"};
    PlaceNameTable[1] = PlaceName{0, 0, "Castrelle"};
    PlaceNameTable[2] = PlaceName{19, 19, "Varn"};
    // The view's cells by their corner: the hex drawn there and the borders the rule gives it.
    using Border = std::vector<int32_t>;
    const auto expected = BordersOfTheRule;
    const auto drawn = [&] {
        std::vector<Border> out;
        for (const Sprite& t : Tiles())
            if (t.sheet == gfx::SheetBorders) out.push_back({t.column, t.row, t.x, t.y});
        std::sort(out.begin(), out.end());
        return out;
    };
    screen::WorkAreaWidth = 1152;
    screen::WorkAreaHeight = 864;
    const char* const sides[] = {"near or on the map", "above", "below", "left", "right"};
    int64_t bordersDrawn = 0;
    for (int32_t round = 0; round < 60; ++round) {
        const Extent e = round < 2 ? extents[0] : extents[rng() % std::size(extents)];
        SetMapExtent(e.maxX, e.maxY);
        // A large window, then a small one, then any size down to none at all.
        screen::ClientWidth = round == 0 ? 1112 : round == 1 ? 616 : pick(0, 1152);
        screen::ClientHeight = round == 0 ? 708 : round == 1 ? 303 : pick(0, 864);
        const int32_t zoom = round < 2 ? ZoomTiny2d : pick(0, ZoomModeCount - 1);
        // The smallest view of a large window walks many thousand cells: kept to smaller windows.
        if (zoom == ZoomSmallest2d) screen::ClientWidth /= 3, screen::ClientHeight /= 3;
        mapview::SetViewMode(zoom, false);
        const int32_t columns = std::max(screen::VisibleHexColumns, 0) + 3, rows = std::max(screen::VisibleHexRows, 0) + 4;
        const int32_t side = round < 2 ? round : round % 5;
        switch (side) {
            case 0: mapview::ViewOriginX = pick(-columns, e.maxX + 2), mapview::ViewOriginY = pick(-rows, e.maxY + 2); break;
            case 1: mapview::ViewOriginX = pick(-columns, e.maxX), mapview::ViewOriginY = pick(-rows - 400, -rows); break;
            case 2: mapview::ViewOriginX = pick(-columns, e.maxX), mapview::ViewOriginY = pick(e.maxY + 2, MapGridSize + 400); break;
            case 3: mapview::ViewOriginX = pick(-columns - 400, -columns), mapview::ViewOriginY = pick(-rows, e.maxY); break;
            default: mapview::ViewOriginX = pick(e.maxX + 2, MapGridSize + 400), mapview::ViewOriginY = pick(-rows, e.maxY); break;
        }
        // First the tiny view scrolled 28 rows above the top of the map in a large window, then
        // that window made small, which leaves the view wholly above the map.
        if (round < 2) mapview::ViewOriginX = 0, mapview::ViewOriginY = -28;
        PlaceNameView = pick(0, 3);
        MovementPathView = pick(0, 2);
        ObjectiveView = pick(0, 2);
        SCOPED_TRACE(testing::Message() << "round " << round << ": " << sides[side] << ", client " << screen::ClientWidth
                                        << " x " << screen::ClientHeight << ", zoom " << zoom << ", origin "
                                        << mapview::ViewOriginX << "," << mapview::ViewOriginY << " on " << e.maxX
                                        << " x " << e.maxY);
        toolkit_.calls.clear();
        mapview::RedrawMapView(mapview::RedrawAll);
        const std::vector<Border> want = expected();
        EXPECT_EQ(drawn(), want);
        bordersDrawn += static_cast<int64_t>(want.size());
        if (side != 0) {
            EXPECT_TRUE(want.empty());  // wholly off the map: no hex of it shows
        }
        // A scroll step repaints the strips it uncovers: whatever border it draws is one of the
        // moved view's.
        toolkit_.calls.clear();
        mapview::ScrollMapView(pick(0, 7));
        const std::vector<Border> all = expected();
        for (const Border& b : drawn()) EXPECT_TRUE(std::binary_search(all.begin(), all.end(), b));
    }
    EXPECT_GT(bordersDrawn, 0);
    std::copy(savedNames.begin(), savedNames.end(), std::begin(PlaceNameTable));
}

// Mud on (2, 2) with mud to its north: in the large set-up's large views the mark is shaped to
// that neighbour (side 1: cell 0, 0 of the mud tile set); elsewhere the plain mark of the base sheet.
TEST_F(HexRendererTest, WeatherMarksAreShapedInTheLargeSetUpsLargeViews) {
    const uint8_t weather = GameOptionFlags[OptionWeather];
    const int32_t large = gfx::screen::LargeSetup;
    GameOptionFlags[OptionWeather] = 1;
    StandardRules = 0;
    AppMode = ModeScenarioEditor;
    Hex(2, 2).HexFlags |= HexMuddy;
    Hex(2, 1).HexFlags |= HexMuddy;
    struct Case {
        int32_t largeSetup, mode;
        std::vector<int32_t> cell;  // sheet, column, row
    };
    const Case cases[] = {
        {1, 0, {gfx::SheetTileSet0 + terrainsheet::MudSlot, 0, 0}},
        {1, 2, {gfx::SheetTileSet0 + terrainsheet::MudSlot, 0, 0}},
        {1, 1, {gfx::SheetTileSet0, 0, 6}},
        {0, 0, {gfx::SheetTileSet0, 0, 6}},
    };
    for (const Case& c : cases) {
        gfx::screen::LargeSetup = c.largeSetup;
        mapviewtest::LayOutWorkArea(1152, 864, c.mode);
        toolkit_.calls.clear();
        DrawHex(2, 2);
        const std::vector<Sprite> tiles = Tiles();
        ASSERT_EQ(tiles.size(), 2u) << c.mode;  // open ground, then the mark
        EXPECT_EQ((std::vector<int32_t>{tiles[1].sheet, tiles[1].column, tiles[1].row}), c.cell) << c.mode;
    }
    gfx::screen::LargeSetup = large;
    GameOptionFlags[OptionWeather] = weather;
}

// The small views' 17 x 16 counter keeps the marks that fit around its icon: the condition at the
// top right, the supply state at the top left, the deployment in the right margin; no size
// symbol and no figures.
TEST_F(HexRendererTest, SmallCountersCarryTheMarksThatFit) {
    mapviewtest::LayOutWorkArea(1152, 864, 1);
    AppMode = ModeGame;
    UnitVisibilityView = 1;
    UnitIconMode = 1;
    AddUnit("force=0 type=10 at=2,2 rifles=10 status=3");
    DrawHex(2, 2);
    const auto counters = Counters();
    ASSERT_EQ(counters.size(), 1u);
    const auto [cx, cy] = counters[0];
    std::vector<std::vector<int32_t>> marks;  // where each mark went, relative to the counter, and its size
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTransparent"))
        if (c.args[0] == gfx::SheetNumbers) marks.push_back({c.args[3] - cx, c.args[4] - cy, c.args[5], c.args[6]});
    // Condition, the supply state the unit shows, then the deployment.
    const std::vector<std::vector<int32_t>> expected = {{12, 0, 5, 5}, {0, 0, 5, 5}, {14, 6, 3, 5}};
    EXPECT_EQ(marks, expected);
    // The full counter of the large view carries its figures as well.
    mapviewtest::LayOutWorkArea(1152, 864, 0);
    toolkit_.calls.clear();
    DrawHex(2, 2);
    int drawn = 0;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawTransparent")) drawn += c.args[0] == gfx::SheetNumbers;
    EXPECT_GT(drawn, 4);
}

TEST_F(HexRendererTest, OpenGroundShowsUnlessAGroundLayerFillsTheHex) {
    DrawHex(3, 1);  // variant (1 % 4) * 4 + 3 = 7: column 8, row 7
    ASSERT_EQ(Tiles().size(), 1u);
    EXPECT_EQ(Tiles()[0].sheet, 0);
    EXPECT_EQ(Tiles()[0].column, 8);
    EXPECT_EQ(Tiles()[0].row, 7);
    for (int b : {1, 5, 9, 10, 11}) {
        toolkit_.calls.clear();
        Hex(3, 1) = HexRecord{};
        Hex(3, 1).TerrainLayers[b] = 63;
        DrawHex(3, 1);
        ASSERT_FALSE(Tiles().empty()) << b;
        EXPECT_NE(Tiles()[0].sheet, 0) << b;
    }
    // A filled layer beyond byte 11 (cropland) keeps the ground under it.
    toolkit_.calls.clear();
    Hex(3, 1) = HexRecord{};
    Hex(3, 1).TerrainLayers[LayerCropland] = 63;
    DrawHex(3, 1);
    EXPECT_EQ(Tiles()[0].sheet, 0);
}

// Bytes from a file never send a read outside a sheet: a shape code above 64 draws nothing, a
// shore of 63 or 64 (which would flood the land) neither, an unknown colour takes sheet 24.
TEST_F(HexRendererTest, OutOfRangeBytesDrawNothingOrTheFallbackSheet) {
    Hex(3, 1).TerrainLayers[LayerHills] = 65;
    Hex(3, 1).TerrainLayers[LayerRoad] = 200;
    Hex(3, 1).ShallowShore = 64;
    Hex(3, 1).DeepShore = 63;
    DrawHex(3, 1);
    ASSERT_EQ(Tiles().size(), 1u);  // the open ground alone
    UnitVisibilityView = 1;
    const uint32_t u = AddUnit("force=0 type=10 at=3,1 rifles=10");
    UnitTable[u].IconWord = 10 + 128 * 300;  // colour 300: no such sheet
    toolkit_.calls.clear();
    DrawHex(3, 1);
    bool fallback = false;
    for (const gfx::ToolkitCall& c : toolkit_.Named("DrawMaskedSprite"))
        fallback |= c.args[4] == gfx::SheetUnitIcons0 + 24;
    EXPECT_TRUE(fallback);
    UnitTable[u].IconWord = 10 + 128 * 7;
    EXPECT_EQ(mapview::CounterColourOfUnit(u), 7);
}

// Counters of a stack in mode 0 at hex (2, 2) (cell at (91, 88)): one at (102, 95); two 4 pixels
// apart, three 2, four and five 1, the bottom one pushed half a step down-right; five of six shown.
TEST_F(HexRendererTest, StacksShowUpToTheirInsetWithShrinkingOffsets) {
    UnitVisibilityView = 1;
    struct Case {
        int units;
        std::vector<std::pair<int32_t, int32_t>> at;  // bottom first
    };
    const std::vector<Case> cases = {
        {1, {{102, 95}}},
        {2, {{104, 97}, {100, 93}}},
        {3, {{103, 96}, {101, 94}, {99, 92}}},
        {4, {{103, 96}, {102, 95}, {101, 94}, {100, 93}}},
        {6, {{103, 96}, {102, 95}, {101, 94}, {100, 93}, {99, 92}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.units);
        ResetGameState();
        LoadMapArt({"........", "........", "........", "........", "........"});
        UnitVisibilityView = 1;
        for (int i = 0; i < c.units; ++i) AddUnit("force=0 type=10 at=2,2 rifles=10");
        toolkit_.calls.clear();
        DrawHex(2, 2);
        EXPECT_EQ(Counters(), c.at);
    }
    // The tiny view shows one counter.
    mapview::SetViewMode(4, false);
    toolkit_.calls.clear();
    DrawHex(2, 2);
    EXPECT_EQ(Counters().size(), 1u);
}

// An enemy guerrilla under a friendly unit on a hex the viewer has not seen is left out; once
// seen it shows.
TEST_F(HexRendererTest, AnUnseenGuerrillaIsSkippedInTheStack) {
    UnitVisibilityView = 1;
    AppMode = ModeGame;
    ComputerPlayerSetting = 2;
    CurrentForce = 0;
    AddUnit("force=1 type=111 at=2,2 rifles=10");
    AddUnit("force=0 type=10 at=2,2 rifles=10");
    Hex(2, 2).SideBits = 0;
    DrawHex(2, 2);
    EXPECT_EQ(Counters().size(), 1u);
    Hex(2, 2).SideBits = 1;
    toolkit_.calls.clear();
    DrawHex(2, 2);
    EXPECT_EQ(Counters().size(), 2u);
}

// Under fog an enemy stack shows only on a hex the viewer has looked at; the rule the state file
// reports is the one the renderer draws by.
TEST_F(HexRendererTest, AnEnemyStackShowsOnlyWhereTheViewerHasLooked) {
    struct Case {
        const char* what;
        int force;
        uint8_t bits;
        bool fog, standard, pbemOver;
        int32_t mode, computer, unitsView;
        bool shown;
    };
    const Case cases[] = {
        {"an own unit on an unseen hex", 0, 0x00, true, false, false, ModeGame, 2, 1, true},
        {"an enemy on an unseen hex", 1, 0x00, true, false, false, ModeGame, 2, 1, false},
        {"an enemy where the viewer sees units", 1, 0x01, true, false, false, ModeGame, 2, 1, true},
        {"an enemy on a hex the viewer observed", 1, 0x04, true, false, false, ModeGame, 2, 1, true},
        {"an enemy seen by its own side only", 1, 0x0A, true, false, false, ModeGame, 2, 1, false},
        {"an enemy in the viewer on an unseen hex", 1, 0x00, true, false, false, ModePlayback, 2, 1, false},
        {"an enemy without fog", 1, 0x00, false, false, false, ModeGame, 2, 1, true},
        {"an enemy under the standard rules", 1, 0x00, true, true, false, ModeGame, 2, 1, true},
        {"an enemy once the PBEM game is over", 1, 0x00, true, false, true, ModeGame, 2, 1, true},
        {"an enemy while the computer plays both", 1, 0x00, true, false, false, ModeGame, 3, 1, true},
        {"an enemy in the scenario editor", 1, 0x00, true, false, false, ModeScenarioEditor, 2, 1, true},
        {"an own unit with the counters hidden", 0, 0x0F, true, false, false, ModeGame, 2, 0, false},
    };
    const uint8_t fog = GameOptionFlags[OptionFogOfWar];
    const int32_t standard = StandardRules;
    const uint32_t gameType = PbemRecord.gameType, handover = PbemRecord.handoverKind;
    CurrentForce = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetGameState();
        LoadMapArt({"........", "........", "........", "........", "........"});
        AddUnit(std::string("force=") + std::to_string(c.force) + " type=10 at=2,2 rifles=10");
        Hex(2, 2).SideBits = c.bits;
        GameOptionFlags[OptionFogOfWar] = c.fog ? 1 : 0;
        StandardRules = c.standard ? 1 : 0;
        PbemRecord.gameType = c.pbemOver ? 'y' : 'x';
        PbemRecord.handoverKind = c.pbemOver ? 2 : 0;
        AppMode = c.mode;
        ComputerPlayerSetting = c.computer;
        CurrentForce = 0;
        UnitVisibilityView = c.unitsView;
        EXPECT_EQ(mapview::HexShowsCounters(2, 2), c.shown);
        toolkit_.calls.clear();
        DrawHex(2, 2);
        // The viewer draws no counter of its own outside its record; elsewhere the stack shows.
        EXPECT_EQ(!Counters().empty(), c.shown);
    }
    GameOptionFlags[OptionFogOfWar] = fog;
    StandardRules = standard;
    PbemRecord.gameType = gameType;
    PbemRecord.handoverKind = handover;
}

// With unit icons hidden no counter is drawn, and the floating port still is, after everything.
TEST_F(HexRendererTest, FloatingOverlaysAreDrawnWithUnitsHidden) {
    UnitVisibilityView = 0;
    PortView = 2;
    AddUnit("force=0 type=10 at=2,2 rifles=10");
    Hex(2, 2).HexFlags |= HexAnchorage;
    DrawHex(2, 2);
    EXPECT_TRUE(Counters().empty());
    const std::vector<Sprite> tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(tiles.back().sheet, 0);
    EXPECT_EQ(tiles.back().column, 0);
    EXPECT_EQ(tiles.back().row, 1);
    // Not floating: drawn with the hex, before the counters.
    PortView = 1;
    UnitVisibilityView = 1;
    toolkit_.calls.clear();
    DrawHex(2, 2);
    EXPECT_EQ(Tiles().size(), 2u);
    EXPECT_EQ(Counters().size(), 1u);
    EXPECT_EQ(toolkit_.Named("DrawMaskedSprite").back().args[4], gfx::SheetUnitIcons0);
}

// The floating overlays drawn as the plain rule draws them (each option looked at in turn, for a
// hex on the map), on seeded random view options and modes, over a hex that has every overlay
// to show and one that has none; the calls recorded must be the same, in the same order. So too
// the counters of those hexes (which hold no unit: their overlays alone), outside a redraw pass
// and within one, which asks the options once for the whole pass.
TEST_F(HexRendererTest, FloatingOverlaysFollowThePlainRuleForEveryOption) {
    const auto plainRule = [](int32_t x, int32_t y, int32_t sx, int32_t sy) {
        if (!IsHexOnMap(x, y)) return;
        namespace screen = gfx::screen;
        if (PortView == 2 && HexHasAnchorage(x, y)) mapview::DrawHexSheetCell(gfx::SheetTileSet0, terrainsheet::PortCell, sx, sy);
        if (AirfieldView == 2 && HexHasAirfield(x, y)) mapview::DrawHexSheetCell(gfx::SheetTileSet0, terrainsheet::AirfieldCell, sx, sy);
        if (WeatherView == 2 && AppMode != ModeScenarioEditor && AppMode != ModePlayback) mapview::DrawPrecipitation(x, y, sx, sy);
        if (PlaceNameView == 2) mapview::DrawPlaceNameLabels(sx, sy);
        if (AppMode == ModeDeploymentEditor)
            mapview::DrawObjectiveNumber(x, y, sx + screen::HexTileWidth / 2, sy + screen::HexRowStep / 2);
        else if (ObjectiveView == 2)
            mapview::DrawObjectiveMarker(x, y, sx, sy);
        if (MovementPathView == 2 && Hex(x, y).RouteMark) mapview::DrawPathStep(x, y, sx, sy);
    };
    HexRecord& full = Hex(2, 2);
    full.HexFlags |= HexAnchorage | HexAirfield;
    full.RouteMark = 3;
    full.VictoryPoints = 5;
    full.GroundBits |= 0x06;  // precipitation shows with the weather in force
    const uint32_t savedWeather = GameOptionFlags[OptionWeather];
    GameOptionFlags[OptionWeather] = 1;
    const std::vector<PlaceName> savedNames(std::begin(PlaceNameTable), std::end(PlaceNameTable));
    for (PlaceName& p : PlaceNameTable) p.x = NoHex;
    PlaceNameTable[0] = PlaceName{2, 2, "Orlenburg"};
    const int32_t savedMode = AppMode;
    static const int32_t modes[] = {ModeGame, ModeDeploymentEditor, ModeScenarioEditor, ModePlayback, ModeForceEditor};
    std::mt19937 rng(48);
    int32_t drawn = 0;
    for (int round = 0; round < 400; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int32_t* const options[] = {&PortView, &AirfieldView, &WeatherView, &PlaceNameView, &ObjectiveView, &MovementPathView};
        // Mostly the defaults, so that each option is often the only one that floats.
        for (int32_t* o : options) *o = rng() % 4 == 0 ? 2 : static_cast<int32_t>(rng() % 2);
        AppMode = modes[rng() % std::size(modes)];
        for (const auto& hex : {std::pair{2, 2}, std::pair{3, 3}, std::pair{-1, 2}}) {
            const int32_t x = hex.first, y = hex.second;
            const ScreenPoint s = mapview::HexToScreen(x, y);
            toolkit_.calls.clear();
            plainRule(x, y, s.x, s.y);
            const std::vector<gfx::ToolkitCall> plain = toolkit_.calls;
            const std::function<void()> ways[] = {
                [&] { mapview::DrawFloatingOverlays(x, y, s.x, s.y); },
                [&] { mapview::DrawHexUnitCounter(x, y, s.x, s.y); },
                [&] {
                    mapview::KeepUnitFormationsForPass();
                    mapview::DrawHexUnitCounter(x, y, s.x, s.y);
                    mapview::DropUnitFormations();
                },
            };
            for (size_t way = 0; way < std::size(ways); ++way) {
                toolkit_.calls.clear();
                ways[way]();
                ASSERT_EQ(toolkit_.calls.size(), plain.size()) << "hex " << x << "," << y << " way " << way;
                for (size_t i = 0; i < plain.size(); ++i) {
                    EXPECT_EQ(toolkit_.calls[i].name, plain[i].name);
                    EXPECT_EQ(toolkit_.calls[i].text, plain[i].text);
                    EXPECT_EQ(toolkit_.calls[i].args, plain[i].args);
                }
            }
            drawn += static_cast<int32_t>(plain.size());
        }
    }
    AppMode = savedMode;
    GameOptionFlags[OptionWeather] = savedWeather;
    std::copy(savedNames.begin(), savedNames.end(), std::begin(PlaceNameTable));
    EXPECT_GT(drawn, 0);  // the options drew something to compare
}

// The 3d views draw the counters twice in a whole redraw: with their hex, then in the final pass.
TEST_F(HexRendererTest, The3dViewsPaintCountersTwice) {
    UnitVisibilityView = 1;
    const uint32_t u = AddUnit("force=0 type=10 at=3,3 rifles=10");
    for (int32_t mode : {2, 3}) {
        mapview::SetViewMode(mode, false);
        toolkit_.calls.clear();
        mapview::RedrawMapView(0);
        int markers = 0;
        for (const gfx::ToolkitCall& c : toolkit_.Named("DrawUnitForceMarker")) markers += c.args[0] == int32_t(u);
        EXPECT_EQ(markers, 2) << mode;
    }
    mapview::SetViewMode(0, false);
    toolkit_.calls.clear();
    mapview::RedrawMapView(0);
    EXPECT_EQ(toolkit_.Count("DrawUnitForceMarker"), 0);
    EXPECT_EQ(Counters().size(), 1u);
}

// Filter 8 paints only counters; filter 1 only hexes with units; 0 every cell of the view.
TEST_F(HexRendererTest, RedrawFiltersChooseTheCells) {
    UnitVisibilityView = 1;
    AddUnit("force=0 type=10 at=3,3 rifles=10");
    mapview::RedrawMapView(8);
    EXPECT_TRUE(Tiles().empty());
    EXPECT_EQ(Counters().size(), 1u);
    toolkit_.calls.clear();
    mapview::RedrawMapView(1);
    EXPECT_EQ(Tiles().size(), 1u);
    toolkit_.calls.clear();
    mapview::RedrawMapView(0);
    // 25 columns (0..948 / 40 + 1) of 20 rows (0..788 / 44 + 2): those whose cell touches the area.
    int cells = 0;
    mapview::ForEachViewCell([&](int32_t, int32_t, int32_t, int32_t) { ++cells; });
    EXPECT_EQ(toolkit_.Named("ClipToRect")[0].args, (Args{22, 22, 948, 788}));
    EXPECT_GE(static_cast<int>(Tiles().size()), cells);
    EXPECT_GT(cells, 23 * 17);
}

TEST_F(HexRendererTest, RedrawHexPresentsItsCellAndHonoursNoUpdate) {
    auto cellPresented = [&] {
        for (const gfx::ToolkitCall& c : toolkit_.Named("PresentRect"))
            if (c.args == Args{91, 88, 51, 44}) return true;
        return false;
    };
    mapview::RedrawHex(2, 2, false, false);
    EXPECT_TRUE(cellPresented());
    toolkit_.calls.clear();
    mapview::RedrawHex(2, 2, true, false);
    EXPECT_FALSE(cellPresented());
    NoUpdateSwitch = 1;
    toolkit_.calls.clear();
    mapview::RedrawHex(2, 2, false, false);
    EXPECT_TRUE(toolkit_.calls.empty());
    NoUpdateSwitch = 0;
    // The highlight moved nowhere: nothing drawn.
    mapview::HighlightHexX = 4;
    mapview::HighlightHexY = 4;
    mapview::MoveHexHighlight(4, 4);
    EXPECT_TRUE(toolkit_.calls.empty());
}

// The route past step 255: the byte holds 255, the hex's own step (280) is drawn with its cost.
TEST_F(HexRendererTest, RouteStepsPast255ShowTheirOwnStep) {
    MovementPathView = 1;
    LoadMapArt({std::string(300, '.').c_str()});
    for (int i = 0; i <= 290; ++i) PathStepList[i] = PathStep{i, 0, i == 280 ? 77 : 3};
    PathStepList[291] = PathStep{NoHex, NoHex, 0};
    Hex(280, 0).RouteMark = 255;
    DrawHex(280, 0);
    const auto texts = toolkit_.Named("DrawCentredText");
    ASSERT_FALSE(texts.empty());
    EXPECT_EQ(texts.back().text, "77");
    PathStepList[0] = PathStep{NoHex, NoHex, 0};
}

// A scroll step moves the pixels as far as the hexes move: a diagonal step half a row, whatever the
// parity of the origin (north-east from an even column also takes a row off the origin, from an
// odd one only the column).
TEST_F(HexRendererTest, ScrollingMovesTheOriginAndThePixelsTogether) {
    SetMapExtent(99, 99);
    struct Case {
        int32_t direction, fromX, fromY, toX, toY, dx, dy;
    };
    for (Case c : {Case{0, 10, 10, 10, 9, 0, 44}, {4, 10, 10, 10, 11, 0, -44}, {2, 10, 10, 12, 10, -80, 0},
                   {6, 10, 10, 8, 10, 80, 0}, {1, 10, 10, 11, 9, -40, 22}, {1, 11, 10, 12, 10, -40, 22},
                   {3, 10, 10, 11, 10, -40, -22}, {3, 11, 10, 12, 11, -40, -22}, {5, 11, 10, 10, 11, 40, -22},
                   {5, 10, 10, 9, 10, 40, -22}, {7, 11, 10, 10, 10, 40, 22}, {7, 10, 10, 9, 9, 40, 22}}) {
        SCOPED_TRACE(c.direction);
        mapview::ViewOriginX = c.fromX;
        mapview::ViewOriginY = c.fromY;
        toolkit_.calls.clear();
        mapview::ScrollMapView(c.direction);
        EXPECT_EQ(mapview::ViewOriginX, c.toX);
        EXPECT_EQ(mapview::ViewOriginY, c.toY);
        EXPECT_EQ(toolkit_.Named("ScrollBackBufferArea")[0].args, (Args{22, 22, 948, 788, c.dx, c.dy}));
    }
}

}  // namespace
