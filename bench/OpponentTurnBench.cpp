// The computer's moves on the shipped scenarios, played as a player's program plays them: the
// scenario is loaded afresh and the game begins with the computer playing the force that moves
// first. The time counted is the computer's move alone (its orders, objectives, moves, assaults,
// air missions and the hand-over), not the game's start before it nor the turns between moves;
// each run checks that the move moved units, and prints the moves, the units moved, the hexes the
// route searches explored and the searches answered from kept ones. The game start of the largest
// scenario is timed on its own.
//
// Goals (one core): a move of the maximum scenario within 2 s, within 3 s with the weather in force
// (the first move, and the average move of the whole game of the computer against itself: its
// benchmark plays the first 2 turns unless VD_BENCH_GAME_TURNS or VD_BENCH_LONG asks for more,
// and the goal's figure is read from all 60); a move
// of the medium scenario within 0.3 s over a 20-turn game; the maximum game start within 60 ms. A
// maximum move deep in a game of the computer against itself and the whole games of it take
// minutes, as do the maximum moves with every route search made (the reference for the searches
// spared): a full run sets VD_BENCH_LONG=1 to time them.
//
// The land searches kept for a map's terrain outlive the game (they stand while the terrain answers
// as it did), so a benchmark run after another of the same scenario in one process finds them and
// explores fewer hexes (the weather move after the move without it: about 7 million instead of 26).
// The move is the same either way; the goals' figures are those of a benchmark run on its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/StartupSwitches.h"
#include "engine/movement/PathFinders.h"
#include "engine/movement/PathSearch.h"
#include "engine/turn/Supply.h"
#include "state/Calendar.h"
#include "state/MapGrid.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"
#include "tools/runner/RunnerCore.h"

namespace {

using Clock = std::chrono::steady_clock;

// Times every computer move: from its announcement to the next move's announcement or the end of
// the computer's play, so that the move's own end and hand-over count to it and the game's start
// and the runner's turns between moves do not. The moves of one force in one turn (a move and its
// follow-ups after assaults) count as one. A move's units moved are those of its force that stand
// elsewhere at its end than at its start.
class CMoveClock : public CRunnerWatcher, public CMoveStartWatcher {
public:
    struct Move {
        int32_t turn;
        int force;
        double seconds;
        int64_t unitsMoved;
    };
    std::vector<Move> moves;  // in the order the moves began

    bool RunComputerPlayer(bool firstMove) override {
        ++depth_;
        const bool again = inner->RunComputerPlayer(firstMove);
        if (--depth_ == 0) EndSegment();
        return again;
    }
    void MoveBegins() override {
        EndSegment();
        const int32_t turn = Calendar.currentTurn;
        const int force = CurrentForce;
        size_t index = moves.size();
        for (size_t i = 0; i < moves.size(); ++i)
            if (moves[i].turn == turn && moves[i].force == force) index = i;
        if (index == moves.size()) moves.push_back({turn, force, 0.0, 0});
        current_ = index;
        for (uint32_t u = 0; u < NoUnit; ++u) positions_[u * 2] = UnitTable[u].X, positions_[u * 2 + 1] = UnitTable[u].Y;
        start_ = Clock::now();
    }

private:
    void EndSegment() {
        if (current_ == NoMove) return;
        Move& m = moves[current_];
        m.seconds += std::chrono::duration<double>(Clock::now() - start_).count();
        int64_t moved = 0;
        for (uint32_t u = static_cast<uint32_t>(m.force) * UnitsPerForce;
             u < static_cast<uint32_t>(m.force + 1) * UnitsPerForce; ++u)
            moved += UnitTable[u].X != positions_[u * 2] || UnitTable[u].Y != positions_[u * 2 + 1];
        m.unitsMoved = std::max(m.unitsMoved, moved);
        current_ = NoMove;
    }

    static constexpr size_t NoMove = ~size_t{0};
    size_t current_ = NoMove;
    int depth_ = 0;
    Clock::time_point start_{};
    std::vector<int32_t> positions_ = std::vector<int32_t>(NoUnit * 2);
};

// Plays the scenario for the turns given (0: only the first move) with the computer playing the
// forces given, and counts as the iteration's time the computer's moves only.
// With lastOnly the iteration's time is that of the last move alone.
// With spare off every route search is made as requested: the reference the move is compared with.
void ComputerMoves(benchmark::State& state, const char* title, int32_t forces, int32_t turns, bool weather,
                   bool lastOnly = false, bool spare = true) {
    PrepareRunnerProcess();
    SpareRouteSearches = spare;
    NoDelaySwitch = 1;
    PoLogSwitch = UnitPoLogSwitch = 0;
    const std::string path = std::string(VD_DATA_FOLDER) + "/" + title + ".sce";
    int64_t moves = 0, unitsMoved = 0;
    uint64_t explored = 0, keptRead = 0, recalled = 0, unitRecalled = 0;
    double last = 0, all = 0;
    for (auto _ : state) {
        std::string error;
        if (!LoadRunnerScenario(path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        if (weather) {
            GameOptionFlags[OptionWeather] = 1;
            StandardRules = 0;
        }
        RunnerOptions options;
        options.turns = turns;
        options.noRandom = true;
        options.computerForces = forces;
        CMoveClock clock;
        options.watcher = &clock;
        const uint64_t before = PathHexesExplored, keptBefore = KeptStepsRead, recalledBefore = LandSearchesRecalled,
                       unitRecalledBefore = UnitSearchesRecalled;
        const RunnerResult result = PlayScenario(options);
        benchmark::DoNotOptimize(result);
        explored += PathHexesExplored - before;
        keptRead += KeptStepsRead - keptBefore;
        recalled += LandSearchesRecalled - recalledBefore;
        unitRecalled += UnitSearchesRecalled - unitRecalledBefore;
        double seconds = 0;
        for (const CMoveClock::Move& m : clock.moves) {
            seconds += m.seconds;
            unitsMoved += m.unitsMoved;
        }
        moves += static_cast<int64_t>(clock.moves.size());
        if (clock.moves.empty() || clock.moves.front().unitsMoved == 0) {
            state.SkipWithError("the computer moved no unit");
            break;
        }
        last = clock.moves.back().seconds;
        all += seconds;
        state.SetIterationTime(lastOnly ? last : seconds);
    }
    SpareRouteSearches = true;
    const auto perIteration = benchmark::Counter::kAvgIterations;
    state.counters["moves"] = benchmark::Counter(static_cast<double>(moves), perIteration);
    state.counters["units_moved"] = benchmark::Counter(static_cast<double>(unitsMoved), perIteration);
    state.counters["hexes_explored"] = benchmark::Counter(static_cast<double>(explored), perIteration);
    state.counters["kept_steps_read"] = benchmark::Counter(static_cast<double>(keptRead), perIteration);
    state.counters["land_searches_recalled"] = benchmark::Counter(static_cast<double>(recalled), perIteration);
    state.counters["unit_searches_recalled"] = benchmark::Counter(static_cast<double>(unitRecalled), perIteration);
    if (moves > 0) state.counters["ms_per_move"] = all * 1000 / static_cast<double>(moves);
    state.counters["last_move_ms"] = last * 1000;
}

// Force 1 moves first in "Caddow Gap", force 0 in "Long Frontier".
void BM_ComputerMoveMedium(benchmark::State& state) { ComputerMoves(state, "Caddow Gap", 1, 0, false); }
void BM_ComputerGameMedium(benchmark::State& state) { ComputerMoves(state, "Caddow Gap", 3, 20, false); }
void BM_ComputerMoveMaximum(benchmark::State& state) { ComputerMoves(state, "Long Frontier", 0, 0, false); }
void BM_ComputerMoveMaximumWeather(benchmark::State& state) { ComputerMoves(state, "Long Frontier", 0, 0, true); }
void BM_ComputerMoveMaximumEverySearch(benchmark::State& state) {
    ComputerMoves(state, "Long Frontier", 0, 0, false, false, false);
}
void BM_ComputerMoveMaximumWeatherEverySearch(benchmark::State& state) {
    ComputerMoves(state, "Long Frontier", 0, 0, true, false, false);
}
// The computer against itself for five turns: the last move timed is the tenth.
void BM_ComputerMoveMaximumDeep(benchmark::State& state) {
    ComputerMoves(state, "Long Frontier", 3, 5, false, true);
}
// The computer against itself for all 60 turns of the largest scenario: ms_per_move is the
// average move of the whole game.
void BM_ComputerGameMaximum(benchmark::State& state) { ComputerMoves(state, "Long Frontier", 3, 60, false); }
// The same with the weather in force, always registered: the whole game takes minutes, so it plays
// the turns VD_BENCH_GAME_TURNS names (all 60 for the goal's figure), else 60 in a full run
// (VD_BENCH_LONG) and 2 otherwise. ms_per_move is the average move of the turns played.
int32_t WeatherGameTurns() {
    if (const char* turns = std::getenv("VD_BENCH_GAME_TURNS")) {
        const int32_t n = std::atoi(turns);
        if (n > 0) return n;
    }
    return std::getenv("VD_BENCH_LONG") ? 60 : 2;
}
void BM_ComputerGameMaximumWeather(benchmark::State& state) {
    const int32_t turns = WeatherGameTurns();
    ComputerMoves(state, "Long Frontier", 3, turns, true);
    state.counters["turns"] = turns;
}

// The game start of the largest scenario before the first move: every unit faced toward the
// enemy, the first turn's processing and its prompt. Prints the units faced, the map's hexes and
// the hexes the two supply networks reached.
void BM_GameStartMaximum(benchmark::State& state) {
    PrepareRunnerProcess();
    NoDelaySwitch = 1;
    const std::string path = std::string(VD_DATA_FOLDER) + "/Long Frontier.sce";
    int64_t units = 0, hexes = 0, supplied = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        if (!LoadRunnerScenario(path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        RunnerOptions options;
        options.turns = 0;
        options.computerForces = 2;
        state.ResumeTiming();
        benchmark::DoNotOptimize(PlayScenario(options));
        state.PauseTiming();
        units = 0;
        for (uint32_t u = 0; u < NoUnit; ++u) units += UnitHasEquipment(u, true);
        // The map the turn's passes went over, and the hexes the two supply floods reached.
        hexes = supplied = 0;
        for (int32_t x = 0; x <= MapMaxX; ++x)
            for (int32_t y = 0; y <= MapMaxY; ++y) {
                ++hexes;
                supplied += (Hex(x, y).SideBits & SideInSupply0) != 0;
                supplied += (Hex(x, y).SideBits & SideInSupply1) != 0;
            }
        state.ResumeTiming();
    }
    state.counters["units_faced"] = static_cast<double>(units);
    state.counters["map_hexes"] = static_cast<double>(hexes);
    state.counters["hexes_in_supply"] = static_cast<double>(supplied);
}

}  // namespace

BENCHMARK(BM_ComputerMoveMedium)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);
BENCHMARK(BM_ComputerGameMedium)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ComputerMoveMaximum)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ComputerMoveMaximumWeather)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_ComputerGameMaximumWeather)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK(BM_GameStartMaximum)->Unit(benchmark::kMillisecond);

namespace {
[[maybe_unused]] const bool LongRegistered = [] {
    if (std::getenv("VD_BENCH_LONG")) {
        benchmark::RegisterBenchmark("BM_ComputerMoveMaximumEverySearch", BM_ComputerMoveMaximumEverySearch)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_ComputerMoveMaximumWeatherEverySearch",
                                     BM_ComputerMoveMaximumWeatherEverySearch)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_ComputerGameMaximum", BM_ComputerGameMaximum)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
        benchmark::RegisterBenchmark("BM_ComputerMoveMaximumDeep", BM_ComputerMoveMaximumDeep)
            ->Unit(benchmark::kMillisecond)
            ->UseManualTime()
            ->Iterations(1);
    }
    return true;
}();
}  // namespace
