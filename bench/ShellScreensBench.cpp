// The playback viewer against its goals: a rewind of the record on the maximum shipped scenario
// ("Long Frontier", every table full) within 30 ms; and the viewer's loop, waiting for the player
// with the record stopped and while it plays, within 2 % of a core (the process's processor time
// over the wall time). Both print their figures as counters.
//
// The loop's share is read in a real window, as the player has it: run the program under a display
// (SDL_VIDEODRIVER=x11 xvfb-run -a bench_shell_screens), where the wait sleeps until an event or a
// timer wakes it. Without a display it runs on SDL's dummy driver, which cannot wait: SDL then
// looks for events every millisecond, and that polling alone takes several percent of a core.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <sys/resource.h>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "engine/session/Playback.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "shell/PlaybackScreen.h"
#include "state/MapGrid.h"
#include "state/PlaybackLog.h"
#include "state/ScenarioValues.h"
#include "tools/runner/RunnerCore.h"

namespace {

double ProcessSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

bool LoadMaximumWithRecord(benchmark::State& state) {
    PrepareRunnerProcess();
    // Loaded as a game at one machine (no passwords asked), then recorded as a PBEM turn.
    GameTypeLetter = 'x';
    std::string error;
    if (!LoadRunnerScenario(std::string(VD_DATA_FOLDER) + "/Long Frontier.sce", error)) {
        state.SkipWithError(error.c_str());
        return false;
    }
    AppMode = ModeGame;
    GameTypeLetter = 'y';
    ScenarioEnded = 0;
    // Everything seen by both: the snapshot holds every stack's top unit.
    for (HexRecord& h : MapGrid) h.SideBits |= 0x0F;
    BeginPlaybackTurn();
    return true;
}

void BM_PlaybackRewindMaximum(benchmark::State& state) {
    if (!LoadMaximumWithRecord(state)) return;
    for (auto _ : state) RewindPlayback(false);
    state.counters["snapshot_units"] = static_cast<double>(PlaybackFirstEvent) - 2;
}
BENCHMARK(BM_PlaybackRewindMaximum)->Unit(benchmark::kMillisecond);

// One second of the viewer's loop, ended by a timer; the share of a core it took.
void ViewerLoopShare(benchmark::State& state, bool playing) {
    if (!LoadMaximumWithRecord(state)) return;
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    if (!platform::InitPlatform() || !platform::CreateMainWindow("bench", 800, 600, false)) std::abort();
    platform::SetWindowProcedure([](uint32_t message, platform::WParam w, platform::LParam l) -> platform::LResult {
        if (message == platform::WM_TIMER && w == 77) {
            platform::KillTimer(77);
            platform::PostMessage(platform::WM_USER, 0, 0);
        }
        return platform::DefWindowProc(message, w, l);
    });
    RewindPlayback(false);
    double share = 0;
    for (auto _ : state) {
        PlaybackPlaying = playing ? 1 : 0;
        PlaybackSingleStep = 0;
        const auto start = std::chrono::steady_clock::now();
        const double cpu = ProcessSeconds();
        platform::SetTimer(77, 1000);
        shellscreen::RunPlaybackLoop();
        const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        share = (ProcessSeconds() - cpu) / wall * 100;
        state.SetIterationTime(wall);
    }
    state.counters["core_percent"] = share;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    state.SetLabel(std::string("video driver ") + (driver ? driver : "default"));
    platform::SetWindowProcedure(nullptr);
    platform::ShutdownPlatform();
}
void BM_PlaybackViewerWaiting(benchmark::State& state) { ViewerLoopShare(state, false); }
void BM_PlaybackViewerPlaying(benchmark::State& state) { ViewerLoopShare(state, true); }
BENCHMARK(BM_PlaybackViewerWaiting)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlaybackViewerPlaying)->UseManualTime()->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace
