// Where the map view looks and how its hexes lie on the screen: the view origin and the scroll
// limits, hex to screen and back, whether a hex shows whole, centring on a hex (also after a
// change of view size), which side of a hex the mouse points at, and the force whose knowledge
// the view shows. The hex metrics and the map area are the screen layout's (gfx/ScreenLayout.h).
#pragma once
#include <cstdint>
#include <string>

#include "services/MapView.h"
#include "services/ScreenTypes.h"

namespace mapview {

// The hex drawn at the top-left corner of the map area; negative when a small map is centred.
extern int32_t ViewOriginX, ViewOriginY;
// The largest origin the scrolling uses: MapMaxX less the visible columns, likewise for rows.
extern int32_t ScrollLimitX, ScrollLimitY;

// Makes a view size current (the toolkit's switch: metrics, layout and, when asked, the tile
// sets), then sets the cell of the map symbol sheet and the scroll limits to match.
void SetViewMode(int32_t mode, bool reloadTiles);
// Recomputes ScrollLimitX and ScrollLimitY from the map's extent and the visible columns and rows.
void UpdateScrollLimits();

// The map area of the screen layout as a rectangle.
ScreenRect MapAreaRect();
// The map view drawn into another rectangle (a panel's inner view): the map area becomes the
// rectangle, the whole hex columns and rows that fit in it are shown and the scroll limits follow.
// The next layout of the screen puts the usual area back.
void SetMapViewRect(ScreenRect area);

// Top-left pixel of the hex's cell in the back buffer. Columns left of the origin take the same
// half-row shift as those right of it, whatever the sign of their distance.
ScreenPoint HexToScreen(int32_t x, int32_t y);
// The hex under CursorPoint, (300, 300) when no cell holds it; not limited to the map. A point in
// the overlap of two columns goes to the left one.
MapHex ScreenToHex();
// The whole cell of the hex lies in the map area.
bool IsHexOnScreen(int32_t x, int32_t y);
// The origin that brings the hex to the middle of the view, held so that the map fills the view
// or, when clearly smaller, sits in its middle. Nothing is drawn.
void CenterViewOnHex(int32_t x, int32_t y);
// After the hex metrics changed: keeps hex (x, y), which was under the mouse, under it (as far as
// the view may move); a hex off the map centres the view on the map's middle.
void RecenterViewAfterZoom(int32_t x, int32_t y);
// Whether CursorPoint lies in the map area, its four edges included (where the wheel zooms). The
// entry screen shows no map, so never there.
bool IsMouseInMapView();
// The side bit (1 north, 2 north-east, 4 south-east, 8 south, 16 south-west, 32 north-west) of
// the sixth of the hex's cell under the mouse; 1 when none.
int32_t HexSideAtCursor(int32_t x, int32_t y);

// The force whose knowledge hidden things are shown in: the other force only in the game when
// the computer plays CurrentForce and not both forces.
int32_t ViewingForce();
// Whether the viewer has seen the hex (visibility bits of byte 40: 5 for force 0, 10 for force
// 1); always outside the game, when the computer plays both forces or after a finished PBEM game.
bool IsHexSeenByViewer(int32_t x, int32_t y);

// The place names in use: the index of the first free or unnamed record, 800 when all are used.
int32_t UsedPlaceNameCount();
// "%s %s." of two texts of the table, kept in shown: the status line of a view option. A value
// without a text (second -1) gives again the text shown last.
std::string StatusText(std::string& shown, int first, int second);
// "The current mapview is <mode>."; a mode without a name gives again the text given last.
std::string ZoomModeText();

}  // namespace mapview
