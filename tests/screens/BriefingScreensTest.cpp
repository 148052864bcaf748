// The briefings drawn from a fixture game through the recording toolkit, their loops fed with
// posted window messages. Panels land where the toolkit centres them in the 632 x 434 window: a
// 612 x 412 panel at (10, 11), the 480 x 204 air briefing at (76, 115).
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/Random.h"
#include "core/TextIds.h"
#include "engine/turn/VictoryPoints.h"
#include "gfx/Input.h"
#include "platform/sdl/Messages.h"
#include "screens/AirBriefing.h"
#include "screens/ReportScreens.h"
#include "screens/SituationBriefing.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/ScreenKit.h"

namespace {

using Args = std::vector<int32_t>;

class BriefingScreensTest : public ScreenTest<CReportScreens, CReportServices> {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        platform::ResetMessageQueue();
        LoadMapArt({"....", "...."});
    }
    void TearDown() override {
        platform::ResetMessageQueue();
        ScreenTest::TearDown();
    }
    static void Click(int32_t x, int32_t y) {
        platform::PostMessage(platform::WM_LBUTTONDOWN, 0, platform::MakeLParam(x, y));
    }
    static void Key(uint32_t c) { platform::PostMessage(platform::WM_CHAR, c, 0); }
    // The lines drawn in their boxes, in order.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        for (const gfx::ToolkitCall& c : toolkit_.calls)
            if (c.name == "DrawTextInBox") out.push_back(c.text);
        return out;
    }
    bool Shows(const std::string& line) const {
        for (const std::string& l : Lines())
            if (l == line) return true;
        return false;
    }
};

TEST_F(BriefingScreensTest, TheSituationBriefingStacksFiveBoxesAndClosesOnItsExitButton) {
    Calendar.currentTurn = 9;
    Calendar.lastTurn = 9;
    Click(303, 355);  // the exit button: (612 - 25) / 2 and 412 - 68 from the panel's corner
    provider_->OpenSituationBriefing();

    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "SITUATION BRIEFING");
    EXPECT_EQ(panels[0].args, (Args{612, 412, 0, 1}));
    // Five boxes 580 wide from 20 below the panel's top: 4, 5, 4 + heading, 4 + heading, 3 +
    // heading lines of 9 pixels with 6 above and below, 6 apart.
    const auto boxes = toolkit_.Named("DrawFramedBox");
    ASSERT_EQ(boxes.size(), 5u);
    const int32_t heights[5] = {48, 57, 57, 57, 48};
    int32_t top = 31;
    for (int b = 0; b < 5; ++b) {
        EXPECT_EQ(boxes[b].args, (Args{26, top, 580, heights[b], 1})) << b;
        top += heights[b] + 6;
    }
    // Each line in a box of its 9-pixel step, centred on 316, as wide as the frame's inside less
    // 6 on each side (580 - 12 - 4 = 564), its top a row below the frame's inside (31 + 4).
    const auto lines = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(lines.size(), 23u);  // 20 lines and 3 headings
    const int32_t centred = static_cast<int32_t>(gfx::TextAlign::Centre);
    EXPECT_EQ(lines[0].args, (Args{34, 36, 564, 9, FontSmall, 1, centred}));  // the turn box in the highlight style
    EXPECT_EQ(lines[3].text, "Approximate turns remaining: 1.");
    EXPECT_EQ(lines[3].args, (Args{34, 63, 564, 9, FontSmall, 1, centred}));
    EXPECT_EQ(lines[4].args, (Args{34, 90, 564, 9, FontSmall, 0, centred}));
    EXPECT_EQ(lines[9].text, "Special Weapons");
    const auto buttons = toolkit_.Named("DrawButton");
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].args, (Args{303, 355, 0, 0, 0}));

    // The click closed it: the click sound, the screen's copy put back, the panel flag down.
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(toolkit_.Count("SaveScreen"), 1);
    EXPECT_EQ(toolkit_.Count("RestoreSavedScreen"), 1);
    EXPECT_EQ(Headless().screenPanelActive, 0);
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Showing situation briefing.");
}

TEST_F(BriefingScreensTest, TheSituationBriefingShowsTheMarginWithTheViewingForcesSign) {
    EventVictoryPoints[1] = 7;  // force 1 leads by 7 with no objectives on the map
    ASSERT_EQ(VictoryPointMargin(), 7);
    CurrentForce = 0;
    Key(27);
    provider_->OpenSituationBriefing();
    EXPECT_TRUE(Shows("Our victory level is -7 of 0. This is an overwhelming defeat.")) << testing::PrintToString(Lines());
    toolkit_.calls.clear();
    CurrentForce = 1;
    Key(13);
    provider_->OpenSituationBriefing();
    EXPECT_TRUE(Shows("Our victory level is 7 of 0. This is an overwhelming victory."));
}

TEST_F(BriefingScreensTest, TheSituationBriefingCapsTheEnemysInterdictionAtFiftyPerCent) {
    TheaterInterdictionLevel[1] = 40;
    CurrentForce = 0;
    Key(27);
    provider_->OpenSituationBriefing();
    EXPECT_TRUE(Shows("Enemy interdiction reduces our supply capability by 50%"));
}

// The title, the help and the lines come from the text table: a library's texts are what is
// drawn, the interdiction sentence going on after its number where the language needs it.
TEST_F(BriefingScreensTest, ATranslatedTableChangesWhatTheSituationBriefingDraws) {
    TheaterInterdictionLevel[1] = 40;
    CurrentForce = 0;
    TranslatedTexts french{{TextId::SituationBriefing, "POINT DE SITUATION"},
                           {TextId::ShowingSituationBriefing, "Point de situation."},
                           {TextId::Victory, "Victoire"},
                           {TextId::EnemyInterdictionReducesOurSupplyCapabilityBy + 1, "L'ennemi retire"},
                           {TextId::EnemyInterdictionReducesOurSupplyCapabilityBy + 2, " de notre ravitaillement"}};
    Key(27);
    provider_->OpenSituationBriefing();
    const auto panels = toolkit_.Named("LabelWithHelp");
    ASSERT_EQ(panels.size(), 1u);
    EXPECT_EQ(panels[0].text, "POINT DE SITUATION");
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], "Point de situation.");
    EXPECT_TRUE(Shows("Victoire"));
    EXPECT_TRUE(Shows("L'ennemi retire 50% de notre ravitaillement.")) << testing::PrintToString(Lines());
    EXPECT_FALSE(Shows("Victory"));
}

// A click off every control beeps and leaves the panel open; messages 1028 and 1029 are dropped
// by a screen without a list, and a mouse move over the exit button asks for the hand.
TEST_F(BriefingScreensTest, AMissedClickKeepsTheSituationBriefingOpen) {
    Click(20, 20);
    platform::PostMessage(gfx::screen::MessageWheelStepUp, 0, 0);
    platform::PostMessage(platform::WM_MOUSEMOVE, 0, platform::MakeLParam(310, 360));
    Key(27);
    provider_->OpenSituationBriefing();
    EXPECT_TRUE(Headless().sounds.empty());
    EXPECT_EQ(Headless().helpLineShown[HelpLineLower], "Click here to exit.");
    EXPECT_EQ(toolkit_.Count("SaveScreen"), 1);
}

// The dialog's Show runs begin, draw, finish, loop and restore in that order.
class CRecordingAirDialog : public CVDAirDialog {
public:
    std::vector<std::string> order;
    void BeginShow() override { order.push_back("BeginShow"), CVDAirDialog::BeginShow(); }
    void Draw() override { order.push_back("Draw"), CVDAirDialog::Draw(); }
    void FinishShow() override { order.push_back("FinishShow"), CVDAirDialog::FinishShow(); }
    void RunMessageLoop() override { order.push_back("RunMessageLoop"), CVDAirDialog::RunMessageLoop(); }
    void RestoreBackground() override { order.push_back("RestoreBackground"), CVDAirDialog::RestoreBackground(); }
};

TEST_F(BriefingScreensTest, TheAirBriefingRunsItsStepsInOrderAndChangesNoUnit) {
    const uint32_t fighter = AddUnit("force=1 type=40 at=1,1 fighters=6");
    AddUnit("force=0 type=40 at=2,1 fighters=6");
    AircraftLost[1] = 0;
    std::vector<uint8_t> before(reinterpret_cast<const uint8_t*>(UnitTable),
                                reinterpret_cast<const uint8_t*>(UnitTable) + sizeof UnitTable);
    const uint32_t dice = RandomState;

    CRecordingAirDialog dialog;
    Click(303, 282);  // (480 - 25) / 2 and 204 - 37 from (76, 115)
    dialog.Show();
    EXPECT_EQ(dialog.order,
              (std::vector<std::string>{"BeginShow", "Draw", "FinishShow", "RunMessageLoop", "RestoreBackground"}));
    EXPECT_EQ(dialog.width, 480);
    EXPECT_EQ(dialog.height, 204);
    EXPECT_EQ(dialog.exitX, 303);
    EXPECT_EQ(dialog.exitY, 282);
    EXPECT_EQ(toolkit_.Named("LabelWithHelp")[0].args, (Args{480, 204, 0, 1}));
    EXPECT_TRUE(Shows("No enemy aircraft have been destroyed this turn."));
    EXPECT_EQ(Headless().sounds, (std::vector<std::string>{"click"}));
    EXPECT_EQ(RandomState, dice);
    EXPECT_EQ(0, std::memcmp(before.data(), UnitTable, sizeof UnitTable)) << "unit " << fighter << " changed";
}

TEST_F(BriefingScreensTest, TheAirBriefingReportsTheEnemysLossesScaledByItsOwnFactor) {
    CurrentForce = 0;
    AircraftLost[1] = 1;
    Key(27);
    AirDialog().Show();
    const int32_t k = AirDialog().k;
    ASSERT_GE(k, 3);
    ASSERT_LE(k, 5);
    const std::string shown = k == 3 ? "1" : "2";
    EXPECT_TRUE(Shows(shown + " enemy aircraft have been destroyed this turn.")) << testing::PrintToString(Lines());
}

}  // namespace
