// The equipment database: derived values worked out by hand, the weapons text, the import's
// defaults and its refusal of bad files.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "files/EquipmentDatabase.h"
#include "files/ScenarioFileServices.h"
#include "services/headless/Headless.h"
#include "state/EquipmentDerivation.h"
#include "state/EquipmentTable.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"
#include "xmlParser/xmlParser.h"

namespace {

constexpr uint32_t Bit(int n) { return 1u << n; }

class EquipmentDatabaseTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        savedText_ = std::make_unique<char[]>(sizeof TextTable);
        std::memcpy(savedText_.get(), TextTable, sizeof TextTable);
        // A built-in table of our own: a tank, a towed gun, a category row.
        std::snprintf(TextTable[9100], TextSlotBytes, "%s", "Tanks");
        std::snprintf(TextTable[9101], TextSlotBytes, "%s", "Test Tank");
        std::snprintf(TextTable[9102], TextSlotBytes, "%s", "Field Gun");
        std::snprintf(TextTable[9103], TextSlotBytes, "%s", "Ruritania");
        EquipmentTable[0] = Record(9100, Bit(0), 0);
        EquipmentTable[1] = Record(9101, Bit(1) | Bit(10), 0);
        EquipmentTable[1].AP = 20;
        EquipmentTable[1].DF = 7;
        EquipmentTable[1].ARMOR = 85;
        EquipmentTable[2] = Record(9102, Bit(4) | Bit(13), 0);
        EquipmentTable[2].AP = 7;
        EquipmentTable[2].DF = 2;
        EquipmentTable[2].ARTY_RNG = 47;
        EquipmentTable[2].AT = 5;
        RememberBuiltInEquipment();
        RestoreBuiltInEquipment();
        InstallHeadlessServices();
    }
    void TearDown() override {
        std::memcpy(TextTable, savedText_.get(), sizeof TextTable);
        FilesTest::TearDown();
    }
    static EquipmentRecord Record(uint32_t name, uint32_t flags1, uint32_t flags2) {
        EquipmentRecord e{};
        e.NAME = name;
        e.COUNTRY = 9103;
        e.Flags1 = flags1;
        e.Flags2 = flags2;
        return e;
    }
    static std::string Database(const std::string& items, const char* scaled = nullptr) {
        std::string attribute = scaled ? std::string(" SCALED=\"") + scaled + "\"" : std::string();
        return "<MERO_EXE><UNITS><UNITS_DATABASE" + attribute + ">" + items + "</UNITS_DATABASE></UNITS></MERO_EXE>";
    }

private:
    std::unique_ptr<char[]> savedText_;
};

TEST_F(EquipmentDatabaseTest, DerivedValuesWorkedOutByHand) {
    struct Case {
        const char* what;
        uint32_t flags1;
        int32_t ap, df, armour, arty;
        int32_t wantAp, wantDf, wantEarly;
    };
    const Case cases[] = {
        // armoured, motorized: AP (20 + 4) / 8 = 3; DF 85 / 10 + 5 = 13; early range the old DF
        {"tank", Bit(1) | Bit(10), 20, 7, 85, 0, 3, 13, 7},
        // towed long-range gun: AP (7 + 4) / 8 = 1; DF 2 + 47 / 10 = 6
        {"towed gun", Bit(4) | Bit(13), 7, 2, 0, 47, 1, 6, 2},
        // motorized long range, not armoured: DF becomes 1, + 40 / 5 held to 5 = 6; AP 0 stays 0
        {"motorized gun", Bit(10) | Bit(13), 0, 4, 0, 40, 0, 6, 4},
        // armoured self-propelled: AP (3 + 4) / 8 = 0 -> 1; DF 30 / 10 + 5 = 8, + 12 / 5 = 10
        {"self-propelled gun", Bit(1) | Bit(10) | Bit(13), 3, 9, 30, 12, 1, 10, 9},
        // slow-motorized long range counts as motorized: DF 1 + 9 / 5 = 2
        {"slow tractor gun", Bit(30) | Bit(13), 0, 6, 0, 9, 0, 2, 6},
        // aircraft: AP halved; long range but an aircraft, so DF stays
        {"aircraft", Bit(19) | Bit(13), 7, 5, 0, 100, 3, 5, 5},
        {"light aircraft", Bit(18), 1, 5, 0, 0, 1, 5, 5},
        // armoured with rail movement keeps its DF
        {"armoured train", Bit(1) | Bit(28), 16, 3, 50, 0, 2, 3, 3},
        // category header: only the early range
        {"category", Bit(0) | Bit(1), 20, 4, 90, 0, 20, 4, 4},
        // a negative range adds nothing
        {"broken range", Bit(13), 0, 2, 0, -30, 0, 2, 2},
        // a negative AP: at least 1, at most the old value
        {"negative AP", 0, -5, 0, 0, 0, -5, 0, 0},
    };
    for (const Case& c : cases) {
        EquipmentRecord e{};
        e.Flags1 = c.flags1;
        e.AP = c.ap;
        e.DF = c.df;
        e.ARMOR = c.armour;
        e.ARTY_RNG = c.arty;
        RecomputeEquipmentDerived(e, 5);
        EXPECT_EQ(e.AP, c.wantAp) << c.what;
        EXPECT_EQ(e.DF, c.wantDf) << c.what;
        EXPECT_EQ(e.EARLY_RNG, c.wantEarly) << c.what;
    }
    // Past the table's end only the early range is set.
    EquipmentRecord e{};
    e.AP = 20;
    e.DF = 3;
    RecomputeEquipmentDerived(e, EquipmentCount);
    EXPECT_EQ(e.AP, 20);
    EXPECT_EQ(e.EARLY_RNG, 3);
}

TEST_F(EquipmentDatabaseTest, WeaponsTextLinesOfKnownItems) {
    EquipmentRecord& tank = EquipmentTable[1];
    tank.AT = 60;
    tank.AP = 3;
    tank.AA = 1;
    tank.DF = 15;
    tank.ARMOR = 100;
    tank.VOL = 24;
    tank.Flags2 = Bit(0) | Bit(4) | Bit(10) | Bit(16);  // composite, kinetic, optics2, reactive
    EXPECT_EQ(EquipmentTextLine(1),
              "Test Tank~Ruritania~60~kinetic, targeting++~3~1~15~110, 180 vs. HEAT~1,10,32,36,42,48~100\r\n");

    tank.Flags2 = Bit(0);  // composite alone
    tank.VOL = 6;
    EXPECT_EQ(EquipmentTextLine(1), "Test Tank~Ruritania~60~HEAT~3~1~15~110, 150 vs. HEAT~1,10,32~50\r\n");
    tank.Flags2 = 0;
    tank.VOL = 999;
    EXPECT_EQ(EquipmentTextLine(1), "Test Tank~Ruritania~60~HEAT~3~1~15~100~1,10~100\r\n");
    tank.VOL = 0;  // no cross section: nothing after the notes
    EXPECT_EQ(EquipmentTextLine(1), "Test Tank~Ruritania~60~HEAT~3~1~15~100~1,10\r\n");

    EquipmentRecord& gun = EquipmentTable[2];
    gun = Record(9102, Bit(4) | Bit(13), Bit(28));  // note 60 is the last one listed
    gun.ARTY_RNG = 47;
    gun.SHELL_W = 15;
    gun.SAM_RNG = 8;
    gun.AP = 1;
    gun.DF = 6;
    EXPECT_EQ(EquipmentTextLine(2),
              "Field Gun~Ruritania~0~None~1~0~6~None~4,13,60, range=47, shell weight=15kg, aa range=8~n/a\r\n");
    gun.Flags2 = Bit(29);  // bits past note 60 are not listed
    EXPECT_EQ(EquipmentTextLine(2),
              "Field Gun~Ruritania~0~None~1~0~6~None~4,13, range=47, shell weight=15kg, aa range=8~n/a\r\n");

    EXPECT_EQ(EquipmentTextLine(0), "\r\nTanks\r\n");
    EXPECT_EQ(EquipmentTextLine(EquipmentCount), "");
}

TEST_F(EquipmentDatabaseTest, TheWeaponsTextFileIsWrittenOnlyWithTheSwitch) {
    ScratchFolder folder;
    const std::string oldData = DataFolder;
    DataFolder = folder.Path();
    const int32_t oldSwitch = UberdudeSwitch;

    UberdudeSwitch = 0;
    WriteEquipmentTextFile();
    EXPECT_FALSE(folder.Exists("qenz_weapons.txt"));
    EXPECT_EQ(EquipmentTable[1].DF, 13);  // derived all the same

    UberdudeSwitch = 1;
    WriteEquipmentTextFile();
    const std::string text = folder.Read("qenz_weapons.txt");
    UberdudeSwitch = oldSwitch;
    DataFolder = oldData;

    EXPECT_EQ(text.rfind("Castrelle Equipment\r\n\r\nEquipment~Info~Anti Armor~Anti Armor Type~Anti Personnel~Anti "
                         "Air~Defense~Armor~Notes~RCSB\r\n\r\nTanks\r\nTest Tank~",
                         0),
              0u);
    EXPECT_NE(text.find("\r\nNotes\r\n1:armored\r\n2:active defender\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n62:dual purpose missilestorpedo\r\n63:\r\nRCSB: Relative Cross Section Bias, a measure "
                        "of size."),
              std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 5), "size.");
}

TEST_F(EquipmentDatabaseTest, ImportDefaultsAndScaling) {
    // Scaled (no attribute): file values are raw and derived once.
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_1><AP>20</AP><ARMOR>120</ARMOR><FLAG0>2</FLAG0>"
                                              "<FLAG1>4</FLAG1></ITEM_1>")
                                         .c_str(),
                                     "test.eqp"),
              1);
    EXPECT_EQ(EquipmentTable[1].AP, 3);
    EXPECT_EQ(EquipmentTable[1].DF, 17);  // 120 / 10 + 5
    EXPECT_EQ(EquipmentTable[1].Flags1, Bit(1) | Bit(10));
    EXPECT_EQ(EquipmentTable[1].Flags2, 0u);  // missing FLAG4..FLAG7 count 0

    // SCALED "0": values stand as written; a missing element keeps the entry's value, an empty
    // one gives 0.
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_2><AP>20</AP><DF></DF><FLAG0>0</FLAG0></ITEM_2>", "0").c_str(),
                                     "test.eqp"),
              1);
    EXPECT_EQ(EquipmentTable[2].AP, 20);
    EXPECT_EQ(EquipmentTable[2].DF, 0);
    EXPECT_EQ(EquipmentTable[2].AT, 5);
    EXPECT_EQ(EquipmentTable[2].ARTY_RNG, 47);
    // An entry without its flag elements loses its flags: a category row becomes an entry.
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_0><AP>8</AP></ITEM_0>", "0").c_str(), "test.eqp"), 1);
    EXPECT_EQ(EquipmentTable[0].Flags1, 0u);
    // Entries the file does not name keep the built-in values (derived) each time.
    EXPECT_EQ(EquipmentTable[1].AP, 3);
    EXPECT_EQ(EquipmentTable[1].DF, 13);
    EXPECT_EQ(EquipmentTable[2].DF, 6);
}

TEST_F(EquipmentDatabaseTest, EveryImportStartsFromTheBuiltInTable) {
    // An item without AP: derived from the built-in 20 once (3), also on the second import.
    const std::string noAp = Database("<ITEM_1><DF>4</DF><FLAG0>2</FLAG0><FLAG1>4</FLAG1></ITEM_1>");
    ASSERT_EQ(ImportEquipmentXmlText(noAp.c_str(), "a.eqp"), 1);
    EXPECT_EQ(EquipmentTable[1].AP, 3);
    ASSERT_EQ(ImportEquipmentXmlText(noAp.c_str(), "a.eqp"), 1);
    EXPECT_EQ(EquipmentTable[1].AP, 3);

    // A partial database does not land on the previous scenario's table.
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_2><AT>99</AT></ITEM_2>", "0").c_str(), "b.eqp"), 1);
    EXPECT_EQ(EquipmentTable[2].AT, 99);
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_1><AT>1</AT></ITEM_1>", "0").c_str(), "c.eqp"), 1);
    EXPECT_EQ(EquipmentTable[2].AT, 5);
}

TEST_F(EquipmentDatabaseTest, NamesTakeTextSlotsOnlyWhenTheyChange) {
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_1><NAME>Test Tank</NAME><COUNTRY>Borduria</COUNTRY></ITEM_1>"
                                              "<ITEM_2><NAME>Heavy Gun</NAME><COUNTRY></COUNTRY></ITEM_2>"
                                              "<item_3><NAME>Lower Case</NAME></item_3>"
                                              "<ITEM_04><NAME>Leading Zero</NAME></ITEM_04>"
                                              "<ITEM_2018><NAME>Past The End</NAME></ITEM_2018>")
                                         .c_str(),
                                     "n.eqp"),
              1);
    EXPECT_EQ(EquipmentTable[1].NAME, 9101u);
    EXPECT_STREQ(Text(static_cast<int>(EquipmentTable[1].COUNTRY)), "Borduria");
    EXPECT_STREQ(EquipmentName(2), "Heavy Gun");
    EXPECT_EQ(EquipmentTable[2].COUNTRY, 9103u);  // an empty element keeps the text
    EXPECT_STREQ(EquipmentName(3), "Lower Case");  // element names ignore letter case
    EXPECT_STRNE(EquipmentName(4), "Leading Zero");
    const uint32_t slot = EquipmentTable[2].NAME;
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_5><NAME>Heavy Gun</NAME></ITEM_5>").c_str(), "n.eqp"), 1);
    EXPECT_EQ(EquipmentTable[5].NAME, slot);
}

TEST_F(EquipmentDatabaseTest, ABadFileChangesNothingAndSaysWhy) {
    struct Defect {
        const char* what;
        std::string text;
    };
    const std::string item = "<ITEM_1><AP>99</AP><NAME>Changed Name</NAME></ITEM_1>";
    const Defect defects[] = {
        {"not XML", "this is not a database"},
        {"binary bytes", std::string("\x01\x02\xFF\xFEQENR H scenario\x00\x01", 20)},
        {"empty", ""},
        {"unclosed element", "<MERO_EXE><UNITS><UNITS_DATABASE>" + item + "</UNITS_DATABASE>"},
        {"stray end tag", Database(item + "</ITEM_7>")},
        {"tag without a name", Database(item + "< >")},
        {"trailing junk", Database(item) + "<"},
        {"wrong document element", "<EQUIPMENT><UNITS><UNITS_DATABASE>" + item + "</UNITS_DATABASE></UNITS></EQUIPMENT>"},
        {"no UNITS", "<MERO_EXE><UNITS_DATABASE>" + item + "</UNITS_DATABASE></MERO_EXE>"},
        {"no UNITS_DATABASE", "<MERO_EXE><UNITS>" + item + "</UNITS></MERO_EXE>"},
        {"unknown entity", Database("<ITEM_1><NAME>A &bogus; B</NAME></ITEM_1>")},
    };
    // A first import so that the table differs from the built-in one.
    ASSERT_EQ(ImportEquipmentXmlText(Database("<ITEM_2><AT>42</AT></ITEM_2>", "0").c_str(), "good.eqp"), 1);
    EquipmentRecord before[EquipmentCount];
    std::memcpy(before, EquipmentTable, sizeof before);
    auto textBefore = std::make_unique<char[]>(sizeof TextTable);
    std::memcpy(textBefore.get(), TextTable, sizeof TextTable);

    for (const Defect& d : defects) {
        Headless().systemBoxes.clear();
        EXPECT_EQ(ImportEquipmentXmlText(d.text.c_str(), "bad.eqp"), 0) << d.what;
        EXPECT_EQ(std::memcmp(before, EquipmentTable, sizeof before), 0) << d.what;
        EXPECT_EQ(std::memcmp(textBefore.get(), TextTable, sizeof TextTable), 0) << d.what;
        ASSERT_EQ(Headless().systemBoxes.size(), 1u) << d.what;
        EXPECT_EQ(Headless().systemBoxes[0].rfind("XML Parsing error|XML Parsing error inside file 'bad.eqp'.\n", 0), 0u)
            << d.what << ": " << Headless().systemBoxes[0];
    }
}

TEST_F(EquipmentDatabaseTest, ABrokenFileOnDiskNeverEndsTheProgram) {
    ScratchFolder folder;
    // The game's hook ends the program; the import must not reach it.
    bool hookCalled = false;
    XmlParseErrorHook previous = SetXmlParseErrorHook([&](const char*, const char*) { hookCalled = true; });
    const std::string broken = folder.Write("graphics/Kursk.eqp", "<MERO_EXE><UNITS>");
    EquipmentRecord before[EquipmentCount];
    std::memcpy(before, EquipmentTable, sizeof before);
    EXPECT_EQ(ImportEquipmentXml(broken.c_str()), 0);
    EXPECT_FALSE(hookCalled);
    EXPECT_EQ(std::memcmp(before, EquipmentTable, sizeof before), 0);
    ASSERT_EQ(Headless().systemBoxes.size(), 1u);
    EXPECT_NE(Headless().systemBoxes[0].find("Kursk.eqp"), std::string::npos);

    // Through the data-file search: the scenario's own file first, else Equipment.eqp.
    const std::string oldData = DataFolder;
    DataFolder = folder.Path();
    SetGraphicsFolders("");
    folder.Write("graphics/Equipment.eqp", Database("<ITEM_2><AT>77</AT></ITEM_2>", "0"));
    LoadEquipmentDatabase("Kursk");  // broken: reported, nothing changes
    EXPECT_EQ(EquipmentTable[2].AT, 5);
    EXPECT_EQ(Headless().systemBoxes.size(), 2u);
    LoadEquipmentDatabase("Bastogne");  // none of its own: the common file
    EXPECT_EQ(EquipmentTable[2].AT, 77);
    DataFolder = oldData;
    SetGraphicsFolders("");
    SetXmlParseErrorHook(previous);
    EXPECT_FALSE(hookCalled);
}

TEST_F(EquipmentDatabaseTest, ABrokenEquipmentFileDoesNotStopAScenarioLoad) {
    BuildSampleScenario();
    const std::vector<uint8_t> bytes = SaveToBytes(0);
    ScratchFolder folder;
    const std::string oldData = DataFolder;
    DataFolder = folder.Path();
    folder.Write("graphics/Equipment.eqp", "<MERO_EXE><UNITS><UNITS_DATABASE><ITEM_1>");
    InstallHeadlessServices();
    InstallFileServices(&ScenarioFileServicesProvider());  // the load reaches the real import
    EquipmentRecord before[EquipmentCount];
    std::memcpy(before, EquipmentTable, sizeof before);
    EXPECT_EQ(LoadFromBytes(bytes, 0), 1);
    EXPECT_EQ(std::memcmp(before, EquipmentTable, sizeof before), 0);
    // The load resets to a new scenario first, which tries the common file too: each attempt is
    // reported, and each names the file.
    ASSERT_FALSE(Headless().systemBoxes.empty());
    for (const std::string& box : Headless().systemBoxes)
        EXPECT_NE(box.find("graphics/Equipment.eqp'"), std::string::npos) << box;
    DataFolder = oldData;
    SetGraphicsFolders("");
}

TEST_F(EquipmentDatabaseTest, NoFileFoundLeavesTheTableAsItIs) {
    ScratchFolder folder;
    const std::string oldData = DataFolder;
    DataFolder = folder.Path();
    SetGraphicsFolders("");
    EquipmentTable[1].AT = 31;
    LoadEquipmentDatabase("Nowhere");
    EXPECT_EQ(EquipmentTable[1].AT, 31);
    EXPECT_TRUE(Headless().systemBoxes.empty());
    DataFolder = oldData;
    SetGraphicsFolders("");
}

}  // namespace
