// The main window's message queue as the engine's long computations see it: they take what waits,
// act on clicks and the window's end, hand the rest back to the window, and may set a message
// aside to be posted again once they are done. The shell installs its queue; without one (headless
// runs, tests) the queue is an in-memory one that starts empty, so nothing ever arrives.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

enum class QueuedMessageKind : int32_t {
    LeftButtonDown,  // a press of the left mouse button
    Mouse,           // any other mouse message
    Destroy,         // the main window is going away
    Command,         // a menu command (code: its id)
    Key,             // a key press (code: the key)
    Other,           // anything else; the window handles it
};

struct QueuedMessage {
    QueuedMessageKind kind = QueuedMessageKind::Other;
    int32_t code = 0;
    // A command or key that starts, opens or ends something (a new game, a file, a screen, the
    // program); the shell marks it when it queues it.
    bool startsSomething = false;
};

class CMessageQueueServices {
public:
    virtual ~CMessageQueueServices() = default;
    // Takes the oldest waiting message; false when none waits.
    virtual bool TakeMessage(QueuedMessage& message) = 0;
    // Puts a message at the back of the queue.
    virtual void PostMessage(const QueuedMessage& message) = 0;
    // Has the window act on a message now (translated and dispatched).
    virtual void DispatchMessage(const QueuedMessage& message) = 0;
    // The pointing-finger cursor, unless it is the current one.
    virtual void SetFingerCursor() = 0;
    // The main window is the active window and the Ctrl key is held down.
    virtual bool IsControlHeldInMainWindow() { return false; }
};

// A queue in memory: what headless runs use, and what tests inject events into.
class CMemoryMessageQueue : public CMessageQueueServices {
public:
    std::deque<QueuedMessage> waiting;
    std::vector<QueuedMessage> dispatched;
    int fingerCursors = 0;
    int takes = 0;  // TakeMessage calls, waiting or not
    bool controlHeld = false;

    bool TakeMessage(QueuedMessage& message) override {
        ++takes;
        if (waiting.empty()) return false;
        message = waiting.front();
        waiting.pop_front();
        return true;
    }
    void PostMessage(const QueuedMessage& message) override { waiting.push_back(message); }
    void DispatchMessage(const QueuedMessage& message) override { dispatched.push_back(message); }
    void SetFingerCursor() override { ++fingerCursors; }
    bool IsControlHeldInMainWindow() override { return controlHeld; }
};

namespace messagequeue_detail {
inline CMessageQueueServices*& Installed() {
    static CMessageQueueServices* provider = nullptr;
    return provider;
}
inline CMemoryMessageQueue& Idle() {
    static CMemoryMessageQueue queue;
    return queue;
}
}  // namespace messagequeue_detail

inline CMessageQueueServices& MessageQueueServices() {
    CMessageQueueServices* p = messagequeue_detail::Installed();
    return p ? *p : messagequeue_detail::Idle();
}
// nullptr puts the empty in-memory queue back.
inline void InstallMessageQueueServices(CMessageQueueServices* provider) { messagequeue_detail::Installed() = provider; }
