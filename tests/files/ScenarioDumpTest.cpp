// The scenario text dump of a small scenario, with lines pinned by hand, and the translators'
// dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/StartupSwitches.h"
#include "files/ScenarioDump.h"
#include "files/ScenarioFileNames.h"
#include "files/ScenarioRecords.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/LocationText.h"
#include "state/PlaceNames.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/files/FilesTestKit.h"

namespace {

// Builds one small scenario for the tests below: a 5 by 3 map with one named place, four valued
// hexes, one supply point and two named formations. The expected texts are worked out by hand from
// these values, so changing one here changes the lines the tests must look for.
class ScenarioDumpTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        // Each string is a row of y and each letter a step in x: the u is hex 2,0, the w is 1,1
        // and the x is 0,2.
        LoadMapArt({"..u..",
                    ".w...",
                    "x...."});
        // Blank names at 999,999 lie off this map, so the place set next is the one name a
        // location can pick up: 2,0 is written with (Town), 3,2 without.
        for (PlaceName& p : PlaceNameTable) p = PlaceName{999, 999, {}};
        PlaceNameTable[0] = PlaceName{2, 0, "Town"};
        Hex(2, 0).VictoryPoints = 7;
        Hex(1, 1).VictoryPoints = 5;  // shallow water: not a valued objective
        Hex(0, 2).VictoryPoints = 4;  // not in play
        Hex(3, 2).VictoryPoints = 2;
        SupplyPointList[0][0] = SupplyPoint{2, 0, 1};
        std::snprintf(ScenarioFileTitle, sizeof ScenarioFileTitle, "%s", "Desert Fox.sce");
        std::snprintf(FormationTable[0].name, sizeof FormationTable[0].name, "%s", "1st Division");
        // Record 200 of the second force is where the orders event with VALUE 5000, X 40 and Y -3
        // must end up once its values are clamped.
        std::snprintf(FormationTable[FormationsPerForce + 200].name, sizeof FormationTable[0].name, "%s", "Tank Corps");
    }
    // Clears the record first, so nothing of an earlier event gets into its lines. CHANCE 100
    // gives no Probability line. CONTINGENCY must not stay at zero by default, because 0 is a real
    // link, to the event shown as 1.
    static void Event(int i, uint32_t trigger, uint32_t effect, const char* news) {
        EventRecord& e = EventTable[i];
        e = EventRecord{};
        e.TRIGGER = trigger;
        e.EFFECT = effect;
        e.CHANCE = 100;
        e.CONTINGENCY = 999;
        std::snprintf(e.NEWS, sizeof e.NEWS, "%s", news);
    }
    // Returns the text from the start of one marker up to, but without, the next one, or to the
    // end if that is not found. A missing first marker gives a message instead, so the comparison
    // fails and shows what was not there.
    static std::string Between(const std::string& text, const std::string& from, const std::string& to) {
        size_t a = text.find(from);
        if (a == std::string::npos) return "<" + from + " missing>";
        size_t b = text.find(to, a + from.size());
        return text.substr(a, b == std::string::npos ? std::string::npos : b - a);
    }
};

TEST_F(ScenarioDumpTest, EventsAreWrittenLineByLine) {
    Event(0, 3, 11, "Reinforcements arrive");
    EventTable[0].TURN = 4;
    EventTable[0].VARIABLE = 2;
    Event(1, 1, 11, "");
    EventTable[1].X = 2;
    EventTable[1].TURN = 4;
    EventTable[1].VARIABLE = 2;
    EventTable[1].VALUE = 3;
    EventTable[1].CHANCE = 50;
    Event(2, 15, 12, "Bad pair");  // both kinds need the one VALUE word
    EventTable[2].VALUE = 4000;
    Event(3, 3, 51, "Orders");  // the formation and orders clamped as the effect takes them
    EventTable[3].VALUE = 5000;
    EventTable[3].X = 40;
    EventTable[3].Y = -3;
    Event(4, 6, 23, "Links");  // indexes out of range are shown, never looked up
    EventTable[4].CONTINGENCY = 5000;
    EventTable[4].VALUE = -7;
    Event(5, 7, 24, "Linked");
    EventTable[5].CONTINGENCY = 0;
    EventTable[5].VALUE = 2;
    EventTable[5].TURN = 3;

    std::string out;
    WriteEventsSection(out);
    const std::string date = FormatTurnDate(Calendar, 4, true).c_str();
    // Turns are stored from zero and shown from one: TURN 4 is turn 5, and VARIABLE 2 makes the
    // range run from 4 + 1 = 5 to 4 + 2 + 1 = 7.
    EXPECT_EQ(Between(out, "  Event: 1,", "  Event: 2,"),
              "  Event: 1, Reinforcements arrive\r\n"
              "  Trigger turn: 5 (" + date + ").\r\n"
              "  Effect: News only.\r\n"
              "  Turn range = 5...7.\r\n"
              "\r\n");
    // For this trigger TURN is a delay and not a turn number, so no one is added: 4 to 4 + 2 = 6.
    // The cut is at WARNING because the next event's heading stands on its warning line.
    EXPECT_EQ(Between(out, "  Event: 2,", "WARNING"),
              "  Event: 2, [no news]\r\n"
              "  Trigger: 1 occupies (Blue Force).\r\n"
              "  Effect: News only.\r\n"
              "    location x,y: 2,0 (Town) Radius: 3.\r\n"
              "  Probability 50%\r\n"
              "  Delay range = 4...6.\r\n"
              "\r\n");
    EXPECT_NE(out.find("\r\nWARNING: The following event is not valid!  Event: 3, Bad pair\r\n"), std::string::npos);
    EXPECT_NE(out.find("  Effect: Form'n orders (Red Force Tank Corps), Garrison/Minimize Losses.\r\n"),
              std::string::npos);
    // Links are shown one higher than stored even when out of range: 5000 + 1 = 5001 and -7 + 1 =
    // -6.
    EXPECT_NE(out.find("  Trigger Event 5001.\r\n  Affected Event -6.\r\n"), std::string::npos);
    // With VARIABLE 0 the delay is a single number. CONTINGENCY 0 and VALUE 2 lie inside the
    // table, so events 1 and 3 appear with their news. The last line has no line end here because
    // Between stops before it.
    EXPECT_EQ(Between(out, "  Event: 6,", "\r\n\r\n"),
              "  Event: 6, Linked\r\n"
              "  Trigger: Event cancelled.\r\n"
              "  Effect: Cancel event.\r\n"
              "  Delay: 3.\r\n"
              "  Trigger Event 1 (Reinforcements arrive).\r\n"
              "  Affected Event 3 (Bad pair).");
    EXPECT_EQ(out.substr(out.size() - 4), "\r\n\r\n");

    // A zeroed record has trigger 0 and does not count as an event, so the whole section shrinks
    // to one sentence.
    std::memset(EventTable, 0, sizeof EventTable);
    out.clear();
    WriteEventsSection(out);
    EXPECT_EQ(out, "Events:\r\n  No events are defined.\r\n\r\n");
}

TEST_F(ScenarioDumpTest, ObjectivesSupplyAndForces) {
    const uint32_t alpha = AddUnit("force=0 at=2,0 rifles=30 name=Alpha formation=0");
    const uint32_t bravo = AddUnit("force=0 rifles=10/12 name=Bravo formation=0 status=1");
    // Status 1 makes ENTRY a turn, and status 2, as for Delta below, makes it an event number.
    // Both are stored from zero, so 3 is written as turn 4 and 5000 as event 5001.
    UnitTable[bravo].ENTRY = 3;
    UnitTable[bravo].GOINGTOX = 1;
    UnitTable[bravo].GOINGTOY = 2;
    const uint32_t charlie = AddUnit("force=0 rifles=5 name=Charlie status=0");
    AddUnit("force=0 name=Empty status=0");  // holds nothing: not listed
    // An arrival on an event number past the table: shown, never looked up.
    const uint32_t delta = AddUnit("force=0 rifles=2 name=Delta status=2");
    UnitTable[delta].ENTRY = 5000;
    UnitTable[delta].GOINGTOX = 2;
    UnitTable[delta].GOINGTOY = 0;
    // Twelve units linked into one hex: the deployment lists the first ten.
    std::vector<uint32_t> stack;
    for (int i = 0; i < 12; ++i) stack.push_back(AddUnit("force=1 rifles=1 name=S" + std::to_string(i + 1)));
    // The stack is linked by hand, and three things must agree: each unit's X and Y, the
    // NextInStack chain ending in NoUnit, and the hex's index entry naming the first unit.
    for (int i = 0; i < 12; ++i) {
        UnitTable[stack[i]].X = 4;
        UnitTable[stack[i]].Y = 2;
        UnitTable[stack[i]].NextInStack = i + 1 < 12 ? stack[i + 1] : NoUnit;
    }
    // The index runs by x * 300 + y, so hex 4,2 is entry 1202.
    UnitHexIndex[4 * 300 + 2] = static_cast<int16_t>(stack[0]);

    const std::string text = ScenarioDumpText();
    // Searching backwards from position 0 can match only at the very start, so this checks how the
    // text begins.
    EXPECT_EQ(text.rfind("Scenario Information:Desert Fox.sce\r\n\r\n", 0), 0u);
    // The closing blank line proves that 3,2 is the last entry, so the values at 1,1 and 0,2 were
    // left out.
    EXPECT_NE(text.find("Valued Objectives\r\n  2,0 (Town), Value:7.\r\n  3,2, Value:2.\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("Supply Points:\r\n  Blue Force: 2,0 (Town).\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find("Force:Blue Force.\r\n( Blue Force) [pre-conjugated force name needed for localized "
                        "scenarios].\r\nProficiency:100%\r\nSupply Level:100%\r\n\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("  Unassigned units:\r\n\r\n      Unit:Charlie (" + std::to_string(charlie) + ")\r\n"
                        "      The unit is not currently deployed.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("  Assigned units:\r\n\r\n    Formation:1st Division (0)\r\n"), std::string::npos);
    EXPECT_NE(text.find("    WARNING:This formation has no valid objectives.\r\n\r\n      Unit:Alpha,1st Division (" +
                        std::to_string(alpha) + ")\r\n      Location:2,0 (Town).\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("      Unit:Bravo,1st Division (" + std::to_string(bravo) + ")\r\n      Enters:1,2 turn:4.\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("        Rifle section:10/12.\r\n"), std::string::npos);
    // 30 + 10 + 5 + 2 = 47: Bravo's 10/12 counts as the 10 it has, and units still to arrive or
    // not deployed are included. The other force's twelve rifles are not.
    EXPECT_NE(text.find("Complete Equipment Inventory::Blue Force.\r\n  Rifle section :47\r\n\r\n"), std::string::npos);
    EXPECT_NE(text.find(std::string(FullUnitName(bravo).c_str()) + " enters at 1,2 on turn 4.\r\n"), std::string::npos);
    EXPECT_NE(text.find("WARNING undeployed:" + std::string(FullUnitName(charlie).c_str()) + "\r\n"), std::string::npos);
    EXPECT_EQ(text.find("Unit:Empty"), std::string::npos);
    // The space before the line end belongs to the expected text for an event arrival; Bravo's
    // turn arrival has none.
    EXPECT_NE(text.find("      Unit:Delta (" + std::to_string(delta) + ")\r\n      Enters:2,0 (Town) event:5001. \r\n"),
              std::string::npos);
    EXPECT_NE(text.find(std::string(FullUnitName(delta).c_str()) + " enters at " + FormatLocation(2, 0).c_str() + " on event 5001.\r\n"),
              std::string::npos);

    const size_t at = text.find("units at x=4,y=2:\r\n");
    ASSERT_NE(at, std::string::npos);
    size_t pos = at + std::strlen("units at x=4,y=2:\r\n");
    // Line k is indented by k + 1 spaces, so S1 follows one space and S10 ten. An eleventh line
    // would also begin with a space, which is what the check after the loop looks for.
    for (int k = 0; k < 10; ++k) {
        const std::string line = std::string(k, ' ') + " " + FullUnitName(stack[k]).c_str() + "\r\n";
        ASSERT_EQ(text.compare(pos, line.size(), line), 0) << "stack line " << k;
        pos += line.size();
    }
    EXPECT_NE(text[pos], ' ') << "an eleventh unit was listed";

    // Every line ends in CR LF.
    for (size_t i = 0; i < text.size(); ++i)
        if (text[i] == '\n') {
            ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << "bare line feed at " << i;
        }
}

TEST_F(ScenarioDumpTest, TheSwitchWritesOnlyTheTranslatorsDump) {
    Event(0, 3, 11, "Reinforcements arrive");
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", "Desert Fox v.1");
    std::snprintf(ScenarioHeader.texts[0], sizeof ScenarioHeader.texts[0], "%s", "Brief.");
    // Emptied so that outcome text 0 must come out as a bare heading, followed at once by the
    // heading of text 1.
    std::memset(ScenarioHeader.texts[1], 0, sizeof ScenarioHeader.texts[1]);
    AddUnit("force=1 rifles=1 name=Guard formation=3");
    std::snprintf(FormationTable[FormationsPerForce + 3].name, sizeof FormationTable[0].name, "%s", "Guards");

    // The switch is global. It is put back before the first check, so that an ASSERT leaving the
    // test early cannot leave it on for later tests.
    const int32_t old = StringDumpSwitch;
    StringDumpSwitch = 1;
    const std::string text = ScenarioDumpText();
    StringDumpSwitch = old;
    EXPECT_EQ(text.rfind("\r\n$$$ BEGIN STRING DUMP\r\n\r\n$$$ Translation notes. Please:\r\n", 0), 0u);
    EXPECT_EQ(text.find("Scenario Information"), std::string::npos);
    // The letter is expected as the single byte E4, not as UTF-8. The literal is split because the
    // f after it is a hex digit and would be read as part of the escape.
    EXPECT_NE(text.find("Streitkr\xE4" "fte der Amerikaner"), std::string::npos);
    EXPECT_NE(text.find("$$$ SCENARIO TITLE\r\nDesert Fox v.1\r\n$$$ SCENARIO BRIEFING\r\nBrief.$$$ END SCENARIO BRIEFING\r\n"
                        "$$$ SCENARIO OUTCOME TEXT 0\r\n$$$ SCENARIO OUTCOME TEXT 1\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("$$$ EVENTS NEWS STRINGS:\r\nEvent: 1, Reinforcements arrive\r\n$$$ END EVENTS NEWS STRINGS:\r\n"),
              std::string::npos);
    EXPECT_NE(text.find("$$$ PLACE NAMES\r\nTown\r\n$$$ END PLACE NAMES\r\n"), std::string::npos);
    // Tank Corps, named in SetUp but without a unit here, must not appear between Guards and the
    // end line.
    EXPECT_NE(text.find("$$$ FORCE NAME\r\nRed Force\r\n$$$PRECONJUGATED FORCE NAME\r\n Red Force\r\n$$$ UNITS\r\n"
                        "Guard\r\n$$$ FORMATIONS\r\nGuards\r\n$$$ END FORMATIONS AND UNITS\r\n"),
              std::string::npos);
    const std::string tail =
        "$$$ END FORMATIONS AND UNITS\r\n\r\n\r\n\r\n********* END STRING DUMP *************\r\n\r\n\r\n";
    // Without this check a shorter text would make the subtraction below wrap around, and substr
    // would throw instead of failing cleanly.
    ASSERT_GT(text.size(), tail.size());
    EXPECT_EQ(text.substr(text.size() - tail.size()), tail);
}

}  // namespace
