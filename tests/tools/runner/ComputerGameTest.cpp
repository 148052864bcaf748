// The computer against itself: the medium sample scenario played for 20 turns with both forces
// moved by the computer opponent, the dice from the "norandom" start and no delays, in this
// process so that the sanitizer build watches every decision. The situation log and the
// opponent's own log (its file in the saves folder, with the per-unit lines, the millisecond
// stamps masked) are checked against values worked out by hand and then against stored copies.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/DataFolders.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "core/TextIds.h"
#include "core/TextTable.h"
#include "engine/movement/PathFinders.h"
#include "opponent/TurnDriver.h"
#include "services/Widgets.h"
#include "state/Calendar.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "tests/kit/ScratchFolder.h"
#include "tests/tools/runner/RunnerGolden.h"
#include "tools/runner/RunnerCore.h"

namespace {

constexpr int32_t kTurns = 20;

// A fresh data folder with its saves folder, removed afterwards; the data folder is put back.
class SavesFolder {
public:
    SavesFolder() : saved_(DataFolder) {
        folder_.MakeFolder("Saves");
        DataFolder = folder_.Path();
    }
    ~SavesFolder() { DataFolder = saved_; }
    SavesFolder(const SavesFolder&) = delete;
    SavesFolder& operator=(const SavesFolder&) = delete;
    const std::string& Path() const { return folder_.Path(); }

private:
    std::string saved_;
    ScratchFolder folder_;
};

// The opponent's log file as lines, each "  (Nms)" stamp made "  (ms)".
std::vector<std::string> ReadOpponentLog(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex stamp("  \\([0-9-]+ms\\)$");
    std::vector<std::string> lines;
    std::string line;
    while (std::getline(text, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::regex_replace(line, stamp, "  (ms)"));
    }
    return lines;
}

// The widgets seam as the game sees it, passed on to the provider underneath; each computer move
// announces itself on the help line, and the probe notes how deep in the stack it stood then and
// how many calls of the computer player were under way.
class CMoveStartProbe : public CMoveStartWatcher {
public:
    std::vector<uintptr_t> frames;  // the stack address of each move's announcement
    std::vector<int> depths;        // ComputerPlayerDepth at each move's announcement
    bool tell = false;              // each move's figures on stderr as it starts

    void MoveBegins() override {
        frames.push_back(reinterpret_cast<uintptr_t>(__builtin_frame_address(0)));
        depths.push_back(ComputerPlayerDepth());
        if (tell)
            std::fprintf(stderr, "move %zu: turn %d, force %d, depth %d, %td bytes below the first move\n",
                         frames.size(), Calendar.currentTurn + 1, CurrentForce, depths.back(),
                         static_cast<ptrdiff_t>(frames.front() - frames.back()));
    }
};

struct ComputerGame {
    RunnerResult result;
    std::vector<std::string> opponentLog;
    std::vector<std::string> digest;
    std::vector<uintptr_t> moveFrames;
    std::vector<int> moveDepths;
};

// The computer plays the forces given (as ComputerPlayerSetting: 0 or 1 that force, 3 both) for the
// turns given (0: only the first move, the game stopping when the other force's move begins),
// polog and unitpolog on, no delays; with weather the weather in force, and without spare every
// route search made as requested (the reference the spared searches are held against).
ComputerGame PlayComputerGame(const std::string& title, int32_t turns, int32_t forces, bool weather = false,
                              bool spare = true) {
    ComputerGame game;
    SavesFolder saves;
    PrepareRunnerProcess();
    std::string error;
    if (!LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/" + title + ".sce", error)) {
        ADD_FAILURE() << error;
        return game;
    }
    const uint32_t weatherOption = GameOptionFlags[OptionWeather];
    const int32_t standardRules = StandardRules;
    if (weather) {
        GameOptionFlags[OptionWeather] = 1;
        StandardRules = 0;
    }
    const bool spared = SpareRouteSearches;
    SpareRouteSearches = spare;
    const int32_t saved[] = {PoLogSwitch, UnitPoLogSwitch, NoDelaySwitch};
    PoLogSwitch = UnitPoLogSwitch = NoDelaySwitch = 1;
    RunnerOptions options;
    options.turns = turns;
    options.noRandom = true;
    options.computerForces = forces;
    {
        CMoveStartProbe probe;
        game.result = PlayScenario(options);
        game.moveFrames = probe.frames;
        game.moveDepths = probe.depths;
    }
    game.digest = TableDigest();
    GameOptionFlags[OptionWeather] = weatherOption;
    StandardRules = standardRules;
    SpareRouteSearches = spared;
    PoLogSwitch = saved[0];
    UnitPoLogSwitch = saved[1];
    NoDelaySwitch = saved[2];
    game.opponentLog = ReadOpponentLog(saves.Path() + "/Saves/" + title + " po_log.txt");
    return game;
}

// The date of turn index t: day turns from 2 October 1968.
std::string Date(int32_t t) {
    static const char* const suffix[] = {"th", "st", "nd", "rd"};
    const int day = 2 + t;  // October has 31 days; 20 turns stay inside it
    const int last = day % 10, tens = day / 10 % 10;
    const char* s = tens == 1 || last > 3 ? "th" : suffix[last];
    return "October " + std::to_string(day) + s + ", 1968";
}

// Worked out from the scenario's sources: day turns from 2 October 1968 with the Pact first, so
// turn index t is 2 + t October and 20 turns end with 21 October; the scenario's last turn is
// brought to index 19, so the game ends as turn index 20 begins, with no move ended by the runner.
// Events on fixed turns: 9 on index 4 (the airlift), 11 on 11, 19 on 12, 8 on 14, 12 on 19; event
// 20 on index 29 never comes. Each of the 20 turns has a move of each force in the opponent's log.
void ExpectWorkedOutValues(const ComputerGame& game) {
    const std::vector<std::string>& log = game.result.log;
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(game.result.movesEnded, 0);
    EXPECT_EQ(game.result.lastTurn, kTurns);
    EXPECT_TRUE(game.result.scenarioEnded);
    EXPECT_EQ(log.back(), "# Turn 21 (October 22nd, 1968): Ostmere Pact - the scenario has ended");

    // The last news block holds every dated line of the game in order, from 2 to 21 October.
    size_t block = log.size();
    for (size_t i = log.size(); i-- > 0;)
        if (log[i] == "***NEWS***") {
            block = i;
            break;
        }
    ASSERT_LT(block, log.size());
    EXPECT_EQ(log[block + 1], Date(0));
    EXPECT_EQ(log[block + 2], "Ostmere Pact columns cross the Dern at dawn. The Federation mobilises.");
    const struct {
        int32_t turn;
        const char* news;
    } fixed[] = {{4, "Federation transport squadrons join the airlift."},
                 {11, "The Guards Parachute Battalion is recalled to the capital."},
                 {12, "Federation partisans rise behind the Pact lines."},
                 {14, "A cold front brings the first frosts."},
                 {19, "The Border Regiment is sent south to guard the coast."}};
    for (const auto& f : fixed) {
        const size_t dated = FindLine(log, Date(f.turn), block);
        ASSERT_LT(dated, log.size()) << Date(f.turn);
        EXPECT_EQ(log[dated + 1], f.news) << Date(f.turn);
    }
    EXPECT_EQ(FindLine(log, "The autumn campaign draws to a close."), log.size());
    EXPECT_EQ(FindLine(log, Date(20), block), log.size());

    // Both forces move in every turn; every opened log is closed again; no stamp is left unmasked.
    const std::vector<std::string>& po = game.opponentLog;
    ASSERT_FALSE(po.empty());
    EXPECT_EQ(po.front(), "Open PO log.  (ms)");
    EXPECT_EQ(po[5], "Begin PO turn 1 first move:  Ostmere Pact  (ms)");
    for (int32_t turn = 1; turn <= kTurns; ++turn)
        for (const char* force : {"Ostmere Pact", "Corland Federation"}) {
            const std::string tail = " move " + std::to_string(turn) + ":  " + force + "  (ms)";
            const bool moved = std::any_of(po.begin(), po.end(), [&](const std::string& line) {
                return line.rfind("Begin PO ", 0) == 0 && line.size() > tail.size() &&
                       line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
            });
            EXPECT_TRUE(moved) << force << " in turn " << turn;
        }
    EXPECT_EQ(std::count(po.begin(), po.end(), "Open PO log.  (ms)"),
              std::count(po.begin(), po.end(), "Close PO log.  (ms)"));
    EXPECT_EQ(po.back(), "Close PO log.  (ms)");
    for (const std::string& line : po) ASSERT_EQ(line.find("ms)"), line.size() - 3) << line;

    // One line for every overrun: the opponent's log holds 154 unconditional overruns and two of a
    // hex a chooser named, and the situation log holds those and 39 more from the assaults.
    auto overruns = [](const std::vector<std::string>& lines) {
        return std::count_if(lines.begin(), lines.end(),
                             [](const std::string& line) { return line.find(" Overrun at ") != std::string::npos; });
    };
    EXPECT_EQ(overruns(po), 156);
    EXPECT_EQ(overruns(log), 195);
    // The overrun of a named hex writes its line as it happens, before the unit's own line, and
    // the move goes on with no second line.
    const struct {
        const char* line;
        const char* unit;
        const char* next;
    } named[] = {
        {" Ostmere Pact Turn 3 Overrun at 50,40 (Caddow)  (ms)",
         "     PO unit 21 Mot 1st Bn overruns location 50,40.  (ms)",
         "      Seek PO unit 21 Mot 2nd Bn push forward objective near:31,22.  (ms)"},
        {" Corland Federation Turn 19 Overrun at 49,40  (ms)", "     PO unit 5 Mech Arty Rgt overruns location 49,40.  (ms)",
         "    PO optimizing assaults for 5th Mech Div.  (ms)"},
    };
    for (const auto& n : named) {
        const size_t at = FindLine(po, n.unit);
        ASSERT_LT(at, po.size()) << n.unit;
        ASSERT_GT(at, 0u);
        EXPECT_EQ(po[at - 1], n.line);
        ASSERT_LT(at + 1, po.size());
        EXPECT_EQ(po[at + 1], n.next);
    }

    // Every move, follow-ups and the other force's moves included, starts as deep in the stack as
    // the first: the game does not play each move inside the one before.
    const size_t starts = static_cast<size_t>(std::count_if(po.begin(), po.end(), [](const std::string& line) {
        return line.rfind("Begin PO ", 0) == 0;
    }));
    ASSERT_EQ(game.moveFrames.size(), starts);
    ASSERT_GT(starts, 2u * kTurns);
    for (size_t i = 0; i < starts; ++i) {
        ASSERT_EQ(game.moveFrames[i], game.moveFrames[0]) << "move " << i + 1 << " of " << starts;
        ASSERT_EQ(game.moveDepths[i], 1) << "move " << i + 1 << " of " << starts;
    }
}

// A stored opponent's log compared line by line, so that a change shows where the game first went
// another way; VD_REGENERATE=1 rewrites it (and skips), as for the other stored games.
void ExpectLinesMatchGolden(const std::string& name, const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    if (RegeneratingGoldens()) {
        ExpectMatchesGolden(name, text);
        return;
    }
    std::ifstream in(GoldenPath(name), std::ios::binary);
    ASSERT_TRUE(in.good()) << "no stored expectation " << name << " (VD_REGENERATE=1 writes it)";
    std::vector<std::string> expected;
    for (std::string line; std::getline(in, line);) expected.push_back(line);
    const size_t n = std::min(expected.size(), lines.size());
    for (size_t i = 0; i < n; ++i)
        ASSERT_EQ(lines[i], expected[i]) << name << " line " << i + 1 << ": the game played differently; if the "
                                         << "rules changed on purpose, rerun with VD_REGENERATE=1 and review the diff";
    EXPECT_EQ(lines.size(), expected.size()) << name;
}

// One test, so that the game (two and a half minutes in the sanitizer build) is played once: the
// values worked out by hand first, then the stored logs.
TEST(ComputerGameTest, TwentyTurnsGoAsWorkedOutAndMatchTheStoredLogs) {
    const ComputerGame game = PlayComputerGame("Caddow Gap", kTurns, 3);
    ExpectWorkedOutValues(game);
    if (HasFailure()) return;
    ExpectMatchesGolden("caddow-gap-computer-20-turns.txt", RunnerTranscript(game.result.log, game.digest));
    ExpectLinesMatchGolden("caddow-gap-computer-20-turns-po-log.txt", game.opponentLog);
}

// The first move of "Long Frontier" as force 0 plays it, held to the stored logs named by prefix.
void ExpectFirstMoveMatchesTheStoredLogs(const ComputerGame& game, const std::string& prefix) {
    const std::vector<std::string>& po = game.opponentLog;
    ASSERT_FALSE(po.empty());
    // Force 0 moves first and hands over: the game stops as the other force's move begins.
    EXPECT_EQ(CurrentForce, 1);
    EXPECT_EQ(game.result.movesEnded, 0);
    EXPECT_EQ(po.front(), "Open PO log.  (ms)");
    EXPECT_EQ(po.back(), "Close PO log.  (ms)");
    EXPECT_EQ(std::count_if(po.begin(), po.end(),
                            [](const std::string& line) { return line.rfind("Begin PO turn 1 first move:", 0) == 0; }),
              1);
    if (::testing::Test::HasFailure()) return;
    ExpectMatchesGolden(prefix + ".txt", RunnerTranscript(game.result.log, game.digest));
    ExpectLinesMatchGolden(prefix + "-po-log.txt", po);
}

// The largest scenario's first move by the computer, which spares the route searches that cannot
// arrive within their budget, compared with its stored logs. Before they were stored they were
// held against the move of the program that runs every one of those searches (the first of the
// tests played with VD_LONG_GAMES=1 below): the transcript, the table digests and the 39,816 lines
// of the opponent's log are the same. A spared search whose closed hexes a later request of the
// unit from the same hex reads is made first, and read as the program that makes every search
// reads it. A search that cannot arrive within its budget may still arrive by walking on past the
// budget once its list runs dry, which a spared search does not do; the moves of this map do not
// part there.
TEST(ComputerGameTest, MaximumScenarioFirstMoveMatchesTheStoredLogs) {
    ExpectFirstMoveMatchesTheStoredLogs(PlayComputerGame("Long Frontier", 0, 0), "long-frontier-computer-first-move");
}

// The largest scenario's first move with the weather in force. The turn's ragged zone edges are
// decided with its weather, so the route searches price their steps without a die and are spared
// as without the weather. The move as the program plays it is held to its stored logs, which are
// line for line the move of the program that makes every search as requested (the second test
// played with VD_LONG_GAMES=1: ten to twenty minutes of one core in a Release build). On this map
// a headquarters (unit 1606, 12 MP, at 84,239) moving toward 153,276 reads the tree of an earlier
// search of its own that missed its target, one the computer spares as unable to arrive within its
// budget: the route that tree holds takes it to 93,246, where a search of its own would take it to
// 93,247, and the rest of the move would part from there.
TEST(ComputerGameTest, MaximumFirstMoveWithTheWeatherMatchesTheStoredLogs) {
    const ComputerGame game = PlayComputerGame("Long Frontier", 0, 0, true);
    // Where the headquarters' move toward 153,276 takes it, as in the move with every search made.
    const std::vector<std::string>& po = game.opponentLog;
    const auto toward = std::find(po.begin(), po.end(),
                                  "      PO unit 1606 HQ (12 MP) attempts move from 84,239 to 153,276.  (ms)");
    ASSERT_NE(toward, po.end());
    ASSERT_NE(toward + 1, po.end());
    EXPECT_EQ(toward[1], "     PO unit 1606 HQ is now located at 93,246.  (ms)");
    // Worked out from the scenario: 300 rows of 10 km are 3,000 km, (3,000 + 300) / 600 = 5 zones
    // held to 3, of 300 / 3 = 100 rows each, so the zones start at rows 101 and 202, and the rows
    // 98..103 and 199..204 are the edge rows whose zone the turn's weather step decided.
    EXPECT_EQ(MapMaxY, 299);
    EXPECT_EQ(Environment.zoneBoundary1, 101u);
    EXPECT_EQ(Environment.zoneBoundary2, 202u);
    int32_t rows[WeatherZoneEdgeRowsMax];
    ASSERT_EQ(WeatherZoneEdgeRows(Environment, MapMaxY, rows), 12);
    EXPECT_EQ(rows[0], 98);
    EXPECT_EQ(rows[5], 103);
    EXPECT_EQ(rows[6], 199);
    EXPECT_EQ(rows[11], 204);
    EXPECT_EQ(WeatherZoneEdges.turn, 0);
    ExpectFirstMoveMatchesTheStoredLogs(game, "long-frontier-weather-first-move");
}

// The largest scenario's first move as the program that makes every route search as requested
// plays it, against the stored logs of the spared move: line for line. Long, so played by hand.
void ExpectTheStoredMoveAsEverySearchMade(bool weather, const std::string& prefix) {
    if (!std::getenv("VD_LONG_GAMES")) GTEST_SKIP() << "set VD_LONG_GAMES=1 to play the maximum move with every search";
    if (RegeneratingGoldens()) GTEST_SKIP() << "the stored logs are the spared move's";
    const ComputerGame game = PlayComputerGame("Long Frontier", 0, 0, weather, false);
    ExpectMatchesGolden(prefix + ".txt", RunnerTranscript(game.result.log, game.digest));
    ExpectLinesMatchGolden(prefix + "-po-log.txt", game.opponentLog);
}

TEST(ComputerGameTest, MaximumScenarioFirstMovePlaysAsEverySearchMade) {
    ExpectTheStoredMoveAsEverySearchMade(false, "long-frontier-computer-first-move");
}

TEST(ComputerGameTest, MaximumFirstMoveWithTheWeatherPlaysAsEverySearchMade) {
    ExpectTheStoredMoveAsEverySearchMade(true, "long-frontier-weather-first-move");
}

// A whole game of the largest scenario, the computer against itself, every turn to the scenario's
// end: every move starts as deep in the stack as the first. Hours in the sanitizer build, so it is
// run by hand (--gtest_also_run_disabled_tests); each move's figures go to stderr as it starts.
TEST(ComputerGameTest, DISABLED_MaximumScenarioWholeGameKeepsItsDepth) {
    PrepareRunnerProcess();
    std::string error;
    ASSERT_TRUE(LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Long Frontier.sce", error)) << error;
    const int32_t lastTurn = Calendar.lastTurn;
    const int32_t saved = NoDelaySwitch;
    NoDelaySwitch = 1;
    RunnerOptions options;
    options.turns = lastTurn + 1;
    options.noRandom = true;
    options.computerForces = 3;
    CMoveStartProbe probe;
    probe.tell = true;
    const RunnerResult result = PlayScenario(options);
    NoDelaySwitch = saved;
    EXPECT_TRUE(result.scenarioEnded);
    EXPECT_EQ(result.lastTurn, lastTurn + 1);
    ASSERT_GT(probe.frames.size(), 2u * static_cast<size_t>(lastTurn + 1));
    for (size_t i = 0; i < probe.frames.size(); ++i) {
        ASSERT_EQ(probe.frames[i], probe.frames[0]) << "move " << i + 1;
        ASSERT_EQ(probe.depths[i], 1) << "move " << i + 1;
    }
    std::fprintf(stderr, "%zu moves in %d turns, every one at depth 1 and at the first move's stack address\n",
                 probe.frames.size(), result.lastTurn);
}

}  // namespace
