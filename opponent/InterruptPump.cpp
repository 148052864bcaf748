// The computer opponent's interrupt pump.
#include "opponent/InterruptPump.h"

#include <vector>

#include "opponent/AssaultCancellation.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentState.h"
#include "opponent/PlayerSelection.h"
#include "platform/posix/Clock.h"
#include "services/MessageQueue.h"

namespace {

std::vector<QueuedMessage> Deferred;
bool Polled = false;
uint32_t LastPoll = 0;

void TakeWaitingMessages() {
    CMessageQueueServices& queue = MessageQueueServices();
    QueuedMessage m;
    while (queue.TakeMessage(m)) {
        switch (m.kind) {
            case QueuedMessageKind::LeftButtonDown:
                ChooseComputerPlayer();
                break;
            case QueuedMessageKind::Mouse:
                queue.SetFingerCursor();
                break;
            case QueuedMessageKind::Destroy:
                ComputerPlayerRunning = 0;
                return;
            case QueuedMessageKind::Command:
            case QueuedMessageKind::Key:
                // Acting on it now would reset the tables under the move; leaving it queued would
                // have every pump take it again.
                if (m.startsSomething) {
                    Deferred.push_back(m);
                    break;
                }
                queue.DispatchMessage(m);
                break;
            case QueuedMessageKind::Other:
                queue.DispatchMessage(m);
                break;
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
        TakeWaitingMessages();
    }
    if (ComputerPlayerRunning) return false;
    ClearAssaultsForExit();
    POLog("Computer player stopped by external event.");
    return true;
}

void RepostDeferredMessages() {
    std::vector<QueuedMessage> out;
    out.swap(Deferred);
    for (const QueuedMessage& m : out) MessageQueueServices().PostMessage(m);
}

int DeferredMessageCount() { return static_cast<int>(Deferred.size()); }

void ResetPumpClock() { Polled = false; }
