// The microview: the whole map in a panel of the screen frame at 2 x 2 pixels a hex, with
// terrain, roads, flags, weather and unit markers in two force colours, the deployment editor's
// objective numbers, range circles and the frame of the part the map view shows. A click centres
// the map view; its edges and the arrow keys scroll it.
#pragma once
#include <cstdint>

#include "services/MapView.h"
#include "services/ScreenTypes.h"

namespace mapview {

extern int32_t MicroviewFirstColumn, MicroviewFirstRow;
// Per force: 4 red markers, 0 the other colour.
extern int32_t MicroviewIconColour[2];

// The panel, its edge band and the grid of tiles, from the screen layout.
ScreenRect MicroviewPanel();
ScreenRect MicroviewGrid();
int32_t MicroviewColumns();
int32_t MicroviewRows();
// Not in playback, and in the editors only when the panel clears the editor's palette.
bool IsMicroviewShown();

// Sheet (0..9) and pixel column and row of the first variant of a terrain byte 1..17.
struct MicroTile {
    int32_t sheet, x, y;
};
MicroTile MicroTileForLayer(int32_t layer);
// Where hex (x, y) is drawn in the microview.
ScreenPoint MicroviewTileOrigin(int32_t x, int32_t y);
// One hex's tile at (left, top): terrain, roads, flags, weather and the unit marker.
void DrawMicroviewHex(int32_t x, int32_t y, int32_t left, int32_t top);
void DrawMicroviewBlock(int32_t firstColumn, int32_t firstRow, int32_t columns, int32_t rows);
// The whole map with its top-left hex at origin, at pixels per hexes: 2 per 1 with the microview's
// own tiles (even columns half a hex lower), 1 per 1 with each tile at half size, 1 per k with
// every k-th hex of every k-th column; nothing drawn outside clip.
void DrawMicroviewBlock(ScreenPoint origin, int32_t pixels, int32_t hexes, ScreenRect clip);
void DrawMicroview();
void RedrawMicroviewAndPresent();
// One hex's tile again (the viewport frame taken off and put back around it), presented unless
// noPresent; a hex outside the visible part recentres the microview when the computer plays both.
void UpdateMicroviewHex(int32_t x, int32_t y, bool noPresent);
void DrawMicroviewViewport();
void EraseMicroviewViewport();
// After the map view scrolled: the frame taken off, and drawn where the view is now.
void DrawMicroviewViewportAfterScroll();
void CenterMicroviewOn(int32_t x, int32_t y);
// The hex under the mouse, (300, 300) when none.
MapHex MicroviewHexAtMouse();
// Directions 0 north, 2 east, 4 south, 6 west; 8 none.
bool CanScrollMicroview(int32_t direction);
void ScrollMicroview(int32_t direction);
// Arrow keys (platform key codes) and the mouse (key 0) to a direction the microview can scroll.
int32_t ScrollDirectionForKey(int32_t key);
// The hover texts over the panel: the first and the second line.
void MicroviewHint(char* first, char* second, int32_t size);
// A left click centres the map view on the hex, a right click the microview and the map view on
// the current unit; true when the click was in the grid.
bool HandleMicroviewClick(bool rightButton);
// The range circles of a unit, in the microview's scale.
void DrawMicroviewRangeCircles(uint32_t unit);
void DrawMicroviewCropCircles();
void DrawMicroviewObjectiveNumbers();

}  // namespace mapview
