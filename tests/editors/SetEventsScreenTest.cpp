// The "Set Events" screen offscreen: its layout worked out by hand in the 632 x 434 window (panel
// at 10, 11; buttons from x 10 + 306 - 92 = 224, 37 apart, at y 11 + 333 = 344; event panels at
// x 22 from y 31, 100 apart; fields from (112, 51), 136 x 17; the news line 51 below the first
// row), and its loop fed posted clicks and keys: prompts, the kind menu with its order and
// greying, a right click that only remembers, a miss, copy, sort, the held scroll buttons with
// scripted button states, and the help lines.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "editors/SetEventsScreen.h"
#include "engine/turn/EventTriggers.h"
#include "state/EventTable.h"
#include "tests/editors/EditorScreenKit.h"
#include "tests/kit/PseudoSweep.h"

namespace {

using Args = std::vector<int32_t>;

class SetEventsScreenTest : public EditorScreenTest {
protected:
    void SetUp() override {
        EditorScreenTest::SetUp();
        std::memset(EventTable, 0, sizeof EventTable);
        for (EventRecord& e : EventTable) e.CONTINGENCY = 999;
        EventScrollTop = 0;
        menuTracked_ = 0;
        savedTrack_ = TrackEventKindMenu;
        savedDown_ = EventMouseButtonDown;
        savedWait_ = EventRepeatWait;
        TrackEventKindMenu = [this](platform::MenuHandle menu, int32_t, int32_t) {
            ++menuTracked_;
            const int32_t n = platform::GetMenuItemCount(menu);
            menuTexts_.clear();
            menuGreyed_.clear();
            menuBreaks_.clear();
            for (int32_t i = 0; i < n; ++i) {
                const uint32_t state = platform::GetMenuState(menu, static_cast<uint32_t>(i), platform::MF_BYPOSITION);
                menuTexts_.push_back((state & platform::MF_SEPARATOR) ? "-"
                                                                     : platform::GetMenuString(menu, static_cast<uint32_t>(i),
                                                                                               platform::MF_BYPOSITION));
                menuGreyed_.push_back((state & platform::MF_GRAYED) != 0);
                menuBreaks_.push_back((state & platform::MF_MENUBREAK) != 0);
            }
            return menuChoice_;
        };
        EventRepeatWait = [this](uint32_t ms) { waits_.push_back(ms); };
        EventMouseButtonDown = [this](bool right) {
            if (held_.empty()) return false;
            const bool down = held_.front() == (right ? 'R' : 'L');
            held_.pop_front();
            return down;
        };
    }
    void TearDown() override {
        TrackEventKindMenu = savedTrack_;
        EventMouseButtonDown = savedDown_;
        EventRepeatWait = savedWait_;
        EditorScreenTest::TearDown();
    }
    static void SetEvent(int32_t i, uint32_t trigger, uint32_t effect) {
        EventTable[i].TRIGGER = trigger;
        EventTable[i].EFFECT = effect;
        EventTable[i].CHANCE = 100;
    }
    std::vector<std::string> ButtonTextsAt(int32_t y) const {
        std::vector<std::string> out;
        for (const auto& c : toolkit_.Named("DrawTextButtonOfSet"))
            if (c.args[1] == y) out.push_back(c.text);
        return out;
    }

    int menuTracked_ = 0;
    int32_t menuChoice_ = 0;
    std::vector<std::string> menuTexts_;
    std::vector<bool> menuGreyed_;
    std::vector<bool> menuBreaks_;
    std::deque<char> held_;
    std::vector<uint32_t> waits_;
    std::function<int32_t(platform::MenuHandle, int32_t, int32_t)> savedTrack_;
    std::function<bool(bool)> savedDown_;
    std::function<void(uint32_t)> savedWait_;
};

TEST_F(SetEventsScreenTest, LaidOutAsWorkedOutByHand) {
    SetEvent(0, 3, 1);  // "Turn", "Victory 1+": turn, range, probability, value and news
    EventTable[0].TURN = 4;
    EventTable[0].CHANCE = 60;
    std::strcpy(EventTable[0].NEWS, "Rain at dawn");
    DrawSetEventsScreen();

    EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].args, (Args{612, 412, 0, 1}));
    const auto buttons = toolkit_.Named("DrawButton");
    ASSERT_EQ(buttons.size(), 5u);
    const int32_t images[5] = {10, 11, 0, 16, 17};
    for (int b = 0; b < 5; ++b) EXPECT_EQ(buttons[b].args, (Args{224 + 37 * b, 344, images[b], 0, 0})) << b;

    const auto boxes = toolkit_.Named("DrawFramedBox");
    ASSERT_EQ(boxes.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_EQ(boxes[k].args, (Args{22, 31 + 100 * k, 588, 96, 1}));
    // The title fitted inside the panel's frame above the fields; the news line across the panel.
    const auto titles = toolkit_.Named("DrawTextInBox");
    const int32_t centre = static_cast<int32_t>(gfx::TextAlign::Centre);
    EXPECT_EQ(titles[0].text, "Event 1");
    EXPECT_EQ(titles[0].args, (Args{26, 35, 580, 16, FontSmall, 0, centre}));

    // Row 0: trigger and effect (the link is not used); row 1: turn, range, probability; row 2:
    // only the value.
    const auto fields = toolkit_.Named("DrawTextButtonOfSet");
    ASSERT_GE(fields.size(), 6u);
    EXPECT_EQ(fields[0].text, "Turn");
    EXPECT_EQ(fields[0].args, (Args{112, 51, 136, 0}));
    EXPECT_EQ(fields[1].text, "Victory 1+");
    EXPECT_EQ(fields[1].args, (Args{248, 51, 136, 0}));
    EXPECT_EQ(fields[2].text, "Turn 5");
    EXPECT_EQ(fields[2].args, (Args{112, 68, 136, 0}));
    EXPECT_EQ(fields[3].args, (Args{248, 68, 136, 0}));
    EXPECT_EQ(fields[4].text, "60% Probability");
    EXPECT_EQ(fields[4].args, (Args{384, 68, 136, 0}));
    EXPECT_EQ(fields[5].args, (Args{384, 85, 136, 0}));
    EXPECT_EQ(titles[1].text, "Rain at dawn");
    EXPECT_EQ(titles[1].args, (Args{26, 104, 580, 15, FontSmall, 0, centre}));
    // An event not in use shows its two kinds only.
    EXPECT_EQ(ButtonTextsAt(151), (std::vector<std::string>{"No trigger", "No effect"}));
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Set Events");
    EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "Click here to exit set events.");
}

// An event's fields are one set: under the pseudo language, where "Turn range = 1" needs a smaller
// face than its row's "Turn 5" beside it, every field of the panel reads in one face (they stood in
// three faces side by side).
TEST_F(SetEventsScreenTest, UnderThePseudoLanguageAPanelsFieldsShareOneFace) {
    const pseudosweep::PseudoLanguageFile pseudo(VD_PSEUDO_LANG);
    ASSERT_TRUE(pseudo.InUse());
    SetEvent(0, 3, 1);  // "Turn", "Victory 1+": turn, range, probability and value
    EventTable[0].TURN = 4;
    pseudosweep::ForgetShown(toolkit_);
    DrawSetEventsScreen();
    const ScreenRect panel = EventPanelRect(0);
    std::vector<std::string> lines;
    std::vector<int32_t> rows;
    for (const gfx::DrawnInk& ink : toolkit_.inks)
        if (ink.box.width == EventFieldWidth && ink.box.height == EventFieldHeight && ink.box.y >= panel.y &&
            ink.box.y < panel.y + panel.height) {
            lines.push_back(ink.line);
            rows.push_back(ink.letterRows);
        }
    ASSERT_GE(lines.size(), 6u) << "trigger, effect, turn, range, probability and value";
    for (size_t i = 1; i < lines.size(); ++i) EXPECT_EQ(rows[i], rows[0]) << lines[i] << " beside " << lines[0];
}

TEST_F(SetEventsScreenTest, ClicksPromptChooseRememberBeepAndSort) {
    SetEvent(0, 3, 1);
    EventTable[0].TURN = 9;
    SetEvent(1, 0, 11);  // "News only" without a trigger yet
    SetEvent(2, 3, 11);
    EventTable[2].TURN = 2;
    DrawSetEventsScreen();
    Headless().numberAnswers = {40};
    menuChoice_ = 3 + 1;     // "Turn"
    Click(390, 72);          // event 1's probability
    Click(390, 72, true);    // a right click on a value field: nothing
    Click(300, 425 - 5);     // nothing there: a beep
    Click(340, 350);         // sort by trigger: 3 (turn 3), 1 (turn 10), then 2 not in use
    Click(120, 255, true);   // the third panel's trigger (event 2 before the sort): the menu
    Char('x');               // dropped with whatever waits once the menu has closed
    RunSetEventsLoop();

    EXPECT_EQ(Headless().entryBoxes.size(), 1u);
    EXPECT_EQ(menuTracked_, 1);
    ASSERT_GE(menuTexts_.size(), 3u);
    EXPECT_EQ(menuTexts_[0], "No trigger");
    EXPECT_EQ(menuTexts_[1], "-");
    EXPECT_EQ(editors::BeepCount, 1);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(EventTable[0].TURN, 2);
    EXPECT_EQ(EventTable[0].EFFECT, 11u);
    EXPECT_EQ(EventTable[1].TURN, 9);
    EXPECT_EQ(EventTable[1].CHANCE, 40);
    EXPECT_EQ(EventTable[2].TRIGGER, 3u) << "chosen from the menu";
    EXPECT_EQ(EventTable[2].EFFECT, 11u);
    platform::Message m;
    EXPECT_FALSE(platform::PeekMessage(m, 0, 0, platform::PM_REMOVE));
}

TEST_F(SetEventsScreenTest, KindMenuGreysWhatDoesNotFit) {
    SetEvent(0, 3, 1);
    DrawSetEventsScreen();
    menuChoice_ = 0;
    Click(250, 55, true);  // the effect menu
    Char(27);
    RunSetEventsLoop();
    ASSERT_EQ(menuTracked_, 1);
    const std::vector<EventKindMenuItem> items = EventKindMenu(0, true);
    ASSERT_EQ(menuTexts_.size(), items.size());
    int breaks = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(menuBreaks_[i], items[i].columnBreak) << i;
        breaks += menuBreaks_[i];
        if (items[i].separator) {
            EXPECT_EQ(menuTexts_[i], "-") << i;
            continue;
        }
        EXPECT_EQ(menuTexts_[i], items[i].name.c_str()) << i;
        EXPECT_EQ(menuGreyed_[i], !items[i].enabled) << i;
    }
    // 70 kinds: kind 0, then 69 in columns of 20 after it, the new columns opening with the two
    // separators.
    EXPECT_EQ(breaks, 3);
    EXPECT_EQ(EventTable[0].EFFECT, 1u) << "nothing chosen, nothing changed";
}

TEST_F(SetEventsScreenTest, AClickOnAPanelCopiesItsEvent) {
    SetEvent(0, 3, 1);
    std::strcpy(EventTable[0].NEWS, "original");
    DrawSetEventsScreen();
    Click(30, 40);  // inside event 1's panel, left of its fields
    Move(30, 40);
    Char(27);
    RunSetEventsLoop();
    EXPECT_EQ(EventTable[1].TRIGGER, 3u);
    EXPECT_STREQ(EventTable[1].NEWS, "original");
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Click here to insert a copy of this event");
    const auto& lines = Headless().helpLines;
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Event 1 has been copied. "), lines.end());
}

TEST_F(SetEventsScreenTest, HeldButtonsScrollByTheButtonPressed) {
    DrawSetEventsScreen();
    held_ = {'L', 'L', 'L'};  // the left button held for three steps, then up
    Click(265, 350);          // next
    Char(27);
    RunSetEventsLoop();
    EXPECT_EQ(EventScrollTop, 3);
    EXPECT_EQ(waits_, (std::vector<uint32_t>{500, 400, 300}));

    platform::ResetMessageQueue();
    waits_.clear();
    held_ = {'R'};
    Click(230, 350, true);  // previous, with the right button: three at once
    Char(27);
    RunSetEventsLoop();
    EXPECT_EQ(EventScrollTop, 0);
    EXPECT_EQ(waits_, (std::vector<uint32_t>{500}));

    // Already released: nothing moves, the click still sounds.
    platform::ResetMessageQueue();
    held_.clear();
    Click(265, 350);
    Char(27);
    RunSetEventsLoop();
    EXPECT_EQ(EventScrollTop, 0);
    EXPECT_EQ(Headless().sounds.size(), 3u);

    // The last page stops at 996.
    platform::ResetMessageQueue();
    EventScrollTop = 995;
    held_ = {'R'};
    Click(265, 350, true);
    Char(27);
    RunSetEventsLoop();
    EXPECT_EQ(EventScrollTop, 996);
}

// A click quicker than the screen: the button state already reads up when the press is taken, its
// release waiting behind it. The press still steps (once, by the button's step); a release of the
// other button is no sign of this press.
TEST_F(SetEventsScreenTest, AQuickClickStepsOnceByItsButton) {
    struct Case {
        const char* what;
        int32_t x;         // previous 230, next 265
        bool right;        // the button pressed
        bool releaseOther; // the release queued is the other button's
        int32_t top, expected;
    } cases[] = {
        {"next, left", 265, false, false, 0, 1},
        {"next, right", 265, true, false, 0, 3},
        {"previous, right", 230, true, false, 5, 2},
        {"next, left, only a right release queued", 265, false, true, 0, 0},
        {"next, right, at the last page", 265, true, false, 996, 996},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform::ResetMessageQueue();
        waits_.clear();
        held_.clear();  // the state reads up from the first question on
        EventScrollTop = c.top;
        DrawSetEventsScreen();
        Click(c.x, 350, c.right);
        const bool releasedRight = c.releaseOther ? !c.right : c.right;
        platform::PostMessage(releasedRight ? platform::WM_RBUTTONUP : platform::WM_LBUTTONUP, 0,
                              platform::MakeLParam(c.x, 350));
        Char(27);
        RunSetEventsLoop();
        EXPECT_EQ(EventScrollTop, c.expected);
        EXPECT_EQ(waits_, c.expected == c.top && c.releaseOther ? std::vector<uint32_t>{} : std::vector<uint32_t>{500});
    }
}

TEST_F(SetEventsScreenTest, HelpLinesFollowTheMouse) {
    SetEvent(0, 3, 1);
    DrawSetEventsScreen();
    Move(120, 55);  // the trigger field
    Move(230, 350); // the previous button
    Move(5, 5);     // outside the panels
    Char(27);
    RunSetEventsLoop();
    const auto& lines = Headless().helpLines;
    auto has = [&](const std::string& s) { return std::find(lines.begin(), lines.end(), s) != lines.end(); };
    EXPECT_TRUE(has("Left click here to increment the event trigger. Right click for options."));
    EXPECT_TRUE(has("The event will be triggered on the specified \"turn\"."));
    EXPECT_TRUE(has("Click here to scroll back to previous event."));
    EXPECT_EQ(Headless().helpLineShown[HelpLineLower], EventCountsText().c_str());
}

TEST_F(SetEventsScreenTest, LeavingSetsTheRunStatesAndRestores) {
    SetEvent(0, 3, 25);
    EventTable[0].state = 9;
    SetEvent(1, 3, 1);
    EventTable[1].state = 9;
    Click(305, 350);  // exit
    RunSetEventsScreen();
    EXPECT_NE(EventTable[0].state, 9);
    EXPECT_NE(EventTable[1].state, 9);
    ASSERT_GE(toolkit_.calls.size(), 2u);
    EXPECT_EQ(toolkit_.calls[toolkit_.calls.size() - 2].name, "RestoreSavedScreen");
}

}  // namespace
