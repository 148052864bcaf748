// Event table queries, trigger tests, linked events and the per-turn event loop.
#include "engine/turn/EventTriggers.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>

#include "core/Utf8.h"
#include "core/IntegerRange.h"
#include "core/ProgramLog.h"
#include "core/Random.h"
#include "core/TextHelpers.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/turn/EventEffects.h"
#include "engine/turn/NewsLog.h"
#include "engine/turn/TheaterOptionRules.h"
#include "engine/turn/VictoryPoints.h"
#include "state/SavedGameValues.h"
#include "state/Calendar.h"
#include "state/HexGeometry.h"
#include "state/Formations.h"
#include "state/HexPredicates.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "state/Weather.h"

// Decides which scripted events fire in a turn and answers the editor's questions about the event
// table. TriggerEvents clears the per-turn state, then sweeps the table in passes, handing each
// event that TestEventTrigger accepts to ExecuteEvent. Linked events take no part until
// ChainDependentEvents turns them into "Turn" events through DelayEventFromNow; from then on they
// are tested like the others. The array below is shared by the loop and the trigger test, and
// keeps an event from being rolled or executed twice in one turn.
uint32_t EventFiredThisTurn[EventCount];

namespace {

// Inside the event loop the margin is worked out once and kept until the next event executes:
// only an effect can change the points, and "winning" events would otherwise each sweep the map.
bool MarginCacheOn = false;
bool MarginCached = false;
int32_t CachedMargin = 0;

// Outside the loop the margin is computed afresh on each call. Inside it the cached value is good
// only until MarginCached is dropped, which TriggerEvents does after each execution.
int32_t CurrentMargin() {
    if (!MarginCacheOn) return VictoryPointMargin();
    if (!MarginCached) {
        CachedMargin = VictoryPointMargin();
        MarginCached = true;
    }
    return CachedMargin;
}

bool ValidIndex(int32_t event) { return event >= 0 && event < EventCount; }

bool In(uint32_t kind, std::initializer_list<uint32_t> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// The record of a defined event, nullptr otherwise.
EventRecord* Defined(int32_t event) {
    // The range test comes first, so an index outside the table never reaches IsEventDefined or
    // the array.
    return ValidIndex(event) && IsEventDefined(static_cast<uint32_t>(event)) ? &EventTable[event] : nullptr;
}

bool IsDryPlayableHex(int32_t x, int32_t y) {
    return IsHexPlayable(x, y) && !IsShallowWaterHex(x, y) && !IsDeepWaterHex(x, y);
}

// Some dry playable hex within VALUE of the event's hex passes the test. The square is clipped to
// the map first, so a huge radius costs no more than the map.
template <typename Test>
bool AnyHexInEventRadius(const EventRecord& e, Test test) {
    if (e.VALUE < 0) return false;
    const int64_t r = e.VALUE;
    // The bounds are worked out in 64 bits, because X plus a huge VALUE would overflow 32. X 5
    // with VALUE 3 gives columns 2 to 8, while VALUE 2000000000 simply gives the whole width of
    // the map.
    const int32_t x0 = static_cast<int32_t>(std::max<int64_t>(0, e.X - r));
    const int32_t x1 = static_cast<int32_t>(std::min<int64_t>(MapMaxX, static_cast<int64_t>(e.X) + r));
    const int32_t y0 = static_cast<int32_t>(std::max<int64_t>(0, e.Y - r));
    const int32_t y1 = static_cast<int32_t>(std::min<int64_t>(MapMaxY, static_cast<int64_t>(e.Y) + r));
    for (int32_t x = x0; x <= x1; ++x)
        for (int32_t y = y0; y <= y1; ++y) {
            // The square is only a first cut; this distance test trims it to the true radius, so
            // corner hexes beyond VALUE do not count.
            if (HexDistance(e.X, e.Y, x, y) > e.VALUE) continue;
            if (!IsDryPlayableHex(x, y)) continue;
            if (test(Hex(x, y))) return true;
        }
    return false;
}

bool UnitDestroyed(int32_t value) {
    // An undefined unit counts as not destroyed, so an event naming an empty slot does not fire.
    if (value < 0 || !IsUnitDefined(static_cast<uint32_t>(value))) return false;
    const uint32_t u = static_cast<uint32_t>(value);
    const UnitRecord& unit = UnitTable[u];
    if (unit.STATUS == StatusEliminated) return true;
    if (unit.STATUS != StatusDivided) return false;
    // A divided unit is gone only when none of its parts still stands on the map with equipment.
    const uint32_t first = static_cast<uint32_t>(UnitForce(u)) * UnitsPerForce;
    for (uint32_t p = first; p < first + UnitsPerForce; ++p)
        if (p != u && UnitTable[p].PARENT == u && UnitHasEquipment(p, true)) return false;
    return true;
}

}  // namespace

bool IsEventArmed(int32_t event) {
    const EventRecord* e = Defined(event);
    return e && (e->state == EventActivated || e->state == EventRepeatable || e->state == EventArmed);
}

void ClearEvent(int32_t event) {
    if (!ValidIndex(event)) return;
    EventRecord& e = EventTable[event];
    std::memset(&e, 0, sizeof e);
    // A CONTINGENCY left at 0 would read as a link to event 0. NoEvent lies outside the table and
    // so matches no event in ChainDependentEvents.
    e.CONTINGENCY = NoEvent;
    e.CHANCE = 100;
    e.savedTurn = 999;
}

int32_t LastDefinedEvent() {
    // Scans from the end, so the first hit is the answer: with index 41 the highest in use, the
    // result is 42.
    for (int32_t i = EventCount - 1; i >= 0; --i)
        if (IsEventDefined(static_cast<uint32_t>(i))) return i + 1;
    return 0;
}

int32_t DefinedEventCount() {
    int32_t n = 0;
    for (int32_t i = 0; i < EventCount; ++i) n += IsEventDefined(static_cast<uint32_t>(i)) ? 1 : 0;
    return n;
}

FixedText<160> EventCountsText() {
    FixedText<160> out;
    auto& buffer = out.text;
    FormatClipped(buffer, sizeof buffer, "%s %d, %s %d.", Text(TextId::EventsDefined), DefinedEventCount(),
                  Text(TextId::LastDefinedEvent), LastDefinedEvent());
    return out;
}

FixedText<TextSlotBytes> EventNewsText(int32_t event) {
    const EventRecord* e = Defined(event);
    if (!e) return FixedText<TextSlotBytes>::Of(Text(TextId::UndefinedEvent));
    // One byte longer than the field and zeroed, so the copy ends in a null even when NEWS is full
    // to its last byte.
    char news[sizeof e->NEWS + 1] = {};
    std::memcpy(news, e->NEWS, sizeof e->NEWS);  // a record from a file may lack its terminator
    if (!news[0]) return FixedText<TextSlotBytes>::Of(Text(TextId::NoNews));
    FixedText<TextSlotBytes> out;
    CopyUtf8Clipped(out.text, LineBytes, TruncateWithEllipsis(news, 73, LineBytes - 1).c_str());  // a report line's bytes
    return out;
}

bool EventUsesMapHex(int32_t event) {
    if (!ValidIndex(event)) return false;
    const EventRecord& e = EventTable[event];
    return In(e.TRIGGER, {1, 2, 12, 13}) || In(e.EFFECT, {3, 4, 49, 50, 56, 57, 67});
}

bool EventUsesField(int32_t event, int field) {
    if (!ValidIndex(event)) return false;
    const EventRecord& e = EventTable[event];
    if (e.TRIGGER == 0 || e.EFFECT == 0) return false;
    switch (field) {
    case 0: return e.TRIGGER == 6 || e.TRIGGER == 7;
    case 1: case 2: case 3: case 7: return true;
    // Effect 51 uses X and Y without a map hex: their steppers below wrap at 11 and 2, the same
    // ranges SetFormationOrdersByEvent takes for orders and emphasis.
    case 4: case 5: return EventUsesMapHex(event) || e.EFFECT == 51;
    case 6:
        // The kinds listed here show VALUE even while both value functions return 0.
        return EventRadiusValue(event) != 0 || EventNumericValue(event) != 0 || e.TRIGGER == 15 ||
               In(e.EFFECT, {12, 23, 24, 25, 36, 49, 50, 51, 54, 55, 60, 61, 64, 65, 66});
    default: return false;
    }
}

bool IsFormationOrdersEvent(int32_t event) {
    if (!ValidIndex(event)) return false;
    const EventRecord& e = EventTable[event];
    return e.TRIGGER > 0 && e.TRIGGER < 16 && e.EFFECT == 51;
}

int32_t EventTurnShown(int32_t event, bool shown) {
    if (!ValidIndex(event)) return 0;
    const EventRecord& e = EventTable[event];
    if (e.TRIGGER == 3) return 0;
    return e.TURN + (shown ? 1 : 0);
}

bool IsEventUnusable(int32_t event) {
    if (!ValidIndex(event)) return true;
    const EventRecord& e = EventTable[event];
    // Unset and out-of-range kinds are settled here, so the combination rule is asked only about
    // known ones.
    if (e.TRIGGER == 0 || e.TRIGGER >= EventTriggerKinds || e.EFFECT == 0 || e.EFFECT >= EventEffectKinds) return true;
    return !IsEventComboValidForTrigger(static_cast<uint32_t>(event), e.TRIGGER);
}

void CycleEventX(int32_t event) {
    if (!ValidIndex(event)) return;
    int32_t& x = EventTable[event].X;
    // Values outside the range also restart at 0: 10 becomes 11, while 11, 40 and -3 all become 0.
    x = x >= 11 || x < 0 ? 0 : x + 1;
}

void CycleEventY(int32_t event) {
    if (!ValidIndex(event)) return;
    int32_t& y = EventTable[event].Y;
    y = y >= 2 || y < 0 ? 0 : y + 1;
}

int CompareEventsByTurn(const int32_t a[2], const int32_t b[2]) {
    if (a[1] != b[1]) return a[1] < b[1] ? -1 : 1;
    if (a[0] != b[0]) return a[0] < b[0] ? -1 : 1;
    return 0;
}

int CompareKindNames(const char* nameA, int32_t sixthA, const char* nameB, int32_t sixthB) {
    // The sixth words decide only when exactly one of them is 0; otherwise the names do.
    if (sixthA == 0 && sixthB != 0) return -1;
    if (sixthB == 0 && sixthA != 0) return 1;
    // A null name compares as empty. The bytes are read as unsigned because std::tolower is
    // undefined for negative values other than EOF, which UTF-8 bytes could give.
    const unsigned char* a = reinterpret_cast<const unsigned char*>(nameA ? nameA : "");
    const unsigned char* b = reinterpret_cast<const unsigned char*>(nameB ? nameB : "");
    for (;; ++a, ++b) {
        const int ca = std::tolower(*a), cb = std::tolower(*b);
        if (ca != cb) return ca < cb ? -1 : 1;
        if (!ca) return 0;
    }
}

void ResetEventStatesAfterEdit() {
    for (int32_t i = 0; i < EventCount; ++i)
        if (EventRecord* e = Defined(i)) e->state = e->EFFECT == 25 ? EventRepeatable : EventArmed;
}

bool IsHexInAttackEventRadius(int32_t x, int32_t y, int force) {
    if (force != 0 && force != 1) return false;
    const uint32_t trigger = force == 0 ? 12 : 13;
    for (int32_t i = 0; i < EventCount; ++i) {
        const EventRecord& e = EventTable[i];
        if (e.TRIGGER != trigger || !IsEventArmed(i)) continue;
        if (HexDistance(e.X, e.Y, x, y) <= e.VALUE) return true;
    }
    return false;
}

bool TestEventTrigger(int32_t event) {
    if (!ValidIndex(event)) return false;
    EventRecord& e = EventTable[event];
    // An activated event fires whatever its TRIGGER says. TriggerEvents turns leftovers to fired
    // before its passes, so only an activation made after that step counts.
    if (e.state == EventActivated && IsEventDefined(static_cast<uint32_t>(event))) return true;
    if (!IsEventArmed(event)) return false;
    const int32_t turn = Calendar.currentTurn;
    switch (e.TRIGGER) {
    case 1:
    case 2: {
        const uint8_t owner = static_cast<uint8_t>(e.TRIGGER - 1);
        return AnyHexInEventRadius(e, [owner](const HexRecord& h) {
            // Ownership alone is not enough: bit 0 of ChangeBits must be set on the same hex.
            return (h.GroundBits & 1) == owner && (h.ChangeBits & 1);
        });
    }
    case 3: {
        if (turn < e.TURN) return false;
        // Marked before the roll, so a failed roll is not repeated in a later pass, which would
        // raise the event's chance for the turn.
        EventFiredThisTurn[event] = 1;
        // The odds rise each turn until the event is certain. With TURN 10 and VARIABLE 3 the draw
        // is from 0 to 3 in turn 10, 0 to 2 in turn 11, 0 to 1 in turn 12, and only 0 from turn 13
        // on.
        const int64_t spread = std::max<int64_t>(static_cast<int64_t>(e.VARIABLE) - turn + e.TURN, 0);
        return RandomInRange(0, static_cast<int32_t>(std::min<int64_t>(spread, INT32_MAX))) == 0;
    }
    // Mirrors trigger 5 with the sign turned: VALUE 20 holds at a margin of -25. The negation is
    // done in 64 bits because the lowest 32-bit value has no positive counterpart.
    case 4: return static_cast<int64_t>(e.VALUE) <= -static_cast<int64_t>(CurrentMargin());
    case 5: return e.VALUE <= CurrentMargin();
    case 8: return ChemicalWeaponsUsed[0] != 0;
    case 9: return ChemicalWeaponsUsed[1] != 0;
    case 10: return NuclearUsed[0] != 0;
    case 11: return NuclearUsed[1] != 0;
    case 12:
    case 13: {
        const uint8_t owner = static_cast<uint8_t>(e.TRIGGER - 12);
        // Either sign of an attack will do: the force's own bit in ChangeBits, or a hex that would
        // also satisfy trigger 1 or 2 for it.
        const uint8_t contested = static_cast<uint8_t>(owner == 0 ? 0x02 : 0x04);
        return AnyHexInEventRadius(e, [owner, contested](const HexRecord& h) {
            return (h.ChangeBits & contested) || ((h.GroundBits & 1) == owner && (h.ChangeBits & 1));
        });
    }
    case 14: return EventVariable >= e.VALUE;
    case 15: return UnitDestroyed(e.VALUE);
    default: return false;  // 6 and 7 follow their linked event
    }
}

void DelayEventFromNow(int32_t event) {
    EventRecord* e = Defined(event);
    if (!e) return;
    // A savedTrigger of 0 marks an event not delayed before. The originals must be saved before
    // the lines below overwrite them.
    if (e->savedTrigger == 0) {
        e->savedTrigger = e->TRIGGER;
        e->savedTurn = static_cast<uint32_t>(e->TURN);
    }
    // Counted from the event's own delay, never from a turn an earlier delay already moved.
    e->TRIGGER = 3;
    // With a saved turn of 2, a delay made in turn 7 gives TURN 9; a second one made in turn 8
    // gives 10, not 17. VARIABLE still spreads the roll from that turn on.
    e->TURN = static_cast<int32_t>(e->savedTurn) + Calendar.currentTurn;
}

bool ChainDependentEvents(int32_t e) {
    if (!ValidIndex(e)) return false;
    // Every state but EventFired is treated as a cancellation, so the caller must have set the
    // state of e before this call.
    const bool fired = EventTable[e].state == EventFired;
    bool activated = false;
    for (int32_t j = 0; j < EventCount; ++j) {
        EventRecord& d = EventTable[j];
        if (d.CONTINGENCY != static_cast<uint32_t>(e)) continue;
        if (d.state != EventRepeatable && d.state != EventArmed) continue;
        // A follower that was already delayed now has TRIGGER 3 and is passed over here, so a
        // later call neither moves nor cancels it.
        if (d.TRIGGER != 6 && d.TRIGGER != 7) continue;
        const bool follows = d.TRIGGER == 6 ? fired : !fired;
        if (follows) {
            DelayEventFromNow(j);
            activated = true;
        } else {
            d.state = EventCancelled;
        }
    }
    return activated;
}

void TriggerEvents() {
    MarkNewsShown();
    std::memset(EventFiredThisTurn, 0, sizeof EventFiredThisTurn);
    // Bits 6 and 7 are the refugee marks, cleared so that this turn's effects set them anew; the
    // visibility bits in the same byte stay.
    for (int32_t x = 0; x <= MapMaxX && x < MapGridSize; ++x)
        for (int32_t y = 0; y <= MapMaxY && y < MapGridSize; ++y) Hex(x, y).SideBits &= static_cast<uint8_t>(~0xC0);

    // Must come before the passes: TestEventTrigger accepts an activated event at once, so last
    // turn's would fire again.
    for (EventRecord& e : EventTable)
        if (e.state == EventActivated) e.state = EventFired;

    ProcessTheaterOptions();
    WeatherRestartFlag = 0;
    EventCoolFrontFlag = EventWarmFrontFlag = 0;
    EndVictoryFlags[0] = EndVictoryFlags[1] = 0;
    EventEndFlag = 0;

    // Each event fires at most once a turn, so the passes end after at most one per event.
    MarginCacheOn = true;
    // The last test of an earlier turn may have left a margin cached after the final execution.
    MarginCached = false;
    bool again = true;
    // Another pass is needed because an effect can satisfy an event already tested: event 10 may
    // raise EventVariable to what event 3 waits for.
    while (again) {
        again = false;
        for (int32_t i = 0; i < EventCount; ++i) {
            // The fired flag is checked first, so a "Turn" event that failed its roll makes no
            // second draw.
            if (EventFiredThisTurn[i] || !TestEventTrigger(i)) continue;
            char line[64];
            std::snprintf(line, sizeof line, "triggering event %d", i + 1);
            LogLine(line);
            // Read before ExecuteEvent, which changes the state. A repeatable event does not by
            // itself call for another pass.
            if (EventTable[i].state != EventRepeatable) again = true;
            if (ExecuteEvent(i)) again = true;
            MarginCached = false;
            EventFiredThisTurn[i] = 1;
        }
    }
    MarginCacheOn = false;

    // When both forces are declared winners the scenario ends with no points added to either.
    if (EndVictoryFlags[0] && EndVictoryFlags[1]) {
        EventEndFlag = 1;
    } else {
        for (int k = 0; k < 2; ++k) {
            if (!EndVictoryFlags[k]) continue;
            // The winner gains the hex points of both sides plus 10, more than all the hexes
            // together are worth. With 5 event points and hexes worth 120 and 80, the total
            // becomes 215.
            const int64_t points = static_cast<int64_t>(EventVictoryPoints[k]) + SideHexVictoryPoints(1) +
                                   SideHexVictoryPoints(0) + 10;
            EventVictoryPoints[k] = Saturate(points);
            EventEndFlag = 1;
        }
    }
    // Only one outcome is carried out: the end of the scenario comes before any front, and a cool
    // front before a warm one.
    if (EventEndFlag) {
        EndScenarioByEvents();
    } else if (EventCoolFrontFlag) {
        StartCoolFront();
    } else if (EventWarmFrontFlag) {
        StartWarmFront();
    }
}
