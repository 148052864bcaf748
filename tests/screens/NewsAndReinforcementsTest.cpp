// The news summary and the expected reinforcements through the recording toolkit and frame host.
// Both panels are 632 x 434 and fill the 632 x 434 window from (0, 0). Their three buttons stand
// (632 - 111) / 2 = 260 from the left, 37 apart (260, 297, 334), 434 - 68 = 366 from the top.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/NewsLines.h"
#include "core/SettingsFile.h"
#include "engine/turn/Reinforcements.h"
#include "gfx/Input.h"
#include "screens/ExpectedReinforcementsScreen.h"
#include "screens/NewsSummaryScreen.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/ReportScreenKit.h"

namespace {

using Args = std::vector<int32_t>;
using Calls = std::vector<std::string>;

constexpr int32_t ButtonsY = 366, UpX = 260, DownX = 297, ExitX = 334;

class NewsAndReinforcementsTest : public ReportScreenTest {
protected:
    void SetUp() override {
        ReportScreenTest::SetUp();
        ClearNewsItems();
        SoundEffectsState = 3;
    }
    static std::string Shown(int row) { return Headless().helpLineShown[row]; }
    // Every text drawn centred, in order.
    std::vector<std::string> Centred() const {
        std::vector<std::string> out;
        for (const auto& c : toolkit_.Named("DrawCentredText")) out.push_back(c.text);
        return out;
    }
    // The texts drawn centred at that height, in order.
    std::vector<std::string> CentredAt(int32_t y) const {
        std::vector<std::string> out;
        for (const auto& c : toolkit_.Named("DrawCentredText"))
            if (c.args[1] == y) out.push_back(c.text);
        return out;
    }
    // The numbers of the last call of that name, none without one.
    Args LastArgs(const std::string& name) const {
        const auto calls = toolkit_.Named(name);
        return calls.empty() ? Args{} : calls.back().args;
    }
    // The cells of held and released buttons and the pauses between them.
    Calls ButtonCells() const {
        Calls out;
        for (const std::string& c : host_.calls)
            if (c.rfind("pressed", 0) == 0 || c.rfind("hover", 0) == 0 || c.rfind("sleep", 0) == 0) out.push_back(c);
        return out;
    }
    // The release of the held button after that many pauses.
    void ReleaseAfter(int pauses, bool right = false) {
        host_.onSleep = [pauses, right](int sleeps) {
            if (sleeps != pauses) return;
            if (right) RightRelease(0, 0);
            else Release(0, 0);
        };
    }
    Calls Cursors() const {
        Calls out;
        for (const std::string& c : host_.calls)
            if (c == "hand" || c == "default") out.push_back(c);
        return out;
    }
    static void AddNews(int lines) {
        for (int i = 0; i < lines; ++i) AppendNewsLine(("line " + std::to_string(i)).c_str());
    }
};

// ---------------------------------------------------------------------------------------------
// The news summary: its list centred on x 316, the first line's top 27 from the panel's and the
// rest 19 apart (the 16th at 27 + 15 x 19 = 312), in the 596 x 304 area from (316 - 298, 27 - 8).

TEST_F(NewsAndReinforcementsTest, TheNewsOpensOnTheNewestSixteenLinesUnderItsTitle) {
    AddNews(500);
    Char(27);
    provider_->OpenNewsSummary();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "NEWS SUMMARY");
    EXPECT_EQ(panels[0].args, (Args{632, 434, 0, 1}));
    EXPECT_EQ(toolkit_.Named("ClearRectToBackground")[0].args, (Args{18, 19, 596, 304}));
    // Lines 484..499 (the 485th to the 500th).
    const auto lines = toolkit_.Named("DrawCentredText");
    ASSERT_EQ(lines.size(), 16u);
    EXPECT_EQ(lines[0].text, "line 484");
    EXPECT_EQ(lines[0].args, (Args{316, 27, FontMedium}));
    EXPECT_EQ(lines[15].text, "line 499");
    EXPECT_EQ(lines[15].args, (Args{316, 312, FontMedium}));
    EXPECT_EQ(toolkit_.Named("DrawButton")[0].args, (Args{UpX, ButtonsY, 10, 0, 0}));
    EXPECT_EQ(toolkit_.Named("DrawButton")[1].args, (Args{DownX, ButtonsY, 11, 0, 0}));
    EXPECT_EQ(toolkit_.Named("DrawButton")[2].args, (Args{ExitX, ButtonsY, 0, 0, 0}));
    // The opening's help texts, then the close clears the lower line and puts the screen back.
    const std::vector<std::string>& help = Headless().helpLines;
    EXPECT_NE(std::find(help.begin(), help.end(), "Showing news summary."), help.end());
    EXPECT_NE(std::find(help.begin(), help.end(), "Click here to exit."), help.end());
    EXPECT_EQ(Shown(HelpLineUpper), "Showing news summary.");
    EXPECT_EQ(Shown(HelpLineLower), "");
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
    EXPECT_EQ(ScreenPanelActive(), 0);
    EXPECT_EQ(NewsSummaryFirst(), 484);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"teletype"}));
}

TEST_F(NewsAndReinforcementsTest, TheNewsTeletypeIsSilentWithTheSoundEffectsOff) {
    AddNews(3);
    SoundEffectsState = 5;
    Char(13);
    provider_->OpenNewsSummary();
    EXPECT_TRUE(Headless().sounds.empty());
    EXPECT_EQ(Centred(), (std::vector<std::string>{"line 0", "line 1", "line 2"}));
}

TEST_F(NewsAndReinforcementsTest, ALongNewsLineIsCutWithAnEllipsis) {
    NewsItemCount = 1;
    std::snprintf(NewsItems[0], sizeof NewsItems[0], "%s", std::string(80, 'w').c_str());
    Char(27);
    provider_->OpenNewsSummary();
    EXPECT_EQ(Centred(), (std::vector<std::string>{std::string(71, 'w') + "..."}));
}

// Hover help over the buttons (each 25 x 25 from its corner): an arrow that cannot move the list
// says nothing and leaves the default cursor; the exit button always speaks. The mouse rests on
// the exit button first; each line is written again only when its text changes, the lower first.
TEST_F(NewsAndReinforcementsTest, TheNewsArrowsSpeakOnlyWhenTheyCanMoveTheList) {
    const std::string exitName = "This is the exit button.", exitAction = "Click here to exit the news report.";
    const std::string upName = "This is the news up scroll button. (Older news)";
    const std::string upAction = "Click here to scroll the news list up. (Older news)";
    const std::string downName = "This is the news down scroll button. (Newer news)";
    const std::string downAction = "Click here to scroll the news list down. (Newer news)";
    struct Case {
        int lines;
        int32_t first;  // where the list stands when the mouse arrives
        int32_t x, y;
        std::vector<std::string> writes;  // lower, then upper, when they change
        std::string cursor;
    };
    const Case cases[] = {
        {10, 0, UpX + 12, ButtonsY + 12, {"", ""}, "default"},
        {10, 0, DownX + 12, ButtonsY + 12, {"", ""}, "default"},
        {10, 0, ExitX + 24, ButtonsY + 24, {}, "hand"},
        {10, 0, ExitX + 25, ButtonsY + 12, {"", ""}, "default"},
        // 40 lines open at their end (24): up speaks, down does not; a notch up and both do.
        {40, 24, UpX, ButtonsY, {upAction, upName}, "hand"},
        {40, 24, DownX + 5, ButtonsY + 5, {"", ""}, "default"},
        {40, 23, DownX + 5, ButtonsY + 5, {downAction, downName}, "hand"},
        {40, 24, 300, 200, {"", ""}, "default"},
    };
    for (const Case& c : cases) {
        ClearNewsItems();
        AddNews(c.lines);
        Headless().helpLines.clear();
        host_.calls.clear();
        if (c.first == 23) platform::PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);
        Move(ExitX + 5, ButtonsY + 5);
        Move(c.x, c.y);
        Char(27);
        provider_->OpenNewsSummary();
        EXPECT_EQ(NewsSummaryFirst(), c.first);
        // The opening clears both lines twice and writes its two texts; the close clears the lower.
        std::vector<std::string> want = {"", "", "", "", "Showing news summary.", "Click here to exit.", exitAction,
                                         exitName};
        want.insert(want.end(), c.writes.begin(), c.writes.end());
        want.push_back("");
        EXPECT_EQ(Headless().helpLines, want) << c.lines << " lines at " << c.x << "," << c.y;
        ASSERT_FALSE(Cursors().empty());
        EXPECT_EQ(Cursors().back(), c.cursor) << c.lines << " lines at " << c.x << "," << c.y;
    }
}

// A left press on the up arrow held for three pauses: the pressed look, the click, then a line a
// step with the arrow pressed after each move, pauses of 200 ms and 5 ms less each time; the
// release waiting after the third pause ends the hold after one more step. 40 lines open at 24.
TEST_F(NewsAndReinforcementsTest, HoldingTheNewsUpArrowScrollsALineAStep) {
    AddNews(40);
    Press(UpX + 5, ButtonsY + 5);
    ReleaseAfter(3);
    std::string titleWhileHeld;
    host_.onSleep = [inner = host_.onSleep, &titleWhileHeld](int sleeps) {
        titleWhileHeld = OpenReportTitle();
        inner(sleeps);
    };
    Char(27);
    provider_->OpenNewsSummary();
    EXPECT_EQ(NewsSummaryFirst(), 20);
    // The frame names the open panel while it is open, and nothing once it closed.
    EXPECT_EQ(titleWhileHeld, "NEWS SUMMARY");
    EXPECT_EQ(OpenReportTitle(), "");
    const std::string pressed = "pressed 260,366";
    EXPECT_EQ(ButtonCells(), (Calls{pressed, pressed, "sleep 200", pressed, "sleep 195", pressed, "sleep 190", pressed,
                                    "hover 260,366"}));
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"teletype", "click"}));
    // Each step draws the list again from its new first line and shows its area.
    EXPECT_EQ(CentredAt(27), (std::vector<std::string>{"line 24", "line 23", "line 22", "line 21", "line 20"}));
    EXPECT_EQ(LastArgs("PresentRect"), (Args{18, 19, 596, 304}));
}

// A right press pages by 16: 24, 8, 0, and then the arrow no longer moves the list (and is no
// longer drawn pressed); once the list is at its top the arrow falls silent.
TEST_F(NewsAndReinforcementsTest, HoldingTheNewsUpArrowWithTheRightButtonPagesToTheTop) {
    AddNews(40);
    Move(UpX + 5, ButtonsY + 5);
    RightPress(UpX + 5, ButtonsY + 5);
    ReleaseAfter(3, true);
    Char(27);
    provider_->OpenNewsSummary();
    EXPECT_EQ(NewsSummaryFirst(), 0);
    const std::string pressed = "pressed 260,366";
    EXPECT_EQ(ButtonCells(),
              (Calls{pressed, pressed, "sleep 200", pressed, "sleep 195", "sleep 190", "hover 260,366"}));
    EXPECT_EQ(Shown(HelpLineUpper), "");
}

// A quick click moves the list once, as the other reports' arrows do; the wheel moves it a line a
// notch; a click off the buttons beeps; the exit button closes the screen.
TEST_F(NewsAndReinforcementsTest, NewsClicksWheelAndExit) {
    AddNews(40);
    Click(UpX + 1, ButtonsY + 1);                       // 24 -> 23
    platform::PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);    // 22
    platform::PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);    // 21
    platform::PostMessage(gfx::screen::MessageWheelStepDown, 0, 0);  // 22
    Click(200, 200);                                    // a beep
    Click(ExitX + 24, ButtonsY + 24);
    provider_->OpenNewsSummary();
    EXPECT_EQ(NewsSummaryFirst(), 22);
    EXPECT_EQ(host_.beeps, 1);
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"teletype", "click", "click"}));
    EXPECT_EQ(host_.Starting("pressed 334,366").size(), 1u);
}

// ---------------------------------------------------------------------------------------------
// The expected reinforcements: the 596 x 313 list area at ((632 - 596) / 2, 20) = (18, 20), its
// columns from x 18 + 10 = 28, the header 3 below the area's top (y 23) and the rows from y
// 20 + 18 = 38, 19 apart; the columns centred at 28 + 16, 78, 158, 318 and 518 (44, 106, 186, 346
// and 546). The force's flag in a box centred at 260 / 2 = 130, level with the buttons.

class ExpectedReinforcementsTest : public NewsAndReinforcementsTest {
protected:
    void SetUp() override {
        NewsAndReinforcementsTest::SetUp();
        LoadMapArt({"........", "........", "........", "........", "........", "........", "........", "........"});
        Calendar.currentTurn = 1;
        Calendar.lastTurn = 60;
        CurrentForce = 0;
        ForceRecords[0].flagIndex = 7;
    }
    // A unit of force 0 waiting off the map for its turn, bound for (x, y).
    static uint32_t AddArrival(const std::string& desc, uint32_t entry, int32_t x = 3, int32_t y = 4) {
        const uint32_t u = AddUnit("force=0 type=10 rifles=5 status=1 " + desc);
        UnitTable[u].ENTRY = entry;
        UnitTable[u].GOINGTOX = x;
        UnitTable[u].GOINGTOY = y;
        return u;
    }
};

TEST_F(ExpectedReinforcementsTest, TheListShowsArrivalsAndWithdrawalsByTurnUnderTheForcesFlag) {
    std::snprintf(Formation(0, 2)->name, FormationNameBytes, "Border Group");
    AddArrival("name=Lancers formation=2", 3, 3, 7);
    const uint32_t rebuilt = AddArrival("name=Rebuilt formation=2", 2, 5, 5);
    UnitTable[rebuilt].CHARACTERISTICS |= CharNoAirDrop;
    const uint32_t pickets = AddUnit("force=0 type=10 rifles=5 at=1,2 name=Pickets formation=2");
    AddUnit("force=1 type=10 rifles=5 status=1 name=Enemy");  // the other force's: not listed
    // A scheduled withdrawal: an armed event on turn 4 that takes the pickets away.
    EventTable[0].TRIGGER = 3;
    EventTable[0].EFFECT = 12;
    EventTable[0].VALUE = static_cast<int32_t>(pickets);
    EventTable[0].TURN = 4;
    EventTable[0].state = 4;
    Char(27);
    provider_->OpenExpectedReinforcements();

    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "EXPECTED REINFORCEMENTS");
    EXPECT_EQ(panels[0].args, (Args{632, 434, 0, 1}));
    EXPECT_EQ(toolkit_.Named("LoadScreenPicture")[0].text, "cwreinforcements");
    EXPECT_EQ(toolkit_.Named("ClearRectToBackground")[0].args, (Args{18, 20, 596, 313}));
    // The header's headings where their first characters fall at 8 pixels a character of
    // "Turn    Date    Location           Unit Name                Unit Info" (0, 8, 16, 35, 60),
    // each fitted from 2 above the row to the next heading less 2, the last to the frame of the
    // 632-wide panel at 0 (632 - 8).
    const auto header = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(header.size(), 5u);
    const struct {
        const char* text;
        int32_t left, right;
    } headings[5] = {{"Turn", 28, 28 + 64 - 2},
                     {"Date", 28 + 64, 28 + 128 - 2},
                     {"Location", 28 + 128, 28 + 280 - 2},
                     {"Unit Name", 28 + 280, 28 + 480 - 2},
                     {"Unit Info", 28 + 480, 632 - 8}};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(header[i].text, headings[i].text);
        EXPECT_EQ(header[i].args, (Args{headings[i].left, 21, headings[i].right - headings[i].left, 14, FontSmall, 1,
                                        static_cast<int32_t>(gfx::TextAlign::LeftOnLine)}));
    }
    EXPECT_EQ(toolkit_.Named("DrawFramedBox")[0].args, (Args{114, 367, 33, 23, 1}));
    EXPECT_EQ(toolkit_.Named("DrawForceFlag")[0].args, (Args{7, 118, 371, 0}));
    for (int b = 0; b < 3; ++b)
        EXPECT_EQ(toolkit_.Named("DrawButton")[static_cast<size_t>(b)].args,
                  (Args{UpX + 37 * b, ButtonsY, b == 0 ? 10 : b == 1 ? 11 : 0, 0, 0}));

    // By ENTRY: the rebuilt unit (2), the lancers (3), the pickets withdrawn on turn 4; the turn
    // column shows ENTRY + 1.
    auto date = [](int turn) { return std::string(FormatTurnDate(Calendar, turn, false).c_str()); };
    EXPECT_EQ(CentredAt(38), (std::vector<std::string>{"3", date(2), "5,5", "Border Group,Rebuilt", "(Reconstituted)"}));
    EXPECT_EQ(CentredAt(57), (std::vector<std::string>{"4", date(3), "3,7", "Border Group,Lancers"}));
    EXPECT_EQ(CentredAt(76), (std::vector<std::string>{"5", date(4), "1,2", "Border Group,Pickets", "(Withdraws)"}));
    const auto texts = toolkit_.Named("DrawCentredText");
    ASSERT_EQ(texts.size(), 14u);
    const Args xs[5] = {{44, 38, FontSmall}, {106, 38, FontSmall}, {186, 38, FontSmall}, {346, 38, FontSmall},
                        {546, 38, FontSmall}};
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(texts[i].args, xs[i]) << i;
    // The arrival that is neither rebuilt nor leaving shows its type and icon in the last column.
    EXPECT_EQ(host_.Starting("caption"), (Calls{"caption 546,57"}));
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
    EXPECT_EQ(ScreenPanelActive(), 0);
}

// 40 arrivals, one a turn: the list opens at its first row and shows 16. A left press on the down
// arrow held for three pauses moves a row a step, pausing 200 ms and then 50 ms less down to 100;
// the release after the third pause ends the hold after one more step.
TEST_F(ExpectedReinforcementsTest, HoldingTheDownArrowScrollsARowAStep) {
    for (uint32_t i = 0; i < 40; ++i) AddArrival("name=R" + std::to_string(i), 2 + i);
    Press(DownX + 5, ButtonsY + 5);
    ReleaseAfter(3);
    Char(27);
    provider_->OpenExpectedReinforcements();
    EXPECT_EQ(ExpectedReinforcementFirstRow, 4);
    const std::string pressed = "pressed 297,366";
    EXPECT_EQ(ButtonCells(),
              (Calls{pressed, "sleep 200", pressed, "sleep 150", pressed, "sleep 100", pressed, "hover 297,366"}));
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    // The first draw shows rows 0..15 (the 16th at 38 + 15 x 19 = 323); the last shows row 4 on top.
    const std::vector<std::string> lastRow = CentredAt(323);
    ASSERT_FALSE(lastRow.empty());
    EXPECT_EQ(lastRow.front(), "18");
    const auto turns = [&] {
        std::vector<std::string> out;
        for (const auto& c : toolkit_.Named("DrawCentredText"))
            if (c.args[0] == 44 && c.args[1] == 38) out.push_back(c.text);
        return out;
    }();
    EXPECT_EQ(turns, (std::vector<std::string>{"3", "4", "5", "6", "7"}));
    EXPECT_EQ(LastArgs("PresentRect"), (Args{18, 20, 596, 313}));
}

// A right click pages by 16 (0 -> 16), again to the last first row 40 - 16 = 24; the wheel moves
// a row a notch; a click off the buttons beeps; the exit button closes.
TEST_F(ExpectedReinforcementsTest, PagesWheelAndExit) {
    for (uint32_t i = 0; i < 40; ++i) AddArrival("name=R" + std::to_string(i), 2 + i);
    RightClick(DownX + 5, ButtonsY + 5);
    RightClick(DownX + 5, ButtonsY + 5);
    platform::PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);
    platform::PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);
    platform::PostMessage(gfx::screen::MessageWheelStepDown, 0, 0);
    Click(10, 10);
    Click(ExitX + 5, ButtonsY + 5);
    provider_->OpenExpectedReinforcements();
    EXPECT_EQ(ExpectedReinforcementFirstRow, 23);
    EXPECT_EQ(host_.beeps, 1);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click", "click", "click"}));
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
}

// Each button names itself on the upper line and its action on the lower, with the hand; off them
// both lines are emptied and the default cursor comes back.
TEST_F(ExpectedReinforcementsTest, EachButtonSpeaksOnHover) {
    struct Case {
        int32_t x, y;
        std::string upper, lower, cursor;
    };
    const Case cases[] = {
        {UpX, ButtonsY, "This is the reinforcement list up scroll button.", "Click here to scroll reinforcement list up.",
         "hand"},
        {DownX + 24, ButtonsY + 24, "This is the reinforcement list down scroll button.",
         "Click here to scroll reinforcement list down.", "hand"},
        {ExitX + 12, ButtonsY, "This is the exit button.", "Click here to exit reinforcement report.", "hand"},
        {DownX + 25, ButtonsY, "", "", "default"},
        {300, 100, "", "", "default"},
    };
    for (const Case& c : cases) {
        host_.calls.clear();
        Move(UpX + 5, ButtonsY + 5);  // a text on both lines first
        Move(c.x, c.y);
        Char(27);
        provider_->OpenExpectedReinforcements();
        EXPECT_EQ(Shown(HelpLineUpper), c.upper) << c.x << "," << c.y;
        EXPECT_EQ(Shown(HelpLineLower), c.lower) << c.x << "," << c.y;
        ASSERT_FALSE(Cursors().empty());
        EXPECT_EQ(Cursors().back(), c.cursor) << c.x << "," << c.y;
    }
}

}  // namespace
