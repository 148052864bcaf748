// The rules behind the unit report's controls: whether a unit's deployment (or an air unit's
// mission) may be changed now and the change a click makes, the transport actions it is offered
// and what each does, the next unit of its stack, and the air staff assistant switch of the air
// unit report. The report screens draw from these answers and call them on a click.
#pragma once
#include <cstdint>

// Whether a click may change the unit's deployment or mission now: not in the game under the
// standard rules; the unit holds equipment; in the game an air unit's formation is active (a unit
// listed by no formation counts as not active) and the unit's hex is not in an exclusion zone;
// CHARACTERISTICS bit 11 clear; STATUS 3..11, 17, 25, 27 or 28, or 0..2 in the deployment editor.
// The unit report's deployment box, the formation report's status column and the air unit
// report's mission column share it.
bool CanChangeUnitDeployment(uint32_t unit);
// The air unit report's name for the same gate.
bool CanChangeAirMission(uint32_t unit);
// The deployment box is drawn enabled (and its hover offers a change): the gate above for a unit
// on the map. An off-map reinforcement of the deployment editor passes the gate, so a click still
// reaches its entry chooser although the box is drawn disabled.
bool IsDeploymentBoxEnabled(uint32_t unit);

// What a click on the deployment box changes, for a unit that passes the gate. On the map: the
// status chooser for STATUS 3..9; an attack order (10, 11, 25, 27, 28) is cancelled at once, the
// unit Mobile with GOINGTOX 999, except a ground unit at sea, which goes back aboard its ships
// (STATUS 23, no movement left) as a cancelled attack does; an embarked unit (17) disembarks. Off
// the map in the deployment editor: the entry chooser. Whether STATUS or ENTRY changed. Nothing
// (false) for an invalid unit or one without equipment.
bool ChangeUnitDeployment(uint32_t unit);
// The click itself: the gate, then the change; whether the box and the summary lines must be
// drawn again.
bool ClickDeploymentBox(uint32_t unit);

// The transport actions offered to a unit, in order: 1 "Disembark", 2 "Board Train",
// 3 "Board Aircraft", 4 "Board Helicptr" (airmobile lift), 5 "Board Ships".
struct TransportOptions {
    int32_t actions[4] = {};
    int32_t count = 0;
};
// An embarked unit free to leave is offered "Disembark" only; otherwise the boardings it may
// make (train, aircraft, ships, airmobile lift, in that order).
TransportOptions BuildTransportOptions(uint32_t unit);
// "Rail Transport" (STATUS 21), "Air Transport" (22), else "Transport Options".
const char* TransportOptionsTitle(uint32_t unit);
// The button label of an action 1..5; empty for any other.
const char* TransportActionLabel(int32_t action);
// Carries out an action the unit is offered (others do nothing). Disembarking from airmobile lift
// lands the unit elsewhere, so the report is shown again (UnitReportResult 2, the main window
// told) before it lands; answers whether that was asked.
bool CarryOutTransportAction(uint32_t unit, int32_t action);

// The next unit of the unit's stack: the one below it when that has equipment, else the top of
// its hex; the unit itself for an invalid unit, one off the map or one without equipment.
uint32_t NextUnitInStack(uint32_t unit);
// The unit report's "next in group": when the next unit of CurrentUnit's stack is another unit
// with equipment, the hex's top unit goes to the bottom, that unit becomes current and the report
// is shown again for it (UnitReportResult 2, the main window told). Whether it did.
bool SelectNextGroupedUnit();

// The air unit report's air staff button: switches the Air Staff Assistant option; switched on,
// the computer plans the player's air missions at once, in whatever mode the report was opened.
// Answers the option's new state.
bool ToggleAirStaffAssistant();
