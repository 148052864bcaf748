// Event presets and the trigger-effect combination rule.
#include "files/EventRules.h"

#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "state/EventTable.h"

namespace {

bool TriggerNeedsValue(uint32_t t) { return t == 1 || t == 2 || t == 4 || t == 5 || (t >= 12 && t <= 15); }

bool EffectNeedsValue(uint32_t e) {
    return (e >= 1 && e <= 4) || e == 12 || (e >= 15 && e <= 46) || (e >= 49 && e <= 51) || (e >= 54 && e <= 69);
}

}  // namespace

void InitEventTable() {
    std::memset(EventTable, 0, sizeof EventTable);
    for (EventRecord& e : EventTable) {
        // 999 means no other event, because 0 is a valid index.
        e.CONTINGENCY = 999;
        e.savedTurn = 999;
        e.CHANCE = 100;
    }
    // These seven events keep the CONTINGENCY of 999 set in the loop above.
    static const uint32_t presetEffects[7] = {11, 26, 27, 34, 35, 68, 69};
    for (int i = 0; i < 7; ++i) {
        EventRecord& e = EventTable[i];
        e.TRIGGER = 3;
        e.TURN = 0;
        e.CHANCE = 100;
        e.state = 4;
        e.EFFECT = presetEffects[i];
        e.VALUE = 0;
    }
    CopyUtf8Clipped(EventTable[0].NEWS, sizeof EventTable[0].NEWS, Text(TextId::TheScenarioBegins));
}

// Refused only when trigger and effect both need a value, as an event has a single VALUE: with
// effect 12, trigger 1 fails and trigger 3 passes.
bool IsEventComboValidForTrigger(uint32_t event, uint32_t trigger) {
    if (event >= static_cast<uint32_t>(EventCount) || trigger >= EventTriggerKinds) return false;
    return !(TriggerNeedsValue(trigger) && EffectNeedsValue(EventTable[event].EFFECT));
}

// The same rule for a new effect against the trigger the event already holds. Both bounds are
// tested before EventTable is indexed.
bool IsEventComboValidForEffect(uint32_t effect, uint32_t event) {
    if (event >= static_cast<uint32_t>(EventCount) || effect >= EventEffectKinds) return false;
    return !(EffectNeedsValue(effect) && TriggerNeedsValue(EventTable[event].TRIGGER));
}
