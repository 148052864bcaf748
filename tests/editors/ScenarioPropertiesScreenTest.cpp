// The "Scenario Properties" screen: the box's height and lines worked out by hand from the flags
// (81 + 9 per line, centred in the 632 x 434 window; status 22 below its top, lines from 36, 9
// apart; the exit button 37 above its bottom), the hover hint, the exit button's press, a miss,
// the keys and messages that end it, and the restore.
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "editors/ScenarioPropertiesScreen.h"
#include "state/ScenarioHeader.h"
#include "tests/editors/EditorScreenKit.h"

namespace {

using Args = std::vector<int32_t>;

class ScenarioPropertiesScreenTest : public EditorScreenTest {};

TEST_F(ScenarioPropertiesScreenTest, BoxAndLinesByTheFlags) {
    struct Case {
        CompletenessFlags flags;
        int32_t height, top;
        const char* status;
        std::vector<const char*> lines;
    } cases[] = {
        {0, 81, 176, "This scenario is valid.", {}},
        {(1u << 0) | (1u << 19), 99, 167, "This scenario is valid, but may need additional work.",
         {"Use Edit Environment to define the environment. (optional)", "Use Edit Map to create a map. (optional)"}},
        {1u << 24, 90, 172, "Caution: This scenario is not fully defined.",
         {"There is a problem with at least one event."}},
    };
    for (const Case& c : cases) {
        toolkit_.calls.clear();
        DrawScenarioProperties(c.flags);
        const auto panels = toolkit_.Named("LabelWithHelp");
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0].args, (Args{612, c.height, 0, 1}));
        EXPECT_EQ(ScenarioPropertiesBox.y, c.top);
        // Each line fitted across the box inside its frame, from its ink's top (2 above where the
        // line stands) one step high: the status to the first line, the lines 9 apart.
        const auto texts = toolkit_.Named("DrawTextInBox");
        const int32_t centre = static_cast<int32_t>(gfx::TextAlign::Centre);
        ASSERT_EQ(texts.size(), 1 + c.lines.size());
        EXPECT_EQ(texts[0].text, c.status);
        EXPECT_EQ(texts[0].args, (Args{18, c.top + 20, 596, 14, FontSmall, 0, centre}));
        for (size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(texts[1 + i].text, c.lines[i]);
            EXPECT_EQ(texts[1 + i].args,
                      (Args{18, c.top + 34 + 9 * static_cast<int32_t>(i), 596, 9, FontSmall, 0, centre}));
        }
        EXPECT_EQ(toolkit_.Named("DrawButton")[0].args, (Args{304, c.top + c.height - 37, 0, 0, 0}));
        EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Showing scenario properties.");
        EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "Click here to exit.");
    }
}

TEST_F(ScenarioPropertiesScreenTest, TheTitleIsCutBeforeItsVersion) {
    std::snprintf(ScenarioHeader.title, sizeof ScenarioHeader.title, "%s", "Varn Crossing v.2");
    DrawScenarioProperties(0);
    EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].text, "Scenario Properties - Varn Crossing");
}

TEST_F(ScenarioPropertiesScreenTest, HoverMissAndTheExitButton) {
    DrawScenarioProperties(0);  // exit button at (304, 220)
    Headless().helpLines.clear();
    Move(100, 100);   // nowhere: the hint is emptied
    Move(101, 100);   // the same: nothing rewritten
    Move(310, 230);   // the exit button
    Click(50, 50);    // a miss beeps
    Click(310, 230);  // the exit
    Char(27);         // never reached
    ScenarioPropertiesLoop();
    EXPECT_EQ(Headless().helpLines,
              (std::vector<std::string>{"", "Click here to exit.", "", "Click here to exit."}));
    EXPECT_EQ(editors::BeepCount, 1);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(toolkit_.Named("DrawButtonPressedImage")[0].args, (Args{304, 220}));
    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(m, 0, 0, platform::PM_REMOVE));
    EXPECT_EQ(m.message, platform::WM_CHAR) << "the loop ended at the click";
}

TEST_F(ScenarioPropertiesScreenTest, KeysAndMessagesEndIt) {
    const uint32_t enders[][2] = {{platform::WM_CHAR, 13},
                                  {platform::WM_CHAR, 27},
                                  {platform::WM_COMMAND, 40001},
                                  {platform::WM_DESTROY, 0}};
    for (const auto& e : enders) {
        platform::ResetMessageQueue();
        DrawScenarioProperties(0);
        platform::PostMessage(e[0], e[1], 0);
        Char('x');
        ScenarioPropertiesLoop();
        platform::Message m;
        EXPECT_TRUE(platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) << e[0];
    }
    // A quit ends it at once: an empty queue answers the end of the program here.
    platform::ResetMessageQueue();
    ScenarioPropertiesLoop();
}

TEST_F(ScenarioPropertiesScreenTest, RunRestoresTheScreenAndClearsThePanelFlag) {
    Headless().screenPanelActive = 1;
    Char(13);
    RunScenarioProperties();
    ASSERT_GE(toolkit_.calls.size(), 2u);
    EXPECT_EQ(toolkit_.calls[toolkit_.calls.size() - 2].name, "RestoreSavedScreen");
    EXPECT_EQ(toolkit_.calls.back().name, "PresentAll");
    EXPECT_EQ(Headless().screenPanelActive, 0);
}

}  // namespace
