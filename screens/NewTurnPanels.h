// The panels shown while a new turn is prepared: PREPARING NEW TURN (the supply check), the
// REPLACEMENTS panel and the air phase's PREPARING NEW TURN. The engine says which panel, which
// lines and which progress steps; this places them.
#pragma once
#include <cstdint>

#include "services/Reports.h"
#include "services/ScreenTypes.h"

// Where the open panel lies (its width 0 when none is open).
extern ScreenRect NewTurnPanelRect;

void OpenNewTurnPanelScreen(NewTurnPanel panel, const char* title);
// The supply and replacements panels: one line per force, 22 pixels apart from 60 below the top,
// each over its progress strip. The air phase: its heading 20 pixels above the middle, the forces
// on the middle and 20 below, the panel presented with each.
void DrawNewTurnPanelLine(int32_t line, const char* text);
// One 13-pixel cell of the force's strip, 16 pixels under its line, from 20 pixels in; presented.
void DrawNewTurnProgress(int32_t force, int32_t step);
