#include <gtest/gtest.h>

#include <cstring>
#include <set>

#include "core/EnglishTexts.h"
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
    EXPECT_STREQ(Text(-1), "");
    EXPECT_STREQ(Text(TextSlotCount), "");
}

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
    EXPECT_GT(EnglishTextCount, 500);
}

TEST_F(TextTableTest, ReloadFromAModuleThatLacksSomeIdsKeepsTheDefaults) {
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
    EXPECT_STREQ(Text(11), "Castrelle");
    EXPECT_STREQ(Text(1584), "December");
    ResourceModule = nullptr;
    platform::FreeResourceLibrary(module);
}

TEST_F(TextTableTest, ATableOutOfOrderIsNoModule) {
    static const ResourceString strings[] = {{20, "b"}, {10, "a"}};
    static const ResourceTable table{ResourceTableMagic, ResourceTableVersion, strings, 2, nullptr, 0, nullptr, 0,
                                     nullptr,            0,                    nullptr, 0, nullptr};
    EXPECT_EQ(platform::ModuleFromTable(&table), nullptr);
    static const ResourceTable wrong{0, ResourceTableVersion, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr, 0, nullptr};
    EXPECT_EQ(platform::ModuleFromTable(&wrong), nullptr);
}

}  // namespace
