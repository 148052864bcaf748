// The UNIT REPORT: one unit's summary lines, equipment list, strengths, special abilities,
// transport options, deployment (or mission) and orders emphasis, with buttons to step to other
// units, to its formation's report, and to divide or recombine it (in the editors: its veteran
// mark).
#pragma once
#include <cstdint>

// Runs the report for the unit until it is closed; stepping to another unit shows the report
// again for that one without moving the mouse. The formation button hands over to the formation
// report.
void RunUnitReportScreen(uint32_t unit, bool moveCursor);
// The parts drawn again after a change.
void DrawUnitSummaryLines(uint32_t unit, int fontKind);
void RedrawUnitSummaryLines(uint32_t unit);
void DrawDeploymentBox(uint32_t unit, bool fullDraw);
void DrawUnitStrengthPanels(uint32_t unit, bool fullDraw);
void DrawTransportOptions(uint32_t unit, bool fullDraw);
