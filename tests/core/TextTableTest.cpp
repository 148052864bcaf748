/*
 * Checks the table of interface texts: its English defaults, the strings a language module lays
 * over them, and the screening of format strings. Tests that need a module describe one as a
 * ResourceTable, turn it into a handle with ModuleFromTable, store that in the global
 * ResourceModule and call LoadTextTable. Text then returns whatever the slot holds, while
 * TextFormat may fall back to English. ResourceModule is cleared before the handle is freed, so
 * that it never keeps a dead handle.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/EnglishTexts.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "tests/core/CoreFixture.h"

namespace {

using TextTableTest = CoreTest;

TEST_F(TextTableTest, EnglishDefaultsHoldTheFixedTexts) {
    EXPECT_STREQ(Text(11), "Castrelle");
    EXPECT_STREQ(Text(16), "English");
    EXPECT_STREQ(Text(17), "MDY");
    EXPECT_STREQ(Text(18), "/");
    EXPECT_STREQ(Text(19), "");
    EXPECT_STREQ(Text(1072), " (PBEM)");
    EXPECT_STREQ(Text(1618), "");
    EXPECT_STREQ(Text(1573), "January");
    EXPECT_STREQ(Text(1584), "December");
    // An id just below or just past the table gives an empty string, so callers need no range
    // check of their own.
    EXPECT_STREQ(Text(-1), "");
    EXPECT_STREQ(Text(TextSlotCount), "");
}

// Walks the defaults once, checking range, uniqueness, length and ascending order. The length is
// in bytes without the terminator, so an accented letter in UTF-8 counts more than once.
TEST_F(TextTableTest, EveryDefaultIsALocalisedIdOnceAndFitsItsSlot) {
    std::set<int> ids;
    for (int i = 0; i < EnglishTextCount; ++i) {
        const EnglishText& t = EnglishTexts[i];
        EXPECT_GE(t.id, 0);
        EXPECT_LT(t.id, LocalisedTextCount);
        EXPECT_TRUE(ids.insert(t.id).second) << "id " << t.id << " twice";
        EXPECT_LE(std::strlen(t.text), 254u) << "id " << t.id;
        if (i > 0) {
            EXPECT_LT(EnglishTexts[i - 1].id, t.id) << "ids out of order at " << t.id;
        }
    }
    // The loop above would pass on an empty table; this bound keeps it from succeeding without
    // checking anything.
    EXPECT_GT(EnglishTextCount, 500);
}

// The ids the combat planning, group composition, combat and loss report, air unit report and
// replacement priorities screens read all hold their texts, but those that are empty in English
// and six that no text of those screens is left for.
TEST_F(TextTableTest, TheIdsTheReportScreensReadHoldTheirTexts) {
    // Both ends of each pair are included, so {122, 122} stands for a single id.
    const std::pair<int, int> ranges[] = {{21, 27},     {122, 122},   {813, 813},   {972, 1017},  {1369, 1381},
                                          {1404, 1416}, {1477, 1481}, {1531, 1537}, {1555, 1555}, {1561, 1567},
                                          {1618, 1619}, {1830, 1839}, {2007, 2010}, {2022, 2025}, {4800, 4801}};
    // These ids lie inside the ranges. The comparison below works both ways: they must be empty,
    // and every other id in the ranges must not be.
    const std::set<int> empty = {22, 1618, 24, 1416};
    for (const auto& [first, last] : ranges)
        for (int id = first; id <= last; ++id) EXPECT_EQ(Text(id)[0] != 0, empty.count(id) == 0) << id;
    for (int id : {245, 280, 1198, 1851}) EXPECT_STREQ(Text(id), "") << id;
    // Each range takes its screens' texts in their order.
    EXPECT_STREQ(Text(973), "Our Attack:");
    // Filled slots alone would not reveal texts shifted by one id, so samples from the ranges are
    // compared word for word.
    EXPECT_STREQ(Text(1005), "is capable of limited cooperation in the attack");
    EXPECT_STREQ(Text(1007), "can cooperate poorly in the attack");
    EXPECT_STREQ(Text(4801), "Time expenditure is based on originally expended movement.");
    EXPECT_STREQ(Text(1369), "GROUP COMPOSITION");
    EXPECT_STREQ(Text(1372), "Full Report");
    EXPECT_STREQ(Text(1404), "LOSS REPORT");
    EXPECT_STREQ(Text(1531), "AIR UNIT REPORT");
    EXPECT_STREQ(Text(1561), "This is the air unit list down scroll button.");
    EXPECT_STREQ(Text(1477), "SPECIFIC UNIT REPLACEMENT PRIORITIES");
    EXPECT_STREQ(Text(1832), "Replacement Priority");
    EXPECT_STREQ(Text(1834), "Normal");
    EXPECT_STREQ(Text(1839), "Low");
    EXPECT_STREQ(Text(2025), "Left click to change unit reconstitution.");
}

TEST_F(TextTableTest, ReloadFromAModuleThatLacksSomeIdsKeepsTheDefaults) {
    // The ids must ascend, or ModuleFromTable refuses the table. The count 3 given to the table
    // below has to match this array.
    static const ResourceString strings[] = {{16, "Deutsch"}, {1573, "Januar"}, {4802, "letzter"}};
    static const ResourceTable table{ResourceTableMagic, ResourceTableVersion, strings, 3, nullptr, 0, nullptr, 0,
                                     nullptr,            0,                    nullptr, 0, nullptr};
    platform::ModuleHandle module = platform::ModuleFromTable(&table);
    ASSERT_NE(module, nullptr);
    ResourceModule = module;
    LoadTextTable();
    EXPECT_STREQ(Text(16), "Deutsch");
    EXPECT_STREQ(Text(1573), "Januar");
    EXPECT_STREQ(Text(4802), "letzter");
    // Ids 11 and 1584 are not among the module's strings, so their English texts must survive the
    // load.
    EXPECT_STREQ(Text(11), "Castrelle");
    EXPECT_STREQ(Text(1584), "December");
    ResourceModule = nullptr;
    platform::FreeResourceLibrary(module);
}

TEST_F(TextTableTest, ATableOutOfOrderIsNoModule) {
    // Magic and version are right here, so the descending ids 20 and 10 are the only reason for
    // the refusal. The second table fails on its magic of 0.
    static const ResourceString strings[] = {{20, "b"}, {10, "a"}};
    static const ResourceTable table{ResourceTableMagic, ResourceTableVersion, strings, 2, nullptr, 0, nullptr, 0,
                                     nullptr,            0,                    nullptr, 0, nullptr};
    EXPECT_EQ(platform::ModuleFromTable(&table), nullptr);
    static const ResourceTable wrong{0, ResourceTableVersion, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr};
    EXPECT_EQ(platform::ModuleFromTable(&wrong), nullptr);
}

// A language's wording of a format is taken only when it reads the arguments the English one is
// given, in the same kinds and order; else the English wording, never a format reading past them.
TEST_F(TextTableTest, AFormatFromALanguageIsTakenOnlyWithTheEnglishConversions) {
    struct Case {
        int id;
        const char* wording;
        bool taken;
    };
    // Flags, widths and precision may differ, and %% reads no argument, so "%-12s %3d" still
    // matches a string and a number. %i reads the same int as %d, but %ld reads a long, %n writes
    // through a pointer, and numbered arguments are refused even when they name the right values.
    const Case cases[] = {
        {TextId::ZoneRowsFormat, "%s %d: y=%d bis y=%d", true},
        {TextId::ZoneRowsFormat, "%-12s %3d y=%02d to y=%+d (100%%)", true},
        {TextId::ZoneRowsFormat, "%s %s y=%d to y=%d", false},      // a number read as a string
        {TextId::ZoneRowsFormat, "%s %d y=%d", false},              // one argument fewer
        {TextId::ZoneRowsFormat, "%s %d y=%d to y=%d %d", false},   // one more
        {TextId::ZoneRowsFormat, "%2$d %1$s y=%3$d to y=%4$d", false},
        {TextId::WeatherZoneNumber, "Zone %ld", false},
        {TextId::WeatherZoneNumber, "Zone %d%n", false},
        {TextId::WeatherZoneNumber, "Zone %", false},
        {TextId::WeatherZoneNumber, "Wetterzone %i", true},
    };
    for (const Case& c : cases) {
        // These arrays last for one turn of the loop, so the module built on them is freed before
        // the turn ends.
        const ResourceString strings[] = {{c.id, c.wording}};
        const ResourceTable table{ResourceTableMagic, ResourceTableVersion, strings, 1, nullptr, 0, nullptr, 0,
                                  nullptr,            0,                    nullptr, 0, nullptr};
        platform::ModuleHandle module = platform::ModuleFromTable(&table);
        ASSERT_NE(module, nullptr);
        ResourceModule = module;
        LoadTextTable();
        // The wording enters the table even when it is unfit as a format; only TextFormat turns it
        // down.
        EXPECT_STREQ(Text(c.id), c.wording);
        EXPECT_STREQ(TextFormat(c.id), c.taken ? c.wording : EnglishDefault(c.id)) << c.wording;
        ResourceModule = nullptr;
        platform::FreeResourceLibrary(module);
        // Loading with no module set brings the English texts back, so no wording carries over
        // into the next row. The check after the loop relies on this, since the last row's
        // "Wetterzone %i" was accepted.
        LoadTextTable();
    }
    EXPECT_STREQ(TextFormat(TextId::WeatherZoneNumber), "Weather zone %d");
}

}  // namespace
