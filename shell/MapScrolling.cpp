// The window's map scrolling.
#include "shell/MapScrolling.h"

#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "mapview/ScrollLoops.h"
#include "mapview/ViewGeometry.h"
#include "shell/WindowRules.h"
#include "state/MapGrid.h"

namespace {

namespace screen = gfx::screen;

ScrollRect Rect(ScreenRect r) { return ScrollRect{r.x, r.y, r.width, r.height}; }

// The view's origin and size, the mouse, the map area, the part of the screen left of the side
// panel and its eight border cells, clockwise from the north.
ScrollView DrawnMapView() {
    ScrollView view;
    view.originX = mapview::ViewOriginX;
    view.originY = mapview::ViewOriginY;
    view.visibleColumns = screen::VisibleHexColumns;
    view.visibleRows = screen::VisibleHexRows;
    view.mapMaxX = MapMaxX;
    view.mapMaxY = MapMaxY;
    view.mouseX = screen::CursorPoint.x;
    view.mouseY = screen::CursorPoint.y;
    view.mapView = Rect(mapview::MapAreaRect());
    view.outerFrame = Rect(screen::MouseArea);
    for (int d = 0; d < 8; ++d) view.arrows[d] = Rect(screen::MouseRegions[d]);
    return view;
}

int32_t ScrollRule(int32_t digit) { return CursorScreenArea(digit, CurrentScrollView()); }

}  // namespace

void InstallMapScrolling() {
    SetScrollViewSource(DrawnMapView);
    mapview::SetScrollDirectionRule(ScrollRule);
}
