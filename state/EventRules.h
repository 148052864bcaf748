// The event kinds and their rules: the trigger and effect kinds and their names, the preset
// events of a new scenario and the rule that a trigger and an effect may not both need the
// event's one VALUE word.
#pragma once
#include <cstdint>

constexpr uint32_t EventTriggerKinds = 16;  // 0..15, 0 none
constexpr uint32_t EventEffectKinds = 70;   // 0..69, 0 none
constexpr int EventTriggerKindCount = static_cast<int>(EventTriggerKinds);
constexpr int EventEffectKindCount = static_cast<int>(EventEffectKinds);

// The names are the text-table slots themselves, so a language library that translates them
// changes what the lookups match.
extern const char* const EventTriggerNames[EventTriggerKindCount];
extern const char* const EventEffectNames[EventEffectKindCount];

// The name of a kind; "" for a kind outside the table.
const char* EventTriggerName(int32_t kind);
const char* EventEffectName(int32_t kind);
// Kind of a name, compared exactly (case counts); -1 when none matches.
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
