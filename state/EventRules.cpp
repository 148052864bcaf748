// Event kind names, event presets and the trigger-effect combination rule.
#include "state/EventRules.h"

#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "state/EventTable.h"

#define VD_T(k) TextTable[EventTriggerNameIds[k]]
const char* const EventTriggerNames[EventTriggerKindCount] = {
    VD_T(0), VD_T(1), VD_T(2),  VD_T(3),  VD_T(4),  VD_T(5),  VD_T(6),  VD_T(7),
    VD_T(8), VD_T(9), VD_T(10), VD_T(11), VD_T(12), VD_T(13), VD_T(14), VD_T(15)};
#undef VD_T
#define VD_E(k) TextTable[EventEffectNameIds[k]]
const char* const EventEffectNames[EventEffectKindCount] = {
    VD_E(0), VD_E(1), VD_E(2), VD_E(3), VD_E(4), VD_E(5), VD_E(6), VD_E(7), VD_E(8),
    VD_E(9), VD_E(10), VD_E(11), VD_E(12), VD_E(13), VD_E(14), VD_E(15), VD_E(16), VD_E(17),
    VD_E(18), VD_E(19), VD_E(20), VD_E(21), VD_E(22), VD_E(23), VD_E(24), VD_E(25), VD_E(26),
    VD_E(27), VD_E(28), VD_E(29), VD_E(30), VD_E(31), VD_E(32), VD_E(33), VD_E(34), VD_E(35),
    VD_E(36), VD_E(37), VD_E(38), VD_E(39), VD_E(40), VD_E(41), VD_E(42), VD_E(43), VD_E(44),
    VD_E(45), VD_E(46), VD_E(47), VD_E(48), VD_E(49), VD_E(50), VD_E(51), VD_E(52), VD_E(53),
    VD_E(54), VD_E(55), VD_E(56), VD_E(57), VD_E(58), VD_E(59), VD_E(60), VD_E(61), VD_E(62),
    VD_E(63), VD_E(64), VD_E(65), VD_E(66), VD_E(67), VD_E(68), VD_E(69)};
#undef VD_E

const char* EventTriggerName(int32_t kind) {
    return kind >= 0 && kind < EventTriggerKindCount ? EventTriggerNames[kind] : "";
}

const char* EventEffectName(int32_t kind) {
    return kind >= 0 && kind < EventEffectKindCount ? EventEffectNames[kind] : "";
}

namespace {

// By the name in the table as it stands; a name written under another language (an events file
// from a translated program, say) is then looked for among the English names.
int32_t IndexOfName(const char* const* names, const int* ids, int count, const char* name) {
    // A null name can't go to strcmp, so it answers -1 before either pass.
    if (!name) return -1;
    // The first match wins, so when two kinds carry the same name the lower index is returned.
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return i;
    // An empty name may match an empty slot in the pass above, but it is never looked for among
    // the English names.
    if (!*name) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(EnglishDefault(ids[i]), name) == 0) return i;
    return -1;
}

// Triggers 1, 2, 12 and 13 keep a radius in VALUE, 15 a unit number, and 4, 5 and 14 a plain
// number, as EventValues reads them. The others leave the word free for the effect.
bool TriggerNeedsValue(uint32_t t) { return t == 1 || t == 2 || t == 4 || t == 5 || (t >= 12 && t <= 15); }

// Effects 0, 5 to 11, 13, 14, 47, 48, 52 and 53 leave VALUE free; a kind of 70 or more also counts
// as needing none. A change here must agree with the lists in EventValues.
bool EffectNeedsValue(uint32_t e) {
    return (e >= 1 && e <= 4) || e == 12 || (e >= 15 && e <= 46) || (e >= 49 && e <= 51) || (e >= 54 && e <= 69);
}

}  // namespace

int32_t EventTriggerIndex(const char* name) {
    return IndexOfName(EventTriggerNames, EventTriggerNameIds, EventTriggerKindCount, name);
}
int32_t EventEffectIndex(const char* name) {
    return IndexOfName(EventEffectNames, EventEffectNameIds, EventEffectKindCount, name);
}

void InitEventTable() {
    // Zero alone is not a blank event: a CONTINGENCY of 0 would link to the first record, so the
    // loop below writes 999, one past the last index.
    std::memset(EventTable, 0, sizeof EventTable);
    for (EventRecord& e : EventTable) {
        e.CONTINGENCY = 999;
        e.savedTurn = 999;
        e.CHANCE = 100;
    }
    // Trigger 3 needs no VALUE, so it may stand with any of these effects. For all but effect 11
    // the word belongs to the effect: with effect 26, VALUE 0 is read by EventNumericValue as 1.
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
    // Only the first event gets a news text; the other six keep the empty one left by the memset.
    CopyUtf8Clipped(EventTable[0].NEWS, sizeof EventTable[0].NEWS, Text(TextId::TheScenarioBegins));
}

// Tests a proposed trigger against the effect already stored, so nothing has to be written first.
// With effect 12 stored, trigger 4 is refused because both want VALUE, while trigger 3 is
// accepted.
bool IsEventComboValidForTrigger(uint32_t event, uint32_t trigger) {
    if (event >= static_cast<uint32_t>(EventCount) || trigger >= EventTriggerKinds) return false;
    return !(TriggerNeedsValue(trigger) && EffectNeedsValue(EventTable[event].EFFECT));
}

// The mirror test for a proposed effect against the stored trigger. Kind 0 needs no value and
// passes, so either side can be cleared.
bool IsEventComboValidForEffect(uint32_t effect, uint32_t event) {
    if (event >= static_cast<uint32_t>(EventCount) || effect >= EventEffectKinds) return false;
    return !(EffectNeedsValue(effect) && TriggerNeedsValue(EventTable[event].TRIGGER));
}
