// The scenario editor's control panel, the column right of the map: a box showing the terrain
// chosen for painting, a row of framed buttons ending in the current tool's icon, the terrain
// palette the tiles are picked from, and the microview at the bottom. The map view draws the
// palette's tiles and the tool's icon from the layout kept here.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace gfx::screen {

// The terrain code chosen for painting: the palette position, or position + 3 above 34 (positions
// 35..44 stand for codes 38..47). Above 44 the current-terrain box shows only its frame. It is the
// painting tools' own SelectedTerrainTile, so that what the palette picks is what they paint.
extern int32_t& SelectedTerrainCode;
// The first palette position shown: the map edits' PaletteFirstTile, which their page step moves.
extern int32_t& PaletteFirstTile;
// The palette's layout: the top-left of its tile grid, its rows (0..12), the height of its box, and
// its title's left and width.
extern int32_t PaletteLeft, PaletteTop, PaletteRows, PaletteBoxHeight, PaletteTitleLeft;
// The row of 25 x 25 buttons at the control panel's top (undo, palette back, palette forward, the
// tool's icon): button column 0..3, drawn, hit and helped there.
constexpr int32_t EditorPanelButtonCount = 4;
ScreenRect EditorPanelButton(int32_t column);
// The palette's box from its title to its last row, where the hover help names the palette.
ScreenRect TerrainPaletteBox();
// Palette cell (column 0..2, row): its top-left is where its tile is drawn, and it spans a column
// step across and a hex down (both bounds inclusive) for the hit test.
ScreenRect PaletteCell(int32_t column, int32_t row);

// The palette's layout, worked out from the screen's size, the hex metrics and the mode alone, so
// that every redraw, the hit test, the hover help and the microview agree on it: the palette box
// stands below the editor's row of buttons, and when the microview leaves it too little room it
// reaches down over the microview's place, which then shows no microview.
struct TerrainPaletteLayout {
    ScreenRect box;
    int32_t left = 0, top = 0, rows = 0;
    bool microviewBelow = true;
};
TerrainPaletteLayout ComputeTerrainPaletteLayout();
// The position PaletteTileAtMouse answers when no tile is under the mouse.
constexpr int32_t NoPaletteTile = 45;

// The whole column on the back buffer, not presented.
void DrawControlPanel();
// The framed box at the column's top with the chosen terrain's tile and name.
void DrawCurrentTerrainBox();
// The palette's layout from the screen and hex sizes, and its title.
void LayOutTerrainPalette();
// The next painting tool (EditorTool), its icon's square presented and its text on the help line.
void NextEditorTool();
// The palette position under MousePosition (45 when none); with pick, that tile is chosen, the
// current-terrain box drawn again and the screen presented.
int32_t PaletteTileAtMouse(int32_t pick);

}  // namespace gfx::screen
