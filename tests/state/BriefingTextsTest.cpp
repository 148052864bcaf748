// The briefing texts as their dialogs edit them: defaults on opening, kept on cancel, the byte
// limit at a character boundary, line breaks and texts without their terminator.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/TextHelpers.h"
#include "state/BriefingTexts.h"
#include "state/Formations.h"
#include "state/ScenarioHeader.h"
#include "tests/kit/GameKit.h"

namespace {

const std::string Euro = "\xE2\x82\xAC";  // three bytes

class BriefingTextsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        std::memset(ScenarioHeader.texts, 0, sizeof ScenarioHeader.texts);
        std::memset(ForceRecords[0].name, 0, sizeof ForceRecords[0].name);
        std::memset(ForceRecords[1].name, 0, sizeof ForceRecords[1].name);
        std::strcpy(ForceRecords[0].name, "Northland");
        std::strcpy(ForceRecords[1].name, "Southland");
    }
};

TEST_F(BriefingTextsTest, EachDialogHasItsTemplateCaptionAndDefault) {
    struct Case {
        int kind;
        const char* templateName;
        const char* caption;
        const char* text;
    };
    const Case cases[] = {
        {BriefingDescription, "IDD_TEXTEDIT", "Scenario Description", "Enter the scenario description here."},
        {BriefingForce1Victory, "IDD_TEXTEDIT1", "Player 1 Victory", "Northland Victory"},
        {BriefingForce2Victory, "IDD_TEXTEDIT2", "Player 2 Victory", "Southland Victory"},
        {BriefingNoVictory, "IDD_TEXTEDIT3", "No Victory", "No Victory"},
    };
    for (const Case& c : cases) {
        EXPECT_STREQ(BriefingDialogOf(c.kind).templateName, c.templateName);
        EXPECT_STREQ(BriefingDialogOf(c.kind).caption, c.caption);
        // Opened and cancelled: the default stays in the header.
        EXPECT_EQ(OpenBriefingText(c.kind), c.text);
        EXPECT_STREQ(ScenarioHeader.texts[c.kind], c.text);
    }
}

TEST_F(BriefingTextsTest, AnEmptiedTextGetsItsDefaultNextTime) {
    std::strcpy(ScenarioHeader.texts[BriefingForce2Victory], "They held the river.");
    EXPECT_EQ(OpenBriefingText(BriefingForce2Victory), "They held the river.");
    StoreBriefingText(BriefingForce2Victory, "");
    EXPECT_EQ(ScenarioHeader.texts[BriefingForce2Victory][0], 0);
    EXPECT_EQ(OpenBriefingText(BriefingForce2Victory), "Southland Victory");
    StoreBriefingText(7, "nowhere");
    EXPECT_EQ(OpenBriefingText(-1), "");
}

TEST_F(BriefingTextsTest, LineBreaksRoundTripAsTheFilesHoldThem) {
    const std::string text = "First line\r\nSecond line\r\n\r\nFourth";
    StoreBriefingText(BriefingDescription, text);
    EXPECT_EQ(BriefingText(BriefingDescription), text);
    EXPECT_EQ(OpenBriefingText(BriefingDescription), text);
    EXPECT_EQ(CrLfLineBreaks("a\nb\rc\r\nd\n\n"), "a\r\nb\r\nc\r\nd\r\n\r\n");
    EXPECT_EQ(CrLfLineBreaks(text), text);
}

TEST_F(BriefingTextsTest, TheLimitCountsBytesAndCutsAtACharacterBoundary) {
    // 16,380 bytes and a three-byte character end exactly at the limit.
    const std::string fits = std::string(16380, 'a') + Euro;
    StoreBriefingText(BriefingDescription, fits);
    EXPECT_EQ(BriefingText(BriefingDescription), fits);
    // One byte more and the character would cross it: it goes whole.
    const std::string over = std::string(16381, 'a') + Euro;
    StoreBriefingText(BriefingDescription, over);
    EXPECT_EQ(BriefingText(BriefingDescription), std::string(16381, 'a'));
    EXPECT_EQ(ScenarioHeader.texts[BriefingDescription][16381], 0);
    EXPECT_EQ(ScenarioHeader.texts[BriefingDescription][ScenarioTextBytes - 1], 0);
    // A line break at the edge is not split into a lone "\r".
    StoreBriefingText(BriefingDescription, std::string(16382, 'a') + "\r\nb");
    EXPECT_EQ(BriefingText(BriefingDescription), std::string(16382, 'a'));

    // Typing and pasting: what fits beside the text that stays.
    EXPECT_EQ(BriefingInsertBytes(16380, 0, Euro + Euro), 3u);
    EXPECT_EQ(BriefingInsertBytes(16380, 3, Euro + Euro), 6u);
    EXPECT_EQ(BriefingInsertBytes(16381, 0, Euro), 0u);
    EXPECT_EQ(BriefingInsertBytes(16383, 0, "x"), 0u);
    EXPECT_EQ(BriefingInsertBytes(16382, 0, "\r\n"), 0u);
    EXPECT_EQ(BriefingInsertBytes(10, 50, "xyz"), 3u) << "a selection larger than the text counts as all of it";
}

TEST_F(BriefingTextsTest, ATextWithoutItsTerminatorIsReadWithinItsBuffer) {
    std::memset(ScenarioHeader.texts[BriefingNoVictory], 'z', ScenarioTextBytes);  // and texts[4] does not exist
    const std::string text = OpenBriefingText(BriefingNoVictory);
    EXPECT_EQ(text, std::string(BriefingTextMaxBytes, 'z'));
    std::memset(ScenarioHeader.texts[BriefingDescription], 'y', ScenarioTextBytes);
    EXPECT_EQ(BriefingText(BriefingDescription).size(), BriefingTextMaxBytes) << "not running into the next text";
    StoreBriefingText(BriefingDescription, std::string("cut\0here", 8));
    EXPECT_EQ(BriefingText(BriefingDescription), "cut");
}

}  // namespace
