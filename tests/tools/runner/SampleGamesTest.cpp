// The shipped scenarios played by the headless runner's core, in this process so that the
// sanitizer build watches every rule they reach: three turns of each, two players at one machine
// with no orders, the dice from the "norandom" start. The tutorial and the medium scenario are
// checked against values worked out from their sources and then against their stored logs and
// table digests; the maximum scenario is checked for sound tables and a repeatable game.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/SettingsFile.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "state/SupplyPoints.h"
#include "state/UnitTable.h"
#include "tests/tools/runner/RunnerGolden.h"
#include "tools/runner/RunnerCore.h"

namespace {

std::string Built(const char* title) { return std::string(VD_DATA_FOLDER) + "/" + title + ".sce"; }

// Loads a built scenario; a refusal is a failure of the calling test, with the loader's boxes.
bool LoadSample(const char* title) {
    PrepareRunnerProcess();
    std::string error;
    if (LoadRunnerScenario(Built(title), error)) return true;
    ADD_FAILURE() << error;
    return false;
}

RunnerResult Play(int32_t turns) {
    RunnerOptions options;
    options.turns = turns;
    options.noRandom = true;
    options.computerForces = 2;
    return PlayScenario(options);
}

// The unit of that name (force 0's or 1's half of the table), NoUnit when there is none.
uint32_t UnitNamed(int force, const char* name) {
    for (uint32_t u = static_cast<uint32_t>(force) * UnitsPerForce; u < static_cast<uint32_t>(force + 1) * UnitsPerForce; ++u)
        if (std::strncmp(UnitTable[u].NAME, name, UnitNameBytes) == 0) return u;
    return NoUnit;
}

// The unit table and the stacks agree: every unit that stands somewhere stands on a hex of the
// map and is found in that hex's stack exactly once, every stack holds at most 9 units that all
// stand on its hex, and no unit is in two stacks.
void ExpectSoundStacks() {
    int placed = 0;
    for (uint32_t u = 0; u < static_cast<uint32_t>(UnitCount); ++u) {
        const UnitRecord& r = UnitTable[u];
        if (r.X == NoHex) continue;
        ++placed;
        ASSERT_TRUE(IsHexOnMap(r.X, r.Y)) << "unit " << u << " at (" << r.X << "," << r.Y << ")";
    }
    int stacked = 0;
    for (int32_t x = 0; x < MapGridSize; ++x)
        for (int32_t y = 0; y < MapGridSize; ++y) {
            int height = 0;
            for (uint32_t u = HexTopUnit(x, y); u < static_cast<uint32_t>(UnitCount); u = UnitTable[u].NextInStack) {
                ++height;
                ASSERT_LE(height, StackLimit) << "stack at (" << x << "," << y << ")";
                ASSERT_EQ(UnitTable[u].X, x) << "unit " << u << " in the stack of (" << x << "," << y << ")";
                ASSERT_EQ(UnitTable[u].Y, y) << "unit " << u << " in the stack of (" << x << "," << y << ")";
            }
            if (height) {
                ASSERT_TRUE(IsHexOnMap(x, y)) << "a stack off the map at (" << x << "," << y << ")";
            }
            stacked += height;
        }
    EXPECT_EQ(stacked, placed) << "units standing on a hex but missing from its stack, or in two stacks";
}

// Varn Crossing: day turns from 14 May 1943, the Westhold Field Force first. Event 1 (no turn)
// gives its news at once; event 4 (turn index 2, 16 May) raises the Varn Guard's supply by 10 with
// its news; event 5 (turn index 3, 17 May) gives its news as the fourth turn begins, where the run
// stops. The Reserve Tank Coy enters on the fourth turn at (28,7).
TEST(SampleGamesTest, TutorialThreeTurnsGoAsWorkedOutFromItsSources) {
    ASSERT_TRUE(LoadSample("Varn Crossing"));
    const uint32_t reserve = UnitNamed(1, "Reserve Tank Coy");
    ASSERT_NE(reserve, NoUnit);
    EXPECT_EQ(UnitTable[reserve].X, NoHex);
    EXPECT_EQ(ForceRecords[1].supplyLevel, 80);

    const RunnerResult r = Play(3);
    EXPECT_EQ(r.lastTurn, 3);
    EXPECT_FALSE(r.scenarioEnded);
    EXPECT_EQ(r.movesEnded, 6) << "two moves a turn";
    const std::vector<std::string>& log = r.log;
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[0], "***NEWS***");
    EXPECT_EQ(log[1], "May 14th, 1943");
    EXPECT_EQ(log[2], "Westhold columns reach the Varn at first light.");
    EXPECT_EQ(log[3], "# Turn 1 (May 14th, 1943): Westhold Field Force ends its move");
    EXPECT_LT(FindLine(log, "# Turn 3 (May 16th, 1943): Varn Guard ends its move"), log.size());
    EXPECT_EQ(FindLine(log, "# Turn 4 (May 17th, 1943): Westhold Field Force ends its move"), log.size());

    const size_t guardEnds2 = FindLine(log, "# Turn 2 (May 15th, 1943): Varn Guard ends its move");
    const size_t convoys = FindLine(log, "Varn Guard supply convoys get through from the east.");
    ASSERT_LT(convoys, log.size());
    EXPECT_GT(convoys, guardEnds2) << "first shown as the third turn begins";
    EXPECT_EQ(log[convoys - 1], "May 16th, 1943");
    EXPECT_EQ(ForceRecords[1].supplyLevel, 90);

    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "May 17th, 1943");
    EXPECT_EQ(log.back(), "Scouts report enemy armour moving up the Varnholt road.");
    EXPECT_EQ(UnitTable[reserve].X, 28);
    EXPECT_EQ(UnitTable[reserve].Y, 7);
    // Nobody moved, so neither town nor bridge changed hands: no occupation news, no points.
    EXPECT_EQ(FindLine(log, "Varnholt has fallen to the Westhold Field Force!"), log.size());
    EXPECT_EQ(EventVictoryPoints[0], 0);
    EXPECT_EQ(EventVictoryPoints[1], 0);
    ExpectSoundStacks();
}

TEST(SampleGamesTest, TheTutorialsReserveArrivesOnTheFourthTurn) {
    struct Case {
        int32_t turns;
        bool arrived;
    };
    for (const Case& k : {Case{2, false}, Case{3, true}}) {
        SCOPED_TRACE(k.turns);
        ASSERT_TRUE(LoadSample("Varn Crossing"));
        Play(k.turns);
        EXPECT_EQ(Calendar.currentTurn, k.turns);
        const uint32_t reserve = UnitNamed(1, "Reserve Tank Coy");
        ASSERT_NE(reserve, NoUnit);
        EXPECT_EQ(UnitTable[reserve].X, k.arrived ? 28 : NoHex);
    }
}

// The runner's listing of what a scenario holds, on the tutorial as its sources give it (events.evt:
// "Turn" is trigger 3, "News only" effect 11, "1 occupies" 1, "Event activated" 6, "Victory 2+"
// effect 2, the link a number from 0; scenario.txt: the texts), then with bytes that need escaping,
// an event not in use that is not cleared, and a cleared one.
TEST(SampleGamesTest, TheContentsListingTellsEventsTextsAndTables) {
    ASSERT_TRUE(LoadSample("Varn Crossing"));
    auto has = [](const std::vector<std::string>& lines, const std::string& line) {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    };
    auto starting = [](const std::vector<std::string>& lines, const std::string& head) {
        return std::count_if(lines.begin(), lines.end(), [&](const std::string& l) { return l.rfind(head, 0) == 0; });
    };
    std::vector<std::string> lines = ScenarioContentLines();
    EXPECT_TRUE(has(lines, "event 0 trigger 3 effect 11 x 0 y 0 value 0 link 999 turn 0 chance 100 variable 0 state 4 "
                           "saved-trigger 0 saved-turn 999 news \"Westhold columns reach the Varn at first light.\""));
    EXPECT_TRUE(has(lines, "event 1 trigger 1 effect 11 x 18 y 7 value 0 link 999 turn 0 chance 100 variable 0 state 4 "
                           "saved-trigger 0 saved-turn 999 news \"Varnholt has fallen to the Westhold Field Force!\""));
    EXPECT_TRUE(has(lines, "event 7 trigger 6 effect 2 x 0 y 0 value 5 link 5 turn 0 chance 100 variable 0 state 4 "
                           "saved-trigger 0 saved-turn 999 news \"\""));
    EXPECT_EQ(starting(lines, "event "), 8);
    EXPECT_EQ(starting(lines, "unused "), 0);
    EXPECT_TRUE(has(lines, "unused-events 991"));
    EXPECT_TRUE(has(lines, "briefing 1 \"The Westhold Field Force holds Varnholt and both bridges. The road east lies open.\""));
    EXPECT_TRUE(has(lines, "title \"Varn Crossing\""));
    EXPECT_EQ(starting(lines, "events "), 0) << "the events are listed, not digested";
    EXPECT_EQ(starting(lines, "units "), 1);
    EXPECT_GT(starting(lines, "force "), 20);

    // Quotes, backslashes and line breaks escaped; an event not in use listed only when it is not
    // a cleared record.
    std::strcpy(EventTable[0].NEWS, "say \"hold\" \\ now");
    std::strcpy(ScenarioHeader.texts[0], "two\r\nlines");
    EventTable[20].X = 4;
    lines = ScenarioContentLines();
    EXPECT_TRUE(has(lines, "event 0 trigger 3 effect 11 x 0 y 0 value 0 link 999 turn 0 chance 100 variable 0 state 4 "
                           "saved-trigger 0 saved-turn 999 news \"say \\\"hold\\\" \\\\ now\""));
    EXPECT_TRUE(has(lines, "briefing 0 \"two\\x0d\\x0alines\""));
    EXPECT_TRUE(has(lines, "unused 20 trigger 0 effect 0 x 4 y 0 value 0 link 999 turn 0 chance 100 variable 0 state 0 "
                           "saved-trigger 0 saved-turn 999 news \"\""));
    EXPECT_TRUE(has(lines, "unused-events 991"));
}

// Caddow Gap: day turns from 2 October 1968, the Ostmere Pact first. Event 17 (turn index 1)
// sets the variable to 1, which fires event 18's warm front and news on 3 October; event 14 (turn
// index 2, 4 October) adds the Federation's depot at (31,40); event 2 (turn index 3, 5 October)
// sets the Pact's shock from 120 to 100 as the fourth turn begins.
TEST(SampleGamesTest, MediumThreeTurnsGoAsWorkedOutFromItsSources) {
    ASSERT_TRUE(LoadSample("Caddow Gap"));
    EXPECT_EQ(ForceShock[1], 120);
    EXPECT_FALSE(ForceSupplyListHolds(0, 31, 40));

    const RunnerResult r = Play(3);
    EXPECT_EQ(r.lastTurn, 3);
    EXPECT_FALSE(r.scenarioEnded);
    EXPECT_EQ(r.movesEnded, 6);
    const std::vector<std::string>& log = r.log;
    ASSERT_GE(log.size(), 4u);
    EXPECT_EQ(log[1], "October 2nd, 1968");
    EXPECT_EQ(log[2], "Ostmere Pact columns cross the Dern at dawn. The Federation mobilises.");
    EXPECT_EQ(log[3], "# Turn 1 (October 2nd, 1968): Ostmere Pact ends its move");
    EXPECT_LT(FindLine(log, "# Turn 3 (October 4th, 1968): Corland Federation ends its move"), log.size());

    const size_t fedEnds1 = FindLine(log, "# Turn 1 (October 2nd, 1968): Corland Federation ends its move");
    const size_t dated3 = FindLine(log, "October 3rd, 1968");
    EXPECT_GT(dated3, fedEnds1);
    const size_t mild = FindLine(log, "A mild spell returns to the valleys.");
    EXPECT_GT(mild, dated3);
    EXPECT_LT(mild, FindLine(log, "# Turn 2 (October 3rd, 1968): Ostmere Pact ends its move"));
    EXPECT_EQ(EventVariable, 1);

    const size_t depot = FindLine(log, "A forward depot opens at Sallow Bridge.");
    ASSERT_LT(depot, log.size());
    EXPECT_EQ(log[depot - 1], "October 4th, 1968");
    EXPECT_GT(depot, FindLine(log, "# Turn 2 (October 3rd, 1968): Corland Federation ends its move"));
    EXPECT_TRUE(ForceSupplyListHolds(0, 31, 40));

    ASSERT_GE(log.size(), 2u);
    EXPECT_EQ(log[log.size() - 2], "October 5th, 1968");
    EXPECT_EQ(log.back(), "The Pact's advance loses the edge of surprise.");
    EXPECT_EQ(ForceShock[1], 100);
    // Nobody moved, so Caddow never changed hands: no occupation news or points, and the
    // Federation's lead from the objectives it starts with (85 to 50) stays short of the 40 that
    // "Force 1 winning" asks.
    EXPECT_EQ(FindLine(log, "Federation troops hold Caddow and the gap."), log.size());
    EXPECT_EQ(FindLine(log, "Pact commanders report the front is crumbling."), log.size());
    EXPECT_EQ(EventVictoryPoints[0], 0);
    EXPECT_EQ(EventVictoryPoints[1], 0);
    // The Guards Tank Division waits for turn index 7; none of it is on the map yet.
    const uint32_t guards = UnitNamed(1, "Gds Tank HQ");
    ASSERT_NE(guards, NoUnit);
    EXPECT_EQ(UnitTable[guards].X, NoHex);
    ExpectSoundStacks();
}

// The whole log and table digest of three turns, against the stored expectations.
TEST(SampleGamesTest, ThreeTurnsMatchTheStoredLogsAndTables) {
    struct Case {
        const char* title;
        const char* golden;
    };
    for (const Case& k : {Case{"Varn Crossing", "varn-crossing-3-turns.txt"}, Case{"Caddow Gap", "caddow-gap-3-turns.txt"}}) {
        SCOPED_TRACE(k.title);
        ASSERT_TRUE(LoadSample(k.title));
        const RunnerResult r = Play(3);
        ExpectMatchesGolden(k.golden, RunnerTranscript(r.log, TableDigest()));
    }
}

// Long Frontier: every table at its largest. Three turns play, the stacks stay sound, and the same
// start plays the same game twice in one process.
TEST(SampleGamesTest, MaximumScenarioPlaysSoundlyAndRepeatably) {
    std::vector<std::string> logs[2], digests[2];
    for (int play = 0; play < 2; ++play) {
        SCOPED_TRACE(play);
        ASSERT_TRUE(LoadSample("Long Frontier"));
        const RunnerResult r = Play(3);
        EXPECT_EQ(r.lastTurn, 3);
        EXPECT_FALSE(r.scenarioEnded);
        EXPECT_EQ(r.movesEnded, 6);
        ExpectSoundStacks();
        logs[play] = r.log;
        digests[play] = TableDigest();
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(digests[0], digests[1]);
    // The last move the runner ended is the third turn's second.
    std::string lastMove;
    for (const std::string& line : logs[0])
        if (line.rfind("# Turn ", 0) == 0) lastMove = line;
    EXPECT_EQ(lastMove.rfind("# Turn 3 (", 0), 0u) << lastMove;
}

// The computer against itself on the medium scenario, once with the counters hidden and once
// with them shown and every move's slide asked of the map view (delays not skipped): the view
// never decides where a unit stands, so both games write the same log and leave the same tables.
TEST(SampleGamesTest, CountersShownOrHiddenPlayTheSameGame) {
    std::vector<std::string> logs[2], digests[2];
    size_t slides[2] = {0, 0};
    for (int shown = 0; shown < 2; ++shown) {
        SCOPED_TRACE(shown);
        ASSERT_TRUE(LoadSample("Caddow Gap"));
        UnitVisibilityView = shown;
        Headless().skipDelays = shown == 0;
        RunnerOptions options;
        options.turns = 2;
        options.noRandom = true;
        options.computerForces = 3;
        logs[shown] = PlayScenario(options).log;
        digests[shown] = TableDigest();
        slides[shown] = Headless().slidUnits.size();
        ExpectSoundStacks();
    }
    UnitVisibilityView = 1;
    EXPECT_EQ(slides[0], 0u);
    EXPECT_GT(slides[1], 20u) << "the shown game slides the counters of the moves it shows";
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(digests[0], digests[1]);
}

}  // namespace
