// The main window's message queue as the engine's long computations pump it (the computer
// opponent between its steps): what waits is run, a left click or the window's end is answered.
#pragma once
#include <functional>
#include <vector>

#include "platform/sdl/Messages.h"
#include "services/MessageQueue.h"

namespace gfx {

class CWindowMessageQueue : public CMessageQueueServices {
public:
    // Whether a message would start, open or end something (a new game, a file, a screen, the
    // program) and must wait until the computation is over. Until the shell says which, every
    // menu command waits.
    std::function<bool(const platform::Message&)> holdBack = [](const platform::Message& m) {
        return m.message == platform::WM_COMMAND;
    };

    // Runs what waits: mouse movement shows the pointing finger, the rest is translated and
    // dispatched, held-back messages are set aside. Stops at a press of the left button (taken) or
    // at the window's end (a quit is left waiting for every loop).
    PumpResult PumpMessages() override;
    void RepostHeldMessages() override;
    bool IsControlHeldInMainWindow() override;

    const std::vector<platform::Message>& Held() const { return held_; }

private:
    std::vector<platform::Message> held_;
};

}  // namespace gfx
