// What the runner tells of a loaded game's sides: which force's visibility bits mark each unit's
// hex, and which units the turn's playback snapshot places; and that reading a turn file is no
// reload of it.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/session/Playback.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/NewScenario.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "services/headless/Headless.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/runner/RunnerCore.h"

namespace {

class RunnerSidesTest : public GameTest {};

TEST_F(RunnerSidesTest, EachForcesBitsAndTheSnapshotOfTheMoversTurn) {
    LoadMapArt({"........", "........"});
    // Bits 0 and 2 are force 0's, bits 1 and 3 force 1's.
    struct Case {
        int x;
        uint8_t bits;
    };
    const Case cases[] = {{0, 0x00}, {1, 0x01}, {2, 0x04}, {3, 0x02}, {4, 0x08}, {5, 0x0F}};
    std::vector<uint32_t> units;
    for (const Case& c : cases) {
        units.push_back(AddUnit("force=0 type=10 at=" + std::to_string(c.x) + ",0 rifles=5"));
        Hex(c.x, 0).SideBits = c.bits;
    }
    const uint32_t own = AddUnit("force=1 type=10 at=6,1 rifles=5");
    Hex(6, 1).SideBits = 0x0A;
    // A unit off the map is no one's to see.
    AddUnit("force=1 type=10 rifles=5");

    // Force 0 begins a PBEM turn: the snapshot holds what force 1 may be shown, scanned from the
    // map's last column and row backwards.
    GameTypeLetter = 'y';
    PbemRecord.gameType = 'y';
    CurrentForce = 0;
    BeginPlaybackTurn();

    const std::vector<std::string> expected = {
        "unit " + std::to_string(units[1]) + " seen by 0",
        "unit " + std::to_string(units[2]) + " seen by 0",
        "unit " + std::to_string(units[3]) + " seen by 1",
        "unit " + std::to_string(units[4]) + " seen by 1",
        "unit " + std::to_string(units[5]) + " seen by 0",
        "unit " + std::to_string(units[5]) + " seen by 1",
        "unit " + std::to_string(own) + " seen by 1",
        "snapshot unit " + std::to_string(own) + " at 6,1",
        "snapshot unit " + std::to_string(units[5]) + " at 5,0",
        "snapshot unit " + std::to_string(units[4]) + " at 4,0",
        "snapshot unit " + std::to_string(units[3]) + " at 3,0",
    };
    EXPECT_EQ(UnitSideLines(), expected);
}

TEST_F(RunnerSidesTest, AGameWithoutARecordedTurnHasNoSnapshot) {
    LoadMapArt({"...."});
    const uint32_t u = AddUnit("force=0 type=10 at=1,0 rifles=5");
    Hex(1, 0).SideBits = 0x02;
    PlaybackEventCount = 0;
    PlaybackEvents[0].Type = PlaybackEndOfLog;
    EXPECT_EQ(UnitSideLines(), std::vector<std::string>{"unit " + std::to_string(u) + " seen by 1"});
}

// What --load reads: a saved game, and a PBEM turn file with its password given; a scenario is no
// game in play and is refused with its reason. Neither read counts as a reload of the turn.
TEST_F(RunnerSidesTest, TheLoadReadsASavedGameAndATurnFileNotAScenario) {
    ScratchFolder folder;
    const char* kept = std::getenv("TMPDIR");
    const std::string previous = kept ? kept : "";
    setenv("TMPDIR", folder.Path().c_str(), 1);
    const struct {
        const char* file;
        int32_t kind;
        bool read;
        const char* refusal;
    } cases[] = {
        {"turn 3.sal", 1, true, ""},
        {"turn 3.pbl", 3, true, ""},
        {"North.sce", 0, false, "is a scenario"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // A game of one unit, written as the case's kind of file.
        InitScenarioHeader();
        LoadMapArt({"...."});
        AddUnit("force=0 type=10 at=2,0 rifles=5");
        GameTypeLetter = 'y';
        PbemRecord.gameType = 'y';
        PbemRecord.passwordSet[0] = PbemRecord.passwordSet[1] = 1;
        std::snprintf(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1], "%s", "red");
        Calendar.currentTurn = 3;
        CurrentForce = 0;
        AppMode = ModeGame;
        const std::string path = folder.File(c.file);
        const std::vector<std::string> written = UnitPositionLines();
        ASSERT_FALSE(written.empty());
        ASSERT_EQ(SaveGameFile(path, c.kind), 1);

        InstallHeadlessServices();
        AnswerPbemPasswords("red");
        std::string error;
        EXPECT_EQ(LoadRunnerSavedGame(path, error), c.read) << error;
        if (c.read)
            EXPECT_EQ(UnitPositionLines(), written);
        else
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
        EXPECT_FALSE(folder.Exists("temp.blbq")) << "a look into the file counted as a reload";
    }
    if (previous.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", previous.c_str(), 1);
}

}  // namespace

// The runner reads a turn file to tell what it holds: on the machine it runs on that is no reload,
// so the tracker in the temporary folder is neither made nor changed. The program's own load of
// the same file, on turn 3 of a started exchange, does keep it.
TEST_F(RunnerSidesTest, ReadingATurnFileIsNoReload) {
    ScratchFolder folder;
    const char* kept = std::getenv("TMPDIR");
    const std::string previous = kept ? kept : "";
    setenv("TMPDIR", folder.Path().c_str(), 1);

    InitScenarioHeader();
    LoadMapArt({"...."});
    AddUnit("force=0 type=10 at=1,0 rifles=5");
    GameTypeLetter = 'y';
    PbemRecord.gameType = 'y';
    PbemRecord.pbemStarted = 1;
    PbemRecord.passwordSet[0] = PbemRecord.passwordSet[1] = 1;
    std::snprintf(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1], "%s", "red");
    Calendar.currentTurn = 3;
    CurrentForce = 0;
    AppMode = ModeGame;
    const std::string path = folder.File("turn.pbl");
    ASSERT_EQ(SaveGameFile(path, 3), 1);
    ASSERT_FALSE(folder.Exists("temp.blbq")) << "the save is the test's, not the runner's";

    AnswerPbemPasswords("red");
    std::string error;
    ASSERT_TRUE(LoadRunnerSavedGame(path, error)) << error;
    EXPECT_FALSE(folder.Exists("temp.blbq")) << "the runner's read was counted as a reload";

    AnswerPbemPasswords("red");
    ASSERT_EQ(LoadScenarioFile(path.c_str(), 3), 1);
    EXPECT_TRUE(folder.Exists("temp.blbq")) << "the program's load keeps the tracker";

    if (previous.empty()) unsetenv("TMPDIR");
    else setenv("TMPDIR", previous.c_str(), 1);
}
