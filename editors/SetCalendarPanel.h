// The scenario editor's "Set Calendar" panel: a 632 x 434 panel with a column of seven text
// buttons and three status lines under them. The buttons' texts, hints and clicks are the
// calendar's rules (state/Calendar.h); this places and draws them.
#pragma once

#include "services/ScreenTypes.h"

// Where the panel opened; the buttons lie within it.
extern ScreenRect SetCalendarPanel;
// True while the panel runs (for the end-to-end state file).
extern bool SetCalendarOpen;
// One column of buttons 17 high in the middle of the panel, 30 pixels apart from 60 below its top:
// 136 wide, or 264 where a label would step its face down in 136. The seven labels share one face.
ScreenRect SetCalendarButtonRect(int button);
// The button with its text, presented when asked.
void DrawSetCalendarButton(int button, bool present);
// After a change of the button's text: the button, and the rest of the column, whose width and
// face follow every label, drawn again and presented.
void RedrawSetCalendarButtons(int button);
// The three status lines at (x + 20, y + 290), 16 pixels apart, in the small font; redrawn lines
// are cleared first (the strip 40 pixels narrower than the panel, 48 high) and shown.
void DrawSetCalendarStatus(bool clearFirst);
// The button under CursorPoint, -1 for none.
int SetCalendarButtonAtMouse();
// The hint and cursor for the mouse where it is.
void SetCalendarHover();
// Waits for the panel's clicks until its exit button, Enter or Escape, a command, the window's end
// or the program's; a click that hits no button beeps.
void RunSetCalendarPanelLoop();
// Opens the panel, runs its loop until it closes, and puts the screen back.
void RunSetCalendar();
