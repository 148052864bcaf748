// The state file of the end-to-end tests: when VARDANE_UI_STATE names a file, the program writes
// into it, each time it goes idle and something changed, what a test needs to aim its clicks and
// check what it sees: the mode and menu, the intro's clips and how each one's play ended, where
// the title's buttons, the picker's rows and buttons and the file dialog's parts lie, the title of
// the report open on top, the current unit and its hex, the view's origin and where the hexes
// around the unit lie on the screen; in the scenario editor, Set Events' buttons, panels and
// fields with their texts and an open kind menu's entries, an open briefing dialog's parts, and
// whether an entry box waits for keys. Lines of "key=value"; points in window coordinates (the
// menu band included).
#pragma once
#include <string>

constexpr const char* UiStateEnvironment = "VARDANE_UI_STATE";

// The state as text.
std::string DescribeUiState();
// Written (whole, through a temporary file) when it differs from what was written last.
void WriteUiStateFile();
// Installs the writer on the window's idle when the variable names a file.
void InstallUiStateWriter();
