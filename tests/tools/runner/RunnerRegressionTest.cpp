// The headless runner on the fixture scenario: hand-worked values of a seeded game (the turn
// dates, the news of an event on its turn, the arrival of a reinforcement, the victory points),
// the same game twice, and the whole log and table digest of ten turns against the stored
// expectation. VD_REGENERATE=1 rewrites the expectation, which is done only on purpose.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/turn/EventTriggers.h"
#include "services/headless/Headless.h"
#include "state/Calendar.h"
#include "state/EventTable.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tests/tools/runner/FixtureScenario.h"
#include "tools/runner/RunnerCore.h"
#include "tests/tools/runner/RunnerGolden.h"
#include "tests/kit/ScratchFolder.h"
#include "files/ScenarioWriter.h"

namespace {

RunnerResult PlayFixture(int32_t turns, bool noRandom = true, uint32_t seed = 1) {
    PrepareRunnerProcess();
    BuildFixtureScenario();
    RunnerOptions options;
    options.turns = turns;
    options.noRandom = noRandom;
    options.seed = seed;
    return PlayScenario(options);
}

TEST(RunnerTest, TenTurnsOfTheFixtureGoAsWorkedOutByHand) {
    const RunnerResult r = PlayFixture(10);
    EXPECT_EQ(r.lastTurn, 10);
    EXPECT_FALSE(r.scenarioEnded);
    EXPECT_EQ(r.movesEnded, 20) << "two moves a turn, none going on without orders";

    // Day turns from 5 June 1991: the first and the last move of the run.
    ASSERT_FALSE(r.log.empty());
    EXPECT_EQ(FindLine(r.log, "# Turn 1 (June 5th, 1991): Blue Force ends its move"), 1u) << "after turn 1's empty news";
    EXPECT_LT(FindLine(r.log, "# Turn 10 (June 14th, 1991): Red Force ends its move"), r.log.size());
    EXPECT_EQ(FindLine(r.log, "# Turn 11 (June 15th, 1991): Blue Force ends its move"), r.log.size());

    // Event 0 is due on turn index 1 (6 June) without a spread: its news, dated, is first shown
    // to Blue as turn 2 begins, that is after Red's move of turn 1 ends.
    const size_t redEnds1 = FindLine(r.log, "# Turn 1 (June 5th, 1991): Red Force ends its move");
    const size_t bridge = FindLine(r.log, "Blue Force holds the Harrow bridge.");
    EXPECT_GT(bridge, redEnds1);
    EXPECT_EQ(bridge, redEnds1 + 3);
    EXPECT_EQ(r.log[redEnds1 + 1], "***NEWS***");
    EXPECT_EQ(r.log[redEnds1 + 2], "June 6th, 1991");
    // The storm of turn index 3 (8 June).
    const size_t storm = FindLine(r.log, "A storm breaks over the valley.");
    ASSERT_LT(storm, r.log.size());
    EXPECT_EQ(r.log[storm - 1], "June 8th, 1991");
    EXPECT_GT(storm, FindLine(r.log, "# Turn 3 (June 7th, 1991): Red Force ends its move"));

    // Points: 25 for Blue from event 0; event 2 raises the variable to 10, which fires event 3's
    // 10 points for Red; each event once.
    EXPECT_EQ(EventVictoryPoints[0], 25);
    EXPECT_EQ(EventVariable, 10);
    EXPECT_EQ(EventVictoryPoints[1], 10);
    EXPECT_EQ(EventTable[0].state, EventFired);
    // Event 3 fires in the same pass of the same turn as event 2, under the same date.
    const size_t released = FindLine(r.log, "Red Force reserves are released.");
    ASSERT_LT(released + 1, r.log.size());
    EXPECT_EQ(r.log[released + 1], "Red Force rallies behind the river.");

    // Both waiting units are on the map: Blue's reserve on its arrival hex, Red's levies after
    // event 2 fired.
    EXPECT_EQ(UnitTable[FixtureTurnArrival].X, FixtureArrivalX);
    EXPECT_EQ(UnitTable[FixtureTurnArrival].Y, FixtureArrivalY);
    EXPECT_NE(UnitTable[FixtureEventArrival].X, NoHex);
}

TEST(RunnerTest, TheReinforcementArrivesWhenItsTurnBegins) {
    struct Case {
        int32_t turns;
        bool arrived;
    };
    for (const Case& k : {Case{1, false}, Case{2, true}}) {
        SCOPED_TRACE(k.turns);
        PlayFixture(k.turns);
        EXPECT_EQ(Calendar.currentTurn, k.turns);
        if (k.arrived) {
            EXPECT_EQ(UnitTable[FixtureTurnArrival].X, FixtureArrivalX);
            EXPECT_EQ(UnitTable[FixtureTurnArrival].Y, FixtureArrivalY);
        } else {
            EXPECT_EQ(UnitTable[FixtureTurnArrival].X, NoHex);
        }
    }
}

TEST(RunnerTest, TheSameSeedPlaysTheSameGame) {
    for (const uint32_t seed : {1u, 4242u}) {
        SCOPED_TRACE(seed);
        const RunnerResult a = PlayFixture(6, false, seed);
        const std::vector<std::string> da = TableDigest();
        const RunnerResult b = PlayFixture(6, false, seed);
        EXPECT_EQ(a.log, b.log);
        EXPECT_EQ(da, TableDigest());
    }
}

// The fixture written to a file and played from it. The file carries no equipment (the loader
// takes the database's), so its game is not the one in memory; the scheduled events, the storm and
// the arrival fall on their turns all the same, and two plays of the file are one game.
TEST(RunnerTest, AScenarioFileIsPlayedFromTheFile) {
    ScratchFolder folder;
    const std::string path = folder.File("Harrow Fixture.sce");
    PrepareRunnerProcess();
    BuildFixtureScenario();
    ASSERT_EQ(SaveGameFile(path, 0), 1);

    std::vector<std::string> logs[2], digests[2];
    for (int play = 0; play < 2; ++play) {
        PrepareRunnerProcess();
        std::string error;
        ASSERT_TRUE(LoadRunnerScenario(path, error)) << error;
        RunnerOptions options;
        options.turns = 5;
        options.noRandom = false;
        options.seed = 99;
        logs[play] = PlayScenario(options).log;
        digests[play] = TableDigest();
    }
    EXPECT_EQ(logs[0], logs[1]);
    EXPECT_EQ(digests[0], digests[1]);

    const std::vector<std::string>& log = logs[0];
    const size_t redEnds1 = FindLine(log, "# Turn 1 (June 5th, 1991): Red Force ends its move");
    ASSERT_LT(redEnds1 + 3, log.size());
    EXPECT_EQ(log[redEnds1 + 3], "Blue Force holds the Harrow bridge.");
    const size_t storm = FindLine(log, "A storm breaks over the valley.");
    ASSERT_LT(storm, log.size());
    EXPECT_EQ(log[storm - 1], "June 8th, 1991");
    EXPECT_EQ(UnitTable[FixtureTurnArrival].X, FixtureArrivalX);
    EXPECT_EQ(UnitTable[FixtureTurnArrival].Y, FixtureArrivalY);
}

TEST(RunnerTest, AFileThatCannotBeLoadedIsRefusedWithItsName) {
    ScratchFolder folder;
    const std::string missing = folder.File("missing.sce");
    const std::string garbage = folder.Write("garbage.sce", std::string(4096, '\x5a'));
    PrepareRunnerProcess();
    for (const std::string& path : {missing, garbage}) {
        SCOPED_TRACE(path);
        std::string error;
        EXPECT_FALSE(LoadRunnerScenario(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
    }
}

TEST(RunnerTest, TenTurnsMatchTheStoredLogAndTables) {
    const RunnerResult r = PlayFixture(10);
    ExpectMatchesGolden("fixture-10-turns.txt", RunnerTranscript(r.log, TableDigest()));
}

}  // namespace
