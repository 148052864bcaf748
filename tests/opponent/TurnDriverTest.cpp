// The turn driver and its log over a short turn: who moves, the log's lines and file name, the
// answer after the hand-over, and the preparation of a computer force's units at its turn's end.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "state/SavedGameValues.h"
#include "opponent/AirMissionAllocation.h"
#include "opponent/OpponentLog.h"
#include "opponent/OpponentProvider.h"
#include "opponent/OpponentState.h"
#include "opponent/PlayerSelection.h"
#include "opponent/TurnDriver.h"
#include "services/Opponent.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/Ownership.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/kit/GameKit.h"
#include "tests/opponent/NoDice.h"
#include "tests/opponent/OpponentFixture.h"

namespace {

class TurnDriverTest : public OpponentLogTest {
protected:
    void SetUp() override {
        OpponentLogTest::SetUp();
        POExternalBias[0] = POExternalBias[1] = 2;
        TurnFirstForce = 0;
        LoadMapArt({"..........", "..........", ".........."});
        AddUnit("force=0 type=10 at=1,1 rifles=10 formation=0");
        AddUnit("force=1 type=10 at=8,1 rifles=10 formation=0");
    }
};

TEST_F(TurnDriverTest, AForceTheComputerDoesNotPlayIsNotMovedAndNothingIsLogged) {
    for (int32_t setting : {2, 1}) {
        ComputerPlayerSetting = setting;
        EXPECT_FALSE(opponent::RunComputerPlayer(true)) << setting;
    }
    AppMode = ModeScenarioEditor;
    ComputerPlayerSetting = 3;
    EXPECT_FALSE(opponent::RunComputerPlayer(true));
    AppMode = ModeGame;
    ScenarioEnded = 1;
    EXPECT_FALSE(opponent::RunComputerPlayer(true));
    EXPECT_FALSE(scratch_.Exists(LogName));
}

TEST_F(TurnDriverTest, AShortTurnIsLoggedFromItsBeginToItsEnd) {
    ComputerPlayerSetting = 0;
    ScriptedDice dice{2, 50};  // the search radius roll, then Stand or Advance (50: Stand)
    EXPECT_TRUE(opponent::RunComputerPlayer(true));
    EXPECT_EQ(ComputerPlayerRunning, 0);
    EXPECT_EQ(POSearchRadius, 7);  // 2 + 2 x 0 + 5
    const std::vector<std::string> lines = Lines();
    ASSERT_GE(lines.size(), 10u);
    const std::string designation = std::string(Text(TextId::ForcePhrasePrefix)) + " " + ForceName(0).c_str();
    const std::vector<std::string> head = {"Open PO log.", "PO intelligence:Weak.", "PO cheat:Human +2.",
                                           "PO default search radius:7.", "Random seed is:0.",
                                           "Begin PO turn 1 first move: " + designation,
                                           " PO strength 0, enemy strength 0."};
    for (size_t i = 0; i < head.size(); ++i) EXPECT_EQ(lines[i], head[i]) << i;
    EXPECT_EQ(lines[lines.size() - 2], "End PO move.");
    EXPECT_EQ(lines.back(), "Close PO log.");
    bool listed = false;
    for (const std::string& l : lines) listed |= l.rfind("  Formation : ", 0) == 0;
    EXPECT_TRUE(listed);
    // The announcement on the help line.
    const std::vector<std::string>& shown = Headless().helpLines;
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown[0], Text(TextId::ClickAnywhereInTheGameWindowToInterrupt));
    EXPECT_EQ(shown[1], designation + " " + Text(TextId::AreMovingUnderComputerControl));
}

TEST_F(TurnDriverTest, AFollowUpMoveThatHandsTheTurnOverEndsItsCallersLoop) {
    ComputerPlayerSetting = 3;
    ScriptedDice dice{0, 50};
    // The assaults leave no time: the turn goes to the other force, and a follow-up answers false
    // so that the end of turn does not play the other force's whole move as a follow-up.
    EXPECT_FALSE(opponent::RunComputerPlayer(false));
    EXPECT_EQ(ComputerPlayerRunning, 0);
    EXPECT_EQ(CurrentForce, 1);
}

TEST_F(TurnDriverTest, TheLogsFileNameIsOneSafeNameInTheSavesFolder) {
    std::memset(ScenarioHeader.title, 0, sizeof ScenarioHeader.title);
    std::strcpy(ScenarioHeader.title, "../../etc/x:y\\z v.3");
    const std::string path = POLogPath();
    const std::string folder = DataFolder + "/Saves/";
    ASSERT_EQ(path.rfind(folder, 0), 0u) << path;
    const std::string name = path.substr(folder.size());
    EXPECT_EQ(name.find('/'), std::string::npos) << name;
    EXPECT_EQ(name.find('\\'), std::string::npos) << name;
    EXPECT_EQ(name.find(':'), std::string::npos) << name;
    EXPECT_EQ(name.find(".."), std::string::npos) << name;
    EXPECT_EQ(name, "______etc_x_y_z po_log.txt");
    // A title that fills its whole field (no terminator) gives a name too long for a file: no log.
    std::memset(ScenarioHeader.title, 'a', sizeof ScenarioHeader.title);
    EXPECT_EQ(POLogPath(), "");
    POFirstMove = 1;
    OpenPOLog();
    EXPECT_FALSE(IsPOLogOpen());
    opponent::POLogLine("dropped");
    ClosePOLog();
}

TEST_F(TurnDriverTest, TheSecondComputerForceAppendsToTheFirstForcesLog) {
    POFirstMove = 1;
    OpenPOLog();
    POLog("first force");
    ClosePOLog();
    CurrentForce = 1;
    ComputerPlayerSetting = 3;
    OpenPOLog();
    POLog("second force");
    ClosePOLog();
    const std::vector<std::string> lines = Lines();
    int found = 0;
    for (const std::string& l : lines) found += l == "first force" || l == "second force";
    EXPECT_EQ(found, 2);
    // The first move of turn 0 by the force that moves first starts the log afresh.
    CurrentForce = 0;
    OpenPOLog();
    ClosePOLog();
    EXPECT_EQ(Lines().front(), "Open PO log.");
    for (const std::string& l : Lines()) EXPECT_NE(l, "first force");
}

TEST_F(TurnDriverTest, AnEmptyLineWritesNothingAndKeepsTheTickStamp) {
    POFirstMove = 1;
    OpenPOLog();
    const uint32_t stamp = POLogLastTick;
    opponent::POLogLine("");
    EXPECT_EQ(POLogLastTick, stamp);
    ClosePOLog();
    for (const std::string& l : Lines()) EXPECT_FALSE(l.empty());
}

TEST_F(TurnDriverTest, TheProviderAnswersTheEnginesSeam) {
    InstallComputerOpponent();
    EXPECT_FALSE(IsComputerPlayerRunning());
    ComputerPlayerSetting = 2;
    EXPECT_FALSE(RunComputerPlayer(true));
    // The seam runs the air planning: with no air units its figures start afresh, and a force the
    // computer does not play gets the default orders.
    LastAirBias.strikeBases = true;
    LastAirBias.superiorityTotal = -1;
    POGeneralOrders = 4;
    PlanAirMissions();
    EXPECT_FALSE(LastAirBias.strikeBases);
    EXPECT_EQ(LastAirBias.superiorityTotal, 0);
    EXPECT_EQ(POGeneralOrders, 2);
    EXPECT_EQ(ShouldAdvanceInto(-1, 0, 0), 0);
}

class PrepareSideUnitsTest : public GameTest {};

TEST_F(PrepareSideUnitsTest, OnlyUnitsStandingOnTheMapDigIn) {
    LoadMapArt({"..........", ".........."});
    CurrentForce = 0;
    POIntelligence = 1;
    // Two hexes apart: none stands next to another, so none is a tactical reserve.
    const uint32_t line = AddUnit("force=0 type=10 at=0,1 rifles=10 status=8 left=10 full=10");
    const uint32_t routed = AddUnit("force=0 type=10 at=2,1 rifles=10 status=13");
    const uint32_t shipped = AddUnit("force=0 type=10 at=4,1 rifles=10 status=23");
    const uint32_t resting = AddUnit("force=0 type=10 at=6,1 rifles=10 status=29");
    const uint32_t attacked = AddUnit("force=0 type=10 at=8,1 rifles=10 status=8");
    UnitTable[attacked].CHARACTERISTICS |= 1u << 30;
    opponent::PrepareSideUnits();
    EXPECT_TRUE(UnitTable[line].STATUS == StatusDefending || UnitTable[line].STATUS == StatusMoving)
        << UnitTable[line].STATUS;
    EXPECT_EQ(UnitTable[routed].STATUS, StatusRouted);
    EXPECT_EQ(UnitTable[shipped].STATUS, StatusEmbarkedSea);
    EXPECT_EQ(UnitTable[resting].STATUS, StatusReorganizing);
    EXPECT_EQ(UnitTable[attacked].STATUS, StatusMobile);  // it continued an attack
}

TEST_F(PrepareSideUnitsTest, UnderStandardRulesNothingChanges) {
    LoadMapArt({"......"});
    CurrentForce = 0;
    StandardRules = 1;
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=10 status=8");
    NoDice none;
    opponent::PrepareSideUnits();
    EXPECT_EQ(UnitTable[u].STATUS, StatusMobile);
}

TEST_F(PrepareSideUnitsTest, AUnitBehindTheLineBecomesATacticalReserve) {
    LoadMapArt({".....", ".....", "....."});
    CurrentForce = 0;
    const uint32_t back = AddUnit("force=0 type=10 at=2,1 rifles=10 status=8");
    AddUnit("force=0 type=10 at=2,0 rifles=10 status=8");
    opponent::PrepareSideUnits();
    EXPECT_EQ(UnitTable[back].STATUS, StatusTacticalReserve);
}

TEST_F(TurnDriverTest, ChoosingThePhasingForceHandsItsTurnToTheComputerAtOnce) {
    ComputerPlayerSetting = 2;
    Headless().messageBoxAnswers.push_back(1);  // force 0, whose turn it is
    ChooseComputerPlayer();
    EXPECT_EQ(ComputerPlayerSetting, 0);
    ASSERT_FALSE(Headless().messageBoxes.empty());
    EXPECT_EQ(Headless().messageBoxes[0].title, "COMPUTER PLAYER");
    EXPECT_EQ(Headless().messageBoxes[0].text, "Which force|should the|computer play?");
    // The computer moved: its log records the move, and the turn went to the other force.
    EXPECT_TRUE(Logged("End PO move."));
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_EQ(ComputerPlayerRunning, 0);
}

TEST_F(TurnDriverTest, ChoosingAnotherForceOnlyRedrawsTheMap) {
    ComputerPlayerSetting = 2;
    Headless().messageBoxAnswers.push_back(2);  // force 1, not the phasing force
    ChooseComputerPlayer();
    EXPECT_EQ(ComputerPlayerSetting, 1);
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_FALSE(scratch_.Exists(LogName));
    EXPECT_GT(Headless().calls["RedrawMapView"], 0);
    EXPECT_EQ(Headless().sidePanelDials, std::vector<SidePanelDial>{SidePanelDial::ThinkingStop});  // idle again
}

TEST_F(TurnDriverTest, AnInterruptEndsTheMoveWithoutHandingTheTurnOver) {
    HeadlessMessageQueue().waiting.push_back({QueuedMessageKind::Destroy, 0, false});
    ComputerPlayerSetting = 0;
    ScriptedDice dice{1, 50};
    EXPECT_TRUE(opponent::RunComputerPlayer(true));
    EXPECT_EQ(ComputerPlayerRunning, 0);
    EXPECT_EQ(CurrentForce, 0);  // the end of turn was not called
    EXPECT_TRUE(Logged("Computer player stopped by external event."));
    EXPECT_TRUE(Logged("PO assaults have been cleared for external exit."));
    EXPECT_TRUE(Logged("End PO move."));
}

TEST_F(TurnDriverTest, AnAttackingFormationMovesTowardItsObjective) {
    ResetGameState();
    LoadMapArt({"............", "............", "............"});
    for (int32_t x = 0; x <= MapMaxX; ++x)
        for (int32_t y = 0; y <= MapMaxY; ++y) {
            SetHexOwner(x, y, x < 6 ? 0 : 1);
            Hex(x, y).SideBits |= 0x0F;
        }
    CurrentForce = 0;
    TurnFirstForce = 0;
    Calendar.currentTurn = 0;
    Calendar.lastTurn = 20;
    const uint32_t u = AddUnit("force=0 type=10 at=1,1 rifles=200 trucks=20 left=30 full=30 formation=0");
    AddUnit("force=1 type=10 at=11,2 rifles=5 formation=0");
    ObjectiveTrack& t = Formation(0, 0)->tracks[0];
    for (ObjectivePoint& p : t.points) p = {999, 999, 0};
    t.points[0] = {4, 1, 0};
    t.points[1] = {8, 1, 0};
    Formation(0, 0)->orders = OrdersAttack;
    POExternalBias[0] = POExternalBias[1] = 2;
    ComputerPlayerSetting = 0;
    opponent::RunComputerPlayer(true);
    EXPECT_EQ(ComputerPlayerRunning, 0);
    EXPECT_GT(UnitTable[u].X, 1) << "the unit should have moved east along its track";
    // The side panel's dial: started for the formations' pass, a step for each unit moved, then
    // stopped once the pass is over.
    const std::vector<SidePanelDial>& dials = Headless().sidePanelDials;
    ASSERT_GE(dials.size(), 3u);
    EXPECT_EQ(dials.front(), SidePanelDial::ThinkingStart);
    EXPECT_EQ(dials[1], SidePanelDial::ThinkingStep);
    EXPECT_EQ(dials.back(), SidePanelDial::ThinkingStop);
}

}  // namespace
