// The shell's own state and the numbers of the main window's messages the rules post, shared by
// the rules (which never touch the window system) and the window that feeds them.
#pragma once
#include <cstdint>
#include <string>

// Window messages the rules post or answer, with the numbers the window's queue carries.
enum ShellMessage : uint32_t {
    ShellDestroy = 0x0002,
    ShellClose = 0x0010,
    ShellCommand = 0x0111,
    ShellUser = 0x0400,          // ends every nested screen loop
    ShellEndOfScenario = 0x0401,  // 1025: the end-of-scenario screen
    ShellNextMusic = 0x0402,     // 1026: the next background track
    ShellZoomIn = 0x0404,        // 1028: one wheel notch or side button up
    ShellZoomOut = 0x0405,       // 1029: one down
    ShellPictureNotice = 0x0406,  // 1030: damaged pictures met while loading wait to be told
    ShellBrokenStack = 0x0407,    // 1031: a broken stack the unit box met while drawing (the unit)
};

// Set by "Save Game As..." once a PBEM turn file was written; the leave prompts are skipped then.
extern uint8_t PbemTurnSaved;
// Set when the program is closing in a PBEM game (the reload is not tracked twice).
extern int32_t ClosingFlag;
// The tick of the last autosave.
extern uint32_t AutosaveClock;
// The last key that reached the key table (only H reads it).
extern int32_t LastKeyDown;
// 1 for a right click, 0 for a left click, kept for the click handlers.
extern int32_t RightClick;
// What the two help lines show now; a text is drawn only when it differs.
extern std::string HelpLineText1, HelpLineText2;

// A play-by-e-mail game is being played.
bool IsPbemGame();
// Every value above as at start-up.
void ResetShellState();
