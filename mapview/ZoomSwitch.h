// The map view's change of size: the hex metrics, the layout and the sheets of the new ZoomMode,
// and the view centred again where it looked, either on the hex at its middle or keeping the hex
// under the mouse where it was.
#pragma once

#include "services/MapView.h"

namespace mapview {

// The hex at the middle of the view: the origin plus half the hex columns and rows the map area
// holds, in the metrics current now.
MapHex ViewCentreHex();
// ZoomMode was set and the metrics still are the old size's: the hex to keep is noted in them,
// then the new size's metrics and layout, its tile sets and, in the 3-D views, the counter bases
// are made current. With redraw the view is centred on the noted centre hex, or with keepMouseHex
// moved so that the hex under the mouse stays under it, and the whole screen is drawn again and
// presented, which also clears the wait banner.
void ApplyZoomMode(bool redraw, bool keepMouseHex);

}  // namespace mapview
