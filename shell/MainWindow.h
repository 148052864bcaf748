// The main window of the windowed program: its making (the screen's drawing objects with it), the
// procedure that answers its messages, the message loop, and the letting go of the graphics at
// the end.
#pragma once
#include <cstdint>

#include "platform/sdl/Messages.h"
#include "shell/WindowRules.h"

// What the window shows until the map view draws the screen frame: the background texture with
// framed boxes at the layout's rectangles (the screen, the help bar, the map window and its map
// area, the unit box, the turn panel and the microview box), and the program's name centred in
// the medium font.
constexpr const char* EntryScreenTitle = "Vardane 3";

// Makes the window, the cursors, the interface bitmaps and the back buffer, and asks for the first
// paint. False (with the reason on stderr) when the window, a picture every screen needs or the
// back buffer cannot be made. With playIntro the intro movies play in the bare window before the
// entry menu is put on it.
bool OpenMainWindow(bool playIntro = false);
// The window icon from the program's own resources; false when it is missing or unreadable.
bool SetProgramIcon();
// The texture, frame or font picture that could not be found, told in a box, the log and stderr.
void ReportMissingInterfacePicture(const char* name);
// The boxes of the screen's layout over the texture, not presented.
void DrawEntryScreenFrames();
// The window's messages: a paint copies the back buffer while it holds the screen and otherwise
// draws the screen afresh; a size change lays the screen out again and repaints, and ends the modal
// loops whose panels cannot lay themselves out again (a box goes on waiting at its new place);
// the window's end quits.
platform::LResult MainWindowProcedure(uint32_t message, platform::WParam wParam, platform::LParam lParam);
// Draws the screen the program is on into the back buffer, marks it whole and presents it.
void RepaintScreen();
// The screen's painter once a scenario is open (the map view's screen frame); null until then,
// when the entry frames are drawn.
extern void (*ScreenPainter)();
// Opens the scenario, saved game or PBEM file named on the command line (the shell's rules) and,
// once it is open, puts the main screen on the window at once: the view on the current unit,
// drawn into the back buffer and presented. The game's first prompts and briefing ran on the
// window already, so no paint is coming to draw it. False when nothing was opened.
bool OpenCommandLineFileOnScreen(const CommandLineFile& file);
// From here on a message the system's box cannot show (no message system on the desktop) is
// shown in the program's own box over the window, besides the output and the log; taken away
// again before the graphics go.
void ShowUnshownSystemBoxesInWindow(bool on);
// Runs the messages until the quit; its code.
int RunMessageLoop();
// "Closing Graphics" in the log, every bitmap released, the back buffer, the palette and the
// fonts deleted.
void CloseGraphics();
