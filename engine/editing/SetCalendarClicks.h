// The clicks on the scenario editor's "Set Calendar" panel: the calendar's steps and number
// entries, with the click heard and the changed button shown again.
#pragma once

// A click on a button: the "click" sound, the change (the four numbers through a number entry),
// and the button shown again. True for the exit button.
bool ClickSetCalendarButton(int button);
