// The event kinds and their rules: the trigger and effect kinds and their names, the preset
// events of a new scenario and the rule that a trigger and an effect may not both need the
// event's one VALUE word.
#pragma once
#include <cstdint>

constexpr uint32_t EventTriggerKinds = 16;  // 0..15, 0 none
constexpr uint32_t EventEffectKinds = 70;   // 0..69, 0 none
constexpr int EventTriggerKindCount = static_cast<int>(EventTriggerKinds);
constexpr int EventEffectKindCount = static_cast<int>(EventEffectKinds);

// The text ids of the kinds' names. The names are the text-table slots themselves, so a language
// library that translates them changes what the lookups match.
inline constexpr int EventTriggerNameIds[EventTriggerKindCount] = {
    510, 511, 512, 513, 514, 515, 516, 517, 2051, 2052, 2033, 2034, 518, 519, 1767, 1768};
inline constexpr int EventEffectNameIds[EventEffectKindCount] = {
    520, 521, 522, 523, 524, 525, 526, 527, 528,
    529, 530, 531, 532, 2053, 2054, 2035, 2036, 533,
    534, 535, 536, 537, 538, 539, 540, 541, 542,
    543, 544, 545, 546, 547, 548, 549, 550, 551,
    1056, 554, 557, 555, 558, 556, 559, 560, 561,
    424, 425, 428, 429, 1784, 1785, 1786, 1787, 1788,
    1789, 1790, 1791, 1792, 1793, 1794, 1795, 1796, 1797,
    1798, 1822, 1863, 1864, 1865, 552, 553};

extern const char* const EventTriggerNames[EventTriggerKindCount];
extern const char* const EventEffectNames[EventEffectKindCount];

// The name of a kind; "" for a kind outside the table.
const char* EventTriggerName(int32_t kind);
const char* EventEffectName(int32_t kind);
// Kind of a name, compared exactly (case counts) with the names in the table, then with the
// English names (a file written under another language); -1 when none matches.
int32_t EventTriggerIndex(const char* name);
int32_t EventEffectIndex(const char* name);

// Clears all 999 events and presets events 1..7 of a new scenario: each a "Turn" trigger on turn
// 0 at 100 % in state 4; event 1 "News only" with "The scenario begins.", events 2..7 "Theater
// recon 1/2", "Rail transport 1/2", "Pestilence 1/2" with value 0.
void InitEventTable();
// Whether the trigger kind may stand with the effect stored in the event, and the effect kind
// with the trigger stored in it; false for a kind or event out of range.
bool IsEventComboValidForTrigger(uint32_t event, uint32_t trigger);
bool IsEventComboValidForEffect(uint32_t effect, uint32_t event);
