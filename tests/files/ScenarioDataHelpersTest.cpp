// The scenario data helpers: trigger and effect names, place names, texts added at run time,
// extensions, start dates, year folders and the scenario's document.
#include <gtest/gtest.h>

#include <climits>
#include <cstring>
#include <memory>
#include <string>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "files/ScenarioDataHelpers.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/EventRules.h"
#include "state/PlaceNames.h"
#include "tests/files/FilesTestKit.h"
#include "tests/kit/ScratchFolder.h"

namespace {

class DataHelpersTest : public FilesTest {
protected:
    void SetUp() override {
        FilesTest::SetUp();
        saved_ = std::make_unique<char[]>(sizeof TextTable);
        std::memcpy(saved_.get(), TextTable, sizeof TextTable);
        for (PlaceName& p : PlaceNameTable) p = PlaceName{999, 999, {}};
    }
    void TearDown() override {
        std::memcpy(TextTable, saved_.get(), sizeof TextTable);
        FilesTest::TearDown();
    }
    static void Place(int i, const char* name, int32_t x, int32_t y) {
        PlaceNameTable[i] = PlaceName{x, y, {}};
        std::snprintf(PlaceNameTable[i].name, sizeof PlaceNameTable[i].name, "%s", name);
    }
    static int HighestUsedSlot() {
        for (int i = TextSlotCount - 2; i >= 0; --i)
            if (TextTable[i][0]) return i;
        return -1;
    }

private:
    std::unique_ptr<char[]> saved_;
};

TEST_F(DataHelpersTest, NameLookupsAreExactAndFollowTheTextTable) {
    struct Case {
        bool trigger;
        const char* name;
        int32_t kind;
    };
    const Case cases[] = {
        {false, "Nuclear Attack", 67}, {true, "turn", -1},       {true, "Turn", 3},
        {true, "Unit destroyed", 15},  {true, "No trigger", 0},  {false, "Pestilence 2", 69},
        {false, "Withdraw army", 36},  {false, "Form'n orders", 51}, {false, "Storms ", -1},
        {false, "", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.trigger ? EventTriggerIndex(c.name) : EventEffectIndex(c.name), c.kind) << c.name;
    EXPECT_EQ(EventTriggerIndex(nullptr), -1);
    EXPECT_STREQ(EventTriggerName(16), "");
    EXPECT_STREQ(EventEffectName(-1), "");

    // A language library that translates a name changes what the lookup matches; the English
    // name is still understood, so that an events file written in English (or under any other
    // language, by its English names) keeps its events.
    std::snprintf(TextTable[1865], TextSlotBytes, "%s", "Attaque nucleaire");
    EXPECT_EQ(EventEffectIndex("Nuclear Attack"), 67);
    EXPECT_EQ(EventEffectIndex("Attaque nucleaire"), 67);
    EXPECT_STREQ(EventEffectName(67), "Attaque nucleaire");
    // A translated name that is another kind's English name means the kind it names now.
    std::snprintf(TextTable[510], TextSlotBytes, "%s", "Turn");
    EXPECT_EQ(EventTriggerIndex("Turn"), 0);
    EXPECT_EQ(EventTriggerIndex("Storms "), -1);
}

TEST_F(DataHelpersTest, PlaceNamesMoveDeleteAndFillFreedRecords) {
    Place(0, "Arnhem", 3, 4);
    Place(2, "Nijmegen", 5, 6);  // record 1 was freed by an editor

    SetPlaceName("Nijmegen", 7, 8);  // beyond the gap: found, moved, not duplicated
    EXPECT_EQ(PlaceNameTable[2].x, 7);
    EXPECT_EQ(PlaceNameTable[2].y, 8);
    EXPECT_EQ(PlaceNameTable[1].name[0], 0);

    SetPlaceName("Grave", 9, 10);  // a new name takes the first free record
    EXPECT_STREQ(PlaceNameTable[1].name, "Grave");
    EXPECT_EQ(PlaceNameTable[1].x, 9);

    SetPlaceName("Arnhem", -1, -1);  // deleted
    EXPECT_EQ(PlaceNameTable[0].name[0], 0);
    EXPECT_EQ(PlaceNameTable[0].x, -1);
    EXPECT_EQ(PlaceNameTable[0].y, -1);

    SetPlaceName("Eindhoven", -1, -1);  // deleting a place that is not there adds nothing
    SetPlaceName("", 1, 1);             // nor does an empty name
    for (const PlaceName& p : PlaceNameTable) {
        EXPECT_STRNE(p.name, "Eindhoven");
        EXPECT_FALSE(p.x == 1 && p.y == 1);
    }

    // A long name keeps its first 25 characters and finds itself again.
    const char* longName = "Abcdefghijklmnopqrstuvwxyz0123";  // 30 characters
    SetPlaceName(longName, 11, 12);
    EXPECT_STREQ(PlaceNameTable[0].name, "Abcdefghijklmnopqrstuvwxy");
    SetPlaceName(longName, 13, 14);
    EXPECT_EQ(PlaceNameTable[0].x, 13);
    int copies = 0;
    for (const PlaceName& p : PlaceNameTable) copies += std::strcmp(p.name, "Abcdefghijklmnopqrstuvwxy") == 0;
    EXPECT_EQ(copies, 1);

    // A multi-byte character is never cut in half: 24 letters and a two-byte letter make 26 bytes.
    SetPlaceName("ABCDEFGHIJKLMNOPQRSTUVWX\xC3\xA9", 15, 16);
    int at = -1;
    for (int i = 0; i < PlaceNameCount; ++i)
        if (PlaceNameTable[i].x == 15) at = i;
    ASSERT_GE(at, 0);
    EXPECT_STREQ(PlaceNameTable[at].name, "ABCDEFGHIJKLMNOPQRSTUVWX");
}

TEST_F(DataHelpersTest, AFullPlaceTableAddsNothing) {
    for (int i = 0; i < PlaceNameCount; ++i) Place(i, ("P" + std::to_string(i)).c_str(), 1, 1);
    PlaceName before[PlaceNameCount];
    std::memcpy(before, PlaceNameTable, sizeof before);
    SetPlaceName("Extra", 2, 2);
    EXPECT_EQ(std::memcmp(before, PlaceNameTable, sizeof before), 0);
    SetPlaceName("P799", 5, 5);  // the last record is still found
    EXPECT_EQ(PlaceNameTable[799].x, 5);
}

TEST_F(DataHelpersTest, FindOrAddTextReusesSlotsAndStopsBeforeTheFallback) {
    const int highest = HighestUsedSlot();
    ASSERT_LT(highest, 9990);
    const int32_t slot = FindOrAddTextId("Ruritanian tank");
    EXPECT_EQ(slot, highest + 1);
    EXPECT_STREQ(TextTable[slot], "Ruritanian tank");
    EXPECT_EQ(FindOrAddTextId("Ruritanian tank"), slot);
    EXPECT_EQ(FindOrAddText("Ruritanian tank"), TextTable[slot]);
    EXPECT_EQ(FindOrAddTextId("Scenario Header:"), 1495);  // a localised text is found where it is

    // A text longer than a slot keeps 254 bytes, never half a character, and finds itself again.
    std::string longText(253, 'x');
    longText += "\xC3\xA9yyyy";  // the two-byte letter would straddle byte 254
    const int32_t longSlot = FindOrAddTextId(longText.c_str());
    EXPECT_EQ(std::strlen(TextTable[longSlot]), 253u);
    EXPECT_EQ(TextTable[longSlot][253], 0);
    EXPECT_EQ(FindOrAddTextId(longText.c_str()), longSlot);

    // Fill up to slot 9997: the next new text gets the fallback slot and is not stored.
    std::snprintf(TextTable[9997], TextSlotBytes, "%s", "last");
    const std::string fallbackBefore = TextTable[9999];
    EXPECT_EQ(FindOrAddTextId("one more"), 9999);
    EXPECT_EQ(TextTable[9998][0], 0);
    EXPECT_EQ(fallbackBefore, TextTable[9999]);
    EXPECT_EQ(FindOrAddTextId("last"), 9997);  // existing texts are still found
}

TEST_F(DataHelpersTest, EquipmentNamesAreConvertedOncePerSlot) {
    std::snprintf(TextTable[9500], TextSlotBytes, "%s", "Pz\xE4nzer");  // code page: a-umlaut
    EquipmentTable[1].NAME = 9500;
    EquipmentTable[2].NAME = 9500;  // two records share the slot
    EquipmentTable[3].NAME = 123456;  // a broken id is left alone
    ConvertEquipmentNamesToUtf8();
    EXPECT_STREQ(TextTable[9500], "Pz\xC3\xA4nzer");
}

TEST_F(DataHelpersTest, StripExtensionAndDefaultStartDate) {
    EXPECT_STREQ(StripExtension("Kursk.sce").c_str(), "Kursk");
    EXPECT_STREQ(StripExtension("Kursk").c_str(), "Kursk");
    EXPECT_STREQ(StripExtension(".sce").c_str(), "");
    EXPECT_STREQ(StripExtension("a.b").c_str(), "a.b");
    EXPECT_STREQ(StripExtension(nullptr).c_str(), "");

    // The date a new scenario gets counts; the first of the first month of 1939 does not.
    ResetCalendar();
    EXPECT_TRUE(IsDefaultStartDate());
    Calendar.startYear = 1939;
    Calendar.startMonth = 9;
    Calendar.startDay = 6;
    Calendar.turnLengthCode = 2;  // only the date is compared
    EXPECT_TRUE(IsDefaultStartDate());
    Calendar.startDay = 5;
    EXPECT_FALSE(IsDefaultStartDate());
    Calendar.startDay = 6;
    Calendar.startMonth = 8;
    EXPECT_FALSE(IsDefaultStartDate());
    Calendar.startMonth = 9;
    Calendar.startYear = 1940;
    EXPECT_FALSE(IsDefaultStartDate());
    Calendar.startYear = 1939;
    Calendar.startMonth = 1;
    Calendar.startDay = 1;
    EXPECT_FALSE(IsDefaultStartDate());
    ResetCalendar();
}

TEST_F(DataHelpersTest, YearFoldersCountDownFromTheYearAfterTheStart) {
    ScratchFolder folder;
    folder.MakeFolder("sound1850");
    folder.MakeFolder("sound1941");
    const std::string base = folder.File("sound");
    char out[300];

    Calendar.startYear = 1939;  // tries 1940 first, finds nothing until 1850
    FindYearFolder(base.c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), base + "1850/");

    Calendar.startYear = 1944;  // 1945 down: 1941 is the first that exists
    FindYearFolder(base.c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), base + "1941/");

    Calendar.startYear = 1800;  // only 1850 is tried
    FindYearFolder(base.c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), base + "1850/");

    // A damaged scenario's year beyond four digits starts from 9999 (not from every number
    // below its own, which would take hours).
    folder.MakeFolder("sound9999");
    Calendar.startYear = INT32_MAX;
    FindYearFolder(base.c_str(), out, sizeof out);
    EXPECT_EQ(std::string(out), base + "9999/");

    char small[8];  // a folder that does not fit is not used; the base is cut to fit
    FindYearFolder(base.c_str(), small, sizeof small);
    EXPECT_EQ(std::strlen(small), 7u);
}

TEST_F(DataHelpersTest, TheScenarioDocumentIsFoundOnTheNinthTry) {
    ScratchFolder folder;
    std::snprintf(LastFileFolder, sizeof LastFileFolder, "%s", folder.Path().c_str());
    char out[261];
    EXPECT_FALSE(FindScenarioDocument("Kursk v.2", out, sizeof out));
    EXPECT_EQ(std::string(out), folder.File("Kursk.ppt"));  // the last path tried

    folder.Write("Kursk.pdf", "%PDF");
    ASSERT_TRUE(FindScenarioDocument("Kursk v.2", out, sizeof out));
    EXPECT_EQ(std::string(out), folder.File("Kursk.pdf"));

    folder.Write("Kursk v.2.TXT", "notes");  // letter case of the extension does not matter
    ASSERT_TRUE(FindScenarioDocument("Kursk v.2", out, sizeof out));
    EXPECT_EQ(std::string(out), folder.File("Kursk v.2.TXT"));

    InstallHeadlessServices();
    EXPECT_TRUE(OpenScenarioDocument("Kursk v.2"));
    ASSERT_EQ(Headless().openedDocuments.size(), 1u);
    EXPECT_EQ(Headless().openedDocuments[0], folder.File("Kursk v.2.TXT"));
    EXPECT_TRUE(OpenScenarioDocument("Nothing"));
    EXPECT_EQ(Headless().openedDocuments.size(), 1u);

    // A path that does not fit the caller's buffer counts as not found.
    char small[16];
    EXPECT_FALSE(FindScenarioDocument("Kursk v.2", small, sizeof small));
}

}  // namespace
