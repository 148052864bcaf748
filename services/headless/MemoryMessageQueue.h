// A message queue in memory: what headless runs use, and what tests put messages into. Each
// message is the little that the pump tells apart.
#pragma once
#include <cstdint>
#include <deque>
#include <vector>

#include "services/MessageQueue.h"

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

class CMemoryMessageQueue : public CMessageQueueServices {
public:
    std::deque<QueuedMessage> waiting;
    std::vector<QueuedMessage> dispatched;
    std::vector<QueuedMessage> held;  // set aside by the pump until RepostHeldMessages
    int fingerCursors = 0;  // mouse messages that asked for the pointing finger
    int pumps = 0;  // PumpMessages calls, waiting or not
    bool controlHeld = false;

    PumpResult PumpMessages() override;
    void RepostHeldMessages() override;
    bool IsControlHeldInMainWindow() override { return controlHeld; }
};
