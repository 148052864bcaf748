// Selecting units and formations from the report screens: what a click on a list row's unit name
// asks of the report frame, the unit a row makes current, the formation report's steps to another
// formation and its list's paging, the unit report's button row and its eighth button, and the
// reselection after a list report closed. The screens draw from these answers.
#pragma once
#include <cstdint>

#include "core/FixedText.h"

// The report frame's result codes: 0 nothing more, 1 the unit report of CurrentUnit, 2 the map
// centred on it, 3 the other force shown (list screens of the editors).
constexpr int32_t ReportResultNone = 0;
constexpr int32_t ReportResultUnitReport = 1;
constexpr int32_t ReportResultCentreMap = 2;
constexpr int32_t ReportResultSwitchSides = 3;

// A click on a row's unit name: a right click opens the unit's report unless the standard rules
// are on; any other click centres the map on it.
int32_t ListRowClickResult(bool rightButton);
// The row's unit becomes CurrentUnit. When that changes it, the unit that was current settles
// first: one on airmobile lift comes down, a guerrilla's force takes its hex. Nothing for a unit
// without equipment.
void PickReportListUnit(uint32_t unit);
// After a list report closed: when CurrentUnit is no longer the unit current at entry, it is
// selected again (with a redraw) and the formation selected at entry is selected again for
// CurrentForce.
void ReselectAfterReport(uint32_t unitAtEntry, uint32_t formationAtEntry);
// Acts on result 1 (the unit report of CurrentUnit) and 2 (the map centred on CurrentUnit's hex);
// others do nothing.
void ActOnReportResult(int32_t result);

// The formation the formation report shows next, 400 for none.
extern uint32_t FormationReportRequest;
// The next (+1) or previous (-1) formation of the force with units (on the map in the game),
// counted from SelectedFormation: when it is another formation it becomes the request; whether it
// did.
bool StepFormation(int force, int direction);
// The formation report shows 16 rows; with more units it has its two scroll buttons (5 buttons,
// else 3) and its first row stays within 0..count - 16.
constexpr int FormationReportRows = 16;
int FormationReportButtonCount(int unitCount);
int32_t FormationListScrollLimit(int unitCount);
// The row of a divided unit: "<status>-<its sub-units' names>", cut to 52 characters ending in
// "...".
FixedText<128> DividedUnitRowText(uint32_t unit);

// The unit report's buttons: 8 in the editors (the eighth the veteran switch); in the game 8 when
// the unit can divide or recombine, else 7.
int UnitReportButtonCount(uint32_t unit);
// The equipment id of a row (0..13) of the unit report's list as it is scrolled, when it opens a
// weapon-system sheet; 2018 for an empty slot, a category row or a row past the slots.
uint32_t UnitEquipmentRowItem(uint32_t unit, int row);
// The eighth button: in the editors the veteran mark flips (answers 1: the summary lines are
// drawn again); in the game a unit that can divide or recombine does so, the result becomes
// CurrentUnit and the report is shown again for it (answers 2). 0 when nothing was done.
int PressUnitReportEighthButton(uint32_t unit);
// Its help: the action text ("Click here to ..."), empty when the button cannot act, and the
// description.
const char* UnitReportEighthButtonAction(uint32_t unit);
const char* UnitReportEighthButtonDescription();
