// The builder's process set-up, the completeness verdict and the write.
#include "tools/scenario-builder/ScenarioBuilder.h"

#include "core/Random.h"
#include "core/StartupSwitches.h"
#include "core/TextTable.h"
#include "files/EquipmentDatabase.h"
#include "files/NewScenario.h"
#include "files/ScenarioCompleteness.h"
#include "files/ScenarioRecords.h"
#include "files/ScenarioWriter.h"
#include "services/headless/Headless.h"
#include "state/BuiltInEquipment.h"

void PrepareBuilderProcess() {
    InstallHeadlessServices();
    // A reader's fatal error is reported as a refused file, never as a thrown exit.
    Headless().exitThrows = false;
    ResetTextTable();
    // As start-up does it: the built-in items, kept as the database every import starts from,
    // then every entry's derived values (without writing the weapons text).
    InstallBuiltInEquipment();
    RememberBuiltInEquipment();
    UberdudeSwitch = 0;
    WriteEquipmentTextFile();
}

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
        error = outPath + ": not written";
        const auto& boxes = Headless().messageBoxes;
        for (size_t i = before; i < boxes.size(); ++i) error += " (" + boxes[i].title + ": " + boxes[i].text + ")";
        return false;
    }
    return true;
}
