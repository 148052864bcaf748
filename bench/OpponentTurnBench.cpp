// One computer move of one force on the shipped scenarios: the scenario is loaded afresh outside
// the timing, then the game begins with the computer playing force 0, which moves first in both; the
// timing covers the turn's start, the computer's whole move (orders, objectives, moves, assaults,
// air missions) and the hand-over to the other, human-played force.
#include <benchmark/benchmark.h>

#include <string>

#include "core/StartupSwitches.h"
#include "state/Calendar.h"
#include "state/SavedGameValues.h"
#include "state/ScenarioValues.h"
#include "tools/runner/RunnerCore.h"

namespace {

void ComputerMove(benchmark::State& state, const char* title) {
    PrepareRunnerProcess();
    NoDelaySwitch = 1;
    PoLogSwitch = UnitPoLogSwitch = 0;
    const std::string path = std::string(VD_DATA_FOLDER) + "/" + title + ".sce";
    int64_t handedOver = 0;
    for (auto _ : state) {
        state.PauseTiming();
        std::string error;
        if (!LoadRunnerScenario(path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        RunnerOptions options;
        options.turns = 0;  // only the first move: the game stops when the human's move begins
        options.noRandom = true;
        options.computerForces = 0;
        state.ResumeTiming();
        const RunnerResult result = PlayScenario(options);
        benchmark::DoNotOptimize(result);
        state.PauseTiming();
        // The computer's force moved and handed over: the other force is to move.
        handedOver += CurrentForce == 1 ? 1 : 0;
        state.ResumeTiming();
    }
    state.counters["handed_over"] =
        benchmark::Counter(static_cast<double>(handedOver), benchmark::Counter::kAvgIterations);
}

void BM_ComputerMoveMedium(benchmark::State& state) { ComputerMove(state, "Caddow Gap"); }
void BM_ComputerMoveMaximum(benchmark::State& state) { ComputerMove(state, "Long Frontier"); }

}  // namespace

BENCHMARK(BM_ComputerMoveMedium)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ComputerMoveMaximum)->Unit(benchmark::kMillisecond)->Iterations(1);
