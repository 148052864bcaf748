// The windowed program as a player starts it, under the X server of the display it is given (run
// this under tests/e2e/own-display): the start to the drawn title screen without the intro movies
// (goal: 0.5 s of CPU), and "Long Frontier" named on the command line until its screen is drawn and
// the program waits for input (goal: 1.5 s wall on a quiet machine). The program tells when it
// waits through the state file of the end-to-end sessions (VARDANE_UI_STATE), written when it goes
// idle. Each figure is the wall time to that moment; cpu_s is the program's processor time then,
// peak_MB its peak resident size. It runs in a scratch folder beside the build's pictures, whose
// settings a first start writes, so the build's own folder is left as it was.
#include <benchmark/benchmark.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/BenchFolder.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

const std::string& RunFolder() {
    static const CBenchFolder folder("window-open");
    static bool made = false;
    if (!made) {
        made = true;
        const fs::path data = VD_DATA_FOLDER;
        std::error_code error;
        fs::create_hard_link(fs::path(VD_PROGRAM_FOLDER) / "vardane3", fs::path(folder.Path()) / "vardane3", error);
        if (error) fs::copy_file(fs::path(VD_PROGRAM_FOLDER) / "vardane3", fs::path(folder.Path()) / "vardane3");
        // No language file: a first start then asks nothing and writes the settings.
        for (const char* name : {"graphics", "sound", "Long Frontier.sce", "Vardane 3 Fonts.ini"})
            fs::create_symlink(data / name, fs::path(folder.Path()) / name, error);
    }
    return folder.Path();
}

// The last value the state file gives a key; empty while it names none.
std::string StateValue(const std::string& stateFile, const std::string& key) {
    std::ifstream in(stateFile);
    std::string line, value;
    while (std::getline(in, line))
        if (line.compare(0, key.size() + 1, key + "=") == 0) value = line.substr(key.size() + 1);
    return value;
}

struct ProgramFigures {
    double wallSeconds = 0;
    double cpuSeconds = 0;
    double peakMegabytes = 0;
    bool ready = false;
};

// Processor seconds of a live process, its threads included.
double CpuSeconds(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const size_t close = text.rfind(')');
    if (close == std::string::npos) return 0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    long ticks = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i)
        if (i == 14 || i == 15) ticks += std::atol(field.c_str());  // user and system time
    return static_cast<double>(ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double PeakMegabytes(pid_t pid) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atof(line.c_str() + 6) / 1024.0;
    return 0;
}

// Starts the program with arguments and waits until the state file names menu (the program idle
// on that screen), then ends it. Gives up after two minutes.
ProgramFigures RunUntilIdle(const std::vector<std::string>& arguments, const std::string& menu) {
    const std::string folder = RunFolder();
    const std::string stateFile = folder + "/ui.state";
    fs::remove(stateFile);
    ProgramFigures figures;
    const Clock::time_point start = Clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        if (chdir(folder.c_str()) != 0) _exit(127);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("VARDANE_UI_STATE", stateFile.c_str(), 1);
        std::vector<char*> argv;
        const std::string program = folder + "/vardane3";
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const std::string& a : arguments) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        std::freopen("/dev/null", "w", stdout);
        std::freopen("/dev/null", "w", stderr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (pid < 0) return figures;
    const Clock::time_point deadline = start + std::chrono::minutes(2);
    while (Clock::now() < deadline) {
        if (StateValue(stateFile, "menu") == menu) {
            figures.wallSeconds = std::chrono::duration<double>(Clock::now() - start).count();
            figures.cpuSeconds = CpuSeconds(pid);
            figures.peakMegabytes = PeakMegabytes(pid);
            figures.ready = true;
            break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return figures;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    return figures;
}

bool DisplayGiven(benchmark::State& state) {
    const char* display = std::getenv("DISPLAY");
    if (display && *display) return true;
    state.SkipWithError("no X display: run this under tests/e2e/own-display");
    return false;
}

void Measure(benchmark::State& state, const std::vector<std::string>& arguments, const std::string& menu) {
    if (!DisplayGiven(state)) return;
    // The first start of the folder writes its settings; it is not measured.
    static const bool settled = RunUntilIdle({"nointro"}, "ENTRY_MENU").ready;
    if (!settled) {
        state.SkipWithError("the program never reached its title screen");
        return;
    }
    double cpu = 0, peak = 0;
    for (auto _ : state) {
        const ProgramFigures f = RunUntilIdle(arguments, menu);
        if (!f.ready) {
            state.SkipWithError("the program never went idle on its screen");
            return;
        }
        state.SetIterationTime(f.wallSeconds);
        cpu += f.cpuSeconds;
        peak = std::max(peak, f.peakMegabytes);
    }
    state.counters["cpu_s"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
    state.counters["peak_MB"] = peak;
}

void BM_StartUpToTheTitleInTheWindow(benchmark::State& state) { Measure(state, {"nointro"}, "ENTRY_MENU"); }
BENCHMARK(BM_StartUpToTheTitleInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenLongFrontierInTheWindow(benchmark::State& state) {
    Measure(state, {"nointro", RunFolder() + "/Long Frontier.sce"}, "EDITOR_MENU");
}
BENCHMARK(BM_OpenLongFrontierInTheWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
