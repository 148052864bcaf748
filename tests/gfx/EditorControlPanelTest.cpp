// The scenario editor's control panel: the current-terrain box, the palette's layout on tall and
// short screens, the palette's hit test with its shifted odd columns, the choice of a tile, and
// the tool cycle with its help line.
#include <iterator>
#include <string>

#include "core/ProgramState.h"
#include "core/Utf8.h"
#include "core/TextTable.h"
#include "core/TextIds.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Sheets.h"
#include "state/EditorTools.h"
#include "tests/gfx/WidgetTestSupport.h"

namespace {

using namespace gfxtest;

class EditorPanelTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        AppMode = ModeScenarioEditor;
        screen::TextureBitmap = screen::Bitmap(800, 600, Px(0x00A000));
        screen::FrameSheet = CodedPair(99, 111);
        ValidScreen(Blue);
        LoadMapArt({"....", "....", "...."});
        // A palette of four rows from position 0, tiles 51 x 44, columns 40 apart.
        screen::PaletteLeft = 200;
        screen::PaletteTop = 100;
        screen::PaletteRows = 4;
        screen::PaletteFirstTile = 0;
    }
    void TearDown() override {
        screen::SelectedTerrainCode = 0;
        EditorTool = ToolPoint;
        WidgetTest::TearDown();
    }
    static int32_t At(int32_t x, int32_t y, int32_t pick = 0) {
        screen::CursorPoint = ScreenPoint{x, y};
        return screen::PaletteTileAtMouse(pick);
    }
    static constexpr platform::ColorRef Blue = 0xA00000;
};

TEST_F(EditorPanelTest, PaletteHitsColumnByColumnWithTheOddColumnHalfAHexLower) {
    struct Row {
        int32_t x, y, position;
    } rows[] = {
        {200, 100, 0},           // column 0, row 0: x 200..240, y 100..144
        {240, 144, 0},           // both edges belong to the cell
        {241, 100, 45},          // column 1 starts half a hex lower
        {250, 121, 45},
        {250, 122, 1},           // 100 + 22: column 1, row 0
        {250, 166, 1},           // its last line, shared with row 1: the first found wins
        {250, 167, 4},           // column 1, row 1
        {240, 122, 0},           // x 240 is column 0's and column 1's: column 0 comes first
        {280, 100, 2},           // column 2 at 280..320, not shifted
        {321, 100, 45},
        {200, 100 + 2 * 44, 3},  // the line rows 1 and 2 share: row 1 is found first
        {200, 100 + 3 * 44 + 1, 9},  // row 3
        {200, 100 + 4 * 44 + 1, 45},  // past the last row
        {199, 100, 45},
    };
    for (const Row& r : rows) EXPECT_EQ(At(r.x, r.y), r.position) << r.x << "," << r.y;
    // Positions above 44 are never found.
    screen::PaletteFirstTile = 36;
    EXPECT_EQ(At(200, 100 + 3 * 44 + 1), 45) << "position 45";
    EXPECT_EQ(At(300, 100 + 2 * 44 + 1), 44);
}

TEST_F(EditorPanelTest, PickingChoosesTheTerrainCodeAndRedrawsTheBox) {
    screen::PaletteFirstTile = 33;
    struct Row {
        int32_t x, y, position, code;
        bool tileShown;
    } rows[] = {
        {200, 100, 33, 33, true},      // rail
        {250, 122, 34, 34, true},
        {280, 100, 35, 38, true},      // positions 35..44 stand for codes 38..47
        {200, 100 + 3 * 44 + 1, 42, 45, false},  // codes above 44: only the frame
        {300, 100 + 3 * 44 + 1, 44, 47, false},
    };
    for (const Row& r : rows) {
        ValidScreen(Blue);
        placed.clear();
        EXPECT_EQ(At(r.x, r.y, 1), r.position);
        EXPECT_EQ(screen::SelectedTerrainCode, r.code) << r.position;
        EXPECT_EQ(Shown(screen::ControlPanelX, screen::SidePanelTop), Px(CellColour(0, 55))) << "the box, presented";
        EXPECT_EQ(Placed("CURRENT TERRAIN").size(), r.tileShown ? 1u : 0u) << r.position;
    }
    // Nothing under the mouse: nothing chosen.
    ValidScreen(Blue);
    EXPECT_EQ(At(10, 10, 1), 45);
    EXPECT_EQ(screen::SelectedTerrainCode, 47);
    EXPECT_EQ(Shown(screen::ControlPanelX, screen::SidePanelTop), Px(Blue));
}

TEST_F(EditorPanelTest, TheCurrentTerrainBox) {
    screen::TileSets[0] = CodedPair(510, 352);
    screen::TileSets[1] = CodedPair(510, 352);  // hills
    screen::TileSets[18] = CodedPair(510, 352);  // urban: white mask at its tile's top-left
    // As a loaded sheet: white in the mask, black in the picture.
    screen::TileSets[18].mask.Set(357, 264, platform::WhitePixel);
    screen::TileSets[18].image.Set(357, 264, platform::BlackPixel);
    const int32_t x = screen::ControlPanelX + 80 - 25, y = screen::SidePanelTop + 15;
    struct Row {
        int32_t code;
        Pixel topLeft;
        const char* name;
    } rows[] = {
        {0, Px(CellColour(408, 0)), "open"},        // open ground, the first whole-hex cell
        {5, Px(CellColour(357, 264)), "hills"},     // the palette cell (7, 6) of the hills
        {14, Px(CellColour(408, 0)), "urban"},      // open ground under a feature, seen through its mask
        {38, Px(CellColour(0, 44)), "anchorage"},   // the marks of the base sheet's column 0
        {44, Px(CellColour(0, 7 * 44)), "snowy"},
    };
    for (const Row& r : rows) {
        screen::SelectedTerrainCode = r.code;
        {
            // The tile's top-left pixel, which the title written over the box's top may reach.
            const TranslatedTexts untitled({{TextId::CurrentTerrain, ""}});
            ValidScreen(Blue);
            screen::DrawCurrentTerrainBox();
            EXPECT_EQ(Back(x, y), r.topLeft) << r.code;
        }
        ValidScreen(Blue);
        placed.clear();
        screen::DrawCurrentTerrainBox();
        ASSERT_EQ(Placed(r.name).size(), 1u) << r.code;
        EXPECT_EQ(Placed(r.name)[0].y, screen::SidePanelTop + 61);
        EXPECT_EQ(Placed("CURRENT TERRAIN")[0].y, screen::SidePanelTop + 6);
        EXPECT_EQ(Back(screen::ControlPanelX + 159, screen::SidePanelTop + 75), Px(CellColour(98, 110)));
        EXPECT_EQ(Shown(x, y), Px(Blue)) << "not presented";
    }
    // The tile is the tile's width by the row step: 44 rows here.
    screen::SelectedTerrainCode = 5;
    screen::DrawCurrentTerrainBox();
    EXPECT_EQ(Back(x + 50, y + 43), Px(CellColour(357 + 50, 264 + 43)));
}

TEST_F(EditorPanelTest, ThePaletteLayout) {
    // A 640 x 480 client: panel top 8, buttons at 100, palette box from 133.
    struct Row {
        int32_t mode, screenHeight, boxHeight, rows;
    } rows[] = {
        {ModeScenarioEditor, 480, 143, 2},  // down to the microview: 480 - 208 - 133 + 4
        {ModeGame, 434, 110, 1},            // a short screen: at least 5 x 44 / 2
        {ModeScenarioEditor, 434, 257, 4},  // the editors reach past the microview instead
        {ModePlayback, 480, 303, 5},        // playback always may: 480 - 48 - 133 + 4
        {ModeScenarioEditor, 1000, 628, 12},  // no more than 12 rows
    };
    for (const Row& r : rows) {
        AppMode = r.mode;
        screen::ScreenHeight = r.screenHeight;
        screen::MicroviewBoxTop = r.screenHeight - 200;
        screen::ControlPanelY = screen::SidePanelTop + 92;
        screen::LayOutTerrainPalette();
        EXPECT_EQ(screen::PaletteBoxHeight, r.boxHeight) << r.mode << " " << r.screenHeight;
        EXPECT_EQ(screen::PaletteRows, r.rows) << r.mode << " " << r.screenHeight;
        EXPECT_EQ(screen::PaletteLeft, screen::ControlPanelX + 10 + 72 - (51 + 80) / 2);
        EXPECT_EQ(screen::PaletteTop, 133 + 20);
    }
    ASSERT_FALSE(Placed("TERRAIN PALETTE").empty());
    EXPECT_EQ(Placed("TERRAIN PALETTE")[0].y, 140);
}

// Under a longer language the two boxes' titles and the terrain's name keep inside their boxes:
// nothing is written left or right of the current terrain's box or the palette's.
TEST_F(EditorPanelTest, LongerTitlesKeepInsideTheirBoxes) {
    const auto longer = [](int32_t id) { return "\xC2\xAB" + std::string(TextTable[id]) + "~~~~~~~~~~\xC2\xBB"; };
    const std::string current = longer(TextId::CurrentTerrain), palette = longer(TextId::TerrainPalette);
    const TranslatedTexts translated(
        {{TextId::CurrentTerrain, current.c_str()}, {TextId::TerrainPalette, palette.c_str()}});
    AppMode = ModeScenarioEditor;
    screen::ScreenHeight = 480;
    screen::MicroviewBoxTop = 280;
    screen::ControlPanelY = screen::SidePanelTop + 92;
    ValidScreen(Blue);
    screen::SelectedTerrainCode = 5;
    screen::DrawCurrentTerrainBox();
    screen::LayOutTerrainPalette();
    const int32_t left = screen::ControlPanelX, right = screen::ControlPanelX + 10 + 160;
    for (int32_t y = screen::SidePanelTop; y < screen::SidePanelTop + 160; ++y) {
        for (int32_t x = left - 24; x < left; ++x) ASSERT_EQ(Back(x, y), Px(Blue)) << x << "," << y;
        for (int32_t x = right; x < right + 24; ++x) ASSERT_EQ(Back(x, y), Px(Blue)) << x << "," << y;
    }
}

TEST_F(EditorPanelTest, TheWholeColumn) {
    screen::StandardButtonsBitmap = CodedSheet(400, 275);
    screen::DrawControlPanel();
    EXPECT_EQ(screen::ControlPanelY, screen::SidePanelTop + 92);
    EXPECT_EQ(Headless().calls["DrawMicroview"], 1);
    // Images 4, 10 and 11 in framed buttons at columns 0, 1 and 2; column 3 is the tool icon's.
    EXPECT_EQ(Back(screen::ControlPanelX + 13, 100), Px(CellColour(0, 125)));
    EXPECT_EQ(Back(screen::ControlPanelX + 50, 100), Px(CellColour(25, 25)));
    EXPECT_EQ(Back(screen::ControlPanelX + 87, 100), Px(CellColour(25, 50)));
    EXPECT_EQ(Back(screen::ControlPanelX + 124 + 12, 100 + 12), Px(Blue));
    EXPECT_EQ(Shown(screen::ControlPanelX + 13, 100), Px(Blue)) << "nothing presented";
}

TEST_F(EditorPanelTest, TheToolCycleShowsEachToolsText) {
    const char* texts[] = {"Blob draw mode selected.",   "Line draw mode selected.",
                           "Fill draw mode selected.",   "Erase draw mode selected.",
                           "Place Name draw mode selected.", "Border draw mode selected.",
                           "River draw mode selected.",  "Major river draw mode selected.",
                           "Point draw mode selected."};
    const int32_t images[] = {6, 7, 8, 9, 94, 105, 152, 153, 5};
    screen::StandardButtonsBitmap = CodedSheet(400, 275);
    screen::ControlPanelY = 100;
    EditorTool = ToolPoint;
    for (size_t i = 0; i < std::size(texts); ++i) {
        placed.clear();
        screen::NextEditorTool();
        ASSERT_EQ(placed.size(), 1u) << texts[i];
        EXPECT_EQ(placed[0].text, texts[i]);
        EXPECT_EQ(placed[0].y, screen::HelpBoxTop + 7);
        // The new tool's icon is drawn in column 3 and shown.
        const screen::ButtonCell at = screen::StandardButtonImageCell(images[i]);
        const platform::ColorRef cell = CellColour(at.x, at.y);
        EXPECT_EQ(Back(screen::ControlPanelX + 124, 100), Px(cell)) << texts[i];
        EXPECT_EQ(Shown(screen::ControlPanelX + 124, 100), Px(cell)) << texts[i];
    }
    EXPECT_EQ(EditorTool, ToolPoint);
    // With a river on the map the cycle turns at the border tool.
    LoadMapArt({"....", ".~..", "...."});
    EditorTool = ToolBorder;
    screen::NextEditorTool();
    EXPECT_EQ(EditorTool, ToolPoint);
    // While the computer moves, no help line.
    Headless().computerPlayerRunning = true;
    placed.clear();
    screen::NextEditorTool();
    EXPECT_EQ(EditorTool, ToolBlob);
    EXPECT_TRUE(placed.empty());
}

}  // namespace
