// The redraw family.
#include "mapview/MapRedraw.h"

#include <algorithm>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "gfx/Input.h"
#include "gfx/TerrainSheetLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/HexRenderer.h"
#include "mapview/MapOverlays.h"
#include "mapview/MapRedrawWalk.h"
#include "mapview/Microview.h"
#include "mapview/UnitCounters.h"
#include "mapview/ViewGeometry.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

namespace mapview {

namespace screen = gfx::screen;

namespace {

// Repaints the map area in the back buffer, whole, by filter, by rectangle or by single hex; some
// entry points also present the result. A pass sets the clip, keeps the labels and formations it
// will need, walks the cells in view, then drops what it kept and clears the clip. Circles,
// objective tracks and, in the 3d views, a counters-only pass follow the cells, so that tiles do
// not cover them. Scrolling relies on the buffer already holding the view at the old origin, as it
// moves those pixels and repaints only the uncovered strips.
bool PassesFilter(int32_t x, int32_t y, int32_t filter) {
    if (filter == RedrawAll) return true;
    const uint32_t top = HexOccupant(x, y);
    switch (filter) {
        case RedrawUnitHexes: return top < NoUnit;
        // The occupant is compared with NoUnit first, so the force is looked up only for a real
        // unit.
        case RedrawCurrentForceHexes: return top < NoUnit && UnitForce(top) == CurrentForce;
        case RedrawAirfieldHexes: return HexHasAirfield(x, y);
        case RedrawAnchorageHexes: return HexHasAnchorage(x, y);
        // The walk also passes cells beyond the map's edge, so the hex is read only after the map
        // check.
        case RedrawObjectiveHexes: return IsHexOnMap(x, y) && Hex(x, y).VictoryPoints != 0;
        case RedrawCountersOnly: return top < NoUnit;
        default: return true;
    }
}

void PaintCell(int32_t x, int32_t y, int32_t sx, int32_t sy, int32_t filter, const PainterView& view) {
    if (filter == RedrawCountersOnly) DrawHexUnitCounter(x, y, sx, sy);
    else DrawHexTerrain(x, y, sx, sy, view);
}

// Rectangles that only touch do not intersect: x 0 with width 10 misses one that starts at x 10.
bool Intersects(ScreenRect a, ScreenRect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// Repaints the part of the map area in the rectangle: every cell that reaches into it, in the
// order of a whole redraw, clipped to it, so its pixels come out as a whole redraw paints them.
void RepaintRect(ScreenRect rect) {
    // A scroll strip can be empty, as when the sideways shift covers the whole width and leaves
    // nothing for the row strip.
    if (rect.width <= 0 || rect.height <= 0) return;
    gfx::ClipToRect(rect);
    KeepPlaceLabelsForPass();
    KeepUnitFormationsForPass();
    const PainterView view = CurrentPainterView();
    ForEachViewCell([&](int32_t x, int32_t y, int32_t sx, int32_t sy) {
        if (Intersects(ScreenRect{sx, sy, screen::HexTileWidth, screen::HexTileHeight}, rect))
            DrawHexTerrain(x, y, sx, sy, view);
    });
    DropPlaceLabels();
    DropUnitFormations();
    gfx::ClearClip();
}

}  // namespace

// The circles are switched off during the cell walk and drawn once over the finished cells. The
// switch must be back before the 3d pass at the end, which saves and restores it again.
void RedrawMapView(int32_t filter) {
    const int32_t circles = CropCirclesMode;
    CropCirclesMode = 0;
    gfx::ClipToRect(MapAreaRect());
    KeepPlaceLabelsForPass();
    KeepUnitFormationsForPass();
    // Most of the view's hexes ask their neighbours' owners: read once for the whole view.
    if (filter == RedrawAll) {
        const ViewHexes v = ViewCellHexes();
        // One hex wider on each side than the cells walked, so that the neighbours of the
        // outermost cells are covered too.
        KeepOwnershipBordersForPass(v.left - 1, v.top - 1, v.right + 1, v.bottom + 1);
    }
    const PainterView view = CurrentPainterView();
    ForEachViewCell([&](int32_t x, int32_t y, int32_t sx, int32_t sy) {
        if (PassesFilter(x, y, filter)) PaintCell(x, y, sx, sy, filter, view);
    });
    DropOwnershipBorders();
    DropPlaceLabels();
    DropUnitFormations();
    gfx::ClearClip();
    CropCirclesMode = circles;
    if (circles) DrawCropCircles(circles);
    DrawObjectiveTracks();
    // Calls itself just one level deep, because the inner call has the counters-only filter and
    // fails this test.
    if (IsMapView3dMode() && filter != RedrawCountersOnly) RedrawMapView(RedrawCountersOnly);
}

namespace {

// What a whole redraw draws after the cells, for a part of the view painted again: the range
// circles, the objective tracks and, in the 3d views, the counters.
void DrawOverTheCells() {
    if (CropCirclesMode) DrawCropCircles(CropCirclesMode);
    DrawObjectiveTracks();
    if (IsMapView3dMode()) RedrawMapView(RedrawCountersOnly);
}

}  // namespace

// With an area starting at x 22, a rectangle from x 0 to 50 is cut to 22 to 50. One that misses
// the area returns before the overlays are drawn.
void RepaintMapRect(ScreenRect rect) {
    const ScreenRect area = MapAreaRect();
    const int32_t left = std::max(rect.x, area.x), top = std::max(rect.y, area.y);
    const int32_t right = std::min(rect.x + rect.width, area.x + area.width);
    const int32_t bottom = std::min(rect.y + rect.height, area.y + area.height);
    if (right <= left || bottom <= top) return;
    RepaintRect(ScreenRect{left, top, right - left, bottom - top});
    DrawOverTheCells();
}

void RedrawMapAndPresent(int32_t filter) {
    RedrawMapView(filter);
    gfx::PresentRect(MapAreaRect());
}

void RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass) {
    if (NoUpdateSwitch) return;
    if (!IsHexOnMap(x, y)) return;
    const ScreenPoint s = HexToScreen(x, y);
    if (IsCellInView(s)) {
        gfx::ClipToRect(MapAreaRect());
        DrawHexTerrain(x, y, s.x, s.y);
        gfx::ClearClip();
        if (!keepClip) gfx::PresentRect(ScreenRect{s.x, s.y, screen::HexTileWidth, screen::HexTileHeight});
        if (counterPass && IsMapView3dMode()) RedrawMapView(RedrawCountersOnly);
    }
    // Outside the view test, so a hex scrolled out of sight still gets its microview update.
    UpdateMicroviewHex(x, y, false);
}

void RedrawHexAndNeighbours(int32_t x, int32_t y) {
    RedrawHex(x, y, false, false);
    int32_t nx[HexSideCount], ny[HexSideCount];
    // Only the first n entries are filled, which at the map's edge is fewer than the arrays hold.
    const int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i) RedrawHex(nx[i], ny[i], false, false);
}

// Expects the new highlight to be set already, with the old hex passed in. The single redraws
// leave out the counter pass, so the 3d views run it once at the end rather than once for each
// hex.
void MoveHexHighlight(int32_t oldX, int32_t oldY) {
    if (oldX == HighlightHexX && oldY == HighlightHexY) return;
    if (IsHexOnMap(oldX, oldY)) RedrawHex(oldX, oldY, false, false);
    if (IsHexOnMap(HighlightHexX, HighlightHexY)) RedrawHex(HighlightHexX, HighlightHexY, false, false);
    if (IsMapView3dMode()) RedrawMapAndPresent(RedrawCountersOnly);
}

void CenterAndRedraw(int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    // If a caller already shows the busy cursor it is left on, so this call does not end the
    // caller's busy state early.
    const bool wasBusy = screen::BusyCursorOn != 0;
    if (!wasBusy) screen::SetBusyCursor(true);
    CenterViewOnHex(x, y);
    RedrawMapView(RedrawAll);
    DrawMicroview();
    gfx::PresentAll();
    if (!wasBusy) screen::SetBusyCursor(false);
}

void ScrollMapView(int32_t direction) {
    const int32_t oldX = ViewOriginX, oldY = ViewOriginY;
    const ScreenPoint before = HexToScreen(oldX, oldY);
    // Sideways steps take two columns, which keeps the origin's parity and so the stagger of the
    // columns. Diagonal steps take one column and change the row only every other time: north-east
    // from (4, 10) gives (5, 9), then (6, 9). No limit is checked here, so the caller must ask
    // only for steps the map allows.
    switch (direction) {
        case 0: ViewOriginY -= 1; break;
        case 4: ViewOriginY += 1; break;
        case 2: ViewOriginX += 2; break;
        case 6: ViewOriginX -= 2; break;
        case 1: ViewOriginX += 1; if (ViewOriginX & 1) ViewOriginY -= 1; break;
        case 3: ViewOriginX += 1; if (!(ViewOriginX & 1)) ViewOriginY += 1; break;
        case 5: ViewOriginX -= 1; if (!(ViewOriginX & 1)) ViewOriginY += 1; break;
        case 7: ViewOriginX -= 1; if (ViewOriginX & 1) ViewOriginY -= 1; break;
        default: return;
    }
    // The pixels move as the hexes do: the old origin's cell before and after.
    const ScreenPoint after = HexToScreen(oldX, oldY);
    // The pixels move against the view: two columns east at a column step of 39 gives dx -78, and
    // the strip to repaint is on the right.
    const int32_t dx = after.x - before.x, dy = after.y - before.y;
    const ScreenRect area = MapAreaRect();
    gfx::ScrollBackBufferArea(area, dx, dy);
    // Capped at the area, so a shift larger than the area repaints all of it and no more.
    const int32_t w = std::min(std::abs(dx), area.width), h = std::min(std::abs(dy), area.height);
    // The uncovered strips: the columns on the side the view moved to, then the rows.
    if (dx > 0) RepaintRect(ScreenRect{area.x, area.y, w, area.height});
    if (dx < 0) RepaintRect(ScreenRect{area.x + area.width - w, area.y, w, area.height});
    // Leaves out the corner the column strip has already painted. In a 600 wide area at x 22 with
    // dx -39, the column strip starts at 583 and the row strip covers 22 to 582.
    const int32_t stripX = dx > 0 ? area.x + w : area.x;
    const int32_t stripWidth = area.width - w;
    if (dy > 0) RepaintRect(ScreenRect{stripX, area.y, stripWidth, h});
    if (dy < 0) RepaintRect(ScreenRect{stripX, area.y + area.height - h, stripWidth, h});
    DrawOverTheCells();
    DrawMicroviewViewportAfterScroll();
}

void AnimateHexExplosion(int32_t x, int32_t y, const char* soundName) {
    if (!IsHexOnMap(x, y)) return;
    const ScreenPoint s = HexToScreen(x, y);
    // A hex out of view gets neither sound nor frames.
    if (!IsCellInView(s)) return;
    PlayUiSound(soundName);
    const ScreenRect cell{s.x, s.y, screen::HexTileWidth, screen::HexTileHeight};
    gfx::ClipToRect(MapAreaRect());
    for (int32_t k = 0; k < terrainsheet::ExplosionFrameCount; ++k) {
        // The hex is painted afresh under each frame, so the frame before does not show through.
        DrawHexTerrain(x, y, s.x, s.y);
        DrawHexSheetCell(gfx::SheetTileSet0, terrainsheet::ExplosionCell(k), s.x, s.y);
        gfx::PresentRect(cell);
        // Skipping drops only the wait; each frame is still drawn and presented.
        if (!IsSkipDelay()) Pause(SlowAnimationSwitch ? 250 : 25);
    }
    // Wipes the last frame off the hex, while the clip still keeps the tile inside the map area.
    DrawHexTerrain(x, y, s.x, s.y);
    gfx::ClearClip();
    gfx::PresentRect(cell);
}

}  // namespace mapview
