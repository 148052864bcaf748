// The computer opponent's interrupt pump.
#include "opponent/InterruptPump.h"

#include "opponent/AssaultCancellation.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentState.h"
#include "opponent/PlayerSelection.h"
#include "platform/posix/Clock.h"
#include "services/MessageQueue.h"

namespace {

bool Polled = false;
uint32_t LastPoll = 0;

// The window runs what waits; a click opens the computer player selection (which may stop the
// run) and the pump goes on, the window's end stops the run.
void RunWaitingMessages() {
    for (;;) {
        switch (MessageQueueServices().PumpMessages()) {
            case PumpResult::LeftClick: ChooseComputerPlayer(); break;
            case PumpResult::Closing: ComputerPlayerRunning = 0; return;
            case PumpResult::Empty: return;
        }
    }
}

}  // namespace

bool POMessagePump() {
    if (!ComputerPlayerRunning) return true;
    const uint32_t now = platform::TickCount();
    if (!Polled || now - LastPoll >= POPumpInterval) {
        Polled = true;
        LastPoll = now;
        RunWaitingMessages();
    }
    if (ComputerPlayerRunning) return false;
    ClearAssaultsForExit();
    POLog("Computer player stopped by external event.");
    return true;
}

void RepostDeferredMessages() { MessageQueueServices().RepostHeldMessages(); }

void ResetPumpClock() { Polled = false; }
