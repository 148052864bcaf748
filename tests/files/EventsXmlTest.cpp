// Events XML: exact bytes of a small export, the round trip, hand-written files with their
// defaults, the arming of imported events, invalid combinations, and files that change nothing.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/TextTable.h"
#include "files/EventsXml.h"
#include "files/SideXmlFiles.h"
#include "services/headless/Headless.h"
#include "state/EventRules.h"
#include "state/EventTable.h"
#include "tests/files/FilesTestKit.h"
#include "tests/files/SideXmlTestKit.h"

namespace {

class EventsXmlTest : public FilesTest {};

bool ImportText(const std::string& text) {
    return ImportEventsXmlTree(ParseSideXmlText(text, "EVENTS", "test.evt"));
}

EventRecord Event(uint32_t trigger, uint32_t effect) {
    EventRecord e{};
    e.TRIGGER = trigger;
    e.EFFECT = effect;
    e.CONTINGENCY = 999;
    e.CHANCE = 100;
    e.savedTurn = 999;
    return e;
}

TEST_F(EventsXmlTest, SmallExportHasExactBytes) {
    std::memset(EventTable, 0, sizeof EventTable);
    EventTable[0] = Event(3, 11);  // "Turn", "News only"
    EventTable[0].TURN = 2;
    std::snprintf(EventTable[0].NEWS, sizeof EventTable[0].NEWS, "%s", "Go & see");
    EventTable[4] = Event(6, 1);  // "Event activated", "Victory 1+"
    EventTable[4].CONTINGENCY = 0;
    EventTable[4].X = 3;
    EventTable[4].VALUE = -5;
    EventTable[4].CHANCE = 40;
    const std::string path = SideTempPath("small.evt");
    ASSERT_TRUE(ExportEventsXml(path.c_str()));
    const std::string expected =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<EVENTS>\r\n"
        "\t<EVENT ID=\"1\" TRIGGER=\"Turn\" EFFECT=\"News only\" TURN=\"2\" NEWS=\"Go &amp; see\"/>\r\n"
        "\t<EVENT ID=\"5\" TRIGGER=\"Event activated\" CONTINGENCY=\"1\" EFFECT=\"Victory 1+\" X=\"3\" "
        "VALUE=\"-5\" CHANCE=\"40\"/>\r\n"
        "</EVENTS>\r\n";
    EXPECT_EQ(ReadWholeFile(path), expected);
}

TEST_F(EventsXmlTest, RoundTripRestoresTheEvents) {
    InitEventTable();
    EventTable[0].CHANCE = 0;
    EventTable[998] = Event(15, 1);
    EventTable[998].VALUE = 2001;
    EventTable[998].CONTINGENCY = 0;
    EventTable[10] = Event(1, 3);
    EventTable[10].X = 4;
    EventTable[10].Y = 2;
    EventTable[10].VALUE = 3;
    EventTable[10].TURN = 7;
    EventTable[10].VARIABLE = 9;
    EventTable[10].CHANCE = 55;
    EventTable[11] = Event(7, 25);
    EventTable[11].CONTINGENCY = 10;
    EventTable[11].VALUE = 11;
    std::snprintf(EventTable[11].NEWS, sizeof EventTable[11].NEWS, "%s", "Caf\xC3\xA9 <open>");
    const std::string first = WriteXmlNodeText(BuildEventsXml());
    const SideTables before = SideTables::Take();

    std::memset(EventTable, 0, sizeof EventTable);
    ASSERT_TRUE(ImportText(first));
    EXPECT_EQ(WriteXmlNodeText(BuildEventsXml()), first);
    for (uint32_t i : {0u, 10u, 11u, 998u}) {
        EventRecord a = before.events[i];
        const EventRecord& b = EventTable[i];
        EXPECT_EQ(b.state, a.EFFECT == 25 ? 3u : 4u) << i;  // armed as the editor leaves them
        a.state = b.state;
        a.savedTrigger = b.savedTrigger;
        a.savedTurn = b.savedTurn;
        EXPECT_EQ(0, std::memcmp(&a, &b, sizeof a)) << i;
    }
}

TEST_F(EventsXmlTest, HandWrittenFileAndItsDefaults) {
    InitEventTable();
    const EventRecord preset2 = EventTable[1];
    const std::string longNews(140, 'n');
    const std::string text = "<EVENTS>"
                             "<EVENT ID=\"3\" TRIGGER=\"Turn\" EFFECT=\"Storms\" TURN=\"4\"/>"
                             "<EVENT ID=\"10\" TRIGGER=\"Event cancelled\" EFFECT=\"Enable event\" CONTINGENCY=\"3\" "
                             "X=\"1\" Y=\"2\" VALUE=\"5\" VARIABLE=\"6\" CHANCE=\"0\" NEWS=\"" + longNews + "\">"
                             "<WARNING/></EVENT>"
                             "<EVENT ID=\"11\" TRIGGER=\"turn\" EFFECT=\"Storms\"/>"
                             "</EVENTS>";
    ASSERT_TRUE(ImportText(text));
    EXPECT_EQ(0, std::memcmp(&preset2, &EventTable[1], sizeof preset2));  // a preset the file leaves
    const EventRecord& a = EventTable[2];
    EXPECT_EQ(a.TRIGGER, 3u);
    EXPECT_EQ(a.EFFECT, 5u);
    EXPECT_EQ(a.TURN, 4);
    EXPECT_EQ(a.CONTINGENCY, 999u);
    EXPECT_EQ(a.CHANCE, 100);
    EXPECT_EQ(a.X, 0);
    EXPECT_EQ(a.VALUE, 0);
    EXPECT_EQ(a.NEWS[0], 0);
    EXPECT_EQ(a.state, 4u);
    const EventRecord& b = EventTable[9];
    EXPECT_EQ(b.TRIGGER, 7u);
    EXPECT_EQ(b.EFFECT, 25u);
    EXPECT_EQ(b.CONTINGENCY, 2u);
    EXPECT_EQ(b.X, 1);
    EXPECT_EQ(b.Y, 2);
    EXPECT_EQ(b.VALUE, 5);
    EXPECT_EQ(b.VARIABLE, 6);
    EXPECT_EQ(b.CHANCE, 0);
    EXPECT_EQ(std::string(b.NEWS), std::string(131, 'n'));
    EXPECT_EQ(b.state, 3u);
    // A misspelt trigger reads as -1: the event is not in use, and no warning is shown.
    EXPECT_EQ(EventTable[10].TRIGGER, 0xFFFFFFFFu);
    EXPECT_FALSE(IsEventDefined(10));
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(EventsXmlTest, EachInvalidCombinationIsShownOnce) {
    // "Unit destroyed" and "Withdraw unit" both need the one VALUE word.
    const std::string text = "<EVENTS>"
                             "<EVENT ID=\"20\" TRIGGER=\"Unit destroyed\" EFFECT=\"Withdraw unit\"/>"
                             "<EVENT ID=\"21\" TRIGGER=\"Turn\" EFFECT=\"Storms\"/>"
                             "<EVENT ID=\"22\" TRIGGER=\"Unit destroyed\" EFFECT=\"Disband unit\"/>"
                             "</EVENTS>";
    ASSERT_TRUE(ImportText(text));
    EXPECT_EQ(BoxTitles(), (std::vector<std::string>{"WARNING: The following event is not valid! 20",
                                                     "WARNING: The following event is not valid! 22"}));
    EXPECT_EQ(Headless().messageBoxes[0].text, "Last defined: Event ");
    EXPECT_EQ(EventTable[19].TRIGGER, 15u);  // kept as read
    // And the export marks them for whoever edits the file.
    const std::string out = WriteXmlNodeText(BuildEventsXml());
    const size_t at = out.find("ID=\"20\"");
    EXPECT_NE(out.find("<WARNING: The following event is not valid!/>", at), std::string::npos);
}

TEST_F(EventsXmlTest, OutOfRangeNumbersAreReplaced) {
    const struct {
        const char* attributes;
        const char* reported;
    } cases[] = {
        {"CONTINGENCY=\"0\"", "CONTINGENCY"},
        {"CONTINGENCY=\"1000\"", "CONTINGENCY"},
        {"X=\"400\"", "X/Y"},
        {"Y=\"-3\"", "X/Y"},
    };
    for (const auto& c : cases) {
        Headless().messageBoxes.clear();
        ASSERT_TRUE(ImportText(std::string("<EVENTS><EVENT ID=\"30\" TRIGGER=\"Turn\" EFFECT=\"Storms\" ") +
                               c.attributes + "/></EVENTS>"));
        EXPECT_EQ(EventTable[29].CONTINGENCY, 999u) << c.attributes;
        EXPECT_EQ(EventTable[29].X, 0) << c.attributes;
        EXPECT_EQ(EventTable[29].Y, 0) << c.attributes;
        ASSERT_EQ(BoxTitles(), std::vector<std::string>{"Values replaced"}) << c.attributes;
        EXPECT_NE(Headless().messageBoxes[0].text.find(c.reported), std::string::npos);
    }
}

// The file is parsed before the table is cleared: a bad file leaves every event as it was.
TEST_F(EventsXmlTest, ABadFileChangesNothing) {
    BuildSampleScenario();
    const std::string files[] = {
        std::string("\x0a\0\0\0binary", 10),
        "<EVENTS><EVENT ID=\"1\"></EVENTS>",
        "<OOB/>",
        "<EVENTS><EVENT ID=\"1\" NEWS=\"&nope;\"/></EVENTS>",
    };
    for (const std::string& bytes : files) {
        const std::string path = SideTempPath("bad.evt");
        WriteWholeFile(path, bytes);
        const SideTables before = SideTables::Take();
        Headless().messageBoxes.clear();
        EXPECT_FALSE(ImportEventsXml(path.c_str()));
        EXPECT_TRUE(before.DifferFromLive().empty());
        EXPECT_EQ(BoxTitles(), std::vector<std::string>{"XML Parsing error"});
    }
}

}  // namespace

namespace {

// Kinds are written by their names in the table in use; a file written in English and read under
// another language finds its kinds by their English names.
TEST_F(EventsXmlTest, AFileFromAnotherLanguageKeepsItsEvents) {
    std::memset(EventTable, 0, sizeof EventTable);
    EventTable[0] = Event(3, 11);  // "Turn", "News only"
    EventTable[0].TURN = 2;
    EventTable[7] = Event(6, 1);  // "Event activated", "Victory 1+"
    EventTable[7].CONTINGENCY = 0;
    const std::string english = WriteXmlNodeText(BuildEventsXml());
    const SideTables before = SideTables::Take();

    // The same kinds under other names, as a language library would give them.
    const int renamed[] = {EventTriggerNameIds[3], EventTriggerNameIds[6], EventEffectNameIds[11], EventEffectNameIds[1]};
    for (int id : renamed) std::snprintf(TextTable[id], TextSlotBytes, "%s #%d", "Autre", id);
    std::memset(EventTable, 0, sizeof EventTable);
    ASSERT_TRUE(ImportText(english));
    for (uint32_t i : {0u, 7u}) {
        EXPECT_EQ(EventTable[i].TRIGGER, before.events[i].TRIGGER) << i;
        EXPECT_EQ(EventTable[i].EFFECT, before.events[i].EFFECT) << i;
    }
    EXPECT_EQ(EventTable[0].TURN, 2u);
    // Written again, the kinds carry the names of the language in use.
    const std::string translated = WriteXmlNodeText(BuildEventsXml());
    EXPECT_NE(translated.find("TRIGGER=\"Autre #513\""), std::string::npos) << translated;
    ResetTextTable();
}

}  // namespace
