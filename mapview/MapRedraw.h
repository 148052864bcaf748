// The redraw family: the whole view or a filter of its hexes, one hex, the highlighted hex, the
// view centred on a hex, and one scroll step that moves the pixels and repaints only what it
// uncovered. Every caller that changes a hex or a unit repaints through these.
#pragma once
#include <cstdint>

#include "services/ScreenTypes.h"

namespace mapview {

// Filters of RedrawMapView.
enum RedrawFilter : int32_t {
    RedrawAll = 0,
    RedrawUnitHexes = 1,
    RedrawCurrentForceHexes = 4,
    RedrawAirfieldHexes = 5,
    RedrawAnchorageHexes = 6,
    RedrawObjectiveHexes = 7,
    RedrawCountersOnly = 8,
};

// Calls fn(x, y, sx, sy) for every cell the view paints, column by column, top to bottom.
template <typename Fn>
void ForEachViewCell(Fn&& fn);
// Whether a cell at (sx, sy) touches the map area.
bool IsCellInView(ScreenPoint s);

// Repaints the map inside the rectangle (held to the map area) exactly as a whole redraw paints
// it there: every cell that reaches into it, in the whole redraw's order and clipped to it, then
// the overlays and, in the 3d views, the counters again. Nothing is presented.
void RepaintMapRect(ScreenRect rect);
// Repaints the cells that pass the filter, clipped to the map area; nothing is presented. The 3d
// views end with a pass that draws every counter again over the taller tiles.
void RedrawMapView(int32_t filter);
void RedrawMapAndPresent(int32_t filter);
// Repaints one hex on the map whose cell lies in the view; presents its cell unless keepClip; in
// the 3d views with counterPass all counters again.
void RedrawHex(int32_t x, int32_t y, bool keepClip, bool counterPass);
void RedrawHexAndNeighbours(int32_t x, int32_t y);
// After the highlighted hex was set: repaints the old and the new one.
void MoveHexHighlight(int32_t oldX, int32_t oldY);
// Centres the view on a hex of the map, repaints it all under the busy cursor and shows it.
void CenterAndRedraw(int32_t x, int32_t y);
// One scroll step in compass direction 0 N .. 7 NW: the pixels move by the hexes' shift and the
// strips uncovered are repainted. Nothing is presented.
void ScrollMapView(int32_t direction);
// The explosion's six frames over a hex in the view, 25 ms apart (250 ms slowed), then the hex.
void AnimateHexExplosion(int32_t x, int32_t y, const char* soundName);

}  // namespace mapview

#include "mapview/MapRedrawWalk.h"
