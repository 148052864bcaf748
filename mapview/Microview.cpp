// The microview.
#include "mapview/Microview.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "gfx/DrawingSurface.h"
#include "gfx/EditorControlPanel.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "engine/mapclicks/DeploymentClicks.h"
#include "mapview/MapRedraw.h"
#include "mapview/ScreenFrame.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "platform/sdl/Keys.h"
#include "state/Environment.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitClasses.h"
#include "state/UnitMovement.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace mapview {

namespace screen = gfx::screen;
namespace ts = terrainsheet;

// Draws a small map at two pixels a hex and turns mouse and key input over it into scrolling,
// hints and centring. MicroviewFirstColumn and MicroviewFirstRow hold the hex the grid starts
// from; MicroviewTileOrigin and MicroviewHexAtMouse use them to go from hex to pixel and back.
// DrawMicroview paints in layers: backdrop, tiles, objective numbers, range circles, then the
// viewport frame. The pixels under that frame are saved, so code that changes tiles must erase the
// frame first and draw it again afterwards. CenterMicroviewOn changes just the first column and
// row, and the caller redraws.
int32_t MicroviewFirstColumn = 0, MicroviewFirstRow = 0;
int32_t MicroviewIconColour[2] = {0, 4};

namespace {

constexpr int32_t MiscSheet = 4;  // the sheet of open ground, roads, flags, weather and markers
// True while the saved pixels match what lies under the frame on screen; EraseMicroviewViewport
// puts them back only then.
bool ViewportSaved = false;
// The tiles' scale style: their own 2 x 2 pixels, or halved to one pixel a hex.
int32_t TileScale = gfx::SpriteOwnSize;

// Every tile goes through here, so setting TileScale changes the size of a whole drawing pass
// without passing a scale down through DrawMicroviewHex.
void DrawTile(int32_t sheet, int32_t px, int32_t py, int32_t left, int32_t top) {
    gfx::DrawMaskedSprite(ts::MicrotileSize, ts::MicrotileSize, left, top, gfx::SheetMicrotiles0 + sheet, px, py,
                          TileScale);
}

// A terrain byte's tile, in its variant row when asked.
void DrawLayerTile(int32_t layer, uint8_t value, bool variant, int32_t left, int32_t top) {
    // Variants lie two pixels apart down the sheet and repeat after eight: value 12 gives (12 - 1)
    // % 8 = 3, so row 6. The value must not be 0; the callers test the byte first.
    const MicroTile t = MicroTileForLayer(layer);
    const int32_t row = variant ? 2 * ((value - 1) % 8) : 0;
    DrawTile(t.sheet, t.x, t.y + row, left, top);
}

// The first present byte of the group.
int FirstPresent(const HexRecord& h, int first, int last) {
    // The lowest index wins, so at most one tile is drawn for a group; -1 means that the group is
    // empty.
    for (int b = first; b <= last; ++b)
        if (h.TerrainLayers[b]) return b;
    return -1;
}

// Gives 0 for no weather tile, 1 or 2 for the two tiles. Bit 0x02 is tested first, so a hex with
// both bits set gives 2. The map check comes before Hex is read.
int32_t WeatherStateOfHex(int32_t x, int32_t y) {
    if (StandardRules || !WeatherInForce() || !IsHexOnMap(x, y)) return 0;
    const uint8_t g = Hex(x, y).GroundBits;
    if (g & 0x02) return 2;
    if (g & 0x04) return 1;
    return 0;
}

void DrawWeatherTile(int32_t state, int32_t left, int32_t top) {
    if (state == 1) DrawTile(MiscSheet, ts::MicroWeatherX, 0, left, top);
    else if (state == 2) DrawTile(MiscSheet, ts::MicroWeatherX, 2, left, top);
}

bool ComputerPlaysBoth() { return ComputerPlayerSetting == 3; }

}  // namespace

ScreenRect MicroviewPanel() {
    return ScreenRect{screen::MicroviewBoxLeft, screen::MicroviewBoxTop, screen::MicroviewWidth, screen::MicroviewHeight};
}

// The inset is taken off both sides: a panel 200 wide with an inset of 14 leaves a grid 172 wide.
ScreenRect MicroviewGrid() {
    const ScreenRect p = MicroviewPanel();
    const int32_t band = screen::MicroviewInset;
    return ScreenRect{p.x + band, p.y + band, p.width - 2 * band, p.height - 2 * band};
}

// Whole tiles that fit: a grid 173 wide gives 86 columns, and the odd pixel is covered by the
// extra column DrawMicroview asks for. A panel smaller than its two bands gives 0 instead of a
// negative count.
int32_t MicroviewColumns() { return std::max(MicroviewGrid().width / 2, 0); }
int32_t MicroviewRows() { return std::max(MicroviewGrid().height / 2, 0); }

bool IsMicroviewShown() {
    if (AppMode == ModePlayback || AppMode == ModeEntryScreen) return false;
    // In the editors the palette's layout says whether the microview keeps its place below it.
    if (AppMode == ModeScenarioEditor || AppMode == ModeForceEditor)
        return gfx::screen::ComputeTerrainPaletteLayout().microviewBelow;
    return true;
}

MicroTile MicroTileForLayer(int32_t layer) {
    // Layers outside 1 to 17 are not looked up in the slot table but take the miscellaneous sheet;
    // DrawMicroviewHex relies on this for bytes 22 to 29.
    const int32_t sheet = layer >= 1 && layer <= 17 ? ts::MicroSheetSlotOfByte[layer] : MiscSheet;
    return MicroTile{sheet, ts::MicroTerrainX, 0};
}

// Even columns sit one pixel, half a hex, lower than odd ones. The first row starts above the
// grid: with first column 0 and first row 0, hex (1,0) is at g.y - 2 and hex (0,0) at g.y - 1. An
// odd first column lifts everything two pixels more, which is why full blocks are drawn with two
// rows beyond MicroviewRows. The result may lie outside the grid, so callers clip or test it.
ScreenPoint MicroviewTileOrigin(int32_t x, int32_t y) {
    const ScreenRect g = MicroviewGrid();
    const int32_t c = x - MicroviewFirstColumn, r = y - MicroviewFirstRow;
    int32_t top = g.y + 2 * r - 2 + (((x + 1) & 1) ? 1 : 0);
    if (MicroviewFirstColumn & 1) top -= 2;
    return ScreenPoint{g.x + 2 * c, top};
}

// Paints from the ground up, each later tile over the earlier ones, so the order of the steps
// decides what stays visible. It sets no clip of its own; the callers do that.
void DrawMicroviewHex(int32_t x, int32_t y, int32_t left, int32_t top) {
    // Returning here also keeps Hex from being read outside the map. Blocks do ask for such hexes,
    // since they reach past the visible grid.
    if (!IsHexOnMap(x, y)) {
        DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroOffMapY, left, top);
        return;
    }
    const HexRecord& h = Hex(x, y);
    const uint8_t* layer = h.TerrainLayers;
    bool filled = false;
    // Open ground is laid down first unless one of the bytes 1 to 11 covers all sides of the hex.
    for (int b = 1; b <= 11; ++b) filled |= layer[b] == LayerAllSides;
    if (!filled) DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroOpenGroundY, left, top);
    for (int b = 1; b <= 9; ++b)
        if (layer[b]) DrawLayerTile(b, layer[b], true, left, top);
    // From here the bytes are taken in groups, one tile each, and not in index order: 10 and 11
    // come last of all, so they are painted over 12 to 17 and 22 to 29.
    if (int b = FirstPresent(h, 12, 13); b >= 0) DrawLayerTile(b, layer[b], false, left, top);
    if (int b = FirstPresent(h, 26, 29); b >= 0) DrawLayerTile(b, layer[b], false, left, top);
    if (int b = FirstPresent(h, 14, 17); b >= 0) DrawLayerTile(b, layer[b], true, left, top);
    if (int b = FirstPresent(h, 22, 25); b >= 0) DrawLayerTile(b, layer[b], false, left, top);
    if (int b = FirstPresent(h, 10, 11); b >= 0) DrawLayerTile(b, layer[b], true, left, top);
    if (layer[LayerRoad]) DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroRoadY, left, top);
    if (layer[LayerImprovedRoad]) DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroImprovedRoadY, left, top);
    if (layer[LayerRail]) DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroRailY, left, top);
    // Each of the four low flag bits gives the same tile in the same place, so one set bit looks
    // the same as four.
    for (int bit = 0; bit < 4; ++bit)
        if (h.HexFlags & (1 << bit)) DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroFlagY, left, top);
    if (h.HexFlags & HexNonPlayable) DrawTile(MiscSheet, ts::MicroCommonX, ts::MicroOffMapY, left, top);

    const int32_t weather = WeatherStateOfHex(x, y);
    // With WeatherView 1 the weather lies under the unit marker; with 2 it is drawn last and
    // covers the marker.
    if (WeatherView == 1) DrawWeatherTile(weather, left, top);
    const uint32_t top_ = HexOccupant(x, y);
    // Testing against NoUnit first keeps an empty hex from being looked up as a unit.
    if (UnitVisibilityView && top_ < NoUnit && UnitHasEquipment(top_, true)) {
        bool shown = true;
        if (AppMode == ModeGame && !ScenarioEnded) {
            // Force 0 tests bits 0 and 2, the other force bits 1 and 3. SideBits of 2 gives 2 & 5
            // = 0 for force 0, so no marker, but 2 & 10 = 2 for the other, so the marker may show.
            // Once the scenario has ended this test is skipped.
            const uint8_t mask = ViewingForce() == 0 ? 5 : 10;
            shown = (h.SideBits & mask) != 0;
        }
        // Playback skips the stack test as well as the side bits, so there an equipped top unit is
        // marked.
        if (shown && AppMode != ModePlayback) shown = StackShowsUnit(top_, IsHexSeenByViewer(x, y));
        if (shown) {
            const int force = UnitForce(top_);
            // The colour number is doubled to a pixel row on the sheet: 0 gives row 0 and 4 gives
            // row 8.
            DrawTile(MiscSheet, ts::MicroMarkerX, 2 * MicroviewIconColour[force & 1], left, top);
        }
    }
    if (WeatherView == 2) DrawWeatherTile(weather, left, top);
}

// Columns and rows count from the first visible hex, not from the map's corner. The clip cuts off
// tiles that straddle the grid's edge, so callers may ask for more than fits.
void DrawMicroviewBlock(int32_t firstColumn, int32_t firstRow, int32_t columns, int32_t rows) {
    const ScreenRect g = MicroviewGrid();
    gfx::ClipToRect(g);
    for (int32_t c = firstColumn; c < firstColumn + columns; ++c)
        for (int32_t r = firstRow; r < firstRow + rows; ++r) {
            const int32_t x = MicroviewFirstColumn + c, y = MicroviewFirstRow + r;
            const ScreenPoint p = MicroviewTileOrigin(x, y);
            DrawMicroviewHex(x, y, p.x, p.y);
        }
    gfx::ClearClip();
}

// Ignores the scroll position and places the map from origin instead. Scales of two or more pixels
// a hex are all drawn at two.
void DrawMicroviewBlock(ScreenPoint origin, int32_t pixels, int32_t hexes, ScreenRect clip) {
    if (pixels < 1 || hexes < 1) return;
    gfx::ClipToRect(clip);
    if (pixels >= 2 && hexes == 1) {
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y)
                DrawMicroviewHex(x, y, origin.x + 2 * x, origin.y + 2 * y + ((x & 1) ? 0 : 1));
    } else {
        // One pixel for every hexes-th hex of every hexes-th column.
        TileScale = gfx::SpriteHalved;
        // The product is made in 64 bits so that a large step cannot overflow before the
        // comparison. With MapMaxX 100 and hexes 3, i runs from 0 to 33 and the last column read
        // is 99.
        for (int32_t i = 0; int64_t{i} * hexes <= MapMaxX; ++i)
            for (int32_t j = 0; int64_t{j} * hexes <= MapMaxY; ++j)
                DrawMicroviewHex(i * hexes, j * hexes, origin.x + i, origin.y + j);
        // The scale is shared, so it must be put back, or the panel's next tiles would be drawn at
        // half size too.
        TileScale = gfx::SpriteOwnSize;
    }
    gfx::ClearClip();
}

void DrawMicroview() {
    if (!IsMicroviewShown()) return;
    const ScreenRect p = MicroviewPanel();
    // At this contrast setting a flat fill replaces the textured backdrop.
    if (TextContrast == 2) gfx::FillSolidRect(p, 0x181818);
    else gfx::DrawTransparent(gfx::SheetTexture, p.x, p.y, p);
    // Edge bars and the corner arrows.
    const ScreenRect g = MicroviewGrid();
    // The arrows are 5 x 5, and their sheet columns are five times the direction: 0 north, 20
    // south, 30 west, 10 east. The offset of 9 leaves 4 pixels between arrow and panel edge.
    gfx::DrawMaskedSprite(5, 5, g.x + g.width / 2 - 2, p.y + 4, gfx::SheetArrowheads, 0, 0, 0);
    gfx::DrawMaskedSprite(5, 5, g.x + g.width / 2 - 2, p.y + p.height - 9, gfx::SheetArrowheads, 0, 20, 0);
    gfx::DrawMaskedSprite(5, 5, p.x + 4, g.y + g.height / 2 - 2, gfx::SheetArrowheads, 0, 30, 0);
    gfx::DrawMaskedSprite(5, 5, p.x + p.width - 9, g.y + g.height / 2 - 2, gfx::SheetArrowheads, 0, 10, 0);
    DrawMicroviewBlock(0, 0, MicroviewColumns() + 1, MicroviewRows() + 2);
    DrawMicroviewObjectiveNumbers();
    DrawMicroviewCropCircles();
    // The tiles have just been painted over the old frame, so the saved pixels are stale.
    // Restoring them later would put old tiles back.
    ViewportSaved = false;
    DrawMicroviewViewport();
    // On a screen too short for both (the start size), the box reaches up over the deployment
    // editor's mode button: the button, the player's one way to change the mode by a click, is
    // drawn again over the box's top whenever the box is drawn, as its own click draws it.
    if (AppMode == ModeDeploymentEditor) {
        const ScreenRect b = DeploymentModeButton();
        if (b.y + b.height + 2 > p.y && p.y + p.height > b.y - 2) ::DrawDeploymentPanel();
    }
}

void RedrawMicroviewAndPresent() {
    DrawMicroview();
    gfx::PresentRect(MicroviewPanel());
}

void UpdateMicroviewHex(int32_t x, int32_t y, bool noPresent) {
    if (!IsMicroviewShown() || !IsHexOnMap(x, y)) return;
    const int32_t c = x - MicroviewFirstColumn, r = y - MicroviewFirstRow;
    // Outside the visible part there is nothing to repaint, except when the computer plays both
    // forces: then the microview follows the action. That path presents the whole panel, whatever
    // noPresent says.
    if (c < 0 || r < 0 || c >= MicroviewColumns() || r >= MicroviewRows()) {
        if (AppMode == ModeGame && ComputerPlaysBoth()) {
            CenterMicroviewOn(x, y);
            RedrawMicroviewAndPresent();
        }
        return;
    }
    // The frame must go before the tile is drawn. Otherwise the saved pixels would still hold the
    // old tile, and the next erase would bring it back.
    EraseMicroviewViewport();
    const ScreenPoint p = MicroviewTileOrigin(x, y);
    gfx::ClipToRect(MicroviewGrid());
    DrawMicroviewHex(x, y, p.x, p.y);
    gfx::ClearClip();
    DrawMicroviewViewport();
    if (!noPresent) gfx::PresentRect(ScreenRect{p.x, p.y, 2, 2});
}

namespace {
// A map column is two pixels wide here, so the map area's size is turned into hexes and doubled,
// plus one hex for the partly shown edge. A width of 625 with a step of 50 gives 1250 / 50 + 2 =
// 27; multiplying first keeps the half hex. A step of 0 gives an empty size instead of a division
// by zero.
ScreenRect ViewportRect() {
    const ScreenPoint o = MicroviewTileOrigin(ViewOriginX, ViewOriginY);
    const int32_t w = screen::HexColumnStep > 0 ? 2 * screen::MapAreaWidth / screen::HexColumnStep + 2 : 0;
    const int32_t h = screen::HexRowStep > 0 ? 2 * screen::MapAreaHeight / screen::HexRowStep + 2 : 0;
    return ScreenRect{o.x, o.y, w, h};
}
}  // namespace

// Saves the pixels, then draws the frame over them. A frame still on screen must be erased first,
// or it would be saved as background and stay behind.
void DrawMicroviewViewport() {
    if (!IsMicroviewShown()) {
        ViewportSaved = false;
        return;
    }
    // The whole frame, cut to the grid: the pixels under it are kept to put back.
    const ScreenRect g = MicroviewGrid();
    const ScreenRect v = ViewportRect();
    const int32_t left = std::max(v.x, g.x), top = std::max(v.y, g.y);
    const int32_t right = std::min(v.x + v.width, g.x + g.width), bottom = std::min(v.y + v.height, g.y + g.height);
    // No part of the frame lies in the grid, so nothing is saved and a later erase does nothing.
    if (right <= left || bottom <= top) {
        ViewportSaved = false;
        return;
    }
    gfx::SaveViewportPixels(ScreenRect{left, top, right - left, bottom - top});
    ViewportSaved = true;
    gfx::ClipToRect(g);
    // The lines follow the uncut rectangle and the clip trims them, so a frame reaching past the
    // grid is left open on that side and gets no false edge.
    const int32_t r = v.x + v.width - 1, b = v.y + v.height - 1;
    gfx::DrawLine(v.x, v.y, r, v.y, 1, 0);
    gfx::DrawLine(r, v.y, r, b, 1, 0);
    gfx::DrawLine(r, b, v.x, b, 1, 0);
    gfx::DrawLine(v.x, b, v.x, v.y, 1, 0);
    gfx::ClearClip();
}

// Clearing the flag makes a second call harmless.
void EraseMicroviewViewport() {
    if (!ViewportSaved) return;
    gfx::RestoreViewportPixels();
    ViewportSaved = false;
}

void DrawMicroviewViewportAfterScroll() {
    if (!IsMicroviewShown()) return;
    EraseMicroviewViewport();
    DrawMicroviewViewport();
    gfx::PresentRect(MicroviewPanel());
}

// Puts the hex in the middle, held back at the map's edges. With 80 columns and MapMaxX 199, x 50
// gives first column 10, x 10 gives 0 and x 190 gives 119. The inner max keeps the upper bound
// from falling below 0 on a small map, which std::clamp does not allow.
void CenterMicroviewOn(int32_t x, int32_t y) {
    const int32_t columns = MicroviewColumns(), rows = MicroviewRows();
    MicroviewFirstColumn = std::clamp(x - columns / 2, 0, std::max(MapMaxX - columns, 0));
    MicroviewFirstRow = std::clamp(y - rows / 2, 0, std::max(MapMaxY - rows, 0));
}

MapHex MicroviewHexAtMouse() {
    const ScreenRect g = MicroviewGrid();
    const ScreenPoint m = screen::CursorPoint;
    if (m.x < g.x || m.y < g.y || m.x >= g.x + g.width || m.y >= g.y + g.height) return MapHex{300, 300};
    // The column comes first because the vertical shift depends on it. With g.y 100, first column
    // 0 and first row 10, an even column starts at 99, so mouse y 104 gives 10 + 5 / 2 = 12.
    const int32_t x = MicroviewFirstColumn + (m.x - g.x) / 2;
    // The tile's own half-row shift, undone.
    const ScreenPoint o = MicroviewTileOrigin(x, MicroviewFirstRow);
    const int32_t y = MicroviewFirstRow + (m.y - o.y) / 2 - ((m.y - o.y) < 0 ? 1 : 0);
    if (!IsHexOnMap(x, y)) return MapHex{300, 300};
    return MapHex{x, y};
}

// Odd and unknown directions, 8 among them, are refused, so ScrollMicroview does nothing for them.
bool CanScrollMicroview(int32_t direction) {
    switch (direction) {
        case 0: return MicroviewFirstRow > 0;
        case 6: return MicroviewFirstColumn > 0;
        case 4: return MicroviewFirstRow < MapMaxY - MicroviewRows();
        case 2: return MicroviewFirstColumn < MapMaxX - MicroviewColumns();
        default: return false;
    }
}

// Moves by two hexes, copies the pixels that stay visible and paints the strips along the edges.
// The even step matters: it keeps the first column odd or even as it was, so the shift in
// MicroviewTileOrigin stays the same and the copied pixels still fit. Nothing is presented here.
void ScrollMicroview(int32_t direction) {
    if (!CanScrollMicroview(direction)) return;
    switch (direction) {
        case 0: MicroviewFirstRow -= 2; break;
        case 4: MicroviewFirstRow += 2; break;
        case 2: MicroviewFirstColumn += 2; break;
        case 6: MicroviewFirstColumn -= 2; break;
        default: return;
    }
    // Taken off before the copy, or the frame would be moved along with the tiles.
    EraseMicroviewViewport();
    // Two hexes are four pixels, and the picture moves against the scroll: going east shifts it
    // left.
    const int32_t dx = direction == 2 ? -4 : direction == 6 ? 4 : 0;
    const int32_t dy = direction == 4 ? -4 : direction == 0 ? 4 : 0;
    gfx::ScrollBackBufferArea(MicroviewGrid(), dx, dy);
    const int32_t columns = MicroviewColumns(), rows = MicroviewRows();
    switch (direction) {
        // Four pixels, two rows, are uncovered, but the strip is four rows deep because up to two
        // rows of a block lie above the grid's top edge.
        case 0: DrawMicroviewBlock(0, 0, columns + 1, 4), DrawMicroviewBlock(0, rows, columns + 1, 2); break;
        case 4: DrawMicroviewBlock(0, 0, columns + 1, 2), DrawMicroviewBlock(0, rows - 3, columns + 1, 5); break;
        case 2: DrawMicroviewBlock(columns - 2, 0, 3, rows + 2); break;
        case 6: DrawMicroviewBlock(0, 0, 3, rows + 2); break;
        default: break;
    }
    DrawMicroviewObjectiveNumbers();
    DrawMicroviewCropCircles();
    DrawMicroviewViewport();
}

// Gives 8 for anything that leads to no scroll: another key, a mouse not on the edge band, or a
// direction already at its end.
int32_t ScrollDirectionForKey(int32_t key) {
    auto ifScrollable = [](int32_t d) { return CanScrollMicroview(d) ? d : 8; };
    switch (key) {
        case platform::VK_LEFT: return ifScrollable(6);
        case platform::VK_UP: return ifScrollable(0);
        case platform::VK_RIGHT: return ifScrollable(2);
        case platform::VK_DOWN: return ifScrollable(4);
        case 0: break;
        default: return 8;
    }
    const ScreenRect p = MicroviewPanel(), g = MicroviewGrid();
    const ScreenPoint m = screen::CursorPoint;
    if (m.x < p.x || m.y < p.y || m.x >= p.x + p.width || m.y >= p.y + p.height) return 8;
    if (m.x >= g.x && m.y >= g.y && m.x < g.x + g.width && m.y < g.y + g.height) return 8;
    // Top and bottom are tested before the sides, so a corner counts as north or south. In the top
    // right corner the result is 0, or 8 when north is at its end, but not 2.
    if (m.y < g.y) return ifScrollable(0);
    if (m.y >= g.y + g.height) return ifScrollable(4);
    if (m.x >= g.x + g.width) return ifScrollable(2);
    return ifScrollable(6);
}

// Writes only the texts that apply and leaves the buffers as they were otherwise, also when the
// microview is hidden or the mouse is off the map. Both buffers must hold size characters.
void MicroviewHint(char* first, char* second, int32_t size) {
    if (!IsMicroviewShown()) return;
    const ScreenRect p = MicroviewPanel(), g = MicroviewGrid();
    const ScreenPoint m = screen::CursorPoint;
    if (m.x < p.x || m.y < p.y || m.x >= p.x + p.width || m.y >= p.y + p.height) return;
    const bool inGrid = m.x >= g.x && m.y >= g.y && m.x < g.x + g.width && m.y < g.y + g.height;
    if (!inGrid) {
        // Same order of edges as in ScrollDirectionForKey, so the hint names the direction the
        // band scrolls.
        const int32_t d = m.y < g.y ? 0 : m.y >= g.y + g.height ? 4 : m.x >= g.x + g.width ? 2 : 6;
        const int ids[8] = {TextId::ScrollMicroviewNorth, 0, TextId::ScrollMicroviewEast, 0,
                            TextId::ScrollMicroviewSouth, 0, TextId::ScrollMicroviewWest, 0};
        if (CanScrollMicroview(d)) FormatClipped(first, size, "%s", Text(ids[d]));
        else FormatClipped(first, size, "%s", Text(TextId::TheMicroviewCanNotScrollInThisDirection));
        return;
    }
    const MapHex h = MicroviewHexAtMouse();
    if (h.x == 300) return;
    FormatClipped(second, size, "%s %d,%d, %s", Text(TextId::Location), h.x, h.y, DescribeHex(h.x, h.y).c_str());
    if (IsHexOnMap(h.x, h.y)) FormatClipped(first, size, "%s", Text(TextId::ClickToCenterOnThisLocation));
}

// A click in the grid counts as handled even if it changes nothing, as on an off-map tile or
// without an equipped current unit. The edge band gives false.
bool HandleMicroviewClick(bool rightButton) {
    if (!IsMicroviewShown()) return false;
    const ScreenRect g = MicroviewGrid();
    const ScreenPoint m = screen::CursorPoint;
    if (m.x < g.x || m.y < g.y || m.x >= g.x + g.width || m.y >= g.y + g.height) return false;
    if (!rightButton) {
        const MapHex h = MicroviewHexAtMouse();
        if (h.x != 300) mapview::CenterAndRedraw(h.x, h.y);
        return true;
    }
    const uint32_t u = CurrentUnit;
    if (u < NoUnit && UnitHasEquipment(u, true)) {
        // The microview is moved before the map view, so both end up on the unit.
        CenterMicroviewOn(UnitTable[u].X, UnitTable[u].Y);
        if (AppMode == ModeGame || AppMode == ModeDeploymentEditor) RedrawMicroviewAndPresent();
        mapview::CenterAndRedraw(UnitTable[u].X, UnitTable[u].Y);
    }
    return true;
}

void DrawMicroviewRangeCircles(uint32_t unit) {
    if (unit >= NoUnit) return;
    const UnitRecord& r = UnitTable[unit];
    const ScreenPoint o = MicroviewTileOrigin(r.X, r.Y);
    // The centre is the middle of the 2 x 2 tile, hence the + 1. A range of 5 gives radius 2 * (5
    // + 1) = 12 and a box 24 pixels wide. Each circle sets and clears its own clip.
    auto circle = [&](int32_t radius, uint32_t colour) {
        gfx::ClipToRect(MicroviewGrid());
        gfx::DrawEllipse(ScreenRect{o.x + 1 - radius, o.y + 1 - radius, 2 * radius, 2 * radius}, 1, colour);
        gfx::ClearClip();
    };
    if (IsAirUnit(unit)) circle(2 * UnitFireRange(unit), 0xFFFF00);
    const int32_t range = UnitMaxRangeInHexes(unit);
    if (range > 0) circle(2 * (range + 1), 0x00FFFF);
}

void DrawMicroviewCropCircles() {
    // No circles while the computer plays the current force, so its ranges are not shown to the
    // player.
    if (AppMode == ModeGame && (ComputerPlaysBoth() || ComputerPlayerSetting == CurrentForce)) return;
    if (screen::ScreenPanelActive) return;
    auto gets = [](uint32_t u) { return IsAirUnit(u) || UnitMaxRangeInHexes(u) >= 1; };
    if (CropCirclesMode == 1) {
        if (CurrentUnit < NoUnit && UnitHasEquipment(CurrentUnit, true) && gets(CurrentUnit))
            DrawMicroviewRangeCircles(CurrentUnit);
    } else if (CropCirclesMode == 2) {
        // Each force has a block of 2000 unit numbers: force 1 runs from 2000 to 3999.
        const uint32_t first = static_cast<uint32_t>(CurrentForce) * 2000;
        for (uint32_t u = first; u < first + 2000; ++u)
            if (UnitHasEquipment(u, true) && gets(u)) DrawMicroviewRangeCircles(u);
    }
}

void DrawMicroviewObjectiveNumbers() {
    if (AppMode != ModeDeploymentEditor || SelectedFormation >= FormationsPerForce) return;
    const ScreenRect p = MicroviewPanel();
    // The remainder keeps the track index inside the formation's array whatever number is in use.
    const ObjectiveTrack& t = FormationTable[CurrentForce * FormationsPerForce + SelectedFormation]
                                  .tracks[ObjectiveTrackInUse[CurrentForce] % ObjectiveTrackCount];
    const ScreenRect g = MicroviewGrid();
    // The medium face inks 15 rows from TextInkAbove over the y it is written at.
    constexpr int32_t NumberInkBelow = 15 - gfx::TextInkAbove;
    for (int k = 0; k < ObjectivePointCount; ++k) {
        // Unset points are skipped, not closed up: with the first and third set, the numbers
        // written are 1 and 3.
        if (t.points[k].x == NoHex) continue;
        ScreenPoint o = MicroviewTileOrigin(t.points[k].x, t.points[k].y);
        // A point the microview does not show is not numbered: held to the panel's corner, the
        // numbers of every such point were written over one another and over the frame.
        if (o.x < g.x || o.y < g.y || o.x >= g.x + g.width || o.y >= g.y + g.height) continue;
        char text[8];
        std::snprintf(text, sizeof text, "%d", k + 1);
        // Near the panel's right or bottom edge the number stands inside it.
        o.x = std::min(o.x, p.x + p.width - 4 - gfx::TextWidth(text, FontMedium));
        o.y = std::min(o.y, p.y + p.height - 4 - NumberInkBelow);
        gfx::DrawTextAt(text, o.x, o.y, FontMedium, 0);
    }
}

}  // namespace mapview
