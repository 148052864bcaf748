// The scenario's scripted events: the questions the editors, reports and the computer opponent ask
// of the event table, the trigger tests, linked events and the per-turn loop that fires them.
// What an event does when it fires is in EventEffects.h. The record itself, the kinds, the presets
// of a new scenario and the trigger-effect combination rule live with the table
// (state/EventTable.h, state/EventRules.h).
#pragma once
#include <cstdint>

#include "core/FixedText.h"
#include "core/TextTable.h"
#include "state/EventRules.h"  // InitEventTable, IsEventComboValidForTrigger/Effect
#include "state/EventTable.h"  // EventRecord, EventTable, IsEventDefined
#include "state/EventValues.h"  // and the renumbering after order-of-battle edits

constexpr uint32_t NoEvent = 999;

// Event states.
constexpr uint32_t EventActivated = 2;  // becomes 5 at the start of the next loop
constexpr uint32_t EventRepeatable = 3;
constexpr uint32_t EventArmed = 4;
constexpr uint32_t EventFired = 5;
constexpr uint32_t EventCancelled = 6;
constexpr uint32_t EventNuclearPending = 7;

// Nonzero for each event that fired (or whose "Turn" roll was made) in this turn's loop.
extern uint32_t EventFiredThisTurn[EventCount];

// In use and in state 2, 3 or 4.
bool IsEventArmed(int32_t event);
// Resets the record to the cleared values (CONTINGENCY 999, CHANCE 100, saved turn 999, the rest
// 0); nothing for an index outside 0..998.
void ClearEvent(int32_t event);
// 1-based number of the last event in use, 0 when none.
int32_t LastDefinedEvent();
int32_t DefinedEventCount();
// "Events defined: <n>, Last defined: Event <m>."
FixedText<160> EventCountsText();
// The news clipped to 73 characters, "[no news]" when empty, "[undefined event]" for an event not
// in use; at most a report line's bytes.
FixedText<TextSlotBytes> EventNewsText(int32_t event);

// What the event's one VALUE word stands for, by its trigger and effect kinds.
bool EventUsesMapHex(int32_t event);
// Whether the event editor shows field 0..7 (0 linked event, 4 X, 5 Y, 6 VALUE; 1, 2, 3, 7 always)
// for the event; false for an event without trigger or effect.
bool EventUsesField(int32_t event, int field);
// Defined trigger and effect 51 ("Form'n orders").
bool IsFormationOrdersEvent(int32_t event);
// 0 for a "Turn" trigger; else TURN, plus 1 in the shown form.
int32_t EventTurnShown(int32_t event, bool shown);
// True for an index, trigger or effect out of range or unset; else whether the trigger and the
// effect both need the VALUE word.
bool IsEventUnusable(int32_t event);
// The editor's steppers: X + 1 wrapping after 11, Y + 1 wrapping after 2.
void CycleEventX(int32_t event);
void CycleEventY(int32_t event);
// Sort orders of the editor: pairs {first, second} by their second word then their first; kind
// menu entries with a sixth word of 0 first, then by name, lower-cased, byte by byte. Negative,
// 0 or positive as a comes before, with or after b.
int CompareEventsByTurn(const int32_t a[2], const int32_t b[2]);
int CompareKindNames(const char* nameA, int32_t sixthA, const char* nameB, int32_t sixthB);
// Every event in use is armed again: 3 for effect 25 ("Enable event"), else 4.
void ResetEventStatesAfterEdit();

// Some armed "attacks" event of the force (trigger 12 for force 0, 13 for force 1) lies within its
// VALUE of the hex.
bool IsHexInAttackEventRadius(int32_t x, int32_t y, int force);

// Whether the event's trigger holds now. A "Turn" trigger that is due makes its roll here (one
// draw) and marks the event fired for this turn.
bool TestEventTrigger(int32_t event);
// A linked event counts its TURN from now as a delay: it becomes a "Turn" event, its own trigger
// and turn kept in the saved fields. An event already delayed keeps its saved fields and counts
// from the saved turn again, so a second delay never pushes it further out.
void DelayEventFromNow(int32_t event);
// The events linked to event e (CONTINGENCY e, state 3 or 4) follow e's execution or
// cancellation: "Event activated" ones are delayed from now when e fired and cancelled otherwise,
// "Event cancelled" ones the other way round. True when one was activated.
bool ChainDependentEvents(int32_t e);
// The per-turn loop of the new turn's "Checking events." step: every event whose trigger holds
// fires, at most once each, in passes until a pass needs no other; then the scenario may end by
// events, or a weather front start.
void TriggerEvents();
