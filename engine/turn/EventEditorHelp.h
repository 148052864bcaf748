// The Set Events screen's two help lines for what the mouse is over: the action a click takes and
// its detail (the kind's help sentence, the value as it stands), the five buttons' hints, the
// copy hint of a panel, and the count of events elsewhere.
#pragma once
#include <cstdint>

#include "core/FixedText.h"
#include "engine/turn/EventEditor.h"

// What each trigger and effect kind does, one sentence each; "" outside the kinds.
const char* EventTriggerHelp(int32_t kind);
const char* EventEffectHelp(int32_t kind);
// The hints of the previous, next, exit, sort by trigger and sort by effect buttons.
const char* EventButtonHint(int button);

struct EventHelpLines {
    FixedText<256> upper, lower;
};
// The lines for the spot (as EventScreenClick takes it) of the events shown from EventScrollTop.
EventHelpLines EventScreenHelp(EventScreenSpot spot);
