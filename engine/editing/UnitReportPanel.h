// The rules of the unit report panel: the equipment list's scroll offset, the loss-emphasis cycle,
// the step to another unit of the force, and the check that no unit is divided. When a rule has
// changed what the open report shows, the report screen is told which unit to show again; the
// panel itself is drawn by the report screens.
#pragma once
#include <cstdint>

// The first equipment slot the open unit report shows, and the report's result (0 close, 1
// formation report, 2 show the report again for CurrentUnit).
extern int32_t UnitEquipmentScroll;
extern int32_t UnitReportResult;

// The largest scroll offset of a unit's list: its leading used slots less 13, within 0..10.
int32_t MaxUnitEquipmentScroll(uint32_t unit);
// Holds the scroll offset within 0..MaxUnitEquipmentScroll(unit).
void ClampUnitEquipmentScroll(uint32_t unit);
// Moves the current unit's list by rows (the offset never goes below 0); when it moved, the list
// is shown again; whether it moved.
bool ScrollUnitEquipmentList(int32_t rows);
// Minimize, Limit, Ignore Losses in turn; the unit's button is shown again.
void CycleLossEmphasis(uint32_t unit);
// The next (1) or previous unit with items of the current unit's force (on the map in the game)
// becomes current: result 2 and the main window told.
void StepUnitSelection(int direction);
// True when no unit of the current force is divided; otherwise false, with the "DIVIDED UNITS"
// notice when asked.
bool RequireNoDividedUnits(bool showMessage);
