// What a scenario event does when its trigger holds: the chance roll, the 69 effect kinds on the
// game state, the news, the event's new state and its linked events; with the withdrawals,
// formation orders, refugees, exclusion zones, ownership and supply points that effects set, and
// the end of the scenario by events.
#pragma once
#include <cstdint>

// Per-turn flags the effects raise, cleared by the event loop before its passes. Storms have no
// flag of their own: they raise the one weather-restart flag (state/Weather.h).
extern int32_t EventCoolFrontFlag;
extern int32_t EventWarmFrontFlag;
extern int32_t EndVictoryFlags[2];
extern int32_t EventEndFlag;
// Nonzero while the event's execution runs, so that events activating each other (effects 23, 65
// and 66) cannot recurse without end: an event already running is not executed again.
extern uint32_t EventExecuting[999];

// Carries out event i (0..998): chance roll, effect, news, state, saved trigger restored, linked
// events. True when a linked event was activated (there or in an event it executed at once).
bool ExecuteEvent(int32_t event);

// Takes the unit (0..3999; anything else is ignored) and its divided parts out of the game:
// off the map, STATUS 15, bit 31; disbanded ones give their items back to the force's pool,
// withdrawn ones (bit 19) may return.
void WithdrawUnit(int32_t unit, bool disband);
// Orders (0..11) and loss emphasis (0..2) of a formation that has a unit with equipment; its
// on-map members are held (flag 0x800) under "Garrison" orders and released otherwise.
void SetFormationOrdersByEvent(int force, int32_t formation, int32_t orders, int32_t emphasis);
// The force's hexes within radius (with end costs) of (x, y) get its refugee bit (SideBits 6, 7).
void MarkRefugees(int force, int32_t x, int32_t y, int32_t radius);
// Clears the force's exclusion zone (ChangeBits bit 3 or 4) on every hex of the map.
void ClearExclusionZone(int force);
// Gives a playable land hex to the force unless a unit of the other force holds it.
void EventSetHexOwner(int32_t x, int32_t y, int force);
// Mode 0: a supply point toggled at the hex when the force has fewer than 99; mode 1: the force's
// supply point at the hex removed; other modes nothing.
void EventSupplyPoint(int32_t mode, int force, int32_t x, int32_t y);

// The end of the scenario: no undo, ScenarioEnded, no PBEM hand-over pending, and the END OF
// SCENARIO screen requested of the main window.
void EndScenarioByEvents();
