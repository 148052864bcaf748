// What the editors' modal screens share while they wait for the player: the beep of a click that
// hits nothing, the cursor by what lies under the mouse, the help lines rewritten only when they
// change, and the messages that end a screen (Enter and Escape, the end-modal message, a menu
// command, the window's end, a resize, the end of the program, or a window message whose handling
// ended every screen loop).
#pragma once
#include <cstdint>
#include <string>

#include "platform/sdl/Messages.h"
#include "services/ScreenTypes.h"

namespace editors {

// Beeps counted, so that tests can see a click that missed.
extern int BeepCount;
void MissBeep();
// The finger over something that takes a click, else the arrow.
void WantFingerCursor(bool finger);

// The two help lines as a screen last wrote them; Show writes a line only when its text changed.
struct HelpLines {
    std::string upper = "\x01", lower = "\x01";  // nothing written yet
    void Show(const std::string& upperText, const std::string& lowerText);
};

// How a screen's loop treats a message before the screen's own handling.
enum class LoopMessage {
    Ended,     // the screen closes (Enter, Escape, end-modal, command, destroy, resize, quit)
    Handled,   // taken care of here (translated keys; paints, timers and the window's close dispatched)
    Mouse,     // a mouse move or press for the screen, with CursorPoint updated
    Other,     // nothing the loop needs
};
// Takes the next message into m and sorts it. WM_QUIT ends at once and stays waiting for the loops
// outside.
LoopMessage NextLoopMessage(platform::Message& m);
// The client point of a mouse message.
ScreenPoint MessagePoint(const platform::Message& m);

}  // namespace editors
