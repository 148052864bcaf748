// The view's geometry.
#include "mapview/ViewGeometry.h"

#include <algorithm>
#include <cstdio>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/ZoomModes.h"
#include "gfx/Input.h"
#include "gfx/MapViewMode.h"
#include "gfx/ScreenLayout.h"
#include "state/MapGrid.h"
#include "state/MapLookups.h"
#include "state/PlaceNames.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"

namespace mapview {

namespace screen = gfx::screen;

// Map hex the view is measured from. HexToScreen and ScreenToHex both count columns and rows from
// it, so they agree only while it stays unchanged between them. It can be negative: CentredOrigin
// allows -1, or less when the map is smaller than the view.
int32_t ViewOriginX = 0, ViewOriginY = 0;
int32_t ScrollLimitX = 0, ScrollLimitY = 0;

// The cell sizes and scroll limits are taken after the mode switch, so that they follow the
// measures it leaves behind.
void SetViewMode(int32_t mode, bool reloadTiles) {
    screen::SetMapViewMode(mode, reloadTiles);
    SymbolSheetCellWidth = screen::HexTileWidth;
    SymbolSheetCellHeight = screen::HexTileHeight;
    UpdateScrollLimits();
}

// A limit goes negative when the view has room for more hexes than the map has.
void UpdateScrollLimits() {
    ScrollLimitX = MapMaxX - screen::VisibleHexColumns;
    ScrollLimitY = MapMaxY - screen::VisibleHexRows;
}

ScreenRect MapAreaRect() {
    return ScreenRect{screen::MapAreaLeft, screen::MapAreaTop, screen::MapAreaWidth, screen::MapAreaHeight};
}

void SetMapViewRect(ScreenRect area) {
    screen::MapAreaLeft = area.x;
    screen::MapAreaTop = area.y;
    screen::MapAreaWidth = area.width;
    screen::MapAreaHeight = area.height;
    // Whole hexes only, as the division drops a partly visible one; a step of zero gives none. The
    // counts must be stored before the limits are worked out from them.
    screen::VisibleHexColumns = screen::HexColumnStep != 0 ? area.width / screen::HexColumnStep : 0;
    screen::VisibleHexRows = screen::HexRowStep != 0 ? area.height / screen::HexRowStep : 0;
    UpdateScrollLimits();
}

ScreenPoint HexToScreen(int32_t x, int32_t y) {
    const int32_t dx = x - ViewOriginX;
    const int32_t originOdd = ViewOriginX & 1;
    const int32_t sx = screen::HexColumnStep * dx - screen::HexOverlap + screen::MapAreaLeft;
    int32_t dy = y - ViewOriginY;
    // Odd map columns sit half a row higher than even ones. With an odd origin column, the columns
    // at odd distance are the even ones, and this extra row puts them below: from origin (1, 0),
    // hex (1, 0) lands 1.5 rows above the area's top and hex (2, 0) one row above it.
    if ((dx & 1) && originOdd) dy += 1;
    // The half-row shift of every other column: the low bit, so a column an even distance left
    // of the origin lands on the same row as one an even distance right of it.
    const int32_t r = (dx + 1) & 1;
    const int32_t sy = (dy - originOdd - 1) * screen::HexRowStep + screen::MapAreaTop + (r * screen::HexRowStep) / 2;
    return ScreenPoint{sx, sy};
}

// Inverse of HexToScreen by search: tries the tile box of each column and row in view and takes
// the first that holds the cursor. Boxes overlap, so the left and upper one wins. 300, 300 is the
// answer when no box matches or the sizes are unset.
MapHex ScreenToHex() {
    const ScreenPoint p = screen::CursorPoint;
    const int32_t step = screen::HexColumnStep, row = screen::HexRowStep;
    if (step <= 0 || row <= 0) return MapHex{300, 300};
    const int32_t overlap = screen::HexOverlap;
    const int32_t originOdd = ViewOriginX & 1;
    const int32_t lastColumn = screen::MapAreaWidth / step + 1;
    // The first row tried starts up to two rows above the area, hence the two extra.
    const int32_t lastRow = screen::MapAreaHeight / row + 2;
    for (int32_t c = 0; c <= lastColumn; ++c) {
        const int32_t left = c * step - overlap / 2 - overlap + screen::MapAreaLeft;
        if (p.x < left || p.x > left + screen::HexTileWidth) continue;
        const int32_t top0 = (((c + 1) % 2) * row) / 2 - (originOdd + 1) * row + screen::MapAreaTop;
        for (int32_t r = 0; r <= lastRow; ++r) {
            const int32_t top = top0 + r * row;
            if (p.y < top || p.y > top + screen::HexTileHeight) continue;
            int32_t y = ViewOriginY + r;
            // Takes back the row HexToScreen adds for these columns.
            if ((c & 1) && originOdd) y -= 1;
            return MapHex{ViewOriginX + c, y};
        }
    }
    return MapHex{300, 300};
}

// True only when the hex's whole tile box lies inside the map area.
bool IsHexOnScreen(int32_t x, int32_t y) {
    const ScreenPoint s = HexToScreen(x, y);
    return screen::MapAreaLeft <= s.x && s.x <= screen::MapAreaLeft + screen::MapAreaWidth - screen::HexTileWidth &&
           screen::MapAreaTop <= s.y && s.y <= screen::MapAreaTop + screen::MapAreaHeight - screen::HexTileHeight;
}

namespace {
// One axis of the centring: a map not clearly smaller than the view fills it (one hex of slack at
// each end), a smaller one sits in the middle.
int32_t CentredOrigin(int32_t hex, int32_t visible, int32_t mapMax) {
    const int32_t pad = (visible - mapMax) / 2;
    const int32_t want = hex - visible / 2;
    // With 20 hexes visible of 100, hex 50 gives origin 40, and hex 95 wants 85 but is held at 81.
    // The outer max makes the low end win when the two limits cross.
    if (pad < 2) return std::max(-1, std::min(want, mapMax - visible + 1));
    // With 20 visible and a map of 10, pad is 5 and both limits are -5, whatever the hex.
    return std::max(-pad, std::min(want, mapMax - visible + pad));
}
}  // namespace

void CenterViewOnHex(int32_t x, int32_t y) {
    if (screen::HexColumnStep <= 0 || screen::HexRowStep <= 0) return;
    ViewOriginX = CentredOrigin(x, screen::MapAreaWidth / screen::HexColumnStep, MapMaxX);
    ViewOriginY = CentredOrigin(y, screen::MapAreaHeight / screen::HexRowStep, MapMaxY);
}

void RecenterViewAfterZoom(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) {
        CenterViewOnHex(MapMaxX / 2, MapMaxY / 2);
        return;
    }
    const MapHex now = ScreenToHex();
    const int32_t columns = screen::HexColumnStep > 0 ? screen::MapAreaWidth / screen::HexColumnStep : 0;
    const int32_t rows = screen::HexRowStep > 0 ? screen::MapAreaHeight / screen::HexRowStep : 0;
    // CentredOrigin subtracts half the view again, so the origin moves by x - now.x: at origin 10
    // with the mouse on column 14, asking for column 20 gives origin 16. Clamping at the map's
    // edge can still keep the hex from the mouse.
    CenterViewOnHex(x + ViewOriginX + columns / 2 - now.x, y + ViewOriginY + rows / 2 - now.y);
    // Moving the origin by an odd number of columns turns the half-row shift of the columns over,
    // which leaves the hex a row off under the mouse: the rows between are moved as well.
    const MapHex moved = ScreenToHex();
    if (moved.x == x && moved.y != y) CenterViewOnHex(ViewOriginX + columns / 2, y + ViewOriginY + rows / 2 - moved.y);
}

bool IsMouseInMapView() {
    if (AppMode == ModeEntryScreen) return false;
    return screen::PointInRect(screen::MapAreaLeft, screen::MapAreaTop, screen::MapAreaLeft + screen::MapAreaWidth,
                               screen::MapAreaTop + screen::MapAreaHeight);
}

// Splits the hex's box into three columns and two rows and returns the side bit of the part under
// the cursor, clockwise from 1 at the top to 32 at the upper left. With parts of 20 x 20, a cursor
// 45 right and 25 down gives 4. Outside all parts the answer is 1.
int32_t HexSideAtCursor(int32_t x, int32_t y) {
    const ScreenPoint s = HexToScreen(x, y);
    if (s.x == 9999) return 1;
    const int32_t third = screen::HexTileWidth / 3;
    const int32_t half = screen::HexRowStep / 2;
    const ScreenPoint p = screen::CursorPoint;
    constexpr int32_t sides[2][3] = {{32, 1, 2}, {16, 8, 4}};
    for (int32_t row = 0; row < 2; ++row)
        for (int32_t column = 0; column < 3; ++column) {
            const int32_t left = s.x + column * third, top = s.y + row * half;
            if (p.x >= left && p.x <= left + third && p.y >= top && p.y <= top + half) return sides[row][column];
        }
    return 1;
}

// While the computer's force moves, the view stays with its opponent: with setting 1 and force 1
// current, the viewer is force 0.
int32_t ViewingForce() {
    if (AppMode == ModeGame && ComputerPlayerSetting != 3 && CurrentForce == ComputerPlayerSetting)
        return 1 - CurrentForce;
    return CurrentForce;
}

bool IsHexSeenByViewer(int32_t x, int32_t y) {
    if (AppMode != ModeGame && AppMode != ModePlayback) return true;
    if (ComputerPlayerSetting == 3) return true;
    if (PbemRecord.gameType == 'y' && PbemRecord.handoverKind >= 2) return true;
    if (!IsHexOnGrid(x, y)) return false;
    // Each force owns two bits, 1 and 4 for force 0, 2 and 8 for force 1; either one is enough.
    const uint8_t mask = ViewingForce() == 0 ? 5 : 10;
    return (Hex(x, y).SideBits & mask) != 0;
}

// The first entry without a hex or a name ends the list, so names after a gap are not counted.
int32_t UsedPlaceNameCount() {
    for (int32_t i = 0; i < PlaceNameCount; ++i)
        if (PlaceNameTable[i].x == NoHex || PlaceNameTable[i].name[0] == '\0') return i;
    return PlaceNameCount;
}

// A negative second id leaves the last sentence standing in shown, which the caller must therefore
// keep between calls.
std::string StatusText(std::string& shown, int first, int second) {
    if (second >= 0) shown = FormatText("%s %s.", Text(first), Text(second));
    return shown;
}

std::string ZoomModeText() {
    // Static so that modes without a name (4 and 6) repeat the previous sentence; it is empty
    // until a named mode has been asked for.
    static std::string shown;
    static const int names[7] = {TextId::Large2dMode, TextId::Small2dMode, TextId::Large3dMode, TextId::Small3dMode,
                                 -1,                  TextId::Huge2dMode,  -1};
    return StatusText(shown, TextId::TheCurrentMapviewIs,
                      ZoomMode >= 0 && ZoomMode < ZoomModeCount ? names[ZoomMode] : -1);
}

}  // namespace mapview
