// The operations of the unit report panel that the rules own: the equipment list and its
// scrolling, the loss-emphasis button, the step to another unit of the force, the check that no
// unit is divided, and putting back the screen under the panel. Drawing goes through the
// widget and report services.
#pragma once
#include <cstdint>

// The open unit report: its panel origin and saved-screen copy (set by the report when it opens),
// the first equipment slot shown, and its result (0 close, 1 formation report, 2 show the report
// again for CurrentUnit).
extern int32_t UnitReportX0, UnitReportY0;
extern int32_t UnitReportSavedScreen;
extern int32_t UnitEquipmentScroll;
extern int32_t UnitReportResult;

// The largest scroll offset of a unit's list: its leading used slots less 13, within 0..10.
int32_t MaxUnitEquipmentScroll(uint32_t unit);
// Clamps the scroll offset, optionally clears the list area, and draws up to 14 rows 19 pixels
// apart from the offset on (real items only).
void DrawUnitEquipmentList(uint32_t unit, bool clearFirst);
// Moves the current unit's list by rows (the offset never goes below 0); redraws and presents
// when it moved; whether it moved.
bool ScrollUnitEquipmentList(int32_t rows);
void DrawLossEmphasisButton(uint32_t unit, int32_t state);
// Minimize, Limit, Ignore Losses in turn; the button is cleared and redrawn.
void CycleLossEmphasis(uint32_t unit);
// The next (1) or previous unit with items of the current unit's force (on the map in the game)
// becomes current: result 2 and the main window told.
void StepUnitSelection(int direction);
// True when no unit of the current force is divided; otherwise false, with the "DIVIDED UNITS"
// notice when asked.
bool RequireNoDividedUnits(bool showMessage);
// Puts the report's copy of the screen back at the panel origin and presents the window.
void RefreshScreenFromSave();
