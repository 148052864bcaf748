// The unit counters' sheets: the icon sheets of the 2-D views by colour code (all of them in the
// scenario editor, those some unit uses elsewhere), the counter bases of the 3-D views, and one
// figure sheet per force, the 3-D figures its units need stacked into one tall bitmap with the
// place of each.
#pragma once
#include <cstdint>
#include <string>

#include "gfx/Bitmap.h"

namespace gfx::screen {

// The file names of sheet code K (colour set K / 5, sheet K % 5): "units_1_<word>_<s>", and the
// small sheet "s_units_1_<word>_<s>".
std::string UnitIconSheetName(int32_t sheetCode, bool small);
// True when some record of the unit table, in use or not, has icon word / 128 equal to sheet.
bool IsIconSheetUsed(int32_t sheet);
// Releases the unit sheets, then loads "combatviewstuff" and, large then small for codes 0..54
// and then 55..109, each sheet that loadAll asks for or a unit uses.
void LoadUnitIconSheets(bool loadAll);
// The counter bases (halved in the small 3-D view, 28 x 16 each; else 56 x 32) and both forces'
// figure sheets. A figure sheet that cannot be made is fatal (code 11).
void LoadCounterBaseSheet();
// The figure sheet of a force: figures 0 and 181 and the figure (EQUIP2, held to 0..386) of the
// first equipment of each of its 2,000 records, stacked from the top in figure order; a figure
// that no longer fits takes figure 0's place and a log line. Fills the force's placements.
BitmapPair LoadResourceBitmapSheet(int32_t force);

}  // namespace gfx::screen
