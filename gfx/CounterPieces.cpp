// The counter pieces.
#include "gfx/CounterPieces.h"

#include <algorithm>

#include "gfx/Blitting.h"
#include "gfx/SheetLayout.h"
#include "gfx/Sheets.h"
#include "state/EquipmentTable.h"
#include "state/UnitTable.h"

namespace gfx::screen {

namespace {

// The icon word with the signed division the sheet and icon numbers are taken with.
int32_t IconWord(uint32_t unit) { return static_cast<int32_t>(UnitTable[unit].IconWord); }

// The quotient of the icon word by 128 picks the sheet and the remainder picks the icon within it:
// word 300 gives sheet 2, icon 44. The range test keeps the result usable as an index into both
// the large and the small sheets.
int32_t SheetCode(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 24;
    const int32_t sheet = IconWord(unit) / 128;
    return sheet >= 0 && sheet < UnitIconSheetCount ? sheet : 24;
}

}  // namespace

// The reference is to the shared sheet itself, not a copy, so a change made through it affects
// each unit using that sheet.
BitmapPair& UnitIconBitmapPair(uint32_t unit) { return UnitIconSheets[SheetCode(unit)]; }

void DrawSmallUnitIcon(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitDefined(unit)) return;
    // The small sheets hold the 17 x 16 counters whose 11 x 10 icon this draws.
    const BitmapPair& sheet = SmallUnitIconSheets[SheetCode(unit)];
    // Icons lie 16 to a row in cells of 17 x 16, and the 3 added skips the counter's margin. Icon
    // 37 is column 5, row 2, so its source corner is (88, 35).
    const int32_t icon = IconWord(unit) % 128;
    DrawMaskedSprite(11, 10, x, y, &sheet.image, &sheet.mask, (icon % 16) * 17 + 3, (icon / 16) * 16 + 3, false, 0);
}

int32_t FigureOfUnit(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    const int32_t icon = IconWord(unit) % 128;
    // This test precedes the equipment lookup, so a headquarters keeps its figure whatever its
    // first slot holds.
    if (IsUnitDefined(unit) && (icon == 0 || icon == 1)) return sheet::FigureOfHeadquarters;
    const uint32_t item = UnitTable[unit].EQUIPMENT[0].ItemId;
    if (item >= static_cast<uint32_t>(EquipmentCount)) return 0;
    return std::clamp<int32_t>(EquipmentTable[item].EQUIP2, 0, sheet::FigureCount - 1);
}

int32_t FigureFrameOfUnit(uint32_t unit, bool fifthFrame) {
    if (fifthFrame) return 4;
    if (!IsUnitIndexValid(unit)) return 5;
    const uint32_t c = UnitTable[unit].CHARACTERISTICS;
    // The lowest set bit wins: with bits 14 and 16 both set the frame is 1. Frame 5 remains for a
    // unit with none of the five bits.
    for (int32_t k = 0; k < 5; ++k)
        if (c & (1u << (13 + k))) return k;
    return 5;
}

void DrawUnitForceMarker(uint32_t unit, int32_t x, int32_t y, bool fifthFrame) {
    if (!IsUnitIndexValid(unit)) return;
    const int32_t force = UnitForce(unit);
    // The placements are stored force by force, FigureCount entries each. An entry gives the
    // figure's row and cell size, and the frames lie side by side in that row, so frame k starts
    // at k * cellWidth.
    const FigurePlacement& p = FigurePlacements[force * FigureCount + FigureOfUnit(unit)];
    const BitmapPair& sheet = FigureSheets[force];
    const int32_t k = FigureFrameOfUnit(unit, fifthFrame);
    DrawMaskedSprite(p.cellWidth, p.height, x - p.cellWidth / 2, y - p.height / 2, &sheet.image, &sheet.mask,
                     k * p.cellWidth, p.top, false, 0);
}

void DrawCounterBase(uint32_t unit, int32_t x, int32_t y) {
    if (!IsUnitIndexValid(unit)) return;
    // 640 is five sheets of 128 icons, so five neighbouring sheets share one base: word 1300 gives
    // row 2.
    const int32_t row = IconWord(unit) / 640;
    DrawMaskedSprite(CounterBaseWidth, CounterBaseHeight, x - CounterBaseWidth / 2, y - CounterBaseHeight / 2,
                     &CounterBaseSheet.image, &CounterBaseSheet.mask, 0, row * CounterBaseHeight, false, 0);
}

}  // namespace gfx::screen
