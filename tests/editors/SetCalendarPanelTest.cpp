// The "Set Calendar" panel drawn by the editors: opened over the whole 632 x 434 window, its seven
// buttons in a column at x 248 from y 60, 30 pixels apart, its status lines at (20, 290), 16
// pixels apart; a click that changes the calendar redraws that button and the status lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "editors/EditorScreens.h"
#include "editors/SetCalendarPanel.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "engine/editing/SetCalendarClicks.h"
#include "tests/editors/EditorScreenKit.h"
#include "tests/kit/PseudoSweep.h"
#include "tests/kit/ScreenKit.h"

namespace {

using pseudosweep::PseudoLanguageFile;

class SetCalendarPanelTest : public EditorScreenTest {};

using Args = std::vector<int32_t>;

TEST_F(SetCalendarPanelTest, OpensRunsAndRestores) {
    RunSetCalendar();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "Set Calendar");
    EXPECT_EQ(panels[0].args, (Args{632, 434, 1, 1}));
    EXPECT_EQ(SetCalendarPanel.width, 632);
    EXPECT_EQ(SetCalendarPanel.height, 434);

    // The English labels fit 136-pixel faces in the font's own face.
    const auto buttons = toolkit_.Named("DrawTextButtonOfSet");
    ASSERT_EQ(buttons.size(), static_cast<size_t>(SetCalendarButtonCount));
    EXPECT_EQ(buttons[0].text, "Full week turns");
    EXPECT_EQ(buttons[0].args, (Args{248, 60, 136, 0}));
    EXPECT_EQ(buttons[4].text, "Start year: 1940");
    EXPECT_EQ(buttons[4].args, (Args{248, 180, 136, 0}));
    EXPECT_EQ(buttons[6].text, "Exit");
    EXPECT_EQ(buttons[6].args, (Args{248, 240, 136, 0}));

    // The three status lines, each fitted to its third of the strip they are cleared in.
    const auto status = toolkit_.Named("DrawTextInBox");
    const int32_t left = static_cast<int32_t>(gfx::TextAlign::Left);
    ASSERT_EQ(status.size(), 3u);
    EXPECT_EQ(status[0].text, "Current scenario turn length: Full week turns");
    EXPECT_EQ(status[0].args, (Args{20, 290, 592, 16, FontSmall, 0, left}));
    EXPECT_EQ(status[2].args, (Args{20, 322, 592, 16, FontSmall, 0, left}));

    // The panel shown once drawn, the loop run, then the screen under it put back and shown.
    EXPECT_EQ(toolkit_.Named("PresentRect").back().args, (Args{0, 0, 632, 434}));
    // The loop is the editors' own now: it wrote its help line and ended with the empty queue;
    // the line ended with the panel.
    const auto& lines = Headless().helpLines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Set Calendar"), lines.end());
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "");
    ASSERT_GE(toolkit_.calls.size(), 2u);
    EXPECT_EQ(toolkit_.calls[toolkit_.calls.size() - 2].name, "RestoreSavedScreen");
    EXPECT_EQ(toolkit_.calls.back().name, "PresentAll");
}

TEST_F(SetCalendarPanelTest, AClickRedrawsItsButtonAndTheStatusLines) {
    RunSetCalendar();
    toolkit_.calls.clear();
    Headless().numberAnswers = {25};
    EXPECT_FALSE(ClickSetCalendarButton(5));  // last turn 25
    // The clicked button first, then the rest of the column, whose face follows every label.
    const auto buttons = toolkit_.Named("DrawTextButtonOfSet");
    ASSERT_EQ(buttons.size(), static_cast<size_t>(SetCalendarButtonCount));
    EXPECT_EQ(buttons[0].text, "Last turn: 25");
    EXPECT_EQ(buttons[0].args, (Args{248, 210, 136, 0}));
    EXPECT_EQ(toolkit_.Named("PresentRect")[0].args, (Args{248, 210, 136, 17}));
    // The old status lines are cleared before the new ones are written (the column kept its width).
    EXPECT_EQ(toolkit_.Named("ClearRectToBackground")[0].args, (Args{20, 290, 592, 48}));
    const auto status = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(status.size(), 3u);
    EXPECT_EQ(status[1].text, "Current scenario last turn: 25 (March 24th, 1941)");
    // The new lines are shown: the strip is presented after the last of them is drawn.
    ASSERT_FALSE(toolkit_.calls.empty());
    EXPECT_EQ(toolkit_.calls.back().name, "PresentRect");
    EXPECT_EQ(toolkit_.calls.back().args, (Args{20, 290, 592, 48}));

    // The exit button changes nothing and draws nothing.
    toolkit_.calls.clear();
    EXPECT_TRUE(ClickSetCalendarButton(SetCalendarExitButton));
    EXPECT_TRUE(toolkit_.calls.empty());
}

// The seven labels, in English and under the pseudo language, with a start year and a last turn
// of many figures: on the mostly empty panel the column takes the width its labels need before a
// face steps down, every label is drawn in the font's own face (one face for the column), inside
// its button and the panel, and no button covers the status lines. After a click that makes a
// label longer, the column is drawn again in one face.
TEST_F(SetCalendarPanelTest, TheColumnsLabelsShareTheFontsOwnFaceInEveryLanguage) {
    const int32_t ownFaceRows = gfx::CModelFaces(FontMedium).InkRows(0);
    for (const bool pseudoLanguage : {false, true}) {
        std::unique_ptr<PseudoLanguageFile> pseudo;
        if (pseudoLanguage) {
            pseudo = std::make_unique<PseudoLanguageFile>(VD_PSEUDO_LANG);
            ASSERT_TRUE(pseudo->InUse());
        }
        const std::string language = pseudoLanguage ? "pseudo: " : "English: ";
        for (const int32_t lastTurn : {8, 2999}) {
            Calendar.lastTurn = lastTurn;
            toolkit_.ForgetInks();
            toolkit_.calls.clear();
            RunSetCalendar();
            std::vector<ScreenRect> drawn;
            for (int b = 0; b < SetCalendarButtonCount; ++b) {
                const std::string label = SetCalendarButtonText(b).c_str();
                const ScreenRect r = SetCalendarButtonRect(b);
                const std::string name = language + label;
                EXPECT_GE(r.x, SetCalendarPanel.x + 20) << name;
                EXPECT_LE(r.x + r.width, SetCalendarPanel.x + SetCalendarPanel.width - 20) << name;
                EXPECT_LE(r.y + r.height, SetCalendarPanel.y + 290) << name << ": above the status lines";
                int found = 0;
                for (const gfx::DrawnInk& ink : toolkit_.inks) {
                    if (ink.text != label) continue;
                    ++found;
                    EXPECT_EQ(ink.line, label) << name << ": drawn whole";
                    EXPECT_EQ(ink.ink.height, ownFaceRows) << name << ": drawn in the font's own face";
                    EXPECT_GE(ink.ink.x, r.x) << name;
                    EXPECT_LE(ink.ink.x + ink.ink.width, r.x + r.width) << name;
                }
                EXPECT_EQ(found, 1) << name << " drawn";
                drawn.push_back(r);
            }
            for (const ScreenRect& r : drawn) EXPECT_EQ(r.width, drawn[0].width) << language << "one width for the column";
        }
        // A click that lengthens a label draws the whole column again in one face.
        Calendar.lastTurn = 8;
        RunSetCalendar();
        toolkit_.ForgetInks();
        Headless().numberAnswers = {2999};
        EXPECT_FALSE(ClickSetCalendarButton(5));
        int redrawn = 0;
        for (const gfx::DrawnInk& ink : toolkit_.inks)
            for (int b = 0; b < SetCalendarButtonCount; ++b)
                if (ink.text == SetCalendarButtonText(b).c_str()) {
                    ++redrawn;
                    EXPECT_EQ(ink.ink.height, ownFaceRows) << language << ink.text << " after the click";
                }
        EXPECT_EQ(redrawn, SetCalendarButtonCount) << language << "the column drawn again";
    }
}

TEST_F(SetCalendarPanelTest, TheLoopHintsClicksAndEnds) {
    SetCalendarPanel = ScreenRect{0, 0, 632, 434};
    Move(300, 215);   // "Last turn" (button 5 at 248, 210)
    Move(10, 10);     // nothing
    Click(10, 10);    // a miss beeps
    Headless().numberAnswers = {30};
    Click(300, 215);  // the last turn asked and set
    Click(300, 245);  // the exit button
    Char('x');        // never reached
    RunSetCalendarLoop();
    EXPECT_EQ(Calendar.lastTurn, 29);
    EXPECT_EQ(editors::BeepCount, 1);
    const std::vector<std::string> hints = Headless().helpLines;
    ASSERT_GE(hints.size(), 4u);
    EXPECT_EQ(hints[0], "Set Calendar");
    EXPECT_EQ(hints[1], "");
    EXPECT_EQ(hints[2], "Click here to set the last turn of the scenario.");
    EXPECT_EQ(hints[3], "");
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click", "click"}));
    platform::Message m;
    ASSERT_TRUE(platform::PeekMessage(m, 0, 0, platform::PM_REMOVE));
    EXPECT_EQ(m.message, platform::WM_CHAR);
}

TEST_F(SetCalendarPanelTest, EnterEscapeAndCommandsEndTheLoop) {
    SetCalendarPanel = ScreenRect{0, 0, 632, 434};
    for (uint32_t ender : {13u, 27u}) {
        platform::ResetMessageQueue();
        Char(ender);
        Click(300, 215);
        RunSetCalendarLoop();
        platform::Message m;
        EXPECT_TRUE(platform::PeekMessage(m, 0, 0, platform::PM_REMOVE)) << "ended at " << ender;
    }
    platform::ResetMessageQueue();
    platform::PostMessage(platform::WM_COMMAND, 40001, 0);
    Click(300, 215);
    RunSetCalendarLoop();
    EXPECT_TRUE(Headless().entryBoxes.empty()) << "nothing asked after the command";
}

}  // namespace
