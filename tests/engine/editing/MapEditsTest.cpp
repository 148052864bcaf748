// The scenario editor's map edits: hexside toggles, erasing, exclusion zones, the fill flood
// against the repeated sweeps it replaces, and the map shift against the hex-by-hex walk.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "core/ProgramState.h"
#include "core/Random.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "engine/editing/MapEdits.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"

namespace {

class MapEditsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeScenarioEditor;
        LoadMapArt({"......",
                    "......",
                    "......",
                    "......",
                    "......"});
    }
    static uint8_t Layer(int32_t x, int32_t y, int layer) { return Hex(x, y).TerrainLayers[layer]; }
};

// Side bits: 1 N, 2 NE, 4 SE, 8 S, 16 SW, 32 NW; odd columns stand half a hex higher.
TEST_F(MapEditsTest, HexSideToggleOfTheSelectedLayer) {
    SelectedTerrainTile = LayerRiver;
    struct Case {
        uint8_t before;
        int side;
        uint8_t after;
    };
    const Case cases[] = {
        {64, SideSouth, 8},            // a whole-hex byte takes the bare side bit
        {8, SideSouth, 0},             // a set bit is cleared
        {8, SideNorth, 9},             // a clear bit is set
        {63, SideNorthWest, 31},       // an edge byte loses the side
        {0, SideSouthEast, 4},         // an absent layer gains the side
    };
    for (const Case& c : cases) {
        Hex(2, 2).TerrainLayers[LayerRiver] = c.before;
        ToggleHexSide(2, 2, c.side);
        EXPECT_EQ(Layer(2, 2, LayerRiver), c.after) << int{c.before} << " side " << c.side;
    }
    // Twice on the same side restores the byte, except that 64 comes back as nothing.
    Hex(2, 2).TerrainLayers[LayerRiver] = 5;
    ToggleHexSide(2, 2, SideSouthWest);
    ToggleHexSide(2, 2, SideSouthWest);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 5);
    Hex(2, 2).TerrainLayers[LayerRiver] = 64;
    ToggleHexSide(2, 2, SideSouthWest);
    ToggleHexSide(2, 2, SideSouthWest);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 0);
    // Off the map, for a flag tile and for a side out of range nothing changes.
    Hex(9, 9).TerrainLayers[LayerRiver] = 64;
    ToggleHexSide(9, 9, SideNorth);
    EXPECT_EQ(Layer(9, 9, LayerRiver), 64);
    SelectedTerrainTile = 39;
    const uint8_t flags = Hex(2, 2).HexFlags;
    ToggleHexSide(2, 2, SideNorth);
    EXPECT_EQ(Hex(2, 2).HexFlags, flags);
}

TEST_F(MapEditsTest, BorderSideIsSharedWithTheNeighbour) {
    ToggleHexBorderSide(1, 2, SideSouthEast);  // odd column 1: south-east is (2, 2)
    EXPECT_EQ(Hex(1, 2).BorderSides, 4);
    EXPECT_EQ(Hex(2, 2).BorderSides, 32);  // its north-west
    ToggleHexBorderSide(2, 2, SideNorthWest);  // the same border from the other side
    EXPECT_EQ(Hex(1, 2).BorderSides, 0);
    EXPECT_EQ(Hex(2, 2).BorderSides, 0);
    // A side on the map edge has no neighbour to follow.
    ToggleHexBorderSide(0, 0, SideNorth);
    EXPECT_EQ(Hex(0, 0).BorderSides, 1);
}

TEST_F(MapEditsTest, RiverAlongAHexsideTurnsWholeHexBytesIntoTheBareSide) {
    // The river painted whole on both hexes: 64 on each.
    Hex(2, 2).TerrainLayers[LayerRiver] = 64;
    Hex(2, 3).TerrainLayers[LayerRiver] = 64;
    ExtendedPaletteFlag = 0;
    ToggleLayerSide(2, 2, LayerRiver, SideSouth);
    // 64 with a side bit would read as a cell beyond the sheet: the bare bits instead.
    EXPECT_EQ(Layer(2, 2, LayerRiver), 8);
    EXPECT_EQ(Layer(2, 3, LayerRiver), 1);
    EXPECT_EQ(ExtendedPaletteFlag, 1);
    // Drawn again it is gone from both sides.
    ToggleLayerSide(2, 2, LayerRiver, SideSouth);
    EXPECT_EQ(Layer(2, 2, LayerRiver), 0);
    EXPECT_EQ(Layer(2, 3, LayerRiver), 0);
    // A neighbour with sides of its own keeps them.
    Hex(2, 3).TerrainLayers[LayerSuperRiver] = 4;
    ToggleLayerSide(2, 2, LayerSuperRiver, SideSouth);
    EXPECT_EQ(Layer(2, 2, LayerSuperRiver), 8);
    EXPECT_EQ(Layer(2, 3, LayerSuperRiver), 5);
}

TEST_F(MapEditsTest, EraseAndExclusionZones) {
    Hex(1, 1).TerrainLayers[LayerForest] = 64;
    Hex(1, 1).TerrainLayers[LayerRoad] = 9;
    Hex(1, 1).HexFlags = HexAirfield | HexPeak;
    SelectedTerrainTile = LayerForest;
    EraseLayerAtHex(1, 1);
    EXPECT_EQ(Layer(1, 1, LayerForest), 0);
    EXPECT_EQ(Layer(1, 1, LayerRoad), 9);
    SelectedTerrainTile = 39;  // the airfield flag
    EraseLayerAtHex(1, 1);
    EXPECT_EQ(Hex(1, 1).HexFlags, HexPeak);
    SelectedTerrainTile = 36;  // a shore byte is no layer to erase
    Hex(1, 1).DeepShore = 7;
    EraseLayerAtHex(1, 1);
    EXPECT_EQ(Hex(1, 1).DeepShore, 7);

    struct Case {
        int32_t zone;
        uint8_t bit;
    };
    for (const Case& c : {Case{-1, 0x08}, Case{0, 0x08}, Case{1, 0x10}, Case{2, 0x10}}) {
        Hex(3, 3).ChangeBits = 0x01;
        ToggleExclusionZone(3, 3, c.zone);
        EXPECT_EQ(Hex(3, 3).ChangeBits, 0x01 | c.bit) << c.zone;
        ToggleExclusionZone(3, 3, c.zone);
        EXPECT_EQ(Hex(3, 3).ChangeBits, 0x01) << c.zone;
    }
}

TEST_F(MapEditsTest, AutoContouringTakesOnlyOnAndOff) {
    SetAutoContouring(0);
    EXPECT_EQ(AutoContouring, 0);
    SetAutoContouring(7);
    EXPECT_EQ(AutoContouring, 0);
    SetAutoContouring(1);
    EXPECT_EQ(AutoContouring, 1);
    EXPECT_EQ(Headless().calls["UpdateMenuStates"], 2);
}

// The fill as the editor has always described it: sweeps of the whole grid, forward and backward
// in turn, until a sweep marks nothing.
std::vector<uint8_t> SweptFill(int32_t x, int32_t y, int32_t tile) {
    std::vector<uint8_t> mark(MapGridSize * MapGridSize, 0);
    if (!IsHexOnMap(x, y)) return mark;
    mark[x * MapGridSize + y] = 1;
    auto visit = [&](int32_t cx, int32_t cy) {
        if (mark[cx * MapGridSize + cy] || !IsHexOnMap(cx, cy) || HexCarriesTile(cx, cy, tile)) return false;
        for (int side = 0; side < HexSideCount; ++side) {
            int32_t nx, ny;
            HexNeighbour(cx, cy, side, nx, ny);
            if (IsHexOnMap(nx, ny) && mark[nx * MapGridSize + ny]) {
                mark[cx * MapGridSize + cy] = 1;
                return true;
            }
        }
        return false;
    };
    for (bool forward = true;; forward = !forward) {
        bool any = false;
        for (int32_t i = 0; i < MapGridSize; ++i)
            for (int32_t j = 0; j < MapGridSize; ++j) {
                const int32_t cx = forward ? i : MapGridSize - 1 - i, cy = forward ? j : MapGridSize - 1 - j;
                any |= visit(cx, cy);
            }
        if (!any) break;
    }
    return mark;
}

TEST_F(MapEditsTest, FillMarksWhatTheRepeatedSweepsMark) {
    struct Case {
        uint32_t seed;
        int32_t width, height;
        int32_t tile;
    };
    const Case cases[] = {{1, 40, 30, LayerForest},   {2, 40, 30, LayerRiver},  {3, 60, 45, LayerHills},
                          {4, 25, 60, LayerShallowWater}, {5, 50, 50, LayerRoad}, {6, 30, 30, 39},
                          {7, 45, 35, LayerOpen},     {8, 40, 40, LayerMarsh}};
    for (const Case& c : cases) {
        LoadRandomMap(c.seed, c.width, c.height);
        SelectedTerrainTile = c.tile;
        RandomState = c.seed * 7919u;
        for (int start = 0; start < 6; ++start) {
            const int32_t x = RandomInRange(0, c.width - 1), y = RandomInRange(0, c.height - 1);
            const std::vector<uint8_t> expected = SweptFill(x, y, c.tile);
            FillToBorder(x, y);
            int marked = 0, differ = 0;
            for (int32_t i = 0; i < MapGridSize * MapGridSize; ++i) {
                marked += MapGrid[i].RouteMark != 0;
                differ += (MapGrid[i].RouteMark != 0) != (expected[i] != 0);
            }
            EXPECT_EQ(differ, 0) << "seed " << c.seed << " tile " << c.tile << " from " << x << "," << y;
            EXPECT_GT(marked, 0);
        }
    }
}

TEST_F(MapEditsTest, FillStopsAtThePaintedLayerAndTheMapEdge) {
    LoadMapArt({"..f...",
                ".ff...",
                "f.f...",
                "ff...."});
    // Beyond the map in play the grid is open too: the fill must not leak there.
    SelectedTerrainTile = LayerForest;
    Hex(2, 2).RouteMark = 9;  // a stale mark is cleared first
    FillToBorder(0, 0);
    auto marked = [](int32_t x, int32_t y) { return Hex(x, y).RouteMark != 0; };
    EXPECT_TRUE(marked(0, 0));
    EXPECT_TRUE(marked(1, 0));
    EXPECT_TRUE(marked(0, 1));
    EXPECT_FALSE(marked(2, 0));  // forest
    EXPECT_FALSE(marked(3, 0));  // behind the forest
    EXPECT_TRUE(marked(1, 2));   // through the gap south-east of (0, 1)
    EXPECT_FALSE(marked(2, 2));
    EXPECT_FALSE(marked(5, 3));  // beyond the wall of forest
    EXPECT_FALSE(marked(6, 0));  // off the map
    // A tile of 47 or more is no fill: the marks stay as they were.
    SelectedTerrainTile = 47;
    FillToBorder(4, 3);
    EXPECT_TRUE(marked(0, 0));
    EXPECT_FALSE(marked(4, 3));
}

// The shift as described: every hex of the grid, walked so that no source is overwritten first,
// takes the hex it comes from when that one lay on the old map.
void ReferenceShift(int32_t dx, int32_t dy, int32_t oldMaxX, int32_t oldMaxY, std::vector<HexRecord>& grid,
                    std::vector<int16_t>& tops) {
    for (int32_t i = 0; i < MapGridSize; ++i)
        for (int32_t j = 0; j < MapGridSize; ++j) {
            const int32_t x = dx > 0 ? MapGridSize - 1 - i : i, y = dy > 0 ? MapGridSize - 1 - j : j;
            const int32_t sx = x - dx, sy = y - dy;
            const bool inside = sx >= 0 && sy >= 0 && sx <= oldMaxX && sy <= oldMaxY;
            HexRecord record{};
            int16_t top = static_cast<int16_t>(NoUnit);
            if (inside) {
                record = grid[sx * MapGridSize + sy];
                top = tops[sx * MapGridSize + sy];
            }
            grid[x * MapGridSize + y] = record;
            tops[x * MapGridSize + y] = top;
        }
}

TEST_F(MapEditsTest, ShiftMovesTheGridAsTheHexByHexWalk) {
    struct Case {
        int32_t dx, dy;
    };
    const Case cases[] = {{2, 0}, {-2, 0}, {0, 3}, {0, -10}, {4, -3}, {-6, 5}};
    for (const Case& c : cases) {
        LoadRandomMap(11, 60, 50);
        for (int32_t i = 0; i < MapGridSize * MapGridSize; ++i) UnitHexIndex[i] = static_cast<int16_t>(i % 4001);
        std::vector<HexRecord> grid(MapGrid, MapGrid + MapGridSize * MapGridSize);
        std::vector<int16_t> tops(UnitHexIndex, UnitHexIndex + MapGridSize * MapGridSize);
        ReferenceShift(c.dx, c.dy, MapMaxX, MapMaxY, grid, tops);
        ShiftMapContents(c.dx, c.dy);
        EXPECT_EQ(MapMaxX, 59 + c.dx);
        EXPECT_EQ(MapMaxY, 49 + c.dy);
        EXPECT_EQ(std::memcmp(grid.data(), MapGrid, sizeof MapGrid), 0) << c.dx << "," << c.dy;
        EXPECT_EQ(std::memcmp(tops.data(), UnitHexIndex, sizeof UnitHexIndex), 0) << c.dx << "," << c.dy;
    }
}

TEST_F(MapEditsTest, ShiftByTwoColumnsEmptiesTheFirstTwoAndDropsTheLastTwo) {
    LoadRandomMap(5, MapGridSize, 20);
    std::vector<HexRecord> before(MapGrid, MapGrid + MapGridSize * MapGridSize);
    ShiftMapContents(2, 0);
    EXPECT_EQ(MapMaxX, MapGridSize - 1);  // the grid holds no more
    const HexRecord empty{};
    for (int32_t y = 0; y < 20; ++y) {
        EXPECT_EQ(std::memcmp(&Hex(0, y), &empty, sizeof empty), 0);
        EXPECT_EQ(std::memcmp(&Hex(1, y), &empty, sizeof empty), 0);
        for (int32_t x = 2; x < MapGridSize; ++x)
            EXPECT_EQ(std::memcmp(&Hex(x, y), &before[(x - 2) * MapGridSize + y], sizeof empty), 0) << x << "," << y;
    }
}

TEST_F(MapEditsTest, ClippingTheTopKeepsEveryRowThatStaysOnTheMap) {
    std::memset(MapGrid, 0, sizeof MapGrid);
    SetMapExtent(29, 99);
    for (int32_t y = 0; y <= 99; ++y) Hex(3, y).VictoryPoints = static_cast<uint8_t>(y);
    ShiftMapContents(0, -10);
    EXPECT_EQ(MapMaxY, 89);
    // Measured against the new extent the last ten rows of the map would be lost as well.
    for (int32_t y = 0; y <= 89; ++y) EXPECT_EQ(Hex(3, y).VictoryPoints, y + 10) << y;
    for (int32_t y = 90; y < MapGridSize; ++y) EXPECT_EQ(Hex(3, y).VictoryPoints, 0) << y;
}

TEST_F(MapEditsTest, WhatNamesAHexMovesWithTheMap) {
    const uint32_t a = AddUnit("force=0 type=10 at=2,1 rifles=5 formation=0");
    const uint32_t b = AddUnit("force=0 type=10 at=2,1 rifles=5 formation=0");
    const uint32_t off = AddUnit("force=1 type=10 rifles=5 formation=0");
    UnitTable[a].GOINGTOX = 4;
    UnitTable[a].GOINGTOY = 3;
    Formation(0, 0)->tracks[1].points[0] = {5, 4, 7};
    PlaceNameTable[0] = {3, 2, "Harl"};
    SupplyPointList[1][0] = {1, 1, 0};
    ReentryPoints[0] = {0, 4, 0};
    EventTable[0].X = 3;
    EventTable[0].Y = 3;
    ShiftMapContents(2, 1);
    EXPECT_EQ(UnitTable[a].X, 4);
    EXPECT_EQ(UnitTable[a].Y, 2);
    EXPECT_EQ(UnitTable[b].X, 4);
    EXPECT_EQ(HexTopUnit(4, 2), b);  // the stack's top stands where its units stand
    EXPECT_EQ(UnitTable[b].NextInStack, a);
    EXPECT_EQ(UnitTable[a].GOINGTOX, 6);
    EXPECT_EQ(UnitTable[a].GOINGTOY, 4);
    EXPECT_EQ(UnitTable[off].X, NoHex);  // off the map stays off
    EXPECT_EQ(UnitTable[off].GOINGTOX, NoHex);
    const ObjectivePoint p = Formation(0, 0)->tracks[1].points[0];
    EXPECT_EQ(p.x, 7);
    EXPECT_EQ(p.y, 5);
    EXPECT_EQ(p.value, 7);
    EXPECT_EQ(Formation(0, 0)->tracks[1].points[1].x, NoHex);
    EXPECT_EQ(PlaceNameTable[0].x, 5);
    EXPECT_EQ(PlaceNameTable[0].y, 3);
    EXPECT_EQ(PlaceNameTable[1].x, NoHex);
    EXPECT_EQ(SupplyPointList[1][0].x, 3u);
    EXPECT_EQ(SupplyPointList[1][0].y, 2u);
    EXPECT_EQ(SupplyPointList[1][1].x, static_cast<uint32_t>(NoHex));
    EXPECT_EQ(ReentryPoints[0].x, 2);
    EXPECT_EQ(ReentryPoints[0].y, 5);
    // The events keep their locations; the editor asks for a review.
    EXPECT_EQ(EventTable[0].X, 3);
    EXPECT_EQ(EventTable[0].Y, 3);
}

}  // namespace
