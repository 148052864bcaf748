// The builder's process set-up, the completeness verdict and the write.
#include "files/ScenarioDefaults.h"
#include "tools/scenario-builder/ScenarioBuilder.h"

#include "core/Random.h"
#include "core/TextTable.h"
#include "files/ScenarioCompleteness.h"
#include "files/ScenarioRecords.h"
#include "files/ScenarioWriter.h"
#include "services/headless/Headless.h"
#include "tools/ToolProcess.h"

void PrepareBuilderProcess() { PrepareToolProcess(); }

void StartNewScenario() {
    // The head record's random fields are drawn here: a fixed seed makes the file reproducible.
    SeedRandom(1);
    ResetScenarioDefaults();
}

bool CheckBuiltScenario(std::string& error) {
    const CompletenessFlags flags = CheckScenarioComplete();
    if (!(flags & CriticalCompletenessMask)) return true;
    error = "the scenario is not complete:";
    for (int bit = 0; bit < 32; ++bit)
        if (flags & CriticalCompletenessMask & (1u << bit)) error += std::string("\n  ") + Text(CompletenessAdviceText[bit]);
    return false;
}

bool WriteBuiltScenario(const std::string& outPath, std::string& error) {
    const size_t before = Headless().messageBoxes.size();
    if (!SaveGameFile(outPath, 0) || ScenarioHeader.completeness != ScenarioComplete) {
        error = outPath + ": not written" + MessageBoxesSince(before);
        return false;
    }
    return true;
}
