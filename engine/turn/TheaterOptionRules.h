// Theater options: named choices offered to a force by scenario events, which the player may
// switch on during the turn and which then fire their event. The options of a force are packed at
// the front of its 16 records; an empty name ends the list.
#pragma once
#include <cstdint>
#include <string>

#include "state/TheaterOptions.h"

// At most this many characters of an option's name are kept.
constexpr int TheaterOptionNameMax = 70;

// Records of the force with a name (0..16); 0 for a force outside 0..1.
int TheaterOptionCount(int force);
bool IsTheaterOptionNamed(int force, int index);
// Fills the first free record with the name (up to 70 characters), the event and enabled 0;
// nothing when the force has 16 options already.
void AddTheaterOption(int force, const char* name, uint32_t event);
// Records index + 1 .. 15 move down by one; record 15 becomes empty.
void RemoveTheaterOptionAt(int force, int index);
// Removes every option of the force with this name. Names are stored cut to 70 characters, so
// at most 70 characters are compared.
void RemoveTheaterOptionByName(int force, const char* name);
// A value below 998 adds the option firing that event; 998 or more removes it by name.
void SetTheaterOption(int force, const char* name, int32_t value);
// The theater options screen's toggle: the named option's enabled flag flips (any nonzero value
// counts as on and becomes 0); its name and event stay. Nothing for an unnamed record.
void ToggleTheaterOption(int force, int index);
// The theater options screen's row: the option's name cut to 67 characters with "...", which is
// what fits beside its toggle in the list; empty for an unnamed record.
constexpr int TheaterOptionRowChars = 67;
std::string TheaterOptionRowText(int force, int index);
// Its action row: "Click here to deselect the option." while it is on, else "... select ...".
const char* TheaterOptionAction(int force, int index);
// Once per turn before the events are tested: the event of every enabled option becomes a "Turn"
// event due now (its own trigger and turn kept as a linked event's delay keeps them, so it is
// restored when it fires) and the option is spent; spent options leave the list.
void ProcessTheaterOptions();
