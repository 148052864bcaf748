// The rules of the Set Events screen: copying and sorting events with the renumbering of every
// reference, the kind menus, the value prompts with scripted answers, the clicks, the fields'
// texts and the held scroll buttons.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <random>
#include <string>
#include <vector>

#include "engine/turn/EventEditor.h"
#include "engine/turn/EventTriggers.h"
#include "services/headless/Headless.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Tests the editing rules of the event table: copy, sort, kind choice, prompts, clicks, texts and
// scrolling. Events are written with SetEvent, one editor call is made, and then EventTable,
// UnitTable or the record kept by Headless is read back. Prompts take their answers from queues in
// Headless, which must be filled before the call. Events are indexed from 0 to 998, 999 stands for
// no event, and texts and prompts show the index plus one. The fixture starts with the list
// scrolled to the top.
class EventEditorTest : public EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        EventScrollTop = 0;
    }
    // Adds a unit whose ENTRY is read as an event index, because its status is 2. With status 1,
    // as in the copy test, the same field is a turn and must survive renumbering untouched.
    static uint32_t ArrivesOnEvent(uint32_t event) {
        const uint32_t u = AddUnit("rifles=5 status=2");
        UnitTable[u].ENTRY = event;
        return u;
    }
    // strnlen stops at 132, the size of the news text in the record, so the read stays inside it
    // even when no terminator is found.
    static std::string News(int32_t i) { return std::string(EventTable[i].NEWS, strnlen(EventTable[i].NEWS, 132)); }
};

// ---------------------------------------------------------------------------------------------
// Copying

TEST_F(EventEditorTest, CopyInsertsAfterTheEventAndEveryReferenceFollowsItsEvent) {
    // Copying event 2 puts the copy at 3 and moves the old events 3 to 997 up by one, which pushes
    // the old 998 out. The events below refer to places before, at and after the copy, and to the
    // one that drops out.
    SetEvent(2, Ev().news("copied"));
    SetEvent(3, Ev().trigger(6).contingency(2).news("waits on the copied"));
    SetEvent(4, Ev().trigger(7).contingency(3).news("waits on 3"));
    SetEvent(5, Ev().effect(23).value(4));
    SetEvent(6, Ev().effect(60).value(1));
    SetEvent(7, Ev().effect(61).value(5));
    SetEvent(8, Ev().effect(66).value(998));
    SetEvent(9, Ev().trigger(6).contingency(999));
    SetEvent(10, Ev().effect(24).value(2));
    SetEvent(11, Ev().effect(25).value(3));
    SetEvent(12, Ev().effect(65).value(2 + 1));
    // Effect 58 is the counterexample: its 7 lies above the copied event and would become 8 if
    // values were shifted without looking at the effect.
    SetEvent(13, Ev().effect(58).value(7));  // a plain number, no event
    SetEvent(997, Ev().news("next to last"));
    SetEvent(998, Ev().news("last"));
    // The three units cover the three outcomes for ENTRY: above the copied event it goes up by
    // one, on the copied event it stays, and on the dropped event it becomes 999.
    const uint32_t later = ArrivesOnEvent(4), same = ArrivesOnEvent(2), dropped = ArrivesOnEvent(998);
    // This unit holds the same number 4 as the first one, so a difference between their results
    // can come only from the status.
    const uint32_t byTurn = AddUnit("rifles=5 status=1");
    UnitTable[byTurn].ENTRY = 4;

    ASSERT_TRUE(CopyEvent(2));

    EXPECT_EQ(News(2), "copied");
    EXPECT_EQ(News(3), "copied");
    // The whole record is compared, so a field left out of the copy would show here even if the
    // news matched.
    EXPECT_EQ(std::memcmp(&EventTable[2], &EventTable[3], sizeof(EventRecord)), 0);
    EXPECT_EQ(News(998), "next to last");
    struct Expect {
        int32_t at;
        uint32_t contingency;
        int32_t value;
    };
    // The first column is the place after the copy, one above the number used with SetEvent: the
    // event set at 3 is looked up at 4. A contingency of 999 in a row means the event has no link.
    const Expect expected[] = {
        {4, 2, 0},      // the link stays on the original, never the copy
        {5, 4, 0},      // 3 moved to 4
        {6, 999, 5},    // effect 23: 4 -> 5
        {7, 999, 1},    // effect 60 below the copy: kept
        {8, 999, 6},    // effect 61: 5 -> 6
        {9, 999, 999},  // effect 66 on the dropped last event: none
        {10, 999, 0},   // trigger 6 on no event stays on none
        {11, 999, 2},   // effect 24 on the copied event: kept
        {12, 999, 4},   // effect 25: 3 -> 4
        {13, 999, 4},   // effect 65: 3 -> 4
        {14, 999, 7},   // effect 58: not an event
    };
    for (const Expect& x : expected) {
        EXPECT_EQ(EventTable[x.at].CONTINGENCY, x.contingency) << x.at;
        EXPECT_EQ(EventTable[x.at].VALUE, x.value) << x.at;
    }
    EXPECT_EQ(UnitTable[later].ENTRY, 5u);
    EXPECT_EQ(UnitTable[same].ENTRY, 2u);
    EXPECT_EQ(UnitTable[dropped].ENTRY, 999u);
    EXPECT_EQ(UnitTable[byTurn].ENTRY, 4u) << "a turn, not an event";
    // The message shows the number counted from 1, so index 2 reads as event 3.
    EXPECT_STREQ(EventCopiedText(2).c_str(), "Event 3 has been copied. ");
}

TEST_F(EventEditorTest, CopyOfTheLastEventChangesNothing) {
    SetEvent(998, Ev().news("last"));
    SetEvent(5, Ev().trigger(6).contingency(998));
    const uint32_t unit = ArrivesOnEvent(998);
    // Nothing can be inserted after the last event, so a refused call must leave the table exactly
    // as it was. The snapshot lets memcmp check that across the whole table, not just in the two
    // events set here.
    std::vector<EventRecord> before(EventTable, EventTable + EventCount);
    EXPECT_FALSE(CopyEvent(998));
    // 999 and -1 lie outside the table and are refused like the last event.
    EXPECT_FALSE(CopyEvent(999));
    EXPECT_FALSE(CopyEvent(-1));
    EXPECT_EQ(std::memcmp(before.data(), EventTable, sizeof EventTable), 0);
    EXPECT_EQ(UnitTable[unit].ENTRY, 998u);
}

TEST_F(EventEditorTest, CopyOfTheNextToLastEventDropsTheLast) {
    // The copied event waits on the very event that the copy overwrites. Both the original and the
    // copy must therefore end with no link; if the link stayed at 998, the copy would wait on
    // itself.
    SetEvent(997, Ev().news("copied").trigger(6).contingency(998));
    SetEvent(998, Ev().news("dropped"));
    ASSERT_TRUE(CopyEvent(997));
    EXPECT_EQ(News(998), "copied");
    EXPECT_EQ(EventTable[997].CONTINGENCY, 999u) << "its link named the dropped event";
    EXPECT_EQ(EventTable[998].CONTINGENCY, 999u);
}

// ---------------------------------------------------------------------------------------------
// Sorting

TEST_F(EventEditorTest, SortByTriggerOrdersTheKeyClassesAndRenumbers) {
    // e0 not in use; the others one of each key class.
    SetEvent(0, Ev().trigger(0));
    SetEvent(1, Ev().trigger(14).effect(61).value(2));         // 6993 + 14
    SetEvent(2, Ev().trigger(3).turn(5).news("turn 5"));       // 5
    SetEvent(3, Ev().trigger(6).contingency(2));                // 5 + 999
    SetEvent(4, Ev().trigger(7).contingency(1));                // linked to no "Turn" event: 1998
    SetEvent(5, Ev().trigger(6).contingency(999));              // no link at all: 1998
    SetEvent(6, Ev().trigger(3).turn(0));                       // 0
    SetEvent(7, Ev().trigger(8).effect(23).value(6));           // 6993 + 8
    SetEvent(8, Ev().trigger(6).contingency(6));                // 0 + 999
    SetEvent(9, Ev().trigger(3).effect(0));                     // not in use: 7992 + 9
    // Keys come in bands. A turn trigger gives its turn, an event linked to one gives that turn
    // plus 999, other links give 1998, other triggers give 6993 plus the kind, and an event not in
    // use gives 7992 plus its index. So event 3, linked to turn 5, gets 1004, and event 9 gets
    // 8001 in spite of its turn trigger, because it has no effect.
    const int64_t keys[] = {7992, 7007, 5, 1004, 1998, 1998, 0, 7001, 999, 8001};
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(EventSortKey(i, 0), keys[i]) << i;
    // One unit waits on an event that moves and one on an event not in use, which is renumbered by
    // the same rule.
    const uint32_t arrivesOn1 = ArrivesOnEvent(1), arrivesOn9 = ArrivesOnEvent(9);

    SortEvents(0);

    // Old numbers in their new places.
    const uint32_t order[] = {6, 2, 8, 3, 4, 5, 7, 1, 0, 9};
    // Indexed by the old number, so oldTrigger[order[i]] is the trigger that belongs in new place
    // i. Place 0, for example, takes old event 6, whose trigger is 3.
    const uint32_t oldTrigger[] = {0, 14, 3, 6, 7, 6, 3, 8, 6, 3};
    for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(EventTable[i].TRIGGER, oldTrigger[order[i]]) << i;
    EXPECT_EQ(News(1), "turn 5");
    EXPECT_EQ(EventTable[2].CONTINGENCY, 0u) << "old 8 waits on old 6, now 0";
    EXPECT_EQ(EventTable[3].CONTINGENCY, 1u) << "old 3 waits on old 2, now 1";
    EXPECT_EQ(EventTable[4].CONTINGENCY, 7u) << "old 4 waits on old 1, now 7";
    EXPECT_EQ(EventTable[5].CONTINGENCY, 999u) << "no link is never renumbered";
    EXPECT_EQ(EventTable[6].VALUE, 0) << "effect 23 named old 6";
    EXPECT_EQ(EventTable[7].VALUE, 1) << "effect 61 named old 2";
    EXPECT_EQ(UnitTable[arrivesOn1].ENTRY, 7u);
    // Old 9 keeps its place: the eight events in use come first, then old 0 with key 7992, then
    // old 9 with key 8001.
    EXPECT_EQ(UnitTable[arrivesOn9].ENTRY, 9u);
}

TEST_F(EventEditorTest, SortByEffectKeepsTiesInTheirOldOrder) {
    // Events "a" and "c" share effect 30 and must keep that order after the lower effects 2 and 11
    // have moved ahead of them.
    SetEvent(0, Ev().effect(30).news("a"));
    SetEvent(1, Ev().effect(11).news("b"));
    SetEvent(2, Ev().effect(30).news("c"));
    SetEvent(3, Ev().effect(0).news("unused"));
    SetEvent(4, Ev().effect(2).news("d"));
    SortEvents(1);
    const char* expected[] = {"d", "b", "a", "c", "unused"};
    for (int32_t i = 0; i < 5; ++i) EXPECT_EQ(News(i), expected[i]) << i;
    // After the sort the unused event stands at index 4, and its key follows its present index,
    // not the 3 it had before.
    EXPECT_EQ(EventSortKey(4, 1), 7992 + 4);
}

// The rule as written, kept apart: keys by the plain reading, an insertion sort by (key, old
// number), and the references renumbered one by one.
int64_t LiteralKey(const std::vector<EventRecord>& t, int32_t i, int key) {
    const EventRecord& e = t[static_cast<size_t>(i)];
    // In use means a trigger from 1 to 15 together with an effect from 1 to 69. Either one at 0
    // sends the event to the last band.
    const bool inUse = e.TRIGGER > 0 && e.TRIGGER < 16 && e.EFFECT > 0 && e.EFFECT < 70;
    // Adding the index makes these keys distinct, so unused events keep their order at the end of
    // the table.
    if (!inUse) return 7992 + i;
    if (key == 1) return e.EFFECT;
    if (e.TRIGGER == 3) return e.TURN;
    if (e.TRIGGER == 6 || e.TRIGGER == 7) {
        // This test must come before the lookup below, because a contingency of 999 would index
        // past the end of the table.
        if (e.CONTINGENCY > 998) return 1998;
        const EventRecord& l = t[e.CONTINGENCY];
        // Just the trigger of the linked event is looked at, so a link to a turn event that has no
        // effect still counts. Adding 999 places a waiting event behind the turn numbers, yet
        // still in the order of the turns waited on.
        if (l.TRIGGER == 3) return int64_t{l.TURN} + 999;
        return 1998;
    }
    return 6993 + int64_t{e.TRIGGER};
}

void LiteralSort(int key, std::vector<uint32_t>& entries) {
    // Keys and links are read from this snapshot, because contingencies hold old numbers and would
    // point at the wrong events once EventTable is being overwritten.
    std::vector<EventRecord> t(EventTable, EventTable + EventCount);
    std::vector<int32_t> order;
    for (int32_t i = 0; i < EventCount; ++i) {
        size_t at = order.size();
        // Walks back from the end of the sorted part until an event is found that may stay in
        // front of the new one.
        while (at > 0) {
            const int32_t j = order[at - 1];
            // Events enter in rising index order, so those already placed have lower numbers. An
            // equal key therefore ends the walk, and ties keep their old order.
            const bool after = LiteralKey(t, j, key) > LiteralKey(t, i, key) ||
                               (LiteralKey(t, j, key) == LiteralKey(t, i, key) && j > i);
            if (!after) break;
            --at;
        }
        order.insert(order.begin() + static_cast<std::ptrdiff_t>(at), i);
    }
    // The inverse of order: order gives the old number at a new place, place gives the new place
    // of an old number. If order starts with 6, place[6] is 0.
    std::vector<int32_t> place(EventCount);
    for (int32_t n = 0; n < EventCount; ++n) place[static_cast<size_t>(order[static_cast<size_t>(n)])] = n;
    for (int32_t n = 0; n < EventCount; ++n) {
        EventRecord e = t[static_cast<size_t>(order[static_cast<size_t>(n)])];
        // Other triggers may carry a leftover contingency that must stay as it is. The upper bound
        // keeps 999 as no link and also keeps the index into place valid.
        if ((e.TRIGGER == 6 || e.TRIGGER == 7) && e.CONTINGENCY <= 998)
            e.CONTINGENCY = static_cast<uint32_t>(place[e.CONTINGENCY]);
        const uint32_t f = e.EFFECT;
        // The seven effects whose value is an event index. For the others the value is a number of
        // some other meaning, and changing it would corrupt the event.
        const bool namesEvent = f == 23 || f == 24 || f == 25 || f == 60 || f == 61 || f == 65 || f == 66;
        // A negative value or one above 998 names no event, so it is left alone and not used as an
        // index.
        if (namesEvent && e.VALUE >= 0 && e.VALUE <= 998)
            e.VALUE = place[static_cast<size_t>(e.VALUE)];
        EventTable[n] = e;
    }
    // Renumbers the caller's list and not UnitTable, so the units still hold their old numbers
    // when SortEvents runs on them afterwards.
    for (uint32_t& entry : entries)
        if (entry <= 998) entry = static_cast<uint32_t>(place[entry]);
}

TEST_F(EventEditorTest, SortMatchesTheLiteralRuleOnRandomTables) {
    // A fixed seed gives the same tables on each run of the same build, so a failing round can be
    // repeated.
    std::mt19937 dice(20240611);
    // Both bounds are included: roll(0, 3) gives one of four numbers.
    auto roll = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(dice); };
    for (int round = 0; round < 8; ++round) {
        for (int32_t i = 0; i < EventCount; ++i) {
            ClearEvent(i);
            // About one event in four stays cleared, so unused events lie scattered among the used
            // ones.
            if (roll(0, 3) == 0) continue;
            EventRecord& e = EventTable[i];
            // Kind 0 is among the results for both trigger and effect, which yields half-filled
            // events that count as not in use.
            e.TRIGGER = static_cast<uint32_t>(roll(0, 15));
            e.EFFECT = static_cast<uint32_t>(roll(0, 69));
            e.TURN = roll(-1, 40);
            // About one in six has no link. The others may point at any event, themselves and
            // unused ones included.
            e.CONTINGENCY = static_cast<uint32_t>(roll(0, 5) == 0 ? 999 : roll(0, 998));
            // The range starts below 0 so that effects naming an event also meet values that are
            // no index and must not be renumbered.
            e.VALUE = roll(-2, 998);
            // Two letters made from the index mark the record, so that events with equal keys can
            // be told apart after sorting. Event 27 gets "bb"; the pairs repeat after 676 events.
            e.NEWS[0] = static_cast<char>('a' + i % 26);
            e.NEWS[1] = static_cast<char>('a' + i / 26 % 26);
        }
        std::vector<uint32_t> units;
        for (int k = 0; k < 20; ++k) {
            // The range includes 999, a unit that waits on no event, which must come through
            // unchanged.
            const uint32_t u = ArrivesOnEvent(static_cast<uint32_t>(roll(0, 999)));
            units.push_back(u);
        }
        // Even rounds sort by trigger and odd rounds by effect.
        const int key = round % 2;
        std::vector<uint32_t> entries;
        // The plain sort works on this copy of the entries, while SortEvents changes the units
        // themselves. The two are compared at the end of the round.
        for (uint32_t u : units) entries.push_back(UnitTable[u].ENTRY);
        const std::vector<EventRecord> start(EventTable, EventTable + EventCount);
        LiteralSort(key, entries);
        const std::vector<EventRecord> literal(EventTable, EventTable + EventCount);
        // LiteralSort has left its result in EventTable, so the starting table must be put back;
        // otherwise SortEvents would be given a table already sorted.
        std::copy(start.begin(), start.end(), EventTable);
        SortEvents(key);
        // Stops at the first differing round, since comparing the unit entries would add nothing
        // once the tables disagree.
        ASSERT_EQ(std::memcmp(literal.data(), EventTable, sizeof EventTable), 0) << "round " << round;
        for (size_t k = 0; k < units.size(); ++k) EXPECT_EQ(UnitTable[units[k]].ENTRY, entries[k]) << k;
        for (uint32_t u : units) UnitTable[u].STATUS = 0;  // out of the next round's renumbering
    }
}

// ---------------------------------------------------------------------------------------------
// Kind menus

TEST_F(EventEditorTest, TriggerMenuListsKindZeroFirstThenByNameAndGreysWhatDoesNotFit) {
    SetEvent(0, Ev().trigger(3).effect(1));  // "Victory 1+" needs the value: value triggers greyed
    const std::vector<EventKindMenuItem> menu = EventKindMenu(0, false);
    // Kind 0, one separator and the fifteen other triggers make 17 items.
    ASSERT_EQ(menu.size(), 17u);
    EXPECT_EQ(menu[0].kind, 0);
    EXPECT_STREQ(menu[0].name.c_str(), "No trigger");
    EXPECT_TRUE(menu[1].separator);
    // The expected order follows the names and not the numbers: kind 12, "1 attacks", comes first
    // and kind 14, "Variable value", last.
    const int32_t kinds[] = {12, 1, 8, 10, 13, 2, 9, 11, 6, 7, 4, 5, 3, 15, 14};
    for (size_t i = 0; i < 15; ++i) {
        // The offset of 2 skips "No trigger" and the separator below it.
        const EventKindMenuItem& item = menu[i + 2];
        EXPECT_FALSE(item.separator);
        EXPECT_FALSE(item.columnBreak);
        EXPECT_EQ(item.kind, kinds[i]) << i;
        // These triggers use the event's single value themselves, for instance as a radius, a
        // number or a unit. Effect 1 already holds it as victory points, so they cannot be
        // combined with it.
        const bool needsValue = item.kind == 1 || item.kind == 2 || item.kind == 4 || item.kind == 5 || item.kind >= 12;
        EXPECT_EQ(item.enabled, !needsValue) << item.name.c_str();
        EXPECT_EQ(item.checked, item.kind == 3) << item.name.c_str();
    }
    EXPECT_STREQ(menu[2].name.c_str(), "1 attacks");
    EXPECT_STREQ(menu[16].name.c_str(), "Variable value");
}

TEST_F(EventEditorTest, EffectMenuBreaksAColumnAfterEveryTwentiethEntryWithTwoSeparators) {
    SetEvent(0, Ev().trigger(1).effect(11));  // an "occupies" trigger: value effects greyed
    const std::vector<EventKindMenuItem> menu = EventKindMenu(0, true);
    // 70 kinds, one separator after kind 0, and two separators at each of the three column breaks
    // make 77 items.
    ASSERT_EQ(menu.size(), 70u + 1u + 3u * 2u);
    EXPECT_EQ(menu[0].kind, 0);
    EXPECT_TRUE(menu[1].separator && !menu[1].columnBreak);
    std::vector<int32_t> seen;
    // Counts kinds and skips separators, because columns are filled by entries. New columns thus
    // begin at entries 21, 41 and 61, whatever their index in the menu.
    int entry = 0;
    for (size_t i = 0; i < menu.size(); ++i) {
        const EventKindMenuItem& item = menu[i];
        if (item.separator) continue;
        ++entry;
        seen.push_back(item.kind);
        const bool startsColumn = entry == 21 || entry == 41 || entry == 61;
        if (startsColumn) {
            // Guards the two look-backs below, which would otherwise run off the front of the
            // menu.
            ASSERT_GE(i, 2u);
            EXPECT_TRUE(menu[i - 2].separator && menu[i - 2].columnBreak) << entry;
            EXPECT_TRUE(menu[i - 1].separator && !menu[i - 1].columnBreak) << entry;
        }
        EXPECT_FALSE(item.columnBreak);
        // The effects that need the value. Trigger 1 takes it as a radius, which leaves 0, 5 to
        // 11, 13, 14, 47, 48, 52 and 53 to choose from.
        const bool needsValue = (item.kind >= 1 && item.kind <= 4) || item.kind == 12 ||
                                (item.kind >= 15 && item.kind <= 46) || (item.kind >= 49 && item.kind <= 51) ||
                                item.kind >= 54;
        EXPECT_EQ(item.enabled, !needsValue) << item.name.c_str();
        EXPECT_EQ(item.checked, item.kind == 11);
    }
    int breaks = 0;
    for (const EventKindMenuItem& item : menu) breaks += item.columnBreak ? 1 : 0;
    EXPECT_EQ(breaks, 3);
    ASSERT_EQ(seen.size(), 70u);
    // Starts at 2 so that the first pair compared is entries 1 and 2. Entry 0 is kind 0, which
    // stands at the top regardless of its name.
    for (size_t i = 2; i < seen.size(); ++i)
        EXPECT_LE(CompareKindNames(EventEffectName(seen[i - 1]), 1, EventEffectName(seen[i]), 1), 0) << i;
    // Sorted by number, the kinds must read 0 to 69, which proves that none is missing and none is
    // listed twice.
    std::vector<int32_t> sorted = seen;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t k = 0; k < 70; ++k) EXPECT_EQ(sorted[static_cast<size_t>(k)], k);
}

TEST_F(EventEditorTest, AKindFromTheMenuIsStoredOnlyWhenItFits) {
    SetEvent(0, Ev().trigger(3).effect(1));
    EXPECT_FALSE(ChooseEventKind(0, false, 1)) << "greyed: both would need the value";
    EXPECT_EQ(EventTable[0].TRIGGER, 3u);
    // The result tells whether the event changed, so choosing the kind it already has gives false,
    // just as a refused kind does.
    EXPECT_FALSE(ChooseEventKind(0, false, 3)) << "unchanged";
    EXPECT_TRUE(ChooseEventKind(0, false, 8));
    EXPECT_EQ(EventTable[0].TRIGGER, 8u);
    // Kind 0 uses no value and so fits beside trigger 8; choosing it clears the effect.
    EXPECT_TRUE(ChooseEventKind(0, true, 0));
    EXPECT_EQ(EventTable[0].EFFECT, 0u);
    // 70 is one past the last effect and 999 one past the last event; both are refused.
    EXPECT_FALSE(ChooseEventKind(0, true, 70));
    EXPECT_FALSE(ChooseEventKind(999, true, 1));
}

// ---------------------------------------------------------------------------------------------
// Value prompts

struct PromptCase {
    // Names the row in failure messages, since many rows differ just in the effect number.
    const char* what;
    EventSetup event;
    int field;
    int32_t answer;
    const char* title;
    const char* prompt;
    // What the box must show on opening: the current value as the player reads it, and the limits
    // for the answer.
    int32_t initial, minimum, maximum;
    // A pointer to the member that receives the answer, so one loop can check turns, chances,
    // places and values alike.
    int32_t EventRecord::*word;
    // The number kept in the record, which may differ from the answer: event numbers and turns are
    // stored one lower.
    int32_t stored;
};

TEST_F(EventEditorTest, NumberPromptsAskTheirRangeAndStoreTheAnswer) {
    // The delay row waits on event 4, so that event has to be in use.
    SetEvent(4, Ev());
    SetEvent(5, Ev());
    // Three rules run through the rows. Turns, variability, tracks and event numbers are shown one
    // higher than stored: turn 4 opens as 5, and the answer 10 is stored as 9. A current value
    // below the minimum opens at the minimum, as victory points of 0 do at 1. An answer above the
    // maximum is stored as the maximum: 70 for map x becomes 9, and 201 for air shock becomes 200.
    const PromptCase cases[] = {
        {"turn", Ev().trigger(3).turn(4), 3, 10, "Trigger Turn", "Enter the game turn this event should activate.",
         5, 1, 999, &EventRecord::TURN, 9},
        {"delay", Ev().trigger(6).contingency(4).turn(2), 3, 7, "Trigger Delay",
         "Enter the number of turns delay before activation.", 2, 0, 999, &EventRecord::TURN, 7},
        {"turn of a waiting event at -1", Ev().trigger(6).contingency(4).turn(-1), 3, 3, "Trigger Turn",
         "Enter the game turn this event should activate.", 1, 1, 999, &EventRecord::TURN, 2},
        {"variability", Ev().variable(0), 4, 4, "Variability", "Enter the event activation variability.", 1, 1, 999,
         &EventRecord::VARIABLE, 3},
        {"probability", Ev(), 5, 40, "Event Probability", "Enter the probability that this event will occur. (1-100)",
         100, 1, 100, &EventRecord::CHANCE, 40},
        {"map x", Ev().trigger(1).x(2), 6, 7, "Map x location", "Enter a valid map x location.", 2, 0, 9,
         &EventRecord::X, 7},
        {"map x past the map", Ev().effect(56).x(2), 6, 70, "Map x location", "Enter a valid map x location.", 2, 0, 9,
         &EventRecord::X, 9},
        {"map y", Ev().effect(3).y(1), 7, 3, "Map y location", "Enter a valid map y location.", 1, 0, 9,
         &EventRecord::Y, 3},
        {"radius", Ev().trigger(12).effect(2).value(3), 8, 5, "Radius", "Enter a check or effect radius (0-20).", 3, 0,
         20, &EventRecord::VALUE, 5},
        {"victory", Ev().effect(1).value(0), 8, 250, "Value", "Enter a numerical value (1-9999).", 1, 1, 9999,
         &EventRecord::VALUE, 250},
        {"nuclear OK", Ev().effect(16).value(3), 8, 99, "Nuclear Attacks",
         "Please enter the number of nuclear attacks per turn (0-99).", 3, 0, 99, &EventRecord::VALUE, 99},
        {"replacements", Ev().effect(17).value(100), 8, 150, "Replacement Multiplier",
         "Please enter the replacement multiplication percentage (0-999).", 100, 0, 999, &EventRecord::VALUE, 150},
        {"supply +", Ev().effect(20).value(0), 8, 10, "Supply Level+",
         "Please enter the number to add to the supply level (1-100).", 1, 1, 100, &EventRecord::VALUE, 10},
        {"supply -", Ev().effect(21).value(5), 8, 10, "Supply Level-",
         "Please enter the number to subtract from the supply level (1-100).", 5, 1, 100, &EventRecord::VALUE, 10},
        {"transport", Ev().effect(33).value(0), 8, 100000, "Value", "Enter a numerical value (0-100000)", 0, 0, 100000,
         &EventRecord::VALUE, 100000},
        {"shock", Ev().effect(38).value(0), 8, 150, "Value", "Please enter the force shock level (1-200).", 1, 1, 200,
         &EventRecord::VALUE, 150},
        {"air shock", Ev().effect(45).value(0), 8, 201, "Value", "Please enter the force air shock level (1-200).", 1,
         1, 200, &EventRecord::VALUE, 200},
        {"pestilence", Ev().effect(69).value(0), 8, 50, "Value", "Please enter the force pestilence level (0-50).", 0,
         0, 50, &EventRecord::VALUE, 50},
        {"rail repair", Ev().effect(39).value(0), 8, 12, "Value",
         "Please enter the force rail repair capacity (0-999).", 0, 0, 999, &EventRecord::VALUE, 12},
        {"rail damage", Ev().effect(42).value(0), 8, 30, "Value",
         "Please enter the force rail damage percentage (0-100).", 0, 0, 100, &EventRecord::VALUE, 30},
        {"supply radius", Ev().effect(44).value(0), 8, 25, "Value", "Please enter the supply radius (0-25).", 0, 0, 25,
         &EventRecord::VALUE, 25},
        {"track", Ev().effect(63).value(0), 8, 3, "Value", "Please enter the force objective track (1-3).", 1, 1, 3,
         &EventRecord::VALUE, 2},
        {"nuclear attack", Ev().effect(67).value(20), 8, 10000000, "Value", "Enter a numerical value (1-10000000)(kT)",
         20, 1, 10000000, &EventRecord::VALUE, 10000000},
        {"variable +", Ev().effect(58).value(4), 8, 100, "Value", "Enter a numerical value (0-100).", 4, 0, 100,
         &EventRecord::VALUE, 100},
        {"variable trigger", Ev().trigger(14).effect(11).value(7), 8, 8, "Value", "Enter a numerical value (0-100).", 7,
         0, 100, &EventRecord::VALUE, 8},
        {"activate", Ev().effect(23).value(4), 8, 9, "Activate event",
         "Please enter the event to be activated (1-999).", 5, 1, 999, &EventRecord::VALUE, 8},
        {"cancel", Ev().effect(24).value(0), 8, 999, "Cancel event", "Please enter the event to be cancelled (1-999).",
         1, 1, 999, &EventRecord::VALUE, 998},
        {"enable", Ev().effect(25).value(2), 8, 1, "Enable event", "Please enter the event to be enabled (1-999).", 3,
         1, 999, &EventRecord::VALUE, 0},
        {"theater option", Ev().effect(61).value(6), 8, 2, "Activate event",
         "Please enter the event to be activated (1-999).", 7, 1, 999, &EventRecord::VALUE, 1},
        {"PO activate", Ev().effect(65).value(0), 8, 12, "Activate event",
         "Please enter the event to be activated (1-999).", 1, 1, 999, &EventRecord::VALUE, 11},
    };
    for (const PromptCase& c : cases) {
        SetEvent(0, c.event);
        // Clears the boxes of the row before, so that the count of one and the index 0 below refer
        // to this row.
        Headless().entryBoxes.clear();
        Headless().numberAnswers = {c.answer};
        // Read before the prompt runs, because the call overwrites it. The return value must say
        // whether the stored number changed.
        const int32_t before = EventTable[0].*c.word;
        EXPECT_EQ(PromptEventValue(0, c.field), before != c.stored) << c.what;
        // Stops here if no box was opened, since the next line takes the first one.
        ASSERT_EQ(Headless().entryBoxes.size(), 1u) << c.what;
        const HeadlessEntryBox& box = Headless().entryBoxes[0];
        EXPECT_EQ(box.title, c.title) << c.what;
        EXPECT_EQ(box.prompt, c.prompt) << c.what;
        EXPECT_EQ(box.initial, c.initial) << c.what;
        EXPECT_EQ(box.minimum, c.minimum) << c.what;
        EXPECT_EQ(box.maximum, c.maximum) << c.what;
        EXPECT_EQ(EventTable[0].*c.word, c.stored) << c.what;
    }
}

TEST_F(EventEditorTest, TheLinkedEventMustBeInUse) {
    SetEvent(4, Ev());
    SetEvent(0, Ev().trigger(6).contingency(4));
    Headless().numberAnswers = {7};  // event 7 (index 6) is not in use
    // The answer is refused, and the old link to event 4 stays in place instead of being cleared.
    EXPECT_FALSE(PromptEventValue(0, 2));
    EXPECT_EQ(EventTable[0].CONTINGENCY, 4u);
    ASSERT_EQ(Headless().entryBoxes.size(), 1u);
    EXPECT_EQ(Headless().entryBoxes[0].title, "Trigger Event");
    EXPECT_EQ(Headless().entryBoxes[0].prompt, "Which other event should be the trigger for this event?");
    EXPECT_EQ(Headless().entryBoxes[0].initial, 5);
    // The highest number accepted here is 998, while the effects that name an event accept 999.
    EXPECT_EQ(Headless().entryBoxes[0].maximum, 998);
    // With event 6 in use the same answer is accepted. It is stored as index 6, one below the
    // number typed.
    SetEvent(6, Ev());
    Headless().numberAnswers = {7};
    EXPECT_TRUE(PromptEventValue(0, 2));
    EXPECT_EQ(EventTable[0].CONTINGENCY, 6u);
    SetEvent(1, Ev().trigger(7).contingency(999));
    // No answer is queued because just the opening number of the box matters here; the result of
    // the call is not looked at.
    Headless().numberAnswers = {};
    PromptEventValue(1, 2);
    EXPECT_EQ(Headless().entryBoxes.back().initial, 1) << "no link shows as event 1";
}

TEST_F(EventEditorTest, KindFieldsStepToTheNextKindThatFits) {
    struct Case {
        uint32_t trigger, effect;
        int field;
        uint32_t expected;
    };
    // A left click on a kind field moves to the next kind that does not compete for the value.
    // From effect 14 beside trigger 1, the kinds 15 to 46 all need it, so the step lands on 47.
    // From 53, the rest of the list is ruled out and the step goes round to 0. Effect 11 takes no
    // value, so trigger 1 fits beside it.
    const Case cases[] = {
        {3, 1, 0, 6},    // 4 and 5 need the value as "Victory 1+" does
        {11, 1, 0, 0},   // 12..15 need it too: round to "No trigger"
        {0, 11, 0, 1},
        {1, 11, 1, 13},  // 12 needs the value, as "1 occupies" does
        {1, 14, 1, 47},
        {1, 53, 1, 0},
        {3, 69, 1, 0},   // 70 wraps to 0
    };
    for (const Case& c : cases) {
        SetEvent(0, Ev().trigger(c.trigger).effect(c.effect));
        PromptEventValue(0, c.field);
        EXPECT_EQ(c.field == 0 ? EventTable[0].TRIGGER : EventTable[0].EFFECT, c.expected)
            << c.trigger << "/" << c.effect;
    }
    // Stepping changes the event directly, so no row may have opened an entry box.
    EXPECT_TRUE(Headless().entryBoxes.empty());
}

TEST_F(EventEditorTest, SteppedValuesNeedNoPrompt) {
    // For effect 51, fields 6 and 7 hold choices from two lists of orders instead of a map place.
    // 11 and 2 are the last choices, so one step takes both back to 0.
    SetEvent(0, Ev().effect(51).x(11).y(2));
    EXPECT_TRUE(PromptEventValue(0, 6));
    EXPECT_TRUE(PromptEventValue(0, 7));
    EXPECT_EQ(EventTable[0].X, 0);
    EXPECT_EQ(EventTable[0].Y, 0);
    PromptEventValue(0, 6);
    EXPECT_EQ(EventTable[0].X, 1);
    // Effect 54 steps its value through 0 to 4.
    SetEvent(1, Ev().effect(54).value(2));
    PromptEventValue(1, 8);
    EXPECT_EQ(EventTable[1].VALUE, 3);
    EventTable[1].VALUE = 4;
    PromptEventValue(1, 8);
    EXPECT_EQ(EventTable[1].VALUE, 0) << "5 wraps to 0";
    // Effect 50 has two states, so one click turns 0 into 1 and the next turns it back. The field
    // text shows which state is set.
    SetEvent(2, Ev().effect(50).value(0));
    PromptEventValue(2, 8);
    EXPECT_EQ(EventTable[2].VALUE, 1);
    EXPECT_STREQ(EventFieldText(2, 8).c_str(), "Remove Supply");
    PromptEventValue(2, 8);
    EXPECT_EQ(EventTable[2].VALUE, 0);
    EXPECT_STREQ(EventFieldText(2, 8).c_str(), "Place Supply");
    EXPECT_TRUE(Headless().entryBoxes.empty());
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // With effect 11 and the default trigger, fields 6 and 8 have no use. The call must then
    // return false and open no box.
    SetEvent(3, Ev().effect(11));
    EXPECT_FALSE(PromptEventValue(3, 6)) << "no map location, no orders";
    EXPECT_FALSE(PromptEventValue(3, 8)) << "news only takes no value";
    EXPECT_TRUE(Headless().entryBoxes.empty());
}

TEST_F(EventEditorTest, FieldEightTakesTheFirstPromptThatFits) {
    struct Case {
        uint32_t trigger, effect;
        EventPromptKind kind;
        const char* prompt;
    };
    // Several rows pair two kinds that both want the value, which shows whose prompt wins. A unit
    // name beats a formation (15/51) and a step (15/54). Formation, step and track beat the
    // trigger's plain number (14/51, 14/54, 14/62), and that number beats the effect's event
    // number (14/23). Reordering the checks behind the prompt would change these rows.
    const Case cases[] = {
        {15, 51, EventPromptKind::UnitName, "Enter the name of the unit to monitor."},  // a unit before a formation
        {12, 12, EventPromptKind::UnitName, "Enter the name of the unit to withdraw."},  // before a radius
        {15, 54, EventPromptKind::UnitName, "Enter the name of the unit to monitor."},
        {14, 51, EventPromptKind::Formation, "Select the force to which the formation belongs."},
        {14, 54, EventPromptKind::StepBias, ""},       // before the trigger's plain number
        {4, 49, EventPromptKind::ToggleSupply, ""},
        {1, 1, EventPromptKind::Number, "Enter a check or effect radius (0-20)."},  // a radius before a number
        {14, 62, EventPromptKind::Number, "Please enter the force objective track (1-3)."},
        {5, 11, EventPromptKind::Number, "Enter a numerical value (0-100)."},
        {14, 23, EventPromptKind::Number, "Enter a numerical value (0-100)."},  // the trigger's number first
        {3, 23, EventPromptKind::Number, "Please enter the event to be activated (1-999)."},
        {3, 47, EventPromptKind::None, ""},
    };
    for (const Case& c : cases) {
        SetEvent(0, Ev().trigger(c.trigger).effect(c.effect));
        // Asks for the description of the prompt alone, so no answers have to be queued for this
        // loop.
        const EventValuePrompt p = EventValuePromptFor(0, 8);
        EXPECT_EQ(p.kind, c.kind) << c.trigger << "/" << c.effect;
        EXPECT_STREQ(p.prompt, c.prompt) << c.trigger << "/" << c.effect;
    }
}

TEST_F(EventEditorTest, UnitPromptsFindTheUnitByName) {
    const uint32_t scouts = AddUnit("rifles=5 name=Scouts");
    // The two units belong to different forces, so the switch from Guards to Scouts also shows
    // that the name search is not held to the force of the current unit.
    const uint32_t guards = AddUnit("force=1 rifles=5 name=Guards");
    struct Case {
        EventSetup event;
        const char* prompt;
    };
    const Case cases[] = {
        {Ev().effect(12).value(static_cast<int32_t>(guards)), "Enter the name of the unit to withdraw."},
        {Ev().effect(36).value(static_cast<int32_t>(guards)), "Enter the name of the unit to withdraw."},
        {Ev().effect(64).value(static_cast<int32_t>(guards)), "Enter the name of the unit to disband."},
        {Ev().trigger(15).effect(11).value(static_cast<int32_t>(guards)), "Enter the name of the unit to monitor."},
    };
    for (const Case& c : cases) {
        SetEvent(0, c.event);
        // The typed name is turned into the unit's index in UnitTable, and that index is what the
        // event stores.
        Headless().textAnswers = {"Scouts"};
        EXPECT_TRUE(PromptEventValue(0, 8)) << c.prompt;
        EXPECT_EQ(EventTable[0].VALUE, static_cast<int32_t>(scouts)) << c.prompt;
        // The list of boxes grows from row to row here, so the latest box is the one to check.
        const HeadlessEntryBox& box = Headless().entryBoxes.back();
        EXPECT_EQ(box.title, "Unit Name");
        EXPECT_EQ(box.prompt, c.prompt);
        EXPECT_EQ(box.text, "Guards") << "the box opens with the current unit";
        // For a text box the headless record keeps the length limit in initial, the field that
        // holds the opening number in a number box.
        EXPECT_EQ(box.initial, 16) << "16 characters";
        EXPECT_STREQ(EventFieldText(0, 8).c_str(), "Scouts");
    }
}

TEST_F(EventEditorTest, FormationPromptAsksTheForceThenTheNameAndKeepsTheOldOneOnNoMatch) {
    std::strcpy(ForceRecords[0].name, "Northland");
    std::strcpy(ForceRecords[1].name, "Southland");
    AddUnit("force=1 rifles=5 formation=3");
    // Formations are found by force and number. The value of the event packs both as force times
    // 400 plus number, so this one is 403 and "Hill Group" below is 2.
    std::strcpy(Formation(1, 3)->name, "River Group");
    AddUnit("force=0 rifles=5 formation=2");
    std::strcpy(Formation(0, 2)->name, "Hill Group");
    SetEvent(0, Ev().effect(51).value(2));

    // The buttons count from 1: answer 1 picks force 0 and answer 2 picks force 1. The force is
    // asked first, because the name is then looked up within that force.
    Headless().messageBoxAnswers = {2};
    Headless().textAnswers = {"River Group"};
    EXPECT_TRUE(PromptEventValue(0, 8));
    EXPECT_EQ(EventTable[0].VALUE, 400 + 3);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    const HeadlessMessageBox& box = Headless().messageBoxes[0];
    EXPECT_EQ(box.title, "Formation Force");
    EXPECT_EQ(box.text, "Select the force to which the formation belongs.");
    EXPECT_EQ(box.labels[0], "Northland");
    EXPECT_EQ(box.labels[1], "Southland");
    EXPECT_EQ(Headless().entryBoxes.back().title, "Formation Name");
    EXPECT_EQ(Headless().entryBoxes.back().prompt, "Enter the name of the formation.");
    EXPECT_EQ(Headless().entryBoxes.back().text, "") << "the current formation is the other force's";
    EXPECT_STREQ(EventFieldText(0, 8).c_str(), "River Group");

    // No formation of that name in force 1: 400 would read as force 2's formation 0.
    Headless().messageBoxAnswers = {1};
    Headless().textAnswers = {"Nowhere"};
    // A name that is not found must leave the old value whole. Storing the force part by itself
    // would silently select a different formation.
    EXPECT_FALSE(PromptEventValue(0, 8));
    EXPECT_EQ(EventTable[0].VALUE, 403);

    Headless().messageBoxAnswers = {3};  // the first button with Shift
    Headless().textAnswers = {"Hill Group"};
    EXPECT_TRUE(PromptEventValue(0, 8));
    // Answer 3 picks force 0 just as 1 does, so the stored value is 0 times 400 plus 2.
    EXPECT_EQ(EventTable[0].VALUE, 2);
    Headless().messageBoxAnswers = {1};
    Headless().textAnswers = {"Hill Group"};
    PromptEventValue(0, 8);
    EXPECT_EQ(Headless().entryBoxes.back().text, "Hill Group") << "the box opens with the current formation";
}

TEST_F(EventEditorTest, NewsTakesFiftySixCharactersWhicheverTheirBytes) {
    SetEvent(0, Ev().news("old news"));
    // 70 one-byte characters pass the box, whose limit is 131 bytes, and are then cut to 56.
    Headless().textAnswers = {std::string(70, 'n')};
    EXPECT_TRUE(PromptEventValue(0, 9));
    EXPECT_EQ(News(0), std::string(56, 'n'));
    const HeadlessEntryBox& box = Headless().entryBoxes.back();
    EXPECT_EQ(box.title, "News");
    EXPECT_EQ(box.prompt, "Enter a news string (56 characters max).");
    EXPECT_EQ(box.text, "old news");
    EXPECT_EQ(box.initial, 131) << "the record's bytes less its terminator";
    std::string accented;
    for (int i = 0; i < 60; ++i) accented += "\xC3\xA9";  // 60 two-byte characters
    Headless().textAnswers = {accented};
    PromptEventValue(0, 9);
    // The limit counts characters, not bytes: 120 bytes fit the box, and 56 characters of two
    // bytes leave 112.
    EXPECT_EQ(News(0), accented.substr(0, 112));
    std::string wide;
    for (int i = 0; i < 50; ++i) wide += "\xE2\x82\xAC";  // 150 bytes: the box cuts at 131, a whole character
    Headless().textAnswers = {wide};
    PromptEventValue(0, 9);
    // Here the byte limit acts first. 43 characters of three bytes take 129 bytes and a 44th would
    // need 132, so the cut falls between characters and the limit of 56 is not reached.
    EXPECT_EQ(News(0), wide.substr(0, 129));
    // The terminator must directly follow the shortened text.
    EXPECT_EQ(EventTable[0].NEWS[129], 0);
}

// ---------------------------------------------------------------------------------------------
// Clicks, fields and scrolling

TEST_F(EventEditorTest, WhatAClickDoes) {
    // Panels count from the scroll position, so panel 0 is event 10 and panel 1 is event 11.
    EventScrollTop = 10;
    SetEvent(10, Ev().trigger(6).contingency(2).effect(11));  // fields 2..5 and the news
    SetEvent(11, Ev().trigger(0));                            // not in use: kind fields only
    struct Case {
        EventScreenSpot spot;
        bool right;
        EventClick expected;
    };
    // A spot is given as panel, field and button, with -1 for none. The screen buttons take either
    // mouse button, while a right click on a kind field opens its menu and a left click steps it.
    // A field that the event's kinds do not use counts as bare panel and copies the event. Panel 3
    // does not exist, as three events are shown at a time, so a left click there beeps.
    const Case cases[] = {
        {{-1, -1, 0}, false, EventClick::ScrollBack},
        {{-1, -1, 1}, true, EventClick::ScrollForward},
        {{-1, -1, 2}, false, EventClick::Exit},
        {{-1, -1, 3}, false, EventClick::SortByTrigger},
        {{-1, -1, 4}, true, EventClick::SortByEffect},
        {{-1, -1, -1}, false, EventClick::Beep},
        {{-1, -1, -1}, true, EventClick::Nothing},
        {{0, 0, -1}, true, EventClick::ChooseTrigger},
        {{0, 1, -1}, true, EventClick::ChooseEffect},
        {{0, 0, -1}, false, EventClick::Prompt},
        {{0, 2, -1}, false, EventClick::Prompt},
        {{0, 2, -1}, true, EventClick::Nothing},
        {{0, 5, -1}, true, EventClick::Nothing},
        {{0, 8, -1}, false, EventClick::Copy},  // not used by these kinds: part of the panel
        {{0, 9, -1}, true, EventClick::Prompt},
        {{0, -1, -1}, false, EventClick::Copy},
        {{0, -1, -1}, true, EventClick::Copy},
        {{1, 5, -1}, false, EventClick::Copy},
        {{1, 1, -1}, true, EventClick::ChooseEffect},
        {{3, 0, -1}, false, EventClick::Beep},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EventScreenClick(c.spot, c.right), c.expected)
            << c.spot.panel << " " << c.spot.field << " " << c.spot.button << (c.right ? " right" : " left");
}

TEST_F(EventEditorTest, FieldTexts) {
    AddUnit("rifles=5 name=Scouts");
    // The numbers are chosen so that the shift by one shows: contingency 3 reads "Activated 4",
    // variable 4 reads "Turn range = 5" and value 8 reads "Activate 9". The delay of 2 is shown as
    // it is.
    SetEvent(0, Ev().trigger(6).contingency(3).turn(2).variable(4).chance(75).effect(23).value(8).news("Hello"));
    // Turn 0 reads "Turn 1", unlike a delay. Effect 51 turns fields 6 and 7 into orders, and value
    // 0 means formation 0 of force 0, which is named below.
    SetEvent(1, Ev().trigger(3).turn(0).effect(51).x(6).y(1).value(0));
    SetEvent(2, Ev().trigger(12).x(4).y(5).effect(2).value(3));
    // Trigger 7 words the link as "Cancelled" where trigger 6 says "Activated", and effect 62
    // shows its value 1 as track 2.
    SetEvent(3, Ev().trigger(7).contingency(0).effect(62).value(1));
    SetEvent(4, Ev().effect(24).value(0));
    SetEvent(5, Ev().effect(25).value(0));
    SetEvent(6, Ev().effect(30).value(12));
    std::strcpy(Formation(0, 0)->name, "First Group");
    struct Case {
        int32_t event;
        int field;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "Event activated"}, {0, 1, "Activate event"}, {0, 2, "Activated 4"}, {0, 3, "Delay 2"},
        {0, 4, "Turn range = 5"}, {0, 5, "75% Probability"}, {0, 6, "Map x = 0"}, {0, 8, "Activate 9"},
        {0, 9, "Hello"}, {1, 3, "Turn 1"}, {1, 6, "Hold"}, {1, 7, "Limit Losses"}, {1, 8, "First Group"},
        {2, 6, "Map x = 4"}, {2, 7, "Map y = 5"}, {2, 8, "Radius 3"}, {3, 2, "Cancelled 1"}, {3, 8, "Track 2"},
        {4, 8, "Cancel 1"}, {5, 8, "Enable 1"}, {6, 8, "Value 12"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(EventFieldText(c.event, c.field).c_str(), c.text) << c.event << "/" << c.field;
    // An index past the last event gives an empty text.
    EXPECT_STREQ(EventFieldText(999, 0).c_str(), "");
}

TEST_F(EventEditorTest, ScrollingStaysWithinTheLastPage) {
    EXPECT_EQ(ClampEventScrollTop(-5), 0);
    // The highest top is 999 events less the 3 panels on screen, 996.
    EXPECT_EQ(ClampEventScrollTop(2000), 996);
    EventScrollTop = 995;
    // 995 plus 3 would be 998, so the move is cut to 996. The call still returns true because the
    // list moved; at the limit itself it returns false.
    EXPECT_TRUE(ScrollEventList(3));
    EXPECT_EQ(EventScrollTop, 996) << "the last page shows events 997 to 999";
    EXPECT_FALSE(ScrollEventList(1));
    EventScrollTop = 1;
    // The same holds at the other end: 1 less 3 stops at 0 and counts as a move.
    EXPECT_TRUE(ScrollEventList(-3));
    EXPECT_EQ(EventScrollTop, 0);
    EXPECT_FALSE(ScrollEventList(-1));
}

// A held button: the answers the mouse gives, the buttons asked, and what the screen was told.
struct ScriptedButton {
    // Consumed from the front, one answer for each question.
    std::deque<bool> answers;
    std::vector<bool> asked;  // true: the right button was asked
    std::vector<uint32_t> waits;
    int moved = 0;
    int pressedImages = 0, normalImages = 0;
    // The functions capture this object by pointer, so it has to outlive the button handed out. In
    // the tests it is a local variable that stays alive through the call.
    HeldEventButton Lend() {
        HeldEventButton held;
        held.isDown = [this](bool right) {
            asked.push_back(right);
            // Once the script runs out the button counts as released, so a loop that asks too
            // often ends instead of hanging the test.
            if (answers.empty()) return false;
            const bool down = answers.front();
            answers.pop_front();
            return down;
        };
        // Counts pressed and normal images separately, so a button left drawn as pressed shows up
        // as unequal counts.
        held.showPressed = [this](bool pressed) { ++(pressed ? pressedImages : normalImages); };
        held.listMoved = [this] { ++moved; };
        // Records the delay instead of sleeping, which keeps the test fast and lets it check the
        // exact times.
        held.wait = [this](uint32_t ms) { waits.push_back(ms); };
        return held;
    }
};

TEST_F(EventEditorTest, HeldButtonsRepeatFasterWhileTheButtonThatWasPressedIsDown) {
    // The delay falls by 100 ms with each repeat and stays at 100 from the fifth on.
    const uint32_t delays[] = {500, 400, 300, 200, 100, 100, 100};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(EventRepeatDelay(i), delays[i]) << i;
    // The sign gives the direction; the left button moves by one event and the right by three.
    EXPECT_EQ(EventScrollStep(1, false), 1);
    EXPECT_EQ(EventScrollStep(-1, true), -3);

    // A right click scrolls by three: only the right button is asked, whatever the left does.
    ScriptedButton right;
    // Seven answers of true give seven steps of three, from 0 to 21, and the false ends the hold.
    right.answers = {true, true, true, true, true, true, true, false};
    EXPECT_EQ(RepeatHeldEventButton(1, true, right.Lend()), 7);
    EXPECT_EQ(EventScrollTop, 21);
    EXPECT_EQ(right.waits, std::vector<uint32_t>({500, 400, 300, 200, 100, 100, 100}));
    EXPECT_EQ(right.moved, 7);
    EXPECT_EQ(right.pressedImages, 7);
    EXPECT_EQ(right.normalImages, 7);
    // Asking about the left button even once would let its state end or prolong a hold made with
    // the right one.
    EXPECT_EQ(std::count(right.asked.begin(), right.asked.end(), false), 0);

    // Held at the end: the list stops at 996 and is drawn only while it moves.
    EventScrollTop = 990;
    ScriptedButton end;
    // From 990 the steps reach 993 and 996, and the last two cannot move the list. All four count
    // as repeats, but the list is reported as moved just twice.
    end.answers = {true, true, true, true, false};
    EXPECT_EQ(RepeatHeldEventButton(1, true, end.Lend()), 4);
    EXPECT_EQ(EventScrollTop, 996);
    EXPECT_EQ(end.moved, 2);

    // Back to the start with the left button.
    EventScrollTop = 2;
    ScriptedButton back;
    // The same at the start: 2 goes to 1 and then 0, and the third step changes nothing.
    back.answers = {true, true, true, false};
    EXPECT_EQ(RepeatHeldEventButton(-1, false, back.Lend()), 3);
    EXPECT_EQ(EventScrollTop, 0);
    EXPECT_EQ(back.moved, 2);
    // Now the right button must not be asked, since the left one began the hold.
    EXPECT_EQ(std::count(back.asked.begin(), back.asked.end(), true), 0);

    // Released before the first step: nothing at all.
    ScriptedButton quick;
    // The button is asked before the first step, so a release that comes at once leaves the
    // position, the images and the waits untouched.
    quick.answers = {false};
    EXPECT_EQ(RepeatHeldEventButton(1, false, quick.Lend()), 0);
    EXPECT_EQ(EventScrollTop, 0);
    EXPECT_EQ(quick.pressedImages, 0);
    EXPECT_TRUE(quick.waits.empty());
}

}  // namespace
