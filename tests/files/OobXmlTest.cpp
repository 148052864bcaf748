// Order-of-battle XML: exact bytes of a small export, the round trip of a whole order of battle,
// a hand-written file read attribute by attribute, and files that are refused or mended.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "files/OobXml.h"
#include "files/SideXmlFiles.h"
#include "services/headless/Headless.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/UnitTable.h"
#include "tests/files/FilesTestKit.h"
#include "tests/files/SideXmlTestKit.h"

namespace {

class OobXmlTest : public FilesTest {};

// A unit with every field set the way the pinned text below expects.
uint32_t PlainUnit(const char* desc) {
    // Starts from AddUnit and then overwrites the fields that decide which optional attributes are
    // exported, so the text does not depend on AddUnit's defaults. Returns the unit's index in
    // UnitTable.
    const uint32_t u = AddUnit(desc);
    UnitRecord& r = UnitTable[u];
    // The word holds colour * 128 + icon, so 10 is icon 10 in colour 0.
    r.IconWord = 10;
    r.EMPHASIS = 1;
    r.CHARACTERISTICS = 0;
    // A unit that is its own parent has no parent, and PARENT is then left out of the export.
    r.PARENT = u;
    r.ENTRY = 0;
    r.STATUS = StatusNotDeployed;
    r.X = NoHex;
    r.GOINGTOX = NoHex;
    r.REPLACEMENTPRIORITY = 0;
    return u;
}

// Takes the text straight to the tree reader, without a file; "OOB" is the root tag the parser
// must find.
bool ReadText(const std::string& text) { return ReadOobXmlTree(ParseSideXmlText(text, "OOB", "test.oob")); }

TEST_F(OobXmlTest, SmallExportHasExactBytes) {
    ResetOrderOfBattle();
    PlainUnit("force=0 size=3 rifles=30 name=Alpha");
    const std::string path = SideTempPath("small.oob");
    ASSERT_TRUE(WriteOobXml(0, path.c_str()));
    // IDs in the file count from 1 while the tables count from 0: force 0, unit 0 and equipment
    // slot 0 are all written as ID 1. A unit in no formation goes under FORMATION_UNASSIGNED, and
    // attributes such as PARENT, ENTRY and X are absent because PlainUnit set them to their "none"
    // values.
    const std::string expected =
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-8\"?>\r\n"
        "<OOB>\r\n"
        "\t<FORCE ID=\"1\">\r\n"
        "\t\t<FORMATION_UNASSIGNED>\r\n"
        "\t\t\t<UNIT ID=\"1\" NAME=\"Alpha\" ICON=\"Infantry\" COLOR=\"0\" SIZE=\"Battalion\" "
        "EXPERIENCE=\"untried\" PROFICIENCY=\"100\" READINESS=\"100\" SUPPLY=\"100\" EMPHASIS=\"Limit Losses\" "
        "STATUS=\"0\" REPLACEMENTPRIORITY=\"0\">\r\n"
        "\t\t\t\t<EQUIPMENT ID=\"1\" NAME=\"Rifle section\" NUMBER=\"30\" MAX=\"30\"/>\r\n"
        "\t\t\t</UNIT>\r\n"
        "\t\t</FORMATION_UNASSIGNED>\r\n"
        "\t</FORCE>\r\n"
        "</OOB>\r\n";
    EXPECT_EQ(ReadWholeFile(path), expected);
}

// The attributes written only under a condition appear exactly when it holds.
TEST_F(OobXmlTest, ConditionalAttributes) {
    ResetOrderOfBattle();
    LoadMapArt({"....", "....", "...."});
    const uint32_t plain = PlainUnit("force=0 rifles=1 name=Plain");
    const uint32_t full = PlainUnit("force=0 rifles=1 name=Full");
    UnitRecord& f = UnitTable[full];
    // 3 * 128 + 1 = 385 is colour 3, icon 1. Two icons share the name, so ICON alone could not be
    // read back and ICONID is written as well.
    f.IconWord = 3 * 128 + 1;  // the second of the two "Headquarters"
    f.CHARACTERISTICS = 0x2801;
    f.X = 2;
    f.Y = 1;
    f.GOINGTOX = 3;
    // Row 0 is a real row and must still be written; whether there is a destination is told by
    // GOINGTOX, which is NoHex when there is none.
    f.GOINGTOY = 0;
    // Index 0 here is written as PARENT 1, and ENTRY 4 below as 5, since both count from 1 in the
    // file.
    f.PARENT = plain;
    f.ENTRY = 4;
    const std::string text = WriteXmlNodeText(BuildOobXml(0));
    const size_t fullAt = text.find("NAME=\"Full\"");
    ASSERT_NE(fullAt, std::string::npos);
    // Runs from the plain unit's name to the full unit's name, so it takes in the plain unit's
    // equipment line too. That is why " X=" is searched with its leading space: without it the MAX
    // attribute would match.
    const std::string plainLine = text.substr(text.find("NAME=\"Plain\""), fullAt - text.find("NAME=\"Plain\""));
    const std::string fullLine = text.substr(fullAt, text.find('\n', fullAt) - fullAt);
    for (const char* absent : {"ICONID", "CHARACTERISTICS", " X=", "GOINGTOX", "PARENT", "ENTRY"})
        EXPECT_EQ(plainLine.find(absent), std::string::npos) << absent;
    for (const char* present : {"ICON=\"Headquarters\" ICONID=\"1\" COLOR=\"3\"", "EXPERIENCE=\"veteran\"",
                                "CHARACTERISTICS=\"2801\"", "X=\"2\" Y=\"1\"", "GOINGTOX=\"3\" GOINGTOY=\"0\"",
                                "PARENT=\"1\"", "ENTRY=\"5\""})
        EXPECT_NE(fullLine.find(present), std::string::npos) << present;
}

TEST_F(OobXmlTest, RoundTripRestoresTheOrderOfBattle) {
    BuildSampleScenario();
    const uint32_t hq = AddUnit("force=1 type=1 size=5 at=3,2 tanks=4/6 name=Staff");
    // Its bits all lie within 0xA007E801, the mask of those the file carries, so this value comes
    // back whole.
    UnitTable[hq].CHARACTERISTICS = 0x80000801;
    UnitTable[hq].ENTRY = 6;
    UnitTable[hq].GOINGTOX = 5;
    UnitTable[hq].GOINGTOY = 2;
    UnitTable[hq].REPLACEMENTPRIORITY = 2;
    AssignUnitToFormation(1, hq, 3);
    // Formations of force 1 start at 400, so this is the formation number 3 that the unit was just
    // assigned to.
    FormationTable[400 + 3].orders = OrdersGarrison;
    FormationTable[400 + 3].supportScope = 2;
    FormationTable[400 + 3].lossEmphasis = 0;
    FormationTable[400 + 3].tracks[1].points[4] = {6, 3, 0};
    AddUnit("force=1 rifles=12 name=Loose");  // in no formation
    const SideTables before = SideTables::Take();
    const std::string first = WriteXmlNodeText(BuildOobXml(2));

    // The tables are emptied first, so whatever the checks below find can only have come from the
    // text.
    ResetOrderOfBattle();
    ASSERT_TRUE(ReadText(first));
    EXPECT_TRUE(Headless().messageBoxes.empty());
    // Writing the tables again must give the same text, which covers everything the export
    // contains, including formations and units not compared one by one below.
    EXPECT_EQ(WriteXmlNodeText(BuildOobXml(2)), first);
    // The fields the file carries came back for every written unit.
    for (uint32_t u : {0u, 1u, 2000u, hq}) {
        const UnitRecord& a = before.units[u];
        const UnitRecord& b = UnitTable[u];
        EXPECT_STREQ(a.NAME, b.NAME);
        EXPECT_EQ(a.IconWord, b.IconWord) << u;
        // The file carries only the bits in the mask. It is applied to the old value alone, so the
        // new record must have the other bits clear.
        EXPECT_EQ(a.CHARACTERISTICS & 0xA007E801u, b.CHARACTERISTICS) << u;
        EXPECT_EQ(a.X, b.X) << u;
        EXPECT_EQ(a.Y, b.Y) << u;
        EXPECT_EQ(a.ENTRY, b.ENTRY) << u;
        EXPECT_EQ(a.GOINGTOX, b.GOINGTOX) << u;
        // The whole slot array is compared, so order, empty slots and maximum counts must match as
        // well as the items.
        EXPECT_EQ(0, std::memcmp(a.EQUIPMENT, b.EQUIPMENT, sizeof a.EQUIPMENT)) << u;
    }
    EXPECT_EQ(0, std::memcmp(before.formations[403].units, FormationTable[403].units, sizeof FormationTable[403].units));
    EXPECT_EQ(FormationTable[403].orders, OrdersGarrison);
    EXPECT_EQ(FormationTable[403].tracks[1].points[4].x, 6);
    // The stacks are rebuilt from the units' places: both force 0 units stand on 1,2.
    uint32_t stack[StackLimit];
    // NextInStack is not an attribute of the file; the import has to link the two units again from
    // their X and Y.
    EXPECT_EQ(CollectStackUnits(1, 2, stack), 2);
}

// A hand-written file: every attribute, and the defaults of those left out.
TEST_F(OobXmlTest, HandWrittenFileSetsEveryField) {
    LoadMapArt({"......", "......", "......"});
    ResetOrderOfBattle();
    // Old values that show what the import does: SIZE is in the text and must change from 2 to 6,
    // EMPHASIS is not in it for this unit and must still be 1 afterwards.
    UnitTable[6].SIZE = 2;
    UnitTable[6].EMPHASIS = 1;
    FormationTable[1].supportScope = 1;
    // The IDs count from 1, so formation 2, track 2, objective 3, unit 7 and equipment 2 land in
    // indexes 1, 1, 2, 6 and 1; ENTRY 3 is stored as 2 in the same way.
    const std::string text =
        "<OOB><FORCE ID=\"1\">"
        "<FORMATION ID=\"2\" NAME=\"A name of twenty chars\" SUPPORTSCOPE=\"Army Support\" ORDERS=\"Garrison\" "
        "EMPHASIS=\"Ignore Losses\" SUPPLY=\"80\">"
        "<OBJECTIVES TRACK=\"2\"><OBJECTIVE ID=\"3\" X=\"4\" Y=\"1\" DESCRIPTION=\"ignored\"/><OBJECTIVE ID=\"5\"/></OBJECTIVES>"
        "<UNIT ID=\"7\" NAME=\"Bravo\" ICON=\"Headquarters\" ICONID=\"1\" COLOR=\"3\" SIZE=\"Division\" "
        "EXPERIENCE=\"veteran\" CHARACTERISTICS=\"ffffffff\" X=\"2\" Y=\"1\" ENTRY=\"3\" STATUS=\"1\">"
        "<EQUIPMENT ID=\"2\" NAME=\"Battle tank\" NUMBER=\"5\"/></UNIT>"
        "<UNIT ID=\"9\" NAME=\"\"/>"
        "</FORMATION></FORCE></OOB>";
    // A copy from before the import, for the unit with the empty name, whose record must stay byte
    // for byte the same.
    const UnitRecord untouched = UnitTable[8];
    ASSERT_TRUE(ReadText(text));
    const FormationRecord& f = FormationTable[1];
    EXPECT_STREQ(f.name, "A name of twenty");  // 16 characters
    // PROFICIENCY is missing from the formation and becomes 100, while the SUPPLY that was given
    // stays 80.
    EXPECT_EQ(f.proficiency, 100);
    EXPECT_EQ(f.supply, 80);
    EXPECT_EQ(f.supportScope, 1u);
    EXPECT_EQ(f.orders, OrdersGarrison);
    EXPECT_EQ(f.lossEmphasis, 2u);
    EXPECT_EQ(f.tracks[1].points[2].x, 4);
    EXPECT_EQ(f.tracks[1].points[2].y, 1);
    EXPECT_EQ(f.tracks[1].points[4].x, 0);  // X and Y default to 0
    EXPECT_EQ(f.tracks[0].points[0].x, NoHex);
    // Objective 4 is not in the file and so has no place (NoHex), whereas objective 5 is listed
    // without coordinates and stands at 0,0.
    EXPECT_EQ(f.tracks[1].points[3].x, NoHex);
    EXPECT_EQ(f.units[0], 6u);
    EXPECT_EQ(f.units[1], 8u);  // listed although its empty name left the record alone
    EXPECT_EQ(f.units[2], NoUnit);
    EXPECT_EQ(0, std::memcmp(&untouched, &UnitTable[8], sizeof untouched));

    const UnitRecord& u = UnitTable[6];
    EXPECT_STREQ(u.NAME, "Bravo");
    EXPECT_EQ(u.IconWord, 3u * 128 + 1);
    EXPECT_EQ(u.SIZE, 6u);
    // The text is read as hexadecimal and masked: of ffffffff only the bits in 0xA007E801 are
    // kept.
    EXPECT_EQ(u.CHARACTERISTICS, 0xA007E801u);
    EXPECT_EQ(u.PROFICIENCY, 100);
    EXPECT_EQ(u.READINESS, 100);
    EXPECT_EQ(u.SUPPLY, 100);
    EXPECT_EQ(u.X, 2);
    // Without GOINGTOX and GOINGTOY the unit gets no destination; missing coordinates do not
    // become 0 here as they do for an objective.
    EXPECT_EQ(u.GOINGTOX, NoHex);
    EXPECT_EQ(u.GOINGTOY, NoHex);
    EXPECT_EQ(u.EMPHASIS, 1u);  // no EMPHASIS: unchanged
    // No PARENT attribute makes the unit its own parent, which means none.
    EXPECT_EQ(u.PARENT, 6u);
    EXPECT_EQ(u.STATUS, StatusArrivesOnTurn);
    EXPECT_EQ(u.ENTRY, 2u);
    EXPECT_EQ(u.REPLACEMENTPRIORITY, 0u);
    // Slot 0 has no EQUIPMENT child and stays empty; the child's ID picks the slot, not its
    // position among the children.
    EXPECT_EQ(u.EQUIPMENT[0].NUMBER, 0u);
    EXPECT_EQ(u.EQUIPMENT[1].ItemId, static_cast<uint32_t>(KitTanks));
    EXPECT_EQ(u.EQUIPMENT[1].NUMBER, 5u);
    // A missing MAX is 0, even below the NUMBER of 5; it is not raised to match.
    EXPECT_EQ(u.EQUIPMENT[1].MAX, 0u);
    // The unit is also put on the map, so the hex finds it, and not only its own X and Y are set.
    EXPECT_EQ(HexTopUnit(2, 1), 6u);
    EXPECT_TRUE(Headless().messageBoxes.empty());
}

TEST_F(OobXmlTest, AFormationListsAtMost32Units) {
    ResetOrderOfBattle();
    std::string text = "<OOB><FORCE ID=\"2\"><FORMATION ID=\"1\" NAME=\"Big\">";
    // Two more units than a formation has slots. They belong to force 2, so IDs 1 to 34 are
    // records 2000 to 2033.
    for (int id = 1; id <= 34; ++id)
        text += "<UNIT ID=\"" + std::to_string(id) + "\" NAME=\"U" + std::to_string(id) + "\"/>";
    text += "</FORMATION></FORCE></OOB>";
    ASSERT_TRUE(ReadText(text));
    EXPECT_EQ(FormationOccupiedSlotCount(1, 0), 32);
    EXPECT_STREQ(UnitTable[2000 + 32].NAME, "U33");   // the 33rd is read, not listed
    EXPECT_STRNE(UnitTable[2000 + 33].NAME, "U34");   // the rest is ignored
}

// Numbers no rule expects are replaced, and the import says so once.
TEST_F(OobXmlTest, OutOfRangeValuesAreReplacedAndReported) {
    // The map is 4 x 3, so column 500 lies off it.
    LoadMapArt({"....", "....", "...."});
    ResetOrderOfBattle();
    struct Case {
        const char* attributes;
        const char* reported;
        const char* children = "";
    };
    // Each row spoils one value of an otherwise plain unit. PARENT 0 and ENTRY 0 are out of range
    // because these count from 1, and turning them into indexes would give -1. The last row needs
    // a child element, as NUMBER belongs to EQUIPMENT and not to the unit.
    const Case cases[] = {
        {"PARENT=\"0\"", "PARENT"},   {"COLOR=\"110\"", "COLOR"},   {"STATUS=\"30\"", "STATUS"},
        {"STATUS=\"-1\"", "STATUS"},  {"ENTRY=\"0\"", "ENTRY"},     {"X=\"500\" Y=\"1\"", "X/Y"},
        {"GOINGTOX=\"-2\" GOINGTOY=\"1\"", "GOINGTOX/Y"},
        {"", "NUMBER", "<EQUIPMENT ID=\"1\" NAME=\"Rifle section\" NUMBER=\"-3\" MAX=\"2\"/>"},
    };
    for (const Case& c : cases) {
        Headless().messageBoxes.clear();
        const std::string text = std::string("<OOB><FORCE ID=\"1\"><FORMATION_UNASSIGNED><UNIT ID=\"5\" NAME=\"N\" ") +
                                 c.attributes + ">" + c.children + "</UNIT></FORMATION_UNASSIGNED></FORCE></OOB>";
        ASSERT_TRUE(ReadText(text)) << c.attributes;
        // ID 5 is record 4 in every round. All fields are checked whichever one was spoiled,
        // because the replacement for a bad value is the same as the default for a missing one: no
        // parent, colour 0, not deployed, no place, no destination.
        const UnitRecord& u = UnitTable[4];
        EXPECT_EQ(u.PARENT, 4u) << c.attributes;
        EXPECT_EQ(u.IconWord / 128, 0u) << c.attributes;
        EXPECT_EQ(u.STATUS, StatusNotDeployed) << c.attributes;
        EXPECT_EQ(u.ENTRY, 0u) << c.attributes;
        EXPECT_EQ(u.X, NoHex) << c.attributes;
        EXPECT_EQ(u.GOINGTOX, NoHex) << c.attributes;
        EXPECT_EQ(u.EQUIPMENT[0].NUMBER, 0u) << c.attributes;
        // One box per import, however the value was wrong; it names the attribute so the author of
        // the file can find it.
        ASSERT_EQ(Headless().messageBoxes.size(), 1u) << c.attributes;
        EXPECT_EQ(Headless().messageBoxes[0].title, "Values replaced");
        EXPECT_NE(Headless().messageBoxes[0].text.find(c.reported), std::string::npos) << c.attributes;
    }
}

TEST_F(OobXmlTest, AStackTakesNineUnits) {
    LoadMapArt({"....", "....", "...."});
    ResetOrderOfBattle();
    std::string text = "<OOB><FORCE ID=\"1\"><FORMATION_UNASSIGNED>";
    // Eleven units on one hex, each with equipment, two more than a stack may hold.
    for (int id = 1; id <= 11; ++id)
        text += "<UNIT ID=\"" + std::to_string(id) + "\" NAME=\"S\" X=\"1\" Y=\"1\"><EQUIPMENT ID=\"1\" NAME=\"Rifle section\" NUMBER=\"1\"/></UNIT>";
    text += "</FORMATION_UNASSIGNED></FORCE></OOB>";
    ASSERT_TRUE(ReadText(text));
    uint32_t stack[StackLimit];
    EXPECT_EQ(CollectStackUnits(1, 1, stack), 9);
    // Units are stacked in file order, so the tenth and eleventh, records 9 and 10, find no room.
    // They are kept but lose their place on the map.
    EXPECT_EQ(UnitTable[9].X, NoHex);
    EXPECT_EQ(UnitTable[10].X, NoHex);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    // Both units are counted in one line, "(2)", and not reported in a box each.
    EXPECT_NE(Headless().messageBoxes[0].text.find("stack over 9 units (2)"), std::string::npos);
}

// A file that does not parse is shown and changes nothing; the program goes on.
TEST_F(OobXmlTest, ABadFileChangesNothing) {
    BuildSampleScenario();
    // The binary text is built with an explicit length of 10 because it contains zero bytes. The
    // MAP document is well formed and fails only on its root tag, so its message names the tag
    // expected and not a line.
    const struct {
        const char* name;
        std::string bytes;
        const char* inMessage;
    } files[] = {
        {"binary", std::string("\x6e\0\0\0\xe8\x03\0\0\x10\x20", 10), "XML Parsing error inside file"},
        {"unmatched end tag", "<OOB><FORCE ID=\"1\"></OOB>", "At line"},
        {"other document", "<MAP version=\"100\"/>", "First Tag should be 'OOB'"},
        {"unknown entity", "<OOB><FORCE ID=\"&bogus;\"/></OOB>", "At line"},
        {"empty", "", "XML Parsing error"},
    };
    for (const auto& f : files) {
        // These go through a real file, unlike ReadText, so the reading of the file and the
        // message about it are tested too.
        const std::string path = SideTempPath("bad.oob");
        WriteWholeFile(path, f.bytes);
        // Taken anew for each file, so a change is blamed on the file that made it.
        const SideTables before = SideTables::Take();
        Headless().messageBoxes.clear();
        EXPECT_FALSE(ReadOobXml(path.c_str())) << f.name;
        EXPECT_TRUE(before.DifferFromLive().empty()) << f.name;
        // Stops the test before [0] is used on an empty list.
        ASSERT_EQ(Headless().messageBoxes.size(), 1u) << f.name;
        EXPECT_EQ(Headless().messageBoxes[0].title, "XML Parsing error") << f.name;
        EXPECT_NE(Headless().messageBoxes[0].text.find(f.inMessage), std::string::npos) << f.name;
    }
}

TEST_F(OobXmlTest, OneForceOrBoth) {
    BuildSampleScenario();
    // The argument is a force index, 0 or 1, or 2 for both; force 1 is therefore the one written
    // as ID 2.
    const std::string one = WriteXmlNodeText(BuildOobXml(1));
    const std::string both = WriteXmlNodeText(BuildOobXml(2));
    // The search text leaves out the closing bracket, so a FORCE tag with further attributes is
    // found as well.
    EXPECT_EQ(one.find("<FORCE ID=\"1\""), std::string::npos);
    EXPECT_NE(one.find("<FORCE ID=\"2\""), std::string::npos);
    EXPECT_LT(both.find("<FORCE ID=\"1\""), both.find("<FORCE ID=\"2\""));
}

TEST_F(OobXmlTest, AFailedWriteIsReported) {
    BuildSampleScenario();
    // The folder does not exist, so the file cannot be created; the writer must return false and
    // show a box.
    EXPECT_FALSE(WriteOobXml(2, "/nonexistent-folder/x.oob"));
    EXPECT_EQ(BoxTitles(), std::vector<std::string>{"WRITE ERROR"});
}

// An EQUIPMENT child whose name the table does not define, or that has none, gives its slot no
// item, and the import says so: the blank records past the table's last entry all carry the
// program's version line as their name, a category row is no item, and the record's old item
// would take counts it never had.
TEST_F(OobXmlTest, AnItemNameTheTableDoesNotDefineGivesNoItem) {
    // An index past the last defined item: its record has a name, so a search by name alone would
    // find it.
    const std::string blankName = EquipmentName(KitItemCount + 3);
    // With an empty name the first case would no longer test a name that a blank record really
    // carries.
    ASSERT_FALSE(blankName.empty());
    const std::string categoryName = EquipmentName(KitCategory);
    // The last entry leaves the NAME attribute out altogether; the others give a name that must
    // not lead to an item.
    const std::string names[] = {"NAME=\"" + blankName + "\"", "NAME=\"No such thing\"",
                                 "NAME=\"" + categoryName + "\"", ""};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        ResetOrderOfBattle();
        // An old item in the slot with counts of 0: were only the counts read, the unit would end
        // up with 6 tanks that no file gave it.
        UnitTable[4].EQUIPMENT[1] = {KitTanks, 0, 0};  // what the record held before
        Headless().messageBoxes.clear();
        // Slot 1 of the file is valid, which shows that a bad name empties its own slot and leaves
        // the unit's other equipment alone.
        const std::string text = "<OOB><FORCE ID=\"1\"><FORMATION_UNASSIGNED><UNIT ID=\"5\" NAME=\"N\">"
                                 "<EQUIPMENT ID=\"1\" NAME=\"Rifle section\" NUMBER=\"3\" MAX=\"3\"/>"
                                 "<EQUIPMENT ID=\"2\" " + name + " NUMBER=\"6\" MAX=\"6\"/>"
                                 "</UNIT></FORMATION_UNASSIGNED></FORCE></OOB>";
        ASSERT_TRUE(ReadText(text));
        const UnitRecord& u = UnitTable[4];
        EXPECT_EQ(u.EQUIPMENT[0].ItemId, static_cast<uint32_t>(KitRifles));
        EXPECT_EQ(u.EQUIPMENT[0].NUMBER, 3u);
        EXPECT_EQ(u.EQUIPMENT[1].ItemId, NoEquipment);
        // The counts go with the item: the 6 in the file is dropped too, as a number without an
        // item would mean nothing.
        EXPECT_EQ(u.EQUIPMENT[1].NUMBER, 0u);
        EXPECT_EQ(u.EQUIPMENT[1].MAX, 0u);
        // Runs over the whole slot array, so no slot may hold an item that passes as usable while
        // the table does not define it.
        for (const EquipmentSlot& slot : u.EQUIPMENT) EXPECT_FALSE(IsUsableItem(slot.ItemId) && !IsDefinedItem(slot.ItemId));
        ASSERT_EQ(Headless().messageBoxes.size(), 1u);
        EXPECT_EQ(Headless().messageBoxes[0].title, "Values replaced");
        EXPECT_NE(Headless().messageBoxes[0].text.find("EQUIPMENT NAME"), std::string::npos);
    }
}

}  // namespace
