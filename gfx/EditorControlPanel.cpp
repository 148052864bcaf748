// The scenario editor's control panel.
#include "gfx/EditorControlPanel.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/Blitting.h"
#include "gfx/Buttons.h"
#include "gfx/DrawingSurface.h"
#include "gfx/HelpLine.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/EditorTools.h"

namespace gfx::screen {

int32_t& SelectedTerrainCode = ::SelectedTerrainTile;
int32_t& PaletteFirstTile = ::PaletteFirstTile;
int32_t PaletteLeft = 0, PaletteTop = 0, PaletteRows = 0, PaletteBoxHeight = 0, PaletteTitleLeft = 0;

namespace {

// The editor's row of buttons stands this far under the column's top, and the palette's box this
// far under the row.
constexpr int32_t ButtonRowBelowColumnTop = 92;
constexpr int32_t PaletteBoxBelowPanelTop = 33;

// The help texts of tools 5..13 follow one another from the first one's.
constexpr int32_t FirstToolTextId = TextId::PointDrawModeSelected;

const BitmapPair& TileSetOfCode(int32_t code) {
    const int32_t slot = code >= 0 && code <= 36 ? terrainsheet::TileSetSlotOfByte[code] : -1;
    if (slot == terrainsheet::MajorRiverSlot) return MajorRiverTiles;
    return TileSets[slot >= 0 && slot < TileSetCount ? slot : 0];
}

// Cell (column, row) of a tile sheet of the current size, tileWidth x rowStep drawn at (x, y).
void DrawTile(const BitmapPair& sheetPair, terrainsheet::SheetCell cell, int32_t x, int32_t y) {
    DrawMaskedSprite(HexTileWidth, HexRowStep, x, y, &sheetPair.image, &sheetPair.mask, cell.column * HexTileWidth,
                     cell.row * HexTileHeight, false, 0);
}

}  // namespace

void DrawCurrentTerrainBox() {
    const int32_t top = SidePanelTop;
    DrawFramedBox(ControlPanelX, top, 160, 76, FrameCell::B, true);
    const int32_t code = SelectedTerrainCode;
    if (code > 44) return;
    const int32_t x = ControlPanelX + 80 - HexTileWidth / 2, y = top + 15;
    // Open ground under every terrain but the ground types themselves.
    const terrainsheet::SheetCell openGround = terrainsheet::WholeHexVariantCell(0);
    if (code == 0) {
        DrawTile(TileSets[0], openGround, x, y);
    } else if (code <= 34) {
        if (code >= 12) DrawTile(TileSets[0], openGround, x, y);
        DrawTile(TileSetOfCode(code), terrainsheet::PaletteIconCell, x, y);
    } else if (code >= 38) {
        // The hex flags' marks, in column 0 of the base sheet from the anchorage down.
        DrawTile(TileSets[0], openGround, x, y);
        DrawTile(TileSets[0], terrainsheet::SheetCell{0, (code - 37) % 8}, x, y);
    }
    // The title and the terrain's name centred in the box, each fitted inside its frame.
    DrawTextInBox(MediumFontRecord, Text(TextId::CurrentTerrain), CentredLineBox(ControlPanelX + 80, top + 6, 152, 15),
                  2, TextAlign::Centre);
    DrawTextInBox(MediumFontRecord, TerrainName(code <= 34 ? code : code - 3),
                  CentredLineBox(ControlPanelX + 80, top + 61, 152, 15), 0, TextAlign::Centre);
}

ScreenRect EditorPanelButton(int32_t column) {
    return {ControlPanelButtonX(column), ControlPanelY, sheet::ButtonSize, sheet::ButtonSize};
}

ScreenRect TerrainPaletteBox() {
    return {PaletteTitleLeft, SidePanelTop + ButtonRowBelowColumnTop + PaletteBoxBelowPanelTop, 160, PaletteBoxHeight};
}

ScreenRect PaletteCell(int32_t column, int32_t row) {
    return {PaletteLeft + column * HexColumnStep,
            PaletteTop + row * HexTileHeight + (column % 2 == 1 ? HexTileHeight / 2 : 0), HexColumnStep + 1,
            HexTileHeight + 1};
}

TerrainPaletteLayout ComputeTerrainPaletteLayout() {
    TerrainPaletteLayout l;
    const int32_t titleLeft = ControlPanelX + 10;
    const int32_t boxTop = SidePanelTop + ButtonRowBelowColumnTop + PaletteBoxBelowPanelTop;
    const int32_t largest = 12 * HexTileHeight + HexTileHeight / 2 + 78;
    int32_t height = std::max(std::min(largest, ScreenHeight - 48 - 160 - boxTop + 4), 5 * HexTileHeight / 2);
    l.microviewBelow = MicroviewBoxTop >= boxTop + height;
    const bool editor = AppMode == ModeScenarioEditor || AppMode == ModeForceEditor;
    if (AppMode == ModePlayback || (editor && !l.microviewBelow))
        height = std::max(std::min(largest, ScreenHeight - 48 - boxTop + 4), 7 * HexTileHeight / 2);
    l.box = {titleLeft, boxTop, 160, height};
    l.rows = HexRowStep > 0 ? std::clamp((height - HexTileHeight / 2 - 28) / HexRowStep, 0, 12) : 0;
    l.left = titleLeft + 72 - (HexTileWidth + 2 * HexColumnStep) / 2;
    l.top = boxTop + 20;
    return l;
}

void LayOutTerrainPalette() {
    const TerrainPaletteLayout l = ComputeTerrainPaletteLayout();
    PaletteTitleLeft = l.box.x;
    PaletteBoxHeight = l.box.height;
    PaletteRows = l.rows;
    PaletteLeft = l.left;
    PaletteTop = l.top;
    // The tiles themselves are the map view's (DrawTerrainPalette).
    // The title centred on the palette's tiles (72 in), fitted to the box on both sides of them.
    DrawTextInBox(MediumFontRecord, Text(TextId::TerrainPalette),
                  CentredLineBox(PaletteTitleLeft + 72, l.box.y + 7, 2 * 72 - 8, 15), 2, TextAlign::Centre);
}

void DrawControlPanel() {
    ControlPanelY = SidePanelTop + ButtonRowBelowColumnTop;
    DrawCurrentTerrainBox();
    LayOutTerrainPalette();
    MapViewServices().DrawMicroview();
    DrawButton(EditorPanelButton(0).x, EditorPanelButton(0).y, 4, true, true);
    DrawButton(EditorPanelButton(1).x, EditorPanelButton(1).y, 10, true, true);
    DrawButton(EditorPanelButton(2).x, EditorPanelButton(2).y, 11, true, true);
    // Column 3 holds the tool's icon, which the map view draws (DrawEditorToolIcon).
}

void NextEditorTool() {
    EditorTool = NextEditorToolNumber(EditorTool);
    const ScreenRect icon = EditorPanelButton(3);
    DrawButton(icon.x, icon.y, EditorToolImage(EditorTool), true, true);
    PresentRect(icon.x, icon.y, icon.width, icon.height);
    if (!IsComputerMoving())
        ShowHelpLine(Text(FirstToolTextId + EditorTool - ToolPoint), MediumFontRecord, 0, HelpLineUpper);
}

int32_t PaletteTileAtMouse(int32_t pick) {
    int32_t found = NoPaletteTile;
    for (int32_t c = 0; c < 3 && found == NoPaletteTile; ++c)
        for (int32_t r = 0; r < PaletteRows; ++r) {
            const int32_t p = PaletteFirstTile + c + 3 * r;
            if (p > 44) continue;
            const ScreenRect cell = PaletteCell(c, r);
            if (CursorPoint.x >= cell.x && CursorPoint.x < cell.x + cell.width && CursorPoint.y >= cell.y &&
                CursorPoint.y < cell.y + cell.height) {
                found = p;
                break;
            }
        }
    if (found != NoPaletteTile && pick) {
        SelectedTerrainCode = found <= 34 ? found : found + 3;
        DrawCurrentTerrainBox();
        PresentAll();
    }
    return found;
}

}  // namespace gfx::screen
