// The pieces of a unit's counter that the toolkit draws for the map view, the unit box and the
// reports: the small icon, the 3-D figure of its force, the counter base under a figure, and the
// icon sheet that holds a unit's icon.
#pragma once
#include <cstdint>

#include "gfx/Bitmap.h"

namespace gfx::screen {

// The large icon sheet of the unit's colour code (icon word / 128); sheet 24 for a code outside
// 0..109 or an index outside the table.
BitmapPair& UnitIconBitmapPair(uint32_t unit);
// The 11 x 10 icon of a unit in use, from its small sheet, with its top-left at (x, y).
void DrawSmallUnitIcon(uint32_t unit, int32_t x, int32_t y);
// The figure a unit shows: 181 for a unit in use whose icon is 0 or 1, else the figure of its
// first equipment (EQUIP2, held to 0..386), 0 when that slot holds no item of the table.
int32_t FigureOfUnit(uint32_t unit);
// The frame (0..5) of a figure by the unit's CHARACTERISTICS bits 13..17, or 4 for the fifth.
int32_t FigureFrameOfUnit(uint32_t unit, bool fifthFrame);
// The unit's 3-D figure from its force's figure sheet, centred on (x, y). Nothing for an index
// outside 0..3999.
void DrawUnitForceMarker(uint32_t unit, int32_t x, int32_t y, bool fifthFrame);
// The counter base of the unit's row (icon word / 640), centred on (x, y).
void DrawCounterBase(uint32_t unit, int32_t x, int32_t y);

}  // namespace gfx::screen
