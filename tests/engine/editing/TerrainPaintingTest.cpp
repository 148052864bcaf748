// Painting the palette's tiles: each setter writes its layer and clears what cannot stand beside
// it; the symbol tiles set their flag where it may stand.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "core/ProgramState.h"
#include "engine/editing/MapEdits.h"
#include "state/MapGrid.h"
#include "engine/editing/TerrainPainting.h"
#include "tests/kit/GameKit.h"

namespace {

// Checks what PaintTerrain does to the layer bytes and flags of a hex. The tests put a hex into a
// known state, paint through Paint, which must store the tile in the global SelectedTerrainTile
// before the call, and read the hex back from the grid. Where the whole set of clears is at stake,
// FillLayers runs first, so that a cleared layer reads 0 and an untouched one still reads
// LayerWholeHex. The symbol tests look at HexFlags instead, and their coast and water cases depend
// on the one deep-water hex of the fixture's map.
class TerrainPaintingTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeScenarioEditor;
        LoadMapArt({".....",
                    ".W...",
                    "....."});
    }
    // Every layer byte of the hex set to 64, so that each clear shows.
    static void FillLayers(int32_t x, int32_t y) {
        for (int layer = 0; layer < TerrainLayerCount; ++layer) Hex(x, y).TerrainLayers[layer] = LayerWholeHex;
    }
    static void Paint(int32_t tile, int32_t x = 3, int32_t y = 0) {
        SelectedTerrainTile = tile;
        PaintTerrain(x, y);
    }
};

TEST_F(TerrainPaintingTest, EachTileSetsItsLayerAndClearsItsList) {
    struct Case {
        int32_t tile;
        uint8_t value;
        std::vector<int> cleared;
    };
    // A row lists each layer that must drop to 0, and the layers it leaves out are checked too.
    // Tile 10, for example, must leave 0x3F in layer 10, 0 in layer 11 and 0x40 everywhere else,
    // so an added or dropped clear in the painting code needs the same change here.
    const Case cases[] = {
        {1, 0x40, {10, 11}},
        {2, 0x40, {10, 11, 26, 27, 28, 29}},
        {3, 0x40, {10, 11}},
        {4, 0x40, {10, 11}},
        {5, 0x40, {10, 11}},
        {6, 0x40, {10, 11, 12, 13, 26, 27, 28, 29}},
        {7, 0x40, {10, 11, 12, 13, 26, 27, 28, 29}},
        {8, 0x40, {1, 3, 5, 9, 10, 11, 12, 13, 18, 19, 20, 26, 27, 28, 29}},
        {9, 0x40, {1, 3, 5, 8, 10, 11, 12, 13, 18, 19, 20, 26, 27, 28, 29}},
        {10, 0x3F, {11}},
        {11, 0x3F, {10}},
        {12, 0x40, {6, 7, 8, 9, 10, 11}},
        {13, 0x40, {6, 7, 8, 9, 10, 11}},
        {14, 0x40, {7, 10, 11}},
        {17, 0x40, {7, 10, 11}},
        {18, 0x40, {8, 9, 10, 11}},
        {19, 0x3F, {20, 10, 11}},
        {20, 0x3F, {19, 10, 11}},
        {21, 0x40, {0, 22, 23, 24, 25, 10, 11}},
        {22, 0x40, {0, 21, 23, 24, 25}},
        {23, 0x40, {0, 21, 22, 24, 25}},
        {24, 0x40, {0, 21, 22, 23, 25}},
        {25, 0x40, {0, 21, 22, 23, 24}},
        {26, 0x40, {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 18}},
        {29, 0x40, {2, 3, 6, 7, 8, 9, 10, 11, 12, 13, 18}},
        {30, 0x3F, {10, 11}},
        {31, 0x40, {32}},
        {32, 0x40, {31}},
        {33, 0x40, {34}},
        {34, 0x40, {33}},
    };
    for (const Case& c : cases) {
        // Refilled for each row, since the layers cleared by the previous tile would otherwise
        // still be 0 and look like clears of this one.
        FillLayers(3, 0);
        Paint(c.tile);
        for (int layer = 0; layer < TerrainLayerCount; ++layer) {
            bool cleared = false;
            for (int k : c.cleared) cleared |= k == layer;
            // The painted layer is decided first, then the cleared ones; whatever remains must
            // still hold the fill value.
            const uint8_t expected = layer == c.tile ? c.value : cleared ? 0 : LayerWholeHex;
            EXPECT_EQ(Hex(3, 0).TerrainLayers[layer], expected) << "tile " << c.tile << " layer " << layer;
        }
    }
}

TEST_F(TerrainPaintingTest, OtherTilesClearTheGroundLayersOnly) {
    // These tiles leave no layer of their own behind: even for tile 0, layer 0 is expected to be
    // 0.
    for (int32_t tile : {0, 35, 36, 37, 45}) {
        FillLayers(3, 0);
        Paint(tile);
        for (int layer = 0; layer < TerrainLayerCount; ++layer) {
            // True for layers 0 to 3, 5 to 11 and 18 to 20. Layer 4 fails the first condition and
            // then the range test as well, so it must survive, as must 12 to 17 and everything
            // from 21 up.
            const bool ground = layer <= 11 && layer != 4 ? true : layer >= 18 && layer <= 20;
            EXPECT_EQ(Hex(3, 0).TerrainLayers[layer], ground ? 0 : LayerWholeHex) << tile << " " << layer;
        }
    }
}

TEST_F(TerrainPaintingTest, GroupsReplaceTheirMembers) {
    Paint(LayerForest);
    Paint(LayerMarsh);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerForest], 0);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerMarsh], LayerWholeHex);
    Paint(LayerJungle);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerMarsh], 0);
    Paint(LayerRoad);
    Paint(LayerImprovedRoad);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerRoad], 0);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerImprovedRoad], LayerWholeHex);
}

TEST_F(TerrainPaintingTest, WaterTakesAwayTheLandFlags) {
    // Six flags go in and two come out: mud and the destroyed bridge stay, while anchorage,
    // airfield, peak and non-playable are taken away.
    Hex(3, 0).HexFlags = HexAnchorage | HexAirfield | HexPeak | HexNonPlayable | HexMuddy | HexBridgeDestroyed;
    Hex(3, 0).TerrainLayers[LayerDeepWater] = 0x3F;
    Paint(LayerShallowWater);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerShallowWater], 0x3F);
    EXPECT_EQ(Hex(3, 0).TerrainLayers[LayerDeepWater], 0);
    EXPECT_EQ(Hex(3, 0).HexFlags, HexMuddy | HexBridgeDestroyed);
}

TEST_F(TerrainPaintingTest, SymbolsSetTheirFlagWhereItMayStand) {
    struct Case {
        const char* what;
        int32_t x, y;
        int layer;  // a layer painted first, -1 none
        int32_t tile;
        uint8_t flag;  // set, or 0 when refused
    };
    const Case cases[] = {
        {"anchorage on the coast", 1, 0, -1, 38, HexAnchorage},  // next to the deep water at (1, 1)
        {"anchorage inland", 4, 2, -1, 38, 0},
        {"airfield on land", 4, 2, -1, 39, HexAirfield},
        {"airfield on water", 4, 2, LayerShallowWater, 39, 0},
        {"peak on deep water", 1, 1, -1, 40, 0},
        {"contaminated", 4, 2, -1, 41, HexContaminated},
        {"not in play, even on water", 1, 1, -1, 42, HexNonPlayable},
        {"mud on sand", 4, 2, LayerSand, 43, 0},
        {"mud on marsh", 4, 2, LayerMarsh, 43, 0},
        {"mud on flooded marsh", 4, 2, LayerFloodedMarsh, 43, 0},
        {"mud on hills", 4, 2, LayerHills, 43, HexMuddy},
        {"snow on marsh", 4, 2, LayerMarsh, 44, HexSnowy},
        {"snow on dunes", 4, 2, LayerDunes, 44, 0},
    };
    for (const Case& c : cases) {
        HexRecord& h = Hex(c.x, c.y);
        const HexRecord saved = h;
        // Starting from no flags lets one comparison serve both outcomes: the flag alone when the
        // tile is accepted, 0 when it is refused.
        h.HexFlags = 0;
        // Written straight into the layer, not painted, so that preparing the ground clears
        // nothing else on the hex.
        if (c.layer >= 0) h.TerrainLayers[c.layer] = LayerWholeHex;
        Paint(c.tile, c.x, c.y);
        EXPECT_EQ(h.HexFlags, c.flag) << c.what;
        // Most rows share (4, 2). Without the restore, the sand of one row would still lie under
        // the hills of a later one and the mud there could be refused.
        h = saved;
    }
    // Painting never clears a flag.
    Hex(4, 2).HexFlags = HexSnowy;
    // Tile 39 is the airfield; its flag must join the snow already there, not replace it.
    Paint(39, 4, 2);
    EXPECT_EQ(Hex(4, 2).HexFlags, HexSnowy | HexAirfield);
}

}  // namespace
