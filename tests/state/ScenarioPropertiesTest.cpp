// The lines of the scenario properties screen: title, status sentence, one line per flag and the
// box's height.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "state/ScenarioHeader.h"
#include "state/ScenarioProperties.h"
#include "tests/kit/GameKit.h"

namespace {

// Feeds chosen completeness flags and titles to DescribeScenarioProperties and checks the view it
// returns. The flags come in as an argument, so the first test needs no scenario set up for them;
// titles are read from the global ScenarioHeader, which SetTitle must fill before the call. The
// last test calls the form without an argument, which takes its flags from the scenario in memory.
// SetTitle clears the field first, so a short title keeps no tail of a longer one, and a title
// that fills the field gets no terminator.
class ScenarioPropertiesTest : public GameTest {
protected:
    static void SetTitle(const std::string& title) {
        std::memset(ScenarioHeader.title, 0, sizeof ScenarioHeader.title);
        std::memcpy(ScenarioHeader.title, title.data(), std::min(title.size(), sizeof ScenarioHeader.title));
    }
};

TEST_F(ScenarioPropertiesTest, StatusLinesAndHeightFollowTheFlags) {
    struct Case {
        CompletenessFlags flags;
        const char* status;
        int height;
        // Null where no line is expected, so that lines[0] is not compared.
        const char* firstLine;
    };
    const Case cases[] = {
        {0, "This scenario is valid.", 81, nullptr},
        {(1u << 0) | (1u << 18), "This scenario is valid, but may need additional work.", 99,
         "Use Edit Environment to define the environment. (optional)"},
        {1u << 24, "Caution: This scenario is not fully defined.", 90, "There is a problem with at least one event."},
        {(1u << 6) | (1u << 23), "Caution: This scenario is not fully defined.", 99,
         "Use Edit Forces to define force 1 units. (critical)"},
        {1u << 30, "This scenario is valid, but may need additional work.", 90, ""},  // an unused bit: an empty line
    };
    for (const Case& c : cases) {
        const ScenarioPropertiesView view = DescribeScenarioProperties(c.flags);
        EXPECT_STREQ(view.status, c.status) << c.flags;
        EXPECT_EQ(view.boxHeight, c.height) << c.flags;
        // The box is 81 high when empty and grows by 9 a line: a height of 99 means (99 - 81) / 9
        // = 2 lines.
        EXPECT_EQ(view.lineCount, (c.height - 81) / 9) << c.flags;
        if (c.firstLine) {
            EXPECT_STREQ(view.lines[0], c.firstLine) << c.flags;
        }
    }
    // Bit 0 takes lines[0], so bit 18 must come second, however the flags were combined.
    const ScenarioPropertiesView two = DescribeScenarioProperties((1u << 18) | (1u << 0));
    EXPECT_STREQ(two.lines[1], "Use Edit Events to define events. (optional)") << "in bit order";
    // Bits 0 to 24 all set, hence 25 lines and a height of 306.
    const ScenarioPropertiesView all = DescribeScenarioProperties(0x01FFFFFFu);
    EXPECT_EQ(all.lineCount, 25);
    EXPECT_EQ(all.boxHeight, 81 + 9 * 25);
    EXPECT_STREQ(all.helpLine, "Showing scenario properties.");
    EXPECT_STREQ(all.exitHint, "Click here to exit.");
}

// The cut falls at the first " v." that is not at the very start, and the space before it goes
// too: "A v.1 v.2" leaves just "A".
TEST_F(ScenarioPropertiesTest, TitleIsCutBeforeItsVersion) {
    struct Case {
        std::string title;
        const char* shown;
    };
    const Case cases[] = {
        {"Ridge Road v.1.2", "Scenario Properties - Ridge Road"},
        {"Ridge Road", "Scenario Properties - Ridge Road"},
        {" v.2 Alpha", "Scenario Properties -  v.2 Alpha"},  // at the very start it is no version
        {"A v.1 v.2", "Scenario Properties - A"},
    };
    for (const Case& c : cases) {
        SetTitle(c.title);
        EXPECT_STREQ(DescribeScenarioProperties(0).title.c_str(), c.shown) << c.title;
    }
    // A file's title without a terminator is read within its field (and a title keeps 263 bytes).
    SetTitle(std::string(sizeof ScenarioHeader.title, 'x'));
    // Going through c_str() compares only up to the first terminator; the field's last byte is
    // given up, so one x fewer is shown than was stored.
    EXPECT_EQ(std::string(DescribeScenarioProperties(0).title.c_str()),
              "Scenario Properties - " + std::string(sizeof ScenarioHeader.title - 1, 'x'));
}

TEST_F(ScenarioPropertiesTest, TheScenarioInMemoryIsChecked) {
    const ScenarioPropertiesView view = DescribeScenarioProperties();
    const CompletenessFlags flags = CheckScenarioComplete();
    EXPECT_NE(flags & CriticalCompletenessMask, 0u) << "a fresh scenario has no units";
    EXPECT_STREQ(view.status, "Caution: This scenario is not fully defined.");
    // Each set flag gives one line, so the view and a separate check of the same scenario must
    // agree on the count.
    EXPECT_EQ(view.lineCount, __builtin_popcount(flags));
}

}  // namespace
