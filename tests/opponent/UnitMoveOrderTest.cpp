// The move order shown on the map and the help line, alone and in the computer player's Ctrl
// pause after a formation.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "opponent/TurnDriver.h"
#include "opponent/UnitMoveOrder.h"
#include "services/Widgets.h"
#include "services/headless/Headless.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

constexpr int32_t Cyan = 16776960, Red = 255;

class UnitMoveOrderTest : public OpponentLogTest {
protected:
    void SetUp() override {
        OpponentLogTest::SetUp();
        InstallHeadlessServices();
        LoadMapArt({"..........", "..........", ".........."});
        first_ = AddUnit("force=0 type=10 at=1,1 rifles=10 formation=0");
        second_ = AddUnit("force=0 type=10 at=2,2 rifles=10 formation=0");
        AddUnit("force=1 type=10 at=9,0 rifles=10 formation=0");
        std::memset(Formation(0, 0)->name, 0, FormationNameBytes);
        std::strcpy(Formation(0, 0)->name, "Blue Group");
        for (int i = 0; i < ObjectivePointCount; ++i) Track(i) = {999, 999, 0};
        Track(0) = {4, 1, 5};
        Track(1) = {6, 1, 5};
        Track(2) = {8, 1, 5};
        CurrentForce = 0;
        SelectedFormation = 0;
    }
    void TearDown() override {
        VisibleAiSwitch = 0;
        ComputerPlayerRunning = 0;
        OpponentLogTest::TearDown();
    }
    static ObjectivePoint& Track(int i) { return Formation(0, 0)->tracks[ObjectiveTrackInUse[0]].points[i]; }
    bool LoggedOrders() const {
        for (const std::string& l : Lines())
            if (l.rfind(" Move Blue Group at (", 0) == 0) return true;
        return false;
    }
    uint32_t first_ = 0, second_ = 0;
};

TEST_F(UnitMoveOrderTest, TheChosenPointGetsTheArrowsAndTheHelpLine) {
    OpenPOLog();
    struct Case {
        int point;
        const char* line;
        int32_t x, y;
    };
    const Case cases[] = {
        {1, " Move Blue Group to 6,1.", 6, 1},
        {0, " Move Blue Group to 4,1.", 4, 1},
        {39, " Move Blue Group to 8,1.", 8, 1},  // no point given: the last on the map
        {5, " Move Blue Group to 8,1.", 8, 1},   // an empty point: the last on the map
        {-1, " Move Blue Group to 8,1.", 8, 1},
    };
    for (const Case& c : cases) {
        Headless().arrowsDrawn.clear();
        ShowUnitMoveOrder(c.point);
        EXPECT_EQ(Headless().helpLineShown[HelpLineUpper], c.line) << c.point;
        ASSERT_EQ(Headless().arrowsDrawn.size(), 4u) << c.point;
        // The track's two legs, then one arrow from each unit of the formation on the map.
        const HeadlessArrow& a = Headless().arrowsDrawn[0];
        EXPECT_EQ(a.colour, Cyan);
        EXPECT_EQ(a.fromX * 100 + a.fromY * 10, 410);
        EXPECT_EQ(a.toX * 100 + a.toY * 10, 610);
        EXPECT_EQ(Headless().arrowsDrawn[1].toX, 8);
        for (int k : {2, 3}) {
            const HeadlessArrow& u = Headless().arrowsDrawn[static_cast<size_t>(k)];
            EXPECT_EQ(u.colour, Red);
            EXPECT_EQ(u.toX, c.x);
            EXPECT_EQ(u.toY, c.y);
        }
        EXPECT_EQ(Headless().arrowsDrawn[2].fromX, 1);
        EXPECT_EQ(Headless().arrowsDrawn[3].fromX, 2);
    }
    EXPECT_TRUE(LoggedOrders());
}

TEST_F(UnitMoveOrderTest, WithoutAPointOnTheMapNothingIsShownButTheOrdersAreLogged) {
    OpenPOLog();
    for (int i = 0; i < 3; ++i) Track(i) = {999, 999, 0};
    ShowUnitMoveOrder(0);
    EXPECT_TRUE(Headless().arrowsDrawn.empty());
    EXPECT_EQ(Headless().helpLineShown.count(HelpLineUpper), 0u);
    EXPECT_TRUE(LoggedOrders());
}

TEST_F(UnitMoveOrderTest, TheCtrlPauseShowsTheMoveOrderWithItsBox) {
    VisibleAiSwitch = 1;
    AppMode = ModeGame;
    ComputerPlayerSetting = 0;  // the computer plays force 0
    ComputerPlayerRunning = 1;  // a pass stops at once when the run is over
    HeadlessMessageQueue().controlHeld = true;
    MovePOFormation(0);
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].text, "Pausing");
    EXPECT_EQ(Headless().helpLineShown[HelpLineUpper].rfind(" Move Blue Group to ", 0), 0u)
        << Headless().helpLineShown[HelpLineUpper];
    EXPECT_FALSE(Headless().arrowsDrawn.empty());

    // Without Ctrl the pass goes on without a pause and without the move order.
    InstallHeadlessServices();
    HeadlessMessageQueue().controlHeld = false;
    MovePOFormation(0);
    EXPECT_TRUE(Headless().messageBoxes.empty());
    EXPECT_TRUE(Headless().arrowsDrawn.empty());
}

}  // namespace
