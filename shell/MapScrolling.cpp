// The window's map scrolling.
#include "shell/MapScrolling.h"

#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "mapview/ScrollLoops.h"
#include "mapview/ViewGeometry.h"
#include "services/MapView.h"
#include "shell/WindowHover.h"
#include "shell/WindowRules.h"
#include "state/MapGrid.h"

namespace {

namespace screen = gfx::screen;

ScrollRect Rect(ScreenRect r) { return ScrollRect{r.x, r.y, r.width, r.height}; }

// The view's origin and scroll limits, the mouse, the map area, the part of the screen left of the
// side panel and its eight border cells, clockwise from the north.
ScrollView DrawnMapView() {
    ScrollView view;
    view.originX = mapview::ViewOriginX;
    view.originY = mapview::ViewOriginY;
    // The limits follow the map's extent and the layout as they stand now: a resize or a map put
    // back to its full size since they were last set changes the visible hexes or the last ones.
    mapview::UpdateScrollLimits();
    view.scrollLimitX = mapview::ScrollLimitX;
    view.scrollLimitY = mapview::ScrollLimitY;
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
    // The mouse resting at the map's edge scrolls the map, on the microview's bands the microview,
    // each in a loop of its own until the mouse leaves.
    ModeScrollHandlers scroll;
    scroll.scrollMap = [](int32_t) { MapViewServices().AutoScrollMap(8); };
    scroll.scrollMicroview = [] {
        MapViewServices().TrackMicroviewDrag(8);
        return true;
    };
    SetMapViewScrollHandlers(scroll);
}
