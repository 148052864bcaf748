// The Set Events screen's help lines.
#include "engine/turn/EventEditorHelp.h"

#include <cstdio>
#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/EventTriggers.h"
#include "state/Calendar.h"
#include "state/EventRules.h"
#include "state/EventValues.h"
#include "state/PlaceNames.h"

namespace {

const char* const TriggerHelp[EventTriggerKindCount] = {
    "You have not set a trigger for this event.",
    "The event will be triggered when force 1 occupies map location x,y.",
    "The event will be triggered when force 2 occupies map location x,y.",
    "The event will be triggered on the specified \"turn\".",
    "The event will be triggered if force 1 has \"value\" more points.",
    "The event will be triggered if force 2 has \"value\" more points.",
    "The event is triggered by the activation of another event.",
    "The event is triggered by the cancellation of another event.",
    "The event will be triggered when force 1 uses chemical weapons.",
    "The event will be triggered when force 2 uses chemical weapons.",
    "The event will be triggered when force 1 uses nuclear weapons.",
    "The event will be triggered when force 2 uses nuclear weapons.",
    "The event will be triggered when force 1 attacks map location x,y.",
    "The event will be triggered when force 2 attacks map location x,y.",
    "The event will be triggered when variable=\"value\".",
    "The event will be triggered when a unit is destroyed.",
};

const char* const EffectHelp[EventEffectKindCount] = {
    "You have not set an effect for this event.",
    "Force 1 will be awarded \"value\" victory points.",
    "Force 2 will be awarded \"value\" victory points.",
    "Force 1 refugees will appear within \"radius\" of map location x,y.",
    "Force 2 refugees will appear within \"radius\" of map location x,y.",
    "Storms will sweep over the map.",
    "A cool front will move over the map.",
    "A warm front will move over the map.",
    "The scenario will end with a force 1 victory.",
    "The scenario will end with a force 2 victory.",
    "The scenario will end and victory will be judged normally.",
    "Only the news text will be shown.",
    "The unit will be withdrawn.",
    "Force 1 will be allowed to use chemical weapons.",
    "Force 2 will be allowed to use chemical weapons.",
    "Force 1 will be allowed \"value\" nuclear attacks per turn.",
    "Force 2 will be allowed \"value\" nuclear attacks per turn.",
    "Force 1 replacements will be multiplied by \"value\" percent.",
    "Force 2 replacements will be multiplied by \"value\" percent.",
    "Force 1 supply level will rise by \"value\".",
    "Force 2 supply level will rise by \"value\".",
    "Force 1 supply level will fall by \"value\".",
    "Force 2 supply level will fall by \"value\".",
    "Another event will be activated.",
    "Another event will be cancelled.",
    "Another event will be enabled.",
    "Force 1 theater recon will be set to \"value\".",
    "Force 2 theater recon will be set to \"value\".",
    "Force 1 guerrillas will be set to \"value\".",
    "Force 2 guerrillas will be set to \"value\".",
    "Force 1 air transport capacity will be set to \"value\".",
    "Force 2 air transport capacity will be set to \"value\".",
    "Force 1 sea transport capacity will be set to \"value\".",
    "Force 2 sea transport capacity will be set to \"value\".",
    "Force 1 rail transport capacity will be set to \"value\".",
    "Force 2 rail transport capacity will be set to \"value\".",
    "The unit and its formation will be withdrawn.",
    "Force 1 will suffer a shock of \"value\".",
    "Force 2 will suffer a shock of \"value\".",
    "Force 1 rail repair capacity will be set to \"value\".",
    "Force 2 rail repair capacity will be set to \"value\".",
    "Force 1 rails within \"radius\" of map location x,y will be damaged.",
    "Force 2 rails within \"radius\" of map location x,y will be damaged.",
    "Force 1 supply radius will be set to \"value\".",
    "Force 2 supply radius will be set to \"value\".",
    "Force 1 air units will suffer a shock of \"value\".",
    "Force 2 air units will suffer a shock of \"value\".",
    "Both forces will cease fire.",
    "Both forces will open fire again.",
    "A force 1 supply point will be placed or removed at map location x,y.",
    "A force 2 supply point will be placed or removed at map location x,y.",
    "The formation will receive new orders.",
    "Exclusion zone 1 will be removed.",
    "Exclusion zone 2 will be removed.",
    "Force 1 strategic bias will be set to \"value\".",
    "Force 2 strategic bias will be set to \"value\".",
    "Force 1 will take ownership within \"radius\" of map location x,y.",
    "Force 2 will take ownership within \"radius\" of map location x,y.",
    "The variable will be raised by \"value\".",
    "The variable will be lowered by \"value\".",
    "Force 1 will be offered a theater option.",
    "Force 2 will be offered a theater option.",
    "Force 1 formations will follow objective track \"value\".",
    "Force 2 formations will follow objective track \"value\".",
    "The unit will be disbanded.",
    "The force 1 programmed opponent will activate an event.",
    "The force 2 programmed opponent will activate an event.",
    "A location will be nuked.",
    "Force 1 will suffer pestilence of \"value\".",
    "Force 2 will suffer pestilence of \"value\".",
};

const char* const ButtonHints[5] = {
    "Click here to scroll back to previous event.", "Click here to scroll forward to next event.",
    "Click here to exit set event.", "Click here to sort events by event trigger.",
    "Click here to sort events by event effect.",
};

bool In(uint32_t kind, std::initializer_list<uint32_t> kinds) {
    for (uint32_t k : kinds)
        if (k == kind) return true;
    return false;
}

template <size_t N>
void Put(FixedText<N>& out, const char* text) {
    std::snprintf(out.text, sizeof out.text, "%s", text);
}

// Field 8's action line for the event's kinds, and whether the value line follows it.
const char* ValueAction(const EventRecord& e, int32_t event) {
    if (In(e.EFFECT, {12, 36, 64})) return "Click here to set the affected unit.";
    if (e.TRIGGER == 15) return "Click here to set the unit to monitor.";
    if (e.EFFECT == 51) return "Click here to set the formation to receive new orders.";
    if (e.EFFECT == 23 || e.EFFECT == 65 || e.EFFECT == 66 || e.EFFECT == 60 || e.EFFECT == 61)
        return "Click here to set the event to activate.";
    if (e.EFFECT == 24) return "Click here to set the event to cancel.";
    if (e.EFFECT == 25) return "Click here to set the event to enable.";
    if (e.EFFECT == 49 || e.EFFECT == 50) return "Click here to place or remove the supply point.";
    if (e.EFFECT == 54 || e.EFFECT == 55) return "Click here to set the force strategic bias.";
    if (e.EFFECT == 62 || e.EFFECT == 63) return "Click here to set the force objective track.";
    if (EventTriggerRadius(event) != 0) return "Click here to set the event trigger radius.";
    if (EventRadiusValue(event) != 0) return "Click here to set the event effect radius.";
    if (e.EFFECT == 67) return "Click here to set nuclear attack strength in kT.";
    if (e.EFFECT == 43 || e.EFFECT == 44) return "Click here to set the force supply radius.";
    if (EventNumericValue(event) != 0) return "Click here to set the event value.";
    return nullptr;
}

}  // namespace

const char* EventTriggerHelp(int32_t kind) {
    return kind >= 0 && kind < EventTriggerKindCount ? TriggerHelp[kind] : "";
}
const char* EventEffectHelp(int32_t kind) { return kind >= 0 && kind < EventEffectKindCount ? EffectHelp[kind] : ""; }
const char* EventButtonHint(int button) { return button >= 0 && button < 5 ? ButtonHints[button] : ""; }

EventHelpLines EventScreenHelp(EventScreenSpot spot) {
    EventHelpLines h;
    if (spot.button >= 0) {
        Put(h.upper, "Set Events");
        Put(h.lower, EventButtonHint(spot.button));
        return h;
    }
    const int32_t event = ClampEventScrollTop(EventScrollTop) + spot.panel;
    if (spot.panel < 0 || spot.panel >= EventPanelCount) {
        Put(h.upper, "Set Events");
        Put(h.lower, EventCountsText().c_str());
        return h;
    }
    if (!IsEventFieldShown(event, spot.field)) {
        Put(h.upper, "Click here to insert a copy of this event");
        Put(h.lower, EventCountsText().c_str());
        return h;
    }
    const EventRecord& e = EventTable[event];
    char* lower = h.lower.text;
    const size_t n = sizeof h.lower.text;
    switch (spot.field) {
    case 0:
        Put(h.upper, "Left click here to increment the event trigger. Right click for options.");
        Put(h.lower, EventTriggerHelp(static_cast<int32_t>(e.TRIGGER)));
        break;
    case 1:
        Put(h.upper, "Left click here to increment the event effect. Right click for options.");
        Put(h.lower, EventEffectHelp(static_cast<int32_t>(e.EFFECT)));
        break;
    case 2:
        Put(h.upper, "Click here to set another event as the trigger.");
        std::snprintf(lower, n, "%s %lld", "Current triggering event is: Event", static_cast<long long>(e.CONTINGENCY) + 1);
        break;
    case 3:
        if (e.TRIGGER == 3) {
            Put(h.upper, "Click here to set the event trigger turn.");
            std::snprintf(lower, n, "%s %lld (%s).", "Current event trigger turn:", static_cast<long long>(e.TURN) + 1,
                          FormatTurnDate(Calendar, e.TURN, true).c_str());
        } else {
            Put(h.upper, "Click here to set the event trigger delay.");
            std::snprintf(lower, n, "%s %d", "Current event trigger delay, in turns:", e.TURN);
        }
        break;
    case 4:
        Put(h.upper, "Click here to set the event turn range.");
        std::snprintf(lower, n, "%s %lld", "Current turn range, in turns:", static_cast<long long>(e.VARIABLE) + 1);
        break;
    case 5:
        Put(h.upper, "Click here to set the event probability.");
        std::snprintf(lower, n, "%s %d%%", "Current percentage chance of activation:", e.CHANCE);
        break;
    case 6:
    case 7:
        if (e.EFFECT == 51) {
            Put(h.upper, spot.field == 6 ? "Click here to change formation new orders."
                                         : "Click here to change formation new emphasis.");
            std::snprintf(lower, n, "%s %s", spot.field == 6 ? "Current new formation orders:"
                                                             : "Current new formation orders emphasis:",
                          EventFieldText(event, spot.field).c_str());
        } else {
            Put(h.upper, spot.field == 6 ? "Click here to set the map trigger site x."
                                         : "Click here to set the map trigger site y.");
            const int place = FindPlaceName(e.X, e.Y);
            char name[sizeof PlaceNameTable[0].name + 1] = {};
            if (place >= 0 && place < PlaceNameCount)
                std::memcpy(name, PlaceNameTable[place].name, strnlen(PlaceNameTable[place].name, sizeof name - 1));
            std::snprintf(lower, n, "%s %d,%d (%s).", "Current event map location is:", e.X, e.Y, name);
        }
        break;
    case 8: {
        const char* action = ValueAction(e, event);
        if (!action) {
            Put(h.upper, EventEffectHelp(static_cast<int32_t>(e.EFFECT)));
            Put(h.lower, EventTriggerHelp(static_cast<int32_t>(e.TRIGGER)));
        } else {
            Put(h.upper, action);
            std::snprintf(lower, n, "%s %s", "Current", EventFieldText(event, 8).c_str());
        }
        break;
    }
    case 9:
        Put(h.upper, "Click here to set the news text.");
        std::snprintf(lower, n, "%s %s", "Current news:", EventFieldText(event, 9).c_str());
        break;
    default: break;
    }
    return h;
}
