// The map view's other data calls: the side panel's dial in the toolkit's states, the playback's
// pace against a clock of the test's, and the turn panels' lines.
#include <gtest/gtest.h>

#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/session/Playback.h"
#include "mapview/MapViewScreen.h"
#include "mapview/TurnPanels.h"
#include "state/Calendar.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "state/UnitStacks.h"
#include "state/UnitTable.h"
#include "tests/kit/ScreenKit.h"

namespace {

class MapViewScreenTest : public ScreenTest<CMapViewScreen, CMapViewServices> {};

using Args = std::vector<int32_t>;

uint32_t FakeNow = 0;
uint32_t FakeClock() { return FakeNow; }

TEST_F(MapViewScreenTest, TheDialShowsTheToolkitsStates) {
    for (SidePanelDial dial : {SidePanelDial::ThinkingStart, SidePanelDial::ThinkingStep, SidePanelDial::ThinkingStop,
                               SidePanelDial::TurnClock})
        ShowSidePanelDial(dial);
    const auto drawn = toolkit_.Named("DrawPanelIndicator");
    ASSERT_EQ(drawn.size(), 4u);
    EXPECT_EQ(drawn[0].args, (Args{0, 0, 0}));
    EXPECT_EQ(drawn[1].args, (Args{1, 0, 0}));
    EXPECT_EQ(drawn[2].args, (Args{2, 0, 0}));
    EXPECT_EQ(drawn[3].args, (Args{5, 0, 0}));
}

// The turn clock is handed the tenths the assaults have committed: a unit in assault with 4 of its
// 10 movement left has committed 6.
TEST_F(MapViewScreenTest, TheTurnClockCarriesTheTimeCommittedToAssaults) {
    LoadMapArt({"....", "....", "...."});
    AddUnit("force=0 status=10 at=1,1 rifles=5 left=4 full=10");
    ShowSidePanelDial(SidePanelDial::TurnClock);
    const auto drawn = toolkit_.Named("DrawPanelIndicator");
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].args, (Args{5, 6, 0}));
}

// An event is due once the wait has passed since the last one played or since play was pressed;
// the clock may wrap.
TEST_F(MapViewScreenTest, PlaybackEventsAreDueOnceTheirWaitHasPassed) {
    CMapViewScreen view(FakeClock);
    FakeNow = 1000;
    view.RestartPlaybackClock();
    FakeNow = 1199;
    EXPECT_FALSE(view.PlaybackEventDue(200));
    FakeNow = 1200;
    EXPECT_TRUE(view.PlaybackEventDue(200));
    FakeNow = 2199;
    EXPECT_FALSE(view.PlaybackEventDue(1000));  // counted from the event just played
    FakeNow = 2200;
    EXPECT_TRUE(view.PlaybackEventDue(1000));
    EXPECT_TRUE(view.PlaybackEventDue(0));
    FakeNow = 0xFFFFFF00u;
    view.RestartPlaybackClock();
    FakeNow = 0x100;  // 512 ms later, past the wrap
    EXPECT_TRUE(view.PlaybackEventDue(500));
}

// Continuous play of a recorded turn paced by the view: after the snapshot's end marker (no wait)
// the first move plays at once; the second waits the move's 200 ms.
TEST_F(MapViewScreenTest, ContinuousPlaybackKeepsThePaceOfTheLog) {
    CMapViewScreen view(FakeClock);
    InstallMapViewServices(&view);
    LoadMapArt({"......", "......"});
    GameTypeLetter = 'y';
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=10");
    for (int32_t x = 0; x < 6; ++x)
        for (int32_t y = 0; y < 2; ++y) Hex(x, y).SideBits = 0x0F;
    CurrentForce = 0;
    BeginPlaybackTurn();
    RecordPlaybackEvent(1, u, 0x0F, 1, 1, 0x0F, 2, 1, 4, NoUnit);
    RecordPlaybackEvent(1, u, 0x0F, 2, 1, 0x0F, 3, 1, 4, NoUnit);
    ASSERT_TRUE(EnterPlayback());
    const uint32_t first = PlaybackCursor;
    FakeNow = 5000;
    PlaybackRightClick = 0;
    PressRecorderButton(3);  // play
    RunPlaybackRound();
    EXPECT_EQ(PlaybackCursor, first + 1);
    FakeNow = 5199;
    RunPlaybackRound();
    EXPECT_EQ(PlaybackCursor, first + 1);
    FakeNow = 5200;
    RunPlaybackRound();
    EXPECT_EQ(PlaybackCursor, first + 2);
    LeavePlayback();
    InstallMapViewServices(provider_.get());
}

// The turn status panel at (10, 20), 120 wide: lines centred in boxes from 25, 35 and 45, one row
// short of the 10-pixel step, inside the 4-pixel frame with 2 to spare (16 to 124): each line's
// ink stays clear of the frame and of the next line, however long the language makes it.
TEST_F(MapViewScreenTest, TheTurnPanelsCentreTheirLines) {
    LoadMapArt({"..."});
    const uint32_t u = AddUnit("force=0 type=10 rifles=3 at=0,0 prof=61 ready=72 supply=83");
    const int32_t centred = static_cast<int32_t>(gfx::TextAlign::Centre);
    DrawTurnStatusPanel(u, ScreenRect{10, 20, 120, 40});
    auto lines = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "proficiency:61%");
    EXPECT_EQ(lines[0].args, (Args{16, 25, 108, 9, FontMedium, 0, centred}));
    EXPECT_EQ(lines[1].text, "readiness:72%");
    EXPECT_EQ(lines[2].text, "supply:83%");
    EXPECT_EQ(lines[2].args, (Args{16, 45, 108, 9, FontMedium, 0, centred}));
    EXPECT_EQ(toolkit_.Named("PresentRect")[0].args, (Args{10, 20, 120, 40}));
    ASSERT_EQ(toolkit_.inks.size(), 3u);
    for (const gfx::DrawnInk& ink : toolkit_.inks) {
        EXPECT_GE(ink.ink.y, 20 + 5) << ink.line;
        EXPECT_LE(ink.ink.x + ink.ink.width, 124) << ink.line;
    }
    EXPECT_TRUE(toolkit_.touching.empty());

    toolkit_.calls.clear();
    CurrentForce = 1;
    Calendar.currentTurn = 0;
    DrawTurnStatusPanel(NoUnit, ScreenRect{10, 20, 120, 40});
    lines = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Red Force");
    EXPECT_EQ(lines[1].text, "Turn 1");
    EXPECT_EQ(lines[1].args, (Args{16, 35, 108, 9, FontMedium, 0, centred}));
    EXPECT_EQ(lines[2].text, FormatTurnDate(Calendar, 0, true).c_str());

    toolkit_.calls.clear();
    ScenarioEnded = 1;
    DrawTurnDatePanel(ScreenRect{10, 20, 120, 40});
    lines = toolkit_.Named("DrawTextInBox");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].text, "Scenario Ended");
    EXPECT_EQ(lines[0].args, (Args{16, 25, 108, 9, FontMedium, 0, centred}));
    EXPECT_EQ(lines[1].args, (Args{16, 35, 108, 9, FontMedium, 0, centred}));
    EXPECT_EQ(toolkit_.Count("PresentRect"), 1);
}

}  // namespace
