// The editors' screens on SDL's drawing-nowhere driver, with the pictures the build drew: the Set
// Events screen drawn whole and put back (goal 10 ms), the Scenario Properties box with every line
// (goal 5 ms), and a key typed into a briefing field holding 16,383 bytes, re-wrapped and drawn
// (goal 5 ms).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/BenchFolder.h"
#include "bench/BenchWindow.h"
#include "core/DataFolders.h"
#include "core/TextTable.h"
#include "editors/ScenarioPropertiesScreen.h"
#include "editors/SetEventsScreen.h"
#include "engine/turn/EventTriggers.h"
#include "gfx/DrawingSurface.h"
#include "gfx/Input.h"
#include "gfx/InterfaceBitmaps.h"
#include "gfx/MultiLineEdit.h"
#include "gfx/Sheets.h"
#include "gfx/TextDrawing.h"
#include "gfx/Toolkit.h"
#include "gfx/WindowToolkit.h"
#include "gfx/WorkArea.h"
#include "platform/sdl/Messages.h"
#include "platform/sdl/Raster.h"
#include "platform/sdl/Window.h"
#include "services/headless/Headless.h"

namespace {

namespace screen = gfx::screen;

const std::string& BenchFolder() {
    static const CBenchFolder folder("editors");
    return folder.Path();
}

gfx::CWindowToolkit Toolkit;

void StartScreens() {
    InstallHeadlessServices();
    benchwindow::StartSmallScreen(BenchFolder(), VD_ART_GRAPHICS_DIR);
    gfx::InstallToolkit(&Toolkit);
}

void StopScreens() {
    gfx::InstallToolkit(nullptr);
    benchwindow::StopSmallScreen();
}

// Three events in use with every field shown that their kinds allow.
void BM_SetEventsScreenDrawn(benchmark::State& state) {
    StartScreens();
    for (int32_t i = 0; i < 3; ++i) {
        ClearEvent(i);
        EventTable[i].TRIGGER = 1 + static_cast<uint32_t>(i);
        EventTable[i].EFFECT = 3 + static_cast<uint32_t>(i);
        EventTable[i].CHANCE = 100;
    }
    EventScrollTop = 0;
    for (auto _ : state) {
        DrawSetEventsScreen();
        gfx::RestoreSavedScreen();
    }
    StopScreens();
}
BENCHMARK(BM_SetEventsScreenDrawn)->Unit(benchmark::kMillisecond);

void BM_ScenarioPropertiesDrawn(benchmark::State& state) {
    StartScreens();
    for (auto _ : state) {
        DrawScenarioProperties(0x01FFFFFFu);
        gfx::RestoreSavedScreen();
    }
    StopScreens();
}
BENCHMARK(BM_ScenarioPropertiesDrawn)->Unit(benchmark::kMillisecond);

// A full field, a character typed at its start and taken away again, each followed by the re-wrap
// and the drawing.
void BM_KeyInAFullBriefingField(benchmark::State& state) {
    StartScreens();
    std::string text;
    while (text.size() < 16383 - 64) text += "The river crossing at dawn decides the campaign.\r\n";
    text.resize(16383 - 1);
    gfx::CMultiLineEdit edit(ScreenRect{165, 156, 301, 105}, 16383);
    edit.SetText(text);
    bool typed = false;
    for (auto _ : state) {
        if (typed) edit.Backspace();
        else edit.TypeCharacter('x');
        typed = !typed;
        edit.Draw(true);
    }
    StopScreens();
}
BENCHMARK(BM_KeyInAFullBriefingField)->Unit(benchmark::kMillisecond);

}  // namespace
