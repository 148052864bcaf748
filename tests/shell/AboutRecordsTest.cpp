// The about box's records: the credits file cut into lines (text-mode line ends, the 1,000-line
// and 131-byte limits on character boundaries, code-page bytes converted, '*' lines shorter than
// their prefix), and the version record compiled into the program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shell/AboutRecords.h"

namespace {

std::vector<std::string> Lines(const std::string& bytes) {
    return ReadCreditsLines(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

TEST(CreditsReaderTest, LinesEndAtLineFeedsWithoutTheirCarriageReturns) {
    EXPECT_EQ(Lines("%Head\r\nOne\nTwo"), (std::vector<std::string>{"%Head", "One", "Two"}));
    EXPECT_EQ(Lines("A\n\nB\n"), (std::vector<std::string>{"A", "", "B"}));
    EXPECT_TRUE(Lines("").empty());
    EXPECT_EQ(Lines(std::string("Cut\0here\n", 9)), (std::vector<std::string>{"Cut"}));
}

TEST(CreditsReaderTest, AThousandLinesAtMost) {
    std::string many;
    for (int i = 0; i < 1005; ++i) many += "line " + std::to_string(i) + "\n";
    const std::vector<std::string> lines = Lines(many);
    ASSERT_EQ(lines.size(), 1000u);
    EXPECT_EQ(lines.back(), "line 999");
}

TEST(CreditsReaderTest, LongLinesAreCutAt131BytesOnACharacterBoundary) {
    struct Case {
        std::string input;
        size_t bytes;
    };
    const std::string e = "\xC3\xA9";  // é in UTF-8, two bytes
    std::string odd = std::string(130, 'a') + e;  // 132 bytes: the é does not fit whole
    std::string even = std::string(129, 'a') + e;  // 131 bytes: it does
    // 131 code-page bytes of é (0xE9) become 262 bytes of UTF-8: 65 whole characters fit.
    const std::string codePage(131, '\xE9');
    const Case cases[] = {{odd, 130}, {even, 131}, {std::string(200, 'x'), 131}, {codePage, 130}};
    for (const Case& c : cases) {
        const std::vector<std::string> lines = Lines(c.input);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].size(), c.bytes);
    }
    EXPECT_EQ(Lines(codePage)[0].substr(0, 4), e + e) << "code-page bytes converted";
    EXPECT_EQ(Lines("caf\xE9\n")[0], "caf" + e);
    EXPECT_EQ(Lines("caf" + e + "\n")[0], "caf" + e) << "UTF-8 stays as it is";
}

TEST(CreditsReaderTest, WhatEachLineDraws) {
    struct Case {
        std::string line;
        CreditsStyle style;
        std::string shown;
    };
    const Case cases[] = {
        {"*    Star", CreditsStyle::Starred, "Star"}, {"*ab", CreditsStyle::Starred, ""},
        {"*", CreditsStyle::Starred, ""},           {"%Heading", CreditsStyle::Heading, "Heading"},
        {"%", CreditsStyle::Heading, ""},           {"Plain * %", CreditsStyle::Plain, "Plain * %"},
        {"", CreditsStyle::Plain, ""},
    };
    for (const Case& c : cases) {
        const CreditsLineShown shown = CreditsLineToShow(c.line);
        EXPECT_EQ(shown.style, c.style) << c.line;
        EXPECT_EQ(std::string(shown.text), c.shown) << c.line;
    }
}

TEST(VersionRecordTest, OnlyTheProgramsOwnFileHasOne) {
    VersionInfoBlock block;
    EXPECT_FALSE(ReadFileVersionInfo("/usr/bin/env", "/opt/vardane3", block));
    EXPECT_FALSE(block.present);
    EXPECT_EQ(FormatFileVersion(block), "");
    EXPECT_EQ(AboutVersionLine("Version 3.0.0.17", block), "Version ") << "an empty number after the word";
    uint32_t fixed[13];
    EXPECT_FALSE(GetFixedFileInfo(block, fixed));

    ASSERT_TRUE(ReadFileVersionInfo("/opt/vardane3", "/opt/vardane3", block));
    ASSERT_TRUE(GetFixedFileInfo(block, fixed));
    EXPECT_EQ(fixed[0], 0xFEEF04BDu);
    // The build's version 3.0: most significant word 3 and 0, least 0 and 0.
    EXPECT_EQ(fixed[2], 0x00030000u);
    EXPECT_EQ(fixed[3], 0u);
    EXPECT_EQ(FormatFileVersion(block), "3,0,0,0");
    EXPECT_EQ(AboutVersionLine("Version 3.0.0.17", block), "Version 3,0,0,0");
    EXPECT_EQ(block.translation >> 16, 0x0409u);
}

}  // namespace
