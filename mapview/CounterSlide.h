// A unit's counter sliding from one hex to another in five frames: the move animation of a shown
// move and the playback viewer's moves. The tables are never touched; while the counter slides,
// the hexes are drawn without it.
#pragma once
#include <cstdint>

class CMapViewServices;

// The unit whose counter is sliding (4000 when none): the map view's hex drawing leaves it out,
// so that the hexes under the slide show the map as it is without the unit.
extern uint32_t SlidingUnit;

// Slides the counter from (fromX, fromY) to (toX, toY) over the view's hexes and presents each
// frame, then shows the map under the whole way, both hexes included, as the tables have it and
// as a whole redraw paints it. The view places the hexes and draws the counter.
void SlideCounter(CMapViewServices& view, uint32_t unit, int32_t fromX, int32_t fromY, int32_t toX, int32_t toY);
