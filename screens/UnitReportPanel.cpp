// The unit report panel's list, emphasis button and screen restore.
#include "screens/UnitReportPanel.h"

#include "gfx/SheetLayout.h"
#include "gfx/Toolkit.h"
#include "screens/UnitReportLayout.h"
#include "services/Reports.h"
#include "state/EquipmentTable.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

// Shared by the layout functions, which read the origin, and RefreshScreenFromSave, which uses up
// the saved copy.
int32_t UnitReportX0 = 0, UnitReportY0 = 0;
int32_t UnitReportSavedScreen = 0;

namespace {
using unitreport::ListRows;
ScreenRect ListArea() { return unitreport::EquipmentList(); }
ScreenRect EmphasisButton() { return unitreport::EmphasisBox(); }
}  // namespace

// Clamps the scroll offset before any slot is read from it. For an invalid unit the list stays
// empty, though the area is still cleared when asked.
void DrawUnitEquipmentList(uint32_t unit, bool clearFirst) {
    ClampUnitEquipmentScroll(unit);
    if (clearFirst) gfx::ClearRectToBackground(ListArea());
    if (!IsUnitIndexValid(unit)) return;
    for (int32_t i = 0; i < ListRows; ++i) {
        int32_t slot = UnitEquipmentScroll + i;
        if (slot >= UnitSlotCount) break;
        const EquipmentSlot& s = UnitTable[unit].EQUIPMENT[slot];
        // A skipped slot leaves its row blank instead of closing the gap, so row i stands for slot
        // UnitEquipmentScroll + i: with offset 3, row 2 is slot 5.
        if (!IsUsableItem(s.ItemId)) continue;
        DrawEquipmentLine(ListArea().x, unitreport::EquipmentRow(i).y, static_cast<int32_t>(s.ItemId),
                          static_cast<int32_t>(s.NUMBER), static_cast<int32_t>(s.MAX));
    }
}

void DrawLossEmphasisButton(uint32_t unit, int32_t state) {
    if (!IsUnitIndexValid(unit)) return;
    const ScreenRect r = EmphasisButton();
    gfx::DrawTextButton(r.x, r.y, LossEmphasisName(UnitTable[unit].EMPHASIS), state);
}

// Clears first because the new name may not cover the old one, then presents just the button's
// rectangle.
void RedrawLossEmphasisButton(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    const ScreenRect r = EmphasisButton();
    gfx::ClearRectToBackground(r);
    gfx::DrawTextButton(r.x, r.y, LossEmphasisName(UnitTable[unit].EMPHASIS), 0);
    gfx::PresentRect(r);
}

void RefreshScreenFromSave() {
    gfx::SaveScreen(UnitReportSavedScreen, UnitReportX0, UnitReportY0);
    // Zeroed so the freed copy can't be used again; PresentAll follows once the picture is
    // complete.
    UnitReportSavedScreen = 0;  // SaveScreen frees the copy
    gfx::RestoreSavedScreen();
    gfx::PresentAll();
}
