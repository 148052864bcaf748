// Unit report panel rules: equipment list offset, emphasis cycle, unit stepping, divided-unit check.
#include "engine/editing/UnitReportPanel.h"

#include "core/ProgramState.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "services/Widgets.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"

int32_t UnitEquipmentScroll = 0;
int32_t UnitReportResult = 0;

namespace {
// The offset comes in as 64 bits so that a caller's sum is clamped before it is narrowed. An
// invalid unit has a maximum of 0, so its offset becomes 0.
int32_t ClampScroll(uint32_t unit, int64_t offset) {
    int32_t most = MaxUnitEquipmentScroll(unit);
    return static_cast<int32_t>(offset < 0 ? 0 : offset > most ? most : offset);
}
}  // namespace

int32_t MaxUnitEquipmentScroll(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return 0;
    // The count stops at the first empty slot, so an item behind a gap does not lengthen the list.
    // With 15 slots used and the 16th empty the result is 15 - 13 = 2.
    int used = 0;
    while (used < UnitSlotCount && UnitTable[unit].EQUIPMENT[used].ItemId != 0) ++used;
    if (used == UnitSlotCount) return 10;
    return used < 13 ? 0 : used - 13;
}

void ClampUnitEquipmentScroll(uint32_t unit) { UnitEquipmentScroll = ClampScroll(unit, UnitEquipmentScroll); }

bool ScrollUnitEquipmentList(int32_t rows) {
    int32_t before = UnitEquipmentScroll;
    // Widened before the addition, so that a large step either way cannot overflow 32 bits.
    UnitEquipmentScroll = ClampScroll(CurrentUnit, int64_t{UnitEquipmentScroll} + rows);
    if (UnitEquipmentScroll == before) return false;
    ShowUnitEquipmentList(CurrentUnit);
    return true;
}

void CycleLossEmphasis(uint32_t unit) {
    if (!IsUnitIndexValid(unit)) return;
    uint32_t& e = UnitTable[unit].EMPHASIS;
    e = e >= 2 ? 0 : e + 1;  // a value above 2 from a file counts as the last one
    ShowLossEmphasis(unit);
}

void StepUnitSelection(int direction) {
    uint32_t next = StepUnitOfForce(CurrentUnit, direction, AppMode == ModeGame);
    if (next == CurrentUnit || !UnitHasEquipment(next, false)) return;
    CurrentUnit = next;
    // Set before the main window is told, so that the request finds the new unit and the result in
    // place.
    UnitReportResult = 2;
    PostToMainWindow(MainWindowRequest::UnitChanged);
}

bool RequireNoDividedUnits(bool showMessage) {
    if (CurrentForce != 0 && CurrentForce != 1) return true;
    uint32_t base = static_cast<uint32_t>(CurrentForce) * UnitsPerForce;
    bool divided = false;
    // Stops at the first divided unit. The divided status counts even without equipment; a PARENT
    // other than the unit itself counts only for a unit that has equipment.
    for (uint32_t u = base; u < base + UnitsPerForce && !divided; ++u)
        divided = UnitTable[u].STATUS == StatusDivided || (UnitHasEquipment(u, false) && UnitTable[u].PARENT != u);
    if (!divided) return true;
    if (showMessage)
        ModalMessageBox(Text(TextId::DividedUnits), Text(TextId::ThisOptionOnlyAvailableIfNoUnitsDivided),
                        {Text(TextId::Continue)});
    return false;
}
