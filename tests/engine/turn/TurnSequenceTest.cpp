// The turn cycle: initiative, end tests, the new-turn driver's order of steps, the prompts and
// the end of a player's move in hot-seat play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/Random.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/session/Playback.h"
#include "engine/turn/EventTriggers.h"
#include "engine/turn/NewsLog.h"
#include "engine/turn/TheaterOptionRules.h"
#include "engine/turn/TurnSequence.h"
#include "state/SavedGameValues.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/UnitMovement.h"
#include "state/UnitStrength.h"
#include "state/UnitTable.h"
#include "tests/engine/turn/EventTestSupport.h"

namespace {

// Runs the turn functions on a small two-force position and judges them by the global tables they
// change and by what the headless services recorded: message boxes, posted requests, help lines,
// saves and waits. A test places its units and sets the game letter, turn and current force first,
// because the functions read these as shared state. ScriptedDice supplies the random draws where a
// result hangs on them. Tests that go through several cases call SetUp again between them, so that
// one case's turn counter or recorded boxes do not reach the next.
class TurnSequenceTest : public EventRulesTest {
protected:
    void SetUp() override {
        EventRulesTest::SetUp();
        ScenarioHeader.firstForce = 0;
        PbemRecord.handoverKind = 0;
        PbemRecord.pbemStarted = 0;
        Calendar.currentTurn = 0;
        Calendar.lastTurn = 10;
        OwnAll(0);
        // The lowest bit of GroundBits gives a hex to force 1. Columns 0 to 4 stay with force 0,
        // so the units of TwoForces at columns 2 and 7 both stand on their own side.
        for (int32_t y = 0; y <= MapMaxY; ++y)
            for (int32_t x = 5; x <= MapMaxX; ++x) Hex(x, y).GroundBits |= 1;
    }
    // One infantry unit of each force on its own ground.
    static void TwoForces() {
        AddUnit("id=1 force=0 type=10 rifles=10 at=2,4 formation=0");
        AddUnit("id=2001 force=1 type=10 rifles=10 at=7,4 formation=0");
    }
};

TEST_F(TurnSequenceTest, InitiativeRatings) {
    TwoForces();
    // On turn 0 the ratings are fixed at 100 and 99, which puts force 0 ahead without a roll.
    EXPECT_EQ(ForceInitiativeRating(0), 100);
    EXPECT_EQ(ForceInitiativeRating(1), 99);
    Calendar.currentTurn = 3;
    const int32_t allowance = UnitMovementAllowance(1, 1);
    {
        // From turn 3 on the view changes: the rating is the unit's movement allowance plus the
        // roll, here 2, held within 1 to 100.
        ScriptedDice dice{2};
        EXPECT_EQ(ForceInitiativeRating(0), std::clamp(allowance + 2, 1, 100));
    }
    // A unit whose equipment count is 0 no longer counts, so its force rates 0, the same answer as
    // for force 2, which does not exist.
    UnitTable[2001].EQUIPMENT[0].NUMBER = 0;  // force 1 has nothing left on the map
    EXPECT_EQ(ForceInitiativeRating(1), 0);
    EXPECT_EQ(ForceInitiativeRating(2), 0);
}

TEST_F(TurnSequenceTest, VariableEnd) {
    struct Case {
        char game;
        int32_t current, last;
        uint32_t option;
        std::vector<int32_t> dice;
        bool ends;
        int32_t lastAfter;
    };
    // With the variable end switched on, a roll of 50 lets play go on and moves the last turn from
    // 10 to 11; 51 ends the scenario and leaves it at 10. With the option off, turn 11 ends it
    // without a roll.
    const Case cases[] = {
        {'x', 10, 10, 1, {}, false, 10},  // the last turn is still to be played
        {'x', 11, 10, 0, {}, true, 10},
        {'x', 11, 10, 1, {50}, false, 11},
        {'x', 11, 10, 1, {51}, true, 10},
        {'y', 11, 10, 1, {}, false, 10},  // the PBEM hand-over rolls for itself
    };
    for (const Case& c : cases) {
        // RollVariableEnd may raise Calendar.lastTurn, so each case starts from a fresh state.
        SetUp();
        GameTypeLetter = c.game;
        Calendar.currentTurn = c.current;
        Calendar.lastTurn = c.last;
        GameOptionFlags[OptionScenarioVariability] = c.option;
        ScriptedDice dice{};
        for (int32_t v : c.dice) dice.Add({v});
        EXPECT_EQ(RollVariableEnd(), c.ends) << c.game << c.current << " " << c.option;
        EXPECT_EQ(Calendar.lastTurn, c.lastAfter);
    }
}

TEST_F(TurnSequenceTest, AForceWithoutGroundUnitsEndsTheScenarioAtTheNewTurn) {
    // Force 1 gets no unit at all, which is what ends the scenario here; turn 2 is well short of
    // the last turn, 10.
    AddUnit("id=1 force=0 type=10 rifles=10 at=2,4 formation=0");
    Calendar.currentTurn = 2;
    {
        ScriptedDice dice{1};  // force 0's rating
        CheckScenarioEnd();
    }
    EXPECT_EQ(ScenarioEnded, 1);
    ASSERT_EQ(Headless().posted.size(), 1u);
    EXPECT_EQ(Headless().posted[0], MainWindowRequest::EndOfScenario);
}

TEST_F(TurnSequenceTest, FirstForceFollowsTheGameType) {
    // For 'x' and 'y', and for 'u' on turn 0, the scenario's own first force is taken without
    // dice. The later 'u' and 'w' rows compare ratings: draws of 1 and 3 put force 1 ahead, while
    // 2 and 2 give the move to force 0 although the scenario names force 1.
    struct Case {
        char game;
        int32_t turn;
        uint32_t scenarioFirst;
        std::vector<int32_t> dice;  // 1..3 added to each rating
        int first;
    };
    // Both infantry units have the same allowance: the draws decide, ties go to force 0.
    const Case cases[] = {
        {'x', 4, 1, {}, 1}, {'y', 4, 0, {}, 0}, {'u', 0, 1, {}, 1},
        {'u', 4, 0, {1, 3}, 1}, {'u', 4, 1, {2, 2}, 0}, {'w', 4, 0, {3, 1}, 0},
    };
    for (const Case& c : cases) {
        SetUp();
        TwoForces();
        GameTypeLetter = c.game;
        Calendar.currentTurn = c.turn;
        ScenarioHeader.firstForce = c.scenarioFirst;
        ScriptedDice dice{};
        for (int32_t v : c.dice) dice.Add({v});
        ChooseFirstForceOfTurn();
        EXPECT_EQ(CurrentForce, c.first) << c.game << " turn " << c.turn;
        EXPECT_EQ(TurnFirstForce, c.first);
        // The selection moves along with the force: CurrentUnit must be a unit of the side that is
        // about to play.
        EXPECT_EQ(CurrentUnit, c.first == 0 ? 1u : 2001u);
    }
}

TEST_F(TurnSequenceTest, NewTurnRunsItsStepsInOrder) {
    TwoForces();
    UberdudeSwitch = 1;
    Calendar.currentTurn = 1;
    ProcessNewTurn();
    // The switch is a global, so it is put back before the checks; a failing ASSERT leaves the
    // test at once and would otherwise keep it on for later tests.
    UberdudeSwitch = 0;
    // The whole list is compared, so a step that is added, lost or swapped shows up. The empty
    // text at the end belongs to the sequence.
    const std::vector<std::string> expected = {
        "Checking events.", "Checking map for changes.", "Setting weather conditions.", "Checking air campaign.",
        "Checking intelligence and unit patrols.", "Checking supply and replacements.", "Checking rail repairs.",
        "Checking disease.", "Checking replacements.", "Setting force readiness.", "Checking reinforcements",
        "Checking c3.", "Checking transport resets.", "Finished with transport resets.",
        "Setting unit movement allowances.", ""};
    EXPECT_EQ(Headless().helpLines, expected);
    ASSERT_EQ(Headless().autoSaves.size(), 1u);
    EXPECT_EQ(Headless().autoSaves[0], "auto");
    EXPECT_EQ(UnitTable[1].MovementLeft, UnitTable[1].MovementFull);
    EXPECT_GT(UnitTable[1].MovementFull, 0);
}

TEST_F(TurnSequenceTest, NewTurnIsSilentWithoutTheSwitchAndTurnZeroIsNotSaved) {
    TwoForces();
    ProcessNewTurn();
    EXPECT_TRUE(Headless().helpLines.empty());
    EXPECT_TRUE(Headless().autoSaves.empty());
}

TEST_F(TurnSequenceTest, AnEventEndingTheScenarioStopsTheNewTurnBeforeTheWeather) {
    TwoForces();
    // This event ends the scenario during the first step. ProcessNewTurn still checks the map for
    // changes and then returns, so the later steps must leave no trace.
    SetEvent(0, Ev().trigger(3).effect(10));
    UberdudeSwitch = 1;
    Calendar.currentTurn = 1;
    Hex(3, 3).HexFlags |= HexSnowy;  // the weather would melt it
    ProcessNewTurn();
    UberdudeSwitch = 0;
    const std::vector<std::string> expected = {"Checking events.", "Checking map for changes."};
    EXPECT_EQ(Headless().helpLines, expected);
    EXPECT_EQ(ScenarioEnded, 1);
    EXPECT_TRUE(Hex(3, 3).HexFlags & HexSnowy);
}

TEST_F(TurnSequenceTest, BeginTurnTellsOfReinforcementsTheaterOptionsAndNews) {
    TwoForces();
    CurrentForce = 0;
    CurrentUnit = 1;
    ReinforcementNoticeFlag[0] = 1;
    UnitTable[1].CHARACTERISTICS |= 1u << 20;
    AddTheaterOption(0, "Strike", 3);
    // The list keeps 500 lines, so "fresh" pushes an old one out and the length stays the same.
    // Unseen news therefore cannot be recognised by comparing line counts.
    for (int i = 0; i < 520; ++i) AppendNewsLine("news");  // a full list
    MarkNewsShown();
    AppendNewsLine("fresh");
    Calendar.currentTurn = 2;
    BeginTurnPrompt();
    const auto& boxes = Headless().messageBoxes;
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].title, "Begin Turn");
    // Players see turns counted from 1, so currentTurn 2 is shown as Turn 3.
    EXPECT_EQ(boxes[0].text.substr(0, 18), "Blue Force|Turn 3|");
    EXPECT_EQ(boxes[1].title, "Reinforcements");
    EXPECT_EQ(boxes[2].title, "Theater Option");
    ASSERT_EQ(Headless().posted.size(), 1u) << "news arrived although the list stayed at 500";
    EXPECT_EQ(Headless().posted[0], MainWindowRequest::RecentNews);
    // The prompt marks the news as shown itself once it has asked for the summary.
    EXPECT_FALSE(HasUnshownNews(0));
    EXPECT_EQ(Headless().calls["DrawSituationBriefing"], 1);
}

TEST_F(TurnSequenceTest, ComputerForceGetsNoBoxesAfterTheFirst) {
    TwoForces();
    // The setting holds the number of the force the computer plays, so force 0 is the computer's
    // here. The rest of the scene would bring up the reinforcement and option boxes for a human.
    ComputerPlayerSetting = 0;
    CurrentForce = 0;
    CurrentUnit = 1;
    ReinforcementNoticeFlag[0] = 1;
    UnitTable[1].CHARACTERISTICS |= 1u << 20;
    AddTheaterOption(0, "Strike", 3);
    BeginTurnPrompt();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().calls["DrawSituationBriefing"], 0);
}

TEST_F(TurnSequenceTest, HotSeatMovesPassBetweenForcesAndTheTurnAdvances) {
    TwoForces();
    GameTypeLetter = 'x';
    BeginGamePlay();
    EXPECT_EQ(Calendar.currentTurn, 0);
    EXPECT_EQ(CurrentForce, 0);
    // The strength at the start is stored when play begins, before any move can change it.
    EXPECT_EQ(InitialSideStrength[0], SideUnitStrength(0));
    // Force 0 moved first, so ending its move passes play to force 1 within turn 0. When force 1
    // ends its own, both have moved and the turn advances to 1.
    EXPECT_FALSE(EndPlayerTurn(false, false));
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_EQ(Calendar.currentTurn, 0);
    EXPECT_FALSE(EndPlayerTurn(false, false));
    EXPECT_EQ(Calendar.currentTurn, 1);
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_EQ(ScenarioEnded, 0);
    int beginBoxes = 0;
    for (const auto& b : Headless().messageBoxes) beginBoxes += b.title == "Begin Turn";
    // One box comes from BeginGamePlay and one from each of the two EndPlayerTurn calls.
    EXPECT_EQ(beginBoxes, 3) << "one for each move";
}

TEST_F(TurnSequenceTest, HandOverToAComputerForceRunsTheComputerPlayer) {
    TwoForces();
    GameTypeLetter = 'v';
    ComputerPlayerSetting = 1;
    POIntelligence = 1;
    Calendar.currentTurn = 2;
    // Making the current force also the first force of the turn tells EndPlayerTurn that the other
    // side has still to move, so the turn number stays at 2.
    CurrentForce = TurnFirstForce = 0;
    EXPECT_FALSE(EndPlayerTurn(false, false));
    EXPECT_EQ(CurrentForce, 1);
    // The recorded value is the first-move flag the computer player was started with.
    EXPECT_EQ(Headless().computerPlayerCalls, std::vector<bool>({true}));
    EXPECT_EQ(Headless().calls["PrepareSideUnits"], 0) << "the force that ended was a human's";
    EXPECT_EQ(Headless().calls["DrawSituationBriefing"], 0) << "no briefing for the computer's move";
    // With the no-handover flag the computer's move is not started.
    CurrentForce = TurnFirstForce = 0;
    Headless().computerPlayerCalls.clear();
    EndPlayerTurn(false, true);
    EXPECT_TRUE(Headless().computerPlayerCalls.empty());
    // The computer moving first: the time left in the turn gives it follow-up moves (run without
    // the first-move flag); then its units are prepared and the human's move begins.
    CurrentForce = 1;
    TurnFirstForce = 1;
    TurnTimeUsed = 0;
    Headless().computerPlayerCalls.clear();
    // EndPlayerTurn answers true while the computer has time for another move: twice here, then
    // false as play passes on. The limit of 5 keeps the loop from running forever if it never
    // answers false.
    int followUps = 0;
    while (EndPlayerTurn(false, false) && followUps < 5) ++followUps;
    EXPECT_EQ(followUps, 2);
    // Two follow-ups, then the call every hand-over makes (the opponent itself looks whose move).
    EXPECT_EQ(Headless().computerPlayerCalls, std::vector<bool>({false, false, true}));
    EXPECT_EQ(Headless().calls["PrepareSideUnits"], 1);
    EXPECT_EQ(CurrentForce, 0);
    EXPECT_EQ(Calendar.currentTurn, 2);
    EXPECT_EQ(Headless().calls["DrawSituationBriefing"], 1);
}

TEST_F(TurnSequenceTest, TheScenarioEndsWhenTheLastTurnHasPassed) {
    TwoForces();
    // With turn 0 as the last, passing from force 0 to force 1 ends nothing. The second call moves
    // the counter to 1, beyond the last turn, and that ends the scenario.
    Calendar.lastTurn = 0;
    BeginGamePlay();
    EndPlayerTurn(false, false);
    EXPECT_EQ(ScenarioEnded, 0);
    EndPlayerTurn(false, false);
    EXPECT_EQ(Calendar.currentTurn, 1);
    EXPECT_EQ(ScenarioEnded, 1);
}

TEST_F(TurnSequenceTest, ConfirmEndScenarioOnlyOnYes) {
    Headless().messageBoxAnswers = {2};
    EXPECT_FALSE(ConfirmEndScenario());
    Headless().messageBoxAnswers = {1};
    EXPECT_TRUE(ConfirmEndScenario());
    EXPECT_EQ(Headless().messageBoxes[0].title, "End Scenario");
}

TEST_F(TurnSequenceTest, EndOfMoveInterdictionChanceFromTheHexAndWhatTheEnemyKnows) {
    // Force 0's infantry on force 1's ground without a road: c = max(10, 2 x 30) = 60, x 4 when
    // the enemy knows the hex, halved, halved again without a road: 60.
    AddUnit("id=1 force=0 type=10 rifles=10 at=6,4");
    AddUnit("id=2 force=0 type=10 rifles=10 at=2,2");
    Hex(2, 2).ChangeBits |= 0x08;  // in an exclusion zone: never
    TheaterInterdictionLevel[1] = 30;
    CurrentForce = 0;
    struct Case {
        uint32_t fog;
        std::vector<int32_t> dice;
    };
    // Each misses by one: a hit would go on to the interdiction and draw further.
    const Case cases[] = {{0, {0, 50}}, {0, {0, 51, 61}}, {1, {0, 51, 16}}};
    for (const Case& c : cases) {
        GameOptionFlags[OptionFogOfWar] = c.fog;
        const uint32_t before = RandomState;
        {
            ScriptedDice dice{};
            for (int32_t v : c.dice) dice.Add({v});
            EndOfMoveInterdiction();
            // The ranges show one unit's draws alone, so the unit in the exclusion zone has taken
            // none.
            EXPECT_EQ(dice.Ranges(), c.dice.size() == 2 ? "0..1999 1..100" : "0..1999 1..100 1..100");
        }
        EXPECT_EQ(RandomState, before) << "no draw beyond the scripted ones";
    }
}

TEST_F(TurnSequenceTest, PbemEndFileIsSavedAfterThePlayerTriesAgain) {
    AddUnit("id=2001 force=1 type=10 rifles=10 at=7,4 formation=0");
    // Force 0 has no strength left, so the scenario ends with its move and the file to be written
    // is the one that closes the game.
    AddUnit("id=1 force=0 type=10 rifles=0/10 at=2,4 formation=0");  // nothing left
    GameTypeLetter = 'y';
    CurrentForce = 0;
    TurnFirstForce = 0;
    Calendar.currentTurn = 3;
    // Four saves fail and the fifth succeeds. The player's answer in between starts the tries
    // again, which gives five saves of kind 3 in all.
    Headless().saveAnswers = {0, 0, 0, 0, 1};
    Headless().messageBoxAnswers = {1};  // "Try again"
    EXPECT_FALSE(EndPlayerTurn(false, false));
    EXPECT_EQ(Headless().saveKinds, std::vector<int32_t>({3, 3, 3, 3, 3}));
    bool told = false;
    for (const auto& b : Headless().messageBoxes) told = told || b.title == "PBEM FILE NOT SAVED";
    EXPECT_TRUE(told) << "a failed save is no longer accepted silently";
    // The end of the game is recorded as hand-over kind 2.
    EXPECT_EQ(PbemRecord.handoverKind, 2u);
    EXPECT_EQ(ScenarioEnded, 1);
    EXPECT_EQ(HeadRecord.pbemTurnFlag, 0u);
}

TEST_F(TurnSequenceTest, LoadedGamesContinueOrReplayTheOpponentsMove) {
    TwoForces();
    ResumeLoadedGame();
    ASSERT_EQ(Headless().messageBoxes.size(), 1u);
    EXPECT_EQ(Headless().messageBoxes[0].title, "Continue Turn");

    // Clears what the first half recorded, so the counts below belong to the turn file alone.
    SetUp();
    TwoForces();
    GameTypeLetter = 'y';
    PbemRecord.pbemStarted = 1;
    PbemRecord.handoverKind = 1;  // the second move was handed over: the turn ends on reload
    Calendar.currentTurn = 2;
    CurrentForce = 0;
    // BeginPlaybackTurn runs while force 0 is current, so the recording is that force's; only then
    // does the game switch to force 1, the side opening the file.
    BeginPlaybackTurn();  // the file holds force 0's recorded move
    CurrentForce = 1;
    ResumeLoadedGame();
    EXPECT_EQ(Headless().calls["RunPlaybackLoop"], 1);
    EXPECT_EQ(Calendar.currentTurn, 3);
}

// A close answered while the turn waits for the player (the program then ends) stops the turn's
// flow there: no further box or panel waits, the news summary is not asked for, the turn does not
// go on after the viewer, and the display modes the prompt switched off are back for the settings
// written as the program ends. The points of the turn's prompt, and of an opened turn file.
TEST_F(TurnSequenceTest, ACloseAnsweredWhileTheTurnWaitsStopsItsFlowThere) {
    // Sets up everything the prompt can stop for: a reinforcement notice with an arrived unit, a
    // theater option and unseen news. Neither this lambda nor turnFile captures anything, so both
    // convert to the plain function pointer that Row holds.
    const auto prompt = [] {
        TwoForces();
        GameTypeLetter = 'x';
        CurrentForce = 0;
        CurrentUnit = 1;
        ReinforcementNoticeFlag[0] = 1;
        UnitTable[1].CHARACTERISTICS |= CharArrivedThisTurn;
        AddTheaterOption(0, "Strike", 3);
        AppendNewsLine("fresh");
        Calendar.currentTurn = 2;
        BeginTurnPrompt();
    };
    const auto turnFile = [] {
        TwoForces();
        GameTypeLetter = 'y';
        PbemRecord.pbemStarted = 1;
        PbemRecord.handoverKind = 1;  // the second move handed over: the next turn begins after the viewer
        Calendar.currentTurn = 2;
        CurrentForce = 0;
        BeginPlaybackTurn();
        CurrentForce = 1;
        ResumeLoadedGame();
    };
    struct Row {
        const char* point;
        void (*flow)();
    } rows[] = {
        {"Begin Turn", prompt},
        {"Reinforcements", prompt},
        {"Theater Option", prompt},
        {"RunSituationBriefingLoop", prompt},
        {"RunPlaybackLoop", turnFile},
        {"Begin Turn", turnFile},
    };
    // Plays a flow from a clean state with three display modes on and a close answered at the
    // named wait; an empty name lets the flow run to its end. It returns the waits in the order
    // they came.
    const auto run = [this](const Row& row, const char* closeAt) {
        SetUp();
        FormationHilightView = SupplyView = UnitVisibilityView = 1;
        Headless().closeAt = closeAt;
        row.flow();
        return Headless().playerWaits;
    };
    const auto newsAsked = [] {
        return std::count(Headless().posted.begin(), Headless().posted.end(), MainWindowRequest::RecentNews);
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.point) + (row.flow == turnFile ? " of an opened turn file" : " of the prompt"));
        const std::vector<std::string> whole = run(row, "");
        const auto point = std::find(whole.begin(), whole.end(), row.point);
        // This has to stop the test when the wait is missing, since point + 1 below would
        // otherwise step past the end of the list.
        ASSERT_NE(point, whole.end()) << "the flow never waits there";
        if (row.flow == prompt) {
            EXPECT_EQ(newsAsked(), 1) << "unseen news is asked for at the end of the prompt";
        } else {
            EXPECT_EQ(whole, (std::vector<std::string>{"RunPlaybackLoop", "Begin Turn", "RunSituationBriefingLoop"}));
        }

        // The closed run must match the full one up to and including the point of the close. For a
        // close at "Begin Turn" of a turn file that is RunPlaybackLoop and Begin Turn, with no
        // briefing after them.
        EXPECT_EQ(run(row, row.point), std::vector<std::string>(whole.begin(), point + 1));
        EXPECT_EQ(newsAsked(), 0);
        EXPECT_EQ(FormationHilightView, 1);
        EXPECT_EQ(SupplyView, 1);
        EXPECT_EQ(UnitVisibilityView, 1);
        // A close in the viewer comes before the turn is advanced, so the counter stays at 2 and
        // no automatic save is made.
        if (row.flow == turnFile && std::string(row.point) == "RunPlaybackLoop") {
            EXPECT_EQ(Calendar.currentTurn, 2) << "the turn went on after the viewer";
            EXPECT_TRUE(Headless().autoSaves.empty());
        }
    }
}

TEST_F(TurnSequenceTest, TurnPicturesAfterAMoveNameTheSideAndTheTurn) {
    TwoForces();
    // The file name takes the title without its " v.2" ending, then the side, a letter for the
    // picture (m or u) and the turn in three digits. Turns are counted from 1 here too, so turn 6
    // gives 007.
    Headless().scenarioTitle = "Ardenne Run v.2";
    std::snprintf(ScenarioHeader.sideNames[0], sizeof ScenarioHeader.sideNames[0], "North");
    GameOptionFlags[OptionTurnPictures] = 1;
    Calendar.currentTurn = 6;
    CurrentForce = TurnFirstForce = 0;
    EndPlayerTurn(false, false);
    const auto& maps = Headless().exportedMaps;
    ASSERT_GE(maps.size(), 2u);
    const std::string folder = DataFolder + "/Saves/";
    EXPECT_NE(maps[0].find(folder + "Ardenne Run.Northm007.BMP"), std::string::npos) << maps[0];
    EXPECT_NE(maps[1].find(folder + "Ardenne Run.Northu007.BMP"), std::string::npos) << maps[1];
}

TEST_F(TurnSequenceTest, NewTurnClearsArrivalMarksAndPerTurnBits) {
    TwoForces();
    // Plants the marks a finished turn could leave on a unit. The check below masks the same bits,
    // so other characteristics the unit has do not matter.
    UnitTable[1].CHARACTERISTICS |= (1u << 19) | (1u << 20) | CharActionSpent | CharMovementUsed | (1u << 27);
    UnitTable[1].AirmobileLiftUsed = 4;
    Calendar.currentTurn = 2;
    ProcessNewTurn();
    EXPECT_EQ(UnitTable[1].CHARACTERISTICS & ((1u << 19) | (1u << 20) | CharActionSpent | CharMovementUsed | (1u << 27)),
              0u);
    EXPECT_EQ(UnitTable[1].AirmobileLiftUsed, 0);
}

// A unit that repairs rail at the new turn mends its own hex (column X, row Y), not the hex with
// column and row swapped; the turn's own repairs are off so they cannot mend either hex.
TEST_F(TurnSequenceTest, NewTurnRailRepairMendsTheUnitsOwnHex) {
    // Rows are listed from y = 0, so the two % signs are broken rail at (5,3) and (3,5). They
    // mirror each other: code that swapped column and row would mend the wrong one.
    LoadMapArt({"..........", "..........", "..........", ".....%....", "..........",
                "...%......", "..........", "..........", "..........", ".........."});
    RailRepairRate[0] = RailRepairRate[1] = 0;
    const uint32_t gang = AddUnit("force=0 type=93 trackgang=200 at=3,5");
    AddUnit("force=1 type=10 rifles=10 at=8,8");
    ASSERT_GT(UnitStrength(gang, StrengthRailRepair, ContextPlain, 0), 100)
        << "the attempt must not depend on the roll";
    // Rail repairs come before the new movement allowances are set, so during that step the unit
    // still has what the last turn left it.
    UnitTable[gang].MovementLeft = 4;  // left over from the turn before
    Calendar.currentTurn = 2;
    ProcessNewTurn();
    EXPECT_EQ(Hex(3, 5).TerrainLayers[LayerBrokenRail], 0);
    EXPECT_NE(Hex(3, 5).TerrainLayers[LayerRail], 0);
    EXPECT_NE(Hex(5, 3).TerrainLayers[LayerBrokenRail], 0) << "the swapped hex is left alone";
}

TEST_F(TurnSequenceTest, OutsideTheGameOnlyAllowancesAndTheFirstForce) {
    TwoForces();
    AppMode = ModeScenarioEditor;
    UberdudeSwitch = 1;
    // If events ran, this one would set EventVariable, so a value of 0 below shows that the step
    // was skipped.
    SetEvent(0, Ev().trigger(3).effect(58).value(1));
    ProcessNewTurn();
    UberdudeSwitch = 0;
    // AppMode is shared by all tests, so the game mode is restored before anything is checked.
    AppMode = ModeGame;
    EXPECT_EQ(Headless().helpLines, std::vector<std::string>({"Setting unit movement allowances.", ""}));
    EXPECT_EQ(EventVariable, 0) << "no events outside the game";
    EXPECT_GT(UnitTable[1].MovementFull, 0);
}

}  // namespace
