// The unit report panel's pieces that the report screen draws: the equipment list from the
// scroll offset, the loss-emphasis button, and putting back the screen under the panel. The
// offset and the emphasis are the engine's (state/UnitReportPanel.h).
#pragma once
#include <cstdint>

// The open unit report: its panel origin and saved-screen copy (set by the report when it opens).
extern int32_t UnitReportX0, UnitReportY0;
extern int32_t UnitReportSavedScreen;

// Holds the scroll offset to the unit's list, optionally clears the list area, and draws up to 14
// rows 19 pixels apart from (x0 + 12, y0 + 60), from the offset on (real items only).
void DrawUnitEquipmentList(uint32_t unit, bool clearFirst);
// The 136 x 17 text button at (x0 + 466, y0 + 355) with the unit's emphasis name.
void DrawLossEmphasisButton(uint32_t unit, int32_t state);
// The button after the emphasis changed: its area cleared, the new label drawn, presented.
void RedrawLossEmphasisButton(uint32_t unit);
// Puts the report's copy of the screen back at the panel origin and presents the window.
void RefreshScreenFromSave();
