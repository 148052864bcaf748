// Event table queries, trigger tests, linked events and the per-turn event loop.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "core/NewsLines.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/turn/EventEffects.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/TheaterOptionRules.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UndoSnapshot.h"
#include "state/UnitTable.h"
#include "state/Weather.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Adds nothing to the shared fixture; it only gives the trigger tests their own suite name.
class EventTriggerTest : public EventRulesTest {};

// One row of the trigger table: the event is written to slot 10, setup() arranges the game, and
// expected is the answer wanted from TestEventTrigger(10).
struct TriggerCase {
    const char* name;
    EventSetup event;
    std::function<void()> setup;
    bool expected;
};

// Makes a hex look as if the owner took it this turn: bit 0 of GroundBits names the owner and bit
// 0 of ChangeBits says that it changed hands. The "occupies" triggers need both, as the row "owned
// but not taken this turn" shows. The owner is or-ed in, so it has to be 0 or 1.
void MarkTaken(int32_t x, int32_t y, int owner) {
    Hex(x, y).GroundBits = static_cast<uint8_t>((Hex(x, y).GroundBits & ~1) | owner);
    Hex(x, y).ChangeBits |= 1;
}

// Most kinds get a row that holds and one that fails by a single condition, so a trigger that
// ignores this condition is noticed. Only the trigger test is called; no event is executed here.
TEST_F(EventTriggerTest, EachTriggerKindFiresAndHoldsBack) {
    auto none = [] {};
    // The radius counts hexes from X, Y: 2 around (4,4) reaches (5,5), 1 around (1,1) does not. A
    // radius of 2000000000 has to be limited to the map, or the search would run far outside it.
    // In ChangeBits, 2 marks a hex contested by force 0 and 4 one contested by force 1. The
    // winning margin holds from equality on: 10 points satisfy 10 but not 11.
    const std::vector<TriggerCase> cases = {
        {"occupies 1: taken hex of force 0 within the radius", Ev().trigger(1).value(2).x(4).y(4), [] { MarkTaken(5, 5, 0); }, true},
        {"occupies 1: same hex held by force 1", Ev().trigger(1).value(2).x(4).y(4), [] { MarkTaken(5, 5, 1); }, false},
        {"occupies 1: owned but not taken this turn", Ev().trigger(1).value(2).x(4).y(4), [] { Hex(5, 5).GroundBits = 0; }, false},
        {"occupies 1: taken hex beyond the radius", Ev().trigger(1).value(1).x(1).y(1), [] { MarkTaken(5, 5, 0); }, false},
        {"occupies 1: taken water hex does not count", Ev().trigger(1).value(2).x(4).y(4),
         [] { MarkTaken(5, 5, 0); Hex(5, 5).TerrainLayers[LayerShallowWater] = LayerWholeHex; }, false},
        {"occupies 1: taken hex out of play does not count", Ev().trigger(1).value(2).x(4).y(4),
         [] { MarkTaken(5, 5, 0); Hex(5, 5).HexFlags |= HexNonPlayable; }, false},
        {"occupies 2: taken hex of force 1", Ev().trigger(2).value(0).x(5).y(5), [] { MarkTaken(5, 5, 1); }, true},
        {"occupies: radius reaching past the map edge", Ev().trigger(2).value(2000000000).x(0).y(0), [] { MarkTaken(9, 9, 1); }, true},
        {"Turn: due this turn", Ev().trigger(3).turn(3), [] { Calendar.currentTurn = 3; }, true},
        {"Turn: not yet due", Ev().trigger(3).turn(3), [] { Calendar.currentTurn = 2; }, false},
        {"Force 1 winning: margin reaches the value", Ev().trigger(4).value(10), [] { EventVictoryPoints[0] = 10; }, true},
        {"Force 1 winning: one short", Ev().trigger(4).value(11), [] { EventVictoryPoints[0] = 10; }, false},
        {"Force 2 winning: margin reaches the value", Ev().trigger(5).value(10), [] { EventVictoryPoints[1] = 10; }, true},
        {"Force 2 winning: margin favours force 1", Ev().trigger(5).value(1), [] { EventVictoryPoints[0] = 10; }, false},
        {"Event activated never holds by test", Ev().trigger(6).contingency(3), none, false},
        {"Event cancelled never holds by test", Ev().trigger(7).contingency(3), none, false},
        {"1 uses chemical", Ev().trigger(8), [] { ChemicalWeaponsUsed[0] = 1; }, true},
        {"1 uses chemical: force 2 used them", Ev().trigger(8), [] { ChemicalWeaponsUsed[1] = 1; }, false},
        {"2 uses chemical", Ev().trigger(9), [] { ChemicalWeaponsUsed[1] = 1; }, true},
        {"1 uses nuclear", Ev().trigger(10), [] { NuclearUsed[0] = 1; }, true},
        {"2 uses nuclear", Ev().trigger(11), [] { NuclearUsed[1] = 1; }, true},
        {"2 uses nuclear: not used", Ev().trigger(11), none, false},
        {"1 attacks: hex contested by force 0", Ev().trigger(12).value(1).x(3).y(3), [] { Hex(3, 4).ChangeBits |= 2; }, true},
        {"1 attacks: hex contested by force 1 only", Ev().trigger(12).value(1).x(3).y(3), [] { Hex(3, 4).ChangeBits |= 4; }, false},
        {"1 attacks: a hex force 0 took", Ev().trigger(12).value(1).x(3).y(3), [] { MarkTaken(3, 3, 0); }, true},
        {"2 attacks: hex contested by force 1", Ev().trigger(13).value(0).x(3).y(3), [] { Hex(3, 3).ChangeBits |= 4; }, true},
        {"Variable value reached", Ev().trigger(14).value(5), [] { EventVariable = 5; }, true},
        {"Variable value below", Ev().trigger(14).value(5), [] { EventVariable = 4; }, false},
        {"Unit destroyed: eliminated", Ev().trigger(15).value(7), [] { AddUnit("id=7 force=0 type=10 rifles=1 status=18"); }, true},
        {"Unit destroyed: still in play", Ev().trigger(15).value(7), [] { AddUnit("id=7 force=0 type=10 rifles=5 at=2,2"); }, false},
        {"Unit destroyed: no such unit", Ev().trigger(15).value(7), none, false},
        {"Unit destroyed: a negative unit number", Ev().trigger(15).value(-3), none, false},
        {"Unit destroyed: divided, a part still on the map", Ev().trigger(15).value(7),
         [] {
             // The divided unit itself is off the map, but its part 8 still stands at (2,2), so
             // the unit does not count as destroyed.
             AddUnit("id=7 force=0 type=10 rifles=0/5 status=24");
             AddUnit("id=8 force=0 type=10 rifles=2 at=2,2 parent=7");
         }, false},
        {"Unit destroyed: divided, every part gone", Ev().trigger(15).value(7),
         [] {
             // Now the only part is eliminated as well. The answer has to come from the parts,
             // since the parent's own record is the same as in the row before.
             AddUnit("id=7 force=0 type=10 rifles=0/5 status=24");
             AddUnit("id=8 force=0 type=10 rifles=0/2 parent=7 status=18");
         }, true},
        {"an event not armed (fired) holds back", Ev().trigger(14).value(0).state(5), none, false},
        {"an event not armed (cancelled) holds back", Ev().trigger(14).value(0).state(6), none, false},
        {"an activated event holds whatever its trigger", Ev().trigger(6).state(2), none, true},
    };
    for (const TriggerCase& c : cases) {
        // Each row needs a clean game, as hex bits and used weapons of an earlier row could make a
        // later trigger hold.
        SetUp();
        SetEvent(10, c.event);
        c.setup();
        EXPECT_EQ(TestEventTrigger(10), c.expected) << c.name;
    }
    // Numbers outside the event table never hold and must not be used as an index.
    EXPECT_FALSE(TestEventTrigger(-1));
    EXPECT_FALSE(TestEventTrigger(999));
}

// VARIABLE spreads a Turn trigger over several turns: TURN 4 with VARIABLE 2 may fire on turns 4,
// 5 or 6. The chance grows with the turns left, 1 in 3, then 1 in 2, then certain, and a draw of 0
// is the hit.
TEST_F(EventTriggerTest, TurnTriggerSpreadRollsOncePerTurnAndHoldsByTheLastTurn) {
    SetEvent(0, Ev().trigger(3).turn(4).variable(2));
    Calendar.currentTurn = 4;
    {
        ScriptedDice dice{1};  // 1 in 3 on the first turn: missed
        EXPECT_FALSE(TestEventTrigger(0));
        EXPECT_EQ(dice.Ranges(), "0..2");
    }
    EXPECT_EQ(EventFiredThisTurn[0], 1u) << "a made roll counts as this turn's test";
    // The flag checked above is still 1, since no TriggerEvents() ran in between to clear it.
    // TestEventTrigger() rolls all the same on the new turn.
    Calendar.currentTurn = 5;
    {
        ScriptedDice dice{0};
        EXPECT_TRUE(TestEventTrigger(0));
        EXPECT_EQ(dice.Ranges(), "0..1");
    }
    Calendar.currentTurn = 6;
    // Keeps the generator's state, because an unchanged state afterwards is the proof that the
    // last turn takes no draw.
    const uint32_t before = RandomState;
    EXPECT_TRUE(TestEventTrigger(0)) << "sure by TURN + VARIABLE";
    EXPECT_EQ(RandomState, before) << "without a draw";
}

// Both events share the trigger and differ in their state: 4 fires once, 3 stays ready. They add 1
// and 10, so the digits of EventVariable tell how often each one ran.
TEST_F(EventTriggerTest, TurnEventFiresOnItsTurnAndARepeatableOneEveryTurnAfter) {
    SetEvent(0, Ev().trigger(3).effect(58).value(1).turn(3).state(4));
    SetEvent(1, Ev().trigger(3).effect(58).value(10).turn(3).state(3));
    // Starts before the due turn: turns 0 to 2 have to leave both events alone, which the final
    // sum of 31 confirms.
    for (int32_t turn = 0; turn <= 5; ++turn) {
        Calendar.currentTurn = turn;
        TriggerEvents();
    }
    EXPECT_EQ(EventTable[0].state, EventFired);
    EXPECT_EQ(EventTable[1].state, EventRepeatable);
    EXPECT_EQ(EventVariable, 1 + 3 * 10) << "once, and three times (turns 3, 4, 5)";
}

// Trigger 6 waits for the event named in CONTINGENCY to fire: event 5 waits for 0 and event 3
// waits for 5.
TEST_F(EventTriggerTest, LinkedEventWithoutDelayFiresInTheSameLoop) {
    Calendar.currentTurn = 2;
    SetEvent(0, Ev().trigger(3).effect(11).turn(2));
    SetEvent(5, Ev().trigger(6).effect(58).value(7).turn(0).contingency(0));
    // Stands earlier in the table than event 5, so one pass in rising order would reach it too
    // soon. It still has to fire in this turn.
    SetEvent(3, Ev().trigger(6).effect(58).value(100).turn(0).contingency(5));  // before its link
    TriggerEvents();
    EXPECT_EQ(EventTable[5].state, EventFired);
    EXPECT_EQ(EventTable[3].state, EventFired) << "a chain resolves within one turn, even backwards";
    // Both links ran exactly once: 7 + 100.
    EXPECT_EQ(EventVariable, 107);
    EXPECT_EQ(EventTable[5].TRIGGER, 6u) << "its own trigger is back once it fired";
    EXPECT_EQ(EventTable[5].TURN, 0);
}

// For a linked event TURN is a delay. When its link fires on turn 2, the event is turned into a
// Turn event due on 2 + 2 = 4, and its real trigger and delay are put aside until it has fired.
TEST_F(EventTriggerTest, LinkedEventWithADelayFiresFromThatTurn) {
    Calendar.currentTurn = 2;
    SetEvent(0, Ev().trigger(3).effect(11).turn(2));
    SetEvent(1, Ev().trigger(6).effect(58).value(1).turn(2).contingency(0));
    TriggerEvents();
    // The event now carries trigger 3 and the due turn, so the ordinary turn test fires it later
    // without knowing about the link.
    EXPECT_EQ(EventTable[1].TRIGGER, 3u);
    EXPECT_EQ(EventTable[1].TURN, 4);
    EXPECT_EQ(EventTable[1].savedTrigger, 6u);
    EXPECT_EQ(EventTable[1].savedTurn, 2u);
    // One turn early: the link has already fired, but that alone must no longer set off the event.
    Calendar.currentTurn = 3;
    TriggerEvents();
    EXPECT_EQ(EventVariable, 0);
    Calendar.currentTurn = 4;
    TriggerEvents();
    EXPECT_EQ(EventVariable, 1);
    // Firing puts the saved trigger and delay back, so the record again reads as it was written.
    EXPECT_EQ(EventTable[1].TRIGGER, 6u);
    EXPECT_EQ(EventTable[1].TURN, 2);
}

// Two events hang on event 0, one waiting for it to fire (trigger 6) and one for it to be
// cancelled (trigger 7). Once event 0 is decided, one of them fires and the other, whose condition
// can no longer come true, is cancelled.
TEST_F(EventTriggerTest, CancelledAndRepeatableEventsDriveTheirLinksByState) {
    struct Case {
        const char* name;
        int32_t chance;
        uint32_t state;
        uint32_t activatedLinkState;  // link by trigger 6
        uint32_t cancelledLinkState;  // link by trigger 7
    };
    // With the chance option off the roll is 50: CHANCE 49 cancels.
    const Case cases[] = {
        {"fired", 100, 4, EventFired, EventCancelled},
        {"cancelled by its chance", 49, 4, EventCancelled, EventFired},
        {"repeatable: stays 3, so it reads as not fired", 100, 3, EventCancelled, EventFired},
    };
    for (const Case& c : cases) {
        SetUp();
        // TURN is left at 0, so the event is due in the first loop and only its chance and state
        // decide how the links end.
        SetEvent(0, Ev().trigger(3).effect(11).state(c.state).chance(c.chance));
        SetEvent(1, Ev().trigger(6).effect(11).contingency(0));
        SetEvent(2, Ev().trigger(7).effect(11).contingency(0));
        TriggerEvents();
        EXPECT_EQ(EventTable[1].state, c.activatedLinkState) << c.name;
        EXPECT_EQ(EventTable[2].state, c.cancelledLinkState) << c.name;
    }
}

// A delayed event no longer has its delay in TURN, so a second call has to take it from savedTurn:
// 5 + 2 = 7. Adding to the rewritten TURN would give 5 + 7 = 12, and saving again would replace
// trigger 6 by the Turn trigger.
TEST_F(EventTriggerTest, DelayOfAnAlreadyDelayedEventCountsFromItsOwnTurn) {
    SetEvent(4, Ev().trigger(6).effect(11).turn(2).contingency(0));
    Calendar.currentTurn = 5;
    DelayEventFromNow(4);
    DelayEventFromNow(4);  // a second link fires in the same turn
    EXPECT_EQ(EventTable[4].TRIGGER, 3u);
    EXPECT_EQ(EventTable[4].TURN, 7) << "not 12: the delay is not added twice";
    EXPECT_EQ(EventTable[4].savedTrigger, 6u) << "the first trigger is kept, not the Turn trigger";
    EXPECT_EQ(EventTable[4].savedTurn, 2u);
    // A call in a later turn moves the due turn on: 9 + 2 = 11, again counted from the saved
    // delay.
    Calendar.currentTurn = 9;
    DelayEventFromNow(4);
    EXPECT_EQ(EventTable[4].TURN, 11);
    // An event not in use is left alone.
    DelayEventFromNow(20);
    // The slot has to stay undefined. Giving it the Turn trigger would bring an unused record to
    // life.
    EXPECT_EQ(EventTable[20].TRIGGER, 0u);
    // Only has to return; a negative number names no record.
    DelayEventFromNow(-1);
}

// Without a guard the two events would call each other without end. A is still running when B asks
// for it, and that request has to be dropped.
TEST_F(EventTriggerTest, EventsActivatingEachOtherInACycleEnd) {
    // A (effect 23) runs B at once, B runs A at once: each runs once.
    SetEvent(0, Ev().trigger(3).effect(23).value(1).news("A"));
    // VALUE serves twice here: it names event 0 for the effect and is also the amount trigger 14
    // waits for. A variable of 0 would already reach it, which is why the variable is set below 0.
    SetEvent(1, Ev().trigger(14).effect(23).value(0).news("B"));
    EventVariable = -1;  // B's own trigger never holds
    TriggerEvents();
    EXPECT_EQ(EventTable[0].state, EventFired);
    EXPECT_EQ(EventTable[1].state, EventFired);
    // Counts the lines instead of asking whether there is one: an event that ran twice would show
    // the same state, but its news would be there twice.
    int a = 0, b = 0;
    for (int i = 0; i < NewsItemCount; ++i) {
        a += std::strcmp(NewsItems[i], "A") == 0;
        b += std::strcmp(NewsItems[i], "B") == 0;
    }
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

// Being fired does not protect an event from being activated; only being in the middle of its own
// run does.
TEST_F(EventTriggerTest, ActivatedTargetRunsWhateverItsStateButNotTwiceAtOnce) {
    // Effect 23 runs an event that already fired this turn again.
    SetEvent(0, Ev().trigger(3).effect(58).value(1));
    // Event 0 has finished by the time this one runs, so it runs a second time and the variable
    // becomes 2.
    SetEvent(1, Ev().trigger(3).effect(23).value(0));
    TriggerEvents();
    EXPECT_EQ(EventVariable, 2);
    // A three-event ring of effects 65/66 for computer-played forces ends as well.
    SetUp();
    // With this setting both forces are played by the computer, so effects 65 and 66 each pass the
    // activation on.
    ComputerPlayerSetting = 3;
    SetEvent(0, Ev().trigger(3).effect(65).value(1));
    SetEvent(1, Ev().trigger(14).effect(66).value(2));
    SetEvent(2, Ev().trigger(14).effect(23).value(0));
    // Below the VALUE of events 1 and 2, so trigger 14 cannot fire them. They can be reached
    // through the ring alone, and the ring ends when event 2 asks for event 0, which is still
    // running.
    EventVariable = -1;
    TriggerEvents();
    for (int i = 0; i < 3; ++i) EXPECT_EQ(EventTable[i].state, EventFired) << i;
}

TEST_F(EventTriggerTest, LinkedCycleOfCancelledTriggersEndsWithinTheTurn) {
    // A ring of repeatable "Event cancelled" links 0 -> 1 -> 2 -> 3 -> 0: a repeatable event stays
    // in state 3, which reads as not fired, so each activates the next. Event 9 starts the ring
    // by running event 0 at once; event 0 then fires once more by its link, and the ring stops
    // there because every event fires at most once a turn.
    SetEvent(0, Ev().trigger(7).effect(58).value(1).state(3).contingency(3));
    // Each event adds its own power of ten, so the digits of the sum show how often each one ran.
    SetEvent(1, Ev().trigger(7).effect(58).value(10).state(3).contingency(0));
    SetEvent(2, Ev().trigger(7).effect(58).value(100).state(3).contingency(1));
    SetEvent(3, Ev().trigger(7).effect(58).value(1000).state(3).contingency(2));
    // None of the ring's events can start by itself, as each one waits for another, so an event
    // outside the ring has to begin it.
    SetEvent(9, Ev().trigger(3).effect(23).value(0));
    TriggerEvents();
    // The sum is 1112: events 1, 2 and 3 ran once, event 0 twice, first through event 9 and then
    // through its link.
    EXPECT_EQ(EventVariable, 1 + 10 + 100 + 1000 + 1);
    EXPECT_EQ(EventTable[0].TRIGGER, 7u) << "its own trigger back after the delay";
}

// State 2 marks an event that was activated. The start of the loop turns it into a fired one, and
// the marks of the last turn are cleared before any event is tested. A VALUE of 1000 keeps the
// event's own trigger from holding.
TEST_F(EventTriggerTest, LoopStartTurnsActivatedIntoFiredAndClearsTheTurnFlags) {
    SetEvent(0, Ev().trigger(14).effect(11).value(1000).state(2));
    // Sets all eight bits, so the test also sees whether bits that have nothing to do with
    // refugees are lost.
    Hex(2, 2).SideBits = 0xFF;
    RequestWeatherRestart();
    EventCoolFrontFlag = EventWarmFrontFlag = 1;
    // Event 5 is not defined, so nothing can set its flag again during the loop; a 1 left
    // afterwards would be the old one.
    EventFiredThisTurn[5] = 1;
    TriggerEvents();
    EXPECT_EQ(EventTable[0].state, EventFired);
    EXPECT_EQ(Hex(2, 2).SideBits, 0x3F) << "refugee bits 6 and 7 cleared, the rest kept";
    EXPECT_EQ(WeatherRestartFlag, 0);
    EXPECT_EQ(EventFiredThisTurn[5], 0u);
}

// Checks what the end of the scenario brings with it: the points, the end flag, the undo snapshot,
// the flag in the header and one request to the main window. The row without an end effect has to
// leave all of this alone.
TEST_F(EventTriggerTest, EndOfScenarioByEvents) {
    struct Case {
        const char* name;
        std::vector<uint32_t> effects;
        int32_t points0, points1;
        bool ends;
    };
    // 40 victory points on the map, all held by force 0.
    const Case cases[] = {
        {"End victory 1 adds all map points + 10", {8}, 50, 0, true},
        {"End victory 2", {9}, 0, 50, true},
        {"both end victories: no points", {8, 9}, 0, 0, true},
        {"End normal", {10}, 0, 0, true},
        {"nothing", {11}, 0, 0, false},
    };
    for (const Case& c : cases) {
        SetUp();
        OwnAll(0);
        // The two hexes make 15 + 25 = 40 points. An end victory gives its force 40 + 10 = 50,
        // even force 1, which owns neither hex. When both forces get one in the same turn, neither
        // receives points, but the scenario still ends.
        Hex(1, 1).VictoryPoints = 15;
        Hex(2, 2).VictoryPoints = 25;
        // This flag and the next start at 1, so that being cleared at the end can be told from
        // never having been set.
        UndoSnapshotValid = 1;
        HeadRecord.pbemTurnFlag = 1;
        // Each effect gets an event of its own, all due at once, so in the row with both end
        // victories the two fire within one loop.
        for (size_t i = 0; i < c.effects.size(); ++i)
            SetEvent(static_cast<int32_t>(i), Ev().trigger(3).effect(c.effects[i]));
        TriggerEvents();
        EXPECT_EQ(EventVictoryPoints[0], c.points0) << c.name;
        EXPECT_EQ(EventVictoryPoints[1], c.points1) << c.name;
        EXPECT_EQ(ScenarioEnded, c.ends ? 1 : 0) << c.name;
        EXPECT_EQ(UndoSnapshotValid, c.ends ? 0 : 1) << c.name;
        EXPECT_EQ(HeadRecord.pbemTurnFlag, c.ends ? 0u : 1u) << c.name;
        // A count of exactly one per row relies on SetUp() starting the list of posted requests
        // afresh.
        const auto& posted = Headless().posted;
        EXPECT_EQ(posted.size(), c.ends ? 1u : 0u) << c.name;
        // A failed EXPECT_EQ does not stop the test, so the first entry is read only if there is
        // one.
        if (!posted.empty()) {
            EXPECT_EQ(posted[0], MainWindowRequest::EndOfScenario);
        }
    }
}

// Effects 6 and 7 only raise a flag each. TriggerEvents() starts the front when all events have
// run, and with both flags up it takes the cool one.
TEST_F(EventTriggerTest, FrontsStartAfterTheLoopAndACoolFrontWins) {
    struct Case {
        std::vector<uint32_t> effects;
        int32_t zone0Kind;
    };
    // Northern climate, one zone: a front starts in zone 0 (cool 0, warm 2).
    const Case cases[] = {{{6}, 0}, {{7}, 2}, {{6, 7}, 0}, {{11}, 1}};
    // The last row has no front effect and expects kind 1, neither the cool 0 nor the warm 2, so a
    // front started without being asked for is noticed.
    for (const Case& c : cases) {
        SetUp();
        for (size_t i = 0; i < c.effects.size(); ++i)
            SetEvent(static_cast<int32_t>(i), Ev().trigger(3).effect(c.effects[i]));
        TriggerEvents();
        EXPECT_EQ(ZoneFronts[0].kind, c.zone0Kind) << c.effects.size() << " " << c.effects[0];
    }
}

// The margin has to be worked out anew for each test. Event 0 reads it while it is still 0; if
// that result were kept for the whole loop, event 2 would miss the 10 points that event 1 has just
// given.
TEST_F(EventTriggerTest, WinningTriggersSeeThePointsOfEventsThatFiredBefore) {
    SetEvent(0, Ev().trigger(4).effect(11).value(1000));  // reads the margin first: 0
    SetEvent(1, Ev().trigger(3).effect(2).value(10));     // Victory 2+ 10
    SetEvent(2, Ev().trigger(5).effect(58).value(10));    // force 2 winning by 10
    TriggerEvents();
    EXPECT_EQ(EventTable[2].state, EventFired);
    // Event 2 uses VALUE 10 both as the margin it waits for and as the amount it adds, so a single
    // run leaves 10.
    EXPECT_EQ(EventVariable, 10);
    EXPECT_EQ(EventTable[0].state, EventArmed);
}

// An enabled option runs its event within the same loop, even though the event's own trigger does
// not hold: the variable is -100 and trigger 14 waits for 3. One run gives -100 + 3 = -97, and the
// option is used up.
TEST_F(EventTriggerTest, TheaterOptionFiresItsEventInTheSameLoop) {
    Calendar.currentTurn = 6;
    SetEvent(9, Ev().trigger(14).effect(58).value(3).state(3));
    EventVariable = -100;
    AddTheaterOption(1, "Send the reserve", 9);
    // The new option is switched on by hand in the table, so the coming loop takes it up.
    TheaterOptionTable[1][0].enabled = 1;
    TriggerEvents();
    EXPECT_EQ(EventVariable, -97);
    EXPECT_EQ(TheaterOptionCount(1), 0);
    EXPECT_EQ(EventTable[9].TRIGGER, 14u) << "the repeatable event has its own trigger back";
    Calendar.currentTurn = 7;
    // If the repeatable event had kept a Turn trigger, it would run again now and on each later
    // turn, and the variable would read -94.
    TriggerEvents();
    EXPECT_EQ(EventVariable, -97) << "and does not fire every turn after";
}

// ---- Table queries ----

TEST_F(EventTriggerTest, DefinedArmedAndClearedEvents) {
    // As an unsigned number, -1 is 4294967295, so the upper limit has to catch it.
    EXPECT_FALSE(IsEventDefined(static_cast<uint32_t>(-1))) << "a negative number from a file";
    EXPECT_FALSE(IsEventArmed(-1));
    EXPECT_FALSE(IsEventArmed(999));
    SetEvent(3, Ev().trigger(3).effect(11).state(4));
    SetEvent(8, Ev().trigger(15).effect(69).state(6));
    SetEvent(12, Ev().trigger(16).effect(11).state(4));  // trigger out of range
    EXPECT_TRUE(IsEventArmed(3));
    EXPECT_FALSE(IsEventArmed(8));
    EXPECT_FALSE(IsEventArmed(12));
    // Events 3 and 8 count. Event 8 is cancelled, so being defined does not depend on the state;
    // event 12 does not count because of its trigger.
    EXPECT_EQ(DefinedEventCount(), 2);
    // Counted from 1 as in the texts, so index 8 gives 9, and after that event is cleared index 3
    // gives 4.
    EXPECT_EQ(LastDefinedEvent(), 9);
    EXPECT_STREQ(EventCountsText().c_str(), "Events defined:  2, Last defined: Event  9.");
    ClearEvent(8);
    EXPECT_EQ(LastDefinedEvent(), 4);
    // A cleared event is not simply all zeros: CONTINGENCY and savedTurn become 999 and CHANCE
    // becomes 100.
    EXPECT_EQ(EventTable[8].CONTINGENCY, 999u);
    EXPECT_EQ(EventTable[8].CHANCE, 100);
    EXPECT_EQ(EventTable[8].savedTurn, 999u);
    EXPECT_EQ(EventTable[8].TRIGGER, 0u);
    // Numbers outside the table only have to be ignored.
    ClearEvent(999);
    ClearEvent(-5);
}

// Long news is cut to 70 characters followed by three dots, 73 in all. Events without news and
// undefined events get a text in brackets, so the result is never empty here.
TEST_F(EventTriggerTest, NewsTextOfAnEvent) {
    const std::string longNews(100, 'n');
    SetEvent(0, Ev().news(longNews));
    SetEvent(1, Ev().news(""));
    SetEvent(2, Ev().trigger(0).news("x"));
    // Fills the field to its last byte, which SetEvent() never does, so a reader that looks for
    // the end of the text would run past the field.
    std::memset(EventTable[3].NEWS, 'z', sizeof EventTable[3].NEWS);  // no terminator
    // Trigger and effect are set directly, because SetEvent() would clear the news again. Without
    // them the event would count as undefined and its news would not be shown.
    EventTable[3].TRIGGER = 3;
    EventTable[3].EFFECT = 11;
    EXPECT_EQ(std::string(EventNewsText(0).c_str()), std::string(70, 'n') + "...");
    EXPECT_STREQ(EventNewsText(1).c_str(), "[no news]");
    EXPECT_STREQ(EventNewsText(2).c_str(), "[undefined event]");
    EXPECT_EQ(std::string(EventNewsText(3).c_str()).size(), 73u);
}

// The same VALUE can be a radius, a unit, a formation or a plain number, depending on trigger and
// effect. Each query answers for its own meaning and gives a neutral result for the others.
TEST_F(EventTriggerTest, ValueMeaningsAndEditorFields) {
    // In the unit and formation columns 4000 means that VALUE names none. A plain number is given
    // one higher than it is stored, so VALUE 4 gives 5, and 0 stands for no plain number.
    struct Case {
        uint32_t trigger, effect;
        int32_t value;
        bool mapHex;
        int32_t unit, formation, radius, numeric;
        const char* fields;  // field 0..7 shown
    };
    const Case cases[] = {
        {1, 11, 4, true, 4000, 4000, 0, 0, "01111101"},
        {3, 1, 4, false, 4000, 4000, 0, 5, "01110011"},
        {3, 3, 4, true, 4000, 4000, 0, 0, "01111101"},
        {6, 12, 4, false, 4, 4000, 0, 0, "11110011"},
        {3, 51, 405, false, 4000, 405, 0, 0, "01111111"},
        {15, 11, 9, false, 9, 4000, 0, 0, "01110011"},
        {14, 11, 9, false, 4000, 4000, 0, 10, "01110011"},
        {4, 12, 9, false, 9, 4000, 0, 0, "01110011"},
        {3, 67, 2, true, 4000, 4000, 0, 3, "01111111"},
        {0, 11, 2, false, 4000, 4000, 0, 0, "00000000"},
    };
    for (const Case& c : cases) {
        SetEvent(0, Ev().trigger(c.trigger).effect(c.effect).value(c.value));
        const std::string label = std::to_string(c.trigger) + "/" + std::to_string(c.effect);
        EXPECT_EQ(EventUsesMapHex(0), c.mapHex) << label;
        EXPECT_EQ(EventUnitNumber(0), c.unit) << label;
        EXPECT_EQ(EventFormationNumber(0), c.formation) << label;
        EXPECT_EQ(EventRadiusValue(0), c.radius) << label;
        EXPECT_EQ(EventNumericValue(0), c.numeric) << label;
        std::string fields;
        // Position f of the string belongs to field f, so a failure shows all eight answers side
        // by side.
        for (int f = 0; f < 8; ++f) fields += EventUsesField(0, f) ? '1' : '0';
        EXPECT_EQ(fields, c.fields) << label;
    }
    SetEvent(0, Ev().trigger(1).effect(11).value(4));
    // The radius is given one higher than stored, 4 as 5. EventRadiusValue() gives 0 for the same
    // trigger and VALUE in the table above, so the two are not interchangeable.
    EXPECT_EQ(EventTriggerRadius(0), 5);
    SetEvent(0, Ev().trigger(3).effect(4).value(4));
    EXPECT_EQ(EventRefugeesValue(0), 5);
    // Fields run from 0 to 7. Field 8, like an event number below 0, is answered with false.
    EXPECT_FALSE(EventUsesField(0, 8));
    EXPECT_FALSE(EventUsesField(-1, 1));
}

// An event has a single VALUE, so a trigger and an effect that both need it cannot go together. An
// undefined event and a number outside the table count as unusable too.
TEST_F(EventTriggerTest, UnusableCombinationsAndTurnShown) {
    SetEvent(0, Ev().trigger(1).effect(1));   // both need VALUE
    SetEvent(1, Ev().trigger(3).effect(1));
    SetEvent(2, Ev().trigger(0).effect(1));
    SetEvent(3, Ev().trigger(3).effect(70));
    EXPECT_TRUE(IsEventUnusable(0));
    EXPECT_FALSE(IsEventUnusable(1));
    EXPECT_TRUE(IsEventUnusable(2));
    EXPECT_TRUE(IsEventUnusable(3));
    EXPECT_TRUE(IsEventUnusable(-1));
    SetEvent(4, Ev().trigger(6).effect(11).turn(4));
    // The second argument adds one to the delay of a linked event, 4 becoming 5, but leaves the
    // TURN 0 of event 1 at 0.
    EXPECT_EQ(EventTurnShown(4, false), 4);
    EXPECT_EQ(EventTurnShown(4, true), 5);
    EXPECT_EQ(EventTurnShown(1, true), 0);
    SetEvent(5, Ev().trigger(2).effect(51));
    // Effect 51 alone decides; the trigger, here 2, plays no part.
    EXPECT_TRUE(IsFormationOrdersEvent(5));
    EXPECT_FALSE(IsFormationOrdersEvent(1));
}

// X and Y wrap at the limits effect 51 has for orders and emphasis, not at the edge of the map: X
// goes from 11 back to 0 and Y from 2 back to 0.
TEST_F(EventTriggerTest, EditorSteppersSortOrdersAndStateReset) {
    SetEvent(0, Ev().x(10).y(1));
    CycleEventX(0);
    CycleEventY(0);
    EXPECT_EQ(EventTable[0].X, 11);
    EXPECT_EQ(EventTable[0].Y, 2);
    CycleEventX(0);
    CycleEventY(0);
    EXPECT_EQ(EventTable[0].X, 0);
    EXPECT_EQ(EventTable[0].Y, 0);

    // The second number of a pair is compared first: a comes before b since 1 < 2, although 5 > 1.
    // Only when it is equal does the first number decide, 5 before 6 for a and c.
    const int32_t a[2] = {5, 1}, b[2] = {1, 2}, c[2] = {6, 1};
    EXPECT_LT(CompareEventsByTurn(a, b), 0);
    EXPECT_LT(CompareEventsByTurn(a, c), 0);
    EXPECT_EQ(CompareEventsByTurn(a, a), 0);
    EXPECT_LT(CompareKindNames("zulu", 0, "alpha", 1), 0) << "a sixth word of 0 first";
    EXPECT_LT(CompareKindNames("Alpha", 1, "beta", 1), 0);
    // Case is ignored, and two words that are both not 0 are not compared with each other, so 2
    // and 1 still give equal.
    EXPECT_EQ(CompareKindNames("ALPHA", 2, "alpha", 1), 0);

    SetEvent(0, Ev().effect(25).state(5));
    SetEvent(1, Ev().effect(11).state(6));
    SetEvent(2, Ev().trigger(0).effect(11).state(6));
    // Used events become ready again whatever their state was: the one with effect 25 as
    // repeatable (3), the other as armed (4). Event 2 has no trigger, so it keeps its 6.
    ResetEventStatesAfterEdit();
    EXPECT_EQ(EventTable[0].state, 3u);
    EXPECT_EQ(EventTable[1].state, 4u);
    EXPECT_EQ(EventTable[2].state, 6u);
}

// When unit or formation records move, the events that name them have to follow. Only a VALUE that
// really is such a reference may change, and only within the force concerned.
TEST_F(EventTriggerTest, UnitAndFormationReferencesShiftWithinTheirForce) {
    SetEvent(0, Ev().effect(12).value(100));
    SetEvent(1, Ev().effect(64).value(2100));
    SetEvent(2, Ev().trigger(15).effect(11).value(99));
    SetEvent(3, Ev().effect(58).value(150));  // a plain number
    // Moves references from 100 up by 5, the start included, so 100 becomes 105. 2100 belongs to
    // the other force, whose numbers begin at 2000, 99 lies below the start, and effect 58 uses
    // 150 as an amount.
    ShiftEventUnitRefs(5, 100);
    EXPECT_EQ(EventTable[0].VALUE, 105);
    EXPECT_EQ(EventTable[1].VALUE, 2100) << "the other force";
    EXPECT_EQ(EventTable[2].VALUE, 99);
    EXPECT_EQ(EventTable[3].VALUE, 150);

    // A deletion: the records 105..106 are gone, those above move down by two.
    SetEvent(7, Ev().effect(36).value(106));
    SetEvent(8, Ev().effect(70).value(140));
    // The start is the first record that remains, so with -2 the numbers 105 and 106 just below it
    // are the deleted ones. Event 0 names 105 since the shift above. Such references become 4000,
    // "no unit", while 140 moves down to 138.
    ShiftEventUnitRefs(-2, 107);
    EXPECT_EQ(EventTable[0].VALUE, 4000) << "named a deleted unit";
    EXPECT_EQ(EventTable[7].VALUE, 4000) << "named a deleted unit";
    EXPECT_EQ(EventTable[8].VALUE, 138);
    EXPECT_EQ(EventTable[2].VALUE, 99) << "below the deleted records";
    // An insertion that would push a number past the force's end.
    SetEvent(9, Ev().effect(12).value(1999));
    // 1999 + 1 = 2000 would be the first unit of the other force, so the reference is dropped
    // instead of moved.
    ShiftEventUnitRefs(1, 1000);
    EXPECT_EQ(EventTable[9].VALUE, 4000);

    // 410 is formation 10 of force 1, since its numbers start at 400. Events 6 and 10 hold the
    // same 420, but only effect 51 means a formation by it.
    SetEvent(4, Ev().effect(51).value(410));
    SetEvent(5, Ev().effect(62).value(12));
    SetEvent(6, Ev().effect(63).value(420));
    SetEvent(10, Ev().effect(51).value(420));
    ShiftEventFormationRefs(-2, 1, 405, 30);
    EXPECT_EQ(EventTable[4].VALUE, 408);
    EXPECT_EQ(EventTable[5].VALUE, 12) << "a track number";
    EXPECT_EQ(EventTable[6].VALUE, 420) << "a track number";
    EXPECT_EQ(EventTable[10].VALUE, 418);
    // The last argument limits how far the shift reaches: 408 is still inside and becomes 409,
    // while 418 stays.
    ShiftEventFormationRefs(1, 1, 405, 10);
    EXPECT_EQ(EventTable[4].VALUE, 409);
    EXPECT_EQ(EventTable[10].VALUE, 418) << "beyond the limit";
}

// Trigger 12 counts for force 0 and trigger 13 for force 1. From (5,5) with VALUE 2 the hex (5,7)
// is just inside and (5,8) is not.
TEST_F(EventTriggerTest, AttackEventRadiusForTheComputerOpponent) {
    SetEvent(0, Ev().trigger(12).effect(11).value(2).x(5).y(5));
    SetEvent(1, Ev().trigger(13).effect(11).value(0).x(1).y(1).state(5));
    EXPECT_TRUE(IsHexInAttackEventRadius(5, 7, 0));
    EXPECT_FALSE(IsHexInAttackEventRadius(5, 8, 0));
    EXPECT_FALSE(IsHexInAttackEventRadius(5, 7, 1));
    EXPECT_FALSE(IsHexInAttackEventRadius(1, 1, 1)) << "a fired event no longer counts";
    // Force 2 does not exist, so no event can match it.
    EXPECT_FALSE(IsHexInAttackEventRadius(1, 1, 2));
}

}  // namespace
