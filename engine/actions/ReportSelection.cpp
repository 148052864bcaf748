// Selections made from the report screens and the button rules of the unit and formation reports.
#include "engine/actions/ReportSelection.h"

#include <cstdio>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/actions/UnitStatusTexts.h"
#include "engine/moves/DivideRecombine.h"
#include "engine/moves/SelectionOnMap.h"
#include "engine/moves/UnitOnMap.h"
#include "services/MapView.h"
#include "services/Reports.h"
#include "services/Shell.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/Ownership.h"
#include "state/ScenarioValues.h"
#include "state/UnitActions.h"
#include "state/UnitClasses.h"
#include "engine/editing/UnitReportPanel.h"
#include "state/UnitSelection.h"
#include "state/UnitTable.h"
#include "state/UnitTexts.h"

// Turns clicks and buttons on the report screens into changes of the shared selection. A list
// row's click gives a result code, PickReportListUnit makes the row's unit CurrentUnit, and
// ActOnReportResult then works on CurrentUnit, so the pick has to come before it.
// ReselectAfterReport needs the unit and formation that were noted before the list opened. In this
// code only StepFormation changes the formation request.
uint32_t FormationReportRequest = 400;

int32_t ListRowClickResult(bool rightButton) {
    return rightButton && !StandardRules ? ReportResultUnitReport : ReportResultCentreMap;
}

void PickReportListUnit(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return;
    const uint32_t previous = CurrentUnit;
    // The old unit settles while CurrentUnit still names it; the new unit is stored last.
    if (previous != unit && UnitHasEquipment(previous, true)) {
        if (UnitTable[previous].STATUS == StatusEmbarkedAirmobile) RefreshUnitOnMap(previous, false);
        // Equipment and place are tested again because the refresh above may have changed the
        // unit.
        if (UnitHasEquipment(previous, true) && UnitType(previous) == TypeGuerrilla) {
            const UnitRecord& p = UnitTable[previous];
            SetHexOwner(p.X, p.Y, UnitForce(previous));
            RedrawHexAndNeighbours(p.X, p.Y);
        }
    }
    CurrentUnit = unit;
}

void ReselectAfterReport(uint32_t unitAtEntry, uint32_t formationAtEntry) {
    if (CurrentUnit == unitAtEntry) return;
    SelectUnit(CurrentUnit, true);
    // This follows SelectUnit so that the formation held at entry is the one left selected,
    // whatever selecting the unit did.
    SelectFormation(CurrentForce, formationAtEntry);
}

void ActOnReportResult(int32_t result) {
    if (result == ReportResultUnitReport) {
        // The report only asks for equipment, so it also opens for a unit that is off the map.
        if (UnitHasEquipment(CurrentUnit, false)) OpenUnitReport(CurrentUnit);
    } else if (result == ReportResultCentreMap) {
        // A unit off the map has no hex to centre on.
        if (UnitHasEquipment(CurrentUnit, true)) CenterAndRedraw(UnitTable[CurrentUnit].X, UnitTable[CurrentUnit].Y);
    }
}

bool StepFormation(int force, int direction) {
    const bool onMap = AppMode == ModeGame;
    const uint32_t n = StepFormationWithUnits(force, direction, onMap);
    // The step can end on the selected formation itself or on one without units; either way the
    // earlier request stays untouched.
    if (n == SelectedFormation || !FormationHasUnits(force, n, onMap)) return false;
    FormationReportRequest = n;
    return true;
}

// 16 units fit and give 3 buttons; the 17th brings the two scroll buttons.
int FormationReportButtonCount(int unitCount) { return unitCount > FormationReportRows ? 5 : 3; }

int32_t FormationListScrollLimit(int unitCount) {
    const int32_t m = unitCount - FormationReportRows;
    // 20 units give 4 and 10 give 0. The cap of 16 makes row 31, counted from 0, the last that can
    // be reached.
    return m < 0 ? 0 : m > 16 ? 16 : m;
}

FixedText<128> DividedUnitRowText(uint32_t unit) {
    char line[1400];
    FormatClipped(line, sizeof line, "%s-%s", UnitStatusText(unit).c_str(), SubUnitNameList(unit).c_str());
    // The full text is built in the larger buffer and shortened afterwards; 127 is one less than
    // the FixedText<128> it goes into.
    return FixedText<128>::Of(TruncateWithEllipsis(line, 52, 127).c_str());
}

int UnitReportButtonCount(uint32_t unit) {
    if (AppMode != ModeGame) return 8;
    return CanRecombineUnit(unit) || CanDivideUnit(unit) ? 8 : 7;
}

uint32_t UnitEquipmentRowItem(uint32_t unit, int row) {
    if (!IsUnitIndexValid(unit) || row < 0) return EquipmentCount;
    // The sum is made in 64 bits so it cannot wrap before the range check: a scroll of 5 and row 3
    // give slot 8.
    const int64_t slot = int64_t{UnitEquipmentScroll} + row;
    if (slot < 0 || slot >= UnitSlotCount) return EquipmentCount;
    const uint32_t item = UnitTable[unit].EQUIPMENT[slot].ItemId;
    return IsUsableItem(item) ? item : EquipmentCount;
}

int PressUnitReportEighthButton(uint32_t unit) {
    if (!UnitHasEquipment(unit, false)) return 0;
    if (AppMode != ModeGame) {
        SetUnitVeteran(unit, !(UnitTable[unit].CHARACTERISTICS & CharVeteran));
        return 1;
    }
    if (!CanDivideOrRecombineUnit(unit)) return 0;
    // CurrentUnit and UnitReportResult are set before the request is posted, so its handler finds
    // the new unit and the new result together.
    CurrentUnit = DivideOrRecombineUnit(unit, false);
    UnitReportResult = 2;
    PostToMainWindow(MainWindowRequest::UnitChanged);
    return 2;
}

const char* UnitReportEighthButtonAction(uint32_t unit) {
    if (AppMode != ModeGame) return Text(TextId::ClickHereToChangeUnitVeteranStatus);
    // Recombining wins when both are possible, as the button does it first.
    if (CanRecombineUnit(unit)) return Text(TextId::ClickHereToRecombineTheUnit);
    if (CanDivideUnit(unit)) return Text(TextId::ClickHereToDivideTheUnit);
    // Empty when the unit can do neither, the case in which UnitReportButtonCount leaves the
    // eighth button out.
    return "";
}

const char* UnitReportEighthButtonDescription() {
    return AppMode != ModeGame ? Text(TextId::ThisIsTheVeteranUntriedStatusButton)
                               : Text(TextId::ThisIsTheUnitDivisionRecombinationButton);
}
