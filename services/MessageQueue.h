// The main window's messages as a long computation of the engine (the computer opponent's move)
// lets them run: between its steps it hands the window one call, and the window runs what waits.
// What the computation must act on comes back as the answer. The shell installs the window's
// queue; headless runs and tests install the in-memory queue of services/headless.
#pragma once
#include <cstdint>

// What a pump of the window's messages met that the computation must act on.
enum class PumpResult : int32_t {
    Empty,      // every waiting message was run; nothing to act on
    LeftClick,  // a press of the left mouse button: the computer player selection opens
    Closing,    // the main window is going away: the computation stops
};

class CMessageQueueServices {
public:
    virtual ~CMessageQueueServices() = default;
    // Runs the messages waiting for the main window: mouse movement shows the pointing finger,
    // the rest is translated and dispatched, except commands and keys that would start, open or
    // end something (a new game, a file, a screen, the program), which are held back until
    // RepostHeldMessages. Stops at a left-button press or at the window's end, leaving what
    // follows waiting for the next call.
    virtual PumpResult PumpMessages() = 0;
    // Posts the messages held back by PumpMessages to the queue again, oldest first.
    virtual void RepostHeldMessages() = 0;
    // The main window is the active window and the Ctrl key is held down.
    virtual bool IsControlHeldInMainWindow() = 0;
};

CMessageQueueServices& MessageQueueServices();
void InstallMessageQueueServices(CMessageQueueServices* provider);
