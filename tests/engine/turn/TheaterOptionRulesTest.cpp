// Theater option lists: adding, removing by place and by name, and the per-turn firing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "engine/turn/EventTriggers.h"
#include "engine/turn/TheaterOptionRules.h"
#include "state/Calendar.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Builds option lists for forces 0 and 1 through the rule calls, then reads TheaterOptionTable
// directly to see which slot each record ended in. A list is kept packed: removal and firing close
// the gap, so a record's place can change while its name, event and enabled flag travel together.
// The firing test also fills EventTable, since an option merely points at an event by number.
// Calls with a bad force or slot are mixed in and must leave the lists as they were.
class TheaterOptionRulesTest : public EventRulesTest {};

// Joins all slots of one list, empty ones included, so a list of 16 with four names ends in twelve
// commas. A comma is added only once some text is there, so empty slots at the front would not
// show.
std::string Names(int force) {
    std::string out;
    for (const TheaterOptionRecord& r : TheaterOptionTable[force]) {
        if (!out.empty()) out += ",";
        out += r.name;
    }
    return out;
}

TEST_F(TheaterOptionRulesTest, AddingStopsAtSixteen) {
    // The seventeenth add, opt16, finds the list full and is dropped; slot 15 keeps opt15 and its
    // event 15.
    for (int i = 0; i < 17; ++i) AddTheaterOption(0, ("opt" + std::to_string(i)).c_str(), static_cast<uint32_t>(i));
    EXPECT_EQ(TheaterOptionCount(0), 16);
    EXPECT_STREQ(TheaterOptionTable[0][15].name, "opt15");
    EXPECT_EQ(TheaterOptionTable[0][15].event, 15u);
    EXPECT_EQ(TheaterOptionCount(1), 0);
    EXPECT_TRUE(IsTheaterOptionNamed(0, 15));
    EXPECT_FALSE(IsTheaterOptionNamed(1, 0));
    EXPECT_FALSE(IsTheaterOptionNamed(0, 16));
    EXPECT_FALSE(IsTheaterOptionNamed(2, 0));
    AddTheaterOption(2, "nowhere", 1);
    AddTheaterOption(-1, "nowhere", 1);
}

TEST_F(TheaterOptionRulesTest, RemovingAnOptionMovesTheRestDown) {
    for (const char* n : {"a", "b", "c", "d", "e"}) AddTheaterOption(1, n, 7);
    // Marks "e" so the test can tell that its whole record moves: with "d" gone from slot 3, "e"
    // must arrive there with its flag still on.
    TheaterOptionTable[1][4].enabled = 1;
    RemoveTheaterOptionAt(1, 3);
    EXPECT_EQ(Names(1), "a,b,c,e,,,,,,,,,,,,");
    EXPECT_EQ(TheaterOptionTable[1][3].enabled, 1u);
    // The slot freed at the end is reset to event 999 with its flag off, not left as a copy of its
    // neighbour.
    EXPECT_EQ(TheaterOptionTable[1][15].event, 999u);
    EXPECT_EQ(TheaterOptionTable[1][15].enabled, 0u);
    RemoveTheaterOptionAt(1, 16);
    RemoveTheaterOptionAt(1, -1);
    EXPECT_EQ(TheaterOptionCount(1), 4);
}

TEST_F(TheaterOptionRulesTest, RemovalByNameTakesEverySameNameAndLongNames) {
    AddTheaterOption(0, "Bombard", 1);
    AddTheaterOption(0, "Bombard", 2);
    AddTheaterOption(0, "Land", 3);
    // Event 998 means removal. The two equal names are neighbours, so a scan that stepped on after
    // closing the first gap would pass over the second.
    SetTheaterOption(0, "Bombard", 998);
    EXPECT_EQ(Names(0).substr(0, 5), "Land,");
    EXPECT_EQ(TheaterOptionCount(0), 1);
    // A name longer than the 70 characters kept is still found by its full text.
    const std::string longName(90, 'q');
    SetTheaterOption(0, longName.c_str(), 4);
    EXPECT_EQ(std::strlen(TheaterOptionTable[0][1].name), 70u);
    // 999 removes as 998 does. The 90-character name has to match a record that holds just 70 of
    // them.
    SetTheaterOption(0, longName.c_str(), 999);
    EXPECT_EQ(TheaterOptionCount(0), 1);
    EXPECT_STREQ(TheaterOptionTable[0][0].name, "Land");
    SetTheaterOption(0, "Lan", 998);  // a different name
    EXPECT_EQ(TheaterOptionCount(0), 1);
}

TEST_F(TheaterOptionRulesTest, EnabledOptionsFireTheirArmedEventsAndLeave) {
    Calendar.currentTurn = 4;
    SetEvent(10, Ev().trigger(14).value(5).effect(11).turn(2));
    SetEvent(11, Ev().trigger(14).effect(11).state(5));  // no longer armed
    AddTheaterOption(0, "Fire", 10);
    AddTheaterOption(0, "Stale", 11);
    AddTheaterOption(0, "Later", 10);  // not switched on
    AddTheaterOption(1, "Other", 10);
    // "Fire" and "Stale" are both switched on, but event 11 has state 5, so only "Fire" passes
    // both conditions.
    TheaterOptionTable[0][0].enabled = 1;
    TheaterOptionTable[0][1].enabled = 1;
    ProcessTheaterOptions();
    EXPECT_EQ(EventTable[10].TRIGGER, 3u);
    EXPECT_EQ(EventTable[10].TURN, 4);
    EXPECT_EQ(EventTable[10].savedTrigger, 14u) << "kept to be restored when it fires";
    EXPECT_EQ(EventTable[10].savedTurn, 2u);
    EXPECT_EQ(Names(0).substr(0, 12), "Stale,Later,");
    EXPECT_EQ(TheaterOptionTable[0][0].enabled, 1u) << "the stale option stays as it was";
    EXPECT_EQ(TheaterOptionTable[0][0].event, 11u);
    EXPECT_EQ(TheaterOptionCount(1), 1);
    EXPECT_EQ(EventTable[11].TRIGGER, 14u);
}

TEST_F(TheaterOptionRulesTest, ToggleChangesOnlyTheEnabledFlag) {
    AddTheaterOption(0, "Call up the reserve", 12);
    AddTheaterOption(0, "Bridge the river", 13);
    AddTheaterOption(1, "Call up the reserve", 40);
    const TheaterOptionRecord before = TheaterOptionTable[0][1];
    ToggleTheaterOption(0, 1);
    EXPECT_EQ(TheaterOptionTable[0][1].enabled, 1u);
    EXPECT_STREQ(TheaterOptionTable[0][1].name, before.name);
    EXPECT_EQ(TheaterOptionTable[0][1].event, before.event);
    ToggleTheaterOption(0, 1);
    EXPECT_EQ(std::memcmp(&before, &TheaterOptionTable[0][1], sizeof before), 0);  // twice: as it was
    // Switching off must write 0; flipping the lowest bit would turn 7 into 6, which still counts
    // as on.
    TheaterOptionTable[0][0].enabled = 7;  // any nonzero value is on
    ToggleTheaterOption(0, 0);
    EXPECT_EQ(TheaterOptionTable[0][0].enabled, 0u);
    EXPECT_EQ(TheaterOptionTable[1][0].enabled, 0u);  // the other force's options untouched
    ToggleTheaterOption(0, 2);                         // no option there
    ToggleTheaterOption(0, 16);
    ToggleTheaterOption(2, 0);
    EXPECT_EQ(TheaterOptionTable[0][2].enabled, 0u);
    EXPECT_FALSE(IsTheaterOptionNamed(0, 2));
    ClearTheaterOptions();
    EXPECT_FALSE(IsTheaterOptionNamed(0, 0));  // the screen's "No theater options" case
}

TEST_F(TheaterOptionRulesTest, RowsFitBesideTheirToggles) {
    const std::string seventy(70, 'x');
    AddTheaterOption(0, seventy.c_str(), 12);
    AddTheaterOption(0, "Bridge the river", 13);
    // The row text is cut to 64 characters and gets three dots, though the table holds all 70.
    EXPECT_EQ(TheaterOptionRowText(0, 0), std::string(64, 'x') + "...");
    EXPECT_EQ(TheaterOptionRowText(0, 1), "Bridge the river");
    EXPECT_EQ(TheaterOptionRowText(0, 2), "");
    EXPECT_STREQ(TheaterOptionAction(0, 1), "Click here to select the option.");
    ToggleTheaterOption(0, 1);
    EXPECT_STREQ(TheaterOptionAction(0, 1), "Click here to deselect the option.");
    // The cut counts characters, not bytes: a two-byte letter at the 64th place stays whole.
    const std::string accented = std::string(63, 'x') + "\xC3\xA9" + "yyyyy";
    // The name is 69 characters in 70 bytes. The accented letter fills bytes 64 and 65, so a cut
    // after 64 bytes would split it.
    AddTheaterOption(1, accented.c_str(), 14);
    EXPECT_EQ(TheaterOptionRowText(1, 0), std::string(63, 'x') + "\xC3\xA9...");
}

}  // namespace
