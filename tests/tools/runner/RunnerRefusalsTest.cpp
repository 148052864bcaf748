// What the runner's command line says when it cannot do what it was asked: a file it cannot read is
// named with the window's own words for what is wrong with it, a turn file's password question
// with the option that answers it, and a command line it does not take with what is wrong and the
// whole usage.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "files/ScenarioWriter.h"
#include "state/Calendar.h"
#include "state/NewScenario.h"
#include "state/ScenarioHeader.h"
#include "state/ScenarioValues.h"
#include "tests/kit/GameKit.h"
#include "tests/kit/ScratchFolder.h"
#include "tools/runner/RunnerCommandLine.h"
#include "tools/runner/RunnerCore.h"

namespace {

struct RunnerOutput {
    int code;
    std::string out, err;
};

RunnerOutput RunCommandLine(std::vector<std::string> words) {
    words.insert(words.begin(), "vardane3-runner");
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int code = RunRunnerCommandLine(static_cast<int>(argv.size()), argv.data());
    RunnerOutput r{code, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
    return r;
}

// The window's text with its line breaks as the runner's spaces.
std::string Said(int id) {
    std::string text = Text(id);
    for (char& c : text)
        if (c == '|') c = ' ';
    return text;
}

class RunnerRefusalsTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // The reload tracker of the turn files written here stays in the scratch folder.
        const char* kept = std::getenv("TMPDIR");
        previous_ = kept ? kept : "";
        setenv("TMPDIR", folder.Path().c_str(), 1);
    }
    void TearDown() override {
        if (previous_.empty()) unsetenv("TMPDIR");
        else setenv("TMPDIR", previous_.c_str(), 1);
        GameTest::TearDown();
    }

    // A game of one unit in a PBEM exchange, written as the kind of file asked (0 scenario, 1 saved
    // game, 3 turn file); force 1 opens it, with its password "red" set, or with none set yet.
    std::string WriteGame(const std::string& name, ScenarioFileKind kind, bool passwordSet) {
        // The runner's equipment, so that the file's checksum is the one the runner reads it with.
        PrepareRunnerProcess();
        InitScenarioHeader();
        LoadMapArt({"...."});
        AddUnit("force=0 type=10 at=2,0 rifles=5");
        GameTypeLetter = 'y';
        PbemRecord.gameType = 'y';
        PbemRecord.pbemStarted = 1;
        PbemRecord.passwordSet[0] = 1;
        PbemRecord.passwordSet[1] = passwordSet ? 1 : 0;
        std::snprintf(PbemRecord.passwords[1], sizeof PbemRecord.passwords[1], "%s", passwordSet ? "red" : "");
        Calendar.currentTurn = 3;
        CurrentForce = 0;
        AppMode = ModeGame;
        const std::string path = folder.File(name);
        EXPECT_EQ(SaveGameFile(path, kind), 1);
        AppMode = ModeEntryScreen;
        return path;
    }

    ScratchFolder folder;

private:
    std::string previous_;
};

// Each file is named with its whole path and what is wrong with it, in the words the window's box
// gives it; a turn file that asks for a password says so and which option answers it.
TEST_F(RunnerRefusalsTest, AFileNotLoadedIsToldWithWhatIsWrongAndWhatToPass) {
    const std::string turn = WriteGame("turn 3.pbl", 3, true);
    const std::string fresh = WriteGame("fresh.pbl", 3, false);
    const std::string saved = WriteGame("saved.sal", 1, false);
    const std::string scenario = WriteGame("North.sce", 0, false);
    const std::string whole = folder.Read("saved.sal");
    const std::string cut = folder.Write("cut.sal", whole.substr(0, whole.size() * 2 / 3));
    const std::string empty = folder.Write("empty.sal", "");
    const std::string missing = folder.File("missing.pbl");

    const std::string notOurs = Said(TextId::RefusedNotAScenario);
    const std::string damaged = Said(TextId::RefusedDamaged) + " " + Said(TextId::DamagedEndsEarly);
    const std::string askedFor = ": the turn file asks for a password (";
    const std::string givePassword = "); give it with --password TEXT";
    const struct Case {
        std::vector<std::string> words;
        int code;
        std::vector<std::string> told;  // each in the error output, in this order
    } cases[] = {
        {{"--load", turn, "--password", "red"}, 0, {}},
        {{"--load", turn}, 1, {turn + ": not loaded" + askedFor, Said(TextId::PleaseEnterYourPbemPassword16CharactersMax), givePassword}},
        {{"--load", turn, "--password", "blue"},
         1,
         {turn + ": not loaded: ", Said(TextId::WrongPasswordProgramCloses), "not the turn file's"}},
        {{"--load", fresh}, 1, {fresh + ": not loaded" + askedFor, Said(TextId::PleaseEnterAPbemNewPassword16Characters), givePassword}},
        {{"--load", fresh, "--password", "green"}, 0, {}},
        {{"--load", missing}, 1, {missing + ": not loaded: "}},
        {{"--load", empty}, 1, {empty + ": not loaded: empty.sal " + notOurs}},
        {{"--scenario", empty}, 1, {empty + ": not loaded: empty.sal " + notOurs}},
        {{"--load", cut}, 1, {cut + ": not loaded: cut.sal " + damaged}},
        {{"--load", scenario}, 1, {scenario + ": not loaded: North.sce " + Said(TextId::RefusedScenarioAsSavedGame)}},
        {{"--scenario", saved}, 1, {saved + ": not loaded: saved.sal " + Said(TextId::RefusedSavedGameAsScenario)}},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& w : c.words) line += " " + w;
        SCOPED_TRACE(line);
        const RunnerOutput r = RunCommandLine(c.words);
        EXPECT_EQ(r.code, c.code) << r.err;
        if (c.code == 0) {
            EXPECT_EQ(r.err, "");
            EXPECT_NE(r.out.find("unit 0 force 0 at 2,0"), std::string::npos) << r.out;
            continue;
        }
        size_t at = 0;
        for (const std::string& t : c.told) {
            at = r.err.find(t, at);
            ASSERT_NE(at, std::string::npos) << "\"" << t << "\" not told in:\n" << r.err;
        }
        // One line, beginning with the program's name.
        EXPECT_EQ(r.err.rfind("vardane3-runner: ", 0), 0u) << r.err;
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
        EXPECT_EQ(r.err.find('|'), std::string::npos) << r.err;
    }
}

// A command line the runner does not take is told with what is wrong, then the usage, which shows
// each way to run it with every option.
TEST_F(RunnerRefusalsTest, ACommandLineNotTakenIsToldWithTheWholeUsage) {
    const struct Case {
        std::vector<std::string> words;
        const char* wrong;
    } cases[] = {
        {{}, "nothing to play: give --scenario PATH or --load PATH"},
        {{"--sides"}, "--sides goes with --load"},
        {{"--password", "red", "--scenario", "a.sce"}, "--password goes with --load"},
        {{"--contents"}, "--contents goes with --scenario PATH"},
        {{"--load", "a.sal", "--scenario", "a.sce"}, "--load reads a saved game or turn file alone"},
        {{"--turns", "many", "--scenario", "a.sce"}, "--turns takes a number from 0 to 999, not \"many\""},
        // A number past either end of its option's range names the option and the range.
        {{"--turns", "1000", "--scenario", "a.sce"}, "--turns takes a number from 0 to 999, not \"1000\""},
        {{"--turns", "-1", "--scenario", "a.sce"}, "--turns takes a number from 0 to 999, not \"-1\""},
        {{"--seed", "4294967296", "--scenario", "a.sce"}, "--seed takes a number from 0 to 4294967295, not \"4294967296\""},
        {{"--seed", "-3", "--scenario", "a.sce"}, "--seed takes a number from 0 to 4294967295, not \"-3\""},
        {{"--turns"}, "--turns needs a value"},
        {{"--scenario"}, "--scenario needs a value"},
        {{"--computer", "2", "--scenario", "a.sce"}, "--computer takes 0, 1 or both"},
        {{"--fixture"}, "unknown option \"--fixture\""},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const std::string& w : c.words) line += " " + w;
        SCOPED_TRACE(line);
        const RunnerOutput r = RunCommandLine(c.words);
        EXPECT_EQ(r.code, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(std::string("vardane3-runner: ") + c.wrong, 0), 0u) << r.err;
        for (const char* usage : {"[--digest]\n                       --scenario PATH\n",
                                  "vardane3-runner --contents --scenario PATH\n",
                                  "vardane3-runner --load PATH [--password TEXT] [--sides]\n"})
            EXPECT_NE(r.err.find(usage), std::string::npos) << r.err;
    }
}

}  // namespace
