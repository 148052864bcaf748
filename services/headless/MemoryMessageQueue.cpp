// The in-memory message queue.
#include "services/headless/MemoryMessageQueue.h"

PumpResult CMemoryMessageQueue::PumpMessages() {
    ++pumps;
    while (!waiting.empty()) {
        const QueuedMessage m = waiting.front();
        waiting.pop_front();
        switch (m.kind) {
            case QueuedMessageKind::LeftButtonDown: return PumpResult::LeftClick;
            case QueuedMessageKind::Destroy: return PumpResult::Closing;
            case QueuedMessageKind::Mouse: ++fingerCursors; break;
            case QueuedMessageKind::Command:
            case QueuedMessageKind::Key:
                // Acting on it now would reset the tables under the computation; leaving it queued
                // would have every pump take it again.
                if (m.startsSomething) {
                    held.push_back(m);
                    break;
                }
                dispatched.push_back(m);
                break;
            case QueuedMessageKind::Other: dispatched.push_back(m); break;
        }
    }
    return PumpResult::Empty;
}

void CMemoryMessageQueue::RepostHeldMessages() {
    for (const QueuedMessage& m : held) waiting.push_back(m);
    held.clear();
}
