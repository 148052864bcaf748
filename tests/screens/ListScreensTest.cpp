// The inventory, the theater options, the recent reinforcements and the scenario's text panels
// through the recording toolkit, their loops fed with posted window messages. Their 612 x 412
// panels stand at (10, 11) in the 632 x 434 window.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/TextTable.h"
#include "core/Utf8.h"
#include "engine/turn/TheaterOptionRules.h"
#include "gfx/Input.h"
#include "gfx/ScreenLayout.h"
#include "mapview/MapViewScreen.h"
#include "platform/sdl/Messages.h"
#include "screens/EquipmentSheet.h"
#include "screens/InventoryScreen.h"
#include "screens/RecentReinforcementsScreen.h"
#include "screens/ReportScreens.h"
#include "screens/ScenarioBriefingScreen.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EquipmentTable.h"
#include "state/Formations.h"
#include "state/ReplacementPool.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/TheaterOptions.h"
#include "state/UnitTable.h"
#include "tests/kit/ScreenKit.h"

namespace {

using Args = std::vector<int32_t>;

class ListScreensTest : public ScreenTest<CReportScreens, CReportServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ResetMessageQueue();
        LoadMapArt({"........", "........", "........", "........"});
    }
    void TearDown() override {
        platform::ResetMessageQueue();
        ScreenTest::TearDown();
    }
    static void Post(uint32_t message, int32_t x = 0, int32_t y = 0) {
        platform::PostMessage(message, 0, platform::MakeLParam(x, y));
    }
    static void Click(int32_t x, int32_t y) { Post(platform::WM_LBUTTONDOWN, x, y); }
    static void Escape() { platform::PostMessage(platform::WM_CHAR, 27, 0); }
    std::vector<std::string> Texts(const std::string& call) const {
        std::vector<std::string> out;
        for (const gfx::ToolkitCall& c : toolkit_.Named(call)) out.push_back(c.text);
        return out;
    }
};

TEST_F(ListScreensTest, TheInventoryListsTheForcesItemsInTheGameColumns) {
    AppMode = ModeGame;
    AddUnit("force=0 type=10 at=1,1 rifles=30/40 trucks=10");
    Escape();
    provider_->OpenInventoryScreen();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "INVENTORY AND REPLACEMENTS");
    // The list's heading centred on its left (20) + 130; the columns' headings each fitted to a box
    // 62 wide centred at the list's left + 283 + 64 x column, from the picture's top (+ 23) to the
    // list's (+ 48), in its middle.
    const auto heading = toolkit_.Named("DrawCentredTextInStyle");
    ASSERT_EQ(heading.size(), 1u);
    EXPECT_EQ(heading[0].args[0], 150);
    const auto boxes = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(boxes.size(), 7u);
    const std::vector<gfx::ToolkitCall> headers(boxes.begin(), boxes.begin() + 5);
    EXPECT_EQ(headers[0].text, "On Hand");
    EXPECT_EQ(headers[0].args, (Args{303 - 31, 11 + 23, 62, 25, FontSmall, 1, static_cast<int32_t>(gfx::TextAlign::CentreMiddle)}));
    EXPECT_EQ(headers[4].text, "Lost");
    EXPECT_EQ(headers[4].args[0], 559 - 31);
    // One equipment line a row, 19 apart from 11 + 48: its name 60 pixels in and 5 down, after
    // the 55-pixel button under its icon.
    // The name's box from its ink's top, 26 characters of 8 pixels wide.
    const std::vector<gfx::ToolkitCall> names(boxes.begin() + 5, boxes.end());
    EXPECT_EQ(names[0].text, EquipmentName(KitRifles));
    EXPECT_EQ(names[0].args, (Args{80, 64 - gfx::TextInkAbove, 26 * 8, 14, FontSmall, 0, 0}));
    EXPECT_EQ(names[1].text, EquipmentName(KitTrucks));
    EXPECT_EQ(names[1].args, (Args{80, 83 - gfx::TextInkAbove, 26 * 8, 14, FontSmall, 0, 0}));
    // Rifles: 30 on the map, 10 lacking; trucks 10 and none lacking; no replacements ("--").
    EXPECT_EQ(Texts("DrawCentredText"), (std::vector<std::string>{"0", "0", "--", "30", "10", "0", "0", "--", "10", "0"}));
}

TEST_F(ListScreensTest, TheInventoryScrollsWithinItsRowsAndOpensAnItemsSheet) {
    AppMode = ModeGame;
    // 17 item types: two rows beyond the 15 shown.
    AddUnit("force=0 type=10 at=1,1 rifles=1 mortars=1 trucks=1 tanks=1 sappers=1 trackgang=1 horses=1 bridging=1 police=1");
    AddUnit("force=0 type=10 at=2,1 fortressguns=1 flak=1 carriers=1 atomics=1 scouts=1 helicopters=1 riverboats=1 mechinf=1");
    for (int i = 0; i < 5; ++i) Post(gfx::screen::MessageWheelStepDown);
    Click(30, 59 + 19 * 3 + 5);  // the fourth row's item button: rows 2..16 shown, so item of row 5
    Escape();                    // the weapon-system sheet
    Escape();
    provider_->OpenInventoryScreen();
    EXPECT_EQ(InventoryShown().rowCount, 17);
    EXPECT_EQ(InventoryTop(), 2);
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_GE(panels.size(), 2u);
    EXPECT_EQ(panels[1].text, EquipmentName(InventoryShown().rows[5]));
}

// The hover help of the inventory, point by point in the panel at (10, 11): row 0 at y 59, its
// item button 20..75, the five columns centred at 303 + 64 x column (the entry boxes 55 wide
// round them), the four buttons at x 248 + 37 x n, y 355. Over a row off the entry columns the
// lower line tells when the replacements begin or end, in the game and the editors alike; the
// editors' columns name the equipment above what a click there changes.
TEST_F(ListScreensTest, TheInventorysHoverHelpByPlace) {
    AddUnit("force=0 type=10 at=1,1 rifles=50");
    CurrentForce = 0;
    Calendar.currentTurn = 0;
    Calendar.lastTurn = 20;
    ReplacementPool[KitRifles].rate = 2;
    ReplacementPool[KitRifles].firstTurn = 4;
    ReplacementPool[KitRifles].lastTurn = 9;
    const std::string rifles = EquipmentName(KitRifles);
    const std::string begins = rifles + " - Begins " + FormatTurnDate(Calendar, 4, false).c_str() + ".";
    struct Case {
        int32_t mode, x, y;
        std::string upper, lower;
    };
    const Case cases[] = {
        {ModeGame, 30, 64, "", begins},                 // the item button
        {ModeGame, 303, 64, "", begins},                // the "On Hand" number
        {ModeGame, 559, 77, "", begins},                // the "Lost" number, the row's last line
        {ModeScenarioEditor, 30, 64, "", begins},       // the item button opens the sheet there too
        {ModeScenarioEditor, 150, 64, "", begins},      // the row's name, off every column
        {ModeScenarioEditor, 303, 64, rifles, "Click here to change the number of \"on hand\" systems."},
        {ModeScenarioEditor, 394, 64, rifles, "Click here to change the replacement rate for the system."},
        {ModeScenarioEditor, 404, 64, rifles, "Click here to change the start turn for the replacement."},
        {ModeScenarioEditor, 522, 64, rifles, "Click here to change the final turn for the replacement."},
        {ModeScenarioEditor, 559, 64, rifles, "This is the number of systems currently assigned to the force."},
        {ModeGame, 60, 78, "", ""},  // below the last row
        {ModeGame, 260, 367, "This is the equipment list up scroll button.", "Click here to scroll equipment list up."},
        {ModeScenarioEditor, 371, 360, "This is the switch sides button.", "Click here to switch sides."},
    };
    for (const Case& c : cases) {
        AppMode = c.mode;
        Headless().helpLineShown.clear();
        Post(platform::WM_MOUSEMOVE, 100, 200);  // over the list, off every row: both lines emptied
        Post(platform::WM_MOUSEMOVE, c.x, c.y);
        Escape();
        provider_->OpenInventoryScreen();
        EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], c.upper) << c.x << "," << c.y << " in mode " << c.mode;
        EXPECT_EQ(Headless().helpLineShown[HelpLineLower], c.lower) << c.x << "," << c.y << " in mode " << c.mode;
    }
}

TEST_F(ListScreensTest, DecliningTheDefaultReplacementsChangesNothingAndOpensNothing) {
    AppMode = ModeScenarioEditor;
    AddUnit("force=0 type=10 at=1,1 rifles=50");
    const std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(ReplacementPool),
                                      reinterpret_cast<const uint8_t*>(ReplacementPool) + sizeof ReplacementPool);
    Headless().messageBoxAnswers = {2};
    provider_->PromptDefaultReplacements(1);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].text, "Set replacements| at 2%| level?");
    EXPECT_EQ(toolkit_.Count("LabelWithHelp"), 0);
    EXPECT_EQ(0, std::memcmp(before.data(), ReplacementPool, sizeof ReplacementPool));
}

TEST_F(ListScreensTest, TheEditorsTypeTurnsFromOne) {
    AppMode = ModeScenarioEditor;
    AddUnit("force=0 type=10 at=1,1 rifles=50");
    Headless().numberAnswers = {4};
    // Row 0's "Begin" entry button, centred at 20 + 283 + 128.
    Click(431, 59 + 5);
    Escape();
    provider_->OpenInventoryScreen();
    ASSERT_EQ(Headless().entryBoxes.size(), 1u);
    EXPECT_EQ(Headless().entryBoxes[0].minimum, 1);
    EXPECT_EQ(ReplacementPool[KitRifles].firstTurn, 3u);
}

TEST_F(ListScreensTest, OnlyTheForceEditorsSystemsRowsCarryTheForcesFlag) {
    struct Case {
        int32_t mode;
        uint32_t flag;
        int32_t count;
        bool drawn;
    };
    const Case cases[] = {
        {ModeForceEditor, 37, 9999, true},  {ModeForceEditor, 117, 9999, true},
        {ModeForceEditor, 118, 9999, false}, {ModeForceEditor, 37, 5, false},
        {ModeGame, 37, 9999, false},
    };
    const int32_t mode = AppMode;
    for (const Case& c : cases) {
        toolkit_.calls.clear();
        AppMode = c.mode;
        CurrentForce = 1;
        ForceRecords[1].flagIndex = c.flag;
        ForceRecords[0].flagIndex = 2;
        DrawEquipmentRow(30, 61, 1, c.count, c.count);
        const auto flags = toolkit_.Named("DrawForceFlag");
        ASSERT_EQ(flags.size(), c.drawn ? 1u : 0u) << c.mode << " " << c.flag << " " << c.count;
        if (c.drawn) {
            EXPECT_EQ(flags[0].args, (Args{static_cast<int32_t>(c.flag), 30 + 243, 61 + 2, 0}));
        }
    }
    // A category's name as long as a row shows stops short of the flag.
    AppMode = ModeForceEditor;
    ForceRecords[1].flagIndex = 37;
    char* name = TextTable[EquipmentTable[KitRifles].NAME];
    const std::string kept = name;
    std::snprintf(name, TextSlotBytes, "%s", "Self-propelled heavy guns");
    toolkit_.ForgetInks();
    DrawEquipmentRow(30, 61, KitRifles, 9999, 9999);
    std::snprintf(name, TextSlotBytes, "%s", kept.c_str());
    AppMode = mode;
    ASSERT_EQ(toolkit_.inks.size(), 1u);
    const ScreenRect ink = toolkit_.inks[0].ink;
    EXPECT_EQ(toolkit_.inks[0].text, "Self-propelled heavy guns");
    EXPECT_LE(ink.x + ink.width, 30 + 243) << "the name inks under the flag";
}

// A row's line longer than 26 characters ends in "..." within them, its counts and the figure of
// its name kept whole, whatever the bytes of its letters.
TEST_F(ListScreensTest, ALongEquipmentLineIsCutWithAnEllipsisKeepingItsFigures) {
    char* name = TextTable[EquipmentTable[KitRifles].NAME];
    const std::string kept = name;
    std::snprintf(name, TextSlotBytes, "%s", "B\xC3\xA9lt M\xC3\xA2" "ch\xC3\xAD\xC3\xB1\xC3\xA9 G\xC3\xBA\xC3\xB1, 7.62 mm h\xC3\xA9\xC3\xA1v\xC3\xBD");
    toolkit_.calls.clear();
    DrawEquipmentRow(30, 61, KitRifles, 12, 15);
    std::snprintf(name, TextSlotBytes, "%s", kept.c_str());
    const auto boxes = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "12/15 B\xC3\xA9lt M\xC3\xA2" "ch... 7.62...");
    EXPECT_EQ(Utf8Length(boxes[0].text.c_str()), 26u);
}

TEST_F(ListScreensTest, TogglingATheaterOptionTwiceLeavesItAsItWas) {
    AddTheaterOption(0, "Call in the reserve division", 12);
    AddTheaterOption(1, "Enemy option", 13);
    CurrentForce = 0;
    // The first toggle at the list's corner (18, 37).
    Click(20, 40);
    Click(20, 40);
    Click(20, 37 + 19 + 5);  // no second option: a beep
    Escape();
    provider_->OpenTheaterOptions();
    EXPECT_EQ(TheaterOptionTable[0][0].enabled, 0);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click", "click"}));
    EXPECT_EQ(Texts("DrawTextAt").back(), "Call in the reserve division");
    for (const std::string& t : Texts("DrawTextAt")) EXPECT_NE(t, "Enemy option");
    EXPECT_EQ(TheaterOptionTable[1][0].enabled, 0);
}

TEST_F(ListScreensTest, AForceWithoutTheaterOptionsReadsTheSentence) {
    CurrentForce = 1;
    Click(20, 40);
    Escape();
    provider_->OpenTheaterOptions();
    EXPECT_EQ(Texts("DrawCentredText"), (std::vector<std::string>{"No theater options are currently available."}));
    EXPECT_EQ(toolkit_.Count("DrawTransparent"), 0);
    EXPECT_TRUE(Headless().sounds.empty());
}

TEST_F(ListScreensTest, ThirtyRecentArrivalsOpenOnTheirLastEighteen) {
    std::vector<uint32_t> units;
    for (int i = 0; i < 30; ++i) units.push_back(AddUnit("force=0 type=10 rifles=5 chars=80000 name=Arrival"));
    AddUnit("force=0 type=10 rifles=5");  // no recent change
    Escape();
    provider_->OpenRecentReinforcements();
    EXPECT_EQ(RecentReinforcementCount(), 30);
    EXPECT_EQ(RecentReinforcementTop(), 12);
    EXPECT_EQ(toolkit_.Count("DrawTextButton"), 18);
    EXPECT_EQ(toolkit_.Named("DrawTextButton")[0].args, (Args{22, 51, 0}));
}

TEST_F(ListScreensTest, AClickOnAnArrivalsNameSelectsItAndOnlyDrawnButtonsTakeClicks) {
    const uint32_t first = AddUnit("force=0 type=10 at=3,2 rifles=5 chars=80000 name=First");
    AddUnit("force=0 type=10 at=4,2 rifles=5 chars=100000 name=Gone");
    CurrentUnit = NoUnit;
    Click(30, 51 + 17 + 5);  // the second row has no name button: a beep
    Click(30, 55);
    provider_->OpenRecentReinforcements();
    EXPECT_EQ(toolkit_.Count("DrawTextButton"), 1);
    EXPECT_EQ(CurrentUnit, first);
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
}

class ScenarioTextTest : public ListScreensTest {
protected:
    void SetUp() override {
        ListScreensTest::SetUp();
        std::strcpy(ScenarioHeader.title, "No Such Scenario Here");
        std::strcpy(ScenarioHeader.texts[1], "The first force wins.");
        std::strcpy(ScenarioHeader.texts[2], "The second force wins.");
        std::strcpy(ScenarioHeader.texts[3], "A draw.");
    }
};

TEST_F(ScenarioTextTest, TheEndOfTheScenarioShowsTheTextOfTheOutcome) {
    struct Case {
        int32_t points0, points1;
        const char* text;
    };
    for (const Case& c : {Case{5, 0, "The first force wins."}, Case{0, 5, "The second force wins."},
                          Case{0, 0, "A draw."}}) {
        toolkit_.calls.clear();
        EventVictoryPoints[0] = c.points0;
        EventVictoryPoints[1] = c.points1;
        Escape();
        provider_->OpenEndOfScenario();
        EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].text, "END OF SCENARIO");
        EXPECT_EQ(BriefingTextBox().Lines(), (std::vector<std::string>{c.text}));
    }
}

// The map view's own turn and date panel, its map redraws counted.
class CTurnPanelView : public CMapViewScreen {
public:
    using CMapViewScreen::CMapViewScreen;
    void RedrawMapView(int32_t) override { ++mapRedraws; }
    int mapRedraws = 0;
};

// Before the panel opens, the map and the turn and date panel are drawn again, so that the end
// shows round the panel and after it closes: the panel's box cleared of the unit's values the
// unit box left in it, "Scenario Ended", the turn and the date centred from +5, +15 and +25, and the
// box presented. The scenario briefing, opened in play, leaves both alone.
TEST_F(ScenarioTextTest, TheEndOfTheScenarioRedrawsTheMapAndTheTurnAndDatePanelFirst) {
    CMapViewServices& headless = MapViewServices();
    CTurnPanelView view;
    InstallMapViewServices(&view);
    struct Restore {
        CMapViewServices& seam;
        ~Restore() {
            InstallMapViewServices(&seam);
            ScenarioEnded = 0;
            gfx::screen::TurnPanelLeft = gfx::screen::TurnPanelTop = 0;
        }
    } restore{headless};
    gfx::screen::TurnPanelLeft = 472;
    gfx::screen::TurnPanelTop = 130;
    gfx::screen::TurnPanelWidth = 160;
    gfx::screen::TurnPanelHeight = 38;
    CurrentUnit = AddUnit("force=0 type=10 at=1,1 rifles=30");
    Calendar.currentTurn = 3;
    ScenarioEnded = 1;

    Escape();
    provider_->OpenEndOfScenario();
    EXPECT_EQ(view.mapRedraws, 1);
    const auto& calls = toolkit_.calls;
    auto at = [&](const std::string& name, const std::string& text) {
        for (size_t i = 0; i < calls.size(); ++i)
            if (calls[i].name == name && (text.empty() || calls[i].text == text)) return static_cast<int>(i);
        return -1;
    };
    const int box = at("DrawFramedBox", ""), ended = at("DrawTextInBox", "Scenario Ended");
    const int turn = at("DrawTextInBox", "Turn 4"), panel = at("LabelWithHelp", "END OF SCENARIO");
    ASSERT_GE(box, 0);
    ASSERT_GE(ended, 0);
    ASSERT_GE(turn, 0);
    ASSERT_GE(panel, 0);
    EXPECT_EQ(calls[static_cast<size_t>(box)].args, (Args{472, 130, 160, 38, 1}));
    EXPECT_LT(box, ended);
    EXPECT_LT(turn, panel);
    // Each line fitted to its box: from +5, +15 and +25, 9 rows, inside the frame with 2 to spare.
    const int32_t centred = static_cast<int32_t>(gfx::TextAlign::Centre);
    EXPECT_EQ(calls[static_cast<size_t>(ended)].args, (Args{478, 135, 148, 9, FontMedium, 0, centred}));
    EXPECT_EQ(calls[static_cast<size_t>(turn)].args, (Args{478, 145, 148, 9, FontMedium, 0, centred}));
    const int date = at("DrawTextInBox", FormatTurnDate(Calendar, 3, true).c_str());
    ASSERT_GT(date, turn);
    EXPECT_EQ(calls[static_cast<size_t>(date)].args, (Args{478, 155, 148, 9, FontMedium, 0, centred}));
    int presented = -1;
    for (size_t i = static_cast<size_t>(date); i < calls.size() && presented < 0; ++i)
        if (calls[i].name == "PresentRect") presented = static_cast<int>(i);
    ASSERT_GT(presented, date);
    EXPECT_EQ(calls[static_cast<size_t>(presented)].args, (Args{472, 130, 160, 38}));
    EXPECT_LT(presented, panel);

    toolkit_.calls.clear();
    Escape();
    provider_->OpenScenarioBriefing("Test - SCENARIO BRIEFING");
    EXPECT_EQ(view.mapRedraws, 1);
    EXPECT_EQ(at("DrawTextInBox", "Scenario Ended"), -1);
}

TEST_F(ScenarioTextTest, AnEmptyBriefingStillShowsItsPanelAndNoDocumentButtonWithoutAFile) {
    ScenarioHeader.texts[0][0] = '\0';
    Click(10 + (612 - 25) / 2 - 37 + 5, 11 + 412 - 68 + 5);  // where a documentation button would be
    Escape();
    provider_->OpenScenarioBriefing("Test - SCENARIO BRIEFING");
    EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].text, "Test - SCENARIO BRIEFING");
    EXPECT_FALSE(BriefingHasDocument());
    EXPECT_TRUE(BriefingTextBox().Lines().empty());
    EXPECT_EQ(toolkit_.Count("DrawButton"), 3);
    EXPECT_TRUE(Headless().sounds.empty());
}

TEST_F(ScenarioTextTest, ALongBriefingWrapsToItsBoxAndScrollsALineAStep) {
    std::string text;
    for (int i = 0; i < 40; ++i) text += "Line " + std::to_string(i) + " of the briefing.\n";
    std::strcpy(ScenarioHeader.texts[0], text.c_str());
    Post(gfx::screen::MessageWheelStepDown);
    Post(gfx::screen::MessageWheelStepDown);
    Post(gfx::screen::MessageWheelStepUp);
    Escape();
    provider_->OpenScenarioBriefing("T");
    const gfx::CScrollingTextBox& box = BriefingTextBox();
    EXPECT_EQ(box.Lines().size(), 40u);
    EXPECT_EQ(box.VisibleLines(), 292 / 13);
    EXPECT_EQ(box.FirstLine(), 1);
    // The last draw shows line 1 at the box's top, 20 and 40 in from the panel's corner, in the
    // first 13-pixel step of the box's 612 - 40 - 37 = 535.
    const auto drawn = toolkit_.Named("DrawTextInBox");
    ASSERT_GE(drawn.size(), 22u);
    const gfx::ToolkitCall& top = drawn[drawn.size() - 22];
    EXPECT_EQ(top.text, "Line 1 of the briefing.");
    EXPECT_EQ(top.args, (Args{30, 51, 535, 13, FontMedium, 0, 0}));
}

}  // namespace
