// The scenario editor's map clicks: the tools, the right-click menu, the location prompts, the
// palette's pages and a new scenario in the editor.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "engine/editing/UndoCommands.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "engine/editing/EditorMapClicks.h"
#include "state/HexGeometry.h"
#include "state/HexJoints.h"
#include "engine/editing/LocationPrompts.h"
#include "engine/editing/MapEdits.h"
#include "state/MapGrid.h"
#include "state/PlaceNames.h"
#include "state/UndoSnapshot.h"
#include "tests/kit/GameKit.h"

namespace {

// Drives the scenario editor's map clicks on a small map drawn as text, while the headless
// services feed scripted menu, number and text answers and count the redraws. A test picks
// EditorTool and SelectedTerrainTile, calls EditorMapClick with a hex, a side and a flag that asks
// for the right-click menu, then reads the result back from the global MapGrid. Answers have to be
// queued before the click that uses them. The tool, the tile and the previous click are globals
// too, so a test sets the ones it depends on before it clicks.
struct Spot {
    int32_t x, y;
};

class EditorMapClicksTest : public GameTest {
protected:
    // The table test also calls this itself, once per case, to get the drawn map and the point
    // tool back.
    void SetUp() override {
        GameTest::SetUp();
        AppMode = ModeScenarioEditor;
        AutoContouring = 1;
        EditorTool = ToolPoint;
        EditorClickedHex = EditorPreviousHex = MapHex{};
        LoadMapArt({"........",
                    "...~....",
                    "..=.....",
                    "........",
                    "........"});
    }
    // Separators become -1, so one comparison checks the items, their order and their grouping.
    static std::vector<int32_t> Ids(const PopupMenu& menu) {
        std::vector<int32_t> ids;
        for (const PopupMenuItem& i : menu.items) ids.push_back(i.separator ? -1 : i.id);
        return ids;
    }
    // The result points into the menu passed in. A test that reads greyed therefore keeps the menu
    // in a named variable; a temporary will do only where the pointer is merely compared with null
    // in the same statement.
    static const PopupMenuItem* Find(const PopupMenu& menu, int32_t id) {
        for (const PopupMenuItem& i : menu.items)
            if (!i.separator && i.id == id) return &i;
        return nullptr;
    }
};

TEST_F(EditorMapClicksTest, AbortFromTheMenuChangesNothing) {
    SelectedTerrainTile = LayerForest;
    // Copies the whole grid, so the byte comparison below notices a change to any field of any
    // hex, not just to the terrain.
    std::vector<HexRecord> before(MapGrid, MapGrid + MapGridSize * MapGridSize);
    for (int32_t answer : {14, 0}) {  // "&Abort", and the menu dismissed
        Headless().popupMenuAnswers = {answer};
        EXPECT_TRUE(EditorMapClick(4, 3, SideNorth, true));
        EXPECT_EQ(std::memcmp(before.data(), MapGrid, sizeof MapGrid), 0) << answer;
    }
    EXPECT_EQ(EditorTool, ToolPoint);
    // Two menus for two clicks: both got as far as the menu, so the unchanged map is due to the
    // answers.
    EXPECT_EQ(Headless().popupMenus.size(), 2u);
    EXPECT_EQ(Headless().calls["RedrawHex"], 0);
}

TEST_F(EditorMapClicksTest, PointToolPaintsOrTogglesTheSide) {
    struct Case {
        const char* what;
        int32_t tile;
        int32_t x, y;
        bool painted;  // else the side under the mouse toggled
    };
    const Case cases[] = {
        {"a layer the hex lacks", LayerForest, 5, 3, true},
        {"a river already there", LayerRiver, 3, 1, false},
        {"a road already there", LayerRoad, 2, 2, false},
        {"open ground is painted again", LayerOpen, 5, 3, true},
        {"water is painted again", LayerShallowWater, 6, 4, true},
        {"an escarpment the hex lacks is toggled", LayerEscarpment, 1, 3, false},
        {"a flag is painted", 39, 1, 4, true},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh map, as the hexes painted by an earlier one would change what
        // the next click finds.
        SetUp();
        SelectedTerrainTile = c.tile;
        // The drawn map has no water, so a first click paints it; the click that is measured then
        // meets water already there.
        if (c.tile == LayerShallowWater) EditorMapClick(c.x, c.y, SideSouth, false);
        // A copy, not a reference: the click below changes the record, and the toggle is judged
        // against its old value.
        const HexRecord before = Hex(c.x, c.y);
        const int redrawn = Headless().calls["RedrawHex"], presented = Headless().calls["PresentAll"];
        EditorMapClick(c.x, c.y, SideSouth, false);
        const HexRecord& h = Hex(c.x, c.y);
        // Tiles from 35 up are not looked up as layers here. Index 0 stands in for them, and the
        // airfield case that uses it does not read the value.
        const uint8_t was = before.TerrainLayers[c.tile < 35 ? c.tile : 0];
        // The flag tile comes first because the later branches index TerrainLayers by tile. A
        // toggle flips the south bit, 8: the missing escarpment goes from 0 to 8, and a layer that
        // covered the whole hex is reduced to 8 alone.
        if (c.tile >= 38)
            EXPECT_TRUE(h.HexFlags & HexAirfield) << c.what;
        else if (!c.painted)
            EXPECT_EQ(h.TerrainLayers[c.tile], was == LayerWholeHex ? 8 : was ^ 8) << c.what;
        else if (c.tile == LayerOpen)  // the empty tile clears the ground layers, open ground too
            EXPECT_EQ(h.TerrainLayers[LayerOpen], 0) << c.what;
        else
            EXPECT_NE(h.TerrainLayers[c.tile], 0) << c.what;
        // For example, (5, 3) has all 9 hexes of its block on the 8 x 5 map, while (6, 4) in the
        // bottom row has only 6.
        int block = 0;  // the 3 x 3 block, as far as it lies on the map
        for (int32_t bx = c.x - 1; bx <= c.x + 1; ++bx)
            for (int32_t by = c.y - 1; by <= c.y + 1; ++by) block += IsHexOnMap(bx, by);
        // Compared as a difference, so redraws from the preparing water click do not count.
        EXPECT_EQ(Headless().calls["RedrawHex"] - redrawn, block) << c.what;
        EXPECT_EQ(Headless().calls["PresentAll"] - presented, 1) << c.what;
    }
}

TEST_F(EditorMapClicksTest, WaterPaintedAsAPointReshapesTheShoresAround) {
    SelectedTerrainTile = LayerShallowWater;
    EditorMapClick(5, 3, SideNorth, false);
    EXPECT_EQ(Hex(5, 3).TerrainLayers[LayerShallowWater], LayerAllSides);
    // Odd column 5: (5, 2) lies north; its shore toward the water (its south side) is drawn.
    EXPECT_EQ(Hex(5, 2).ShallowShore & 8, 0);
    EXPECT_NE(Hex(5, 2).ShallowShore, 0);
    // The shore is kept by the land hex beside the water; the water hex itself has none.
    EXPECT_EQ(Hex(5, 3).ShallowShore, 0);
}

TEST_F(EditorMapClicksTest, BlobPaintsTheHexAndItsNeighbours) {
    SelectedTerrainTile = LayerHills;
    EditorTool = ToolBlob;
    EditorMapClick(4, 2, SideNorth, false);
    // Counted over the whole map, so paint that lands outside the ring shows up as well.
    int painted = 0;
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) painted += Hex(x, y).TerrainLayers[LayerHills] != 0;
    // The hex and its six neighbours; (4, 2) lies far enough inside the map that none is cut off.
    EXPECT_EQ(painted, 7);
    // Even column 4: north-east is (5, 2) and south-west (3, 3); (5, 1) and (3, 1) are no neighbours.
    for (const Spot& s : {Spot{4, 1}, Spot{5, 2}, Spot{5, 3}, Spot{4, 3}, Spot{3, 3}, Spot{3, 2}})
        EXPECT_NE(Hex(s.x, s.y).TerrainLayers[LayerHills], 0) << s.x << "," << s.y;
    EXPECT_EQ(Hex(5, 1).TerrainLayers[LayerHills], 0);
    EXPECT_EQ(Hex(3, 1).TerrainLayers[LayerHills], 0);
}

TEST_F(EditorMapClicksTest, LineRunsFromThePreviousClick) {
    SelectedTerrainTile = LayerRail;
    EditorTool = ToolLine;
    // Stands in for an earlier click: the line starts from this hex, and both ends are painted.
    EditorPreviousHex = {0, 4};
    EditorMapClick(6, 4, SideNorth, false);
    for (int32_t x = 0; x <= 6; ++x) EXPECT_NE(Hex(x, 4).TerrainLayers[LayerRail], 0) << x;
    // The joints are worked out along it: the middle of the line links both ways.
    EXPECT_NE(Hex(3, 4).TerrainLayers[LayerRail], LayerWholeHex);
}

TEST_F(EditorMapClicksTest, FillPaintsTheRegionAndLeavesNoMark) {
    LoadMapArt({"..f.....",
                ".ff.....",
                "f.f.....",
                "ff......"});
    SelectedTerrainTile = LayerForest;
    EditorTool = ToolFill;
    EditorMapClick(0, 0, SideNorth, false);
    // Forest closes off these four open hexes. (1, 2) can only be reached from (0, 1), its
    // north-west neighbour, so the fill has to follow hex adjacency and not just rows and columns.
    for (const Spot& s : {Spot{0, 0}, Spot{1, 0}, Spot{0, 1}, Spot{1, 2}})
        EXPECT_NE(Hex(s.x, s.y).TerrainLayers[LayerForest], 0) << s.x << "," << s.y;
    EXPECT_EQ(Hex(4, 2).TerrainLayers[LayerForest], 0);
    // Checks the whole grid, not just the filled hexes; ASSERT stops at the first mark left over.
    for (const HexRecord& h : MapGrid) ASSERT_EQ(h.RouteMark, 0);
    EXPECT_EQ(Headless().calls["RedrawMapView"], 1);
    EXPECT_EQ(Headless().calls["DrawMicroview"], 1);
}

TEST_F(EditorMapClicksTest, BorderRiverAndEraseTools) {
    EditorTool = ToolBorder;
    EditorMapClick(4, 2, SideSouth, false);
    // A border belongs to both hexes that share the side: south (8) on (4, 2) is north (1) on (4,
    // 3). The major river below is paired in the same way.
    EXPECT_EQ(Hex(4, 2).BorderSides, 8);
    EXPECT_EQ(Hex(4, 3).BorderSides, 1);
    EditorTool = ToolMajorRiver;
    EditorMapClick(4, 2, SideNorth, false);
    EXPECT_EQ(Hex(4, 2).TerrainLayers[LayerSuperRiver], 1);
    EXPECT_EQ(Hex(4, 1).TerrainLayers[LayerSuperRiver], 8);
    EditorTool = ToolErase;
    SelectedTerrainTile = LayerRoad;
    EditorMapClick(2, 2, SideNorth, false);
    EXPECT_EQ(Hex(2, 2).TerrainLayers[LayerRoad], 0);
}

TEST_F(EditorMapClicksTest, TheMenuOffersWhatTheHexAllows) {
    Hex(2, 2).TerrainLayers[LayerRiver] = LayerWholeHex;  // the road crosses a river: a bridge
    const PopupMenu land = EditorMenu(2, 2);
    EXPECT_EQ(Ids(land), (std::vector<int32_t>{1, 2, 3, 5, -1, 6, 7, 11, 4, -1, 8, -1, 12, 13, -1, 9, 10, -1, 14}));
    EXPECT_FALSE(Find(land, 9)->greyed);
    EXPECT_TRUE(Find(land, 10)->greyed);  // intact
    // The flag swaps which of items 9 and 10 is greyed. The menu has to be built again to show it.
    Hex(2, 2).HexFlags |= HexBridgeDestroyed;
    const PopupMenu broken = EditorMenu(2, 2);
    EXPECT_TRUE(Find(broken, 9)->greyed);
    EXPECT_FALSE(Find(broken, 10)->greyed);
    // No entrenchment where ground units may not stand.
    Hex(6, 0).TerrainLayers[LayerDeepWater] = LayerAllSides;
    // The entrenchment item is left out altogether here, not greyed.
    EXPECT_EQ(Find(EditorMenu(6, 0), 8), nullptr);
}

TEST_F(EditorMapClicksTest, MenuCommandsActOnTheHexOrPickTheTool) {
    // The two zone items each name their own zone.
    Headless().popupMenuAnswers = {12, 13, 13};
    EditorMapClick(5, 3, SideNorth, true);
    EXPECT_EQ(Hex(5, 3).ChangeBits, 0x08);
    EditorMapClick(5, 3, SideNorth, true);
    // Item 13 adds 0x10 to the 0x08 from item 12; choosing it again below removes only its own
    // bit.
    EXPECT_EQ(Hex(5, 3).ChangeBits, 0x18);
    EditorMapClick(5, 3, SideNorth, true);
    EXPECT_EQ(Hex(5, 3).ChangeBits, 0x08);
    // Distance and entrenchment prompts store within their ranges.
    Headless().popupMenuAnswers = {7, 8};
    Headless().numberAnswers = {500, 80};
    EditorMapClick(5, 3, SideNorth, true);
    EditorMapClick(5, 3, SideNorth, true);
    // 500 is held to 199, the top of the stored range, while 80 is within the entrenchment range
    // and is stored as entered.
    EXPECT_EQ(Hex(5, 3).ExtraDistance, 199);
    EXPECT_EQ(Hex(5, 3).Entrenchment, 80);
    EXPECT_EQ(Headless().entryPrompts[0], "Please select a distance (0-999) to location 5,3.");
    EXPECT_EQ(Headless().entryPrompts[1], "Please set an entrenchment level (0-100) for location 5,3.");
    // A tool chosen from the menu serves this click only.
    SelectedTerrainTile = LayerForest;
    Headless().popupMenuAnswers = {2};  // "Draw a &blob"
    EditorMapClick(5, 3, SideNorth, true);
    // (5, 2) is a neighbour of the clicked hex, so forest there shows that the blob was used and
    // not the point tool.
    EXPECT_NE(Hex(5, 2).TerrainLayers[LayerForest], 0);
    EXPECT_EQ(EditorTool, ToolPoint);
    // Destroying a bridge where there is none is greyed and does nothing.
    EXPECT_EQ(EditorMenuCommand(5, 3, SideNorth, 9), EditorClickDone);
    EXPECT_EQ(Hex(5, 3).HexFlags & HexBridgeDestroyed, 0);
}

TEST_F(EditorMapClicksTest, PlaceNames) {
    EditorTool = ToolPlaceName;
    Headless().textAnswers = {"Kessel"};
    EditorMapClick(3, 3, SideNorth, false);
    EXPECT_EQ(FindPlaceName(3, 3), 0);
    EXPECT_STREQ(PlaceNameTable[0].name, "Kessel");
    EXPECT_EQ(Headless().entryPrompts.back(), "Please enter a name for location  3,3.");
    EXPECT_EQ(Headless().calls["RedrawMapView"], 1);
    // An empty name frees the record; a name never takes more than 24 characters.
    Headless().textAnswers = {""};
    EXPECT_TRUE(PromptLocationName(3, 3));
    // An x of NoHex marks a free record. The next name, for another hex, takes record 0 again.
    EXPECT_EQ(PlaceNameTable[0].x, NoHex);
    Headless().textAnswers = {"A name of thirty characters..."};
    EXPECT_TRUE(PromptLocationName(1, 2));
    EXPECT_EQ(std::strlen(PlaceNameTable[0].name), 24u);
    // With every record in use no box is shown.
    for (PlaceName& p : PlaceNameTable)
        if (p.x == NoHex) p = {7, 4, "Full"};
    const size_t prompts = Headless().entryPrompts.size();
    // (0, 0) has no name yet, so it would need a free record; the call fails before it asks for
    // text.
    EXPECT_FALSE(PromptLocationName(0, 0));
    EXPECT_EQ(Headless().entryPrompts.size(), prompts);
}

// The editor's half of a new scenario; the title's edit button starts the scenario itself.
TEST_F(EditorMapClicksTest, ANewScenarioStartsInTheEditor) {
    // These values all differ from the ones expected after the call, so each check proves a reset
    // and not a leftover default.
    SelectedTerrainTile = 22;
    PaletteFirstTile = 9;
    EditorTool = ToolFill;
    ExtendedPaletteFlag = 1;
    SaveUndoSnapshot();
    StartNewScenarioEditing();
    EXPECT_EQ(AppMode, ModeScenarioEditor);
    EXPECT_EQ(PreviousAppMode, ModeScenarioEditor);
    EXPECT_EQ(SelectedTerrainTile, 0);
    EXPECT_EQ(PaletteFirstTile, 0);
    EXPECT_EQ(EditorTool, ToolPoint);
    EXPECT_EQ(ExtendedPaletteFlag, 0);
    // Undoing to a snapshot from before would bring back the state that the new scenario replaced.
    EXPECT_EQ(UndoSnapshotValid, 0);
}

}  // namespace
