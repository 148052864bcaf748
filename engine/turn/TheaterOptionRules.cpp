// Theater option list edits and their firing once a turn.
#include "engine/turn/TheaterOptionRules.h"

#include <algorithm>

#include <cstring>

#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/turn/EventTriggers.h"
#include "state/Calendar.h"

namespace {

// Keeps each force's options packed at the front of its fixed list: an addition goes into the
// record whose index equals the count, and a removal shifts the later records down. The screen
// text and the toggle ask IsTheaterOptionNamed first, so a bad force or index is turned away
// before the table is read. ProcessTheaterOptions hands the event of an enabled option to the turn
// trigger, marks the option with NoEvent and then removes the marked ones, so a fired option
// cannot fire again.
bool ValidForce(int force) { return force == 0 || force == 1; }

void EmptyRecord(TheaterOptionRecord& r) {
    std::memset(r.name, 0, sizeof r.name);
    r.event = NoEvent;
    r.enabled = 0;
}

}  // namespace

int TheaterOptionCount(int force) {
    if (!ValidForce(force)) return 0;
    int n = 0;
    // Counts names over the whole list; the result is also the first free index because the list
    // has no gaps.
    for (const TheaterOptionRecord& r : TheaterOptionTable[force]) n += r.name[0] ? 1 : 0;
    return n;
}

bool IsTheaterOptionNamed(int force, int index) {
    return ValidForce(force) && index >= 0 && index < TheaterOptionsPerForce && TheaterOptionTable[force][index].name[0];
}

void ToggleTheaterOption(int force, int index) {
    if (!IsTheaterOptionNamed(force, index)) return;
    uint32_t& enabled = TheaterOptionTable[force][index].enabled;
    enabled = enabled ? 0 : 1;
}

std::string TheaterOptionRowText(int force, int index) {
    if (!IsTheaterOptionNamed(force, index)) return "";
    const TheaterOptionRecord& r = TheaterOptionTable[force][index];
    const std::string name(r.name, strnlen(r.name, sizeof r.name));
    return TruncateWithEllipsis(name.c_str(), TheaterOptionRowChars).c_str();
}

const char* TheaterOptionAction(int force, int index) {
    if (!IsTheaterOptionNamed(force, index)) return "";
    return TheaterOptionTable[force][index].enabled ? Text(TextId::ClickHereToDeselectTheOption)
                                                    : Text(TextId::ClickHereToSelectTheOption);
}

void AddTheaterOption(int force, const char* name, uint32_t event) {
    const int n = TheaterOptionCount(force);
    if (!ValidForce(force) || n >= TheaterOptionsPerForce) return;
    TheaterOptionRecord& r = TheaterOptionTable[force][n];
    EmptyRecord(r);
    // Up to 70 characters, as many of them as the record's bytes hold; the bytes after the name
    // stay zero, as the table is stored.
    const char* text = name ? name : "";
    CopyUtf8Clipped(r.name, std::min(Utf8Offset(text, TheaterOptionNameMax) + 1, sizeof r.name), text);
    r.event = event;
    r.enabled = 0;
}

void RemoveTheaterOptionAt(int force, int index) {
    if (!ValidForce(force) || index < 0 || index >= TheaterOptionsPerForce) return;
    TheaterOptionRecord* list = TheaterOptionTable[force];
    // With index 3, records 4..15 move to 3..14. The last record is emptied afterwards, or a full
    // list would hold its last option twice.
    for (int i = index; i + 1 < TheaterOptionsPerForce; ++i) list[i] = list[i + 1];
    EmptyRecord(list[TheaterOptionsPerForce - 1]);
}

void RemoveTheaterOptionByName(int force, const char* name) {
    if (!ValidForce(force) || !name) return;
    int count = TheaterOptionCount(force);
    for (int i = 0; i < count;) {
        // After a removal i stays put, since the next record has moved into this place; two equal
        // names in a row are both found.
        if (std::strncmp(TheaterOptionTable[force][i].name, name, TheaterOptionNameMax) == 0) {
            RemoveTheaterOptionAt(force, i);
            --count;
        } else {
            ++i;
        }
    }
}

void SetTheaterOption(int force, const char* name, int32_t value) {
    if (value < 998)
        AddTheaterOption(force, name, static_cast<uint32_t>(value));
    else
        RemoveTheaterOptionByName(force, name);
}

void ProcessTheaterOptions() {
    for (int force = 0; force < 2; ++force)
        for (TheaterOptionRecord& r : TheaterOptionTable[force]) {
            if (!r.name[0] || !r.enabled || r.event >= NoEvent) continue;
            const int32_t event = static_cast<int32_t>(r.event);
            // An option whose event is not armed keeps its event and its enabled flag, so the next
            // call tries it again.
            if (!IsEventArmed(event)) continue;
            EventRecord& e = EventTable[event];
            // Kept as a linked event's delay keeps them, so that the event gets its own trigger
            // back when it fires; a repeatable event would otherwise fire every turn after.
            if (e.savedTrigger == 0) {
                e.savedTrigger = e.TRIGGER;
                e.savedTurn = static_cast<uint32_t>(e.TURN);
            }
            e.TRIGGER = 3;
            e.TURN = Calendar.currentTurn;
            // Marks the option as spent for the pass below.
            r.event = NoEvent;
        }
    // Removal waits for this second pass: inside the loop above it would shift an unvisited record
    // into the current place and skip it. Going downwards moves just the records already looked
    // at.
    for (int force = 0; force < 2; ++force)
        for (int i = TheaterOptionsPerForce - 1; i >= 0; --i)
            if (TheaterOptionTable[force][i].name[0] && TheaterOptionTable[force][i].event == NoEvent)
                RemoveTheaterOptionAt(force, i);
}
