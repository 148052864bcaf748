// Fuzz target for the scenario reader. The first byte picks the kind of file (scenario, saved
// game, scenario from the list, PBEM turn file); the rest is the file. Every input must load or
// fail cleanly, within the tables, and a file that loaded must save and load back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "core/ProgramState.h"
#include "core/StartupSwitches.h"
#include "files/ScenarioReader.h"
#include "files/ScenarioWriter.h"
#include "services/headless/Headless.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool installed = false;
    if (!installed) {
        InstallHeadlessServices();
        installed = true;
    }
    if (size == 0) return 0;
    // The scenario editor asks no passwords; the game would, and the headless answers refuse.
    AppMode = ModeScenarioEditor;
    GameTypeLetter = 'x';
    const int32_t kind = data[0] & 3;
    MemorySource source(data + 1, size - 1);
    Headless().messageBoxes.clear();
    if (LoadScenarioFromSource(source, kind, "") != 1) return 0;
    MemorySink sink;
    const int32_t saveKind = kind == 2 ? 0 : kind;
    if (WriteGameFile(sink, saveKind) != 1) std::abort();
    MemorySource again(sink.bytes.data(), sink.bytes.size());
    if (LoadScenarioFromSource(again, saveKind, "") != 1) {
        std::fprintf(stderr, "a saved file did not load back\n");
        std::abort();
    }
    return 0;
}
