// The briefings' speed goals (see briefing-screens.cmake) on "Long Frontier.sce" under SDL's
// drawing-nowhere driver, with the art the build made in the data folder. Each screen is opened,
// drawn, shown and closed by an Escape posted before it opens.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/NewsLines.h"
#include "core/ProgramState.h"
#include "core/SettingsFile.h"
#include "core/TextTable.h"
#include "files/ScenarioReader.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/ScreenLayout.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "mapview/MapViewScreen.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Window.h"
#include "screens/ReportScreens.h"
#include "services/headless/Headless.h"
#include "state/Environment.h"
#include "state/MapGrid.h"
#include "state/ScenarioValues.h"

namespace {

bool Started = false;

void Start() {
    if (Started) return;
    Started = true;
    benchwindow::StartScenarioScreen(VD_DATA_FOLDER, "Long Frontier.sce");
    static CReportScreens reports;
    InstallReportServices(&reports);
    CurrentForce = 0;
}

void CloseWhenDrawn() { benchwindow::CloseScreenWhenDrawn(); }

template <void (CReportServices::*Open)()>
void BM_Screen(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        CloseWhenDrawn();
        (ReportServices().*Open)();
    }
}

// The weather briefing with three zones: the map of the whole 300 x 300 hexes at the scale that
// fits, its markers and labels.
void BM_WeatherBriefingThreeZones(benchmark::State& state) {
    Start();
    Environment.zoneBoundary1 = static_cast<uint32_t>(MapMaxY / 3);
    Environment.zoneBoundary2 = static_cast<uint32_t>(2 * MapMaxY / 3);
    for (auto _ : state) {
        CloseWhenDrawn();
        ReportServices().OpenWeatherBriefing();
    }
}

// The news summary with the list full (500 lines of 73 characters): its newest 16 drawn.
void BM_NewsSummaryFull(benchmark::State& state) {
    Start();
    ClearNewsItems();
    for (int i = 0; i < NewsItemMax; ++i) AppendNewsLine(std::string(NewsLineBytes, static_cast<char>('a' + i % 26)).c_str());
    for (auto _ : state) {
        CloseWhenDrawn();
        ReportServices().OpenNewsSummary();
    }
}

void BM_ScenarioBriefing(benchmark::State& state) {
    Start();
    for (auto _ : state) {
        CloseWhenDrawn();
        ReportServices().OpenScenarioBriefing("Long Frontier - SCENARIO BRIEFING");
    }
}

}  // namespace

BENCHMARK(BM_Screen<&CReportServices::OpenSituationBriefing>)->Name("SituationBriefing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenAirBriefing>)->Name("AirBriefing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenWeatherBriefing>)->Name("WeatherBriefing")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WeatherBriefingThreeZones)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenSetEnvironment>)->Name("SetEnvironment")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenInventoryScreen>)->Name("Inventory")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenTheaterOptions>)->Name("TheaterOptions")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenRecentReinforcements>)->Name("RecentReinforcements")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Screen<&CReportServices::OpenExpectedReinforcements>)->Name("ExpectedReinforcements")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NewsSummaryFull)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScenarioBriefing)->Unit(benchmark::kMillisecond);
