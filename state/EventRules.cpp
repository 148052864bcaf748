// Event kind names, event presets and the trigger-effect combination rule.
#include "state/EventRules.h"

#include <cstring>

#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "state/EventTable.h"

#define VD_T(id) TextTable[id]
const char* const EventTriggerNames[EventTriggerKindCount] = {
    VD_T(510),  VD_T(511),  VD_T(512),  VD_T(513),  VD_T(514), VD_T(515), VD_T(516),  VD_T(517),
    VD_T(2051), VD_T(2052), VD_T(2033), VD_T(2034), VD_T(518), VD_T(519), VD_T(1767), VD_T(1768)};

const char* const EventEffectNames[EventEffectKindCount] = {
    VD_T(520),  VD_T(521),  VD_T(522),  VD_T(523),  VD_T(524),  VD_T(525),  VD_T(526),  VD_T(527),  VD_T(528),
    VD_T(529),  VD_T(530),  VD_T(531),  VD_T(532),  VD_T(2053), VD_T(2054), VD_T(2035), VD_T(2036), VD_T(533),
    VD_T(534),  VD_T(535),  VD_T(536),  VD_T(537),  VD_T(538),  VD_T(539),  VD_T(540),  VD_T(541),  VD_T(542),
    VD_T(543),  VD_T(544),  VD_T(545),  VD_T(546),  VD_T(547),  VD_T(548),  VD_T(549),  VD_T(550),  VD_T(551),
    VD_T(1056), VD_T(554),  VD_T(557),  VD_T(555),  VD_T(558),  VD_T(556),  VD_T(559),  VD_T(560),  VD_T(561),
    VD_T(424),  VD_T(425),  VD_T(428),  VD_T(429),  VD_T(1784), VD_T(1785), VD_T(1786), VD_T(1787), VD_T(1788),
    VD_T(1789), VD_T(1790), VD_T(1791), VD_T(1792), VD_T(1793), VD_T(1794), VD_T(1795), VD_T(1796), VD_T(1797),
    VD_T(1798), VD_T(1822), VD_T(1863), VD_T(1864), VD_T(1865), VD_T(552),  VD_T(553)};
#undef VD_T

const char* EventTriggerName(int32_t kind) {
    return kind >= 0 && kind < EventTriggerKindCount ? EventTriggerNames[kind] : "";
}

const char* EventEffectName(int32_t kind) {
    return kind >= 0 && kind < EventEffectKindCount ? EventEffectNames[kind] : "";
}

namespace {

int32_t IndexOfName(const char* const* names, int count, const char* name) {
    if (!name) return -1;
    for (int i = 0; i < count; ++i)
        if (std::strcmp(names[i], name) == 0) return i;
    return -1;
}

bool TriggerNeedsValue(uint32_t t) { return t == 1 || t == 2 || t == 4 || t == 5 || (t >= 12 && t <= 15); }

bool EffectNeedsValue(uint32_t e) {
    return (e >= 1 && e <= 4) || e == 12 || (e >= 15 && e <= 46) || (e >= 49 && e <= 51) || (e >= 54 && e <= 69);
}

}  // namespace

int32_t EventTriggerIndex(const char* name) { return IndexOfName(EventTriggerNames, EventTriggerKindCount, name); }
int32_t EventEffectIndex(const char* name) { return IndexOfName(EventEffectNames, EventEffectKindCount, name); }

void InitEventTable() {
    std::memset(EventTable, 0, sizeof EventTable);
    for (EventRecord& e : EventTable) {
        e.CONTINGENCY = 999;
        e.savedTurn = 999;
        e.CHANCE = 100;
    }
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

bool IsEventComboValidForTrigger(uint32_t event, uint32_t trigger) {
    if (event >= static_cast<uint32_t>(EventCount) || trigger >= EventTriggerKinds) return false;
    return !(TriggerNeedsValue(trigger) && EffectNeedsValue(EventTable[event].EFFECT));
}

bool IsEventComboValidForEffect(uint32_t effect, uint32_t event) {
    if (event >= static_cast<uint32_t>(EventCount) || effect >= EventEffectKinds) return false;
    return !(EffectNeedsValue(effect) && TriggerNeedsValue(EventTable[event].TRIGGER));
}
