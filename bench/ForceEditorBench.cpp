// The force editor's order-of-battle commands on the largest order of battle the tables hold:
// the generated maximum scenario, both forces full (2,000 units in 400 formations of five), its
// stacks on the 300 x 300 map and 999 events. Each command works at the force's first unit, so
// that every later record moves and every table is renumbered. Goal: each within 10 ms, the undo
// snapshot included. Every iteration starts from the same tables; where a command needs a free
// record, the last unit is deleted before the timing.
#include <benchmark/benchmark.h>

#include "BenchScenario.h"
#include "core/ProgramState.h"
#include "services/headless/Headless.h"
#include "state/EventTable.h"
#include "state/ForceEditor.h"
#include "engine/editing/ForceEditorCommands.h"
#include "state/Formations.h"
#include "state/MapGrid.h"
#include "engine/editing/OrderOfBattleEdits.h"
#include "state/ScenarioValues.h"
#include "state/UnitTable.h"

namespace {

Kept<decltype(UnitTable)> g_units;
Kept<decltype(UnitHexIndex)> g_stacks;
Kept<decltype(EventTable)> g_events;
Kept<decltype(FormationTable)> g_formations;

void BuildMaximumScenario() {
    static bool built = false;
    if (built) return;
    built = true;
    GenerateBenchMaximumScenario();
    InstallHeadlessServices();
    AppMode = ModeForceEditor;
    // Events that name units near the front of force 0, so that the renumbering has work there.
    for (int32_t e = 0; e < 64; ++e) {
        EventTable[e].EFFECT = 12;
        EventTable[e].VALUE = e * 7;
    }
    g_units.Keep(UnitTable);
    g_stacks.Keep(UnitHexIndex);
    g_events.Keep(EventTable);
    g_formations.Keep(FormationTable);
}

// The same tables and selection each time; with room, the force's last unit is gone first.
void Restore(bool room) {
    g_units.Restore();
    g_stacks.Restore();
    g_events.Restore();
    g_formations.Restore();
    CurrentForce = 0;
    CurrentUnit = 0;
    SelectedFormation = 0;
    CutFormationSlot = NoFormation;
    CutFormationUnitCount = 0;
    UnitCopyBufferFull = 0;
    Headless() = HeadlessState{};
    if (room)
        for (int k = 0; k < 5; ++k) DeleteUnit(UnitsPerForce - 1 - k);
}

template <typename Command>
void Run(benchmark::State& state, bool room, Command command) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        Restore(room);
        state.ResumeTiming();
        command();
    }
}

void BM_DeleteFirstUnit(benchmark::State& state) {
    Run(state, false, [] { DeleteUnit(0); });
}
BENCHMARK(BM_DeleteFirstUnit)->Unit(benchmark::kMillisecond);

void BM_DuplicateFirstUnit(benchmark::State& state) {
    Run(state, true, [] { DuplicateCurrentUnit(); });
}
BENCHMARK(BM_DuplicateFirstUnit)->Unit(benchmark::kMillisecond);

void BM_CutFirstUnit(benchmark::State& state) {
    Run(state, false, [] { CutUnitToBuffer(0); });
}
BENCHMARK(BM_CutFirstUnit)->Unit(benchmark::kMillisecond);

void BM_InsertUnitAtFirst(benchmark::State& state) {
    Run(state, true, [] {
        UnitCopyBuffer = UnitTable[3];
        UnitCopyBufferFull = 1;
        PasteUnitFromBuffer(0);
    });
}
BENCHMARK(BM_InsertUnitAtFirst)->Unit(benchmark::kMillisecond);

void BM_CutFirstFormation(benchmark::State& state) {
    Run(state, false, [] { CutFormation(); });
}
BENCHMARK(BM_CutFirstFormation)->Unit(benchmark::kMillisecond);

// A formation cut (outside the timing) and pasted back at the front.
void BM_PasteFormationAtFirst(benchmark::State& state) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        Restore(false);
        SelectedFormation = 1;
        CutFormation();
        SelectedFormation = 0;
        state.ResumeTiming();
        PasteFormation();
    }
}
BENCHMARK(BM_PasteFormationAtFirst)->Unit(benchmark::kMillisecond);

void BM_CopyFirstFormation(benchmark::State& state) {
    Run(state, true, [] { CopyFormation(); });
}
BENCHMARK(BM_CopyFirstFormation)->Unit(benchmark::kMillisecond);

// The first member leaves its formation: its record goes after the formation's members.
void BM_UnassignFirstUnit(benchmark::State& state) {
    Run(state, false, [] { UnassignUnit(0); });
}
BENCHMARK(BM_UnassignFirstUnit)->Unit(benchmark::kMillisecond);

// The whole first formation unassigned (outside the timing), then made a formation again.
void BM_AssignNewFormation(benchmark::State& state) {
    BuildMaximumScenario();
    for (auto _ : state) {
        state.PauseTiming();
        Restore(false);
        for (int k = 0; k < 5; ++k) UnassignUnit(0);
        state.ResumeTiming();
        AssignOrCreateFormation(0, true);
    }
}
BENCHMARK(BM_AssignNewFormation)->Unit(benchmark::kMillisecond);

// A value command over every record of the force, for comparison.
void BM_ForceProficiencyRandomize(benchmark::State& state) {
    Run(state, false, [] {
        Headless().numberAnswers.push_back(20);
        EditUnitProficiency(ScopeForce, OperationRandomize);
    });
}
BENCHMARK(BM_ForceProficiencyRandomize)->Unit(benchmark::kMillisecond);

}  // namespace
