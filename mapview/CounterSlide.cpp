// The counter slide.
#include "mapview/CounterSlide.h"

#include <algorithm>

#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/ZoomModes.h"
#include "gfx/ScreenLayout.h"
#include "gfx/Toolkit.h"
#include "mapview/MapRedraw.h"
#include "services/MapView.h"
#include "services/Widgets.h"
#include "state/HexGeometry.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"

uint32_t SlidingUnit = NoUnit;

namespace {

constexpr int32_t CounterCell = 17;
constexpr int AnimationFrames = 5;

bool Is3dView() { return IsZoom3d(ZoomMode); }

// The rectangle grown to hold the hex's cell, when the hex is on the map.
void AddHexCell(CMapViewServices& view, ScreenRect& rect, int32_t x, int32_t y) {
    if (!IsHexOnMap(x, y)) return;
    const ScreenPoint s = view.HexToScreen(x, y);
    const int32_t right = std::max(rect.x + rect.width, s.x + gfx::screen::HexTileWidth);
    const int32_t bottom = std::max(rect.y + rect.height, s.y + gfx::screen::HexTileHeight);
    rect.x = std::min(rect.x, s.x);
    rect.y = std::min(rect.y, s.y);
    rect.width = right - rect.x;
    rect.height = bottom - rect.y;
}

// The hex's cell and, in the 3d views, its neighbours' cells, which its raised counter overlaps.
void AddHexAndOverlap(CMapViewServices& view, ScreenRect& rect, int32_t x, int32_t y) {
    AddHexCell(view, rect, x, y);
    if (!Is3dView()) return;
    int32_t nx[HexSideCount], ny[HexSideCount];
    const int n = HexNeighboursOnMap(x, y, nx, ny);
    for (int i = 0; i < n; ++i) AddHexCell(view, rect, nx[i], ny[i]);
}

}  // namespace

void SlideCounter(CMapViewServices& view, uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY) {
    const ScreenPoint start = view.HexToScreen(fromX, fromY);
    const ScreenPoint end = view.HexToScreen(toX, toY);
    // The bounding box of the counter at both ends (the large views' counters are larger than the
    // small ones'); the 3d views widen it by half on each side.
    const int32_t counterWidth = std::max(CounterCell, UnitCounterWidth());
    const int32_t counterHeight = std::max(CounterCell, UnitCounterHeight());
    ScreenRect rect;
    rect.x = std::min(start.x, end.x);
    rect.y = std::min(start.y, end.y);
    rect.width = std::max(start.x, end.x) - rect.x + counterWidth;
    rect.height = std::max(start.y, end.y) - rect.y + counterHeight;
    if (Is3dView()) {
        rect.x -= rect.width / 2;
        rect.y -= rect.height / 2;
        rect.width *= 2;
        rect.height *= 2;
    }
    // All the slide changes: the box, and the hexes left and entered whole (the unit's counter in
    // its own cell reaches past the box). It is painted again as a whole redraw paints it before
    // each frame and after the last, so that nothing of the counter stays on its way, where it
    // would also tell the viewer where a unit came from that the viewer may not see.
    ScreenRect area = rect;
    AddHexAndOverlap(view, area, fromX, fromY);
    AddHexAndOverlap(view, area, toX, toY);
    SlidingUnit = unit;
    mapview::RepaintMapRect(area);
    gfx::CopyBackBufferToBitmap(rect);
    // The counter covers 1/5, 1/4, 1/3, 1/2 and all of the way.
    for (int k = AnimationFrames; k >= 1; --k) {
        if (k != AnimationFrames) mapview::RepaintMapRect(area);
        const ScreenPoint at{start.x + (end.x - start.x) / k, start.y + (end.y - start.y) / k};
        if (Is3dView()) {
            if (FigureBasesMode == 2) gfx::DrawCounterBase(static_cast<int32_t>(unit), at.x, at.y);
            gfx::DrawUnitForceMarker(static_cast<int32_t>(unit), at.x, at.y);
        }
        view.DrawUnitCounter(static_cast<int32_t>(unit), at, 0, ZoomMode);
        gfx::PresentRect(area);
        if (!IsSkipDelay()) Pause(SlowAnimationSwitch ? 100 : 10);
    }
    SlidingUnit = NoUnit;
    mapview::RepaintMapRect(area);
    gfx::PresentRect(area);
}
